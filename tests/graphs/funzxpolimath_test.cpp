#include "graphs/funzxpolimath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace graphs;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The view of a 1920 x 1080 screen at scale "1": 96 pixels per unit.
PlotFrame screenFrame(int itemX = 3, int itemY = 3, int cx = 0, int cy = 0) {
  PlotFrame f;
  f.clientWidth = 1920;
  f.clientHeight = 1000;
  f.unitaGriglia = 1920 / 20;
  f.centreX = cx;
  f.centreY = cy;
  f.readScales(itemX, itemY);
  f.computeOrigin();
  return f;
}

Evaluator fn(double (*g)(double)) {
  return [g](Single x) {
    const double v = g(x);
    if (!std::isfinite(v)) return Sample{0, false};
    return Sample{static_cast<Single>(v), true};
  };
}

double cubic(double x) {
  return x * x * x + 2 * x * x - x - 2;
}

std::vector<Single> entries(const PointList& l) {
  std::vector<Single> v;
  for (Single p : l.p)
    if (p != emptyPoint) v.push_back(p);
  return v;
}

}  // namespace

TEST(FpoliMath, DefaultCubicNotablePoints) {
  // Each point is found at the first sample past it in the direction of
  // growing x, so it lies at most one step of its search beyond the exact
  // root: 2 pixels for the zeros, 6 for the extrema; an inflection point is
  // the midpoint of two samples 0.02 + 8 pixels apart.
  struct View {
    int clientWidth, screenWidth;
  };
  for (const View v : {View{1920, 1920}, View{1020, 1024}, View{1000, 1280}}) {
    SCOPED_TRACE(v.screenWidth);
    PlotFrame f = screenFrame();
    f.clientWidth = v.clientWidth;
    f.unitaGriglia = v.screenWidth / 20;
    f.readScales(3, 3);
    f.computeOrigin();
    const double pixel = 1.0 / f.unitaGriglia;
    const auto zeros = entries(searchZeros(f, fn(cubic)));
    // Roots of (x + 2)(x + 1)(x - 1).
    const double roots[] = {-2, -1, 1};
    ASSERT_EQ(zeros.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(zeros[i], roots[i] - 1e-4) << i;
      EXPECT_LE(zeros[i], roots[i] + 2 * pixel + 1e-4) << i;
    }
    // f' = 3x^2 + 4x - 1, f'' = 6x + 4.
    const double xMax = (-4 - std::sqrt(28.0)) / 6, xMin = (-4 + std::sqrt(28.0)) / 6;
    const Extrema e = searchExtrema(f, fn(cubic));
    ASSERT_EQ(entries(e.maxima).size(), 1u);
    ASSERT_EQ(entries(e.minima).size(), 1u);
    EXPECT_GE(e.maxima.p[0], xMax - 1e-3);
    EXPECT_LE(e.maxima.p[0], xMax + 6 * pixel + 1e-3);
    EXPECT_GE(e.minima.p[0], xMin - 1e-3);
    EXPECT_LE(e.minima.p[0], xMin + 6 * pixel + 1e-3);
    const auto infl = entries(searchInflections(f, fn(cubic)));
    ASSERT_EQ(infl.size(), 1u);
    EXPECT_NEAR(infl[0], -2.0 / 3, (0.02 + 8 * pixel) / 2 + 1e-3);
  }
}

TEST(FpoliMath, ZeroRules) {
  const PlotFrame f = screenFrame();
  const struct {
    const char* name;
    double (*g)(double);
    std::vector<double> expected;
  } cases[] = {
      {"x^2 touches", [](double x) { return x * x; }, {0}},
      {"x^2 + 0.01 misses", [](double x) { return x * x + 0.01; }, {}},
      {"0.4 apart merge", [](double x) { return (x - 0.2) * (x + 0.2); }, {-0.2}},
      {"0.6 apart stay", [](double x) { return (x - 0.3) * (x + 0.3); }, {-0.3, 0.3}},
      {"1/x pole", [](double x) { return 1 / x; }, {}},
      {"tan poles",
       [](double x) { return std::sin(x) / std::cos(x); },
       {-3 * kPi, -2 * kPi, -kPi, 0, kPi, 2 * kPi, 3 * kPi}},
  };
  for (const auto& c : cases) {
    const auto z = entries(searchZeros(f, fn(c.g)));
    ASSERT_EQ(z.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < z.size(); ++i) EXPECT_NEAR(z[i], c.expected[i], 0.03) << c.name;
  }
}

TEST(FpoliMath, MoreThanElevenZerosKeepTheFirstTenAndTheLast) {
  const PlotFrame f = screenFrame();
  // Zeros at every half-integer from -9.5 to 9.5: twenty of them.
  const PointList z = searchZeros(f, fn([](double x) { return std::cos(kPi * x); }));
  EXPECT_EQ(z.count, 10);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(z.p[i], -9.5 + i, 0.03) << i;
  EXPECT_NEAR(z.p[10], 9.5, 0.03);
  EXPECT_EQ(z.p[11], emptyPoint);
  EXPECT_EQ(z.p[12], emptyPoint);
}

TEST(FpoliMath, ZeroSearchAlwaysEnds) {
  // f = 0 everywhere, far from the origin where the finest step is below
  // the spacing of Singles: the search moves on and its work is bounded.
  for (int item : {3, 6}) {
    const PlotFrame f = screenFrame(item, 3, 50, 0);
    long calls = 0;
    const PointList z = searchZeros(f, [&](Single) {
      ++calls;
      return Sample{0, true};
    });
    EXPECT_LT(calls, 400000) << item;
    EXPECT_EQ(z.count, 10) << item;
    EXPECT_NEAR(z.p[10], f.lastX(), 0.6) << item;
  }
}

TEST(FpoliMath, PolesGiveNoExtremumNorInflection) {
  const PlotFrame f = screenFrame();
  const struct {
    const char* name;
    double (*g)(double);
    int maxima, minima, inflections;
  } cases[] = {
      {"1/x", [](double x) { return 1 / x; }, 0, 0, 0},
      {"1/x^2", [](double x) { return 1 / (x * x); }, 0, 0, 0},
      // tan x: inflections at the multiples of pi only.
      {"tan", [](double x) { return std::sin(x) / std::cos(x); }, 0, 0, 7},
      // Extremum and inflection right on a sample (x = 0 is one).
      {"x^2 - 3", [](double x) { return x * x - 3; }, 0, 1, 0},
      {"x^3", [](double x) { return x * x * x; }, 0, 0, 1},
      // Undefined for |x| < 1: no extremum across the gap, where the slopes
      // have opposite signs (its flat tails make f'' too noisy to check).
      {"sqrt(x^2 - 1)", [](double x) { return std::sqrt(x * x - 1); }, 0, 0, -1},
  };
  for (const auto& c : cases) {
    const Extrema e = searchExtrema(f, fn(c.g));
    EXPECT_EQ(entries(e.maxima).size(), std::size_t(c.maxima)) << c.name;
    EXPECT_EQ(entries(e.minima).size(), std::size_t(c.minima)) << c.name;
    if (c.inflections < 0) continue;
    const auto infl = entries(searchInflections(f, fn(c.g)));
    ASSERT_EQ(infl.size(), std::size_t(c.inflections)) << c.name;
    for (Single p : infl) EXPECT_NEAR(std::remainder(p, kPi), 0, 0.05) << c.name;
  }
}

TEST(FpoliMath, NearbyExtremaMerge) {
  const PlotFrame f = screenFrame();
  // cos(2 pi x / 0.8): maxima 0.8 apart (merged), cos(2 pi x / 1.5): 1.5 apart.
  const Extrema close = searchExtrema(f, fn([](double x) { return std::cos(2 * kPi * x / 0.8); }));
  const Extrema apart = searchExtrema(f, fn([](double x) { return std::cos(2 * kPi * x / 1.5); }));
  for (const PointList* l : {&close.maxima, &apart.maxima})
    for (int i = 1; i < l->count; ++i) EXPECT_GT(l->p[i] - l->p[i - 1], 1.0f);
  // Maxima at multiples of 1.5 from -9 to 9: thirteen, so ten and the last.
  EXPECT_EQ(apart.maxima.count, 10);
  EXPECT_NEAR(apart.maxima.p[0], -9, 0.07);
  EXPECT_NEAR(apart.maxima.p[10], 9, 0.07);
}

TEST(FpoliMath, GraphSegmentsFollowTheFunction) {
  const PlotFrame f = screenFrame(3, 3, 2, 1);
  const GraphDrawing g = drawGraph(f, fn([](double x) { return 0.5 * x - 1; }));
  ASSERT_GT(g.f.size(), 3000u);
  for (const Segment& s : g.f) {
    // Independent mapping: X = origin + x*96, Y = origin - y*96.
    const double x = (s.b.x - f.originX) / 96.0;
    EXPECT_NEAR(f.originY - s.b.y, (0.5 * x - 1) * 96, 0.6);
  }
  ASSERT_EQ(g.absF.size(), g.f.size());
  for (std::size_t i = 0; i < g.f.size(); ++i) {
    EXPECT_EQ(g.absF[i].b.x, g.f[i].b.x);
    EXPECT_EQ(f.originY - g.absF[i].b.y, std::abs(f.originY - g.f[i].b.y));
  }
  // 1/x: the curve breaks at the pole.
  const GraphDrawing h = drawGraph(f, fn([](double x) { return 1 / x; }));
  for (const Segment& s : h.f) EXPECT_FALSE(s.a.x < f.originX && s.b.x > f.originX);
}

TEST(FpoliMath, DerivativeGraphsMatchTheExactDerivatives) {
  const PlotFrame f = screenFrame();
  const auto d1 = drawDerivative(f, fn(cubic));
  const auto d2 = drawSecondDerivative(f, fn(cubic));
  ASSERT_FALSE(d1.empty());
  ASSERT_FALSE(d2.empty());
  // Away from the edges, where the Singles of f are large.
  for (const Segment& s : d1) {
    const double x = (s.b.x - f.originX) / 96.0;
    if (std::fabs(x) > 4) continue;
    EXPECT_NEAR(f.originY - s.b.y, (3 * x * x + 4 * x - 1) * 96, 4) << x;
  }
  for (const Segment& s : d2) {
    const double x = (s.b.x - f.originX) / 96.0;
    if (std::fabs(x) > 4) continue;
    EXPECT_NEAR(f.originY - s.b.y, (6 * x + 4) * 96, 6) << x;
  }
}

TEST(FpoliMath, TangentAnimationRunsAlongTheGraph) {
  const PlotFrame f = screenFrame();
  TangentAnimation a;
  a.start(f, fn(cubic));
  int ticks = 0, drawn = 0;
  bool jumped = false;
  for (;;) {
    const Single x = a.x();
    const auto t = a.tick(fn(cubic));
    if (t.ended) break;
    ++ticks;
    jumped = jumped || t.jumpSpeed;
    if (!t.draw) continue;
    ++drawn;
    // The tangent is centred on the point of the graph, 2 * (1920 div 3)
    // long, along the slope f'(x).
    const double mx = (t.tangent.a.x + t.tangent.b.x) / 2.0 - f.originX;
    const double my = f.originY - (t.tangent.a.y + t.tangent.b.y) / 2.0;
    EXPECT_NEAR(mx, x * 96, 1);
    EXPECT_NEAR(my, cubic(x) * 96, 1);
    const double dx = t.tangent.a.x - t.tangent.b.x, dy = t.tangent.b.y - t.tangent.a.y;
    EXPECT_NEAR(std::hypot(dx, dy), 2 * 640, 2);
    EXPECT_NEAR(std::atan2(dy, dx), std::atan(3 * x * x + 4 * x - 1), 0.01);
    EXPECT_GE(t.progress, 0);
    EXPECT_LE(t.progress, 100);
  }
  EXPECT_NEAR(ticks, 20 * 96, 2);
  EXPECT_GT(drawn, 200);
  EXPECT_TRUE(jumped);
  EXPECT_FALSE(a.running());
}

TEST(FpoliMath, TableCellsAndIndicator) {
  EXPECT_EQ(tableCell(-1.5f), " -1.50");
  EXPECT_EQ(tableCell(emptyPoint), " ");
  EXPECT_EQ(tableCell(-12345678.0f), " -12345678.");
  const PlotFrame f = screenFrame();
  PointList maxima, minima, infl;
  maxima.store(-1.55f, 1);
  infl.store(0.5f, -1);
  const int px = f.originX + roundPixel(-1.55f * 96);
  EXPECT_TRUE(indicatorHit(f, px + 1, maxima, minima, infl));
  EXPECT_TRUE(indicatorHit(f, px - 1, maxima, minima, infl));
  EXPECT_FALSE(indicatorHit(f, px + 2, maxima, minima, infl));
  EXPECT_TRUE(indicatorHit(f, f.originX + 48, maxima, minima, infl));
  EXPECT_FALSE(indicatorHit(f, f.originX, maxima, minima, infl));
}
