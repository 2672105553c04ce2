/*
 * Turns confirmed formula texts into a space curve drawn one sample per tick. confirm stores the
 * texts and arms the model, startDrawing compiles them and starts the run, and tick sends one
 * value of t through evaluator, spacePoint and spaceProjection. The model is disarmed by a
 * successful start and by activate, which also sets the origin that startDrawing hands to the run.
 * Evaluation failures come back through the shared flags parseOk and pointDefined, so both are set
 * to true before an evaluation and read straight after it.
 */
#include "graphs/funzcurvetredmath.h"

#include <algorithm>
#include <cmath>

#include "core/texttables.h"
#include "core/vgeneralestato.h"

namespace graphs {

namespace {

constexpr double obliqueAngle = 3.14159265358979323846 / 8;
const Single obliqueCos = static_cast<Single>(std::cos(obliqueAngle));
const Single obliqueSin = static_cast<Single>(std::sin(obliqueAngle));

}  // namespace

// Kind 1 with first 2, second 5 and t = 0 gives (2, 0, 5). Kind 2 with first 2 and second 0 gives
// (0, 0, 2) whatever t is. The third value is used only by the cartesian case.
SpacePoint spacePoint(int kind, Single first, Single second, Single third, Single t) {
  const double c = std::cos(static_cast<double>(t)), s = std::sin(static_cast<double>(t));
  if (kind == 1) return {static_cast<Single>(first * c), static_cast<Single>(first * s), second};
  if (kind == 2) {
    const double sp = std::sin(static_cast<double>(second));
    const double cp = std::cos(static_cast<double>(second));
    return {static_cast<Single>(first * sp * c), static_cast<Single>(first * sp * s),
            static_cast<Single>(first * cp)};
  }
  return {first, second, third};
}

// With scale 96 the point (1, 0, 0) lands near (-88.7, -36.7), left of the origin and below it.
CurvePoint spaceProjection(const SpacePoint& p, Single scale) {
  const Single xp = obliqueCos * (p.y - p.x);
  const Single yp = p.z - obliqueSin * (p.x + p.y);
  return {xp * scale, yp * scale, true};
}

Figure spaceAxes(const PlotFrame& frame, bool keep) {
  Figure f;
  if (!keep) f.push_back(clearShape(Colour::black));
  const int ox = frame.originX, oy = frame.originY;
  const double half = frame.clientWidth / 2.0;
  // The same cosine and sine as in spaceProjection, so that the drawn axes lie along the projected
  // ones. A client width of 800 gives half 400, dx 370 and dy 153.
  const int dx = roundPixel(half * obliqueCos), dy = roundPixel(half * obliqueSin);
  f.push_back(lineShape(Colour::silver, {ox, 0}, {ox, frame.clientHeight}));
  // Screen y grows downward, so oy + dy is the lower end: this line is the x axis, the next one
  // the y axis.
  f.push_back(lineShape(Colour::silver, {ox + dx, oy - dy}, {ox - dx, oy + dy}));
  f.push_back(lineShape(Colour::silver, {ox - dx, oy - dy}, {ox + dx, oy + dy}));
  return f;
}

void CurvetredModel::create(int screenWidth) {
  variableMode = 2;
  angleFactor = 1.0f;
  showAxes = true;
  divisionCount = 20;
  graphReady = false;
  showGrid = affineGrid = rotoImageReady = symmetryImageReady = affineImageReady = false;
  rotoNewAxes = affineNewAxes = showSymmetryCentre = false;
  symmetryKind = 0;
  graphChanged = rotoGraphChanged = true;
  affineCoefTexts = {"0", "1", "1", "0", "0", "1"};
  affineCoefValues = {0, 1, 1, 0, 0, 1};
  rotoOriginX = 1;
  rotoOriginY = -1;
  rotoAngle = 30;
  dialogFirstActivation[1] = dialogFirstActivation[2] = dialogFirstActivation[3] = true;
  frame_ = PlotFrame{};
  // A screen 1920 wide gives a unit of 96 pixels; the lower bound of 1 keeps the scale from
  // becoming zero on a width under 20.
  frame_.unitaGriglia = std::max(1, screenWidth / 20);
  frame_.scalaX = frame_.scalaY = static_cast<Single>(frame_.unitaGriglia);
  armed_ = false;
  run_ = CurveRun{};
}

void CurvetredModel::activate(int clientWidth, int clientHeight) {
  frame_.clientWidth = clientWidth;
  frame_.clientHeight = clientHeight;
  frame_.centreOrigin();
  armed_ = false;
}

void CurvetredModel::confirm(int kind, const std::vector<std::string>& checked, int d,
                             int multiplier) {
  run_.abandon();
  kind_ = kind == 1 || kind == 2 ? kind : 0;
  confirmed_ = checked;
  // startDrawing indexes up to 4 for cartesian curves and up to 3 for the others, so a shorter
  // list is padded with empty texts.
  confirmed_.resize(kind_ == 0 ? 5 : 4);
  d_ = d;
  multiplier_ = multiplier;
  graphReady = false;
  graphChanged = rotoGraphChanged = true;
  armed_ = true;
}

void CurvetredModel::overlayClick(bool down) {
  if (down) {
    graphReady = false;
    showAxes = false;
  } else {
    showAxes = true;
  }
}

CurvetredModel::Start CurvetredModel::startDrawing(int clientWidth, int clientHeight,
                                                   bool overlay) {
  Start s;
  // Without a confirmation the figure and the failure text both stay empty, and confirmed_ is not
  // indexed.
  if (!armed_) return s;
  // The client size is refreshed here, but the origin stays where activate put it.
  frame_.clientWidth = clientWidth;
  frame_.clientHeight = clientHeight;
  frame_.scalaX = frame_.scalaY = static_cast<Single>(frame_.unitaGriglia);
  if (showAxes)
    s.figure = spaceAxes(frame_, overlay);
  else if (!overlay)
    s.figure.push_back(clearShape(Colour::black));

  // The fields' texts: x, y, (z,) tmin, tmax.
  const bool cartesian = kind_ == 0;
  const std::string& tminText = confirmed_[cartesian ? 3 : 2];
  const std::string& tmaxText = confirmed_[cartesian ? 4 : 3];
  auto constant = [](const std::string& text) {
    ConstantValue v = engineConstant(text);
    // An empty error makes fail choose the general message; only a syntax error keeps its own text
    // and gets a suffix.
    if (!v.ok && v.error != "Sintax error") v.error.clear();  // an evaluation failed
    return v;
  };
  const CurveEnds ends = evaluateEnds([&] { return constant(tminText); },
                                      [&] { return constant(tmaxText); }, d_, multiplier_);
  // The returned copy still holds the figure built above, so the axes or the cleared area reach
  // the caller along with the message. The model stays armed, and the drawing can be tried again
  // without a new confirmation.
  auto fail = [&s](const std::string& error, const char* suffix) {
    s.failure = error.empty() ? hintTexts[156] : failureText(error, suffix, 72);
    return s;
  };
  if (!ends.ok) return fail(ends.error, ends.failedEnd == 0 ? " in t min  " : " in t max  ");

  // Each expression compiled and evaluated at tmin.
  const char* suffixes[] = {" in x  ", " in y  ", " in z  "};
  // For kinds 1 and 2 the third formula stays default constructed; evaluator does not call it for
  // them.
  CompiledFormula f[3];
  for (int i = 0; i < (cartesian ? 3 : 2); ++i) {
    f[i] = compileFormula(confirmed_[static_cast<std::size_t>(i)], 2);
    if (!f[i].ok()) return fail("Sintax error", suffixes[i]);
    parseOk = true;
    pointDefined = true;
    f[i].at(ends.tmin);
    if (!(parseOk && pointDefined)) return fail(std::string(), suffixes[i]);
  }
  first_ = f[0];
  second_ = f[1];
  third_ = f[2];
  variableMode = 2;
  run_.start(ends, CurveWindow::space, UndefinedSample::bridge,
             Point{frame_.originX, frame_.originY});
  armed_ = false;
  s.started = true;
  return s;
}

// The closure holds copies of the formulas, the kind and the scale, so it does not refer back to
// the model. It stops at the first expression that fails, before a later one can reset or hide the
// flags.
CurveEvaluator CurvetredModel::evaluator() const {
  const CompiledFormula a = first_, b = second_, c = third_;
  const int kind = kind_;
  const Single scale = frame_.scalaX;
  return [a, b, c, kind, scale](Single t) {
    CurvePoint p;
    parseOk = true;
    pointDefined = true;
    const Single u = a.at(t);
    if (!(parseOk && pointDefined)) return p;
    const Single v = b.at(t);
    if (!(parseOk && pointDefined)) return p;
    Single w = 0;
    if (kind == 0) {
      w = c.at(t);
      if (!(parseOk && pointDefined)) return p;
    }
    return spaceProjection(spacePoint(kind, u, v, w, t), scale);
  };
}

CurveTick CurvetredModel::tick(int clientWidth, int clientHeight) {
  // An evaluator is built anew for each tick from the formulas startDrawing stored.
  const CurveTick r = run_.tick(evaluator(), clientWidth, clientHeight);
  if (r.kind == CurveTick::Kind::finished) graphReady = true;
  return r;
}

}  // namespace graphs
