#include "graphs/funzsupermath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/sharedstate.h"
#include "core/vgeneralestato.h"
#include "graphs/entrychecks.h"
#include "platform/runtimeerror.h"

using namespace graphs;

namespace {

// A 1920-pixel screen: S = 1920 / 18 = 106.67 pixels a unit; origin (960, 500).
SurfaceFrame screen() {
  return {1920.0 / 18, 960, 500, 1920, 1000};
}

struct Drawing {
  int ticks = 0;
  int rows = 0;
  std::vector<Shape> lines;  // the mesh segments, in drawing order
  std::vector<Shape> cells;  // the filled cells
};

Drawing drawAll(const SurfaceFunction& f, SurfaceSettings settings = {}) {
  SurfaceRun run;
  run.start(settings);
  Drawing d;
  const SurfaceFrame frame = screen();
  while (run.running() && d.ticks < 20000) {
    const SurfaceTick t = run.tick(f, frame);
    ++d.ticks;
    if (t.kind == SurfaceTick::Kind::row) ++d.rows;
    for (const Shape& s : t.figure)
      (s.kind == Shape::Kind::polygon ? d.cells : d.lines).push_back(s);
  }
  return d;
}

Single zero(Single, Single) {
  return 0;
}

bool hasLine(const Drawing& d, Point a, Point b, Colour pen) {
  return std::any_of(d.lines.begin(), d.lines.end(), [&](const Shape& s) {
    return s.pen == pen &&
           ((s.points[0] == a && s.points[1] == b) || (s.points[0] == b && s.points[1] == a));
  });
}

}  // namespace

TEST(FunzSuperMath, ProjectedPixelsOfSimpleSurfaces) {
  // X = 960 + S (x - y), Y = 500 - S (x + y + 2.5 z) / 2, worked by hand.
  struct Case {
    double x, y, z;
    Point pixel;
  };
  const Case cases[] = {
      {3, 3, 0, {960, 180}},               // the back corner of z = 0
      {-3, -3, 0, {960, 820}},             // the front corner
      {3, -3, 0, {1600, 500}},             // x axis to the right
      {-3, 3, 0, {320, 500}},              // y axis to the left
      {1, 2, 3, {853, -60}},               // z = x + y: 106.67 (-1); 106.67 x 10.5 / 2 = 560
      {2, 1, 3, {1067, -60}},              // z = x^2 - y^2 at (2, 1)
      {1, -2, -3, {1280, 953}},            // z = x^2 - y^2 at (1, -2): -8.5 S / 2 = -453.3
      {0, 0, std::sqrt(6.0), {960, 173}},  // the top of the ellipsoid: 326.6 up
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << ", " << c.z);
    EXPECT_EQ(surfacePixel(screen(), c.x, c.y, c.z), c.pixel);
  }
}

TEST(FunzSuperMath, ThePlaneZeroIsAMeshEveryThirdOfAUnit) {
  const Drawing d = drawAll(zero, {1, false, 1});
  // 37 rows of 38 samples and the row's advance, then the end.
  EXPECT_EQ(d.ticks, 37 * 39 + 1);
  EXPECT_EQ(d.rows, 37);
  EXPECT_TRUE(d.cells.empty());
  // 19 lines each way (x, y = -3, -8/3, ..., 3), each of 36 pieces of 1/6.
  ASSERT_EQ(d.lines.size(), 2u * 19 * 36);
  const long white = std::count_if(d.lines.begin(), d.lines.end(),
                                   [](const Shape& s) { return s.pen == Colour::white; });
  EXPECT_EQ(white, 6 * 36);  // x, y = -3, 0, 3
  int minX = 1 << 20, maxX = -minX, minY = minX, maxY = -minX;
  for (const Shape& s : d.lines)
    for (const Point& p : s.points) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  // The square's corners: left (-3, 3), right (3, -3), back (3, 3), front (-3, -3).
  EXPECT_EQ(minX, 320);
  EXPECT_EQ(maxX, 1600);
  EXPECT_EQ(minY, 180);
  EXPECT_EQ(maxY, 820);
  // The white edge y = 3 begins at the left corner, the edge x = 3 reaches the front.
  EXPECT_TRUE(hasLine(d, {320, 500}, {338, 491}, Colour::white));
  EXPECT_TRUE(hasLine(d, {1600, 500}, {1582, 491}, Colour::white));
}

TEST(FunzSuperMath, ThePlaneXPlusYLiesOnItsLattice) {
  // z = x + y: X - cx = S (x - y) and cy - Y = 1.75 S (x + y); every end of
  // every segment is a grid point of the square (steps of 1/6).
  const Drawing d = drawAll([](Single x, Single y) { return x + y; });
  ASSERT_EQ(d.lines.size(), 2u * 19 * 36);
  const double s = 1920.0 / 18;
  for (const Shape& l : d.lines)
    for (const Point& p : l.points) {
      const double diff = (p.x - 960) / s;          // x - y
      const double sum = (500 - p.y) / (1.75 * s);  // x + y
      const double x = (sum + diff) / 2, y = (sum - diff) / 2;
      EXPECT_NEAR(x * 6, std::round(x * 6), 0.05) << p.x << "," << p.y;
      EXPECT_NEAR(y * 6, std::round(y * 6), 0.05) << p.x << "," << p.y;
      EXPECT_LE(std::fabs(x), 3.01);
      EXPECT_LE(std::fabs(y), 3.01);
    }
}

TEST(FunzSuperMath, TheSaddleAndItsWhiteLinesThroughTheOrigin) {
  const Drawing d =
      drawAll([](Single x, Single y) { return static_cast<Single>(x * x - y * y); }, {1, false, 1});
  // Along y = 0 from x = 1 (z = 1) to 7/6 (z = 49/36): (1067, 313) - (1084, 256), white.
  EXPECT_TRUE(hasLine(d, {1067, 313}, {1084, 256}, Colour::white));
  // Along x = 1 from y = 1/3 (z = 8/9) to 1/6 (z = 35/36), in the scheme's red:
  // X = 960 + S (1 - y); Y = 500 - S (1 + y + 2.5 z) / 2.
  EXPECT_TRUE(hasLine(d, {1031, 310}, {1049, 308}, Colour::red));
}

TEST(FunzSuperMath, HighResolutionKeepsTheLinesEveryThirdAndFillsOnlyTheSquare) {
  // Each cell of the square once: 36 x 36, or 72 x 72 at high resolution,
  // none below the front edge (the row at -3 sums to -2.9999988 there).
  const Drawing low = drawAll(zero, {1, true, 3});
  EXPECT_EQ(low.cells.size(), 36u * 36);
  EXPECT_EQ(low.lines.size(), 2u * 19 * 36);
  const Drawing high = drawAll(zero, {2, true, 3});
  EXPECT_EQ(high.ticks, 74 * 75 + 1);
  EXPECT_EQ(high.cells.size(), 72u * 72);
  EXPECT_EQ(high.lines.size(), 2u * 19 * 72);  // lines reach the front edge
  for (const Shape& c : high.cells) {
    EXPECT_EQ(c.pen, Colour::green);
    EXPECT_EQ(c.brush, Colour::green);
    for (const Point& p : c.points) EXPECT_LE(p.y, 820);
  }
  // The fill comes before the lines of its sample, so nearer cells cover farther lines.
  SurfaceRun run;
  run.start({1, true, 0});
  SurfaceTick t;
  for (int i = 0; i < 3; ++i) t = run.tick(zero, screen());
  ASSERT_GE(t.figure.size(), 2u);
  EXPECT_EQ(t.figure.front().kind, Shape::Kind::polygon);
  EXPECT_EQ(t.figure.front().brush, Colour::black);
}

TEST(FunzSuperMath, PointsTooHighLeaveGapsAroundThem) {
  // A spike at (1, 1), far beyond 9 client heights: the cells on both
  // sides of it are left out in its row and in the row above (whose lower
  // edge it is).
  const Drawing d = drawAll([](Single x, Single y) {
    return std::fabs(x - 1) < 0.01f && std::fabs(y - 1) < 0.01f ? Single{1000} : Single{0};
  });
  EXPECT_EQ(d.ticks, 37 * 39 + 1);
  EXPECT_EQ(d.lines.size(), 2u * 19 * 36 - 4);
  for (const Shape& l : d.lines)
    for (const Point& p : l.points) EXPECT_GE(p.y, 180);
}

TEST(FunzSuperMath, ARunTimeErrorStopsTheDrawing) {
  SurfaceRun run;
  run.start({});
  int n = 0;
  const SurfaceFunction f = [&n](Single, Single) -> Single {
    if (++n > 5) platform::raiseRuntimeError(platform::kFloatOverflow);
    return 0;
  };
  EXPECT_THROW(
      {
        while (run.running()) run.tick(f, screen());
      },
      platform::RuntimeError);
  EXPECT_FALSE(run.running());
  EXPECT_EQ(run.tick(f, screen()).kind, SurfaceTick::Kind::idle);
}

TEST(FunzSuperMath, TheAxisStubs) {
  const Figure f = surfaceAxes({1920.0 / 18, 950, 500, 1900, 1000});
  ASSERT_EQ(f.size(), 3u);
  for (const Shape& s : f) EXPECT_EQ(s.pen, Colour::gray);
  EXPECT_EQ(f[0].points, (std::vector<Point>{{950, 100}, {950, 900}}));
  EXPECT_EQ(f[1].points, (std::vector<Point>{{570, 310}, {1330, 690}}));
  EXPECT_EQ(f[2].points, (std::vector<Point>{{570, 690}, {1330, 310}}));
}

TEST(FunzSuperMath, TheToolDrawsOnlyAConfirmedFunction) {
  resetSharedState();
  showAxes = true;
  showGrid = affineGrid = rotoNewAxes = true;
  symmetryKind = 2;
  graphReady = true;
  SuperModel m;
  m.create(1920);
  EXPECT_DOUBLE_EQ(m.frame().unit, 1920.0 / 18);
  EXPECT_TRUE(showAxes);  // left as it was
  EXPECT_FALSE(showGrid || affineGrid || rotoNewAxes || graphReady);
  EXPECT_EQ(symmetryKind, 0);
  EXPECT_EQ(variableMode, 3);
  m.activate(1900, 1000);
  EXPECT_EQ(m.frame().originX, 950);
  EXPECT_EQ(m.frame().originY, 500);

  errorText = "Sintax error";
  SuperModel::Start s = m.startDrawing({}, 1900, 1000);
  EXPECT_FALSE(s.started);
  EXPECT_EQ(s.failure, "Sintax error");

  // The ellipsoid: the upper half inside x^2 + y^2 <= 6, flat at z = 0 outside.
  ASSERT_TRUE(checkText(surfaceExamples[0], 3));
  graphReady = true;
  m.confirm(expressionText);
  EXPECT_FALSE(graphReady);
  expressionSlots[0] = "x";  // another tool's formula changes nothing here
  s = m.startDrawing({}, 1900, 1000);
  ASSERT_TRUE(s.started);
  bool top = false, corner = false, end = false;
  int ticks = 0;
  while (m.run().running() && ticks < 5000) {
    const SurfaceTick t = m.tick(1900, 1000);
    ++ticks;
    for (const Shape& sh : t.figure) {
      // y = 0 from x = 0 (z = 2.449) to 1/6 (z = 2.444): Y = 500 - 326.6, 500 - 334.6.
      if (sh.points == std::vector<Point>{{950, 173}, {968, 165}}) top = true;
      // y = 3 from x = 8/3 to 17/6, outside the circle: z = 0.
      if (sh.points == std::vector<Point>{{914, 198}, {932, 189}}) corner = true;
    }
    if (t.kind == SurfaceTick::Kind::finished) end = t.figure == surfaceAxes(m.frame());
  }
  EXPECT_TRUE(top);
  EXPECT_TRUE(corner);
  EXPECT_TRUE(end);

  // A new confirmation stops a drawing still running; an activation disarms.
  s = m.startDrawing({}, 1900, 1000);
  ASSERT_TRUE(s.started);
  m.tick(1900, 1000);
  m.confirm(expressionText);
  EXPECT_FALSE(m.run().running());
  m.activate(1900, 1000);
  EXPECT_FALSE(m.startDrawing({}, 1900, 1000).started);
}

// The dialog's examples through the engine: every end of every mesh segment
// is the projection of a point of the square's lattice (steps of 1/6) at its
// true height, computed apart (0 where the formula is undefined).
TEST(FunzSuperMath, EveryMeshPointOfTheExamplesLiesOnTheSurface) {
  using Z = double (*)(double, double);
  const Z heights[surfaceExampleCount] = {
      [](double x, double y) { return std::sqrt(6 - x * x - y * y); },
      [](double x, double y) { return x - y; },
      [](double x, double y) { return (x * x - y * y) / 4; },
      [](double x, double y) { return x * x + y * y - 3; },
      [](double x, double y) { return std::sqrt(x * x + y * y - 1); },
      [](double x, double y) { return std::sqrt(x * x - y * y - 1); },
      [](double x, double y) { return 0.1 * std::cos(6 * std::sqrt(x * x + y * y)); },
      [](double x, double y) {
        return 0.3 / std::sqrt((x - 1) * (x - 1) + y * y) -
               0.4 / std::sqrt((x + 1) * (x + 1) + y * y);
      },
  };
  for (int e = 0; e < surfaceExampleCount; ++e) {
    SCOPED_TRACE(surfaceExamples[e]);
    resetSharedState();
    SuperModel m;
    m.create(1920);
    m.activate(1920, 1000);
    ASSERT_TRUE(checkText(surfaceExamples[e], 3));
    m.confirm(expressionText);
    ASSERT_TRUE(m.startDrawing({}, 1920, 1000).started);
    // The projections of the lattice.
    std::vector<Point> lattice;
    for (int k = 0; k <= 37; ++k)
      for (int j = 0; j <= 37; ++j) {
        const double x = -3 + k / 6.0, y = 3 - j / 6.0;
        double z = heights[e](x, y);
        if (!std::isfinite(z)) z = 0;
        if (std::fabs(z) < 1e6) lattice.push_back(surfacePixel(m.frame(), x, y, z));
      }
    int ends = 0;
    for (int ticks = 0; m.run().running() && ticks < 5000; ++ticks) {
      for (const Shape& sh : m.tick(1920, 1000).figure) {
        if (sh.kind == Shape::Kind::polygon) continue;
        for (const Point& p : sh.points) {
          ++ends;
          const bool on = std::any_of(lattice.begin(), lattice.end(), [&](const Point& q) {
            return std::abs(q.x - p.x) <= 1 && std::abs(q.y - p.y) <= 1;
          });
          ASSERT_TRUE(on) << p.x << "," << p.y;
        }
      }
    }
    EXPECT_GT(ends, 500);
  }
}
