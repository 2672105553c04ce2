// The animated curves of the parametric, polar and space-curve tools: one
// sample per timer tick, N = d x multiplier divisions, N + 1 samples with t
// summed in Single from tmin by tStep; the evaluation of tmin and tmax when a
// drawing starts; the window and jump tests that join two samples; the stop
// (or the skip) at an undefined sample; the abandon when the window is
// deactivated. Plain C++: the window runs the timer and draws the segments.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/compiledformula.h"
#include "core/vgenerale.h"
#include "graphs/figure.h"
#include "graphs/plotting.h"

namespace graphs {

// Divisions of a run: d (1..100) times the multiplier (1, 10, 100).
int curveDivisions(int d, int multiplier);
// The multiplier of an item of the radio group "d x 1", "d x 10", "d x 100".
int multiplierOfItem(int item);

// A constant's value (tmin, tmax) or the engine's message.
struct ConstantValue {
  Single value = 0;
  bool ok = false;
  std::string error;
};
using ConstantEvaluator = std::function<ConstantValue()>;
// A checked text in mode 0 compiled into a formula of its own and
// evaluated; a value beyond Single raises the run-time error.
ConstantValue engineConstant(const std::string& text);

// The ends of a run. failedEnd: 0 tmin, 1 tmax, -1 none.
struct CurveEnds {
  bool ok = false;
  Single tmin = 0;
  Single tmax = 0;
  Single tStep = 0;
  int divisions = 0;
  int failedEnd = -1;
  std::string error;
};
CurveEnds evaluateEnds(const ConstantEvaluator& tmin, const ConstantEvaluator& tmax, int d,
                       int multiplier);

// One sample: the point in pixels from the origin (y upward) or undefined.
struct CurvePoint {
  Single x = 0;
  Single y = 0;
  bool defined = false;
};
// The drawn point of a sample at t (the member's formulas and mapping).
using CurveEvaluator = std::function<CurvePoint(Single t)>;

// x(t), y(t) compiled once (mode 2): undefined when either fails; y is not
// evaluated where x is undefined. A value beyond Single raises the run-time
// error.
CurvePoint evaluatePair(const CompiledFormula& x, const CompiledFormula& y, Single t);

// The window of the drawn point: the curve's (three fifths of the client
// size from the origin each way) or the wide one of the roto-translated and
// affine images (-H < Y < 2H, -W < X < 2W). A space curve has no window and
// no jump test; only a point beyond eight client sizes from the origin is
// left unjoined, so that no pixel is too far for its conversion.
enum class CurveWindow { curve, wide, space };
// At an undefined sample the curve stops; an image skips it; a space curve
// bridges it (the next defined sample is joined to the last defined one).
enum class UndefinedSample { stop, skip, bridge };

bool insideWindow(CurveWindow w, Single x, Single y, int clientWidth, int clientHeight);

// One tick's outcome.
struct CurveTick {
  enum class Kind { sample, finished, stopped, idle };
  Kind kind = Kind::idle;
  std::optional<Segment> segment;  // client pixels, to draw with the run's pen
  int progress = 0;                // the progress bar's position
};

// The run a timer ticks.
class CurveRun {
 public:
  enum class State { idle, running, finished, stopped, abandoned };

  // A run from ends.tmin by ends.tStep over ends.divisions + 1 samples;
  // origin in client pixels. The first sample starts a new line.
  void start(const CurveEnds& ends, CurveWindow window, UndefinedSample policy, Point origin);
  // One timer tick: a sample (maybe a segment), or the end after the last
  // sample, or the stop at an undefined sample with UndefinedSample::stop.
  // A run-time error of the evaluation stops the run and is raised again
  // for the window's one error box.
  CurveTick tick(const CurveEvaluator& evaluate, int clientWidth, int clientHeight);
  // FormDeactivate: the run is abandoned (never resumed).
  void abandon();
  // Another drawing over this one starts a new line.
  void breakLine() { previousVisible_ = false; }

  bool running() const { return state_ == State::running; }
  State state() const { return state_; }
  int sampleIndex() const { return sampleIndex_; }
  int divisions() const { return divisions_; }
  Single t() const { return t_; }

 private:
  State state_ = State::idle;
  CurveWindow window_ = CurveWindow::curve;
  UndefinedSample policy_ = UndefinedSample::stop;
  Point origin_;
  Single t_ = 0;
  Single tStep_ = 0;
  int divisions_ = 0;
  int sampleIndex_ = 0;
  Single prevX_ = 0;
  Single prevY_ = 0;
  bool previousVisible_ = false;
};

// The engine's text followed by a suffix, at most `width` characters.
std::string failureText(const std::string& error, const std::string& suffix, std::size_t width);

}  // namespace graphs
