/*
 * Computes the rounded measures of an isosceles triangle in a circle from the radius and half the
 * apex angle, and supplies the label texts, the drawing and the graph curves built on them. Both
 * texts and figure go through trinscValues, so the numbers shown and the triangle drawn come from
 * the same rounding. The curves use the unrounded formulas, scaled down. trinscrittoProblem keeps
 * the whole set in one static object, built at the first call and returned by reference after
 * that.
 */
#include "optimisation/trinscrittomath.h"

#include "platform/pascal.h"

namespace optimisation {

TrinscValues trinscValues(int r, int x) {
  // cos^2 x, sin x cos x and cos^2 x - 3 sin^2 x through the double
  // angle, so that their exact values at 15, 30, 45 and 60 degrees stay
  // exact before the rounding (2r cos^2 30 = 3r/2 exactly).
  const long double c = cosDeg(x), s = sinDeg(x), c2 = cosDeg(2 * x);
  // With r = 200 and x = 30, cc is 0.75, so h = 300, l = 346, b = 346, P = 1038, both slopes are 0
  // and S = 346 * 300 / 2 = 51900.
  const long double cc = (1 + c2) / 2;
  TrinscValues t{};
  t.x = x;
  t.l = platform::RoundInt(2.0L * r * c);
  t.h = platform::RoundInt(2.0L * r * cc);
  // Rounding r sin 2x first and then doubling keeps b even, so b / 2 in the drawing and the
  // division in S are exact.
  t.b = 2 * platform::RoundInt(static_cast<long double>(r) * sinDeg(2 * x));
  t.dP = platform::Round(4.0L * r * (c2 - s));
  t.P = 2LL * t.l + t.b;
  // 2 * c2 - 1 equals cos^2 x - 3 sin^2 x, which changes sign at x = 30. The product starts from
  // 4.0L, so r * r is never formed in int.
  t.dS = platform::Round(4.0L * r * r * cc * (2 * c2 - 1));
  t.S = static_cast<long long>(t.b) * t.h / 2;
  return t;
}

namespace {

std::vector<std::string> texts(int r, int x, bool) {
  const TrinscValues t = trinscValues(r, x);
  return {angleLabel(x),
          "h = " + inscribedNumber(t.h),
          "b = " + inscribedNumber(t.b),
          "l = " + inscribedNumber(t.l),
          "P' = " + inscribedNumber(t.dP),
          "P = " + inscribedNumber(t.P),
          "S' = " + inscribedNumber(t.dS),
          "S = " + inscribedNumber(t.S)};
}

Figure figure(const Split& sp, int r, int x, const TextMeasure& m) {
  const TrinscValues t = trinscValues(r, x);
  const int cx = sp.W / 4, cy = sp.H / 2, b = t.b, h = t.h;
  const Point apex{cx, cy - r};
  const Point right{cx + b / 2, cy - r + h};
  Figure f;
  f.push_back(ellipseShape(Colour::white, Colour::black, {cx - r, cy - r}, {cx + r, cy + r}));
  // One chain draws the three sides back to the apex and then goes straight down the vertical
  // diameter, on which the height lies.
  f.push_back(
      polylineShape(Colour::white, {apex, right, {cx - b / 2, cy - r + h}, apex, {cx, cy + r}}));
  const TextFont bold = TextFont::bold;
  f.push_back(transparentText({cx, cy - r + h / 2}, "h", Colour::white, bold));
  // This point is the middle of the left leg: a quarter of the base from the axis and half the
  // height down.
  f.push_back(transparentText({cx - b / 4, cy - r + h / 2}, "l", Colour::white, bold));
  f.push_back(
      transparentText({cx, cy - r + h + m.height("A", bold) / 2}, "b", Colour::white, bold));
  // The angle mark is centred on the apex. At x = 0 its two rays coincide, and at x = 90 the right
  // vertex falls on the apex itself, so the second ray has no direction.
  if (x != 0 && x != 90)
    f.push_back(arcShape(Colour::yellow, {cx - 30, cy - r - 30}, {cx + 30, cy - r + 30},
                         {cx, cy + r}, right, 2));
  return f;
}

}  // namespace

const InscribedProblem& trinscrittoProblem() {
  static const InscribedProblem p{
      kTrinsc,
      63,
      "Panel4",
      185,
      {{"Label1", 24, 20, Colour::yellow},
       {"Label4", 24, 36, Colour::white},
       {"Label3", 24, 52, Colour::white},
       {"Label2", 24, 72, Colour::white},
       {"Label5", 24, 100, Colour::white},
       {"Label6", 24, 116, Colour::lime},
       {"Label7", 16, 140, Colour::white, true},
       {"Label8", 16, 156, Colour::aqua, true}},
      {"P   =  4 r  (cos x  + sin x cos x)", 24, 200, 241, trinscPanel2, 264, 160, 441, 456},
      {0, 0, 377, 57},
      "x",
      "P",
      true,
      [](int screenWidth) { return screenWidth / 5; },
      nullptr,
      texts,
      [](int, int x) { return x; },
      [](int) { return 90; },
      [](int) { return 135; },
      [](int) { return 270; },
      [](int r) { return r / 2; },
      [](int) { return 0; },
      [](int r, int i) { return (cosDeg(i) + sinDeg(i) * cosDeg(i)) * (r / 2.0L); },
      [](int r, int i) {
        // S / 300, because 4 sin x cos^3 x = 2 sin 2x cos^2 x: r = 200, i = 30 gives 173.2. The
        // curve before it is P / 8.
        return sinDeg(2 * i) * (static_cast<long double>(1LL * r * r) / 150) * cosDeg(i) *
               cosDeg(i);
      },
      figure,
  };
  return p;
}

}  // namespace optimisation
