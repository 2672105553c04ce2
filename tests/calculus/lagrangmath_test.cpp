/*
 * Tests the calculations behind the Lagrange window without opening it. A PlotFrame supplies the
 * scales and an Evaluator the function; lagrangeSecant turns two ends into a slope, and
 * LagrangeAnimation is started with that slope and ticked from the left end to collect the points
 * whose tangent is parallel. The last test covers the check that turns the typed texts into ends.
 */
#include "calculus/lagrangmath.h"
#include "calculus/superficiemath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace calculus {
namespace {

using graphs::Evaluator;
using graphs::PlotFrame;
using graphs::Sample;

// The default itemY gives y the same scale as x, so screen slopes equal true slopes; 4 selects a
// different y scale.
PlotFrame frameFor(int itemY = 3) {
  PlotFrame f;
  f.clientWidth = 1000;
  f.clientHeight = 600;
  f.unitaGriglia = 1920 / 20;
  f.readScales(3, itemY);
  f.centreOrigin();
  return f;
}

template <class F>
Evaluator fn(F f) {
  // A result that is not finite marks the sample undefined, so the NaN of log(-1) reaches the code
  // as a point without a value.
  return [f](Single x) {
    const double v = f(static_cast<double>(x));
    return Sample{static_cast<Single>(v), std::isfinite(v)};
  };
}

double cubic(double x) {
  return x * x * x + 2 * x * x - x - 2;
}

struct Animated {
  LagrangeAnimation anim;
  int ticks = 0;
};

// ASSERT macros need a void function, so the result goes back through r. The tick that reports the
// end is not counted.
void animate(Animated& r, const PlotFrame& f, const Evaluator& e, Single a, Single b) {
  const LagrangeSecant s = lagrangeSecant(f, a, b, e);
  ASSERT_TRUE(s.ok);
  r.anim.start(a, b, s.k);
  while (!r.anim.tick(f, e).ended) {
    ++r.ticks;
    ASSERT_LT(r.ticks, 1000000);
  }
}

TEST(LagrangeSecant, DefaultSlopeAndNoSecantWhereFIsUndefined) {
  const Evaluator f = fn(cubic);
  // f(1.5) = 4.375 and f(-2.5) = -2.625, so the slope is 7 / 4 = 1.75.
  EXPECT_NEAR(lagrangeSecant(frameFor(), -2.5f, 1.5f, f).k, 1.75, 1e-5);
  const PlotFrame two = frameFor(4);  // y scale "2": the screen slope
  EXPECT_NEAR(lagrangeSecant(two, -2.5f, 1.5f, f).k, 1.75 * two.scalaY / two.scalaX, 1e-5);
  EXPECT_FALSE(lagrangeSecant(frameFor(), -1, 2, fn([](double x) { return std::log(x); })).ok);
  EXPECT_FALSE(lagrangeSecant(frameFor(), 1, 1, f).ok);
}

TEST(LagrangeAnimation, RecordsBothPointsOfTheDefaultCubic) {
  // The search works with screen slopes, yet the table must list the same true values under both y
  // scales.
  for (int itemY : {3, 4}) {
    SCOPED_TRACE(itemY);
    Animated r;
    const PlotFrame frame = frameFor(itemY);
    animate(r, frame, fn(cubic), -2.5f, 1.5f);
    ASSERT_EQ(r.anim.pointCount(), 3);
    // The roots of 3x^2 + 4x - 1 = 1.75, which are (-4 - 7) / 6 and (-4 + 7) / 6.
    const double xs[] = {-11.0 / 6, 0.5};
    for (int i = 1; i <= 2; ++i) {
      const std::string& line = r.anim.pointLines()[static_cast<std::size_t>(i)];
      double x = 0, y = 0;
      ASSERT_EQ(std::sscanf(line.c_str(), "x = %lf;  y = %lf", &x, &y), 2) << line;
      EXPECT_NEAR(x, xs[i - 1], 0.01);
      EXPECT_NEAR(y, cubic(xs[i - 1]), 0.005);
    }
    EXPECT_EQ(r.anim.pointLines()[0], "m = 1.75");
    EXPECT_EQ(r.anim.tableLines().size(), 3u);
  }
}

TEST(LagrangeAnimation, ALineEndsWithTwentyPointsInCoarseSteps) {
  Animated r;
  // The tangent of a line is parallel to its secant everywhere, so the limit on points ends the
  // search.
  animate(r, frameFor(), fn([](double x) { return 2 * x + 1; }), -2.5f, 1.5f);
  EXPECT_EQ(r.anim.pointCount(), maxLagrangePoints + 1);
  EXPECT_LE(r.ticks, 769);
  EXPECT_FALSE(r.anim.running());
}

TEST(LagrangeAnimation, UndefinedStretchesDrawNothingButAdvance) {
  Animated r;
  const Evaluator f = fn([](double x) { return x > 0 ? std::sqrt(x) : NAN; });
  // Started directly with a made-up slope, because lagrangeSecant gives none when f(-1) is
  // undefined.
  r.anim.start(-1, 1, 0.5f);
  int drawn = 0;
  for (int i = 0; i < 150; ++i) drawn += r.anim.tick(frameFor(), f).drawn;
  EXPECT_EQ(drawn, 0);
  EXPECT_GT(r.anim.x(), -1);
}

}  // namespace
}  // namespace calculus

namespace calculus {
namespace {

TEST(LagrangeEnds, ChecksEvaluatesAndOrdersTheEnds) {
  LagrangeEnds e = checkLagrangeEnds("x^3 + 2x^2 - x - 2", "-2.5", "3/2");
  ASSERT_TRUE(e.ok) << e.message;
  EXPECT_FLOAT_EQ(e.a, -2.5f);
  EXPECT_FLOAT_EQ(e.b, 1.5f);
  e = checkLagrangeEnds("x^3", "1", "1");
  EXPECT_FALSE(e.ok);
  EXPECT_EQ(e.message, endsOrderText);
  e = checkLagrangeEnds("x^3", "ln(0-1)", "2");  // does not evaluate
  EXPECT_FALSE(e.ok);
  EXPECT_EQ(e.field, 1);
  EXPECT_NE(e.message.find(" in: estremo sinistro  "), std::string::npos);
  // Two texts are wrong at once: the message names both, while field gives the first, 0 for the
  // function.
  e = checkLagrangeEnds("2x)", "0", "x");
  EXPECT_FALSE(e.ok);
  EXPECT_EQ(e.field, 0);
  EXPECT_NE(e.message.find(" in: y  "), std::string::npos);
  EXPECT_NE(e.message.find(" in: estremo destro  "), std::string::npos);
}

}  // namespace
}  // namespace calculus
