// What the solvers of the coefficients a, b, c share, beyond the solver
// frame (trigonometry/solverframe.h): the up-downs `pa`, `pb`, `pc` whose
// position is a hundred times the coefficient and whose step grows while an
// arrow is held, the coefficients' texts, the roots of a t^2 + b t + c, the
// principal angle of a root, the circle background of the second-degree
// solvers, and the checks of the coefficient dialog. Plain C++, no Qt.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/vgenerale.h"
#include "trigonometry/solverframe.h"

namespace trigonometry {

// ---------------------------------------------------------------------------
// The up-downs.

// Clicks since the last release at which an up-down's step grows.
inline constexpr std::array<int, 3> accelerationThresholds{10, 25, 50};

// The step (in hundredths) from the 10th, the 25th and the 50th click on;
// 0 leaves the step as it is.
struct ClickAcceleration {
  std::array<int, 3> increments{};
};

// The range of the three up-downs and their step growth.
struct CoefficientUpDownDesign {
  int minPosition = -900;
  int maxPosition = 900;
  ClickAcceleration acceleration;
};

// paClick's counter, one for the three up-downs of a tool: each click
// counts; every threshold reached sets the clicked up-down's step, which
// applies from the next click on. A release (paMouseUp) starts again at 1
// for the three.
class CoefficientClicks {
 public:
  explicit CoefficientClicks(ClickAcceleration acceleration = {}) : acceleration_(acceleration) {}
  // A click on up-down i (0 a, 1 b, 2 c): returns its step from now on.
  int click(int i);
  void release();
  int clickCount() const { return clickCount_; }
  int increment(int i) const { return increments_[static_cast<size_t>(i)]; }

 private:
  ClickAcceleration acceleration_;
  int clickCount_ = 0;
  std::array<int, 3> increments_{1, 1, 1};
};

// The coefficient of an up-down's position: position / 100.
Extended coefficientOfPosition(int position);
// The up-down's position of a coefficient: Round(100 v), held inside the
// range (the up-down keeps its position inside it; a value typed in the
// dialog may lie beyond it).
int positionOfCoefficient(Extended value, int minPosition, int maxPosition);
// The edit beside an up-down: Str(v:1:2) cut to 5 characters, the whole
// part kept ("-1.50", "10.00", "-12.3", "123456").
std::string coefficientText(Extended value);

// Str(v:1:decimals) in at most n characters where the whole part allows:
// the decimals that do not fit are rounded away (-18.346 in 5 characters
// is "-18.3", 99.996 is "100.0"); the whole digits always stay.
std::string roundedText(Extended value, int decimals, int n);

// The start of every solver: a = 1, b = -1.5, c = 0.5.
inline constexpr std::array<int, 3> startPositions{100, -150, 50};

// ---------------------------------------------------------------------------
// The roots of a t^2 + b t + c = 0.

enum class RootCase {
  two,        // a <> 0, D > 0: t1 = (-b/2 + sqrt D) / a, t2 = (-b/2 - sqrt D) / a
  doubled,    // a <> 0, D = 0: t1 = t2 = -b / 2a
  none,       // a <> 0, D < 0
  linear,     // a = 0, b <> 0: t1 = t2 = -c / b
  noEquation  // a = b = 0: every t when c = 0, none otherwise
};

struct QuadraticRoots {
  Extended discriminant = 0;  // (b/2)^2 - a c
  RootCase kind = RootCase::none;
  Extended t1 = 0;
  Extended t2 = 0;
};
// The roots of a t^2 + b t + c, each computed without the cancellation of
// -b/2 + sqrt D (a leading coefficient of 1e-30 keeps its root of a half).
// Coefficients that are whole hundredths (the up-downs' values, decimals
// of two places typed in the dialog) have their discriminant worked out
// in whole numbers: a double root of theirs is one, although binary
// fractions hold 0.01 and its like only nearly.
QuadraticRoots quadraticRoots(Extended a, Extended b, Extended c);

// A coefficient as a whole number of hundredths, when it is one to within
// the precision of a Single and lies within 1e7; a value other than 0 is
// never taken as 0.
std::optional<long long> wholeHundredths(Extended v);

// f(x) = t has solutions: always for the tangent, |t| <= 1 otherwise.
bool rootInRange(int functionIndex, Extended t);
// The principal angle in radians: ArcSin, ArcCos or ArcTan of t (0 for a
// root out of range).
Extended rootAngle(int functionIndex, Extended t);
// The angle in whole degrees: Round(x 180 / pi).
int wholeDegrees(Extended radians);

// A root's height for drawing, kept within +-40 units: far outside the
// window, but a finite pixel count whatever the coefficients.
Extended drawnValue(Extended t);
// The height in pixels over the graph's x axis on the form: H div 4 -
// Round(t H / 10), t held as drawnValue.
int graphLevelY(const SolverFrame& frame, Extended t);

// ---------------------------------------------------------------------------
// The circle background of the second-degree solvers: the graph bitmap at
// (W div 2, 0), the left half black, the gray axes through the centre and
// the white circle of radius R (an outline only).

struct CircleBackground {
  Copy graph;
  Box background;
  std::vector<Line> axes;
  Arc circle;
};
CircleBackground circleBackground(const SolverFrame& frame);

// ---------------------------------------------------------------------------
// The coefficient dialog.

// The dialog's own copies of what the user typed and of its values.
struct CoefficientEntry {
  std::array<std::string, 3> texts;
  std::array<Extended, 3> values{};
  std::array<bool, 3> ok{};
};

// One field changed: its text evaluated as a constant (expression engine);
// the dialog's value and ok flag follow.
void evaluateCoefficient(CoefficientEntry& entry, int i, const std::string& text);
// Whether a change of field i hides the error: the a field always, b and c
// only when their text is not empty.
bool changeHidesError(int i, const std::string& text);
// "Error in:  " and "a  ", "b  ", "c  " for each failing field.
std::string coefficientErrorMessage(const std::array<bool, 3>& ok);

}  // namespace trigonometry
