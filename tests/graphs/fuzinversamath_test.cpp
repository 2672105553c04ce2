#include "graphs/fuzinversamath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace graphs;

namespace {

constexpr double kPi = 3.14159265358979323846;

InverseFrame screen() {
  return {1900, 1000, 950, 500, 1920};  // 192 pixels per unit
}

struct TrigCase {
  int item;
  std::size_t count;
  double x0, y0, x1, y1;
};

}  // namespace

// The samples lie pi / 20 apart: 20 steps across a half turn give 21 points, while the tangent and
// cotangent leave out both ends, where they are infinite, and keep 19.
TEST(FuzInversaMath, TrigonometricItemsHoldBothEnds) {
  const double t = 6.3137515;  // tan(9 pi / 20)
  const TrigCase cases[] = {
      {2, 21, -kPi / 2, -1, kPi / 2, 1},
      {3, 21, 0, 1, kPi, -1},
      {4, 19, -9 * kPi / 20, -t, 9 * kPi / 20, t},
      {5, 19, kPi / 20, t, 19 * kPi / 20, -t},
  };
  for (const TrigCase& c : cases) {
    SCOPED_TRACE(c.item);
    const auto s = inverseSamples(c.item, screen());
    ASSERT_EQ(s.size(), c.count);
    EXPECT_NEAR(s.front().x, c.x0, 1e-9);
    EXPECT_NEAR(s.front().y, c.y0, 1e-6);
    EXPECT_NEAR(s.back().x, c.x1, 1e-9);
    EXPECT_NEAR(s.back().y, c.y1, 1e-6);
    for (const UnitPoint& p : s) EXPECT_LE(std::fabs(p.y), t + 1e-6);
  }
}

TEST(FuzInversaMath, ParabolaOnlyForPositiveX) {
  const InverseFrame f = screen();
  const auto s = inverseSamples(1, f);
  ASSERT_GT(s.size(), 2u);
  EXPECT_EQ(s.front().x, 0);
  for (const UnitPoint& p : s) {
    EXPECT_GE(p.x, 0);
    // The bound sets a value in units against originX in pixels: 30.8 squared is 948.64 and
    // passes, 30.9 squared is 954.81 and does not.
    EXPECT_LT(p.x * p.x, f.originX);
  }
  // x^2 < 950 up to x = 30.8: 308 samples after the origin.
  EXPECT_EQ(s.size(), 309u);
}

TEST(FuzInversaMath, ExponentialStartsFarLeftAndStopsBelowHalfTheHeight) {
  const InverseFrame f = screen();
  const auto s = inverseSamples(6, f);
  ASSERT_FALSE(s.empty());
  EXPECT_DOUBLE_EQ(s.front().x, -950);
  EXPECT_LT(s.back().y, 500);
  // ln 500 = 6.2146: the last sample is x = 6.2.
  EXPECT_NEAR(s.back().x, 6.2, 1e-9);
}

TEST(FuzInversaMath, EachInversePointMirrorsAFunctionPoint) {
  const InverseFrame f = screen();
  // Item 0 cannot be compared index by index, as its end points come in the opposite order: (1283,
  // -500) is first in the function and mirrors to (1950, 167), which is last in the inverse.
  for (int item = 1; item < inverseFunctionCount; ++item) {
    SCOPED_TRACE(item);
    const auto fn = functionPolyline(item, f);
    const auto inv = inversePolyline(item, f);
    ASSERT_EQ(fn.size(), inv.size());
    for (std::size_t i = 0; i < fn.size(); ++i) {
      // (ox + X, oy - Y) mirrors to (ox + Y, oy - X).
      EXPECT_EQ(inv[i].x - f.originX, f.originY - fn[i].y);
      EXPECT_EQ(f.originY - inv[i].y, fn[i].x - f.originX);
    }
  }
  // sin(pi / 2) = 1 at 192 pixels per unit: (950 + 302, 500 - 192).
  const auto sinPts = functionPolyline(2, f);
  EXPECT_EQ(sinPts.back(), (Point{950 + 302, 500 - 192}));
  EXPECT_EQ(inversePolyline(2, f).back(), (Point{950 + 192, 500 - 302}));
}

TEST(FuzInversaMath, LinesOfTheFirstItemAndTheBisector) {
  const InverseFrame f = screen();
  EXPECT_EQ(functionPolyline(0, f), (std::vector<Point>{{950 + 333, -500}, {950 - 333, 1500}}));
  EXPECT_EQ(inversePolyline(0, f), (std::vector<Point>{{-50, 833}, {1950, 167}}));
  EXPECT_EQ(bisector(f), (Segment{{1450, 0}, {450, 1000}}));
  EXPECT_EQ(functionPanel(4), "  y = tg x  ");
  EXPECT_EQ(inversePanel(4), "  y = arctg x  ");
}

TEST(FuzInversaMath, FiguresDrawAxesThenCurves) {
  const InverseFrame f = screen();
  const Figure fn = functionFigure(3, f);
  ASSERT_EQ(fn.size(), 4u);
  EXPECT_EQ(fn[0].kind, Shape::Kind::clear);
  EXPECT_EQ(fn[1].pen, Colour::silver);
  EXPECT_EQ(fn[3].pen, Colour::yellow);
  const Figure inv = inverseFigure(3, f);
  // No shape is left for a clear, so the inverse goes on top of the function already drawn.
  ASSERT_EQ(inv.size(), 2u);
  EXPECT_EQ(inv[0].pen, Colour::red);
  EXPECT_EQ(inv[1].pen, Colour::white);
}

// Every drawn point lies on the true graph of the function and of its named
// inverse (rounded to the pixel), and the inverse covers the whole range of
// the function.
TEST(FuzInversaMath, DrawnPointsLieOnTheFunctionAndOnItsNamedInverse) {
  const InverseFrame f = screen();
  const double S = 192;
  const struct {
    int item;
    double (*fn)(double);
    double (*inverse)(double);
    double lo, hi;  // the function's range: the inverse's x from lo to hi
  } cases[] = {
      {1, [](double x) { return x * x; }, [](double x) { return std::sqrt(x); }, 0, 948.64},
      {2, [](double x) { return std::sin(x); }, [](double x) { return std::asin(x); }, -1, 1},
      {3, [](double x) { return std::cos(x); }, [](double x) { return std::acos(x); }, -1, 1},
      {4, [](double x) { return std::tan(x); }, [](double x) { return std::atan(x); }, -6.3138,
       6.3138},
      {5, [](double x) { return 1 / std::tan(x); }, [](double x) { return kPi / 2 - std::atan(x); },
       -6.3138, 6.3138},
      {6, [](double x) { return std::exp(x); }, [](double x) { return std::log(x); }, 0, 492.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(inverseNames[c.item]);
    const auto fn = functionPolyline(c.item, f);
    const auto inv = inversePolyline(c.item, f);
    double lo = 1e300, hi = -1e300;
    // Half a pixel of rounding on each axis: the tolerance in pixels of y
    // is half a pixel plus half a pixel of x times the slope.
    auto near = [&](double (*g)(double), double x, double y) {
      const double h = 0.5 / S;
      const double slope = std::fabs(g(x + h) - g(x - h)) / (2 * h);
      EXPECT_NEAR(y * S, g(x) * S, 0.5 + 0.5 * slope + 1e-6) << x << ", " << y;
    };
    for (const Point& p : fn) {
      const double x = (p.x - f.originX) / S, y = (f.originY - p.y) / S;
      if (std::isfinite(c.fn(x))) near(c.fn, x, y);
    }
    for (const Point& p : inv) {
      const double x = (p.x - f.originX) / S, y = (f.originY - p.y) / S;
      lo = std::min(lo, x);
      hi = std::max(hi, x);
      // Away from the ends of the domain, where the inverse is steep.
      if (x - c.lo > 0.1 && c.hi - x > 0.1) near(c.inverse, x, y);
    }
    EXPECT_NEAR(lo, c.lo, 0.01);
    EXPECT_NEAR(hi, c.hi, 0.01);
  }
}
