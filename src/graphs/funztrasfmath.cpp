/*
 * Sweeps x across the visible width, turns samples of f into pixel offsets and joins neighbouring
 * ones into segments, either directly for the graph or through a map for an image. Both sweeps
 * stop at a run-time error and return the segments made so far with the message. The preparation
 * functions say what the window draws before an image. TrasfModel records which function and
 * parameters each saved picture belongs to, so graphDrawn or imageDrawn must follow the drawing it
 * describes.
 */
#include "graphs/funztrasfmath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graphs/plotmembers.h"
#include "platform/runtimeerror.h"

namespace graphs {

namespace {

// Guarantees that the loops end. Far from zero a small step can vanish in Single rounding:
// 16777216 + 0.05 gives 16777216 again, so the next representable value, 16777218, is taken
// instead.
Single stepOn(Single x, Single delta) {
  const Single next = x + delta;
  if (next > x) return next;
  return std::nextafter(x, std::numeric_limits<Single>::infinity());
}

// Progresso's position: the share of the width swept so far.
class Progress {
 public:
  // The span is the visible width in units of x: 800 pixels at a scalaX of 40 give 20. The hook is
  // held by reference and must outlive this object.
  Progress(const PlotFrame& fr, const ProgressHook& hook)
      : span_(static_cast<long double>(fr.clientWidth) / fr.scalaX), hook_(hook) {}
  void advance(Single step) {
    sum_ += step;
    if (!hook_ || !(span_ > 0)) return;
    // With a span of 20, steps adding up to 5 give position 25. The clamp holds the bar at 100
    // when the last step passes the edge.
    const long double share = std::clamp(sum_ / span_ * 100.0L, 0.0L, 100.0L);
    const int position = static_cast<int>(std::nearbyint(share));
    // Many samples fall on the same percentage, so the hook runs only on a change; starting from
    // -1 lets position 0 be reported too.
    if (position != last_) {
      last_ = position;
      hook_(position);
    }
  }

 private:
  long double span_;
  long double sum_ = 0;
  int last_ = -1;
  const ProgressHook& hook_;
};

// The finer the grid unit, the smaller the step: 0.2 units with unitaGriglia 20 give 0.01. A unit
// below 1 counts as 1, which avoids a division by zero.
Single gridStep(const PlotFrame& fr, Single units) {
  return units / static_cast<Single>(std::max(fr.unitaGriglia, 1));
}

// The sweep of an image: `map` turns the offsets of a sample into those of
// its image; `jumpX` 0 leaves the horizontal jump unchecked.
template <class Map>
CurveDrawing sweepImage(const PlotFrame& fr, Single units, const Evaluator& f, Map map,
                        long double jumpY, long double jumpX, const ProgressHook& hook) {
  CurveDrawing d;
  const long double W = fr.clientWidth, H = fr.clientHeight;
  const long double xShift = static_cast<long double>(fr.centreX) * fr.scalaX;
  const long double yShift = static_cast<long double>(fr.centreY) * fr.scalaY;
  const Single step = gridStep(fr, units);
  const Single last = fr.lastX();
  Progress progress(fr, hook);
  Offset prev;
  bool prevVisible = false;
  Single x = fr.firstX();
  try {
    for (; x <= last; x = stepOn(x, step)) {
      const Sample s = f(x);
      const Offset q{x * fr.scalaX, s.value * fr.scalaY};
      // The map is not called where f is undefined; the empty offset only fills the place, since
      // visible is false for it.
      const Offset r = s.ok ? map(q) : Offset{};
      const long double dy = static_cast<long double>(r.Y) - yShift;
      const long double dx = static_cast<long double>(r.X) - xShift;
      // Limits are measured from the screen centre: with H 600, dy must lie between -1800 and
      // 3000. Points well outside the window still count, so lines leaving it are drawn to the
      // edge.
      bool visible = s.ok && std::isfinite(r.X) && std::isfinite(r.Y) && dy > -3 * H &&
                     dy < 5 * H && dx > -W && dx < 2 * W;
      if (visible && prevVisible) {
        // A jump also marks the present point as not visible, so the next one is not joined
        // either. With a jumpY of 600, going from 500 to -200 breaks the line, and joining resumes
        // between the two samples after that.
        visible = std::fabs(static_cast<long double>(r.Y) - prev.Y) < jumpY &&
                  (jumpX == 0 || std::fabs(static_cast<long double>(r.X) - prev.X) < jumpX);
        if (visible) d.segments.push_back({fr.screen(prev.X, prev.Y), fr.screen(r.X, r.Y)});
      }
      prev = r;
      prevVisible = visible;
      progress.advance(step);
    }
  } catch (const platform::RuntimeError& e) {
    // The segments already collected stay in the result, and end tells where the sweep stopped.
    d.error = e.what();
    d.end = x;
  }
  return d;
}

}  // namespace

// Raises the grid unit to at least 1, as gridStep does, so the map and the sweep work with the
// same unit.
ImageView imageView(const PlotFrame& fr) {
  return {fr.originX,     fr.originY,     fr.scalaX, fr.scalaY, std::max(fr.unitaGriglia, 1),
          fr.clientWidth, fr.clientHeight};
}

CurveDrawing drawTrasfGraph(const PlotFrame& fr, const Evaluator& f, const ProgressHook& hook) {
  CurveDrawing d;
  const Single step = gridStep(fr, 0.5f);
  const Single last = fr.lastX();
  const Single shift = fr.centreShift();
  const int band = ftrasfMember.curve.lowerBound;
  Progress progress(fr, hook);
  Single x = fr.firstX();
  try {
    Continuity c;
    // Priming is inside the try because f may already fail at the first x. The loop then starts
    // from that same x.
    c.prime(x * fr.scalaX, f(x).value * fr.scalaY);
    for (; x <= last; x = stepOn(x, step)) {
      const Sample s = f(x);
      const Single X = x * fr.scalaX;
      const Single v = s.value * fr.scalaY;
      if (c.test(v, s.ok, fr.clientHeight, band, shift))
        d.segments.push_back({fr.screen(c.prevX, c.prevV), fr.screen(X, v)});
      // Must follow the test, which still needs the previous point as the start of the segment.
      c.advance(X, v);
      progress.advance(step);
    }
  } catch (const platform::RuntimeError& e) {
    d.error = e.what();
    d.end = x;
  }
  return d;
}

CurveDrawing drawSymmetricImage(const PlotFrame& fr, const SymmetryParams& p, const Evaluator& f,
                                const ProgressHook& hook) {
  const ImageView v = imageView(fr);
  return sweepImage(
      fr, 0.2f, f, [&](Offset q) { return symmetricImage(p, v, q); }, fr.clientHeight, 0, hook);
}

CurveDrawing drawRotoImage(const PlotFrame& fr, const RotoParams& p, const Evaluator& f,
                           const ProgressHook& hook) {
  const RotoMap m = rotoMap(p, std::max(fr.unitaGriglia, 1));
  return sweepImage(
      fr, 1.0f, f, [&](Offset q) { return rotoImage(m, q); }, fr.clientWidth, fr.clientWidth, hook);
}

CurveDrawing drawAffineImage(const PlotFrame& fr, const AffineParams& p, const Evaluator& f,
                             const ProgressHook& hook) {
  const ImageView v = imageView(fr);
  return sweepImage(
      fr, 1.0f, f, [&](Offset q) { return affineImage(p, v, q); }, fr.clientWidth, fr.clientWidth,
      hook);
}

Preparation symmetryPreparation(const PlotFrame& fr, const SymmetryParams& p) {
  Preparation prep;
  if (p.mark) prep.figure.push_back(symmetryMark(p, imageView(fr)));
  return prep;
}

// New axes replace the plain ones; without them the default Preparation asks for plain axes and an
// empty figure.
Preparation rotoPreparation(const PlotFrame& fr, const RotoParams& p) {
  Preparation prep;
  if (p.newAxes) {
    prep.plainAxes = false;
    prep.figure = disegnaNuoviAssi(imageView(fr), rotoMap(p, std::max(fr.unitaGriglia, 1)));
  }
  return prep;
}

Preparation affinePreparation(const PlotFrame& fr, const AffineParams& p) {
  Preparation prep;
  const ImageView v = imageView(fr);
  if (p.newAxes) {
    prep.plainAxes = false;
    prep.figure = disegnaAssiAffini(v, p);
  }
  if (p.grid) {
    const Figure grid = disegnaReticoloAffine(v, p);
    // The grid is appended after the new axes and so is drawn later. Asked for alone, it leaves
    // plainAxes true.
    prep.figure.insert(prep.figure.end(), grid.begin(), grid.end());
  }
  return prep;
}

Colour trasfPen(TrasfMode mode) {
  switch (mode) {
    case TrasfMode::graph:
      return Colour::yellow;
    case TrasfMode::symmetry:
      return Colour::lime;
    case TrasfMode::roto:
      return Colour::fuchsia;
    case TrasfMode::affine:
      return Colour::white;
  }
  return Colour::white;
}

// The text is stored before the graph exists; curveReady stays false until graphDrawn.
void TrasfModel::confirmed(const std::string& checkedText) {
  drawnFunction = checkedText;
  curveReady = false;
  symmetry.clear();
  roto.clear();
  affine.clear();
}

// The images were made over the former graph, perhaps at another scale or centre, which their
// records do not compare; clearing them forces a fresh drawing.
void TrasfModel::graphDrawn() {
  curveReady = true;
  symmetry.clear();
  roto.clear();
  affine.clear();
}

// An image is judged by its record alone, without curveReady, so the caller must test that first.
bool TrasfModel::imageReady(TrasfMode mode) const {
  switch (mode) {
    case TrasfMode::graph:
      return curveReady;
    case TrasfMode::symmetry:
      return symmetry.matches(currentSymmetry(), drawnFunction);
    case TrasfMode::roto:
      return roto.matches(currentRoto(), drawnFunction);
    case TrasfMode::affine:
      return affine.matches(currentAffine(), drawnFunction);
  }
  return false;
}

// Stores the current parameters, so they must not change between the drawing and this call.
void TrasfModel::imageDrawn(TrasfMode mode) {
  switch (mode) {
    case TrasfMode::graph:
      curveReady = true;
      break;
    case TrasfMode::symmetry:
      symmetry.store(currentSymmetry(), drawnFunction);
      break;
    case TrasfMode::roto:
      roto.store(currentRoto(), drawnFunction);
      break;
    case TrasfMode::affine:
      affine.store(currentAffine(), drawnFunction);
      break;
  }
}

}  // namespace graphs
