/*
 * Turns a radius and an angle in whole degrees into the rounded measures of a trapezium in a
 * semicircle, and from these makes the label texts and the drawing. P and S are built from sides
 * that are already rounded, so the labels agree with one another but can differ a little from the
 * exact formulas behind the graph curves. trainscrittoProblem hands all of this over as callbacks
 * that share no state.
 */
#include "optimisation/trainscrittomath.h"

#include "platform/pascal.h"

namespace optimisation {

// With r = 200 and x = 60: l = 200, rc = 100, bm = 200, h = Round(173.2) = 173, P = 1000, both
// slopes are 0 and S = 600 * 173 / 2 = 51900.
TrainscValues trainscValues(int r, int x, bool atCreation) {
  TrainscValues t{};
  t.x = x;
  t.l = platform::RoundInt(2.0L * r * sinDeg(x / 2.0L));
  t.rc = platform::RoundInt(r * cosDeg(x));
  // Doubling the rounded half keeps bm even, so the upper vertices lie symmetrically about the
  // centre and the halving in S leaves no remainder.
  t.bm = 2 * t.rc;
  t.h = platform::RoundInt(r * sinDeg(x));
  // For r = 200, x = 10 the height rounds from 34.73 to 35, so the creation gives Round(328.48) =
  // 328 and a later step Round(329.02) = 329.
  t.dP = atCreation ? platform::Round(2 * (r * cosDeg(x / 2.0L) - t.h))
                    : platform::Round(2.0L * r * (cosDeg(x / 2.0L) - sinDeg(x)));
  t.P = 2LL * r + t.bm + 2LL * t.l;
  t.dS = platform::Round(r * (r * cosDeg(2 * x) + t.rc));
  t.S = (2LL * r + t.bm) * t.h / 2;
  return t;
}

namespace {

std::vector<std::string> texts(int r, int x, bool atCreation) {
  const TrainscValues t = trainscValues(r, x, atCreation);
  return {angleLabel(x),
          "l = " + inscribedNumber(t.l),
          "h = " + inscribedNumber(t.h),
          "bm = " + inscribedNumber(t.bm),
          "P' = " + inscribedNumber(t.dP),
          "P = " + inscribedNumber(t.P),
          "S' = " + inscribedNumber(t.dS),
          "S = " + inscribedNumber(t.S)};
}

Figure figure(const Split& sp, int r, int x, const TextMeasure&) {
  // The creation flag can stay at its default, since it changes only dP and the drawing uses just
  // rc and h.
  const TrainscValues t = trainscValues(r, x);
  const int cx = sp.W / 4, cy = (2 * sp.H) / 3, rc = t.rc, h = t.h;
  Figure f;
  // The upper half disc: its arc and the diameter.
  f.push_back(
      arcShape(Colour::white, {cx - r, cy - r}, {cx + r, cy + r}, {cx + r, cy}, {cx - r, cy}));
  f.push_back(lineShape(Colour::white, {cx - r, cy}, {cx + r, cy}));
  // Left open along the bottom, where the diameter already serves as the long base.
  f.push_back(polylineShape(Colour::white,
                            {{cx + r, cy}, {cx + rc, cy - h}, {cx - rc, cy - h}, {cx - r, cy}}));
  f.push_back(polylineShape(Colour::white, {{cx + rc, cy - h}, {cx, cy}, {cx - rc, cy - h}}));
  // At x = 0 the vertex falls on the end of the diameter, so both rays would coincide, which
  // Canvas::arc treats as a whole ellipse.
  if (x > 5)
    f.push_back(arcShape(Colour::yellow, {cx - 30, cy - 30}, {cx + 30, cy + 30}, {cx + r, cy},
                         {cx + rc, cy - h}));
  return f;
}

}  // namespace

const InscribedProblem& trainscrittoProblem() {
  static const InscribedProblem p{
      kTrainsc,
      63,
      "Panel4",
      145,
      {{"Label1", 24, 12, Colour::yellow},
       {"Label4", 24, 28, Colour::white},
       {"Label3", 24, 44, Colour::white},
       {"Label2", 24, 60, Colour::white},
       {"Label5", 24, 76, Colour::white},
       {"Label6", 24, 92, Colour::lime},
       {"Label7", 16, 108, Colour::white, true},
       {"Label8", 16, 124, Colour::aqua, true}},
      {"P   =  2 r  (1 + 2  sin x/2  + cos x)", 24, 225, 265, trainscPanel2, 286, 195, 497, 520},
      {0, 0, 377, 45},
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
      [](int r, int i) { return (cosDeg(i) + 1 + 2 * sinDeg(i / 2.0L)) * (r / 4.0L); },
      [](int r, int i) {
        // S / 250, with sin x cos x written as sin 2x / 2: r = 200, i = 60 gives 1.299 * 160 =
        // 207.8. The curve before it is P / 8.
        return (sinDeg(i) + sinDeg(2 * i) / 2) * (static_cast<long double>(1LL * r * r) / 250);
      },
      figure,
  };
  return p;
}

}  // namespace optimisation
