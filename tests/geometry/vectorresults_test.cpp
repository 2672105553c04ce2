// The results of the two vector tools against values computed apart from
// them (by hand and with a short script: trigonometric tips rounded from
// Singles, sums and differences, the product as |a| |b| sin of the angle
// found by acos with the sign of the turn, decompositions solved as a 2 x 2
// system), for entries in every quadrant, on the axes and at the edges of
// the dialogs' ranges.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/vgenerale.h"
#include "geometry/cartesianemath.h"
#include "geometry/imcompmath.h"
#include "geometry/immivetmath.h"
#include "geometry/vettorimath.h"

namespace geometry {
namespace {

constexpr int W = 1008, H = 600, top = 30, bar = 26;
const double pi = std::acos(-1.0);

// The arrows of a figure (shaft followed by its head).
std::vector<std::pair<Point, Point>> arrows(const Figure& f) {
  std::vector<std::pair<Point, Point>> out;
  for (std::size_t i = 0; i + 1 < f.size(); ++i)
    if (f[i].kind == Shape::Kind::polyline && f[i].points.size() == 2 &&
        f[i + 1].kind == Shape::Kind::polygon && f[i + 1].points.size() == 3 &&
        f[i + 1].points[1] == f[i].points[1])
      out.emplace_back(f[i].points[0], f[i].points[1]);
  return out;
}

// The dialog of the vector operations: application points and moduli in
// units, angles in degrees.
struct Entry {
  int x0, y0, m0, a0, x1, y1, m1, a1;
};

VectorRun byDialog(VectorModel& m, int operation, const Entry& e, int line1 = 5, int line2 = 130) {
  DativetForm f = openDativet(m, operation);
  f.x[0].position = e.x0;
  f.y[0].position = e.y0;
  f.modulus[0].position = e.m0;
  f.angle[0].position = e.a0;
  f.x[1].position = e.x1;
  f.y[1].position = e.y1;
  f.modulus[1].position = e.m1;
  f.angle[1].position = e.a1;
  f.angle[2].position = line1;
  f.angle[3].position = line2;
  commitDativet(f, m);
  NewDrawingChoice c;
  c.operation = operation;
  c.inputByDialog = true;
  m.dialogDrawing(c);
  return m.result();
}

class VectorResults : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    m.create(W, H, top, bar);
  }
  VectorModel m;
};

TEST_F(VectorResults, SumsDifferencesAndProductsInEveryQuadrant) {
  struct Case {
    Entry e;
    Point tip0, tip1;  // window pixels
    const char* sum;
    const char* difference;
    const char* product;  // V1 from V0's application point
    double angle;         // between V0 and V1, degrees
  };
  const Case cases[] = {
      // Perpendicular, along the axes: R (120, -50), 13; c = 120 x 50.
      {{20, 30, 12, 0, 20, 30, 5, 90},
       {320, 300},
       {200, 250},
       "R = 13.000",
       "R = 13.000",
       "R = 60.000",
       90},
      // 180 and 270 degrees: negative components; R (-100, 100).
      {{50, 20, 10, 180, 30, 40, 10, 270},
       {400, 400},
       {300, 300},
       "R = 14.142",
       "R = 14.142",
       "R = 100.00",
       90},
      // Third and fourth quadrants; c = 100182 cut to 6 characters.
      {{60, 30, 25, 225, 10, 20, 40, 315},
       {423, 477},
       {383, 683},
       "R = 47.206",
       "R = 47.206",
       "R = 1001.8",
       90},
      // 359 and 1 degree at the largest modulus: nearly parallel.
      {{70, 50, 40, 359, 5, 10, 40, 1},
       {1100, 107},
       {450, 493},
       "R = 80.000",
       "R = 1.400",
       "R = 56.000",
       2.0051},
      // Opposite vectors: a zero resultant, c = 0.
      {{40, 30, 15, 135, 40, 30, 15, 315},
       {294, 194},
       {506, 406},
       "R = 0.000",
       "R = 29.981",
       "R = 0.000",
       180},
      // Clockwise from V0 to V1: a negative product.
      {{40, 30, 20, 90, 40, 30, 10, 0},
       {400, 100},
       {500, 300},
       "R = 22.361",
       "R = 22.361",
       "R = -200.0",
       90},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.e.a0) + " and " + std::to_string(c.e.a1);
    byDialog(m, resultantOp, c.e);
    EXPECT_EQ((Point{m.endX[0], m.endY[0]}), c.tip0) << what;
    EXPECT_EQ((Point{m.endX[1], m.endY[1]}), c.tip1) << what;
    EXPECT_EQ(m.labels[2], c.sum) << what;
    byDialog(m, differenceOp, c.e);
    EXPECT_EQ(m.labels[2], c.difference) << what;
    const VectorRun run = byDialog(m, productOp, c.e);
    EXPECT_EQ(m.labels[2], c.product) << what;
    // The arc turns counter-clockwise from V0 to V1: the angle between
    // them when the product is positive, its complement to 360 otherwise.
    const Shape* arc = nullptr;
    for (const Shape& s : run.picture)
      if (s.kind == Shape::Kind::arc) arc = &s;
    ASSERT_NE(arc, nullptr) << what;
    const Point s0{m.startX[0], m.startY[0]};
    auto dir = [&](Point p) { return std::atan2(s0.y - p.y, p.x - s0.x) * 180 / pi; };
    if (arc->points[2] == arc->points[3]) continue;  // opposite tips: no turn to check
    double sweep = std::fmod(dir(arc->points[3]) - dir(arc->points[2]) + 720, 360);
    const bool positive = c.product[4] != '-' && std::string(c.product) != "R = 0.000";
    if (!positive) sweep = 360 - sweep;
    EXPECT_NEAR(sweep, c.angle, 0.05) << what;
  }
}

TEST_F(VectorResults, ComponentsAlongTwoLines) {
  struct Case {
    int m0, a0, line1, line2;
    const char* first;   // along line 2
    const char* second;  // along line 1
    Point tip1, tip2;    // the components' tips
  };
  // V0 from (500, 300); V = a u1 + b u2 solved apart.
  const Case cases[] = {
      {20, 45, 0, 90, "V = 14.100", "V = 14.100", {500, 159}, {641, 300}},
      {20, 45, 90, 0, "V = 14.100", "V = 14.100", {641, 300}, {500, 159}},
      {15, 200, 30, 120, "V = 2.633", "V = 14.761", {487, 277}, {372, 374}},
      {10, 300, 170, 45, "V = 9.399", "V = 11.826", {434, 366}, {616, 321}},
      {30, 90, 60, 120, "V = 17.321", "V = 17.321", {413, 150}, {587, 150}},
      {12, 0, 10, 350, "V = 6.093", "V = 6.093", {560, 311}, {560, 289}},
  };
  for (const Case& c : cases) {
    const std::string what =
        std::to_string(c.a0) + " on " + std::to_string(c.line1) + ", " + std::to_string(c.line2);
    const VectorRun run =
        byDialog(m, componentsOp, {50, 30, c.m0, c.a0, 40, 30, 10, 130}, c.line1, c.line2);
    EXPECT_EQ(m.labels[0], c.first) << what;
    EXPECT_EQ(m.labels[1], c.second) << what;
    const auto a = arrows(run.after);
    ASSERT_EQ(a.size(), 2u) << what;
    EXPECT_EQ(a[0].first, (Point{500, 300})) << what;
    EXPECT_EQ(a[0].second, c.tip1) << what;
    EXPECT_EQ(a[1].second, c.tip2) << what;
  }
}

// V0 (200, 0) from (100, 550) on lines at 60 and 120 degrees: the
// components (100, -173) and (100, 173) (y downward). Along 60 degrees the
// crossing is at (200, 723), below the window: the message; at zoom 2 it is
// at (352, 512) and both components show, of the same length.
TEST_F(VectorResults, ComponentsOutsideTheWindowShowOnceZoomed) {
  m.layer.showSequence = true;
  VectorRun run = byDialog(m, componentsOp, {10, 5, 20, 0, 40, 30, 10, 130}, 60, 120);
  EXPECT_TRUE(arrows(run.after).empty());
  EXPECT_TRUE(m.noteVisible);
  run = m.zoomClick();
  EXPECT_FALSE(m.noteVisible);
  EXPECT_EQ(m.labels[0], "V = 20.000");
  EXPECT_EQ(m.labels[1], "V = 20.000");
  const auto a = arrows(run.after);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].first, (Point{302, 425}));   // Z(100, 550)
  EXPECT_EQ(a[0].second, (Point{352, 512}));  // Z(200, 723): 511.5 to even
  EXPECT_EQ(a[1].second, (Point{352, 338}));  // Z(200, 377): 338.5 to even
}

// The Cartesian tool: vectors from the centre (504, 300), y upward.
class CartesResults : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    m.create(W, H, top, bar);
  }
  // Both vectors by the dialog, as components (kind 0: p, q are x, y) or
  // as modulus and angle (kind 1: p, q are modulus, degrees).
  void entered(int operation, int kind, int p0, int q0, int p1, int q1) {
    CompoForm f = openCompo(m);
    f.chooseKind(kind);
    (kind == 0 ? f.x : f.modulus)[0].position = p0;
    (kind == 0 ? f.y : f.angle)[0].position = q0;
    (kind == 0 ? f.x : f.modulus)[1].position = p1;
    (kind == 0 ? f.y : f.angle)[1].position = q1;
    commitCompo(f, m);
    m.dialogDrawing(operation);
  }
  CartesModel m;
};

TEST_F(CartesResults, ModulusAndAngleOrComponentsInEveryQuadrant) {
  struct Case {
    int kind, p0, q0, p1, q1;
    const char *v0, *v1, *sum, *product;
  };
  const Case cases[] = {
      // 180 and 270 degrees: no "-0" from the tiny cosines.
      {1, 100, 180, 50, 270, "V0(-100; 0) = 100", "V1(0; -50) = 50", "R = (-100; -50) = 112",
       "R = 5000"},
      // 359 and 1 degree at the largest modulus: 400 x 400 x sin 2.
      {1, 400, 359, 400, 1, "V0(400; -7) = 400", "V1(400; 7) = 400", "R = (800; 0) = 800",
       "R = 5584"},
      // A vector of modulus 0 and one at 90 degrees.
      {1, 0, 45, 150, 90, "V0(0; 0) = 0", "V1(0; 150) = 150", "R = (0; 150) = 150", "R = 0"},
      // From V0 at 300 to V1 at 210 is clockwise: negative.
      {1, 200, 300, 100, 210, "V0(100; -173) = 200", "V1(-87; -50) = 100", "R = (13; -223) = 224",
       "R = -20000"},
      // Components: 30 x (-120) - 40 x (-50).
      {0, 30, 40, -50, -120, "V0(30; 40) = 50", "V1(-50; -120) = 130", "R = (-20; -80) = 82",
       "R = -1600"},
      // The ends of the ranges: x from -504 to 504, y from -287 to 287.
      {0, -504, 287, 504, -287, "V0(-504; 287) = 580", "V1(504; -287) = 580", "R = (0; 0) = 0",
       "R = 0"},
  };
  for (const Case& c : cases) {
    const std::string what = c.v0;
    entered(cartesResultant, c.kind, c.p0, c.q0, c.p1, c.q1);
    EXPECT_EQ(m.labels[0], c.v0) << what;
    EXPECT_EQ(m.labels[1], c.v1) << what;
    m.result();
    EXPECT_EQ(m.labels[2], c.sum) << what;
    entered(cartesProduct, c.kind, c.p0, c.q0, c.p1, c.q1);
    m.result();
    EXPECT_EQ(m.labels[2], c.product) << what;
  }
}

// Drawn with the mouse: moduli with 2 decimals, a tip released outside the
// window kept where it was released.
TEST_F(CartesResults, MouseVectorsToTheCornerAndBeyondTheWindow) {
  struct Case {
    Point tip0, tip1;
    const char *v0, *v1, *sum, *product;
  };
  const Case cases[] = {
      {{1007, 599},
       {-200, 700},
       "V0(503; -299) = 585.16",
       "V1(-704; -400) = 809.70",
       "R = (-201; -699) = 727",
       "R = -411696"},
      {{505, 299}, {501, 296}, "V0(1; 1) = 1.41", "V1(-3; 4) = 5.00", "R = (-2; 5) = 5", "R = 7"},
  };
  for (const Case& c : cases) {
    for (int op : {cartesResultant, cartesProduct}) {
      m.startMouseInput(op);
      m.press(c.tip0.x, c.tip0.y);
      m.release(c.tip0.x, c.tip0.y);
      m.press(c.tip1.x, c.tip1.y);
      m.release(c.tip1.x, c.tip1.y);
      EXPECT_EQ(m.labels[0], c.v0);
      EXPECT_EQ(m.labels[1], c.v1);
      m.result();
      EXPECT_EQ(m.labels[2], op == cartesResultant ? c.sum : c.product) << c.v0;
    }
  }
}

}  // namespace
}  // namespace geometry

namespace geometry {
namespace {

// Three frames in every four half steps (Round(t) odd at t = 1, 3, 5, ...),
// the last one at the goal s - o; a long slide counts whole halves.
TEST(VectorSlide, FramesOfALongSlide) {
  const std::vector<SlideFrame> f = slideFrames({3000, 2000}, -1000, 400);
  ASSERT_EQ(f.size(), 1500u);
  EXPECT_FLOAT_EQ(f.back().t, 1000);
  EXPECT_EQ(f.back().at, (Point{4000, 1600}));
  // o t / D at t = 0.5, 1.5, 3.5: (-0.5, 0.2), (-1.5, 0.6), (-3.5, 1.4).
  EXPECT_EQ(f[0].at, (Point{3000, 2000}));
  EXPECT_EQ(f[1].at, (Point{3002, 1999}));
  EXPECT_EQ(f[4].at, (Point{3004, 1999}));
}

}  // namespace
}  // namespace geometry
