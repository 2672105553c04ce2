/*
 * Computes the moving circle and the growing graphs as lists of shapes and decides tick by tick
 * which step comes next; drawing and timing are left to the caller. create() fixes the geometry,
 * start() rewinds and returns the still pictures, and tick() gives animationStep() the step index
 * with the previous rounded point. The new point is then stored, because the next graph segment
 * starts from it, and so are the boxes the step covers, which the next tick hands back for
 * erasing. The setters of the functions and of the mode ignore calls during a run, so a run keeps
 * one choice throughout.
 */
#include "trigonometry/funztrigmath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/pascal.h"

namespace trigonometry {

using graphs::Figure;
using graphs::Point;
using graphs::Shape;
using graphs::Stroke;
using C = graphs::Colour;

namespace {

constexpr Extended pi = std::numbers::pi_v<Extended>;

// Step 40 is pi/2 and step 160 a full turn. The argument may also be -1: at step 0 the secant asks
// for the angle one step earlier.
Extended stepAngle(int c) {
  return c * pi / 80;
}

// The value as the panels show it: held in a Single, two decimals, cut to
// five characters.
std::string valueText(int function, Extended value) {
  return functionLabel(function) + platform::fixedCut(platform::toSingle(value), 2, 5);
}

Shape line(C colour, Point a, Point b, Stroke stroke = Stroke::solid) {
  return graphs::lineShape(colour, a, b, stroke);
}

Shape thick(C colour, Point a, Point b) {
  return graphs::widened(graphs::lineShape(colour, a, b), 3);
}

// Round(n / d) of the exact quotient of two integers (d not 0).
int roundQuotient(long long n, long long d) {
  // The callers multiply in long long before the call, so the product of two pixel lengths cannot
  // overflow an int.
  return platform::RoundInt(static_cast<Extended>(n) / static_cast<Extended>(d));
}

}  // namespace

// An index outside 0..5 is clamped to the nearest entry. The table is static, so the returned
// reference stays valid.
const std::string& functionLabel(int function) {
  static const std::array<std::string, functionCount> labels = {
      "sen x = ", "cos x = ", "tan x = ", "cosec x = ", "sec x = ", "cotan x = "};
  return labels[static_cast<std::size_t>(std::clamp(function, 0, functionCount - 1))];
}

graphs::Colour functionColour(int function) {
  static constexpr std::array<C, functionCount> colours = {C::lime,    C::yellow, C::aqua,
                                                           C::fuchsia, C::red,    C::blue};
  return colours[static_cast<std::size_t>(std::clamp(function, 0, functionCount - 1))];
}

// The radius is an integer quotient while the step width keeps its fraction: a width of 800 gives
// radius 100 and about 1.818 pixels per step.
AnimationGeometry AnimationGeometry::of(int clientWidth, int clientHeight) {
  AnimationGeometry g;
  g.width = clientWidth;
  g.height = clientHeight;
  g.radius = clientWidth / 8;
  g.stepWidth = platform::toSingle(static_cast<Extended>(clientWidth) / 440);
  return g;
}

// Rounds the whole product instead of adding rounded steps, so errors do not pile up. With width
// 880 the step is 2 pixels, and c = 80 gives 440 + 10 + 160 = 610.
int AnimationGeometry::stepX(int c) const {
  return width / 2 + 10 + platform::RoundInt(static_cast<Extended>(c) * stepWidth);
}

Figure animationCircle(const AnimationGeometry& g, TextMetrics m) {
  const int W = g.width, H = g.height;
  // For 800 x 600 the axes end at x = 320 and y = 180 and 420, 20 pixels beyond a circle that
  // spans 100..300 and 200..400.
  const int xEnd = 2 * W / 5, yTop = H / 2 - 3 * W / 20, yBottom = H / 2 + 3 * W / 20;
  Figure f;
  f.push_back(
      graphs::ellipseShape(C::white, C::black, {W / 8, H / 2 - W / 8}, {3 * W / 8, H / 2 + W / 8}));
  f.push_back(line(C::white, {W / 10, H / 2}, {xEnd, H / 2}));
  f.push_back(graphs::textShape({xEnd, H / 2}, "x", C::white));
  f.push_back(graphs::textShape({W / 4 - 3 * m.zWidth / 2, yTop - m.yHeight / 2}, "y", C::white));
  f.push_back(graphs::polygonShape(C::white, C::white,
                                   {{xEnd - 5, H / 2 - 3}, {xEnd - 5, H / 2 + 3}, {xEnd, H / 2}}));
  f.push_back(graphs::polygonShape(C::white, C::white,
                                   {{W / 4 - 3, yTop + 5}, {W / 4 + 3, yTop + 5}, {W / 4, yTop}}));
  f.push_back(line(C::white, {W / 4, yTop}, {W / 4, yBottom}));
  return f;
}

Figure animationAxes(const AnimationGeometry& g, TextMetrics m) {
  const int W = g.width, H = g.height;
  const int left = W / 2 + 10, yTop = H / 2 - 3 * W / 20, xEnd = 9 * W / 10;
  // The ticks use the same stepX() as the graph segments, so the curves meet them at the right
  // steps.
  const int twoPi = g.stepX(160), onePi = g.stepX(80);
  Figure f;
  // Must come first: it wipes the graphs of the previous run before the axes are drawn.
  f.push_back(graphs::rectangleShape(C::black, C::black, {W / 2, 0}, {W, H}));
  f.push_back(line(C::white, {left, yTop}, {left, H / 2 + 3 * W / 20}));
  f.push_back(line(C::white, {left, H / 2}, {xEnd, H / 2}));
  f.push_back(line(C::white, {twoPi, H / 2 - 4}, {twoPi, H / 2 + 4}));
  f.push_back(line(C::white, {onePi, H / 2 - 4}, {onePi, H / 2 + 4}));
  f.push_back(graphs::textShape({xEnd, H / 2}, "x", C::white));
  f.push_back(
      graphs::textShape({W / 2 - 3 * m.zWidth / 2 + 10, yTop - m.yHeight / 2}, "y", C::white));
  // In the symbol font the letter p appears as the Greek pi.
  f.push_back(
      graphs::textShape({twoPi, H / 2 + m.yHeight}, "2p", C::white, graphs::TextFont::symbol));
  f.push_back(
      graphs::textShape({onePi, H / 2 + m.yHeight}, "p", C::white, graphs::TextFont::symbol));
  f.push_back(graphs::polygonShape(C::white, C::white,
                                   {{xEnd - 5, H / 2 - 3}, {xEnd - 5, H / 2 + 3}, {xEnd, H / 2}}));
  f.push_back(graphs::polygonShape(
      C::white, C::white, {{W / 2 + 7, yTop + 5}, {W / 2 + 13, yTop + 5}, {W / 2 + 10, yTop}}));
  return f;
}

// Sine, cosine, tangent and cotangent start their graph segment from the previous rounded point;
// cosecant and secant recompute the earlier value from its angle and use that point only to detect
// a pole.
AnimationStep animationStep(const AnimationGeometry& g, const FunctionChoice& choice, int c,
                            int previousX, int previousY) {
  const int W = g.width, H = g.height, R = g.radius;
  const Extended x = stepAngle(c);
  const Extended sinX = std::sin(x), cosX = std::cos(x);
  AnimationStep s;
  s.c = c;
  // One step is 9/4 degrees, so c = 40 shows 90 and c = 1 shows 2.25 rounded to 2. The byte B0 is
  // the degree sign in Latin-1, not UTF-8.
  s.angleText =
      "x = " + platform::cut(platform::Str(platform::Round(static_cast<Extended>(c) * 9 / 4)), 5) +
      "\xB0 = " + platform::fixedCut(x, 2, 5) + " rad";
  // The rounded coordinates, not the sine and cosine, decide where a function is infinite. With R
  // = 100, step 39 gives px = 4 and step 40 gives 0, although the computed cosine is only nearly
  // zero.
  const int px = platform::RoundInt(cosX * R);
  const int py = platform::RoundInt(sinX * R);
  s.px = px;
  s.py = py;
  const Point o = g.centre();
  const Point p{W / 4 + px, H / 2 - py};
  const Point opposite{W / 4 - px, H / 2 + py};
  const bool tangent = choice.shows(tangentFunction);
  const bool cotangent = choice.shows(cotangentFunction);

  s.base.push_back(line(C::white, p, o));
  // The tangent is measured on the right of the circle and the cotangent on top. When P is on the
  // left, or below, the radius must be prolonged through the centre to reach that line.
  if ((tangent && c > 40 && c < 120) || (cotangent && c > 80))
    s.base.push_back(line(C::gray, o, opposite));
  const int r = R / 4;
  s.base.push_back(graphs::arcShape(C::white, {W / 4 - r, H / 2 - r}, {W / 4 + r, H / 2 + r},
                                    {W / 4 + r, H / 2}, p));

  // The construction lines stay dotted while the point moves and become solid in the final
  // picture.
  const Stroke rule = c < lastStep ? Stroke::dotted : Stroke::solid;
  const int xNow = g.stepX(c), xBefore = g.stepX(c - 1);
  const int rightEnd = W / 2 - 2;
  // Takes heights above the axis and subtracts them from H / 2, since y grows downwards on the
  // screen.
  auto graphSegment = [&](FunctionBlock& b, int before, int now) {
    b.graph.push_back(
        line(functionColour(b.function), {xBefore, H / 2 - before}, {xNow, H / 2 - now}));
  };

  // The fixed order sets which segment is drawn over which. A function chosen in both selectors
  // still gives a single block.
  for (int function : {cosecantFunction, secantFunction, sineFunction, cosineFunction,
                       tangentFunction, cotangentFunction}) {
    if (!choice.shows(function)) continue;
    FunctionBlock b;
    b.function = function;
    b.toPanel2 = choice.first == function;
    if (function == sineFunction || function == cosineFunction)
      b.toPanel3 = choice.second == function;
    else
      b.toPanel3 = !b.toPanel2;
    const C colour = functionColour(function);
    switch (function) {
      case cosecantFunction: {
        // Leaving the case here keeps valueText empty, which the check after the switch turns into
        // the infinite state.
        if (py == 0) break;
        const int h = platform::RoundInt(R / sinX);
        b.valueText = valueText(function, 1 / sinX);
        b.circle.push_back(thick(colour, o, {W / 4, H / 2 - h}));
        // Without a finite previous value there is nothing to join, so the graph starts again one
        // step after a pole.
        if (previousY != 0) graphSegment(b, platform::RoundInt(R / std::sin(stepAngle(c - 1))), h);
        b.circle.push_back(line(C::white, p, {W / 4, H / 2 - h}, rule));
        break;
      }
      case secantFunction: {
        if (px == 0) break;
        const int h = platform::RoundInt(R / cosX);
        b.valueText = valueText(function, 1 / cosX);
        // A long segment is cut just inside the left half. The construction line below keeps the
        // full h, so that its slope is right, and is left to the clipping.
        b.circle.push_back(thick(colour, o, {h >= W / 4 ? rightEnd : W / 4 + h, H / 2}));
        if (previousX != 0) graphSegment(b, platform::RoundInt(R / std::cos(stepAngle(c - 1))), h);
        b.circle.push_back(line(C::white, p, {W / 4 + h, H / 2}, rule));
        break;
      }
      case sineFunction:
        b.valueText = valueText(function, sinX);
        b.circle.push_back(thick(colour, o, {W / 4, H / 2 - py}));
        graphSegment(b, previousY, py);
        b.circle.push_back(line(C::white, {W / 4, H / 2 - py}, p, rule));
        break;
      case cosineFunction:
        b.valueText = valueText(function, cosX);
        b.circle.push_back(thick(colour, o, {W / 4 + px, H / 2}));
        graphSegment(b, previousX, px);
        b.circle.push_back(line(C::white, {W / 4 + px, H / 2}, p, rule));
        break;
      case tangentFunction: {
        if (px == 0) break;
        const int side = px > 0 ? 1 : -1;
        b.sideSign = side;
        const long long rPy = static_cast<long long>(R) * py;
        // t is the signed tangent for the line at the right of the circle, ts the height on P's
        // own side. With R = 100 and c = 60 the point is (-71, 71): t = -100 draws the thick
        // segment downwards at the right, ts = 100 the dotted one upwards at the left.
        const int t = roundQuotient(rPy, px);
        const int ts = roundQuotient(side * rPy, px);
        b.valueText = valueText(function, sinX / cosX);
        b.circle.push_back(line(C::white, {W / 4 + side * R, H / 2}, {W / 4 + side * R, H / 2 - ts},
                                Stroke::dotted));
        b.circle.push_back(thick(colour, {W / 4 + R, H / 2}, {W / 4 + R, H / 2 - t}));
        if (previousX != 0)
          graphSegment(b, roundQuotient(static_cast<long long>(R) * previousY, previousX), t);
        b.circle.push_back(line(C::white, p, {W / 4 + side * R, H / 2 - ts}, rule));
        // Here P is on the left, so the gray line leaves the opposite point and ends where the
        // thick segment ends.
        if (c > 40 && c < 120)
          b.circle.push_back(line(C::gray, opposite, {W / 4 - side * R, H / 2 + ts}, rule));
        break;
      }
      case cotangentFunction: {
        if (py == 0) break;
        // Mirrors the tangent with the axes swapped: side tells whether P is above or below, q
        // runs along the top line and qs along the line on P's side.
        const int side = py > 0 ? 1 : -1;
        b.sideSign = side;
        const long long rPx = static_cast<long long>(R) * px;
        const int q = roundQuotient(rPx, py);
        const int qs = roundQuotient(side * rPx, py);
        b.valueText = valueText(function, cosX / sinX);
        b.circle.push_back(line(C::white, {W / 4, H / 2 - side * R},
                                {qs >= W / 4 ? rightEnd : W / 4 + qs, H / 2 - side * R},
                                Stroke::dotted));
        b.circle.push_back(
            thick(colour, {W / 4, H / 2 - R}, {q >= W / 4 ? rightEnd : W / 4 + q, H / 2 - R}));
        if (previousY != 0)
          graphSegment(b, roundQuotient(static_cast<long long>(R) * previousX, previousY), q);
        b.circle.push_back(line(C::white, p, {W / 4 + qs, H / 2 - side * R}, rule));
        if (c > 80)
          b.circle.push_back(line(C::gray, opposite, {W / 4 - qs, H / 2 + side * R}, rule));
        break;
      }
      default:
        break;
    }
    // Only the cases left early at a zero denominator arrive with no text.
    if (b.valueText.empty()) {
      b.infinite = true;
      b.valueText = functionLabel(function) + " inf";
    }
    s.blocks.push_back(std::move(b));
  }
  return s;
}

Figure AnimationStep::quadro(const AnimationGeometry& g) const {
  Figure f;
  // Tangent and secant lines can reach far past the middle; the clip keeps them off the graphs,
  // and the unclip at the end frees later drawing.
  f.push_back(graphs::clipShape({0, 0}, {g.width / 2, g.height}));
  f.insert(f.end(), base.begin(), base.end());
  for (const FunctionBlock& b : blocks) f.insert(f.end(), b.circle.begin(), b.circle.end());
  f.push_back(graphs::unclipShape());
  return f;
}

// The graph segments are left out on purpose of erasing: only shapes on the left half have to
// vanish before the next step.
std::vector<Box> AnimationStep::drawnAreas(const AnimationGeometry& g) const {
  const int right = g.width / 2, bottom = g.height;
  std::vector<Box> areas;
  auto add = [&](const Shape& s) {
    if (s.points.empty()) return;
    // An arc stays in its box; a line between its end points.
    const std::size_t n = s.kind == Shape::Kind::arc ? 2 : s.points.size();
    Box b{s.points[0].x, s.points[0].y, s.points[0].x, s.points[0].y};
    for (std::size_t i = 1; i < n; ++i) {
      b.left = std::min(b.left, s.points[i].x);
      b.top = std::min(b.top, s.points[i].y);
      b.right = std::max(b.right, s.points[i].x);
      b.bottom = std::max(b.bottom, s.points[i].y);
    }
    // The pen's width on either side, the last pixel included.
    const int margin = s.penWidth / 2 + 1;
    // Right and bottom are exclusive, hence the extra 1. A vertical line of width 3 at x = 50 has
    // margin 2 and covers 48 up to, not including, 53. Boxes wholly outside become empty and are
    // dropped.
    b = {std::max(b.left - margin, 0), std::max(b.top - margin, 0),
         std::min(b.right + margin + 1, right), std::min(b.bottom + margin + 1, bottom)};
    if (b.left < b.right && b.top < b.bottom) areas.push_back(b);
  };
  for (const Shape& s : base) add(s);
  for (const FunctionBlock& b : blocks)
    for (const Shape& s : b.circle) add(s);
  return areas;
}

Figure AnimationStep::window() const {
  Figure f;
  for (const FunctionBlock& b : blocks) f.insert(f.end(), b.graph.begin(), b.graph.end());
  return f;
}

std::string AnimationStep::panel2() const {
  std::string text;
  for (const FunctionBlock& b : blocks)
    if (b.toPanel2) text = b.valueText;
  return text;
}

// At most one block matches; with none the text stays empty.
std::string AnimationStep::panel3() const {
  std::string text;
  for (const FunctionBlock& b : blocks)
    if (b.toPanel3) text = b.valueText;
  return text;
}

// ---------------------------------------------------------------------------
// The schedule.

void FunctionAnimation::create(int clientWidth, int clientHeight, TextMetrics metrics) {
  geometry_ = AnimationGeometry::of(clientWidth, clientHeight);
  metrics_ = metrics;
  choice_ = {};
  interval_ = 200 - startSpeed;
  running_ = false;
  waiting_ = false;
  stepMode_ = false;
  pauseDown_ = false;
  firstDrawing_ = true;
  stepIndex_ = 0;
  // The point before step 0 is taken as (R, 0), the position at angle 0.
  previousX_ = geometry_.radius;
  previousY_ = 0;
  lastDrawn_.clear();
}

// During a run the result is empty: no figures and no timer. The first call after create() only
// draws; the following one sets running_. waiting_ is not touched, so a run begun while it is set
// holds at step 0.
FunctionAnimation::Start FunctionAnimation::start() {
  Start s;
  if (running_) return s;  // aggiorna is disabled during a run
  stepIndex_ = 0;
  previousX_ = geometry_.radius;
  previousY_ = 0;
  lastDrawn_.clear();
  s.circlePicture = animationCircle(geometry_, metrics_);
  s.rightHalf = animationAxes(geometry_, metrics_);
  s.panel3Shown = choice_.two;
  s.panel2Colour = functionColour(choice_.first);
  s.panel3Colour = functionColour(choice_.second);
  if (firstDrawing_) {
    firstDrawing_ = false;
    s.startsTimer1 = true;
  } else {
    s.startsCadenza = true;
    running_ = true;
  }
  return s;
}

Figure FunctionAnimation::rightHalf() const {
  return animationAxes(geometry_, metrics_);
}

FunctionAnimation::Tick FunctionAnimation::tick() {
  Tick t;
  if (!running_) return t;
  if (!waiting_) {
    // Step 160 is still drawn; the end is reported by the next tick that is not held, so the last
    // step stays visible until then.
    if (stepIndex_ > lastStep) {
      running_ = false;
      t.kind = Tick::Kind::end;
    } else {
      t.kind = Tick::Kind::step;
      t.step = animationStep(geometry_, choice_, stepIndex_, previousX_, previousY_);
      if (stepIndex_ == 0)
        t.restore = {{0, 0, geometry_.width / 2, geometry_.height}};
      else
        t.restore = std::move(lastDrawn_);
      // Refills the list just moved from, before anything reads it.
      lastDrawn_ = t.step.drawnAreas(geometry_);
      previousX_ = t.step.px;
      previousY_ = t.step.py;
      ++stepIndex_;
    }
  }
  // Holds the run again after each tick in step mode, so one proceed() lets one step through.
  if (stepMode_) waiting_ = true;
  return t;
}

// A held tick does not advance stepIndex_, so the run resumes at the step where it stopped.
void FunctionAnimation::pauseClick() {
  if (stepMode_) return;  // paus is disabled in step-by-step mode
  pauseDown_ = !pauseDown_;
  waiting_ = !waiting_;
}

void FunctionAnimation::normalClick() {
  if (running_) return;
  stepMode_ = false;
  pauseDown_ = false;
  waiting_ = false;
}

void FunctionAnimation::stepByStepClick() {
  if (running_) return;
  stepMode_ = true;
  waiting_ = true;
}

void FunctionAnimation::proceed() {
  waiting_ = false;
}

void FunctionAnimation::setSpeed(int position) {
  // A higher position means a shorter interval: 50 gives 150 ms. The clamp keeps the result within
  // 5..195, and a change is accepted during a run too.
  interval_ = 200 - std::clamp(position, 5, 195);
}

void FunctionAnimation::setFunctionCount(int n) {
  // Any number other than 2 means one function; the second choice is kept for later.
  if (!running_) choice_.two = n == 2;
}

void FunctionAnimation::chooseFirst(int function) {
  if (!running_) choice_.first = std::clamp(function, 0, functionCount - 1);
}

void FunctionAnimation::chooseSecond(int function) {
  if (!running_) choice_.second = std::clamp(function, 0, functionCount - 1);
}

}  // namespace trigonometry
