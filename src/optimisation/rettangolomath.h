// The rectangle of given perimeter g: its base b varies (pixels), its
// height is g/2 - b. The diagonal d = sqrt(b^2 + (g/2 - b)^2) is least and
// the area S = b (g/2 - b) greatest at b = g/4, where the rectangle is the
// square of side g/4 (S = g^2 / 16). A negative base draws the mirrored
// rectangle; the graph shows the bases from 0 to g/2.
#pragma once

#include "optimisation/inscribedmath.h"

namespace optimisation {

inline constexpr int kRettang = 20;
inline constexpr int rettangCapacity = 5;

struct RettangValues {
  int b, h, d;
  float dd;  // d', a Single
  long long S, dS;
};
// g = Screen.Width div 2.
RettangValues rettangValues(int g, int b);

const InscribedProblem& rettangoloProblem();

}  // namespace optimisation
