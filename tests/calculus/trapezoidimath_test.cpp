#include "calculus/trapezoidimath.h"

#include <gtest/gtest.h>

namespace calculus {
namespace {

// Client 1008 x 600 on a screen 1024 wide: s0 = 1025, A = 100 * 600.
constexpr int W = 1008, H = 600, screen = 1024;

TrapModel opened(int kind) {
  TrapModel m;
  m.create(W, H, screen);
  m.reset(kind, W);
  return m;
}

TEST(StripSums, ExactAreaIsTheLimitOfBothSums) {
  // 60000 + 1025^2 (5/128 + 3/(1280 pi)).
  EXPECT_NEAR(exactArea(W, H, 1025), 101823.846, 0.0005);
  const TrapModel m = opened(bothKinds);
  EXPECT_EQ(m.panels.exact, "S = 101823.846");
  double gap = 1e300;
  for (int n = 2; n <= maxStrips; ++n) {
    const StripSums s = stripSums(1025, n);
    SCOPED_TRACE(n);
    EXPECT_LT(60000 + s.lower, m.exact);
    EXPECT_GT(60000 + s.upper, m.exact);
    EXPECT_LT(s.upper - s.lower, gap);
    gap = s.upper - s.lower;
  }
}

TEST(StripSums, PanelsOfTwoAndOfAHundredAndThirtyStrips) {
  TrapModel m = opened(bothKinds);
  EXPECT_EQ(m.n, 2);
  m.step(bothKinds, W, H);  // the first paint
  EXPECT_EQ(m.panels.upper, "S = 120057.889");
  EXPECT_EQ(m.panels.lower, "s = 82572.021");
  EXPECT_EQ(m.panels.width, " s = 126.0000");
  for (int i = 0; i < 200; ++i) m.mouseDown();
  EXPECT_EQ(m.n, maxStrips);
  m.step(bothKinds, W, H);
  EXPECT_EQ(m.panels.upper, "S = 102112.093");
  EXPECT_EQ(m.panels.lower, "s = 101535.387");
  EXPECT_EQ(m.panels.width, " s = 1.9385");
}

TEST(StripSums, ResetShowsOneStripAndLeavesTwo) {
  TrapModel m;
  m.create(W, H, screen);
  m.reset(inscribedKind, W);
  // 60000 + (1025 / 4) h(25) held in a Single.
  EXPECT_EQ(m.panels.upper, "S = 134971.734");
  EXPECT_EQ(m.panels.lower, "s = 60000.000");
  EXPECT_EQ(m.panels.width, " s = 252.0000");
  EXPECT_TRUE(m.panels.lowerShown);
  EXPECT_FALSE(m.panels.upperShown);
  EXPECT_FALSE(m.tipoEnabled);
  EXPECT_EQ(m.n, 2);
  // Enter and a repaint draw the current n; a click adds one first.
  m.step(inscribedKind, W, H);
  m.step(inscribedKind, W, H);
  EXPECT_EQ(m.n, 2);
  EXPECT_TRUE(m.tipoEnabled);
  m.mouseDown();
  m.step(inscribedKind, W, H);
  EXPECT_EQ(m.n, 3);
  EXPECT_EQ(m.panels.width, " s = 84.0000");
  m.reset(circumscribedKind, W);
  EXPECT_EQ(m.n, 2);
  EXPECT_TRUE(m.panels.upperShown);
  EXPECT_FALSE(m.panels.lowerShown);
}

TEST(StripSums, BasePictureClosesTheCurveDownToTheAxis) {
  const Figure f = trapBase(W, H, 1025, 14);
  const Shape& curve = f[f.size() - 2];
  ASSERT_EQ(curve.points.size(), 28u);
  EXPECT_EQ(curve.pen, Colour::red);
  EXPECT_EQ(curve.points[0], (Point{126, 540}));
  EXPECT_EQ(curve.points[1], (Point{126, 420}));
  // t = 25: x = 126 + nint(256.25), h = 1025 (sin(5 pi / 3) / 32 + 25 / 80).
  EXPECT_EQ(curve.points[26], (Point{382, 420 - 293}));
  EXPECT_EQ(curve.points[27], (Point{382, 540}));
  EXPECT_EQ(f.back().kind, Shape::Kind::fillSurface);
  EXPECT_EQ(f.back().points[0], (Point{144, 480}));
  EXPECT_EQ(f[1].points, (std::vector<Point>{{50, 60}, {53, 65}, {47, 65}}));  // y arrowhead
  EXPECT_EQ(f[3].points, (std::vector<Point>{{453, 540}, {448, 543}, {448, 537}}));
  EXPECT_EQ(f[5].points[0], (Point{50 - 14, 60}));  // "y"
}

TEST(StripSums, RectanglesOfTwoStrips) {
  const Figure f = trapStrips(bothKinds, W, H, 1025, 2);
  ASSERT_EQ(f.size(), 18u);  // t = 0, 12.5, 25
  // t = 12.5: x = 126 + nint(128.125) = 254; h = 16.015625 + 160.15625.
  const int y = 420 - 176;
  // Upper: the right edge up to the next top, the top at this height, the
  // fill of the black part above the curve.
  EXPECT_EQ(f[6].points, (std::vector<Point>{{254, 540}, {254, 127}}));
  EXPECT_EQ(f[7].points, (std::vector<Point>{{126, y}, {254, y}}));
  EXPECT_EQ(f[8].points[0], (Point{190, y + 2}));
  EXPECT_EQ(f[8].target, Colour::black);
  EXPECT_EQ(f[8].brush, Colour::aqua);
  // Lower: the top at the left end's height, the white part filled yellow.
  EXPECT_EQ(f[10].points, (std::vector<Point>{{126, 420}, {254, 420}}));
  EXPECT_EQ(f[11].points[0], (Point{190, 480}));
  EXPECT_EQ(f[11].target, Colour::white);
  EXPECT_EQ(f[11].brush, Colour::yellow);
  EXPECT_EQ(trapStrips(inscribedKind, W, H, 1025, 130).size(), 131u * 3);
}

}  // namespace
}  // namespace calculus
