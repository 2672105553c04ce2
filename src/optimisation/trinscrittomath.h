// The isosceles triangle inscribed in a circle of radius r, its apex at
// the top of the circle; x is half the apex angle, 0..90 degrees. The leg
// is 2r cos x, the height 2r cos^2 x and the base 4r sin x cos x, so
// P = 4r (cos x + sin x cos x) and S = 4r^2 sin x cos^3 x, both greatest
// at x = 30 where the triangle is equilateral (S = 3 sqrt 3 / 4 r^2).
#pragma once

#include "optimisation/inscribedmath.h"

namespace optimisation {

inline constexpr int kTrinsc = 24;
inline constexpr int trinscCapacity = 6;
inline constexpr const char* trinscPanel2 = "S = 4 r\xB2 sin x  cos\xB3 x";

struct TrinscValues {
  int x, l, h, b;
  long long P, dP, S, dS;
};
// r = Screen.Width div 5.
TrinscValues trinscValues(int r, int x);

const InscribedProblem& trinscrittoProblem();

}  // namespace optimisation
