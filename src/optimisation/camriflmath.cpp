/*
 * The model derives the three fixed lengths from the client size, and from the position of O the
 * two parts of the mirror and the two stretches of the path. A step or a key changes the position,
 * then the quantities, then the texts, in that order, because each stage reads the one before. The
 * pictures use the same fractions of the client size as the lengths, so figure and numbers agree
 * to within the rounding of whole divisions.
 */
#include "optimisation/camriflmath.h"

#include <cmath>

#include "platform/pascal.h"

namespace optimisation {

void CrifleModel::create(int clientWidth, int clientHeight) {
  W = clientWidth;
  H = clientHeight;
  // The fractions follow from the drawing: A is at H / 4, B at H / 2 and the mirror at 5H / 6,
  // which leaves 7H / 12 and H / 3; the mirror runs from W / 10 to 2W / 5, or 3W / 10. A client
  // area of 800 by 600 gives AC = 350, BD = 200, CD = 240.
  AC = (7 * H) / 12;
  BD = H / 3;
  CD = (3 * W) / 10;
  const FrameRow& row = frameRow(kCrifle);
  presi = {row.designMin, row.designMax, row.designPosition};
  // With CD as the upper end, OD = CD - CO does not fall below zero for a position within the
  // range.
  presi.setRange(row.designMin, CD);
  // Half of CD, so O starts in the middle of the mirror: 120 for a width of 800.
  presi.setPosition((3 * W) / 20);
  quantities();
  writeLabels(false);
  Panel4 = "AC  =  " + wholeText(AC);
  Panel5 = "BD  =  " + wholeText(BD);
  Panel6 = "CD  =  " + wholeText(CD);
}

void CrifleModel::presiClick(int position) {
  presi.setPosition(position);
  ricalcola();
}

void CrifleModel::keyDown(Arrow arrow) {
  presi.key(arrow, frameRow(kCrifle).keys);
  ricalcola();
}

void CrifleModel::ricalcola() {
  quantities();
  writeLabels(true);
}

void CrifleModel::quantities() {
  CO = presi.position;
  OD = CD - CO;
  // Both stretches are rounded to Single before use, and time() rounds in the same way so that it
  // agrees with the label.
  AO = platform::toSingle(hyp(AC, CO));
  OB = platform::toSingle(hyp(BD, OD));
}

long double CrifleModel::time(int co) const {
  const Single ao = platform::toSingle(hyp(AC, co));
  const Single ob = platform::toSingle(hyp(BD, CD - co));
  return (static_cast<long double>(ao) + ob) / 10;
}

void CrifleModel::writeLabels(bool stepped) {
  const int n = crifleCapacity;
  // AO >= AC > 0 and OB >= BD > 0 on any client area that shows a figure;
  // a degenerate one shows no quotient rather than dividing by zero.
  const long double ao = AO, ob = OB;
  Label8 = "CO  =  " + wholeText(CO);
  Label9 = "OD  =  " + wholeText(OD);
  Label10 = "AO  =  " + panelNumber(ao, 2, n);
  Label11 = "OB  =  " + panelNumber(ob, 2, n);
  const bool divisible = ao > 0 && ob > 0;
  Label12 = "sen i  =  " + (divisible ? panelNumber(CO / ao, 3, n) : std::string());
  Label13 = "sen r  =  " + (divisible ? panelNumber(OD / ob, 3, n) : std::string());
  // This is the derivative of the time with respect to CO, zero where the two sines are equal.
  // With AC = 350, BD = 200 and CO = OD = 120, AO is 370 and OB about 233.24; the sines are 0.324
  // and 0.514, and t' is about -0.019: the time still falls as O moves towards D.
  Label14 = (stepped ? "t'  =  " : "t' =  ") +
            (divisible ? panelNumber((CO / ao - OD / ob) / 10, 6, n) : std::string());
  Label15 = "t  =  " + panelNumber((ao + ob) / 10, 6, n);
}

Figure CrifleModel::figureBitmap(const TextMeasure& m) const {
  const TextFont f = TextFont::bold;
  // These two are text widths in pixels, used to keep the letters clear of the walls, and not
  // points of the figure.
  const int AA = m.width("AA", f), A = m.width("A", f);
  Figure p;
  p.push_back(rectangleShape(Colour::black, Colour::black, {0, 0}, {W / 2, H}));
  p.push_back(transparentText({W / 10 - AA, H / 4}, "A", Colour::white, f));
  p.push_back(transparentText({A + (2 * W) / 5, H / 2}, "B", Colour::white, f));
  p.push_back(transparentText({W / 10 - AA, (5 * H) / 6}, "C", Colour::white, f));
  p.push_back(transparentText({A + (2 * W) / 5, (5 * H) / 6}, "D", Colour::white, f));
  p.push_back(polylineShape(
      Colour::white,
      {{W / 10, H / 6}, {W / 10, (5 * H) / 6}, {(2 * W) / 5, (5 * H) / 6}, {(2 * W) / 5, H / 6}}));
  return p;
}

Figure CrifleModel::graphBitmap(const TextMeasure& m) const {
  const Split sp = split();
  Figure p = graphFrame(sp, {"t", TextFont::bold, "x", TextFont::bold}, m);
  // The curve starts at 0 though the up-down starts at 30.
  const long double ac = AC, bd = BD, cd = CD;
  // The lengths are not rounded to Single here, and the divisor 8 sets the height in pixels: in
  // the 800 by 600 example the point at k = 120 is about 75 high.
  p.push_back(curve(sp, 0, CD, 1, Colour::yellow, [&](int k) {
    return static_cast<double>((hyp(ac, k) + hyp(bd, cd - k)) / 8);
  }));
  return p;
}

Figure CrifleModel::movingParts(const TextMeasure& m) const {
  const TextFont f = TextFont::bold;
  // The pixel column of O: CO = 0 falls on C at W / 10, and CO = CD falls on D at 2W / 5, give or
  // take a pixel of rounding.
  const int X = W / 10 + CO;
  const int THO = m.height("O", f);
  Figure p;
  p.push_back(transparentText({X, THO + (5 * H) / 6}, "O", Colour::white, f));
  p.push_back(transparentText({X - m.width("AA", f), THO + (2 * H) / 3}, "i", Colour::aqua, f));
  p.push_back(transparentText({X + m.width("A", f), THO + (2 * H) / 3}, "r", Colour::fuchsia, f));
  p.push_back(marker(split(), CO, 1, frameRow(kCrifle).markerTopDivisor));
  p.push_back(polylineShape(
      Colour::white,
      {{W / 10, H / 6}, {W / 10, (5 * H) / 6}, {(2 * W) / 5, (5 * H) / 6}, {(2 * W) / 5, H / 6}}));
  p.push_back(
      polylineShape(Colour::white, {{W / 10, H / 4}, {X, (5 * H) / 6}, {(2 * W) / 5, H / 2}}));
  p.push_back(lineShape(Colour::yellow, {X, (2 * H) / 3}, {X, (5 * H) / 6}));
  return p;
}

CrifleModel::Layout CrifleModel::layout(const TextMeasure& m, int designWidth8, int designWidth11,
                                        int labelHeight) const {
  const TextFont f = TextFont::bold;
  Layout l;
  // The labels stack downward with a gap of 2: with H = 600, a text height of 16 and labels 20
  // high, the tops run from 332 to 486 in steps of 22.
  int top = 2 * m.height("A", f) + H / 2;
  for (int i = 0; i < 8; ++i) {
    Rect& r = l.labels[static_cast<std::size_t>(i)];
    // Each group of four shares one left edge, set so that a label of the given design width is
    // centred at 3W / 4.
    r.left = (3 * W) / 4 - (i < 4 ? designWidth8 : designWidth11) / 2;
    r.top = top;
    r.height = labelHeight;
    top += labelHeight + 2;
  }
  // A sample text sets the width of the first two labels; the widths of the other six are not set
  // here.
  const int wide = m.width("ooooooooooo.oo", f);
  l.labels[0].width = wide;
  l.labels[1].width = wide;
  const int A = m.width("A", f);
  // The frame's height spans from the first top to the last plus four text heights: 154 + 64 = 218
  // with the numbers above. It must therefore be computed after the loop.
  l.bevel1 = {3 * A + (5 * W) / 8, A + H / 2, W / 4,
              4 * m.height("A", f) + l.labels[7].top - l.labels[0].top};
  return l;
}

}  // namespace optimisation
