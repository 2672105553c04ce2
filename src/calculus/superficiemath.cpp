/*
 * Measures a curve by thin strips (signed area, arc length or mean value) and builds the figures
 * that show the result, along with the plotted curve and the marks of the interval. The texts of
 * the two ends become numbers in convertInterval, or come from pixel positions kept by EndMarks.
 * runStrips then samples the functions from a to b, adding up the strips and collecting their
 * polygons in one pass. Heights are scaled to pixels in Single for the continuity tests, while the
 * sums run in double. Nothing is painted here: figures go back to the caller as lists of shapes.
 */
#include "calculus/superficiemath.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/pascal.h"

namespace calculus {

using graphs::Colour;
using graphs::Figure;
using graphs::PlotFrame;
using graphs::Point;
using graphs::Sample;

namespace {

// The plot and the strip loop pass the same bound to their continuity tests.
constexpr int curveLowerBound = -3;
// Far outside a window, yet small enough that adding a few pixels to a clamped value cannot
// overflow an int.
constexpr double farPixel = 1.0e6;

// A screen point from pixel offsets relative to the origin, y upwards.
Point screenPoint(const PlotFrame& fr, double px, double py) {
  // The offset is rounded before the origin is added, and y is subtracted because screen rows grow
  // downwards.
  return {clampedPixel(fr.originX + std::nearbyint(px)),
          clampedPixel(fr.originY - std::nearbyint(py))};
}

// Each function needs its own track, since a sample is judged against the previous height of the
// same curve.
struct FunctionTrack {
  Single prevV = 0;  // pixel height of the previous sample
  bool started = false;
  // The continuity rule against the previous sample (the first sample is
  // its own previous one).
  bool visible(const Sample& s, Single v, const PlotFrame& fr) {
    if (!started) {
      prevV = v;
      started = true;
    }
    const bool ok =
        graphs::visibleSample(v, prevV, s.ok, fr.clientHeight, curveLowerBound, fr.centreShift());
    prevV = v;
    return ok;
  }
};

}  // namespace

// NaN is caught first because its comparisons are all false and clamp would let it through.
// Infinities end at plus or minus 1000000.
int clampedPixel(double v) {
  if (std::isnan(v)) return 0;
  const double c = std::clamp(v, -farPixel, farPixel);
  return graphs::roundPixel(c);
}

// A grid unit of 40 gives h = 0.0025, so [0, 4] takes 1600 strips. On a wide interval h grows
// instead, keeping the count within maxStripCount; a unit of zero or less counts as 1.
double stripStep(int unitaGriglia, double a, double b) {
  const double unit = std::max(1, unitaGriglia);
  double h = 0.1 / unit;
  if (b > a && std::isfinite(b - a)) h = std::max(h, (b - a) / maxStripCount);
  return h;
}

std::vector<graphs::Segment> plotCurve(const PlotFrame& fr, const graphs::Evaluator& f,
                                       Single step) {
  std::vector<graphs::Segment> out;
  const double x0 = fr.firstX();
  const double last = fr.lastX();
  // Written as negations so that NaN is refused too.
  if (!(step > 0) || !(last >= x0)) return out;
  // The cap is applied before the conversion, so a huge quotient never reaches the integer type.
  const long long n = static_cast<long long>(std::min((last - x0) / step, 1.0e6));
  graphs::Continuity c;
  const Sample first = f(static_cast<Single>(x0));
  c.prime(static_cast<Single>(x0 * fr.scalaX), first.value * fr.scalaY);
  for (long long i = 0; i <= n; ++i) {
    // Computed from the index rather than by repeated addition, so rounding errors do not pile up.
    const Single x = static_cast<Single>(x0 + static_cast<double>(i) * step);
    const Sample s = f(x);
    const Single X = x * fr.scalaX;
    const Single v = s.value * fr.scalaY;
    if (c.test(v, s.ok, fr.clientHeight, curveLowerBound, fr.centreShift()))
      out.push_back({screenPoint(fr, c.prevX, c.prevV), screenPoint(fr, X, v)});
    // Runs even when no segment was added, so after a break the next segment starts from the
    // latest sample.
    c.advance(X, v);
  }
  return out;
}

std::string areaLabel(double s) {
  return " S = | " + graphs::fixedText(s, 2) + " |";
}

std::string lengthLabel(double l) {
  return " l = " + graphs::fixedText(l, 2) + " ";
}

std::string meanLabel(double m) {
  return " f(c) = " + graphs::fixedText(m, 2) + " ";
}

// The first sample that fails the continuity rule ends the run with computable false and no label;
// strips already collected stay in the figure.
StripOutcome runStrips(const StripJob& job) {
  StripOutcome out;
  const PlotFrame& fr = job.frame;
  const double a = job.a, b = job.b;
  const double sx = fr.scalaX, sy = fr.scalaY;
  const bool two = job.kind == StripKind::area && static_cast<bool>(job.f2);
  auto finish = [&](double value) {
    out.value = value;
    switch (job.kind) {
      case StripKind::area:
        out.label = areaLabel(value);
        break;
      case StripKind::length:
        out.label = lengthLabel(value);
        break;
      case StripKind::mean:
        out.label = meanLabel(value);
        break;
    }
  };
  if (!std::isfinite(a) || !std::isfinite(b)) {  // no strip can be counted
    out.computable = false;
    return out;
  }
  // An empty interval has area and length 0, but its mean would divide by zero, so it is reported
  // as undefined.
  if (!(b > a)) {  // no sample
    if (job.kind == StripKind::mean) {
      out.defined = false;
      return out;
    }
    finish(0);
    return out;
  }

  const double h = stripStep(fr.unitaGriglia, a, b);
  FunctionTrack t1, t2;
  double sum = 0;
  double xPrev = a, f1Prev = 0, f2Prev = 0;
  double xDrawn = a, f1Drawn = 0, f2Drawn = 0;  // the start of the strip being painted
  // A ceiling on the passes; the loop normally leaves when x reaches b. With a = 0, b = 1, h = 0.3
  // the samples are 0, 0.3, 0.6, 0.9 and 1, the last strip being 0.1 wide.
  const long long bound = static_cast<long long>(std::ceil((b - a) / h)) + 2;
  for (long long i = 0; i <= bound; ++i) {
    double x = a + static_cast<double>(i) * h;
    if (x >= b) x = b;  // the last strip ends at b
    const Sample s1 = job.f1(static_cast<Single>(x));
    const Single v1 = s1.value * fr.scalaY;
    bool ok = t1.visible(s1, v1, fr);
    // With a single function the second stays at 0, so the area is taken against the x axis.
    Sample s2{0, true};
    Single v2 = 0;
    if (two) {
      s2 = job.f2(static_cast<Single>(x));
      v2 = s2.value * fr.scalaY;
      ok = t2.visible(s2, v2, fr) && ok;
    }
    ++out.samples;
    if (!ok) {
      out.computable = false;
      return out;
    }
    const double f1 = s1.value, f2 = two ? s2.value : 0.0;
    if (i > 0) {
      const double w = x - xPrev;
      switch (job.kind) {
        case StripKind::area:
          // A signed trapezoid: differences 1 and 3 over a width of 0.1 add 0.2, and stretches
          // where f2 is higher subtract.
          sum += w * ((f1 - f2) + (f1Prev - f2Prev)) / 2;
          break;
        case StripKind::length:
          // The chord between two samples: a width of 0.3 and a rise of 0.4 add 0.5.
          sum += std::hypot(w, f1 - f1Prev);
          break;
        case StripKind::mean:
          sum += w * (f1 + f1Prev) / 2;
          break;
      }
      // The strips inside one pixel column are painted as one, from the
      // first sample of the column to the first sample of the next.
      const double px = x * sx, ppx = xDrawn * sx;
      // Offsets 9.8 and 10.2 both round to 10, so painting waits; 10.6 rounds to 11 and closes the
      // column. The test on b flushes the last one, however narrow.
      if (std::nearbyint(px) != std::nearbyint(ppx) || x >= b) {
        std::vector<Point> q;
        switch (job.kind) {
          case StripKind::area:
            // Where f1 is above f2, the one-pixel insets keep the fill off both curves.
            q = {screenPoint(fr, px, f1 * sy - 1), screenPoint(fr, px, f2 * sy + 1),
                 screenPoint(fr, ppx, f2Drawn * sy + 1), screenPoint(fr, ppx, f1Drawn * sy - 1)};
            break;
          case StripKind::length:
            q = {screenPoint(fr, px, f1 * sy - 1), screenPoint(fr, px, f1 * sy + 1),
                 screenPoint(fr, ppx, f1Drawn * sy + 1), screenPoint(fr, ppx, f1Drawn * sy - 1)};
            break;
          case StripKind::mean:
            q = {screenPoint(fr, px, f1 * sy - 1), screenPoint(fr, px, 1), screenPoint(fr, ppx, 1),
                 screenPoint(fr, ppx, f1Drawn * sy - 1)};
            break;
        }
        // Only the strips that reach into the window are painted.
        const double left = fr.originX + ppx, right = fr.originX + px;
        // A strip skipped here has already been counted in the sum.
        if (right >= -2 && left <= fr.clientWidth + 2)
          out.figure.push_back(graphs::polygonShape(Colour::red, Colour::red, std::move(q)));
        xDrawn = x;
        f1Drawn = f1;
        f2Drawn = f2;
      }
    } else {
      xDrawn = x;
      f1Drawn = f1;
      f2Drawn = f2;
    }
    xPrev = x;
    f1Prev = f1;
    f2Prev = f2;
    if (x >= b) break;
  }

  if (job.kind != StripKind::mean) {
    finish(sum);
    return out;
  }
  // b > a was established above, so the divisor is positive. For f(x) = x over [0, 2] the sum is 2
  // and the mean 1.
  const double m = sum / (b - a);
  finish(m);
  // The rectangle of height m over [a, b], white.
  const double hm = m * sy;
  const int left = clampedPixel(fr.originX + std::nearbyint(a * sx));
  const int right = clampedPixel(fr.originX + std::nearbyint(b * sx));
  const int top = clampedPixel(fr.originY - std::nearbyint(hm));
  const double width = std::nearbyint((b - a) * sx);
  // Whole pixels, the remainder dropped: a width of 57 gives verticals 5 apart, ending at 50,
  // which is why the right edge is added separately below.
  const int d = static_cast<int>(std::clamp(width, 0.0, 2.0 * farPixel)) / 10;
  std::vector<Point> lines;
  for (int k = 0; k <= 10; ++k) {
    const int xk = clampedPixel(static_cast<double>(left) + static_cast<double>(k) * d);
    lines.push_back({xk, fr.originY});
    lines.push_back({xk, top});
  }
  lines.push_back({right, fr.originY});
  lines.push_back({right, top});
  lines.push_back({right, top});
  lines.push_back({left, top});
  graphs::Shape s;
  s.kind = graphs::Shape::Kind::segments;
  s.pen = Colour::white;
  s.points = std::move(lines);
  out.figure.push_back(std::move(s));
  return out;
}

Figure endTicks(const PlotFrame& fr, Single posA, Single posB) {
  Figure f;
  for (Single p : {posA, posB}) {
    const int x = clampedPixel(fr.originX + std::nearbyint(p));
    f.push_back(graphs::lineShape(Colour::fuchsia, {x, fr.originY - 5}, {x, fr.originY + 5}));
  }
  return f;
}

// d is a pixel offset from the origin: 80 at 40 pixels per unit gives the abscissa 2. A click
// beyond the upper mark changes neither the mark nor the text; one exactly on it is accepted.
bool EndMarks::leftClick(int d, Single scalaX, std::string& lowerText) {
  if (static_cast<Single>(d) > posB) return false;
  posA = static_cast<Single>(d);
  lowerText = graphs::fixedText(posA / scalaX, 2);
  return true;
}

bool EndMarks::rightClick(int d, Single scalaX, std::string& upperText) {
  if (static_cast<Single>(d) < posA) return false;
  posB = static_cast<Single>(d);
  upperText = graphs::fixedText(posB / scalaX, 2);
  return true;
}

Figure EndMarks::lines(const PlotFrame& fr) const {
  Figure f;
  for (Single p : {posA, posB}) {
    const int x = clampedPixel(fr.originX + std::nearbyint(p));
    f.push_back(graphs::lineShape(Colour::gray, {x, 0}, {x, fr.clientHeight}));
  }
  return f;
}

// Stops at the first end that fails, with field 0 for the lower and 1 for the upper.
IntervalEntry convertInterval(const std::string& lowerText, const std::string& upperText) {
  IntervalEntry e;
  const std::string* texts[2] = {&lowerText, &upperText};
  double values[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    long double v = 0;
    int code = platform::Val(*texts[i], v);
    // An end beyond the range of a Single cannot be computed with.
    if (code == 0 && !(std::fabs(v) <= FLT_MAX)) code = static_cast<int>(texts[i]->size()) + 1;
    if (code != 0) {
      e.field = i;
      e.message = "Error at position: " + platform::StrInt(code);
      return e;
    }
    // Rounding to Single comes before the order check, so ends that differ only beyond that
    // precision count as equal and are refused.
    values[i] = static_cast<double>(static_cast<Single>(v));
  }
  e.a = values[0];
  e.b = values[1];
  if (!(e.b > e.a)) {
    e.field = 1;
    e.message = endsOrderText;
    return e;
  }
  e.accepted = true;
  return e;
}

// Once full, the list keeps its earlier pairs and refuses the new one. Both arrays share one
// index, and only entries below count are meaningful.
bool AreaPairs::add(Single upper, Single area) {
  if (count >= capacity) return false;
  b[static_cast<std::size_t>(count)] = upper;
  s[static_cast<std::size_t>(count)] = area;
  ++count;
  return true;
}

std::string AreaPairs::cell(Single v) {
  return " " + graphs::panelNumber(v, 2, 10);
}

// Each pair is plotted as the point (b, S) on the scales of the graph itself, so the dots trace
// the area as a function of the upper end.
Figure AreaPairs::dots(const PlotFrame& fr) const {
  Figure f;
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Point c = screenPoint(fr, static_cast<double>(b[k]) * fr.scalaX,
                                static_cast<double>(s[k]) * fr.scalaY);
    f.push_back(
        graphs::ellipseShape(Colour::aqua, Colour::aqua, {c.x - 2, c.y - 2}, {c.x + 2, c.y + 2}));
  }
  return f;
}

}  // namespace calculus
