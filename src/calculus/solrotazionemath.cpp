/*
 * Builds the pictures of a solid of revolution as lists of coloured segments, without drawing
 * them. curve sets scales and origin and plots the function; meridians turns it through 60 angles
 * and saves in run_ the geometry, the ends and where each meridian stopped; secondStage works from
 * that saved state to add base, rings, parallels and top. They must be called in this order, with
 * activate before curve, since each uses what came before. Axis 0 turns the curve about the
 * horizontal axis, other values about the vertical one.
 */
#include "calculus/solrotazionemath.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace calculus {

namespace {

using graphs::Evaluator;
using graphs::Sample;

// Segments gathered by colour, in drawing order.
class SegmentSink {
 public:
  explicit SegmentSink(Figure& figure) : figure_(figure) {}
  void add(Colour c, Point a, Point b) {
    // Just the last shape is extended, so a change of pen opens a new one and the drawing order is
    // kept. Points go in as pairs, one pair to a segment.
    if (figure_.empty() || figure_.back().kind != Shape::Kind::segments ||
        figure_.back().pen != c) {
      Shape s;
      s.kind = Shape::Kind::segments;
      s.pen = c;
      figure_.push_back(std::move(s));
    }
    figure_.back().points.push_back(a);
    figure_.back().points.push_back(b);
  }
  void add(Colour c, ScreenPoint a, ScreenPoint b) { add(c, pixel(a), pixel(b)); }
  static Point pixel(ScreenPoint p) { return {graphs::roundPixel(p.x), graphs::roundPixel(p.y)}; }

 private:
  Figure& figure_;
};

// A point inside the bounds of the meridian test (the top, drawn without
// the test, leaves out what no window shows).
bool withinBounds(ScreenPoint p, int W, int H) {
  // For an 800 by 600 window y must lie between -2400 and 3600 and x between -1600 and 2400. A NaN
  // fails the comparisons and counts as outside.
  return -4.0 * H < p.y && p.y < 6.0 * H && -2.0 * W < p.x && p.x < 3.0 * W;
}

using Ring = std::array<ScreenPoint, meridianCount>;

}  // namespace

SolidColours solidColours(int set) {
  static constexpr SolidColours sets[5] = {
      {Colour::yellow, Colour::teal, Colour::aqua},
      {Colour::aqua, Colour::purple, Colour::fuchsia},
      {Colour::red, Colour::olive, Colour::yellow},
      {Colour::lime, Colour::maroon, Colour::red},
      {Colour::fuchsia, Colour::green, Colour::lime},
  };
  return sets[((set % 5) + 5) % 5];
}

double meridianAngle(int k) {
  // Steps of 6 degrees shifted by 3: k = 0 stands at 3 degrees and k = 59 at 357, so no meridian
  // falls on the curve's own plane.
  return k * std::numbers::pi / 30 + std::numbers::pi / 60;
}

namespace {

struct Turn {
  double c, s;
};
const std::array<Turn, meridianCount>& turns() {
  static const std::array<Turn, meridianCount> table = [] {
    std::array<Turn, meridianCount> t{};
    for (int k = 0; k < meridianCount; ++k)
      t[k] = {std::cos(meridianAngle(k)), std::sin(meridianAngle(k))};
    return t;
  }();
  return table;
}

}  // namespace

ScreenPoint meridianPoint(int axis, int k, int ox, int oy, Single Xs, Single Ys) {
  const Turn& t =
      turns()[static_cast<std::size_t>(((k % meridianCount) + meridianCount) % meridianCount)];
  // Each point moves on a circle about the axis, flattened to a tenth. About the horizontal axis
  // with origin (400, 300), Xs = 100, Ys = 50 and k = 15 (93 degrees) it lands near (495, 302.6).
  if (axis == 1)
    return {static_cast<Single>(ox + t.c * Xs), static_cast<Single>(oy - Ys - 0.1 * t.s * Xs)};
  return {static_cast<Single>(ox + Xs - 0.1 * t.s * Ys), static_cast<Single>(oy - t.c * Ys)};
}

bool meridianVisible(bool defined, ScreenPoint p, ScreenPoint previous, int W, int H) {
  if (!defined) return false;
  // A jump of W or more from the previous point in either direction fails too, so a steep pole is
  // not joined by a line.
  const double w = W, h = H;
  return -4 * h < p.y && p.y < 6 * h && -2 * w < p.x && p.x < 3 * w &&
         std::fabs(double(p.y) - previous.y) < w && std::fabs(double(p.x) - previous.x) < w;
}

Sampling sampling(double a, double b, double step) {
  Sampling s;
  s.first = a;
  s.step = step;
  if (!std::isfinite(a) || !std::isfinite(b) || !(step > 0) || b < a) return s;
  // The end b is reached when the step divides the interval: 0 to 1 by 0.25 gives 5 samples, by
  // 0.3 gives 4, the last at 0.9. Over the limit the step is widened so that the last sample falls
  // on b.
  const double n = std::floor((b - a) / step) + 1;
  if (n > maxStageSamples) {
    s.count = maxStageSamples;
    s.step = (b - a) / (maxStageSamples - 1);
  } else {
    s.count = static_cast<long>(n);
  }
  return s;
}

graphs::Evaluator formulaEvaluator(CompiledFormula f) {
  return [f = std::move(f)](Single x) {
    parseOk = true;
    pointDefined = true;
    const Single v = f.at(x);
    const bool ok = parseOk && pointDefined;
    // Raised again, so a point where the function is undefined is reported in the Sample and
    // leaves no failure in the shared flags.
    parseOk = true;
    pointDefined = true;
    return Sample{v, ok};
  };
}

Span visibleSpan(double a, double b, Single scalaX, int ox, int oy, int W, int H) {
  // Beyond this distance no meridian passes the visibility test: the smallest cosine in size, at
  // 87 degrees, is 0.052, which shrinks a distance about 19 times, less than the factor 20. With W
  // = 800, H = 600, origin (400, 300) and scale 40, r = (56000 + 7800) / 40 = 1595. An interval
  // wholly outside ends with b below a, which sampling takes as empty.
  const double r = (20.0 * (3.0 * W + std::abs(ox)) + 2.0 * (6.0 * H + std::abs(oy))) / scalaX;
  Span s{a, b, false, false};
  if (!(scalaX > 0)) return s;
  if (s.a < -r) {
    s.a = -r;
    s.cutBelow = true;
  }
  if (s.b > r) {
    s.b = r;
    s.cutAbove = true;
  }
  return s;
}

void SolidModel::create(int screenWidth) {
  // At least 1, because the sampling steps divide by it.
  unitaGriglia = std::max(1, screenWidth / 20);
}

void SolidModel::activate(int W, int H) {
  // Kept aside: curve adopts it unless it overlays an earlier curve, which has to share the old
  // origin.
  activationOx_ = W / 2 - graphs::roundPixel(scalaX);
  activationOy_ = H / 2 + graphs::roundPixel(scalaY);
}

graphs::PlotFrame SolidModel::frame() const {
  graphs::PlotFrame f;
  f.clientWidth = clientW_;
  f.clientHeight = clientH_;
  f.unitaGriglia = unitaGriglia;
  f.scalaX = scalaX;
  f.scalaY = scalaY;
  f.originX = ox;
  f.originY = oy;
  return f;
}

SolidModel::Stage SolidModel::curve(const Evaluator& f, int W, int H, int itemX, int itemY,
                                    bool overlay) {
  scalaX = graphs::scaleFor(itemX, unitaGriglia);
  scalaY = graphs::scaleFor(itemY, unitaGriglia);
  if (!overlay || !haveOrigin_) {
    ox = activationOx_;
    oy = activationOy_;
    haveOrigin_ = true;
  }
  clientW_ = W;
  clientH_ = H;
  Stage stage;
  SegmentSink sink(stage.figure);
  const Colour pen = solidColours(colourSet).curve;
  const Sampling s = sampling(-double(ox) / scalaX, double(W - ox) / scalaX, 1.0 / unitaGriglia);
  if (s.count == 0) return stage;
  const double w = W, h = H;
  Sample prev = f(static_cast<Single>(s.first));
  double prevX = s.first * scalaX, prevY = double(prev.value) * scalaY;
  bool prevVisible = false;
  for (long i = 0; i < s.count; ++i) {
    const double x = s.at(i);
    const Sample v = f(static_cast<Single>(x));
    const double X = static_cast<Single>(x * scalaX);
    const double Y = static_cast<Single>(double(v.value) * scalaY);
    const bool visible = v.ok && -4 * h < Y && Y < 6 * h && -2 * w < X && X < 3 * w &&
                         std::fabs(Y - prevY) < w && std::fabs(X - prevX) < w;
    // Both ends must be visible, so an undefined point leaves a gap in the curve.
    if (visible && prevVisible)
      sink.add(pen, Point{ox + graphs::roundPixel(prevX), oy - graphs::roundPixel(prevY)},
               Point{ox + graphs::roundPixel(X), oy - graphs::roundPixel(Y)});
    prevX = X;
    prevY = Y;
    prevVisible = visible;
  }
  stage.progress = 100;
  return stage;
}

SolidModel::Stage SolidModel::meridians(const Evaluator& f, Sample x1, Sample x2, int W, int H) {
  timerTicks = 0;
  ringCount = 0;
  label2Shown = false;
  Stage stage;
  if (!x1.ok || !x2.ok) return stage;
  lowerEnd = x1.value;
  upperEnd = x2.value;
  if (lowerEnd > upperEnd) std::swap(lowerEnd, upperEnd);
  if (rotationAxis == 0) {
    label2Text = " X1 = " + graphs::fixedText(lowerEnd, 2) +
                 " ; X2 = " + graphs::fixedText(upperEnd, 2) + " ";
    label2Shown = true;
  }
  // Copied because secondStage runs later from a timer, when the model's own fields may have
  // changed.
  Run& r = run_;
  r.axis = rotationAxis == 0 ? 0 : 1;
  r.ox = ox;
  r.oy = oy;
  r.scalaX = scalaX;
  r.scalaY = scalaY;
  r.lowerEnd = lowerEnd;
  r.upperEnd = upperEnd;
  r.W = W;
  r.H = H;
  r.unitaGriglia = unitaGriglia;
  r.colours = solidColours(colourSet);
  r.lastPen = r.colours.dark;
  r.lastVisible = false;

  // One sample per abscissa, shared by the 60 meridians.
  const Span span = visibleSpan(lowerEnd, upperEnd, scalaX, ox, oy, W, H);
  const Sampling s = sampling(span.a, span.b, 0.5 / unitaGriglia);
  std::vector<Sample> values(static_cast<std::size_t>(s.count));
  for (long i = 0; i < s.count; ++i) values[i] = f(static_cast<Single>(s.at(i)));
  SegmentSink sink(stage.figure);
  const Sample first = s.count > 0 ? values[0] : f(lowerEnd);
  for (int k = 0; k < meridianCount; ++k) {
    const Colour pen = k % 5 == 0 ? r.colours.bright : r.colours.dark;
    ScreenPoint prev = meridianPoint(r.axis, k, ox, oy, static_cast<Single>(s.first * scalaX),
                                     first.value * scalaY);
    bool prevVisible = false;
    for (long i = 0; i < s.count; ++i) {
      const ScreenPoint p = meridianPoint(r.axis, k, ox, oy, static_cast<Single>(s.at(i) * scalaX),
                                          values[i].value * scalaY);
      const bool visible = meridianVisible(values[i].ok, p, prev, W, H);
      if (visible && prevVisible) {
        sink.add(pen, prev, p);
        r.lastPen = pen;
      }
      prev = p;
      prevVisible = visible;
    }
    r.last[k] = prev;
    // Overwritten by each meridian, so the value of k = 59 remains, the neighbour of k = 0 on the
    // ring.
    r.lastVisible = prevVisible;
  }
  stage.timer = r.axis == 1 ? 1 : 2;
  return stage;
}

SolidModel::Stage SolidModel::secondStage(const Evaluator& f) {
  const Run& r = run_;
  Stage stage;
  SegmentSink sink(stage.figure);
  const double h = 1.0 / r.unitaGriglia;
  const Span span = visibleSpan(r.lowerEnd, r.upperEnd, r.scalaX, r.ox, r.oy, r.W, r.H);
  const Sampling s = sampling(span.a, span.b, h);
  auto ringAt = [&](double x, Single fx) {
    Ring ring;
    for (int k = 0; k < meridianCount; ++k)
      ring[k] =
          meridianPoint(r.axis, k, r.ox, r.oy, static_cast<Single>(x * r.scalaX), fx * r.scalaY);
    return ring;
  };
  // The first abscissa from an end toward the other where f is defined:
  // the part cut off the span first (where nothing shows), then the span.
  auto search = [&](bool upward, double& found, Sample& value) {
    const Sampling outside = upward
                                 ? (span.cutBelow ? sampling(r.lowerEnd, span.a, h) : Sampling{})
                                 : (span.cutAbove ? sampling(span.b, r.upperEnd, h) : Sampling{});
    // The cut part is tried first in both directions: it lies below the span going up and above it
    // going down. Going down, each part is read from its last sample to its first.
    const Sampling* parts[2] = {&outside, &s};
    for (const Sampling* part : parts)
      for (long j = 0; j < part->count; ++j) {
        const long i = upward ? j : part->count - 1 - j;
        const double x = part->at(i);
        value = f(static_cast<Single>(x));
        if (value.ok) {
          found = x;
          return true;
        }
      }
    return false;
  };
  double baseX = 0;
  Sample baseValue;
  const bool base = search(true, baseX, baseValue);
  if (base) {
    const double x = baseX;
    const Ring ring = ringAt(x, baseValue.value);
    const ScreenPoint centre =
        r.axis == 1 ? ScreenPoint{Single(r.ox),
                                  static_cast<Single>(r.oy - double(baseValue.value) * r.scalaY)}
                    : ScreenPoint{ring[0].x, Single(r.oy)};
    // Base disk: the spokes.
    bool prevPassed = r.lastVisible;
    for (int k = 0; k < meridianCount; ++k) {
      // The base point is compared with where its meridian stopped, so a spoke needs these two
      // less than W apart, and the neighbour before it must pass as well.
      const bool passed = meridianVisible(true, ring[k], r.last[k], r.W, r.H);
      if (passed && prevPassed && withinBounds(centre, r.W, r.H))
        sink.add(r.lastPen, centre, ring[k]);
      prevPassed = passed;
    }
    // Base circle, from the curve's own point.
    ScreenPoint prev{static_cast<Single>(r.ox + x * r.scalaX),
                     static_cast<Single>(r.oy - double(baseValue.value) * r.scalaY)};
    prevPassed = withinBounds(prev, r.W, r.H);
    for (int k = 0; k < meridianCount; ++k) {
      const bool passed = meridianVisible(true, ring[k], r.last[k], r.W, r.H);
      if (passed && prevPassed) sink.add(r.lastPen, prev, ring[k]);
      prev = ring[k];
      prevPassed = passed;
    }
  }

  // Rings and parallels.
  const Colour dark = r.colours.dark, bright = r.colours.bright;
  Sample fl = s.count > 0 ? f(static_cast<Single>(s.at(0))) : Sample{};
  Ring prevRing = ringAt(s.first, fl.value);
  bool prevRingVisible = fl.ok;
  Ring lastRing = prevRing;
  bool lastRingDefined = false;
  for (long i = 0; i < s.count; ++i) {
    const Sample v = f(static_cast<Single>(s.at(i)));
    const Ring ring = ringAt(s.at(i), v.value);
    std::array<bool, meridianCount> passed{};
    for (int k = 0; k < meridianCount; ++k)
      passed[k] = meridianVisible(v.ok, ring[k], prevRing[k], r.W, r.H);
    // About the horizontal axis meridian 5, at 33 degrees, decides for the whole ring; about the
    // vertical one each meridian is tested by itself in the loops below.
    const bool visible = r.axis == 1 ? v.ok : v.ok && passed[5];
    if (visible && prevRingVisible) {
      for (int k = 0; k < meridianCount; ++k) {
        if (r.axis == 1 && !passed[k]) continue;
        // Every fifth line is bright on one half of the turn: k = 30 to 55 about the vertical
        // axis, k = 0 to 30 about the horizontal one.
        const bool brightOne = k % 5 == 0 && (r.axis == 1 ? k >= 30 : k <= 30);
        sink.add(brightOne ? bright : dark, prevRing[k], ring[k]);
      }
      // ringCount starts at 0 after meridians and counts undefined samples too, so the rings keep
      // an even spacing: at counts 1, 4, 7 about the vertical axis and 2, 7, 12 about the
      // horizontal one.
      if (ringCount % (r.axis == 1 ? 3 : 5) == (r.axis == 1 ? 1 : 2)) {
        for (int k = 0; k < meridianCount; ++k) {
          const int j = (k + meridianCount - 1) % meridianCount;
          if (r.axis == 1 && !passed[k]) continue;
          sink.add(dark, ring[j], ring[k]);
        }
      }
    }
    prevRing = ring;
    prevRingVisible = visible;
    if (v.ok) {
      lastRing = ring;
      // Ends up true just when the last sample itself is defined; otherwise the top about the
      // horizontal axis is left out.
      lastRingDefined = i == s.count - 1;
    }
    ++ringCount;
  }

  // The top.
  Ring top{};
  bool haveTop = false;
  if (r.axis == 1) {
    double x = 0;
    Sample v;
    // Searches down from the upper end, so a function undefined there gets its top at the highest
    // sample where it has a value.
    if (search(false, x, v)) {
      top = ringAt(x, v.value);
      haveTop = true;
    }
  } else {
    top = lastRing;
    haveTop = lastRingDefined && !span.cutAbove;  // a top cut off the span shows nothing
  }
  if (haveTop) {
    const ScreenPoint centre =
        r.axis == 1 ? ScreenPoint{Single(r.ox), top[0].y} : ScreenPoint{top[0].x, Single(r.oy)};
    for (int k = 0; k < meridianCount; ++k) {
      const ScreenPoint& a = top[(k + meridianCount - 1) % meridianCount];
      if (withinBounds(a, r.W, r.H) && withinBounds(top[k], r.W, r.H)) sink.add(bright, a, top[k]);
    }
    if (withinBounds(centre, r.W, r.H))
      for (int k = 0; k < meridianCount; ++k)
        if (withinBounds(top[k], r.W, r.H)) sink.add(bright, centre, top[k]);
  }

  if (r.axis == 1) {
    // The function may fall, so its end values are sorted: 3 at the lower end and 1 at the upper
    // give Y1 = 1 and Y2 = 3. If either is undefined the label stays hidden, as meridians left it.
    const Sample a = f(r.lowerEnd);
    const Sample b = f(r.upperEnd);
    if (a.ok && b.ok) {
      label2Text = " Y1 = " + graphs::fixedText(std::min(a.value, b.value), 2) +
                   " ; Y2 = " + graphs::fixedText(std::max(a.value, b.value), 2) + " ";
      label2Shown = true;
    }
  }
  return stage;
}

}  // namespace calculus
