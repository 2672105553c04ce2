#include "calculus/derivatamath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

namespace calculus {
namespace {

// Client 1008 x 600 on a screen 1024 wide: u = 16, 160 pixels a unit.
constexpr int W = 1008, H = 600, screen = 1024;

const DerivMetrics metrics{7, 36, 14, 21, 28, 24, 13, 13};

DerivModel opened(bool differential, int degree, int position) {
  DerivModel m(differential);
  m.create(screen);
  m.abscissaClick(position);
  m.reset(degree - 1, position, W, H, metrics);
  return m;
}

std::string after(const std::string& text, const std::string& prefix) {
  EXPECT_EQ(text.substr(0, prefix.size()), prefix);
  return text.substr(prefix.size());
}

// (degree, x0) -> y' = c d x0^(d-1); the first secant, 1.2 to the right:
// delta y = c ((x0 + 1.2)^d - x0^d) and its slope delta y / 1.2.
TEST(Derivative, FirstSecantAndDerivative) {
  const std::tuple<int, int, const char*, const char*, const char*> cases[] = {
      {2, 7, "0.700000", "1.560000", "1.300000"},
      {4, 12, "0.691200", "3.110400", "2.592000"},
      {3, 5, "0.150000", "0.957600", "0.798000"},
  };
  for (const auto& [degree, position, derivative, dy, slope] : cases) {
    DerivModel m = opened(false, degree, position);
    SCOPED_TRACE(degree);
    EXPECT_EQ(m.panels.derivative, "y' (" + m.abscissaText + ") = " + derivative);
    EXPECT_FALSE(m.panels.secantShown);
    ASSERT_TRUE(m.step(W, H).drawn);
    EXPECT_TRUE(m.panels.secantShown);
    EXPECT_FALSE(m.panels.differentialShown);
    EXPECT_EQ(m.panels.dx, "x = 1.200000");
    EXPECT_EQ(after(m.panels.dy, "y = "), dy);
    EXPECT_EQ(after(m.panels.slope, "y /   x = "), slope);
  }
  EXPECT_EQ(opened(false, 4, 12).abscissaText, "1.2");
}

TEST(Derivative, StopsWhenTheSecondPointReachesTheFirst) {
  DerivModel m = opened(false, 2, 7);
  int drawn = 0;
  while (m.step(W, H).drawn) ++drawn;
  EXPECT_EQ(drawn, 64);
  EXPECT_FALSE(m.continuaEnabled);
  EXPECT_TRUE(m.aggiornaEnabled);
  const Single t = m.t;
  const std::string slope = m.panels.slope;
  // Enter after the stop repeats the stop.
  EXPECT_FALSE(m.step(W, H).drawn);
  EXPECT_EQ(m.t, t);
  EXPECT_EQ(m.panels.slope, slope);
  // A new reset starts again.
  m.reset(1, 7, W, H, metrics);
  EXPECT_TRUE(m.continuaEnabled);
  EXPECT_FALSE(m.aggiornaEnabled);
  EXPECT_FALSE(m.panels.secantShown);
  EXPECT_TRUE(m.step(W, H).drawn);
}

// Degree 1 at x0 = 1.1: the slopes of the 53 steps as the singles X0f, Y0f,
// Xqf, Yqf and their quotient give them (the coordinates rounded
// separately, so the last steps drift from 1).
TEST(Derivative, SlopesOfTheLineCarryTheSingleRoundings) {
  DerivModel m = opened(false, 1, 11);
  std::vector<std::string> slopes;
  while (m.step(W, H).drawn) slopes.push_back(after(m.panels.slope, "y /   x = "));
  ASSERT_EQ(slopes.size(), 53u);
  for (int i = 0; i < 49; ++i) EXPECT_EQ(slopes[i], "1.000000") << i;
  EXPECT_EQ(slopes[49], "1.000001");
  EXPECT_EQ(slopes[50], "1.000002");
  EXPECT_EQ(slopes[51], "1.000004");
  EXPECT_EQ(slopes[52], "1.000024");
  EXPECT_EQ(m.panels.derivative, "y' (1.1) = 1.000000");
}

TEST(Derivative, StepDrawsProjectionsSecantAndIncrements) {
  DerivModel m = opened(false, 2, 7);
  // P0: X0f = 50.4 + 112, Y0f = 540 - 160 * 0.245.
  EXPECT_EQ(m.X0, 162);
  EXPECT_EQ(m.Y0, 501);
  const Figure f = m.step(W, H).figure;
  ASSERT_EQ(f.size(), 4u);
  // Q: 50.4 + 160 * 1.9 = 354.4, 540 - 160 * 1.805 = 251.2.
  EXPECT_EQ(f[0].stroke, Stroke::dotted);
  EXPECT_EQ(f[0].points, (std::vector<Point>{{50, 251}, {354, 251}, {354, 540}}));
  // The secant of slope 1.3 from its crossing with the axis,
  // 162 - nint(39.2 / 1.3), to 11W/20 = 554.4: 251 - nint(200.4 * 1.3).
  EXPECT_EQ(f[1].points, (std::vector<Point>{{162 - 30, 540}, {554, 251 - 261}}));
  EXPECT_EQ(f[2].pen, Colour::aqua);
  EXPECT_EQ(f[2].points, (std::vector<Point>{{162, 501}, {354, 501}}));
  EXPECT_EQ(f[3].pen, Colour::yellow);
  EXPECT_EQ(f[3].points, (std::vector<Point>{{354, 501}, {354, 251}}));
}

TEST(Derivative, PictureAndFormulaBoxes) {
  DerivModel m(false);
  m.create(screen);
  const DerivModel::Drawing d = m.reset(1, 7, W, H, metrics);
  const Figure& p = d.picture;
  EXPECT_EQ(p[0].kind, Shape::Kind::clear);
  EXPECT_EQ(p[1].points, (std::vector<Point>{{50, 540}, {50, 60}}));
  EXPECT_EQ(p[3].points, (std::vector<Point>{{50, 540}, {504, 540}}));
  const Shape& ticks = p[5];
  ASSERT_EQ(ticks.points.size(), 2u * (28 + 34));
  EXPECT_EQ(ticks.points[0], (Point{66, 538}));
  EXPECT_EQ(ticks.points[18], (Point{210, 535}));  // the tenth reaches further
  EXPECT_EQ(ticks.points[19], (Point{210, 545}));
  EXPECT_EQ(ticks.points[56], (Point{48, 524}));
  // P0's projections: 160 * 0.7 = 112, 160 * 0.245 = 39.2.
  EXPECT_EQ(p[6].points, (std::vector<Point>{{50, 501}, {162, 501}, {162, 540}}));
  EXPECT_EQ(p[6].stroke, Stroke::dotted);
  EXPECT_EQ(p[7].text, "0");
  EXPECT_EQ(p[7].points[0], (Point{50 - 3, 545}));
  EXPECT_EQ(p[10].points[0], (Point{50 - 36, 540 - 160 - 3}));
  // The curve: from O by tenths until a point lies beyond W div 2 or above
  // the picture; here it leaves by the top at x = 2.6, 540 - nint(80 x^2) = -1.
  const Shape& curve = p.back();
  EXPECT_EQ(curve.pen, Colour::fuchsia);
  EXPECT_EQ(curve.points[0], (Point{50, 540}));
  EXPECT_EQ(curve.points[1], (Point{66, 539}));  // 160 * 0.005 = 0.8
  ASSERT_EQ(curve.points.size(), 27u);
  EXPECT_EQ(curve.points.back(), (Point{50 + 416, -1}));
  EXPECT_GE(curve.points[25].y, 0);
  DerivModel wide(false);
  wide.create(screen);
  const Shape line = wide.reset(0, 7, W, H, metrics).picture.back();  // y = x
  EXPECT_GT(line.points.back().x, 504);
  EXPECT_LE(line.points[line.points.size() - 2].x, 504);
  // Boxes: L = 756 - 84, R = 756 + 84, T = 75, h = 13.
  const Figure& w = d.window;
  EXPECT_EQ(w[0].points, (std::vector<Point>{{672, 75}, {840, 114}}));
  EXPECT_EQ(w[1].points, (std::vector<Point>{{672, 127}, {840, 166}}));
  EXPECT_EQ(w[4].text, "2");
  EXPECT_EQ(w[4].points[0], (Point{756 + 21, 6 + 75}));
  EXPECT_EQ(w[5].text, "y = 0.5 x");
  EXPECT_EQ(w[7].text, "y' = 1.0 x");
  EXPECT_EQ(w[7].points[0], (Point{756 - 28, 65 + 75}));
}

TEST(Derivative, ControlsOfTheDegreeAndTheAbscissa) {
  DerivModel m = opened(false, 2, 7);
  m.step(W, H);
  m.abscissaClick(12);
  EXPECT_EQ(m.abscissaText, "1.2");
  EXPECT_FALSE(m.continuaEnabled);
  EXPECT_TRUE(m.aggiornaEnabled);
  EXPECT_FLOAT_EQ(m.x0, 0.7f);  // until the reset
  m.degreeChange();
  EXPECT_FALSE(m.tipoEnabled);
  m.reset(3, 12, W, H, metrics);
  EXPECT_EQ(m.degree, 4);
  EXPECT_FLOAT_EQ(m.x0, 1.2f);
  m.step(W, H);
  EXPECT_TRUE(m.tipoEnabled);
  EXPECT_EQ(gridUnit(1024), 16);
  EXPECT_EQ(gridUnit(20000), 312);  // beyond a Byte
  EXPECT_EQ(gridUnit(40), 1);
  const DerivPanelTops t = derivPanelTops(600, 17);
  EXPECT_EQ(t.panel7, 200);
  EXPECT_EQ(t.panel4, 200 + 5 * 34);
  EXPECT_EQ(panelLeft(1008, 101), 756 - 50);
}

TEST(Differential, DifferentialBesideTheIncrement) {
  DerivModel m = opened(true, 2, 7);
  const Figure f = m.step(W, H).figure;
  EXPECT_TRUE(m.panels.differentialShown);
  EXPECT_EQ(m.panels.increment, "dx = 1.200000");
  EXPECT_EQ(m.panels.dx, "x = 1.200000");
  EXPECT_EQ(m.panels.differential, "dy = 0.840000");  // 0.7 * 1.2
  EXPECT_EQ(m.panels.dy, "y = 1.560000");
  // The olive leg: 0.7 * 192 = 134.4 pixels up from (Xq, Y0).
  ASSERT_EQ(f.size(), 5u);
  EXPECT_EQ(f[4].pen, Colour::olive);
  EXPECT_EQ(f[4].points, (std::vector<Point>{{354, 501}, {354, 501 - 134}}));
  // The gap between dy and delta y shrinks step by step.
  double gap = 1e9;
  while (m.step(W, H).drawn) {
    const double g = std::atof(after(m.panels.dy, "y = ").c_str()) -
                     std::atof(after(m.panels.differential, "dy = ").c_str());
    EXPECT_LT(g, gap);
    gap = g;
  }
}

TEST(Differential, OnTheLineTheDifferentialIsTheIncrement) {
  DerivModel m = opened(true, 1, 7);
  while (m.step(W, H).drawn) {
    const double dy = std::atof(after(m.panels.dy, "y = ").c_str());
    const double d = std::atof(after(m.panels.differential, "dy = ").c_str());
    EXPECT_NEAR(dy, d, 2e-6);
  }
}

TEST(Differential, RedLineIsTheLastSecantBeforeTheStop) {
  DerivModel m(true);
  m.create(screen);
  const DerivModel::Drawing d = m.reset(1, 7, W, H, metrics);
  const Shape& red = d.picture.back();
  EXPECT_EQ(red.pen, Colour::red);
  Figure last;
  for (DerivModel::Step s = m.step(W, H); s.drawn; s = m.step(W, H)) last = s.figure;
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(red.points, last[1].points);
  // The derivative window draws no red line.
  DerivModel plain(false);
  plain.create(screen);
  EXPECT_EQ(plain.reset(1, 7, W, H, metrics).picture.back().pen, Colour::fuchsia);
}

}  // namespace
}  // namespace calculus
