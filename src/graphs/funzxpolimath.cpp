#include "graphs/funzxpolimath.h"

#include <cmath>
#include <limits>

#include "graphs/plotmembers.h"

namespace graphs {

namespace {

// The bands of the continuity rule, from the tool's record: f, the zero
// search and f'' share one; f' and the tangent animation have the other.
const int fBand = fpoliMember.curve.lowerBound;
const int derivativeBand = fpoliMember.second.lowerBound;

constexpr Single derivativeStep = 0.001f;
constexpr Single secondDerivativeStep = 0.02f;

// Fine steps of the zero search (below a tenth of a pixel) allowed in one
// search; beyond them the search goes on pixel by pixel.
constexpr int fineStepBudget = 100000;

// x moves on by delta, and by at least one representable Single.
Single stepForward(Single x, Single delta) {
  const Single next = x + delta;
  if (next > x) return next;
  return std::nextafter(x, std::numeric_limits<Single>::infinity());
}

bool signsDiffer(Single a, Single b) {
  return (a < 0 && b > 0) || (a > 0 && b < 0);
}

Single offset(Single value, Single scale) {
  return value * scale;
}

}  // namespace

void PointList::clear() {
  p.fill(emptyPoint);
  count = 0;
}

void PointList::store(Single x, Single mergeDistance) {
  if (count == 0 || mergeDistance < 0 || std::fabs(x - p[count - 1]) > mergeDistance) {
    p[count] = x;
    if (count < 10) ++count;
  }
}

int PointList::filled() const {
  int n = 0;
  for (Single v : p)
    if (v != emptyPoint) ++n;
  return n;
}

GraphDrawing drawGraph(const PlotFrame& fr, const Evaluator& f) {
  GraphDrawing g;
  const Single x0 = fr.firstX();
  const Single last = fr.lastX();
  const Single step = 0.5f / static_cast<Single>(fr.unitaGriglia);
  const Single shift = fr.centreShift();
  Continuity c;
  const Sample first = f(x0);
  c.prime(offset(x0, fr.scalaX), offset(first.value, fr.scalaY));
  for (Single x = x0; x <= last; x = stepForward(x, step)) {
    const Sample s = f(x);
    const Single X = offset(x, fr.scalaX);
    const Single v = offset(s.value, fr.scalaY);
    if (c.test(v, s.ok, fr.clientHeight, fBand, shift)) {
      g.f.push_back({fr.screen(c.prevX, c.prevV), fr.screen(X, v)});
      g.absF.push_back({fr.screen(c.prevX, std::fabs(c.prevV)), fr.screen(X, std::fabs(v))});
    }
    c.advance(X, v);
  }
  return g;
}

PointList searchZeros(const PlotFrame& fr, const Evaluator& f) {
  PointList zeros;
  const Single x0 = fr.firstX();
  const Single last = fr.lastX();
  const Single unit = static_cast<Single>(fr.unitaGriglia);
  const Single shift = fr.centreShift();
  Continuity c;
  c.prime(offset(x0, fr.scalaX), offset(f(x0).value, fr.scalaY));
  int fineSteps = 0;
  for (Single x = x0; x <= last;) {
    const Sample s = f(x);
    const Single v = offset(s.value, fr.scalaY);
    const Single prevV = c.prevV;
    // Two samples on either side of a break of the curve (a pole) are not
    // joined: their change of sign is no zero.
    const bool joined = c.test(v, s.ok, fr.clientHeight, fBand, shift);
    const long double a = std::fabs(static_cast<long double>(v));
    if (s.ok && ((joined && signsDiffer(v, prevV)) || a < 5e-6L)) zeros.store(x, 0.5f);
    Single step = 2;
    if (a < 0.1L) step = 1;
    if (a < 0.01L) step = 0.1f;
    if (a < 0.001L) step = 0.001f;
    if (a < 0.0001L) step = 0.00001f;
    if (!s.ok) step = 1;
    if (step < 0.1f && ++fineSteps > fineStepBudget) step = 1;
    c.advance(offset(x, fr.scalaX), v);
    x = stepForward(x, step / unit);
  }
  return zeros;
}

Slope slopeAt(const PlotFrame& fr, const Evaluator& f, Single x) {
  Slope r;
  const Sample F = f(x);
  const Sample A = f(x - derivativeStep);
  const Sample B = f(x + derivativeStep);
  r.F = offset(F.value, fr.scalaY);
  r.A = offset(A.value, fr.scalaY);
  r.B = offset(B.value, fr.scalaY);
  r.s = static_cast<Single>((static_cast<double>(r.B) - r.A) * 500);
  r.ok = F.ok && A.ok && B.ok;
  return r;
}

Curvature curvatureAt(const PlotFrame& fr, const Evaluator& f, Single x) {
  Curvature r;
  const Sample F = f(x);
  const Sample M = f(x - secondDerivativeStep);
  const Sample P = f(x + secondDerivativeStep);
  r.F = offset(F.value, fr.scalaY);
  const Single m = offset(M.value, fr.scalaY);
  const Single p = offset(P.value, fr.scalaY);
  r.d = static_cast<Single>((static_cast<double>(p) + m - 2.0 * r.F) * 2500);
  r.ok = F.ok && M.ok && P.ok;
  return r;
}

namespace {

// The segments of a sampled curve: value(x) gives a sample's ordinate
// offset (the first one, at the left edge, only fills the previous value),
// next(x) the following abscissa.
template <class Value, class Next>
std::vector<Segment> traceCurve(const PlotFrame& fr, Single xStart, int lowerBound, Value value,
                                Next next) {
  std::vector<Segment> out;
  const Single last = fr.lastX();
  const Single shift = fr.centreShift();
  const Single x0 = fr.firstX();
  Continuity c;
  c.prime(offset(x0, fr.scalaX), value(x0).value);
  for (Single x = xStart; x <= last; x = next(x)) {
    const Sample s = value(x);
    const Single X = offset(x, fr.scalaX);
    if (c.test(s.value, s.ok, fr.clientHeight, lowerBound, shift))
      out.push_back({fr.screen(c.prevX, c.prevV), fr.screen(X, s.value)});
    c.advance(X, s.value);
  }
  return out;
}

}  // namespace

std::vector<Segment> drawDerivative(const PlotFrame& fr, const Evaluator& f) {
  const Single step = 1.0f / static_cast<Single>(fr.unitaGriglia);
  return traceCurve(
      fr, fr.firstX() + derivativeStep, derivativeBand,
      [&](Single x) {
        const Slope s = slopeAt(fr, f, x);
        return Sample{s.s, s.ok};
      },
      [&](Single x) { return stepForward(x, step); });
}

std::vector<Segment> drawSecondDerivative(const PlotFrame& fr, const Evaluator& f) {
  const Single step = 1.0f / static_cast<Single>(fr.unitaGriglia);
  return traceCurve(
      fr, fr.firstX(), fBand,
      [&](Single x) {
        const Curvature d = curvatureAt(fr, f, x);
        return Sample{d.d, d.ok};
      },
      [&](Single x) { return stepForward(x + secondDerivativeStep, step); });
}

Extrema searchExtrema(const PlotFrame& fr, const Evaluator& f) {
  Extrema e;
  const Single x0 = fr.firstX();
  const Single last = fr.lastX();
  const Single unit = static_cast<Single>(fr.unitaGriglia);
  const Slope first = slopeAt(fr, f, x0);
  Single sPrev = first.s;
  Continuity curve;  // the graph of f: no extremum across a break
  curve.prime(offset(x0, fr.scalaX), first.F);
  for (Single x = x0; x <= last;) {
    const Slope s = slopeAt(fr, f, x);
    const bool joined = curve.testUnbroken(s.F, s.ok, fr.clientHeight);
    if (joined && signsDiffer(s.s, sPrev)) {
      if (sPrev > s.s)
        e.maxima.store(x, 1);
      else
        e.minima.store(x, 1);
    }
    // A slope of exactly 0 (a sample right on the extremum) carries no sign:
    // the change is seen against the last slope that had one, but never
    // across a break of the curve.
    if (s.s != 0 || !joined) sPrev = s.s;
    curve.advance(offset(x, fr.scalaX), s.F);
    const bool flat = 1.0L / fr.scalaY > std::fabs(static_cast<long double>(s.A) - s.B);
    x = stepForward(x, (flat ? 0.05f : 6.0f) / unit);
  }
  return e;
}

PointList searchInflections(const PlotFrame& fr, const Evaluator& f) {
  PointList points;
  const Single x0 = fr.firstX();
  const Single last = fr.lastX();
  const Single unit = static_cast<Single>(fr.unitaGriglia);
  const Curvature first = curvatureAt(fr, f, x0);
  Single dPrev = first.d;
  Single XPrev = offset(x0, fr.scalaX);
  Continuity curve;
  curve.prime(XPrev, first.F);
  for (Single x = x0; x <= last;) {
    const Single X = offset(x, fr.scalaX);
    const Curvature d = curvatureAt(fr, f, x);
    const bool joined = curve.testUnbroken(d.F, d.ok, fr.clientHeight);
    if (joined && signsDiffer(d.d, dPrev))
      points.store(static_cast<Single>((static_cast<double>(XPrev) + X) / (2.0 * fr.scalaX)), -1);
    // A value of exactly 0 carries no sign (see searchExtrema).
    if (d.d != 0 || !joined) {
      dPrev = d.d;
      XPrev = X;
    }
    curve.advance(X, d.F);
    const Single step = std::fabs(d.d) > 2 ? 8.0f : 0.1f;
    x = stepForward(x + secondDerivativeStep, step / unit);
  }
  return points;
}

void TangentAnimation::start(const PlotFrame& frame, const Evaluator& f) {
  frame_ = frame;
  c_ = Continuity{};
  const Single x0 = frame.firstX();
  c_.prime(offset(x0, frame.scalaX), slopeAt(frame, f, x0).s);
  x_ = x0 + derivativeStep;
  distance_ = 0;
  running_ = true;
}

TangentAnimation::Tick TangentAnimation::tick(const Evaluator& f) {
  Tick t;
  if (!running_) {
    t.ended = true;
    return t;
  }
  const PlotFrame& fr = frame_;
  if (x_ > fr.lastX()) {
    running_ = false;
    t.ended = true;
    return t;
  }
  const Single X = offset(x_, fr.scalaX);
  const Slope s = slopeAt(fr, f, x_);
  const double half = fr.clientHeight / 2.0;
  t.jumpSpeed = std::fabs(s.F) > half;
  t.readout = fixedText(x_, 2) + "; " + fixedText(s.s, 2);
  const bool joined = c_.test(s.s, s.ok, fr.clientHeight, derivativeBand, fr.centreShift());
  if (joined && std::fabs(s.F) < half) {
    t.draw = true;
    t.derivative = {fr.screen(c_.prevX, c_.prevV), fr.screen(X, s.s)};
    const double m = (static_cast<double>(s.B) - s.A) * 500 / fr.scalaX;
    const double c = 1 / std::sqrt(1 + m * m);
    const int L = fr.clientWidth / 3;
    t.tangent = {{fr.originX + roundPixel(X + L * c), fr.originY - roundPixel(s.F + L * m * c)},
                 {fr.originX + roundPixel(X - L * c), fr.originY - roundPixel(s.F - L * m * c)}};
  }
  c_.advance(X, s.s);
  const Single step = 1.0f / static_cast<Single>(fr.unitaGriglia);
  x_ = stepForward(x_, step);
  distance_ += step;
  t.progress = roundPixel(distance_ / (fr.clientWidth / fr.scalaX) * 100);
  return t;
}

bool indicatorHit(const PlotFrame& fr, int px, const PointList& maxima, const PointList& minima,
                  const PointList& inflections) {
  auto hit = [&](Single p) {
    return std::abs(px - fr.originX - roundPixel(static_cast<Single>(p * fr.scalaX))) <= 1;
  };
  for (int i = 0; i <= 10; ++i)
    if (hit(maxima.p[i]) || hit(minima.p[i]) || hit(inflections.p[i])) return true;
  return false;
}

std::string tableCell(Single v) {
  if (v == emptyPoint) return " ";
  return " " + cutText(fixedText(v, 2), 10);
}

}  // namespace graphs
