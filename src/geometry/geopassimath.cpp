/*
 * Maps plane figures, circles and coordinate axes through the chosen transformation and turns the
 * result into shapes, coordinate texts and button states. A step starts in continuaClick, which
 * loads the source points and calls prepareStep. Symmetries, matrix maps and changes of axes
 * finish in that same call, while the other kinds start a timer. Each tick then draws one frame
 * and advances the counters until animationEnded, when computeExactImage replaces the animated
 * position by the exact one. Everything passes through the shared GeoState, so slot, kind and
 * source points must be set before prepareStep, and the image before the completion methods read
 * it.
 */
#include "geometry/geopassimath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/texttables.h"
#include "platform/pascal.h"

namespace geometry {

using graphs::Colour;
using graphs::Figure;
using graphs::Point;

namespace {

constexpr int statusOffScreenRow = 48;  // "Figura fuori schermo"
// One degree in radians. Angles are kept in degrees and multiplied by this just before a sine,
// cosine or tangent is taken.
constexpr long double degree = std::numbers::pi_v<long double> / 180;
constexpr int frameBound = 100000;  // no animation shows more frames

// The last point a step maps: a circle's centre, else the last vertex.
int lastPoint(const GeoState& s) {
  // The circle test comes first because a circle's slot 1 holds its radius, not a point, and must
  // not be mapped as one. For other figures type 2 gives 2, so vertices 0 to 2 are mapped; the
  // clamp keeps the index inside the four vertices.
  return s.isCircle ? 0 : std::clamp(s.figureType, 0, 3);
}

// A negative sign puts the image on the far side of the centre: sign -1 with ratio 2 gives a
// factor of -2.
long double homothetyRatio(const SlotParameters& p) {
  return static_cast<long double>(p.homothetySign) * p.homothetyRatio;
}

// The shear's factors along its own axis (the other one 0), signed.
PlanePoint shearFactors(const SlotParameters& p) {
  const long double e = p.shearSign();
  return p.shearAxis == 0 ? PlanePoint{e * p.shearKX, 0} : PlanePoint{0, e * p.shearKY};
}

// Clamping before the conversion keeps the value within what an int can hold. Negative input
// becomes 0 and anything above frameBound becomes frameBound.
int boundedRound(long double v) {
  return static_cast<int>(platform::Round(std::clamp<long double>(v, 0, frameBound)));
}

// Corners of a box reaching 3 units to each side of the point, with ten units to one grid unit.
// Grid y grows upwards, so the top left corner has the larger y.
Point disc(const PlaneFrame& f, PlanePoint c, bool topLeft) {
  return topLeft ? f.offset(10 * c.x - 3, 10 * c.y + 3) : f.offset(10 * c.x + 3, 10 * c.y - 3);
}

void addDisc(Figure& out, const PlaneFrame& f, PlanePoint c, Colour colour) {
  out.push_back(graphs::ellipseShape(colour, colour, disc(f, c, true), disc(f, c, false)));
}

// Expects the fifth point to repeat the first, as imageOutline arranges. The extra pixel marks the
// first vertex even when all the points fall together and the line has no length.
void addClosedLine(Figure& out, const std::array<Point, 5>& p, Colour colour) {
  out.push_back(graphs::polylineShape(colour, {p.begin(), p.end()}));
  out.push_back(graphs::pixelsShape(colour, {p[0]}));
}

// A circle (or the ellipse of a scaling) about its centre with half axes
// rx, ry in grid units, its red centre and the text "0".
void addCircle(Figure& out, PlanePoint c, long double rx, long double ry, PlanePoint centre,
               const PlaneFrame& f, const PlaneTextSizes& sizes, Colour colour) {
  // The upper corner takes c.y + ry because grid y points up while screen y points down.
  const Point a = imageToScreen({c.x - rx, c.y + ry}, centre, f);
  const Point b = imageToScreen({c.x + rx, c.y - ry}, centre, f);
  const Point m = imageToScreen(c, centre, f);
  // The arc starts and ends at the same rightmost point, which stands for the whole ellipse rather
  // than an empty arc.
  const Point start{b.x, m.y};
  out.push_back(graphs::arcShape(colour, a, b, start, start));
  out.push_back(graphs::pixelsShape(Colour::red, {m}));
  out.push_back(
      graphs::textShape({m.x + 2, m.y - sizes.heightOfO}, "0", colour, graphs::TextFont::plain));
}

// Repeats the last mapped vertex to fill four places, so a triangle becomes 0, 1, 2, 2 and the
// outline code needs no separate case for fewer vertices.
std::array<PlanePoint, 4> imagePoints(const GeoState& s) {
  std::array<PlanePoint, 4> p{};
  const int last = lastPoint(s);
  for (int i = 0; i < 4; ++i) {
    const int v = std::min(i, last);
    p[i] = {s.imageX[v], s.imageY[v]};
  }
  return p;
}

graphs::Shape segmentsShape(Colour pen, std::vector<Point> points, graphs::Stroke stroke) {
  graphs::Shape shape;
  shape.kind = graphs::Shape::Kind::segments;
  shape.pen = pen;
  shape.stroke = stroke;
  shape.points = std::move(points);
  return shape;
}

PlanePoint source(const GeoState& s, int i) {
  return {s.sourceX[i], s.sourceY[i]};
}

}  // namespace

Colour imageColour(bool startFromFigure) {
  return startFromFigure ? Colour::aqua : Colour::lime;
}

std::string coordinateText(long double value) {
  std::string text = platform::fixedCutDecimals(value, 1, 5);
  // A text cut right behind its decimal point, such as "1234.", is shown as "1234". The empty
  // check is needed because back() on an empty string is undefined.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// ---------------------------------------------------------------------------

PlanePoint mapPoint(const GeoState& state, PlanePoint p) {
  const SlotParameters& s = state.current();
  switch (state.currentKind) {
    case kindTranslation:
      return {p.x + s.translationDx, p.y + s.translationDy};
    case kindRotation: {
      // Positive angles turn counterclockwise in grid coordinates. With centre (1, 0) and 90
      // degrees, the point (2, 0) goes to (1, 1).
      const long double a = s.rotationAngle * degree;
      const long double cx = s.rotationCentreX, cy = s.rotationCentreY;
      return {std::cos(a) * (p.x - cx) - std::sin(a) * (p.y - cy) + cx,
              std::sin(a) * (p.x - cx) + std::cos(a) * (p.y - cy) + cy};
    }
    case kindSymmetry:
      switch (s.symmetryMode) {
        case symmetryPoint:
          return {2.0L * s.symmetryCentreX - p.x, 2.0L * s.symmetryCentreY - p.y};
        case symmetryVertical:
          return {2.0L * s.symmetryCentreX - p.x, p.y};
        case symmetryHorizontal:
          return {p.x, 2.0L * s.symmetryCentreY - p.y};
        case symmetryDiagonal:
          return {p.y, p.x};
        case symmetryAntiDiagonal:
          return {-p.y, -p.x};
        default: {
          // Dividing by 90 instead of 180 gives twice the axis angle, which is what a reflection
          // needs. The axis crosses the y axis at q, so q is taken off before the reflection and
          // added after. With 45 degrees and q = 1 the point (2, 1) goes to (0, 3).
          const long double t = s.symmetryAngle * std::numbers::pi_v<long double> / 90;
          const long double q = s.symmetryQ;
          return {std::cos(t) * p.x + std::sin(t) * (p.y - q),
                  std::sin(t) * p.x - std::cos(t) * (p.y - q) + q};
        }
      }
    case kindHomothety: {
      // The centre stays fixed and distances from it grow by k. With centre (1, 1) and k = -2, the
      // point (2, 1) goes to (-1, 1).
      const long double k = homothetyRatio(s);
      return {s.homothetyCentreX + k * (p.x - s.homothetyCentreX),
              s.homothetyCentreY + k * (p.y - s.homothetyCentreY)};
    }
    // Rounds the result to tenths of a grid unit, unlike the other kinds: x = 2 with factor 0.33
    // gives 0.66 and is returned as 0.7.
    case kindScaling:
      return {platform::Round(10.0L * s.dilatationX * p.x) / 10.0L,
              platform::Round(10.0L * s.dilatationY * p.y) / 10.0L};
    case kindShear: {
      // One of the two factors is 0, so just one coordinate changes, by an amount proportional to
      // the other.
      const PlanePoint k = shearFactors(s);
      return {p.x + k.x * p.y, p.y + k.y * p.x};
    }
    case kindMatrix: {
      // Entries 0 and 3 are the constant shifts; 1, 2 and 4, 5 are the coefficients of x and y.
      // axesMatrix, inNewAxes and drawNewAxes rely on the same layout.
      const auto& m = s.matrixValues;
      return {m[0] + m[1] * p.x + m[2] * p.y, m[3] + m[4] * p.x + m[5] * p.y};
    }
    default:
      return p;
  }
}

// Describes the axis for drawSymmetry as a point and an angle in degrees. Point symmetry has no
// axis and leaves the values at zero. transformCentreY is written for the sloping line alone, so
// it has to be zero beforehand, which continuaClick sees to.
void prepareSymmetry(GeoState& state) {
  const SlotParameters& s = state.current();
  state.transformDx = state.transformDy = state.transformAngle = 0;
  switch (s.symmetryMode) {
    case symmetryVertical:
      state.transformDx = s.symmetryCentreX;
      state.transformAngle = 90;
      break;
    case symmetryHorizontal:
      state.transformDy = s.symmetryCentreY;
      break;
    case symmetryDiagonal:
      state.transformAngle = 45;
      break;
    case symmetryAntiDiagonal:
      state.transformAngle = 135;
      break;
    case symmetryLine:
      state.transformAngle = s.symmetryAngle;
      state.transformCentreY = s.symmetryQ;
      break;
    default:
      break;
  }
}

void computeExactImage(GeoState& state) {
  // Copying the source first gives a value to every entry that the loop below leaves alone. For a
  // circle that includes entry 1, so its radius carries over in the kinds that do not change it
  // here.
  state.imageX = state.sourceX;
  state.imageY = state.sourceY;
  if (state.currentKind == kindSymmetry) prepareSymmetry(state);
  const int last = lastPoint(state);
  for (int i = 0; i <= last; ++i) {
    const PlanePoint p = mapPoint(state, source(state, i));
    state.imageX[i] = platform::toSingle(p.x);
    state.imageY[i] = platform::toSingle(p.y);
  }
  if (!state.isCircle) return;
  const SlotParameters& s = state.current();
  // For a circle sourceX[1] is the radius, not a coordinate.
  const long double r = state.sourceX[1];
  if (state.currentKind == kindHomothety) {
    // The absolute value keeps the radius positive when the factor is negative: radius 3 with
    // factor -2 becomes 6.
    state.imageX[1] = state.imageY[1] = platform::toSingle(std::fabs(homothetyRatio(s)) * r);
  } else if (state.currentKind == kindScaling) {
    // A scaled circle may be an ellipse, which one radius cannot describe, so entries 2 and 3
    // receive the mapped corners of its bounding square. Centre (2, 1), radius 1 and factors 2 and
    // 3 give the corners (2, 0) and (6, 6).
    const PlanePoint c = source(state, 0);
    const PlanePoint a = mapPoint(state, {c.x - r, c.y - r});
    const PlanePoint b = mapPoint(state, {c.x + r, c.y + r});
    state.imageX[2] = platform::toSingle(a.x);
    state.imageY[2] = platform::toSingle(a.y);
    state.imageX[3] = platform::toSingle(b.x);
    state.imageY[3] = platform::toSingle(b.y);
  }
}

// ---------------------------------------------------------------------------

Point imageToScreen(PlanePoint p, PlanePoint c, const PlaneFrame& f) {
  // The offset from c is rounded to tenths of a grid unit before zooming, and the final pixel is
  // rounded again. With c at the origin, screen origin (300, 200) and zoom 2, the point (2, 1)
  // lands on (310, 195); a larger zoom value therefore shrinks the picture.
  const long double ox = platform::Round(10 * (p.x - c.x));
  const long double oy = -platform::Round(10 * (p.y - c.y));
  return {platform::RoundInt(f.originX + (10 * c.x + ox) / f.zoom),
          platform::RoundInt(f.originY + (oy - 10 * c.y) / f.zoom)};
}

PlanePoint screenCentre(const GeoState& state) {
  // A rotation is rounded relative to its own centre, and the other kinds relative to the origin.
  // Frames and the final outline must use the same centre, or the last frame and the result could
  // differ by a pixel.
  if (state.currentKind != kindRotation) return {};
  return {static_cast<long double>(state.transformCentreX),
          static_cast<long double>(state.transformCentreY)};
}

// The comparisons are strict, so a point lying exactly on the window edge or on the border of a
// bar counts as off screen.
int offScreenPoints(const std::vector<Point>& points, const PlaneFrame& f) {
  int n = 0;
  for (const Point& p : points)
    if (!(p.x > 0 && p.x < f.clientWidth && p.y > f.topBarHeight &&
          p.y < f.clientHeight - f.bottomBarHeight))
      ++n;
  return n;
}

// Five points because the line shape does not close itself: the last repeats the first.
std::array<Point, 5> imageOutline(const std::array<PlanePoint, 4>& points, PlanePoint centre,
                                  const PlaneFrame& plane) {
  std::array<Point, 5> p{};
  for (int i = 0; i < 4; ++i) p[i] = imageToScreen(points[i], centre, plane);
  p[4] = p[0];
  return p;
}

// ---------------------------------------------------------------------------

int timerInterval(int timer) {
  return timer == timerShear ? 2 : 50;
}

// Symmetry and matrix steps have no timer, since continuaClick completes them at once without
// coming here.
int timerOfKind(int kind) {
  switch (kind) {
    case kindTranslation:
      return timerTranslation;
    case kindRotation:
      return timerRotation;
    case kindHomothety:
      return timerHomothety;
    case kindScaling:
      return timerScaling;
    case kindShear:
      return timerShear;
    default:
      return noTimer;
  }
}

namespace {
// The larger distance of the two factors from 1. It sets the number of frames, and
// advanceAnimation scales both increments by it so that the two axes arrive together.
long double scalingSpan(const SlotParameters& s) {
  return std::max(std::fabs(s.dilatationX - 1.0L), std::fabs(s.dilatationY - 1.0L));
}
}  // namespace

// Puts the counters at the start of the animation. animationEnded, framePoints and
// advanceAnimation read what is set here, so it has to run once before the first of them, after
// kind and slot have been chosen.
void prepareStep(GeoState& state) {
  const SlotParameters& s = state.current();
  switch (state.currentKind) {
    case kindTranslation:
      state.transformDx = s.translationDx;
      state.transformDy = s.translationDy;
      // The longer of the two displacements measures the animation. A shift of (3, -4) gives
      // length 4, and animationT runs from 0 up to it in steps of 0.1.
      state.translationLength = std::max(std::abs(s.translationDx), std::abs(s.translationDy));
      state.animationT = 0;
      break;
    case kindRotation:
      state.transformAngle = s.rotationAngle;
      state.transformCentreX = s.rotationCentreX;
      state.transformCentreY = s.rotationCentreY;
      state.animationTick = 0;
      break;
    case kindSymmetry:
      prepareSymmetry(state);
      break;
    case kindHomothety:
      state.animationT = 1;
      state.animationTick = 0;
      // Together with the sign this sets the direction of the factor, which starts at 1. Ratio 0.5
      // with a positive sign must fall, so the step is -1. With a negative sign the step stays 1,
      // because the sign itself already makes the factor fall through zero.
      state.homothetyStep = s.homothetySign > 0 && s.homothetyRatio < 1 ? -1 : 1;
      break;
    case kindScaling:
      state.animationTick = 0;
      state.scaleNowX = state.scaleNowY = 1;
      // The faster axis changes by 0.05 per frame, hence 20 frames for each unit of change.
      // Factors 3 and 0.5 have a span of 2 and take 40 steps.
      state.stepCount = boundedRound(20 * scalingSpan(s));
      break;
    case kindShear:
      state.animationTick = 0;
      state.scaleNowX = state.scaleNowY = 0;
      // A shear grows from factor 0 instead of 1, so the factor itself is the distance to cover:
      // 1.5 takes 30 steps.
      state.stepCount = boundedRound(20 * std::fabs(s.shearAxis == 0 ? s.shearKX : s.shearKY));
      break;
    default:
      break;
  }
}

bool animationEnded(const GeoState& state) {
  const SlotParameters& s = state.current();
  switch (state.currentKind) {
    case kindTranslation:
      // A zero shift ends before any frame is drawn and goes straight to the exact image.
      return state.translationLength == 0 || state.animationT > state.translationLength;
    case kindRotation:
      // The tick counts whole degrees. For 90 degrees the ticks 0 to 90 are shown and the step
      // ends at 91.
      return std::abs(state.transformAngle) < std::abs(state.animationTick);
    case kindHomothety: {
      // The limit applies before multiplying and rounding, so that an extreme ratio still gives a
      // manageable frame count.
      const long double k = std::clamp<long double>(homothetyRatio(s), -frameBound, frameBound);
      // The factor moves from 1 to k in steps of 0.05, that is, 20 times their distance. For k =
      // -2 this is |20 + 40| = 60.
      return state.animationTick > std::abs(20 - platform::Round(20 * k));
    }
    case kindScaling:
    case kindShear:
      // Counting ticks instead of comparing factors keeps rounding in the accumulated factor from
      // changing the number of frames. The starting position at tick 0 is a frame too, so 40 steps
      // show 41 frames.
      return state.animationTick > state.stepCount;
    default:
      return true;
  }
}

// Computes the position for the current counters without changing them. It always maps the
// untouched source points, so errors do not build up from frame to frame in the points themselves.
FramePoints framePoints(const GeoState& state) {
  const SlotParameters& s = state.current();
  FramePoints f;
  const long double r = state.isCircle ? state.sourceX[1] : 0;
  f.radiusX = f.radiusY = r;
  auto move = [&](PlanePoint p) -> PlanePoint {
    switch (state.currentKind) {
      case kindTranslation: {
        // The lower limit of 1 avoids a division by zero for an empty shift. With displacement (3,
        // -4), length 4 and animationT = 2, the points have moved by (1.5, -2).
        const long double L = std::max(1, state.translationLength);
        return {p.x + state.transformDx * state.animationT / L,
                p.y + state.transformDy * state.animationT / L};
      }
      case kindRotation: {
        const long double a = state.animationTick * degree;
        const long double cx = state.transformCentreX, cy = state.transformCentreY;
        return {cx + std::cos(a) * (p.x - cx) - std::sin(a) * (p.y - cy),
                cy + std::sin(a) * (p.x - cx) + std::cos(a) * (p.y - cy)};
      }
      case kindHomothety: {
        const long double fk = state.animationT;
        return {s.homothetyCentreX + fk * (p.x - s.homothetyCentreX),
                s.homothetyCentreY + fk * (p.y - s.homothetyCentreY)};
      }
      case kindScaling:
        return {state.scaleNowX * p.x, state.scaleNowY * p.y};
      case kindShear: {
        // The running factors carry no direction of their own; shearSign gives it here. drawFrame
        // has to do the same with the parameter it receives.
        const long double e = s.shearSign();
        const long double kx = s.shearAxis == 0 ? state.scaleNowX : 0;
        const long double ky = s.shearAxis == 0 ? 0 : state.scaleNowY;
        return {p.x + e * kx * p.y, p.y + e * ky * p.x};
      }
      default:
        return p;
    }
  };
  const int last = lastPoint(state);
  // Places after the last mapped vertex repeat it. For a circle all four are its centre.
  for (int i = 0; i < 4; ++i) f.points[i] = move(source(state, std::min(i, last)));
  switch (state.currentKind) {
    case kindTranslation:
      f.parameter = state.animationT;
      break;
    case kindRotation:
      f.parameter = state.animationTick;
      break;
    case kindHomothety:
      f.parameter = state.animationT;
      // The factor can pass through zero and become negative, but a radius must not.
      f.radiusX = f.radiusY = std::fabs(state.animationT) * r;
      break;
    case kindScaling:
      f.parameter = state.scaleNowX;
      f.radiusX = std::fabs(state.scaleNowX) * r;
      f.radiusY = std::fabs(state.scaleNowY) * r;
      break;
    case kindShear:
      f.parameter = s.shearAxis == 0 ? state.scaleNowX : state.scaleNowY;
      break;
    default:
      break;
  }
  return f;
}

void advanceAnimation(GeoState& state) {
  const SlotParameters& s = state.current();
  switch (state.currentKind) {
    case kindTranslation:
      state.animationT = platform::toSingle(state.animationT + 0.1L);
      break;
    case kindRotation:
      // An angle of 0 counts as backwards: the tick goes to -1, which is already past the angle,
      // and the step ends after one frame. The arc direction in drawFrame uses the same limit of
      // 1.
      state.animationTick += state.transformAngle < 1 ? -1 : 1;
      break;
    case kindHomothety:
      state.animationT =
          platform::toSingle(state.animationT + 0.05L * s.homothetySign * state.homothetyStep);
      ++state.animationTick;
      break;
    case kindScaling: {
      const long double M = scalingSpan(s);
      // With both factors equal to 1 the span is 0 and the division must be skipped. The tick
      // below still advances, so the step comes to its end.
      if (M > 0) {
        // The axis with the larger change moves by 0.05 and the other in proportion. With factors
        // 3 and 0.5 the increments are 0.05 and -0.0125, and both axes arrive after 40 steps.
        state.scaleNowX = platform::toSingle(state.scaleNowX + 0.05L * (s.dilatationX - 1.0L) / M);
        state.scaleNowY = platform::toSingle(state.scaleNowY + 0.05L * (s.dilatationY - 1.0L) / M);
      }
      ++state.animationTick;
      break;
    }
    case kindShear:
      if (s.shearAxis == 0)
        state.scaleNowX = platform::toSingle(state.scaleNowX + 0.05L);
      else
        state.scaleNowY = platform::toSingle(state.scaleNowY + 0.05L);
      ++state.animationTick;
      break;
    default:
      break;
  }
}

// Works on its own copy of the state, so the caller's counters stay as they were. The state must
// have gone through prepareStep. Testing, drawing and advancing follow the same order as in tick,
// and the bound guarantees an end.
std::vector<FramePoints> animationFrames(GeoState state) {
  std::vector<FramePoints> frames;
  while (!animationEnded(state) && static_cast<int>(frames.size()) < frameBound) {
    frames.push_back(framePoints(state));
    advanceAnimation(state);
  }
  return frames;
}

Figure drawFrame(const GeoState& state, const FramePoints& fp, const PlaneFrame& f,
                 const PlaneTextSizes& sizes) {
  const SlotParameters& s = state.current();
  const Colour colour = imageColour(state.startFromFigure);
  const PlanePoint centre = screenCentre(state);
  const int last = lastPoint(state);
  Figure out;
  auto screenOf = [&](PlanePoint p) { return imageToScreen(p, centre, f); };
  switch (state.currentKind) {
    case kindTranslation:
      if (s.translationVector) {
        std::vector<Point> lines;
        // Points go in pairs, each source vertex followed by its moving image, so that every pair
        // becomes one separate segment.
        for (int i = 0; i <= last; ++i) {
          lines.push_back(screenOf(source(state, i)));
          lines.push_back(screenOf(fp.points[i]));
        }
        out.push_back(segmentsShape(Colour::gray, lines, graphs::Stroke::solid));
      }
      break;
    case kindRotation: {
      const PlanePoint c{static_cast<long double>(state.transformCentreX),
                         static_cast<long double>(state.transformCentreY)};
      const Point cs = screenOf(c);
      if (s.rotationArcs) {
        std::vector<Point> ends;
        for (int i = 0; i <= last; ++i) ends.push_back(screenOf(fp.points[i]));
        out.push_back(graphs::spokesShape(Colour::gray, cs, ends));
        // In the first degrees both ends of an arc can fall on the same pixel, and equal ends
        // stand for a full circle, as addCircle uses them.
        if (std::fabs(fp.parameter) > 1)
          for (int i = 0; i <= last; ++i) {
            const PlanePoint p = source(state, i);
            // Rounds to tenths of a grid unit before zooming, like imageToScreen, so the arc's
            // radius agrees with the plotted vertices.
            const long double R = platform::Round(10 * std::hypot(c.x - p.x, c.y - p.y));
            const int h = platform::RoundInt(R / f.zoom);
            const Point from = screenOf(p), to = screenOf(fp.points[i]);
            // The arc runs in one fixed sense from start to end. For a backward rotation the ends
            // are swapped, so that the part actually swept is drawn and not the rest of the
            // circle.
            const bool forward = state.transformAngle >= 1;
            out.push_back(graphs::arcShape(Colour::gray, {cs.x - h, cs.y - h}, {cs.x + h, cs.y + h},
                                           forward ? from : to, forward ? to : from));
          }
      }
      addDisc(out, f, c, Colour::yellow);
      break;
    }
    case kindHomothety: {
      const PlanePoint c{static_cast<long double>(s.homothetyCentreX),
                         static_cast<long double>(s.homothetyCentreY)};
      if (s.homothetyShowCentre)
        for (int i = 0; i <= last; ++i)
          out.push_back(graphs::polylineShape(
              Colour::gray, {screenOf(source(state, i)), screenOf(c), screenOf(fp.points[i])}));
      addDisc(out, f, c, Colour::lime);
      break;
    }
    default:
      break;
  }
  if (!state.isCircle) {
    addClosedLine(out, imageOutline(fp.points, centre, f), colour);
  } else if (state.currentKind == kindShear) {
    // A sheared circle is a slanted ellipse, which the arc shape with its upright box cannot show.
    // It is plotted instead as 360 points, one per degree, each sheared by the frame's current
    // factor.
    const long double r = state.sourceX[1];
    const PlanePoint c = source(state, 0);
    const long double e = s.shearSign();
    const long double kx = s.shearAxis == 0 ? fp.parameter : 0;
    const long double ky = s.shearAxis == 0 ? 0 : fp.parameter;
    std::vector<Point> dots;
    for (int t = 0; t < 360; ++t) {
      const PlanePoint p{c.x + r * std::cos(t * degree), c.y + r * std::sin(t * degree)};
      dots.push_back(screenOf({p.x + e * kx * p.y, p.y + e * ky * p.x}));
    }
    out.push_back(graphs::pixelsShape(colour, dots));
    const Point m = screenOf(fp.points[0]);
    out.push_back(graphs::pixelsShape(Colour::red, {m}));
    out.push_back(
        graphs::textShape({m.x + 2, m.y - sizes.heightOfO}, "0", colour, graphs::TextFont::plain));
  } else {
    addCircle(out, fp.points[0], fp.radiusX, fp.radiusY, centre, f, sizes, colour);
  }
  return out;
}

// ---------------------------------------------------------------------------

Figure drawSymmetry(const GeoState& state, const PlaneFrame& f, const PlaneTextSizes& sizes) {
  // Reads the image and the axis from the state, so computeExactImage must have run before.
  const SlotParameters& s = state.current();
  const Colour colour = imageColour(state.startFromFigure);
  const int last = lastPoint(state);
  Figure out;
  // This one flag governs both the dotted lines joining each vertex to its image and the centre or
  // axis itself.
  if (s.symmetryShowAxis) {
    std::vector<Point> lines;
    for (int i = 0; i <= last; ++i) {
      lines.push_back(f.grid(state.sourceX[i], state.sourceY[i]));
      lines.push_back(imageToScreen({state.imageX[i], state.imageY[i]}, {}, f));
    }
    out.push_back(segmentsShape(Colour::silver, lines, graphs::Stroke::dotted));
    if (s.symmetryMode == symmetryPoint) {
      addDisc(out, f,
              {static_cast<long double>(s.symmetryCentreX),
               static_cast<long double>(s.symmetryCentreY)},
              Colour::red);
    } else {
      // A point on the axis. A vertical axis sets just transformDx, a horizontal one transformDy
      // and a sloping one transformCentreY; the others are zero, so one formula serves every mode.
      const long double cx = f.originX + 10.0L * state.transformDx / f.zoom;
      const long double cy =
          f.originY - 10.0L * (state.transformCentreY + state.transformDy) / f.zoom;
      const long double t = state.transformAngle * degree;
      // The axis extends by originX pixels to each side of that point. The minus sign turns the
      // upward grid angle into screen direction, where y grows downwards.
      const long double hx = f.originX * std::cos(t), hy = -f.originX * std::sin(t);
      out.push_back(graphs::lineShape(Colour::red,
                                      {platform::RoundInt(cx - hx), platform::RoundInt(cy - hy)},
                                      {platform::RoundInt(cx + hx), platform::RoundInt(cy + hy)}));
    }
  }
  if (state.isCircle)
    addCircle(out, {state.imageX[0], state.imageY[0]}, state.imageX[1], state.imageX[1], {}, f,
              sizes, colour);
  else
    addClosedLine(out, imageOutline(imagePoints(state), {}, f), colour);
  return out;
}

Figure drawAffineMap(const GeoState& state, const PlaneFrame& f, const PlaneTextSizes&) {
  const Colour colour = imageColour(state.startFromFigure);
  Figure out;
  if (state.isCircle) {
    // The image of a circle under a general matrix can be a slanted ellipse, so its points are
    // mapped one by one with the formula of mapPoint. Polygons use the vertices already stored by
    // computeExactImage.
    const auto& m = state.current().matrixValues;
    const long double r = state.sourceX[1];
    std::vector<Point> dots;
    for (int t = 0; t <= 360; ++t) {
      const long double x = state.sourceX[0] + r * std::cos(t * degree);
      const long double y = state.sourceY[0] + r * std::sin(t * degree);
      dots.push_back(
          imageToScreen({m[0] + m[1] * x + m[2] * y, m[3] + m[4] * x + m[5] * y}, {}, f));
    }
    out.push_back(graphs::pixelsShape(colour, dots));
  } else {
    addClosedLine(out, imageOutline(imagePoints(state), {}, f), colour);
  }
  return out;
}

// ---------------------------------------------------------------------------

std::array<PlanePoint, 12> axesReferencePoints(const PlaneFrame& f, const PlaneTextSizes& sizes) {
  // Coordinates are in tenths of a grid unit, so the arrow tips at 10 mark one unit. Indices 0 and
  // 1 are the ends of the y axis, 2 and 3 those of the x axis, 4 to 6 and 7 to 9 the two
  // arrowheads, 10 and 11 the label positions. drawNewAxes depends on this order.
  const long double H = f.originY;
  return {
      {{0, -H},
       {0, H},
       {-H, 0},
       {H, 0},
       {10, 0},
       {6, 2},
       {6, -2},
       {0, 10},
       {-2, 6},
       {2, 6},
       {static_cast<long double>(f.originY / 2), static_cast<long double>(sizes.heightOfX / 2)},
       {static_cast<long double>(-(sizes.widthOfX / 2)), static_cast<long double>(f.originY / 2)}}};
}

// The result turns coordinates in the new axes into coordinates in the old ones; inNewAxes solves
// it the other way round.
std::array<Single, 6> axesMatrix(const GeoState& state) {
  const SlotParameters& s = state.current();
  auto single = [](long double v) { return platform::toSingle(v); };
  switch (state.currentKind) {
    case kindTranslation:
      // The axes move against the shift. With dx = 3 the new origin lies at x = -3, and a fixed
      // point at x = 2 reads 5 in the new axes, the same number that translating the point would
      // give.
      return {single(-s.translationDx), 1, 0, single(-s.translationDy), 0, 1};
    case kindRotation: {
      // The axes turn opposite to the angle: at 90 degrees the new x axis points along (0, -1).
      const long double a = s.rotationAngle * degree;
      return {0, single(std::cos(a)),  single(std::sin(a)),
              0, single(-std::sin(a)), single(std::cos(a))};
    }
    case kindSymmetry:
      switch (s.symmetryMode) {
        case symmetryPoint:
          return {single(2.0L * s.symmetryCentreX), -1, 0, single(2.0L * s.symmetryCentreY), 0, -1};
        case symmetryVertical:
          return {single(2.0L * s.symmetryCentreX), -1, 0, 0, 0, 1};
        case symmetryHorizontal:
          return {0, 1, 0, single(2.0L * s.symmetryCentreY), 0, -1};
        case symmetryDiagonal:
          return {0, 0, 1, 0, 1, 0};
        case symmetryAntiDiagonal:
          return {0, 0, -1, 0, -1, 0};
        default: {
          // A vertical axis has no finite slope, so it must be handled before the tangent is
          // taken.
          if (s.symmetryAngle == 90) return {0, -1, 0, 0, 0, 1};
          // With slope m and w = m * m + 1, the coefficients are the cosine and sine of the
          // doubled angle. For 45 degrees and q = 1, m is 1 and w is 2, giving -1, 0, 1 and 1, 1,
          // 0; the point (2, 1) then goes to (0, 3), as in mapPoint.
          const Single m = single(std::tan(s.symmetryAngle * degree));
          const Single w = single(static_cast<long double>(m) * m + 1);
          const long double q = s.symmetryQ;
          return {single(-2 * m * q / w),
                  single((1 - static_cast<long double>(m) * m) / w),
                  single(2 * m / static_cast<long double>(w)),
                  single(2 * q / w),
                  single(2 * m / static_cast<long double>(w)),
                  single(-(1 - static_cast<long double>(m) * m) / w)};
        }
      }
    case kindHomothety: {
      const Single k = single(homothetyRatio(s));
      // The new origin is the centre, and one new unit is k old units long.
      return {single(s.homothetyCentreX), k, 0, single(s.homothetyCentreY), 0, k};
    }
    case kindScaling:
      return {0, s.dilatationX, 0, 0, 0, s.dilatationY};
    case kindShear: {
      const PlanePoint k = shearFactors(s);
      return {0, 1, single(k.x), 0, single(k.y), 1};
    }
    default:
      return s.matrixValues;
  }
}

PlanePoint inNewAxes(const std::array<Single, 6>& m, PlanePoint p) {
  const long double det =
      static_cast<long double>(m[1]) * m[5] - static_cast<long double>(m[2]) * m[4];
  // A singular matrix cannot be inverted, and the point is returned unchanged rather than divided
  // by zero.
  if (det == 0) return p;
  // Removes the shift, then solves the two equations by determinants. With factors 2 and 4 and no
  // shift, det is 8 and the point (6, 8) reads (3, 2).
  const long double u = p.x - m[0], v = p.y - m[3];
  return {(m[5] * u - m[2] * v) / det, (-m[4] * u + m[1] * v) / det};
}

NewAxes drawNewAxes(const std::array<Single, 6>& m, const std::array<PlanePoint, 12>& ref,
                    Colour colour, const PlaneFrame& f) {
  NewAxes axes;
  axes.colour = colour;
  for (int i = 0; i < 12; ++i) {
    const PlanePoint p = ref[i];
    // The reference points are already in tenths of a grid unit while the matrix shifts are in
    // whole units, so only the shifts are multiplied by 10.
    axes.image[i] = {m[1] * p.x + m[2] * p.y + 10.0L * m[0],
                     m[4] * p.x + m[5] * p.y + 10.0L * m[3]};
    axes.screen[i] = {platform::RoundInt(f.originX + axes.image[i].x / f.zoom),
                      platform::RoundInt(f.originY - axes.image[i].y / f.zoom)};
  }
  const auto& q = axes.screen;
  axes.figure.push_back(graphs::lineShape(colour, q[0], q[1]));
  axes.figure.push_back(graphs::polygonShape(colour, colour, {q[7], q[8], q[9]}));
  axes.figure.push_back(graphs::lineShape(colour, q[2], q[3]));
  axes.figure.push_back(graphs::polygonShape(colour, colour, {q[4], q[5], q[6]}));
  axes.xLabel = q[10];
  axes.yLabel = q[11];
  return axes;
}

// ---------------------------------------------------------------------------

void GeoSteps::noteChange(bool figure) {
  // Callers must set their bitmap flag before calling, because sovraEnabled is worked out here. It
  // needs at least one change of the figure, one of the axes and both bitmaps held.
  GeoState& st = m.state;
  (figure ? st.figureChangeCount : st.axesChangeCount) += 1;
  if (st.transformCount == 1) {
    if (figure)
      controls.label2Text = st.kindNames[st.currentKind];
    else
      controls.label3Text = st.kindNames[st.currentKind];
  }
  controls.sovraEnabled = st.figureChangeCount >= 1 && st.axesChangeCount >= 1 &&
                          controls.imageBitmapHeld && controls.axesBitmapHeld;
}

void GeoSteps::storeStage(int stage) {
  // Copies the current coordinate texts into the column of the given stage, so they must already
  // be filled in for the step that has just ended.
  GeoState& st = m.state;
  for (int v = 0; v < 4; ++v) {
    st.stageXText[v][stage] = st.currentXText[v];
    st.stageYText[v][stage] = st.currentYText[v];
  }
}

// Unlocks the controls and moves on to the next step. With two transformations the stages run 1
// and 2 in the direct sequence, then 3 and 4 in the inverse one. startFromFigure tells the first
// step of a sequence from the second, and both flags are true again after stage 4.
void GeoSteps::finishButtons() {
  GeoState& st = m.state;
  GeoControls& c = m.controls;
  c.tabelEnabled = true;
  controls.nuovaEnabled = true;
  if (st.transformCount != 2) {
    c.kindEnabled[0] = true;
    c.cancellaEnabled = true;
    c.czoomEnabled = true;
    storeStage(1);
  } else if (st.startFromFigure) {
    // The stage is chosen from the flags as they stood during the step. After the first step, the
    // next one starts from the image, through the continua button.
    storeStage(st.directSequence ? 1 : 3);
    st.startFromFigure = false;
    c.continuaEnabled = true;
  } else {
    st.startFromFigure = true;
    storeStage(st.directSequence ? 2 : 4);
    // The end of the direct sequence offers the inverse one; the end of the inverse sequence
    // returns to the direct one.
    if (st.directSequence)
      c.inversaEnabled = true;
    else
      st.directSequence = true;
    c.cancellaEnabled = c.czoomEnabled = true;
    c.kindEnabled = {true, true};
  }
}

StepOutcome GeoSteps::completeFigureStep(const PlaneFrame& plane, const PlaneTextSizes& sizes,
                                         bool animation) {
  // Expects the exact image to be in the state already. The timer is cleared first, so the step no
  // longer counts as animated.
  GeoState& st = m.state;
  StepOutcome out;
  out.ended = true;
  controls.runningTimer = noTimer;
  if (st.transformCount == 1) {
    controls.imageBitmapHeld = true;
    (animation ? out.imageBitmapBeforeLetters : out.imageBitmapAfterLetters) = true;
  }
  noteChange(true);
  const Colour colour = imageColour(st.startFromFigure);
  if (!st.isCircle) {
    std::array<LabelPoint, 4> points{};
    for (int i = 0; i < 4; ++i)
      points[i] = {10.0L * st.imageX[i], plane.originY - 10.0L * st.imageY[i]};
    out.letters = drawVertexLabels(points, st.figureType, colour, plane, sizes);
  }
  out.savePlaneBitmap = true;
  const int last = lastPoint(st);
  for (int i = 0; i < 4; ++i) {
    // Places beyond the last mapped point are emptied, so no texts from an earlier figure remain.
    // For a circle the centre alone is shown.
    st.currentXText[i] = i <= last ? coordinateText(st.imageX[i]) : std::string();
    st.currentYText[i] = i <= last ? coordinateText(st.imageY[i]) : std::string();
  }
  // Has to follow the texts above, since it stores them as a stage.
  finishButtons();
  lastScreen.clear();
  const PlanePoint centre = screenCentre(st);
  for (int i = 0; i <= last; ++i)
    lastScreen.push_back(imageToScreen({st.imageX[i], st.imageY[i]}, centre, plane));
  st.offScreenCount = offScreenPoints(lastScreen, plane);
  // The message appears when every mapped point is outside, not when some are. The list holds at
  // least one point; for a circle that is the centre, whatever its radius.
  if (st.offScreenCount == static_cast<int>(lastScreen.size()))
    m.controls.statusRow = statusOffScreenRow;
  return out;
}

StepOutcome GeoSteps::completeAxesStep(const PlaneFrame& plane, const PlaneTextSizes& sizes) {
  GeoState& st = m.state;
  const std::array<Single, 6> matrix = axesMatrix(st);
  // Whatever kind was chosen, slot 1 afterwards holds the matrix that describes its change of
  // axes.
  st.slot(1).matrixValues = matrix;
  const NewAxes axes = drawNewAxes(matrix, axesReferencePoints(plane, sizes),
                                   imageColour(st.startFromFigure), plane);
  for (int i = 0; i < 12; ++i) {
    // After an axes step the image arrays hold the twelve transformed reference points in tenths
    // of a grid unit, not figure vertices in grid units.
    st.imageX[i] = platform::toSingle(axes.image[i].x);
    st.imageY[i] = platform::toSingle(axes.image[i].y);
  }
  StepOutcome out;
  out.ended = true;
  out.drawing = axes.figure;
  out.saveAxesBitmap = true;
  out.showAxesLabels = true;
  m.controls.newAxesLabelsShown = true;
  out.xLabel = axes.xLabel;
  out.yLabel = axes.yLabel;
  out.axesLabelColour = axes.colour;
  controls.axesBitmapHeld = true;
  noteChange(false);
  const int last = lastPoint(st);
  for (int i = 0; i < 4; ++i) {
    // The figure itself does not move; its vertices are read off in the new axes. They come from
    // vertexX and vertexY because the source arrays hold the axis points during this step.
    const PlanePoint p = inNewAxes(
        matrix, {static_cast<long double>(st.vertexX[i]), static_cast<long double>(st.vertexY[i])});
    st.currentXText[i] = i <= last ? coordinateText(p.x) : std::string();
    st.currentYText[i] = i <= last ? coordinateText(p.y) : std::string();
  }
  finishButtons();
  return out;
}

StepOutcome GeoSteps::continuaClick(const PlaneFrame& client, const PlaneTextSizes& sizes) {
  GeoState& st = m.state;
  GeoControls& c = m.controls;
  const bool axes = viewMode == 1;
  // The direct sequence uses slot 1 and then 2, the inverse one 2 and then 1. The flags are equal
  // for the direct first step and the inverse second step, and both of these take slot 1.
  const int slot = axes ? 1 : (st.startFromFigure == st.directSequence ? 1 : 2);
  const int kind = c.kindSelection[slot - 1];
  // Checked before anything is changed, so a click during a running step or without a valid
  // selection leaves the state alone and returns an empty outcome.
  if (stepRunning() || kind < 0 || kind >= kindCount) return {};
  const PlaneFrame plane = m.frameOf(client);

  c.kindEnabled = {false, false};
  c.continuaEnabled = c.tabelEnabled = c.cancellaEnabled = false;
  // The zoom too: a new zoom would redraw the plane under a running step.
  c.czoomEnabled = false;
  controls.nuovaEnabled = false;
  if (st.transformCount != 2) {
    c.statusRow = noRow;
    c.tcontinuaShown = false;
  }
  if (st.figureType == figureCircle) st.figureType = figureTriangle;
  controls.panel1Shown = st.transformCount == 2;
  controls.panel1Text = controls.panel1Shown ? sequenceText(st.directSequence) : std::string();
  // Clears a centre left by an earlier rotation or sloping axis, which would otherwise shift the
  // axis in drawSymmetry.
  st.transformCentreX = st.transformCentreY = 0;
  if (st.startFromFigure || axes) {
    for (int i = 0; i < 4; ++i) {
      st.sourceX[i] = platform::toSingle(st.vertexX[i]);
      st.sourceY[i] = platform::toSingle(st.vertexY[i]);
    }
  } else {
    // The second step continues from the first one's result. The whole arrays are copied, so a
    // circle's radius in entry 1 comes along.
    st.sourceX = st.imageX;
    st.sourceY = st.imageY;
    c.tcontinuaShown = false;
    if (st.directSequence) {
      // `inversa` waits for the end of this step.
      c.statusRow = statusPressRow;
      c.tinversaShown = true;
    } else {
      c.statusRow = noRow;
    }
  }
  st.currentSlot = slot;
  st.currentKind = kind;
  const std::vector<std::string> items = m.kindItems();
  // A selection outside the list, such as a negative one, gives an empty name instead of a bad
  // index.
  auto nameOf = [&](int item) {
    return item >= 0 && item < static_cast<int>(items.size()) ? platform::cut(items[item], 18)
                                                              : std::string();
  };
  st.firstKindName = nameOf(c.kindSelection[0]);
  st.secondKindName = nameOf(c.kindSelection[1]);

  if (axes && kind != kindMatrix) {
    const std::array<PlanePoint, 12> ref = axesReferencePoints(plane, sizes);
    // Replaces the figure's vertices loaded above by the points of the axes, which are what this
    // step transforms.
    for (int i = 0; i < 12; ++i) {
      st.sourceX[i] = platform::toSingle(ref[i].x);
      st.sourceY[i] = platform::toSingle(ref[i].y);
    }
    prepareStep(st);
    return completeAxesStep(plane, sizes);
  }
  prepareStep(st);
  if (kind == kindSymmetry || kind == kindMatrix) {
    // The image must exist before completeFigureStep, which takes the letters, texts and
    // off-screen test from it.
    computeExactImage(st);
    StepOutcome out = completeFigureStep(plane, sizes, false);
    out.drawing =
        kind == kindSymmetry ? drawSymmetry(st, plane, sizes) : drawAffineMap(st, plane, sizes);
    return out;
  }
  controls.runningTimer = timerOfKind(kind);
  return {};
}

StepOutcome GeoSteps::tick(const PlaneFrame& client, const PlaneTextSizes& sizes) {
  // A timer event that arrives after the step has ended is ignored.
  if (!stepRunning()) return {};
  GeoState& st = m.state;
  const PlaneFrame plane = m.frameOf(client);
  if (animationEnded(st)) {
    // The final position is computed afresh from the source, so rounding gathered in the animation
    // counters does not reach the result.
    computeExactImage(st);
    return completeFigureStep(plane, sizes, true);
  }
  StepOutcome out;
  // Asks for the plane to be restored under each frame, so the previous frame does not remain
  // visible.
  out.restorePlane = true;
  out.drawing = drawFrame(st, framePoints(st), plane, sizes);
  // Advancing after drawing makes the first frame show the untransformed figure.
  advanceAnimation(st);
  return out;
}

// Returns to the first step of the direct sequence with the controls unlocked. Image, coordinate
// texts and stored stages are not touched; the second kind becomes available only with two
// transformations.
void GeoSteps::abandonStep() {
  GeoState& st = m.state;
  GeoControls& c = m.controls;
  controls.runningTimer = noTimer;
  controls.nuovaEnabled = true;
  st.startFromFigure = st.directSequence = true;
  c.continuaEnabled = c.inversaEnabled = false;
  c.tcontinuaShown = c.tinversaShown = false;
  c.statusRow = noRow;
  c.tabelEnabled = c.cancellaEnabled = c.czoomEnabled = true;
  c.kindEnabled = {true, st.transformCount == 2};
}

// Returns false and changes nothing while a step runs or the button is disabled, so the caller can
// tell whether the click had an effect.
bool GeoSteps::inversaClick() {
  if (stepRunning() || !m.controls.inversaEnabled) return false;
  m.inversaClick();
  return true;
}

}  // namespace geometry
