// The mathematics of the function graph tool: the graphs of f, |f|, f' and
// f'' as screen segments, and the searches for zeros, maxima, minima and
// inflection points. Plain C++; the function is given as a callback.
#pragma once

#include <array>
#include <string>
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

struct GraphDrawing {
  std::vector<Segment> f;     // yellow, on the window
  std::vector<Segment> absF;  // aqua, on the |f| picture
};

// The graph of f and of |f|: samples 0.5 / unitaGriglia apart.
GraphDrawing drawGraph(const PlotFrame& frame, const Evaluator& f);

// The zeros of f in view. The step shrinks near the axis; x always moves on
// and the work is bounded whatever the function.
PointList searchZeros(const PlotFrame& frame, const Evaluator& f);

// The slope by the central difference with h = 0.001, in pixels per unit.
struct Slope {
  Single F = 0;  // f(x) * scalaY
  Single A = 0;  // f(x - h) * scalaY
  Single B = 0;  // f(x + h) * scalaY
  Single s = 0;  // (B - A) * 500
  bool ok = false;
};
Slope slopeAt(const PlotFrame& frame, const Evaluator& f, Single x);

// The second derivative by the central difference with h = 0.02.
struct Curvature {
  Single F = 0;
  Single d = 0;
  bool ok = false;
};
Curvature curvatureAt(const PlotFrame& frame, const Evaluator& f, Single x);

// The graph of f' without the animation (lime segments).
std::vector<Segment> drawDerivative(const PlotFrame& frame, const Evaluator& f);

// The graph of f'' (fuchsia segments).
std::vector<Segment> drawSecondDerivative(const PlotFrame& frame, const Evaluator& f);

struct Extrema {
  PointList maxima;
  PointList minima;
};
Extrema searchExtrema(const PlotFrame& frame, const Evaluator& f);

PointList searchInflections(const PlotFrame& frame, const Evaluator& f);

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
  };

  void start(const PlotFrame& frame, const Evaluator& f);
  Tick tick(const Evaluator& f);
  bool running() const { return running_; }
  Single x() const { return x_; }

 private:
  PlotFrame frame_;
  Continuity c_;
  Single x_ = 0;
  Single distance_ = 0;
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
