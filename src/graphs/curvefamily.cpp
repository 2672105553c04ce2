/*
 * Turns d, the multiplier and the two ends of t into a run, then takes one sample of the curve per
 * tick. evaluateEnds works out the ends and the step, CurveRun::start copies them, and each tick
 * evaluates a point, tests it against the window and the previous point, and returns a segment
 * when both can be joined. The engine reports failures through the shared flags parseOk and
 * pointDefined, so they are raised before every evaluation and read straight after it.
 */
#include "graphs/curvefamily.h"

#include <algorithm>
#include <cmath>

#include "platform/runtimeerror.h"

namespace graphs {

// The result lies between 1 and 10000, so evaluateEnds never divides by zero. A multiplier other
// than 1 or 100 counts as 10.
int curveDivisions(int d, int multiplier) {
  return std::clamp(d, 1, 100) * (multiplier == 1 || multiplier == 100 ? multiplier : 10);
}

int multiplierOfItem(int item) {
  return item == 0 ? 1 : item == 2 ? 100 : 10;
}

ConstantValue engineConstant(const std::string& text) {
  ConstantValue v;
  const CompiledFormula f = compileFormula(text, 0);
  if (!f.ok()) {
    v.error = "Sintax error";
    return v;
  }
  // Evaluation can only lower these flags, so a failure left by an earlier formula would otherwise
  // be blamed on this one.
  parseOk = true;
  pointDefined = true;
  v.value = f.evaluate();
  v.ok = parseOk && pointDefined;
  if (!v.ok) v.error = errorText;
  return v;
}

// t min comes first, and if it fails t max is not evaluated, so one error is reported. From 0 to 2
// pi with d = 20 and multiplier 10, the step is 6.2832 / 200, about 0.0314. With t min above t max
// the step is negative and the curve runs backwards.
CurveEnds evaluateEnds(const ConstantEvaluator& tmin, const ConstantEvaluator& tmax, int d,
                       int multiplier) {
  CurveEnds e;
  const ConstantValue a = tmin();
  if (!a.ok) {
    e.failedEnd = 0;
    e.error = a.error;
    return e;
  }
  const ConstantValue b = tmax();
  if (!b.ok) {
    e.failedEnd = 1;
    e.error = b.error;
    return e;
  }
  e.ok = true;
  e.tmin = a.value;
  e.tmax = b.value;
  e.divisions = curveDivisions(d, multiplier);
  // The width taken in double, as wide as the ends may lie: only the step
  // is rounded to Single (a range from -3e38 to 3e38 has a finite step).
  e.tStep = static_cast<Single>((static_cast<double>(e.tmax) - static_cast<double>(e.tmin)) /
                                e.divisions);
  return e;
}

CurvePoint evaluatePair(const CompiledFormula& x, const CompiledFormula& y, Single t) {
  CurvePoint p;
  parseOk = true;
  pointDefined = true;
  p.x = x.at(t);
  if (!(parseOk && pointDefined)) return p;
  p.y = y.at(t);
  p.defined = parseOk && pointDefined;
  return p;
}

bool insideWindow(CurveWindow w, Single x, Single y, int W, int H) {
  if (w == CurveWindow::curve) {
    // Multiplied before dividing, since 3 / 5 in integers is 0. With H = 400 the limit is 240, and
    // a point at exactly 240 is outside.
    const int h = (3 * H) / 5, v = (3 * W) / 5;
    return -h < y && y < h && -v < x && x < v;
  }
  if (w == CurveWindow::space) {
    const Single h = 8.0f * static_cast<Single>(H), v = 8.0f * static_cast<Single>(W);
    return -h < y && y < h && -v < x && x < v;
  }
  return -H < y && y < 2 * H && -W < x && x < 2 * W;
}

void CurveRun::start(const CurveEnds& ends, CurveWindow window, UndefinedSample policy,
                     Point origin) {
  state_ = State::running;
  window_ = window;
  policy_ = policy;
  origin_ = origin;
  t_ = ends.tmin;
  tStep_ = ends.tStep;
  divisions_ = ends.divisions;
  sampleIndex_ = 0;
  prevX_ = prevY_ = 0;
  previousVisible_ = false;
}

void CurveRun::abandon() {
  if (state_ == State::running) state_ = State::abandoned;
}

CurveTick CurveRun::tick(const CurveEvaluator& evaluate, int W, int H) {
  CurveTick r;
  r.progress = sampleIndex_;
  if (state_ != State::running) return r;
  // With 200 divisions, indexes 0 to 200 are sampled, and the 202nd tick finds 201 and ends the
  // run. The index decides, not t, whose rounded sum may miss t max slightly.
  if (sampleIndex_ > divisions_) {
    state_ = State::finished;
    r.kind = CurveTick::Kind::finished;
    return r;
  }
  CurvePoint p;
  try {
    p = evaluate(t_);
  } catch (const platform::RuntimeError&) {
    // Set before the error goes on, so a later tick returns idle instead of evaluating the same t
    // again.
    state_ = State::stopped;
    throw;
  }
  if (!p.defined && policy_ == UndefinedSample::stop) {
    state_ = State::stopped;
    r.kind = CurveTick::Kind::stopped;
    return r;
  }
  r.kind = CurveTick::Kind::sample;
  // The previous point is left alone, so the next defined sample is joined to the last one before
  // the gap.
  if (!p.defined && policy_ == UndefinedSample::bridge) {
    t_ += tStep_;
    ++sampleIndex_;
    r.progress = sampleIndex_;
    return r;
  }
  const bool jumpTested = window_ != CurveWindow::space;
  // Both differences are measured against the width W. A sample that jumps too far counts as not
  // visible, so it is joined neither to the one before nor to the one after; this keeps a pole
  // from being drawn as a long line.
  const bool visible = p.defined && insideWindow(window_, p.x, p.y, W, H) &&
                       (!jumpTested || (std::fabs(p.y - prevY_) < static_cast<Single>(W) &&
                                        std::fabs(p.x - prevX_) < static_cast<Single>(W)));
  if (visible && previousVisible_)
    r.segment = Segment{{origin_.x + roundPixel(prevX_), origin_.y - roundPixel(prevY_)},
                        {origin_.x + roundPixel(p.x), origin_.y - roundPixel(p.y)}};
  // An undefined sample of an image keeps its (unset) point out of the
  // jump test of the next one only through previousVisible.
  prevX_ = p.x;
  prevY_ = p.y;
  previousVisible_ = visible;
  t_ += tStep_;
  ++sampleIndex_;
  r.progress = sampleIndex_;
  return r;
}

std::string failureText(const std::string& error, const std::string& suffix, std::size_t width) {
  return cutText(error + suffix, width);
}

}  // namespace graphs
