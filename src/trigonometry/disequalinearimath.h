// The linear trigonometric inequalities a sin x + b cos x + c >= 0 and
// a sin x + b cos x + c < 0, on the solutions of the equations
// (equalinearimath.h) with the angles in [0, 2 pi): the two solution sets
// as arcs of degrees with their period, or the whole set and the empty set,
// and the pictures coloured by the sign of the expression. Plain C++, no Qt;
// texts are Windows-1252 bytes.
#pragma once

#include <string>
#include <string_view>

#include "core/vgenerale.h"
#include "graphs/figure.h"
#include "trigonometry/equalinearimath.h"
#include "trigonometry/solverframe.h"

namespace trigonometry {

// The words of the sets: "R" and "Ø" (the same in every language), and the
// Italian "sempre" and "mai" of a = b = 0.
inline constexpr const char* wholeSetText = "R";
inline constexpr const char* emptySetText = "\xD8";
inline constexpr const char* alwaysText = "sempre";
inline constexpr const char* neverText = "mai";

struct LinearInequalityTexts {
  std::string label8;   // the set of ">= 0"
  std::string label11;  // the set of "< 0"
};

// The two sets, with the whole set and the empty set written as given (the
// windows take them from their text table). a = b = 0: "sempre" and "mai" by the sign of c. When
// the line does not cross the circle (the solutions are not written), the expression keeps the sign
// of c: "R" and "Ø" for c > 0, "Ø" and "R" otherwise. Otherwise, with lo and hi the solutions'
// degrees, the arc from lo to hi holds the sign of the expression at its middle:
// ">= 0" lo° + k 360°' < = x <= hi° + k 360° when it is not negative, the
// "< 0" set being the other arc (hi - 360 .. lo), and the reverse.
LinearInequalityTexts linearInequalitySets(Extended a, Extended b, Extended c,
                                           const LinearSolution& s,
                                           std::string_view whole = wholeSetText,
                                           std::string_view empty = emptySetText);

// The title of the graph: the terms a + " " + sinWord + "x ", s + b +
// " cos x ", s + c, each cut to 15 characters and left out when its
// coefficient is 0, s = "+" unless the edit's text begins with "-".
std::string linearInequalityTitle(std::string_view aText, std::string_view bText,
                                  std::string_view cText, Extended a, Extended b, Extended c,
                                  std::string_view sinWord);

// The curve of (a sin x + b cos x) / N over the graph's samples, in
// segments coloured by the sample each ends at: aqua where the curve lies
// above the level -c/N (by the pixel rounding), red elsewhere; nothing
// when N = 0. In the graph bitmap's pixels.
graphs::Figure signedCurve(const SolverFrame& frame, Extended a, Extended b, Extended c);

// The left half of the form (circleHalf without the white circle) and the
// unit circle as 360 chords of one degree from the point of 0°, each aqua
// where a sin k° + b cos k° + c >= 0 at its end k and red elsewhere.
graphs::Figure signedCircle(const SolverFrame& frame, Extended a, Extended b, Extended c);

// The chord (when a <> 0) and, over the graph, the silver level line and
// solution marks (equalinearimath.h): no radii, no arcs.
graphs::Figure inequalityChordAndMarks(const SolverFrame& frame, Extended a, Extended b, Extended c,
                                       const LinearSolution& s);

}  // namespace trigonometry
