// The rectangle inscribed in a circle: its diagonal is a diameter of a
// fixed circle, x is the angle between the diagonal and the base, 0..90
// degrees. With d the circle's diameter the base is d cos x and the height
// d sin x, so P = 2d (cos x + sin x) and S = d^2 sin x cos x, both
// greatest at x = 45 where the rectangle is the square of side d / sqrt 2.
// The labels give b = Round(d cos x) and h = Round(d sin x); the figure is
// drawn at twice that scale, in the circle of radius d.
#pragma once

#include "optimisation/inscribedmath.h"

namespace optimisation {

inline constexpr int kRetinsc = 19;
inline constexpr const char* retinscPanel2 = "S = 4 r\xB2 sen x  cos x";

struct RetinscValues {
  int x, b, h;
  long long P, dP, S, dS;
};
// d = Screen.Width div 5.
RetinscValues retinscValues(int d, int x);

const InscribedProblem& retinscrittoProblem();

}  // namespace optimisation
