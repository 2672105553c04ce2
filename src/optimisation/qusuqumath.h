// The square inscribed in a square: the outer square has the side 2c, the
// inner one its four vertices one on each side, each at the distance
// x = c + t from a corner, going round; t is the shift of the vertices
// from the middles of the sides, -c..c. The inner side is
// sqrt((c - t)^2 + (c + t)^2), so its perimeter P and its area
// S = 2c^2 + 2t^2 are least at t = 0, at the midpoints, where the inner
// square has half the outer square's area.
#pragma once

#include "optimisation/inscribedmath.h"

namespace optimisation {

inline constexpr int kQuinqu = 18;
inline constexpr int quinquCapacity = 5;

struct QuinquValues {
  int t, x, side;  // side: l'
  long long P, S, dS;
  float dP;  // P', a Single
};
// c = Screen.Width div 8.
QuinquValues quinquValues(int c, int t);

const InscribedProblem& qusuquProblem();

}  // namespace optimisation
