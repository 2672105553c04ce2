// Lagrange's mean value theorem: the secant through (a, f(a)) and
// (b, f(b)), and the animation in which a tangent slides along the curve
// from a to b and records every point where it is parallel to the secant.
// Plain C++, no Qt.
//
// A window (Tlagrange) calls:
//   plot: plotCurve of calculus/superficiemath.h with step 0.1 / unit on
//     the axes (ticks only), the picture saved, marks posA := -1,
//     posB := W + 1;
//   interval OK and secant: lagrangeSecant(frame, a, b, f); not ok: errorText
//     in Label3, nothing drawn; ok: the saved picture, secant.figure drawn,
//     the picture saved again, derivata enabled;
//   derivata: animation.start(a, b, secant.k);
//   each Timer1 tick: animation.tick(frame, f) inside a Radians scope; when
//     ended: timer stopped, the saved picture shown; drawn: the saved
//     picture restored, tick.tangent drawn in red; detection: the tangent in
//     lime on the window, then the window saved; recorded: tick.label in
//     Label3 (navy);
//   Ttavola lists animation.tableLines().
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graphs/figure.h"
#include "graphs/plotting.h"

namespace calculus {

inline constexpr const char* lagrangeDefaultFunction = "x^3 + 2x^2 - x - 2";
inline constexpr const char* lagrangeDefaultA = "-2.5";
inline constexpr const char* lagrangeDefaultB = "1.5";
inline constexpr int maxLagrangePoints = 20;

// Timesdati's OK: the function (mode 1) and both ends (constants, mode 0)
// checked, the ends evaluated; an end that does not evaluate fails like a
// syntax error; b <= a is refused. Nothing is written: on success the
// dialog stores the normalised texts in slots 0, 1, 2 and the typed texts.
struct LagrangeEnds {
  bool ok = false;
  std::string message;  // "Errore di sintassi in: ..." or endsOrderText
  int field = 0;        // the first failing field: 0 function, 1 a, 2 b
  std::array<std::string, 3> normalised;
  Single a = 0;
  Single b = 0;
};
LagrangeEnds checkLagrangeEnds(const std::string& function, const std::string& aText,
                               const std::string& bText);

struct LagrangeSecant {
  bool ok = false;        // false: f undefined at an end, or the ends one pixel apart
  Single k = 0;           // the slope in screen pixels, y upwards
  graphs::Figure figure;  // dotted silver verticals, the aqua secant
};
LagrangeSecant lagrangeSecant(const graphs::PlotFrame& frame, Single a, Single b,
                              const graphs::Evaluator& f);

struct LagrangeTick {
  bool ended = false;       // xValue passed b: the animation is over
  bool drawn = false;       // the red tangent is drawn (the saved picture first)
  graphs::Segment tangent;  // in client pixels
  bool detection = false;   // parallel to the secant: drawn in lime and kept
  bool recorded = false;    // a new line of the table
  std::string label;        // Label3 when recorded
};

class LagrangeAnimation {
 public:
  // The animation from a to b against the secant slope k (pixels).
  void start(Single a, Single b, Single k);
  // One tick: the tangent at xValue, the step to the next abscissa. The
  // abscissa advances in double; a tick whose gap is already below 0.0005
  // takes the coarse step 0.5, and an interval wider than 20000 coarse
  // steps is crossed in 20000 of them (the fine steps in proportion), so
  // the animation always ends.
  LagrangeTick tick(const graphs::PlotFrame& frame, const graphs::Evaluator& f);

  bool running() const { return running_; }
  double x() const { return x_; }
  Single step() const { return step_; }
  int pointCount() const { return pointCount_; }  // the next line's index
  const std::array<std::string, maxLagrangePoints + 1>& pointLines() const { return lines_; }
  // Line 0 and the recorded points, for Ttavola.
  std::vector<std::string> tableLines() const;

 private:
  bool running_ = false;
  double x_ = 0;
  Single a_ = 0;
  Single b_ = 0;
  Single k_ = 0;
  Single step_ = 0.5f;  // keeps its value between animations
  bool armed_ = true;
  int ticksSince_ = 0;
  bool first_ = true;  // the first tick compares its slope with itself
  bool previousVisible_ = true;
  Single previousSlope_ = 0;
  bool detected_ = false;  // a detection earlier in this animation
  std::string lastXText_;
  int pointCount_ = 1;
  std::array<std::string, maxLagrangePoints + 1> lines_{};
};

}  // namespace calculus
