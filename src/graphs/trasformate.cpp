/*
 * Maps points and builds figures for the symmetry, roto-translation and affine transforms. The
 * current... functions copy the shared state into parameter structures; the rest works from its
 * arguments alone. Points are offsets in pixels from the origin, with Y growing upwards. For
 * figures, lines are mapped in floating point, cut by clipLine and only then turned into window
 * pixels by pixelOf. The figures are returned as lists of shapes, in which later shapes lie over
 * earlier ones.
 */
#include "graphs/trasformate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/vgenerale.h"
#include "core/vgeneralestato.h"

namespace graphs {

SymmetryParams currentSymmetry() {
  return {symmetryKind, symmetryCentreX, symmetryCentreY, showSymmetryCentre};
}

RotoParams currentRoto() {
  return {rotoOriginX, rotoOriginY, rotoAngle, rotoNewAxes};
}

// The texts travel with the values because affineChanged compares what was typed, not the numbers.
AffineParams currentAffine() {
  AffineParams p;
  for (std::size_t i = 0; i < 6; ++i) {
    p.c[i] = affineCoefValues[i];
    p.texts[i] = affineCoefTexts[i];
  }
  p.newAxes = affineNewAxes;
  p.grid = affineGrid;
  return p;
}

// The angle goes from degrees to radians and the origin from grid units to pixels: 90 degrees
// gives about 1.5708, and originX 2 with g 40 gives A = 80.
RotoMap rotoMap(const RotoParams& p, int g) {
  RotoMap m;
  // pi in extended precision, 180 as a Single, the result kept as a Single.
  m.theta = static_cast<Single>(static_cast<long double>(p.angle) *
                                std::numbers::pi_v<long double> / static_cast<long double>(180.0f));
  m.A = p.originX * g;
  m.B = p.originY * g;
  return m;
}

// A mirrored coordinate is twice the centre minus the old one: with a = 1, scalaX = 40 and X = 30
// the result is 80 - 30 = 50. The diagonal kinds exchange pixel offsets and use neither centre nor
// scales; an unknown kind leaves the point where it is.
Offset symmetricImage(const SymmetryParams& p, const ImageView& v, Offset q) {
  const Single ax = 2 * static_cast<Single>(p.a) * v.scalaX;
  const Single by = 2 * static_cast<Single>(p.b) * v.scalaY;
  switch (p.kind) {
    case 0:
      return {ax - q.X, by - q.Y};
    case 1:
      return {ax - q.X, q.Y};
    case 2:
      return {q.X, by - q.Y};
    case 3:
      return {q.Y, q.X};
    case 4:
      return {-q.Y, -q.X};
    default:
      return q;
  }
}

namespace {

// Nearest whole number, halves to even, in floating point.
Single roundToPixel(long double v) {
  return static_cast<Single>(std::nearbyint(v));
}

}  // namespace

// The point is turned anticlockwise about the old origin, then shifted by A and B. With 90
// degrees, A = 80 and B = 0, the offset (10, 0) goes to (80, 10).
Offset rotoImage(const RotoMap& m, Offset q) {
  const long double c = std::cos(static_cast<long double>(m.theta));
  const long double s = std::sin(static_cast<long double>(m.theta));
  return {roundToPixel(m.A + q.X * c - q.Y * s), roundToPixel(m.B + q.X * s + q.Y * c)};
}

// k[0] and k[3] are shifts in units and need the scales; the other four multiply offsets already
// in pixels. With k[0] = 1, k[1] = 2, k[2] = 0, scalaX = 40 and X = 10, the new X is 40 + 20 = 60.
Offset affineImage(const AffineParams& p, const ImageView& v, Offset q) {
  const auto& k = p.c;
  const long double X = static_cast<long double>(k[0]) * v.scalaX +
                        static_cast<long double>(k[1]) * q.X + static_cast<long double>(k[2]) * q.Y;
  const long double Y = static_cast<long double>(k[3]) * v.scalaY +
                        static_cast<long double>(k[4]) * q.X + static_cast<long double>(k[5]) * q.Y;
  return {roundToPixel(X), roundToPixel(Y)};
}

namespace {

// The line between two offsets, cut to a margin of one client size around
// the client area (Liang-Barsky); false when nothing of it is left there or
// an end is not finite.
bool clipLine(const ImageView& v, long double& x1, long double& y1, long double& x2,
              long double& y2) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
    return false;
  // In window pixels these limits run from -width to 2 width and from -height to 2 height. Y grows
  // upwards, so ymin belongs to the bottom edge.
  const long double xmin = -static_cast<long double>(v.originX) - v.width;
  const long double xmax = 2.0L * v.width - v.originX;
  const long double ymin = static_cast<long double>(v.originY) - 2.0L * v.height;
  const long double ymax = static_cast<long double>(v.originY) + v.height;
  const long double dx = x2 - x1, dy = y2 - y1;
  // t0 and t1 bound the part of the line still kept, as fractions from the first end to the
  // second.
  long double t0 = 0, t1 = 1;
  const long double p[4] = {-dx, dx, -dy, dy};
  const long double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    // The line is parallel to this edge: it is either wholly outside or not limited by it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const long double r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  // The second end is moved first, because it is computed from the first end as it was given. With
  // width 400 and originX 200, a level line from X = 0 to 1200 has xmax = 600 and t1 = 0.5, so it
  // ends at 600.
  if (t1 < 1) {
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
  }
  if (t0 > 0) {
    x1 = x1 + t0 * dx;
    y1 = y1 + t0 * dy;
  }
  return true;
}

// Y is subtracted because window rows grow downwards while offsets grow upwards.
Point pixelOf(const ImageView& v, long double X, long double Y) {
  return {v.originX + roundPixel(static_cast<double>(X)),
          v.originY - roundPixel(static_cast<double>(Y))};
}

// A line between two offsets, when some of it lies near the client area.
void addLine(Figure& fig, Colour pen, int width, const ImageView& v, long double x1, long double y1,
             long double x2, long double y2) {
  if (!clipLine(v, x1, y1, x2, y2)) return;
  fig.push_back(lineShape(pen, pixelOf(v, x1, y1), pixelOf(v, x2, y2), Stroke::solid, width));
}

struct XY {
  long double x, y;
};

// The client area black (the continuity flags are the caller's).
void clearBlack(Figure& fig, const ImageView& v) {
  fig.push_back(rectangleShape(Colour::black, Colour::black, {0, 0}, {v.width, v.height}));
}

// The map must keep straight lines straight, since only the two ends of each line are mapped. The
// ticks reach 3 units to each side before mapping, so they turn and stretch with the axes.
template <class Map>
void axesAndTicks(Figure& fig, const ImageView& v, Map map, long double yHalf) {
  const long double hx = 2.0L * v.originX;
  auto line = [&](int width, XY a, XY b) {
    const XY p = map(a.x, a.y), q = map(b.x, b.y);
    addLine(fig, Colour::blue, width, v, p.x, p.y, q.x, q.y);
  };
  line(2, {-hx, 0}, {hx, 0});
  line(2, {0, yHalf}, {0, -yHalf});
  const auto us = tickOffsets(v.originX, v.gridUnit);
  const auto vs = tickOffsets(v.originY, v.gridUnit);
  for (std::size_t i = 0; i < 40; ++i) {
    line(1, {static_cast<long double>(us[i]), -3}, {static_cast<long double>(us[i]), 3});
    line(1, {-3, static_cast<long double>(vs[i])}, {3, static_cast<long double>(vs[i])});
  }
}

// The same formula as affineImage, but unrounded, so that lines are cut before they are rounded.
// The returned function holds references to p and v and must not outlive them.
auto affineMap(const AffineParams& p, const ImageView& v) {
  return [&p, &v](long double u, long double w) {
    const auto& k = p.c;
    return XY{k[0] * static_cast<long double>(v.scalaX) + k[1] * u + k[2] * w,
              k[3] * static_cast<long double>(v.scalaY) + k[4] * u + k[5] * w};
  };
}

}  // namespace

// Gives 40 consecutive multiples of the grid unit, starting left of or below the origin when it is
// positive. With origin 300 and unit 40, first is 15: the offsets run from -560 to 1000, and the
// fifteenth is 0.
std::array<int, 40> tickOffsets(int origin, int gridUnit) {
  // A unit of zero or less becomes 1, which keeps the division below valid.
  const int g = std::max(gridUnit, 1);
  std::array<int, 40> t{};
  const long long first = (2LL * origin) / g;  // truncates towards zero
  for (int i = 1; i <= 40; ++i) {
    // The product is formed in 64 bits and limited before the cast, so a huge unit cannot overflow
    // the int.
    const long long u = (i - first) * g;
    t[static_cast<std::size_t>(i - 1)] =
        static_cast<int>(std::clamp<long long>(u, -2000000000LL, 2000000000LL));
  }
  return t;
}

Shape symmetryMark(const SymmetryParams& p, const ImageView& v) {
  const double cx = v.originX + static_cast<double>(p.a) * v.scalaX;
  const double cy = v.originY - static_cast<double>(p.b) * v.scalaY;
  const int W = v.width, H = v.height, ox = v.originX, oy = v.originY;
  switch (p.kind) {
    case 0:
      return ellipseShape(Colour::red, Colour::red, {roundPixel(cx - 2), roundPixel(cy - 2)},
                          {roundPixel(cx + 2), roundPixel(cy + 2)});
    case 1:
      return lineShape(Colour::red, {roundPixel(cx), 0}, {roundPixel(cx), H});
    case 2:
      return lineShape(Colour::red, {0, roundPixel(cy)}, {W, roundPixel(cy)});
    case 3:
      // At the left edge X is -ox, so y = x gives row oy + ox; at the right edge it gives oy + ox
      // - W. With ox = 200, oy = 150 and W = 400 the line runs from (0, 350) to (400, -50).
      return lineShape(Colour::red, {0, oy + ox}, {W, oy + ox - W});
    default:
      return lineShape(Colour::red, {0, oy - ox}, {W, oy - ox + W});
  }
}

Figure disegnaNuoviAssi(const ImageView& v, const RotoMap& m) {
  Figure fig;
  clearBlack(fig, v);
  const long double c = std::cos(static_cast<long double>(m.theta));
  const long double s = std::sin(static_cast<long double>(m.theta));
  // The rotation of rotoImage without its rounding, which is left to pixelOf after the cut.
  auto P = [&](long double u, long double w) {
    return XY{m.A + u * c - w * s, m.B + u * s + w * c};
  };
  axesAndTicks(fig, v, P, 2.0L * v.originY);
  return fig;
}

Figure disegnaAssiAffini(const ImageView& v, const AffineParams& p) {
  Figure fig;
  clearBlack(fig, v);
  // Both half-lengths are 2 ox.
  axesAndTicks(fig, v, affineMap(p, v), 2.0L * v.originX);
  return fig;
}

// Unlike the two axis figures, this one does not start with a black rectangle, so it adds to what
// is already drawn. The old axes come last, in silver, to lie over the mapped grid.
Figure disegnaReticoloAffine(const ImageView& v, const AffineParams& p) {
  Figure fig;
  const auto Q = affineMap(p, v);
  const long double W = v.width;
  const auto us = tickOffsets(v.originX, v.gridUnit);
  const auto vs = tickOffsets(v.originY, v.gridUnit);
  for (std::size_t i = 0; i < 40; ++i) {
    const long double u = us[i], w = vs[i];
    XY a = Q(u, -W), b = Q(u, W);
    addLine(fig, Colour::navy, 1, v, a.x, a.y, b.x, b.y);
    a = Q(-W, w);
    b = Q(W, w);
    addLine(fig, Colour::navy, 1, v, a.x, a.y, b.x, b.y);
  }
  fig.push_back(lineShape(Colour::silver, {0, v.originY}, {v.width, v.originY}));
  fig.push_back(lineShape(Colour::silver, {v.originX, 0}, {v.originX, v.height}));
  return fig;
}

// A set flag forces a change even when the parameters are equal, so the saved picture is not
// reused.
bool symmetryChanged(const SymmetryParams& shown, const SymmetryParams& stored, bool changed) {
  return changed || !(shown == stored);
}

bool rotoChanged(const RotoParams& shown, const RotoParams& stored, bool changed) {
  return changed || !(shown == stored);
}

// Coefficients are compared as typed: \"1\" and \"1.0\" count as different although their values
// are equal.
bool affineChanged(const AffineParams& shown, const AffineParams& opened) {
  return shown.texts != opened.texts || shown.grid != opened.grid ||
         shown.newAxes != opened.newAxes;
}

// The names follow the order of the coefficients. If fields 1 and 4 fail, b and b' are listed; if
// none fails, the opening words are returned alone.
std::string affineErrorMessage(const std::array<bool, 6>& fieldOk) {
  static const char* const names[6] = {"a  ", "b  ", "c  ", "a'  ", "b'  ", "c'  "};
  std::string m = "Errore in:  ";
  for (std::size_t i = 0; i < 6; ++i)
    if (!fieldOk[i]) m += names[i];
  return m;
}

// The coordinates enabled are those symmetricImage uses for the kind. Any other value, including
// the -1 of a button group with nothing checked, disables both.
CentreControls centreControlsFor(int kind) {
  switch (kind) {
    case 0:
      return {true, true};
    case 1:
      return {true, false};
    case 2:
      return {false, true};
    default:
      return {false, false};
  }
}

}  // namespace graphs
