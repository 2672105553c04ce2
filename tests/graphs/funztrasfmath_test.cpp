#include "graphs/funztrasfmath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/vgenerale.h"
#include "core/vgeneralestato.h"

using namespace graphs;

namespace {

// A 1920-pixel screen, client 1900 x 1000, both scales at "1".
PlotFrame frame(int pcx = 0, int pcy = 0, int item = 3) {
  PlotFrame f;
  f.clientWidth = 1900;
  f.clientHeight = 1000;
  f.unitaGriglia = 96;
  f.centreX = pcx;
  f.centreY = pcy;
  f.readScales(item, item);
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
double one(double) {
  return 1;
}
double cube(double x) {
  return x * x * x;
}

bool passesNear(const CurveDrawing& d, Point p, int tolerance) {
  for (const Segment& s : d.segments)
    for (const Point& q : {s.a, s.b})
      if (std::abs(q.x - p.x) <= tolerance && std::abs(q.y - p.y) <= tolerance) return true;
  return false;
}

std::pair<int, int> xSpan(const CurveDrawing& d) {
  int lo = 1 << 30, hi = -(1 << 30);
  for (const Segment& s : d.segments) {
    lo = std::min({lo, s.a.x, s.b.x});
    hi = std::max({hi, s.a.x, s.b.x});
  }
  return {lo, hi};
}

}  // namespace

TEST(FunztrasfMath, SamplesPerPixelOfEachDrawing) {
  const PlotFrame f = frame();
  // A line within the screen: every sample joined. The widths: 1900 pixels.
  const Evaluator flat = fn([](double x) { return 0.1 * x; });
  EXPECT_NEAR(drawTrasfGraph(f, flat).segments.size(), 2 * 1900, 3);
  SymmetryParams p{2, 0, 0, false};
  EXPECT_NEAR(drawSymmetricImage(f, p, flat).segments.size(), 5 * 1900, 6);
  EXPECT_NEAR(drawRotoImage(f, {0, 0, 0, false}, flat).segments.size(), 1900, 2);
  AffineParams id;
  EXPECT_NEAR(drawAffineImage(f, id, flat).segments.size(), 1900, 2);
}

TEST(FunztrasfMath, ImagesAgainstTheirMaps) {
  const PlotFrame f = frame();
  const int ox = f.originX, oy = f.originY;
  ASSERT_EQ(ox, 950);
  // x' = 2x: the zero 1 of the cubic lands at 2, the zero -2 at -4.
  AffineParams twice;
  twice.c = {0, 2, 0, 0, 0, 1};
  const CurveDrawing a = drawAffineImage(f, twice, fn(cubic));
  EXPECT_TRUE(passesNear(a, {ox + 192, oy}, 2));
  EXPECT_TRUE(passesNear(a, {ox - 384, oy}, 2));
  // 0 degrees about O' (0, 0): the image lies on the graph.
  // Each end of a segment against the graph, where the graph is not steep.
  auto onGraph = [&](const CurveDrawing& d, double (*g)(double)) {
    ASSERT_FALSE(d.segments.empty());
    for (const Segment& s : d.segments) {
      const double x = (s.a.x - ox) / 96.0;
      if (std::fabs(x) > 1.2) continue;
      // Half a pixel of x times the slope, and a pixel of rounding.
      const double slope = std::fabs(g(x + 0.01) - g(x - 0.01)) / 0.02;
      EXPECT_NEAR(s.a.y, oy - g(x) * 96, 1 + 0.6 * slope) << x;
    }
  };
  onGraph(drawRotoImage(f, {0, 0, 0, false}, fn(cubic)), cubic);
  // x^3 about (0, 0) lies where the graph was.
  onGraph(drawSymmetricImage(f, {0, 0, 0, false}, fn(cube)), cube);
  // O' (1, -1) at 30 degrees: the origin's image is one grid unit right and
  // one down; the zero (1, 0) goes to (96 + 83, -96 + 48).
  const CurveDrawing t = drawRotoImage(f, {1, -1, 30, false}, fn(cubic));
  EXPECT_TRUE(passesNear(t, {ox + 96 + 83, oy + 96 - 48}, 2));
}

TEST(FunztrasfMath, TheImageWindowIsMeasuredFromTheScreenCentre) {
  // y = 1 about the x axis is y = -1 across the whole width, wherever the
  // centre is (a window measured with X' + pcx scalaX would hide the left
  // half at pcx -10).
  for (int pcx : {-10, 0, 20}) {
    SCOPED_TRACE(pcx);
    const PlotFrame f = frame(pcx, 0);
    const CurveDrawing d = drawSymmetricImage(f, {2, 0, 0, false}, fn(one));
    const auto [lo, hi] = xSpan(d);
    EXPECT_LE(lo, 1);
    EXPECT_GE(hi, 1899);
    for (const Segment& s : d.segments) EXPECT_EQ(s.a.y, f.originY + 96);
  }
  // About the origin, the image of the visible half-line x < 0.1 at pcx -10
  // lies right of the origin: x' from -0.1 to 19.9, beyond the right edge but
  // inside the window of two widths, so it is drawn (clipped by the canvas).
  const PlotFrame f = frame(-10, 0);
  const auto [lo, hi] = xSpan(drawSymmetricImage(f, {0, 0, 0, false}, fn(one)));
  EXPECT_LE(lo, f.originX + 10);
  EXPECT_GE(hi, f.originX + 1899);
}

TEST(FunztrasfMath, UndefinedSamplesBreakTheCurveAndProgressRuns) {
  const PlotFrame f = frame();
  std::vector<int> positions;
  const CurveDrawing d =
      drawRotoImage(f, {0, 0, 0, false}, fn([](double x) { return std::log(x); }),
                    [&](int p) { positions.push_back(p); });
  for (const Segment& s : d.segments) EXPECT_GE(s.a.x, 950);
  ASSERT_FALSE(positions.empty());
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
  EXPECT_GE(positions.back(), 99);
  EXPECT_LE(positions.back(), 100);
  // A huge linear map leaves every point invisible; nothing fails.
  AffineParams huge;
  huge.c = {0, 1e30f, 1e30f, 0, 3e38f, 3e38f};
  const CurveDrawing h = drawAffineImage(f, huge, fn(cubic));
  EXPECT_FALSE(h.failed());
  EXPECT_TRUE(h.segments.empty());
}

TEST(FunztrasfMath, PreparationsFollowTheOptions) {
  const PlotFrame f = frame();
  EXPECT_TRUE(symmetryPreparation(f, {0, 0, 0, false}).figure.empty());
  const Preparation m = symmetryPreparation(f, {3, 0, 0, true});
  EXPECT_TRUE(m.plainAxes);
  ASSERT_EQ(m.figure.size(), 1u);
  EXPECT_EQ(m.figure[0].pen, Colour::red);
  EXPECT_TRUE(rotoPreparation(f, {1, -1, 30, false}).plainAxes);
  EXPECT_FALSE(rotoPreparation(f, {1, -1, 30, true}).plainAxes);
  AffineParams p;
  p.grid = true;
  const Preparation g = affinePreparation(f, p);
  EXPECT_TRUE(g.plainAxes);
  EXPECT_EQ(g.figure.back().pen, Colour::silver);
  p.newAxes = true;
  EXPECT_FALSE(affinePreparation(f, p).plainAxes);
  EXPECT_EQ(trasfPen(TrasfMode::symmetry), Colour::lime);
  EXPECT_EQ(trasfPen(TrasfMode::affine), Colour::white);
}

TEST(FunztrasfMath, SavedImagesBelongToTheirToolAndParameters) {
  resetSharedState();
  TrasfModel m;
  m.confirmed("x^3");
  EXPECT_FALSE(m.imageReady(TrasfMode::graph));
  m.graphDrawn();
  symmetryKind = 2;
  symmetryCentreY = 1;
  EXPECT_FALSE(m.imageReady(TrasfMode::symmetry));
  m.imageDrawn(TrasfMode::symmetry);
  EXPECT_TRUE(m.imageReady(TrasfMode::symmetry));
  // Another tool's creation sets the kind back to 0: a mismatch, drawn again.
  symmetryKind = 0;
  EXPECT_FALSE(m.imageReady(TrasfMode::symmetry));
  symmetryKind = 2;
  EXPECT_TRUE(m.imageReady(TrasfMode::symmetry));
  // A coefficient's text changed, even to the same value: drawn again.
  m.imageDrawn(TrasfMode::affine);
  EXPECT_TRUE(m.imageReady(TrasfMode::affine));
  affineCoefTexts[1] = "1.0";
  EXPECT_FALSE(m.imageReady(TrasfMode::affine));
  // A new function, or the graph drawn afresh, invalidates every image.
  m.imageDrawn(TrasfMode::roto);
  m.graphDrawn();
  EXPECT_FALSE(m.imageReady(TrasfMode::roto));
  EXPECT_FALSE(m.imageReady(TrasfMode::symmetry));
  resetSharedState();
}

namespace {

double sine(double x) {
  return std::sin(x);
}
double expo(double x) {
  return std::exp(x);
}

// Every drawn point (x', y'), read back in units, against the image curve
// y' = h(x') computed apart; the tolerance is a pixel of rounding on each
// axis (the image is rounded to whole pixels before it is drawn).
void expectOnCurve(const PlotFrame& f, const CurveDrawing& d,
                   const std::function<double(double)>& h, int minimumPoints = 100) {
  int checked = 0;
  for (const Segment& s : d.segments) {
    for (const Point& p : {s.a, s.b}) {
      if (p.x < 0 || p.x >= f.clientWidth || p.y < 0 || p.y >= f.clientHeight) continue;
      const double x = (p.x - f.originX) / static_cast<double>(f.scalaX);
      const double y = (f.originY - p.y) / static_cast<double>(f.scalaY);
      const double e = 1.0 / f.scalaX;
      const double slope = std::fabs(h(x + e) - h(x - e)) / (2 * e) * f.scalaY / f.scalaX;
      if (!std::isfinite(slope) || !std::isfinite(h(x))) continue;
      ++checked;
      ASSERT_NEAR(y * f.scalaY, h(x) * f.scalaY, 1.5 + 1.5 * slope) << x << ", " << y;
    }
  }
  EXPECT_GE(checked, minimumPoints);
}

}  // namespace

// The images as graphs y = A f(B x + C) + D and their kin, against the
// formula of each transformed graph.
TEST(FunztrasfMath, ImagesLieOnTheTransformedGraphs) {
  // x' = a + b x, y' = a' + c' y: y' = a' + c' f((x' - a) / b), at equal
  // and at unequal scales.
  const struct {
    Single a, b, a1, c1;
    int itemX, itemY;
  } affine[] = {
      {0, 2, 0, 1, 3, 3},    {1, 1, -2, 1, 3, 3}, {0, 0.5f, 0, 3, 3, 3},
      {-2, -1, 1, -2, 3, 3}, {0, 2, 0, 1, 2, 4},  {1, 0.5f, 0.5f, 2, 4, 2},
  };
  for (const auto& c : affine) {
    SCOPED_TRACE(testing::Message() << "x' = " << c.a << " + " << c.b << " x, y' = " << c.a1
                                    << " + " << c.c1 << " y at " << c.itemX << "," << c.itemY);
    const PlotFrame f = frame(0, 0, 3);
    PlotFrame g = f;
    g.readScales(c.itemX, c.itemY);
    g.computeOrigin();
    AffineParams p;
    p.c = {c.a, c.b, 0, c.a1, 0, c.c1};
    expectOnCurve(g, drawAffineImage(g, p, fn(sine)),
                  [&](double x) { return c.a1 + c.c1 * std::sin((x - c.a) / c.b); });
  }
  const PlotFrame f = frame();
  // Symmetries: about the point (1, -1), the lines x = 1, y = 2, y = x and
  // y = -x.
  expectOnCurve(f, drawSymmetricImage(f, {0, 1, -1, false}, fn(cubic)),
                [](double x) { return -2 - cubic(2 - x); });
  expectOnCurve(f, drawSymmetricImage(f, {1, 1, 0, false}, fn(cubic)),
                [](double x) { return cubic(2 - x); });
  expectOnCurve(f, drawSymmetricImage(f, {2, 0, 2, false}, fn(cubic)),
                [](double x) { return 4 - cubic(x); });
  expectOnCurve(f, drawSymmetricImage(f, {3, 0, 0, false}, fn(expo)),
                [](double x) { return std::log(x); });
  expectOnCurve(f, drawSymmetricImage(f, {4, 0, 0, false}, fn(expo)),
                [](double x) { return -std::log(-x); });
  // Roto-translations: 180 degrees then O' (1, -1); 90 degrees about the
  // origin (the image of y = e^x is y = ln(-x)).
  expectOnCurve(f, drawRotoImage(f, {1, -1, 180, false}, fn(sine)),
                [](double x) { return -1 - std::sin(1 - x); });
  expectOnCurve(
      f, drawRotoImage(f, {0, 0, 90, false}, fn(expo)), [](double x) { return std::log(-x); }, 50);
  expectOnCurve(
      f, drawRotoImage(f, {0, 0, -90, false}, fn(expo)), [](double x) { return -std::log(x); }, 50);
}
