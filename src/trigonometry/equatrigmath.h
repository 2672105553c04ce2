// The elementary trigonometric equations f(x) = f(alpha), f = sin, cos or
// tan, alpha in whole degrees: the two solution families in degrees and as
// multiples of pi, the arcs from the +x axis to each solution direction,
// and the window's pictures, on the solver frame. Plain C++, no Qt.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "trigonometry/solverframe.h"

namespace trigonometry {

// The up-down's range: the sine -90..90, the cosine and the tangent 0..180.
inline constexpr std::array<AngleRange, 3> equationRanges{{{-90, 90}, {0, 180}, {0, 180}}};

// The texts of the result panel.
struct EquationTexts {
  std::string label1;  // the equation with f(alpha)
  std::string label2;  // the first family in degrees
  std::string label8;  // the first family as a multiple of pi
  std::string label5;  // the second family in degrees
  std::string label9;  // the second family as a multiple of pi
  // Label5, Label9 and Label10 show: the tangent has one family only.
  bool secondFamilyVisible = true;
  // Label7 and Label8 show: hidden when the equation has no solution.
  bool firstFamilyPiVisible = true;
};
// The fixed texts of Label7 and Label10.
inline constexpr const char* equationFamilyPrefix = " x =";

EquationTexts equationSolution(int functionIndex, int alpha);

// The arcs of the circle picture: aqua (radius 4R/3) to the first family's
// direction and yellow (7R/6) to the second's, from the +x axis; none when
// the tangent of alpha does not exist.
std::vector<Arc> equationArcs(const SolverFrame& frame, int functionIndex, int alpha);

// The whole graph bitmap ((W div 2) x (H div 2), one white copy) at
// (W div 2, 0), the circle picture with the arcs, the threshold and, in the
// light redraw, the dotted solution lines (none without a solution).
SolverPicture equationPicture(const SolverFrame& frame, int functionIndex, int alpha,
                              Redraw redraw);

// The labels of the result panel, as designed.
const std::vector<LabelDesign>& equationLabels();

}  // namespace trigonometry
