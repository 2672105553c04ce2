/*
 * Draws a curve r(t) by turning each sample into a pixel offset from the origin. confirm stores
 * the texts of r and of the ends of t and arms the model; startCurve prepares the figure, ends and
 * formula; each tick then advances the run, and graphReady is set when it finishes. An undefined
 * sample stops the run. One scale serves both directions, so equal radii span equal pixel
 * distances all round.
 */
#include "graphs/funzpolamath.h"

#include <algorithm>
#include <cmath>

#include "core/texttables.h"
#include "core/vgeneralestato.h"

namespace graphs {

Figure polarAxes(const PlotFrame& frame) {
  Figure f;
  f.push_back(clearShape(Colour::black));
  const AxesPicture p = axesPicture(frame, false);
  std::vector<Point> lines;
  for (const Segment& s : p.grayLines) {
    lines.push_back(s.a);
    lines.push_back(s.b);
  }
  for (const Segment& s : p.axes) {
    lines.push_back(s.a);
    lines.push_back(s.b);
  }
  Shape gray = polylineShape(Colour::gray, std::move(lines));
  // Gray lines and axes go together as separate pairs; startCurve adds the silver half-axis after
  // them, so it lies on top.
  gray.kind = Shape::Kind::segments;
  f.push_back(std::move(gray));
  f.push_back(pixelsShape(Colour::gray, p.grayPoints));
  return f;
}

Shape polarAxis(const PlotFrame& frame) {
  return lineShape(Colour::silver, {frame.clientWidth / 2, frame.originY},
                   {frame.clientWidth, frame.originY});
}

CurvePoint polarPoint(Single r, bool defined, Single t, Single scalaX) {
  CurvePoint p;
  p.defined = defined;
  if (!defined) return p;
  // t is the angle in radians. With r = 2 and scalaX = 50, t = 0 gives (100, 0); a negative r
  // lands on the opposite side, r = -1 giving (-50, 0) at the same t.
  const Single radius = r * scalaX;
  p.x = static_cast<Single>(std::cos(static_cast<double>(t)) * radius);
  p.y = static_cast<Single>(std::sin(static_cast<double>(t)) * radius);
  return p;
}

void PolaModel::create(int screenWidth) {
  variableMode = 2;
  angleFactor = 1.0f;
  showAxes = true;
  divisionCount = 20;
  frame_ = PlotFrame{};
  frame_.unitaGriglia = std::max(1, screenWidth / 20);
  armed_ = false;
  run_ = CurveRun{};
}

void PolaModel::activate(int clientWidth, int clientHeight) {
  frame_.clientWidth = clientWidth;
  frame_.clientHeight = clientHeight;
  frame_.centreOrigin();
  armed_ = false;
}

void PolaModel::confirm(const std::array<std::string, 3>& checked, int d, int multiplier) {
  run_.abandon();
  confirmed_ = checked;
  d_ = d;
  multiplier_ = multiplier;
  graphReady = false;
  armed_ = true;
}

PolaModel::Start PolaModel::startCurve(int itemX, int clientWidth, int clientHeight, bool axes) {
  const std::array<std::string, 3>& slots = confirmed_;
  const int d = d_, multiplier = multiplier_;
  Start s;
  if (!armed_) return s;
  frame_.clientWidth = clientWidth;
  frame_.clientHeight = clientHeight;
  if (axes) s.figure = polarAxes(frame_);
  s.figure.push_back(polarAxis(frame_));
  frame_.scalaX = scaleFor(itemX, frame_.unitaGriglia);
  const CurveEnds ends = evaluateEnds([&] { return engineConstant(slots[1]); },
                                      [&] { return engineConstant(slots[2]); }, d, multiplier);
  CompiledFormula r;
  // r is compiled only when both ends are good; a failure of either kind shows the same text.
  if (ends.ok) r = compileFormula(slots[0], 2);
  if (!ends.ok || !r.ok()) {
    s.failure = hintTexts[154];
    return s;
  }
  r_ = std::move(r);
  run_.start(ends, CurveWindow::curve, UndefinedSample::stop,
             Point{frame_.originX, frame_.originY});
  s.started = true;
  return s;
}

CurveEvaluator PolaModel::evaluator() const {
  const CompiledFormula r = r_;
  const Single sx = frame_.scalaX;
  return [r, sx](Single t) {
    // Both flags are shared and are raised before each evaluation, so a failure at one t does not
    // make the next sample undefined.
    parseOk = true;
    pointDefined = true;
    const Single v = r.at(t);
    return polarPoint(v, parseOk && pointDefined, t, sx);
  };
}

CurveTick PolaModel::tick(int clientWidth, int clientHeight) {
  const CurveTick r = run_.tick(evaluator(), clientWidth, clientHeight);
  if (r.kind == CurveTick::Kind::finished) graphReady = true;
  return r;
}

}  // namespace graphs
