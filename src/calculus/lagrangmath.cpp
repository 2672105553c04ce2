/*
 * Checks a typed function and its two interval ends, builds the figure of the secant over that
 * interval, and moves a tangent along the curve to find where it runs parallel to that secant.
 * Both slopes are compared as pixel slopes, so the k handed to start must come from the same
 * scales as the frame given to tick. Each tick handles one abscissa, reports what to draw and
 * chooses the next step from how close the two slopes are. Points found are kept as text lines
 * until the next start.
 */
#include "calculus/lagrangmath.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "calculus/superficiemath.h"
#include "core/compiledformula.h"
#include "core/texttables.h"
#include "graphs/entrychecks.h"

namespace calculus {

using graphs::Colour;
using graphs::PlotFrame;
using graphs::Point;
using graphs::Sample;

namespace {

// px and py are already scaled to pixels but relative to the origin; y is subtracted because
// screen rows grow downward.
Point screenPoint(const PlotFrame& fr, double px, double py) {
  return {clampedPixel(fr.originX + std::nearbyint(px)),
          clampedPixel(fr.originY - std::nearbyint(py))};
}

// 2 decimals cut to 10 characters, never through a digit before the point.
std::string cut10(double v) {
  return graphs::panelNumber(v, 2, 10);
}

// A slope that a Single holds.
bool singleRange(double v) {
  // A NaN fails the comparison too, so undefined slopes are refused along with those too large.
  return std::fabs(v) <= FLT_MAX;
}

// An interval wider than this many coarse steps of the tangent is crossed
// in that many: the abscissa then advances by a fixed share of the
// interval, so that the animation ends whatever the ends.
constexpr double maxCoarseTicks = 20000;

}  // namespace

// A text that fails does not stop the loop, so the message can name every wrong field at once.
LagrangeEnds checkLagrangeEnds(const std::string& function, const std::string& aText,
                               const std::string& bText) {
  LagrangeEnds e;
  const std::string* texts[3] = {&function, &aText, &bText};
  const char* fragments[3] = {" in: y  ", " in: estremo sinistro  ", " in: estremo destro  "};
  bool ok[3] = {false, false, false};
  Single values[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const Byte mode = i == 0 ? 1 : 0;
    if (!graphs::checkText(*texts[i], mode)) continue;
    e.normalised[static_cast<std::size_t>(i)] = expressionText;
    const CompiledFormula c = compileFormula(expressionText, mode);
    if (i == 0) {
      ok[i] = c.ok();
      continue;
    }
    if (!c.ok()) continue;
    // Both flags are raised first so that what is read after the evaluation does not carry over
    // from an earlier one.
    parseOk = true;
    pointDefined = true;
    const Single v = c.evaluate();
    ok[i] = parseOk && pointDefined && std::isfinite(v);
    values[i] = v;
  }
  // Left false on every way out, success included; the outcome is in e.ok.
  parseOk = false;
  std::string message = hintTexts[154];
  bool all = true;
  // Running downward leaves the lowest failing index: if texts 0 and 2 fail, field ends as 0 while
  // the message lists both.
  for (int i = 2; i >= 0; --i)
    if (!ok[i]) e.field = i;
  for (int i = 0; i < 3; ++i)
    if (!ok[i]) {
      message += fragments[i];
      all = false;
    }
  if (!all) {
    e.message = message;
    return e;
  }
  e.a = values[1];
  e.b = values[2];
  if (!(e.b > e.a)) {
    e.field = 2;
    e.message = endsOrderText;
    return e;
  }
  e.ok = true;
  return e;
}

// Every early return hands back an empty figure, when an end has no finite value, the ends
// coincide or are reversed, or the slope does not fit a Single.
LagrangeSecant lagrangeSecant(const PlotFrame& fr, Single a, Single b, const graphs::Evaluator& f) {
  LagrangeSecant s;
  const Sample fa = f(a);
  const Sample fb = f(b);
  if (!fa.ok || !fb.ok || !std::isfinite(fa.value) || !std::isfinite(fb.value)) return s;
  const double ax = static_cast<double>(a) * fr.scalaX,
               ay = static_cast<double>(fa.value) * fr.scalaY;
  const double bx = static_cast<double>(b) * fr.scalaX,
               by = static_cast<double>(fb.value) * fr.scalaY;
  if (!(bx > ax)) return s;
  const double k = (by - ay) / (bx - ax);
  if (!singleRange(k)) return s;
  s.ok = true;
  s.k = static_cast<Single>(k);
  const Point A = screenPoint(fr, ax, ay), B = screenPoint(fr, bx, by);
  s.figure.push_back(
      graphs::lineShape(Colour::silver, screenPoint(fr, ax, 0), A, graphs::Stroke::dotted));
  s.figure.push_back(
      graphs::lineShape(Colour::silver, B, screenPoint(fr, bx, 0), graphs::Stroke::dotted));
  const double w = fr.clientWidth;
  // The line is drawn as two halves from A, each one client width across, so it extends beyond
  // both ends of the interval.
  s.figure.push_back(graphs::lineShape(Colour::aqua, A, screenPoint(fr, ax - w, ay - w * k)));
  s.figure.push_back(graphs::lineShape(Colour::aqua, A, screenPoint(fr, ax + w, ay + w * k)));
  return s;
}

void LagrangeAnimation::start(Single a, Single b, Single k) {
  running_ = true;
  x_ = a;
  a_ = a;
  b_ = b;
  k_ = k;
  armed_ = true;
  ticksSince_ = 0;
  first_ = true;
  previousVisible_ = true;
  detected_ = false;
  lastXText_.clear();
  // Entry 0 of lines_ is reserved for the slope, so points are stored from 1.
  pointCount_ = 1;
  for (auto& l : lines_) l.clear();
}

LagrangeTick LagrangeAnimation::tick(const PlotFrame& fr, const graphs::Evaluator& f) {
  LagrangeTick t;
  if (!running_ || x_ > static_cast<double>(b_) || !std::isfinite(x_)) {
    running_ = false;
    t.ended = true;
    return t;
  }
  const Single x = static_cast<Single>(x_);
  // The abscissas the engine reads, x - 0.001 and x + 0.001 held in Singles:
  // far from 0 they lie closer or further apart than 0.002, or coincide,
  // and the slope is taken over the distance they really have.
  const Single xL = x - 0.001f;
  const Single xR = x + 0.001f;
  const Sample c = f(x);
  const Sample l = f(xL);
  const Sample r = f(xR);
  const double px = static_cast<double>(x) * fr.scalaX;
  const double py = static_cast<double>(c.value) * fr.scalaY;
  const double yL = static_cast<double>(l.value) * fr.scalaY;
  const double yR = static_cast<double>(r.value) * fr.scalaY;
  const double span = static_cast<double>(xR) - static_cast<double>(xL);
  // With no distance between the two abscissas the NaN makes ok false, and the tick draws nothing
  // but still advances.
  const double sd = span > 0 ? (yR - yL) / span : NAN;
  const bool ok = c.ok && l.ok && r.ok && std::isfinite(py) && singleRange(sd);
  const Single s = ok ? static_cast<Single>(sd) : 0.0f;
  if (first_) {
    previousSlope_ = s;
    first_ = false;
  }
  const bool visible =
      ok && graphs::visibleSample(s, previousSlope_, true, fr.clientHeight, -3, fr.scalaY);
  if (visible && previousVisible_) {
    // sd is pixels of height per unit of x; with both scales at 50 and a true slope of 2, sd is
    // 100 and tSlope is 2.
    const double tSlope = sd / fr.scalaX;
    const double len = fr.clientWidth / 4;
    // Dividing by n keeps the tangent's length the same at any slope: for 0.75, n is 1.25, dx is
    // 0.8 len and dy 0.6 len.
    const double n = std::sqrt(1 + tSlope * tSlope);
    const double dx = len / n, dy = len * tSlope / n;
    t.drawn = true;
    t.tangent = {screenPoint(fr, px + dx, py + dy), screenPoint(fr, px - dx, py - dy)};
    const double g = std::fabs(static_cast<double>(k_) - tSlope);
    // The order of these tests matters, as each later match overrides the earlier ones: g = 0.005
    // passes through 0.2 and 0.05 and ends at 0.001.
    Single step = 0.5f;
    if (g <= 0.3) step = 0.2f;
    if (g <= 0.22) step = 0.05f;
    if (g <= 0.01) step = 0.001f;
    if (g < 0.001) step = 0.0005f;
    if (g < 0.0005) step = 0.5f;  // already parallel: move on
    step_ = step;
    // Disarming stops one crossing from being detected on successive ticks; the tenth tick after
    // it arms detection again.
    if (g < 0.0005 && armed_) {
      armed_ = false;
      ticksSince_ = 0;
      t.detection = true;
      const std::string xText = cut10(px / fr.scalaX);
      const std::string yText = cut10(py / fr.scalaY);
      // A repeat of the last abscissa text, or a full table, still counts as a detection but adds
      // no line.
      if ((!detected_ || xText != lastXText_) && pointCount_ <= maxLagrangePoints) {
        const std::string line = "x = " + xText + ";  y = " + yText;
        lines_[static_cast<std::size_t>(pointCount_)] = line;
        // m in units: the screen slope times scalaX / scalaY.
        lines_[0] = "m = " + cut10(tSlope * fr.scalaX / fr.scalaY);
        t.label = line + " " + lines_[0];
        t.recorded = true;
        ++pointCount_;
      }
      detected_ = true;
      lastXText_ = xText;
    }
  }
  previousSlope_ = s;
  previousVisible_ = visible;
  // Pixels per unit of the advance: the grid unit, fewer on an interval
  // too wide for maxCoarseTicks coarse steps.
  const double width = static_cast<double>(b_) - static_cast<double>(a_);
  // For a width of 1000000 the unit is 0.01, so a step of 0.5 advances 50 and about 20000 ticks
  // cross the interval; for a width of 4 the bound is 2500 and a grid unit of 96 applies.
  const double unit =
      std::min(static_cast<double>(std::max(1, fr.unitaGriglia)), 0.5 * maxCoarseTicks / width);
  const double next = x_ + static_cast<double>(step_) / unit;
  x_ = next > x_ ? next : INFINITY;  // no progress left: the next tick ends
  ++ticksSince_;
  if (ticksSince_ > 10) armed_ = true;
  return t;
}

// The slope line comes first and is empty while no point has been recorded.
std::vector<std::string> LagrangeAnimation::tableLines() const {
  std::vector<std::string> out;
  out.push_back(lines_[0]);
  for (int i = 1; i < pointCount_; ++i) out.push_back(lines_[static_cast<std::size_t>(i)]);
  return out;
}

}  // namespace calculus
