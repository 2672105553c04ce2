// The isosceles trapezium inscribed in a semicircle of radius r: its long
// base is the diameter, its upper vertices lie on the arc; x is the angle
// at the centre between the diameter and the radius to the right upper
// vertex, 0..90 degrees. The short base is 2r cos x, the height r sin x and
// each leg 2r sin (x/2), so P = 2r (1 + 2 sin (x/2) + cos x) and
// S = r^2 sin x (1 + cos x), both greatest at x = 60 where the trapezium
// is half a regular hexagon (S = 3 sqrt 3 / 4 r^2).
#pragma once

#include "optimisation/inscribedmath.h"

namespace optimisation {

inline constexpr int kTrainsc = 22;
inline constexpr const char* trainscPanel2 = "S = r\xB2 sin x + r\xB2 sin x  cos x";

struct TrainscValues {
  int x, l, rc, bm, h;
  long long P, dP, S, dS;
};
// r = Screen.Width div 5. The creation takes P' from the rounded height,
// the steps from the exact formula: the two can differ by 1.
TrainscValues trainscValues(int r, int x, bool atCreation = false);

const InscribedProblem& trainscrittoProblem();

}  // namespace optimisation
