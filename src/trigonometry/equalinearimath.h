// The linear trigonometric equations a sin x + b cos x + c = 0: the two
// solutions through t = tan(x/2) (or the arc-cosine and arc-sine when a or b
// is 0), their texts in degrees and as multiples of pi, and the pictures of
// the window: the normalised graph of a sin x + b cos x with the level -c,
// and on the unit circle the chord of the line b X + a Y + c = 0 with the
// radii and arcs of the solutions. The linear inequalities
// (disequalinearimath.h) solve and draw the chord the same way.
//
// Plain C++, no Qt. Texts are Windows-1252 bytes; in the Symbol font "p"
// shows pi.
#pragma once

#include <string>
#include <string_view>

#include "core/vgenerale.h"
#include "graphs/figure.h"
#include "trigonometry/solverframe.h"

namespace trigonometry {

// D = a^2 + b^2 - c^2 must exceed these for the roots of the general case
// to be computed, for the radii, arcs and graph marks to be drawn and for
// the solutions to be written: a double or nearly double root shows
// nothing. When a^2 + b^2 < 1 they are measured against D / (a^2 + b^2),
// so that small coefficients (0.03 sin x = 0) keep their solutions: the
// equation does not change when a, b and c are multiplied by one number.
inline constexpr Extended linearRootThreshold = 0.00001L;
inline constexpr Extended linearDrawThreshold = 0.0001L;
inline constexpr Extended linearTextThreshold = 0.001L;

enum class LinearCase {
  general,     // a <> 0 and b <> 0: through t = tan(x/2)
  cosineOnly,  // a = 0, b <> 0: cos x = -c/b
  sineOnly,    // b = 0, a <> 0: sin x = -c/a
  noEquation   // a = b = 0
};

struct LinearSolution {
  LinearCase kind = LinearCase::noEquation;
  Extended discriminant = 0;  // a^2 + b^2 - c^2
  // D / min(1, a^2 + b^2), the value held against the thresholds; worked
  // out on a, b, c scaled to the same size, so it stays meaningful for
  // coefficients whose squares leave the range of the numbers; 0 (nothing
  // shown) when a coefficient is not finite.
  Extended nearness = 0;
  bool solved = false;  // x1 and x2 hold the two solutions
  Extended t1 = 0;      // the roots in tan(x/2) (general case), or -c/b, -c/a
  Extended t2 = 0;
  Extended x1 = 0;  // radians
  Extended x2 = 0;
  int degrees1 = 0;  // Round(x 180 / pi)
  int degrees2 = 0;
  bool drawn() const { return solved && nearness > linearDrawThreshold; }
  bool written() const { return solved && nearness > linearTextThreshold; }
};

// The solutions. General case: x = 2 arctan t, in (-pi, pi); with
// positiveAngles (the inequalities) a negative one is increased by 2 pi.
// When c = b the equation in t is of first degree: t1 = -(b + c) / 2a, and
// the second solution is x2 = pi, where tan(x/2) has no value (there
// -b + c = 0). Special cases: x1 = arccos(-c/b), x2 = -x1 when a = 0;
// x1 = arcsin(-c/a), x2 = pi - x1 when b = 0; only when |t| <= 1.
LinearSolution solveLinearTrig(Extended a, Extended b, Extended c, bool positiveAngles = false);

// a, b and c divided by the same power of two 2^exponent, the largest
// magnitude brought into [0.5, 1): the same equation, the same line, the
// same signs, with squares and sums that neither overflow nor vanish. All
// zero is left as it is; when a coefficient is not finite, the infinite ones
// become +-1 and the others 0 (exponent 0).
struct ScaledCoefficients {
  Extended a = 0;
  Extended b = 0;
  Extended c = 0;
  int exponent = 0;
};
ScaledCoefficients scaledCoefficients(Extended a, Extended b, Extended c);

// N = |a| + |b|: the graph shows (a sin x + b cos x) / N and the level -c/N.
Extended linearGraphScale(Extended a, Extended b);

// ---------------------------------------------------------------------------
// The result labels of the equations.

struct LinearEquationTexts {
  std::string label2;   // " x1 = 40° + k 360°", or " x1 = k 360°" for 0
  std::string label7;   // " x1 = "
  std::string label8;   // "2p/9 + 2Kp" (Symbol), or " 2Kp" for 0
  std::string label4;   // the same for x2
  std::string label6;   // " x2 = "
  std::string label11;  // "7p/5 + 2Kp"
};
// All empty unless the solutions are written; the x2 labels are empty when
// x1 = x2. A negative angle is written + 360.
LinearEquationTexts linearEquationTexts(const LinearSolution& s);

// The title of the graph: "    " + a + " sin x " + s + b + " cos x     ",
// s = "+" unless b begins with "-", cut to 50 characters.
std::string linearGraphTitle(std::string_view aText, std::string_view bText);

// ---------------------------------------------------------------------------
// Pictures. The graph bitmap is (W div 2) x (H div 2), drawn at (W div 2, 0).

// The graph's frame: axes, "x", the Symbol labels "p" "2p" "-p" "-2p", the
// arrowheads and the ticks every pi/2, on a bitmap cleared to black, then
// the bold white title centred on W div 4 with its top at H div 10 - 16.
graphs::Figure linearGraphFrame(const SolverFrame& frame, const std::string& title, int titleWidth);
// The curve y = (a sin x + b cos x) / N at 20 pixels per radian and H/10
// per unit (nothing when N = 0), in the bitmap's pixels.
std::vector<graphs::Point> linearCurve(const SolverFrame& frame, Extended a, Extended b);

// The left half of the form: the black rectangle (0, 0, W div 2 - 2, H) and
// the gray axes through the circle's centre; then, with withCircle, the
// white unit circle of radius R (an outline).
graphs::Figure circleHalf(const SolverFrame& frame, bool withCircle);

// The line b X + a Y + c = 0 (X = cos x, Y = sin x) inside the disc of
// radius 3R/2 around the circle's centre, white; nothing when a = 0 or the
// line misses the disc.
graphs::Figure linearChord(const SolverFrame& frame, Extended a, Extended b, Extended c);

// The height of the level -c/N on the form, in pixels: H div 4 +
// Round(H/10 c/N), held within a window's height beyond the graph.
int linearLevelY(const SolverFrame& frame, Extended c, Extended n);

// The marks of the solutions over the graph (clipped to the rectangle
// (11W div 20, 0, 19W div 20, H div 2)): the level line -c/N across it when
// a <> 0 and b <> 0, then, when the solutions are drawn, vertical segments
// from the level to the x axis at x1 and x1 +- 2 pi, then at x2 and
// x2 +- 2 pi.
struct MarkColours {
  graphs::Colour level;
  graphs::Colour first;
  graphs::Colour second;
};
graphs::Figure linearGraphMarks(const SolverFrame& frame, Extended a, Extended b, Extended c,
                                const LinearSolution& s, MarkColours colours);

// What the equations tool draws on the form after the graph bitmap and the
// circle: the chord; when drawn, a blue radius from the first solution's
// point at 3R/2 to the centre and a lime one to the second's (when they
// differ), the aqua arc of radius 1.1 R from 0 to x1 and the yellow one of
// 1.2 R to x2; then the red level line and the aqua and yellow marks.
graphs::Figure linearConstruction(const SolverFrame& frame, Extended a, Extended b, Extended c,
                                  const LinearSolution& s);

}  // namespace trigonometry
