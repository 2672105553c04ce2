/*
 * Computes the light path and its time for one position of O and turns them into label texts and
 * drawing lists. A step or a new speed in effect sets ON or v2, then quantities() derives the
 * lengths and writeLabels() formats them, in that order. The speed chosen and the speed in effect
 * stay apart until aggiorna() copies one to the other. The pictures are built from these fields on
 * request and change nothing in the model.
 */
#include "optimisation/camrifrmath.h"

#include <cmath>

#include "platform/pascal.h"

namespace optimisation {

// The speed must not be 0; the up-down's range of 5 to 20 ensures that, and n runs from 2.00 down
// to 0.50.
std::string refractiveIndexText(int speed) {
  return "  n  =  v1 / v2  = 10 / " + wholeText(speed) + " =  " +
         panelNumber(10.0L / speed, 2, 255);
}

void CrifraModel::create(int clientWidth, int clientHeight) {
  W = clientWidth;
  H = clientHeight;
  const FrameRow& row = frameRow(kCrifra);
  presi = {row.designMin, row.designMax, row.designPosition};
  // The design range gives way to one in pixels of this window: with W = 800 and H = 600, ON runs
  // over 0..300 and starts at 120, AM is 80 and MC is 160.
  presi.setRange(0, H / 2);
  presi.setPosition(H / 5);
  AM = W / 10;
  MC = (2 * W) / 10;
  pveloci = {crifraMinSpeed, crifraMaxSpeed, crifraMinSpeed};
  v2 = pveloci.position;
  stepped = false;
  quantities();
  writeLabels();
  // MN is the segment of the interface that O runs along: H div 2.
  Panel4 = "MN  =  " + wholeText(H / 2);
  Panel5 = "AM  = x = " + wholeText(AM);
  Panel6 = "MC  =  " + wholeText(MC);
  Panel7 = refractiveIndexText(v2);
}

void CrifraModel::presiClick(int position) {
  presi.setPosition(position);
  ricalcola();
}

void CrifraModel::keyDown(Arrow arrow) {
  presi.key(arrow, frameRow(kCrifra).keys);
  ricalcola();
}

void CrifraModel::ricalcola() {
  stepped = true;
  quantities();
  writeLabels();
}

void CrifraModel::pvelociClick(int position) {
  pveloci.setPosition(position);
  Panel7 = refractiveIndexText(pveloci.position);
}

void CrifraModel::aggiorna() {
  v2 = pveloci.position;
  // The labels follow the curve's speed at once.
  quantities();
  writeLabels();
}

void CrifraModel::quantities() {
  ON = presi.position;
  // MO and ON add up to H / 2, the length of MN. With W = 800, H = 600 and ON = 120, MO is 180, AO
  // about 196.98 and OD exactly 200.
  MO = H / 2 - ON;
  AO = platform::toSingle(hyp(AM, MO));
  OD = platform::toSingle(hyp(ON, MC));
}

long double CrifraModel::time(int on) const {
  // Rounds to Single as quantities() does, so at on = ON the result agrees with the t of Label15.
  const Single ao = platform::toSingle(hyp(AM, H / 2 - on));
  const Single od = platform::toSingle(hyp(on, MC));
  return static_cast<long double>(ao) / 10 + static_cast<long double>(od) / v2;
}

// Worked case ON = 120, MO = 180, AO = 196.98, OD = 200, v2 = 5: sin i is 0.914, sin r 0.600,
// their ratio 1.523, t 59.698 and t' 0.12 - 0.0914 = 0.0286; the positive slope puts the least
// time at a smaller ON.
void CrifraModel::writeLabels() {
  const int n = crifraCapacity;
  const long double ao = AO, od = OD;
  // AO >= AM > 0 and OD >= MC > 0 on any client area that shows a figure;
  // a degenerate one shows no quotient rather than dividing by zero.
  const bool divisible = ao > 0 && od > 0;
  Label8 = "MO  =  " + wholeText(MO);
  Label9 = "ON  =  " + wholeText(ON);
  Label10 = "AO  =  " + panelNumber(ao, 2, n);
  Label11 = "OD  =  " + panelNumber(od, 2, n);
  Label12 = "sen i     " + (divisible ? panelNumber(MO / ao, 3, n) : std::string());
  // At ON = 0 sin r is 0: the ratio has no value and shows no number.
  Label17 = "------  =  ---------  =  " +
            (divisible && ON != 0 ? panelNumber((MO * od) / (ON * ao), 3, n) : std::string());
  Label13 = "sen r     " + (divisible ? panelNumber(ON / od, 3, n) : std::string());
  // t' is dt/dON, the slope of the drawn curve.
  Label14 = (stepped ? "t'  =  " : "t' =  ") +
            (divisible ? panelNumber(ON / (v2 * od) - MO / (10 * ao), 6, n) : std::string());
  Label15 = "t  =  " + panelNumber(ao / 10 + od / v2, 6, n);
}

Figure CrifraModel::figureBitmap(const TextMeasure& m) const {
  const TextFont f = TextFont::bold;
  const int AA = m.width("AA", f), A = m.width("A", f);
  Figure p;
  p.push_back(rectangleShape(Colour::black, Colour::black, {0, 0}, {W / 2, H}));
  p.push_back(transparentText({W / 10 - AA, H / 4}, "A", Colour::white, f));
  p.push_back(transparentText({W / 10 - AA, (3 * H) / 4}, "B", Colour::white, f));
  p.push_back(transparentText({(2 * W) / 10 - AA, H / 4}, "M", Colour::white, f));
  p.push_back(transparentText({(2 * W) / 10 - AA, (3 * H) / 4}, "N", Colour::white, f));
  p.push_back(transparentText({A + (4 * W) / 10, H / 4}, "C", Colour::white, f));
  p.push_back(transparentText({A + (2 * W) / 5, (3 * H) / 4}, "D", Colour::white, f));
  for (int x : {W / 10, (2 * W) / 10, (2 * W) / 5})
    p.push_back(lineShape(Colour::white, {x, H / 6}, {x, (5 * H) / 6}));
  return p;
}

Figure CrifraModel::graphBitmap(const TextMeasure& m) const {
  const Split sp = split();
  Figure p = graphFrame(sp, {"t", TextFont::bold, "x", TextFont::bold}, m);
  const long double am = AM, mc = MC, half = H / 2, v = v2;
  // The height is 2t written out, AO / 5 + 2 OD / v2, with one vertex per pixel of ON; at 800 x
  // 600, ON = 120 and speed 5 it is 119.4, drawn as 119 pixels.
  p.push_back(curve(sp, 0, H / 2, 1, Colour::yellow, [&](int k) {
    return static_cast<double>(hyp(half - k, am) / 5 + 2 * hyp(k, mc) / v);
  }));
  return p;
}

Figure CrifraModel::movingParts(const TextMeasure& m) const {
  const TextFont f = TextFont::bold;
  // ON is measured upwards from N at 3H / 4, so O reaches M at H / 4 when ON = H / 2; H = 600 and
  // ON = 120 give Y = 330.
  const int Y = (3 * H) / 4 - ON;
  const int THO = m.height("O", f);
  const int A = m.width("A", f);
  Figure p;
  p.push_back(
      transparentText({m.width("O", f) / 2 + (2 * W) / 10, Y - THO}, "O", Colour::white, f));
  p.push_back(transparentText({(2 * W) / 10 - 3 * A, Y - THO}, "i", Colour::aqua, f));
  p.push_back(transparentText({3 * A + (2 * W) / 10, Y}, "r", Colour::fuchsia, f));
  p.push_back(polylineShape(Colour::white,
                            {{W / 10, H / 4}, {(2 * W) / 10, Y}, {(2 * W) / 5, (3 * H) / 4}}));
  p.push_back(marker(split(), ON, 1, frameRow(kCrifra).markerTopDivisor));
  p.push_back(
      transparent(lineShape(Colour::yellow, {W / 10, Y}, {(4 * W) / 10, Y}, Stroke::dotted)));
  return p;
}

CrifraModel::Layout CrifraModel::layout(const TextMeasure& m, int designWidth8, int designWidth11,
                                        int labelHeight) const {
  const TextFont f = TextFont::bold;
  Layout l;
  auto& L = l.labels;  // 8, 9, 10, 11, 12, 17, 13, 14, 15
  const int c = (3 * W) / 4;
  for (int i = 0; i < 9; ++i) {
    L[static_cast<std::size_t>(i)].height = labelHeight;
    // The first four rows centre on Label8's width and the last two on Label11's; the three rows
    // of the fraction start one Label11 width further left.
    L[static_cast<std::size_t>(i)].left = i < 4   ? c - designWidth8 / 2
                                          : i < 7 ? c - (3 * designWidth11) / 2
                                                  : c - designWidth11 / 2;
  }
  L[0].top = 2 * m.height("A", f) + H / 2;
  for (int i = 1; i < 4; ++i) L[i].top = L[i - 1].top + labelHeight + 2;
  L[4].top = L[3].top + 2 * labelHeight;
  L[5].top = L[4].top + labelHeight;
  L[6].top = L[5].top + labelHeight;
  L[7].top = L[6].top + 2 * labelHeight;
  L[8].top = L[7].top + labelHeight + 2;
  const int wide = m.width("ooooooooooo.oo", f);
  L[0].width = wide;
  L[1].width = wide;
  const int fraction = m.width("aaaaaaaaaaaaaaaaaaaaaaaa", f);
  for (int i : {4, 5, 6}) L[static_cast<std::size_t>(i)].width = fraction;
  l.bevel1 = {2 * m.width("A", f) + (5 * W) / 8, m.height("A", f) + H / 2, W / 4,
              3 * m.height("A", f) + L[8].top - L[0].top};
  return l;
}

}  // namespace optimisation
