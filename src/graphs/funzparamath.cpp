/*
 * Carries a parametric curve from confirmed texts to a finished drawing, then redraws it through a
 * transformation one sample at a time. confirm stores the texts and arms the model; startCurve
 * evaluates the ends, compiles both formulas and starts the run; tickCurve advances it until
 * curveComplete_ becomes true. Only then does startImage accept a rule, and tickImage sends the
 * same record's samples through it. drawing_ numbers the successful starts, so an image stored by
 * imageDrawn counts as ready only for the curve it came from. The shared flags are updated along
 * the way.
 */
#include "graphs/funzparamath.h"

#include "core/texttables.h"
#include "core/vgeneralestato.h"

namespace graphs {

// Shapes are appended in painting order: the clear first, then the gray marks, then the silver
// axes over them.
Figure paraBackground(const PlotFrame& frame, bool axes, bool grid) {
  Figure f;
  f.push_back(clearShape(Colour::black));
  if (!axes) return f;
  const AxesPicture p = axesPicture(frame, grid);
  std::vector<Point> lines;
  lines.reserve(p.grayLines.size() * 2);
  for (const Segment& s : p.grayLines) {
    lines.push_back(s.a);
    lines.push_back(s.b);
  }
  Shape ticks = polylineShape(Colour::gray, std::move(lines));
  // The points were pushed two per segment, so 3 segments give 6 points. The segments kind keeps
  // the pairs apart, where a polyline would also join the end of one tick to the start of the
  // next.
  ticks.kind = Shape::Kind::segments;
  f.push_back(std::move(ticks));
  f.push_back(pixelsShape(Colour::gray, p.grayPoints));
  for (const Segment& s : p.axes) f.push_back(lineShape(Colour::silver, s.a, s.b));
  return f;
}

void ParaModel::create(int screenWidth) {
  variableMode = 2;
  angleFactor = 1.0f;
  graphReady = symmetryImageReady = rotoImageReady = affineImageReady = false;
  showGrid = affineGrid = rotoNewAxes = affineNewAxes = showSymmetryCentre = false;
  showAxes = true;
  graphChanged = rotoGraphChanged = true;
  symmetryKind = 0;
  divisionCount = 20;
  affineCoefTexts = {"0", "1", "1", "0", "0", "1"};
  affineCoefValues = {0, 1, 1, 0, 0, 1};  // the shear x' = x + y, y' = y
  rotoOriginX = 1;
  rotoOriginY = -1;
  rotoAngle = 30;
  dialogFirstActivation[1] = dialogFirstActivation[2] = dialogFirstActivation[3] = true;
  frame_ = PlotFrame{};
  // Integer division: a 1920 pixel screen gives 96. The lower bound of 1 keeps the unit positive
  // for a width under 20.
  frame_.unitaGriglia = std::max(1, screenWidth / 20);
  armed_ = false;
  curveComplete_ = false;
  run_ = CurveRun{};
}

// The sizes go in before centreOrigin, which works from them. curveComplete_ is left alone, so a
// finished curve still has its read-out and images, but startCurve does nothing until confirm arms
// the model again.
void ParaModel::activate(int clientWidth, int clientHeight) {
  frame_.clientWidth = clientWidth;
  frame_.clientHeight = clientHeight;
  frame_.centreOrigin();
  armed_ = false;
}

void ParaModel::deactivate() {
  run_.abandon();
  image_.abandon();
}

// Both runs stop before the texts change. The texts are only stored here; a mistake in them shows
// up in startCurve. Clearing curveComplete_ makes the next start draw anew instead of showing the
// saved picture, and the three cleared image records can no longer match.
void ParaModel::confirm(const std::array<std::string, 4>& checked, int d, int multiplier) {
  run_.abandon();
  image_.abandon();
  confirmed_ = checked;
  d_ = d;
  multiplier_ = multiplier;
  armed_ = true;
  curveComplete_ = false;
  symmetry_.clear();
  roto_.clear();
  affine_.clear();
  symmetryImageReady = rotoImageReady = affineImageReady = false;
  graphChanged = rotoGraphChanged = true;
}

// The new scale is not read here: frame_ keeps the old one until startCurve, which now gets past
// its saved-picture shortcut because curveComplete_ is false.
void ParaModel::scaleChanged() {
  curveComplete_ = false;
  graphReady = false;
}

std::string ParaModel::undefinedText() {
  return hintTexts[156];
}

// Has four outcomes: an empty Start when not armed, showPicture when the curve is already
// complete, a failure text, or a started run. The record and the compiled formulas are replaced
// only after every check has passed, so a failure leaves the earlier ones whole.
ParaModel::Start ParaModel::startCurve(int itemX, int itemY, int clientWidth, int clientHeight,
                                       bool axes, bool grid) {
  const std::array<std::string, 4>& slots = confirmed_;
  const int d = d_, multiplier = multiplier_;
  Start s;
  if (!armed_) return s;
  if (curveComplete_) {
    s.showPicture = true;
    return s;
  }
  frame_.clientWidth = clientWidth;
  frame_.clientHeight = clientHeight;
  // Set before the checks, so a failed start also hands back a background to draw.
  s.figure = paraBackground(frame_, axes, grid);
  frame_.readScales(itemX, itemY);
  // Slots 2 and 3 hold tmin and tmax, and failedEnd is 0 for the first of them, which selects the
  // failure suffix.
  const CurveEnds ends = evaluateEnds([&] { return engineConstant(slots[2]); },
                                      [&] { return engineConstant(slots[3]); }, d, multiplier);
  if (!ends.ok) {
    s.failure = failureText(ends.error, ends.failedEnd == 0 ? " in t min  " : " in t max  ", 72);
    return s;
  }
  CompiledFormula x = compileFormula(slots[0], 2);
  if (!x.ok()) {
    s.failure = failureText("Sintax error", " in x  ", 72);
    return s;
  }
  CompiledFormula y = compileFormula(slots[1], 2);
  if (!y.ok()) {
    s.failure = failureText("Sintax error", " in y  ", 72);
    return s;
  }
  record_ = ParaRecord{slots[0], slots[1], ends};
  x_ = std::move(x);
  y_ = std::move(y);
  // A new curve: the images of the old one are stale.
  symmetryImageReady = rotoImageReady = affineImageReady = false;
  // Each successful start takes a new number, which separates two drawings of the same texts, for
  // instance at different scales.
  ++drawing_;
  symmetry_.clear();
  roto_.clear();
  affine_.clear();
  // An undefined sample stops the curve itself, while startImage skips it.
  run_.start(ends, CurveWindow::curve, UndefinedSample::stop,
             Point{frame_.originX, frame_.originY});
  s.started = true;
  return s;
}

// The returned function owns copies of the formulas and scales, so it stays usable after
// startCurve replaces the members. With a scale of 50, x = 2 becomes 100 pixels from the origin.
CurveEvaluator ParaModel::curveEvaluator() const {
  // Compiled from the record when the run started, so whatever an
  // activation left in parseOk an image has all its samples.
  const CompiledFormula x = x_;
  const CompiledFormula y = y_;
  const Single sx = frame_.scalaX, sy = frame_.scalaY;
  return [x, y, sx, sy](Single t) {
    CurvePoint p = evaluatePair(x, y, t);
    p.x *= sx;
    p.y *= sy;
    return p;
  };
}

// Only a finished run marks the curve complete. One that ends in another way, or throws, leaves
// images and read-out refused.
CurveTick ParaModel::tickCurve(int clientWidth, int clientHeight) {
  const CurveTick r = run_.tick(curveEvaluator(), clientWidth, clientHeight);
  if (r.kind == CurveTick::Kind::finished) {
    curveComplete_ = true;
    graphReady = true;
  }
  return r;
}

// A refused call returns before rule_ is touched. The image shares the curve's ends, so it runs
// over the same t values.
bool ParaModel::startImage(CurveWindow window, ImageRule rule) {
  if (!curveComplete_ || run_.running()) return false;
  rule_ = std::move(rule);
  image_.start(record_.ends, window, UndefinedSample::skip, Point{frame_.originX, frame_.originY});
  return true;
}

CurveTick ParaModel::tickImage(int clientWidth, int clientHeight) {
  const CurveEvaluator curve = curveEvaluator();
  const ImageRule rule = rule_;
  return image_.tick(
      [&](Single t) {
        CurvePoint p = curve(t);
        // An undefined sample goes back before the rule sees its meaningless coordinates; an empty
        // rule leaves the point as it is.
        if (!p.defined) return p;
        return rule ? rule(p) : p;
      },
      clientWidth, clientHeight);
}

// The parameters are captured by value when the rule is made, so changing the shared ones during a
// run does not bend the image halfway.
ParaModel::ImageRule ParaModel::imageRule(TrasfMode mode) const {
  const ImageView v = imageView(frame_);
  switch (mode) {
    case TrasfMode::symmetry:
      return [p = currentSymmetry(), v](const CurvePoint& q) {
        const Offset o = symmetricImage(p, v, {q.x, q.y});
        return CurvePoint{o.X, o.Y, q.defined};
      };
    case TrasfMode::roto:
      // The grid unit is held at 1 or more, so the map never gets a zero unit.
      return [m = rotoMap(currentRoto(), std::max(frame_.unitaGriglia, 1))](const CurvePoint& q) {
        const Offset o = rotoImage(m, {q.x, q.y});
        return CurvePoint{o.X, o.Y, q.defined};
      };
    case TrasfMode::affine:
      return [p = currentAffine(), v](const CurvePoint& q) {
        const Offset o = affineImage(p, v, {q.x, q.y});
        return CurvePoint{o.X, o.Y, q.defined};
      };
    case TrasfMode::graph:
      break;
  }
  return [](const CurvePoint& q) { return q; };
}

CurveWindow ParaModel::imageWindow(TrasfMode mode) {
  return mode == TrasfMode::roto || mode == TrasfMode::affine ? CurveWindow::wide
                                                              : CurveWindow::curve;
}

Preparation ParaModel::imagePreparation(TrasfMode mode) const {
  switch (mode) {
    case TrasfMode::symmetry: {
      // The grid and axes only with the axes option: otherwise the image
      // goes over the curve.
      Preparation p = symmetryPreparation(frame_, currentSymmetry());
      p.plainAxes = showAxes;
      return p;
    }
    case TrasfMode::roto:
      return rotoPreparation(frame_, currentRoto());
    case TrasfMode::affine:
      return affinePreparation(frame_, currentAffine());
    case TrasfMode::graph:
      break;
  }
  return {};
}

// Both the parameters and the drawing number, compared as text such as "3", must agree with what
// imageDrawn stored. The graph mode has no record and answers for the curve itself.
bool ParaModel::imageReady(TrasfMode mode) const {
  const std::string drawing = std::to_string(drawing_);
  switch (mode) {
    case TrasfMode::symmetry:
      return symmetry_.matches(currentSymmetry(), drawing);
    case TrasfMode::roto:
      return roto_.matches(currentRoto(), drawing);
    case TrasfMode::affine:
      return affine_.matches(currentAffine(), drawing);
    case TrasfMode::graph:
      break;
  }
  return curveComplete_;
}

// Stores the parameters as they are at this moment, so call it before anything changes the ones
// the image was drawn with.
void ParaModel::imageDrawn(TrasfMode mode) {
  const std::string drawing = std::to_string(drawing_);
  switch (mode) {
    case TrasfMode::symmetry:
      symmetry_.store(currentSymmetry(), drawing);
      graphChanged = false;
      symmetryImageReady = true;
      break;
    case TrasfMode::roto:
      roto_.store(currentRoto(), drawing);
      rotoGraphChanged = false;
      rotoImageReady = true;
      break;
    case TrasfMode::affine:
      affine_.store(currentAffine(), drawing);
      affineImageReady = true;
      break;
    case TrasfMode::graph:
      break;
  }
}

std::optional<std::string> ParaModel::readout(int px, int py) const {
  // A zero scale gives no reading, since pixels could not be turned back into coordinates.
  if (!curveComplete_ || frame_.scalaX == 0 || frame_.scalaY == 0) return std::nullopt;
  return coordinateText(frame_, px, py);
}

}  // namespace graphs
