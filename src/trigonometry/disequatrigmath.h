// The elementary trigonometric inequalities f(x) >= f(alpha) and
// f(x) < f(alpha), f = sin, cos or tan, alpha in whole degrees: the two
// sets in degrees and as multiples of pi, the arcs that colour them on the
// circle (aqua the >= set, yellow the < set), the graph shown aqua above
// and yellow below the threshold, and the window's pictures, on the solver
// frame. Plain C++, no Qt.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "trigonometry/solverframe.h"

namespace trigonometry {

// The up-down's range: the sine -90..90, the cosine 0..180, the tangent
// -89..89.
inline constexpr std::array<AngleRange, 3> inequalityRanges{{{-90, 90}, {0, 180}, {-89, 89}}};

// The result panel: label[n] and visible[n] are those of LabelN (entry 0
// unused; Label1, Label2 and Label3 always show).
struct InequalityTexts {
  std::array<std::string, 15> label;
  std::array<bool, 15> visible{};
};

InequalityTexts inequalitySolution(int functionIndex, int alpha);

// The arcs of the circle picture, radius 4R/3: the < set in yellow, then
// the >= set in aqua.
std::vector<Arc> inequalityArcs(const SolverFrame& frame, int functionIndex, int alpha);

// The graph on the form for the threshold v: the aqua copy, then the part
// of the yellow copy below the threshold (none when the threshold is at or
// below the graph's lower edge).
std::vector<Copy> inequalityGraphCopies(const SolverFrame& frame, Extended v);

// The picture of one redraw; for the tangent the arcs are cut at 90 and 270
// degrees, where tan x is not defined.
SolverPicture inequalityPicture(const SolverFrame& frame, int functionIndex, int alpha,
                                Redraw redraw);

// The labels of the result panel, as designed.
const std::vector<LabelDesign>& inequalityLabels();

}  // namespace trigonometry
