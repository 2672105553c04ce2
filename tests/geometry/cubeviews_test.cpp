// The cube's rotations against a cube turned by rotation matrices: each
// face's outward normal is turned about the axes, and a face shows where its
// normal points toward the viewer of the view's parallel projection (the
// direction the projection flattens, from the vertex offsets and the axis's
// drawn length). Every frame of the animation must show exactly those faces.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "geometry/cubomath.h"

namespace geometry {
namespace {

using Vec = std::array<double, 3>;

// Turned by phi radians (right-handed) about the axis 0 x, 1 y, 2 z.
Vec turned(const Vec& v, int axis, double phi) {
  const double c = std::cos(phi), s = std::sin(phi);
  const int i = (axis + 1) % 3, j = (axis + 2) % 3;
  Vec r = v;
  r[static_cast<std::size_t>(i)] =
      c * v[static_cast<std::size_t>(i)] - s * v[static_cast<std::size_t>(j)];
  r[static_cast<std::size_t>(j)] =
      s * v[static_cast<std::size_t>(i)] + c * v[static_cast<std::size_t>(j)];
  return r;
}

double dot(const Vec& a, const Vec& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Face -> outward normal; at rest 2 +X, 3 +Y, 1 +Z, 5 -X, 4 -Y, 6 -Z.
using Orientation = std::map<int, Vec>;
Orientation atRest() {
  return {{2, {1, 0, 0}},  {3, {0, 1, 0}},  {1, {0, 0, 1}},
          {5, {-1, 0, 0}}, {4, {0, -1, 0}}, {6, {0, 0, -1}}};
}
Orientation turnedAll(const Orientation& o, int axis, double phi) {
  Orientation r;
  for (const auto& [face, n] : o) {
    Vec t = turned(n, axis, phi);
    for (double& x : t) x = std::round(x * 1e9) / 1e9;  // keep quarter turns whole
    r[face] = t;
  }
  return r;
}

// The direction toward the viewer of each view. A vertex at angle theta of
// the square of half side L (circumradius 1) and the axis's ends at +-L:
//   x view: screen = X (-B, Wh) / L + Y (S / 1.8, 0) + Z (0, -S / 2), with
//     Y = -cos theta, Z = -sin theta, B = (3u) div 2, Wh = w div 2;
//   y view: screen = X (-0.9 S / 4, 0.7 S / 4) + Y (4u / L, 0) + Z (0, -S / 2),
//     with X = -cos theta, Z = sin theta;
//   z view: screen = X (-1.3 S / 5, S / 5) + Y (S / 1.8, 0) + Z (0, -T / L),
//     with X = sin theta, Y = -cos theta, T = (9w) div 5.
// The viewer looks along the null direction of the 2 x 3 map (the cross
// product of its rows), taken toward the positive end of the drawn axis.
Vec viewer(int axis, const CubeGeometry& g) {
  const double S = g.cubeSize, L = 1 / std::sqrt(2.0);
  const double u = g.narrowUnit;
  Vec r1, r2;
  if (axis == axisX) {
    r1 = {-((3 * g.narrowUnit) / 2) / L, S / 1.8, 0};
    r2 = {(g.wideUnit / 2) / L, 0, -S / 2};
  } else if (axis == axisY) {
    r1 = {-0.9 * S / 4, 4 * u / L, 0};
    r2 = {0.7 * S / 4, 0, -S / 2};
  } else {
    r1 = {-1.3 * S / 5, S / 1.8, 0};
    r2 = {S / 5, 0, -((9 * g.wideUnit) / 5) / L};
  }
  Vec v{r1[1] * r2[2] - r1[2] * r2[1], r1[2] * r2[0] - r1[0] * r2[2],
        r1[0] * r2[1] - r1[1] * r2[0]};
  if (v[static_cast<std::size_t>(axis)] < 0)
    for (double& x : v) x = -x;
  return v;
}

int faceOfColour(Colour c) {
  for (int f = 1; f <= 6; ++f)
    if (faceColour(f) == c) return f;
  return 0;
}

// Checks one drawn frame: the faces whose normals point toward the viewer
// are drawn, and only they (a face seen edge on may go either way).
void expectVisible(const CubeFrame& frame, int axis, const Orientation& o, const CubeGeometry& g,
                   const std::string& what) {
  const Vec v = viewer(axis, g);
  const double eps = 1e-6 * std::sqrt(dot(v, v));
  std::set<int> drawn;
  for (const FilledQuad& q : frame.faces) drawn.insert(faceOfColour(q.fill));
  for (const auto& [face, n] : o) {
    const double d = dot(n, v);
    if (d > eps) {
      EXPECT_TRUE(drawn.count(face)) << what << ": face " << face << " hidden";
    } else if (d < -eps) {
      EXPECT_FALSE(drawn.count(face)) << what << ": face " << face << " drawn";
    }
  }
}

constexpr double quarter = 1.5707963267948966;

// Drives the demonstration through the settings, checking every frame
// against the orientation turned continuously by (angle - 50) x 0.9 degrees
// (a growing angle is anticlockwise, +90 degrees per 100 units), and the
// orientation after each rotation by whole quarter turns.
void runAndCheck(const RotationSettings& s, int screenWidth) {
  CuboModel model(cubeGeometry(1200, 800, screenWidth, 30));
  model.beginNewRotations();
  model.acceptNewRotations(s);
  const int first = s.axis[0];
  while (model.timerEnabled[static_cast<std::size_t>(first)]) model.tick(first);
  Orientation o = atRest();
  for (int n = 1; n <= 3; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    const int axis = s.axis[i];
    const std::string what = "screen " + std::to_string(screenWidth) + " rotation " +
                             std::to_string(n) + " axis " + std::to_string(axis) + " q " +
                             std::to_string(s.quarterTurns[i]) + (s.clockwise[i] ? " cw" : " acw");
    model.startRotation(n);
    for (int k = 0; k < 1000 && model.timerEnabled[static_cast<std::size_t>(axis)]; ++k) {
      const int angle = model.turnAngle[static_cast<std::size_t>(axis)];
      const TickResult t = model.tick(axis);
      if (!t.drawn) continue;
      const double phi = (angle - 50) * quarter / 100;
      expectVisible(t.frame, axis, turnedAll(o, axis, phi), model.geometry,
                    what + " angle " + std::to_string(angle));
    }
    ASSERT_FALSE(model.timerEnabled[static_cast<std::size_t>(axis)]) << what;
    const int q = s.quarterTurns[i];
    o = turnedAll(o, axis, (s.clockwise[i] ? -q : q) * quarter);
    // The rings the bookkeeping leaves: front (+X), right (+Y), top (+Z).
    auto faceAt = [&](Vec d) {
      for (const auto& [face, nrm] : o)
        if (nrm == d) return face;
      return 0;
    };
    EXPECT_EQ(model.rings.y[0], faceAt({1, 0, 0})) << what;
    EXPECT_EQ(model.rings.x[0], faceAt({0, 1, 0})) << what;
    EXPECT_EQ(model.rings.x[1], faceAt({0, 0, 1})) << what;
    EXPECT_EQ(model.rings.z[2], faceAt({-1, 0, 0})) << what;
    EXPECT_EQ(model.rings.z[3], faceAt({0, -1, 0})) << what;
    EXPECT_EQ(model.rings.y[3], faceAt({0, 0, -1})) << what;
  }
}

TEST(CubeViews, EveryFrameShowsTheFacesTurnedTowardTheViewer) {
  struct Case {
    std::array<Byte, 3> axis, turns;
    std::array<bool, 3> clockwise;
  };
  const Case cases[] = {
      {{0, 1, 2}, {2, 1, 3}, {true, true, true}},     // the defaults
      {{0, 1, 2}, {3, 3, 3}, {false, false, false}},  // every angle, the other way
      {{2, 2, 2}, {1, 3, 2}, {false, true, false}},   // one axis three times
      {{1, 0, 1}, {3, 1, 2}, {true, false, true}},    // y about a turned x
      {{2, 0, 1}, {1, 1, 1}, {false, true, false}},
  };
  for (int sw : {1920, 1366, 1024}) {
    for (const Case& c : cases) {
      RotationSettings s;
      s.axis = c.axis;
      s.quarterTurns = c.turns;
      s.clockwise = c.clockwise;
      runAndCheck(s, sw);
    }
  }
}

// Any three rotations, composed in their order: the rings against the
// normals turned by the matrices.
TEST(CubeViews, EveryThreeRotationsComposeInOrder) {
  for (int a = 0; a < 24 * 24 * 24; ++a) {
    FaceRings rings;
    Orientation o = atRest();
    int code = a;
    for (int k = 0; k < 3; ++k) {
      const int t = code % 24;
      code /= 24;
      const int axis = t / 8, q = (t / 2) % 4;
      const bool cw = t % 2 == 0;
      turnRing(rings, axis, q, cw);
      o = turnedAll(o, axis, (cw ? -q : q) * quarter);
    }
    std::map<std::array<double, 3>, int> at;
    for (const auto& [face, n] : o) at[n] = face;
    const FaceRings expected{
        {static_cast<Byte>(at[{0, 1, 0}]), static_cast<Byte>(at[{0, 0, 1}]),
         static_cast<Byte>(at[{0, -1, 0}]), static_cast<Byte>(at[{0, 0, -1}])},
        {static_cast<Byte>(at[{1, 0, 0}]), static_cast<Byte>(at[{0, 0, 1}]),
         static_cast<Byte>(at[{-1, 0, 0}]), static_cast<Byte>(at[{0, 0, -1}])},
        {static_cast<Byte>(at[{1, 0, 0}]), static_cast<Byte>(at[{0, 1, 0}]),
         static_cast<Byte>(at[{-1, 0, 0}]), static_cast<Byte>(at[{0, -1, 0}])}};
    ASSERT_EQ(rings, expected) << "sequence " << a;
  }
}

}  // namespace
}  // namespace geometry
