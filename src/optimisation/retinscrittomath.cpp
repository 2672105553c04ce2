/*
 * Computes, labels and draws the rectangle inscribed in a circle, given by the angle x in degrees
 * between its diagonal and its base. Both texts() and figure() start from retinscValues(), so the
 * numbers and the drawing share the same rounded sides. The table at the end joins them with the
 * curves of the graph.
 */
#include "optimisation/retinscrittomath.h"

#include "platform/pascal.h"

namespace optimisation {

// Here d is the diagonal, and P, dP and S are built from the rounded sides. With d = 160 and x =
// 30, b is 139 and h is 80, so dP is 118, P 438, dS 80 and S 11120. At x = 45 the sides are equal
// and dP is 0.
RetinscValues retinscValues(int d, int x) {
  RetinscValues r{};
  r.x = x;
  r.b = platform::RoundInt(d * cosDeg(x));
  r.h = platform::RoundInt(d * sinDeg(x));
  r.dP = 2LL * r.b - 2LL * r.h;
  r.P = 2LL * r.b + 2LL * r.h;
  // S' is the derivative of S divided by d: its sign and its zero.
  r.dS = platform::Round(d * cosDeg(2 * x));
  r.S = static_cast<long long>(r.b) * r.h;
  return r;
}

namespace {

std::vector<std::string> texts(int d, int x, bool) {
  const RetinscValues r = retinscValues(d, x);
  return {angleLabel(x),
          "h = " + inscribedNumber(r.h),
          "b = " + inscribedNumber(r.b),
          "P' = " + inscribedNumber(r.dP),
          "P = " + inscribedNumber(r.P),
          "S' = " + inscribedNumber(r.dS),
          "S = " + inscribedNumber(r.S)};
}

// Drawn at twice the scale of the values: d is the radius of the circle, and b and h are half the
// sides of the drawn rectangle.
Figure figure(const Split& sp, int d, int x, const TextMeasure& m) {
  const RetinscValues r = retinscValues(d, x);
  const int cx = sp.W / 4, cy = sp.H / 2, b = r.b, h = r.h;
  Figure f;
  f.push_back(ellipseShape(Colour::white, Colour::black, {cx - d, cy - d}, {cx + d, cy + d}));
  // The fifth point closes the rectangle and the sixth adds the diagonal from the top left to the
  // bottom right corner.
  f.push_back(polylineShape(Colour::white, {{cx - b, cy - h},
                                            {cx + b, cy - h},
                                            {cx + b, cy + h},
                                            {cx - b, cy + h},
                                            {cx - b, cy - h},
                                            {cx + b, cy + h}}));
  const TextFont bold = TextFont::bold;
  f.push_back(transparentText({cx - b - 2 * m.width("b", bold), cy}, "h", Colour::white, bold));
  f.push_back(transparentText({cx, cy + h + m.height("h", bold) / 2}, "b", Colour::white, bold));
  // The arc of x is centred on the bottom right corner, between the diagonal and the base. Near
  // the ends of the range it has no usable directions: at x = 0 its two guiding points coincide,
  // and at x = 90 the second one is the centre itself.
  if (x > 5 && x < 86)
    f.push_back(arcShape(Colour::yellow, {cx + b - 30, cy + h - 30}, {cx + b + 30, cy + h + 30},
                         {cx - b, cy - h}, {cx - b, cy + h}, 2));
  return f;
}

}  // namespace

// Built on the first call and shared by later ones; the initialisers go by position, so their
// order must follow InscribedProblem. The first curve is P / 4 and the second S / 100, both from
// unrounded sides: for d = 160 they reach about 113.1 and 128 at 45 degrees.
const InscribedProblem& retinscrittoProblem() {
  static const InscribedProblem p{
      kRetinsc,
      63,
      "Panel4",
      129,
      {{"Label1", 16, 12, Colour::yellow},
       {"Label3", 16, 28, Colour::white},
       {"Label2", 16, 44, Colour::white},
       {"Label4", 16, 60, Colour::white},
       {"Label5", 16, 76, Colour::lime},
       {"Label6", 16, 92, Colour::white, true},
       {"Label7", 16, 108, Colour::aqua, true}},
      {"P   =  4 r  (sin x  + cos x)", 20, 170, 209, retinscPanel2, 230, 170, 419, 440},
      {0, 0, 353, 45},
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
      [](int d) { return d / 2; },
      [](int) { return 0; },
      [](int d, int i) { return (cosDeg(i) + sinDeg(i)) * (d / 2.0L); },
      [](int d, int i) { return sinDeg(2 * i) * (static_cast<long double>(1LL * d * d) / 200); },
      figure,
  };
  return p;
}

}  // namespace optimisation
