// The strip loops of the areas between curves, the length of a curve and
// the mean value of a function over an interval [a, b]: one loop written
// once, parameterised by what each strip adds and how it is painted; the
// ends marked with the mouse; the ends typed in the interval dialogs; the
// kept pairs (b, S) of the integral function. Plain C++, no Qt.
//
// A window (Taree, Tintelinea, Tvmedio) calls:
//   plot: plotCurve(frame, f, 0.5 / unit) for each function, the yellow
//     (and aqua) segments drawn on the axes, then the picture saved and
//     marks.afterPlot(W);
//   mouse-down while the graph is drawn: marks.leftClick / rightClick
//     (X - ox, scalaX), then the saved picture and marks.lines(frame);
//   interval dialog OK: convertInterval(lower, upper); refused: the
//     message and the field, the dialog stays open;
//   continua: runStrips(job) after the dialog's OK; draws outcome.figure on
//     the saved picture; not computable: "Integrale non calcolabile";
//     otherwise outcome.label in Label3 (and, for Taree, pairs.add(b, S)).
// The loop covers [a, b] exactly: x = a + i h in double, a last partial
// strip up to b, sums in double; h = 0.1 / unit, widened so that at most
// maxStripCount strips are taken whatever the interval.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graphs/figure.h"
#include "graphs/plotting.h"

namespace calculus {

inline constexpr int maxStripCount = 20000;
inline constexpr const char* notComputableText = "Integrale non calcolabile";

enum class StripKind {
  area,    // S, the signed integral of f1 (or f1 - f2): " S = | S |"
  length,  // l, the length of the polygon through the samples: " l = l "
  mean     // the signed mean (1 / (b - a)) times the integral: " f(c) = m "
};

// The step of the strip loops: 0.1 / unit, or (b - a) / maxStripCount when
// that is wider.
double stripStep(int unitaGriglia, double a, double b);

// The graph of f sampled `step` units apart from the left edge to the
// right edge, visible neighbours joined (the continuity rule centred on
// the centre ordinate, lower bound -3).
std::vector<graphs::Segment> plotCurve(const graphs::PlotFrame& frame, const graphs::Evaluator& f,
                                       Single step);

struct StripJob {
  StripKind kind = StripKind::area;
  double a = 0;
  double b = 0;
  graphs::PlotFrame frame;
  graphs::Evaluator f1;
  graphs::Evaluator f2;  // areas between two curves; empty for one
};

struct StripOutcome {
  bool computable = true;  // false: a sample the continuity rule rejects
  bool defined = true;     // false: b <= a for the mean (nothing to show)
  double value = 0;        // S, l or the mean
  int samples = 0;
  graphs::Figure figure;  // red strips in the window; the mean's white rectangle
  std::string label;      // " S = | 2.25 |", " l = 6.28 ", " f(c) = 0.50 "
};

StripOutcome runStrips(const StripJob& job);

// The result labels.
std::string areaLabel(double s);
std::string lengthLabel(double l);
std::string meanLabel(double m);

// The fuchsia marks from oy - 5 to oy + 5 at the marked ends.
graphs::Figure endTicks(const graphs::PlotFrame& frame, Single posA, Single posB);

// The ends marked with the mouse (pixels from the origin).
struct EndMarks {
  Single posA = 0;
  Single posB = 0;
  // After a plot: both at the client width (Lagrange: -1 and W + 1).
  void afterPlot(int clientWidth) { posA = posB = static_cast<Single>(clientWidth); }
  // A left click d pixels right of the origin: accepted when d <= posB;
  // then text := d / scalaX with 2 decimals.
  bool leftClick(int d, Single scalaX, std::string& lowerText);
  // A right click: accepted when d >= posA.
  bool rightClick(int d, Single scalaX, std::string& upperText);
  // Full-height gray verticals at both marks.
  graphs::Figure lines(const graphs::PlotFrame& frame) const;
};

// The interval dialogs' OK: each end read as a decimal number (point as
// separator). Refused: a text that does not convert ("Error at position: "
// and the position of the first character not read; field 0 lower, 1
// upper), or b <= a.
struct IntervalEntry {
  bool accepted = false;
  int field = 0;
  std::string message;
  double a = 0;
  double b = 0;
};
inline constexpr const char* endsOrderText = "The upper end must be greater than the lower end";
IntervalEntry convertInterval(const std::string& lowerText, const std::string& upperText);

// The kept results (b, S) of the areas: at most 51.
struct AreaPairs {
  static constexpr int capacity = 51;
  std::array<Single, capacity> b{};
  std::array<Single, capacity> s{};
  int count = 0;
  void clear() { count = 0; }
  bool add(Single upper, Single area);
  // The table's cells: " " + value with 2 decimals cut to 10 characters.
  static std::string cell(Single v);
  // The aqua dots of the plotted pairs.
  graphs::Figure dots(const graphs::PlotFrame& frame) const;
};

// A pixel coordinate from a value that may lie far outside any window.
int clampedPixel(double v);

}  // namespace calculus
