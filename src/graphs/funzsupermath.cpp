/*
 * Computes a surface mesh step by step and projects it to pixels. SuperModel holds the confirmed
 * text, the compiled formula and the frame, while SurfaceRun walks the grid: each tick either
 * evaluates one sample, moves to the next row or ends. A sample is joined to the one before it, so
 * the run carries the previous x, heights and visibility from tick to tick. confirm must come
 * before startDrawing, and activate must have placed the origin.
 */
#include "graphs/funzsupermath.h"

#include <cmath>
#include <cstdlib>

#include "core/vgeneralestato.h"

namespace graphs {

const std::array<const char*, surfaceExampleCount> surfaceExamples = {
    "rad(6 - x^2 - y^2)",                                   // ellipsoid
    "x - y",                                                // plane
    "(x^2 - y^2)/4",                                        // hyperbolic paraboloid
    "x^2 + y^2 - 3",                                        // elliptic paraboloid
    "rad(x^2 + y^2 - 1)",                                   // one-sheet hyperboloid
    "rad(x^2 - y^2 - 1)",                                   // two-sheet hyperboloid
    "0.1 cos (6 rad(x^2 + y^2))",                           // waves
    "0,3/rad((x - 1)^2 + y^2) - 0,4/rad((x + 1)^2 + y^2)",  // potentials
};

SurfaceScheme surfaceScheme(int item) {
  static constexpr std::array<SurfaceScheme, surfaceSchemeCount> schemes = {{
      {Colour::white, Colour::black},
      {Colour::red, Colour::maroon},
      {Colour::blue, Colour::navy},
      {Colour::yellow, Colour::green},
  }};
  // An item outside the table, such as -1 for no selection, takes the first scheme.
  if (item < 0 || item >= surfaceSchemeCount) item = 0;
  return schemes[static_cast<std::size_t>(item)];
}

// Oblique projection: x goes right and up, y left and up, z straight up. With a unit of 100, a
// step of 1 in x moves 100 right and 50 up, and a step of 1 in z moves 125 up. The vertical part
// is subtracted because pixel rows grow downwards.
Point surfacePixel(const SurfaceFrame& frame, double x, double y, double z) {
  const double s = frame.unit;
  return {frame.originX + roundPixel(s * (x - y)),
          frame.originY - roundPixel(s * (x + y + 2.5 * z) / 2)};
}

// The slanted stubs fall or rise 1 pixel for every 2 across, as the x and y directions do in
// surfacePixel. A 600 by 400 window centred at (300, 200) gets one from (180, 140) to (420, 260).
Figure surfaceAxes(const SurfaceFrame& frame) {
  const int cx = frame.originX, cy = frame.originY;
  const int w = frame.clientWidth, h = frame.clientHeight;
  Figure f;
  f.push_back(lineShape(Colour::gray, {cx, h / 10}, {cx, 9 * h / 10}));
  f.push_back(lineShape(Colour::gray, {cx - w / 5, cy - w / 10}, {cx + w / 5, cy + w / 10}));
  f.push_back(lineShape(Colour::gray, {cx - w / 5, cy + w / 10}, {cx + w / 5, cy - w / 10}));
  return f;
}

void SurfaceRun::start(const SurfaceSettings& settings) {
  settings_ = settings;
  // Any value other than 2 counts as low resolution, so the step is 1/6 or 1/12.
  if (settings_.resolution != 2) settings_.resolution = 1;
  gridStep_ = 1.0 / (6 * settings_.resolution);
  // One column past x = 3: index 36 is x = 3 at low resolution, and 37 exists because a column
  // line is drawn by the sample that follows it.
  lastColumn_ = 36 * settings_.resolution + 1;
  rowIndex_ = 0;
  columnIndex_ = 0;
  x_ = -3;
  y_ = 3;
  prevX_ = 0;
  prevA_ = prevB_ = 0;
  prevUpper_ = prevLower_ = 0;
  previousVisible_ = false;
  running_ = true;
}

SurfaceTick SurfaceRun::tick(const SurfaceFunction& f, const SurfaceFrame& frame) {
  SurfaceTick t;
  if (!running_) return t;
  t.progress = std::min(rowIndex_, lastColumn_);
  // The limit lies past -3 so that rounding cannot drop the front row. At low resolution the next
  // row, near -3.17, ends the run; at high resolution one more row near -3.08 is evaluated but
  // draws nothing.
  if (y_ < -3.1f) {
    running_ = false;
    t.kind = SurfaceTick::Kind::finished;
    return t;
  }
  // Changing row takes a tick without a sample. Forgetting the previous visibility keeps the end
  // of one row from being joined to the start of the next.
  if (columnIndex_ > lastColumn_) {
    ++rowIndex_;
    previousVisible_ = false;
    columnIndex_ = 0;
    x_ = -3;
    y_ = static_cast<Single>(y_ - gridStep_);
    t.kind = SurfaceTick::Kind::row;
    t.progress = std::min(rowIndex_, lastColumn_);
    return t;
  }

  const Single x = x_, y = y_;
  // Every sample evaluates its own row and the one below, so a cell's four corners come from two
  // successive samples.
  const Single yLower = static_cast<Single>(y - gridStep_);
  Single upper = 0, lower = 0;
  try {
    upper = f(x, y);
    lower = f(x, yLower);
  } catch (...) {
    // Without this the next tick would evaluate the same sample and throw again.
    running_ = false;
    throw;
  }
  const double s = frame.unit;
  const double x0 = s * x;
  const double zA = s * (y + 2.5 * upper);
  const double zB = s * (yLower + 2.5 * lower);
  const double h = frame.clientHeight;
  // The first sample of a row has no previous one to jump from (what the
  // last row left would cut the rows' left edges of a steep surface).
  const bool first = columnIndex_ == 0;
  auto fits = [h, first](double z, double prev) {
    // Negated so that a NaN height fails too. For a height of 400 the accepted range is -3200 to
    // 3600.
    if (!(-8 * h < z && z < 9 * h)) return false;
    return first || (!(z < 0 && prev > h) && !(z > h && prev < 0));
  };
  const bool visible = fits(zA, prevA_) && fits(zB, prevB_);

  if (visible && previousVisible_) {
    const SurfaceScheme scheme = surfaceScheme(settings_.scheme);
    const Point prevUp = surfacePixel(frame, prevX_, y, prevUpper_);
    const Point prevLow = surfacePixel(frame, prevX_, yLower, prevLower_);
    const Point curUp = surfacePixel(frame, x, y, upper);
    const Point curLow = surfacePixel(frame, x, yLower, lower);
    // The front row (y = -3) has no cell below it: no fill and no line
    // toward y - gridStep. Half a step keeps the test clear of the sums'
    // last digits (at high resolution the row at -3 is summed to
    // -2.9999988) and lets the lines reach the front edge at both
    // resolutions.
    const bool cellBelow = y > -3 + gridStep_ / 2;
    // The fill goes in before the lines so they stay visible on it. The extra column past x = 3 is
    // not filled.
    if (settings_.hiddenLines && cellBelow && x < 3.01f)
      t.figure.push_back(polygonShape(scheme.fill, scheme.fill, {prevUp, curUp, curLow, prevLow}));
    // Gives 2 or 4, so mesh lines are 1/3 apart at both resolutions and the finer grid only makes
    // them smoother.
    const int every = 2 * settings_.resolution;
    if (columnIndex_ % every == 1 && cellBelow) {
      // The line stands at the previous x, so x - gridStep_ near 0 is the middle line. The other
      // two tests pick the lines at x = -3 and x = 3.
      const bool white = std::fabs(x - gridStep_) < 0.1 || x < -2.8f || x > 3.01f;
      t.figure.push_back(lineShape(white ? Colour::white : scheme.line, prevLow, prevUp));
    }
    if (rowIndex_ % every == 0 && x < 3.01f) {
      const bool white = std::fabs(y) < 0.1f || y < -2.8f || y > 2.8f;
      t.figure.push_back(lineShape(white ? Colour::white : scheme.line, prevUp, curUp));
    }
  }

  // Stored even for a sample that was not visible, since the next one is compared with it.
  prevX_ = x;
  prevA_ = x0 + zA;
  prevB_ = x0 + zB;
  prevUpper_ = upper;
  prevLower_ = lower;
  previousVisible_ = visible;
  x_ = static_cast<Single>(x_ + gridStep_);
  ++columnIndex_;
  t.kind = SurfaceTick::Kind::sample;
  return t;
}

void SuperModel::create(int screenWidth) {
  showGrid = affineGrid = false;
  rotoImageReady = symmetryImageReady = affineImageReady = false;
  rotoNewAxes = affineNewAxes = showSymmetryCentre = false;
  symmetryKind = 0;
  angleFactor = 1.0f;
  variableMode = 3;
  graphReady = false;
  frame_ = SurfaceFrame{};
  // Floating division: an 1800 pixel screen gives 100 pixels per unit.
  frame_.unit = screenWidth / 18.0;
  run_ = SurfaceRun{};
  armed_ = false;
}

void SuperModel::activate(int clientWidth, int clientHeight) {
  frame_.clientWidth = clientWidth;
  frame_.clientHeight = clientHeight;
  frame_.originX = clientWidth / 2;
  frame_.originY = clientHeight / 2;
  armed_ = false;
}

void SuperModel::confirm(const std::string& checked) {
  run_.abandon();
  confirmed_ = checked;
  armed_ = true;
  graphReady = false;
}

// Any earlier run ends even if this start fails. The client size is refreshed but the origin stays
// where activate put it. When not armed, the failure is whatever errorText holds at that moment.
SuperModel::Start SuperModel::startDrawing(const SurfaceSettings& settings, int clientWidth,
                                           int clientHeight) {
  run_.abandon();
  Start s;
  frame_.clientWidth = clientWidth;
  frame_.clientHeight = clientHeight;
  if (!armed_) {
    s.failure = errorText;
    return s;
  }
  variableMode = 3;
  CompiledFormula f = compileFormula(confirmed_, 3);
  if (!f.ok()) {
    errorText = "Sintax error";
    s.failure = errorText;
    return s;
  }
  f_ = std::move(f);
  run_.start(settings);
  s.started = true;
  return s;
}

SurfaceTick SuperModel::tick(int clientWidth, int clientHeight) {
  frame_.clientWidth = clientWidth;
  frame_.clientHeight = clientHeight;
  const CompiledFormula f = f_;
  SurfaceTick t = run_.tick(
      [&f](Single x, Single y) {
        const Single v = f.at(x, y);
        // The shared flag is read right after the evaluation, then both flags are set back for the
        // next one. An undefined height becomes 0, so the mesh lies flat there instead of
        // breaking.
        const bool defined = pointDefined;
        parseOk = true;
        pointDefined = true;
        return defined ? v : Single{0};
      },
      frame_);
  // The finishing tick carries no mesh shapes, so the axes replace nothing and land over the
  // completed surface.
  if (t.kind == SurfaceTick::Kind::finished && showAxes) t.figure = surfaceAxes(frame_);
  return t;
}

}  // namespace graphs
