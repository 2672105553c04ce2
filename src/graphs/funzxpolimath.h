// The mathematics of the function graph tool: the graphs of f, |f|, f' and
// f'' as screen segments, and the searches for zeros, maxima, minima and
// inflection points. Plain C++; the function is given as a callback.
//
// The graphs of f, |f| and f' take the engine's Single values. The searches
// and the graph of f'' take the engine's Extended values (before they are
// rounded to Single): differences of Singles are mostly rounding noise.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "graphs/plotting.h"

namespace graphs {

inline constexpr Single emptyPoint = 10000;

// A list of notable abscissas: 13 entries, 10000 marks an empty one. The
// count is the next index to write; it stops growing at 10, so entry 10 is
// overwritten by every later point.
struct PointList {
  std::array<Single, 13> p{};
  int count = 0;

  PointList() { clear(); }
  void clear();
  // Stores x when the list is empty, when mergeDistance is negative, or
  // when x lies more than mergeDistance from the last entry stored.
  void store(Single x, Single mergeDistance);
  int filled() const;  // entries that are not empty
};

// A sample of f in Extended. A value beyond the range of Single, or one the
// engine cannot compute (an overflow inside), is an undefined sample here:
// the searches probe points of their own and never raise the run-time error.
struct PreciseSample {
  Extended value = 0;
  bool ok = false;
};

// f at x in double, with the half width of an interval around it that holds
// the Extended sample.
struct Enclosure {
  double value = 0;
  double width = 0;
};

// The Extended samples of f, and where it has them, enclosures that cost
// far less: the searches decide on an enclosure where it settles the
// question and take the Extended sample elsewhere, so that they find what
// the Extended samples alone would find.
class PreciseEvaluator {
 public:
  using Exact = std::function<PreciseSample(Single x)>;
  using Enclose = std::function<bool(Single x, Enclosure& out)>;

  PreciseEvaluator() = default;
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, PreciseEvaluator> &&
           std::is_invocable_r_v<PreciseSample, const F&, Single>) PreciseEvaluator(F f)
      : exact_(std::move(f)) {}
  PreciseEvaluator(Exact exact, Enclose enclose)
      : exact_(std::move(exact)), enclose_(std::move(enclose)) {}

  PreciseSample operator()(Single x) const { return exact_(x); }
  // False where there is no enclosure at x (then only the Extended sample).
  bool enclose(Single x, Enclosure& out) const { return enclose_ && enclose_(x, out); }

 private:
  Exact exact_;
  Enclose enclose_;
};

// The engine's current compiled expression evaluated in Extended, with the
// enclosures of its double path.
PreciseEvaluator enginePreciseEvaluator();

// A drawing meets a run-time error (an overflow of the engine's Single
// result): it ends there as at an undefined sample; `error` holds the text
// and `end` the abscissa where it stopped (the searches stop there too).
struct DrawingEnd {
  std::string error;  // empty: the drawing reached the right edge
  Single end = std::numeric_limits<Single>::infinity();
  bool failed() const { return !error.empty(); }
};

struct GraphDrawing : DrawingEnd {
  std::vector<Segment> f;     // yellow, on the window
  std::vector<Segment> absF;  // aqua, on the |f| picture
};

struct CurveDrawing : DrawingEnd {
  std::vector<Segment> segments;
};

// The graph of f and of |f|: samples 0.5 / unitaGriglia apart.
GraphDrawing drawGraph(const PlotFrame& frame, const Evaluator& f);

// The searches run over the view from its left edge to its right edge, or
// to `end` when that comes first. Each samples the view twice a pixel (and
// at least unitaGriglia / 2 times a unit), brackets every change of sign
// between two samples and refines it by bisection to well below the
// hundredth shown; a point is kept only where f is defined and continuous
// across it (a pole, a gap or a jump is never a point). The work is
// bounded whatever the function.
//
// Zeros: where f changes sign, and where |f| has a local minimum between
// samples that is zero within the resolution of x (a touching zero: a
// corner, a smooth contact or a cusp such as sqrt(abs(x - 0.37))). A
// function that only decays towards 0, or that is 0 on a whole stretch,
// has none there.
PointList searchZeros(const PlotFrame& frame, const PreciseEvaluator& f,
                      Single end = std::numeric_limits<Single>::infinity());

// The slope by the central difference with h = 0.001, in pixels per unit.
struct Slope {
  Single F = 0;  // f(x) * scalaY
  Single A = 0;  // f(x - h) * scalaY
  Single B = 0;  // f(x + h) * scalaY
  Single s = 0;  // (B - A) * 500
  bool ok = false;
};
Slope slopeAt(const PlotFrame& frame, const Evaluator& f, Single x);

// The first and second derivatives by differences of Extended values at
// x - h, x, x + h (the outer points rounded to Single, the formulas taking
// the steps as they fall, so that both are exact for a quadratic), with a
// bound on their rounding noise.
struct Derivatives {
  Extended f = 0;
  Extended d1 = 0, d2 = 0;          // f'(x), f''(x) in units
  Extended noise1 = 0, noise2 = 0;  // below these, d1 and d2 carry no sign
  bool ok = false;
};
Derivatives derivativesAt(const PreciseEvaluator& f, Single x, double h);

// The step of the graph of f'': half a pixel of x.
double secondDerivativeStep(const PlotFrame& frame);

// The graph of f' without the animation (lime segments).
CurveDrawing drawDerivative(const PlotFrame& frame, const Evaluator& f);

// The graph of f'' (fuchsia segments): one sample a pixel of x, and at
// least unitaGriglia / 4 a unit.
CurveDrawing drawSecondDerivative(const PlotFrame& frame, const PreciseEvaluator& f);

// Maxima and minima: where f' changes sign (beyond its noise) with f
// continuous; a corner of f (abs(x)) counts. Inflection points: where f''
// changes sign beyond its noise on both sides with f continuous.
struct Extrema {
  PointList maxima;
  PointList minima;
};
Extrema searchExtrema(const PlotFrame& frame, const PreciseEvaluator& f,
                      Single end = std::numeric_limits<Single>::infinity());

PointList searchInflections(const PlotFrame& frame, const PreciseEvaluator& f,
                            Single end = std::numeric_limits<Single>::infinity());

// The tangent animation: one sample per tick.
class TangentAnimation {
 public:
  struct Tick {
    bool ended = false;
    bool jumpSpeed = false;  // the point left the middle half: full speed
    bool draw = false;       // restore the picture, add the f' segment, draw the tangent
    Segment derivative;      // lime, into the f' picture
    Segment tangent;         // red, on the window
    std::string readout;     // "x; s"
    int progress = 0;        // 0..100
    std::string error;       // a run-time error ended the animation (ended is set)
  };

  void start(const PlotFrame& frame, const Evaluator& f);
  Tick tick(const Evaluator& f);
  bool running() const { return running_; }
  Single x() const { return x_; }
  // Where a run-time error stopped the animation (infinity otherwise).
  Single end() const { return end_; }

 private:
  PlotFrame frame_;
  Continuity c_;
  Single x_ = 0;
  Single distance_ = 0;
  Single end_ = std::numeric_limits<Single>::infinity();
  std::string error_;
  bool running_ = false;
};

// The index of the first notable point under the pointer's abscissa px
// (maxima, minima, inflection points, entry by entry), or -1.
bool indicatorHit(const PlotFrame& frame, int px, const PointList& maxima, const PointList& minima,
                  const PointList& inflections);

// The text of a table cell: a blank and the value cut to ten characters, or
// a single blank for an empty entry.
std::string tableCell(Single v);

}  // namespace graphs
