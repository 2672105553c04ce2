/*
 * Drives the strip calculations, the conversion of the interval ends, the end marks and the table
 * of areas, without opening a window. Test functions are wrapped as evaluators, put into a
 * StripJob together with a PlotFrame by run(), and handed to runStrips; the outcome's value, label
 * and figure are then compared with results worked out by calculus. The interval, mark and table
 * tests need no job: they call their types directly and look at the texts and flags left behind.
 */
#include "calculus/superficiemath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace calculus {
namespace {

using graphs::Evaluator;
using graphs::PlotFrame;
using graphs::Sample;

// A client of 1000 x 600 on a screen `screen` wide, scales "1", centre 0.
PlotFrame frameFor(int screen = 1920, int itemY = 3) {
  PlotFrame f;
  f.clientWidth = 1000;
  f.clientHeight = 600;
  // 1920 / 20 gives 96 pixels per unit, the number behind the 48 pixel heights and the 0.1 / 96
  // step checked further down.
  f.unitaGriglia = screen / 20;
  f.readScales(3, itemY);
  f.computeOrigin();
  return f;
}

template <class F>
Evaluator fn(F f) {
  return [f](Single x) {
    const double v = f(static_cast<double>(x));
    // The flag is false where f has no finite value: 1 / x gives an infinity at 0, and the
    // semicircle at -3 gives sqrt(-5), a NaN. The refusal tests rely on this, since nothing is
    // thrown.
    return Sample{static_cast<Single>(v), std::isfinite(v)};
  };
}

// An empty f2 stands for a job with one function; the area is then measured against the axis
// instead of between two curves.
StripOutcome run(StripKind kind, double a, double b, Evaluator f1, Evaluator f2 = {},
                 int screen = 1920) {
  StripJob job;
  job.kind = kind;
  job.a = a;
  job.b = b;
  job.frame = frameFor(screen);
  job.f1 = std::move(f1);
  job.f2 = std::move(f2);
  return runStrips(job);
}

// The zeros are -1, 1 and 2. From -1 to 2 the part above the axis is 8/3 and the part below 5/12,
// so the signed integral is 9/4, while adding absolute areas would give 37/12.
const Evaluator y1 = fn([](double x) { return x * x * x - 2 * x * x - x + 2; });
const Evaluator y2 = fn([](double x) { return 2 * x * x + x - 2; });
const Evaluator semicircle = fn([](double x) { return std::sqrt(4 - x * x); });
const Evaluator sin2 = fn([](double x) { return std::sin(x) * std::sin(x); });
const Evaluator one = fn([](double) { return 1.0; });

TEST(AreaStrips, SignedIntegralsOfOneAndTwoFunctions) {
  struct Case {
    double b;
    bool two;
    double exact;
  } cases[] = {{2, false, 9.0 / 4},
               {2, true, 3.0 / 4},
               {2.5, false, 2.8072917},
               {3, false, 16.0 / 3},
               {3.5, false, 11.390625}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.b);
    // With both functions the expected value is the integral of y1 - y2: 9/4 - 3/2 = 3/4 on [-1,
    // 2].
    const StripOutcome o = run(StripKind::area, -1, c.b, y1, c.two ? y2 : Evaluator{});
    ASSERT_TRUE(o.computable);
    EXPECT_NEAR(o.value, c.exact, 5e-4);
    EXPECT_FALSE(o.figure.empty());
  }
  EXPECT_EQ(run(StripKind::area, -1, 2, y1).label, " S = | 2.25 |");
  EXPECT_EQ(run(StripKind::area, -1, 2, y1, y2).label, " S = | 0.75 |");
}

TEST(AreaStrips, PolesAndEndsOutsideTheDomainAreNotComputable) {
  EXPECT_FALSE(run(StripKind::area, -1, 1, fn([](double x) { return 1 / x; })).computable);
  EXPECT_FALSE(run(StripKind::length, -3, 2, semicircle).computable);
  EXPECT_FALSE(run(StripKind::mean, -3, 2, semicircle).computable);
}

TEST(LengthStrips, SemicircleAtEveryScreenWidthAndAStraightLine) {
  for (int screen : {800, 1024, 1366, 1920, 2560}) {
    SCOPED_TRACE(screen);
    const StripOutcome o = run(StripKind::length, -2, 2, semicircle, {}, screen);
    ASSERT_TRUE(o.computable);
    EXPECT_NEAR(o.value, 2 * std::numbers::pi, 0.005);
    // Chords between points of an arc never add up to more than the arc, so the upper bound is
    // exact and only the lower side has a tolerance.
    EXPECT_LE(o.value, 2 * std::numbers::pi);
  }
  // Over 2 units the line climbs 6, so its length is sqrt(4 + 36) = 6.3246.
  const StripOutcome line = run(StripKind::length, 0, 2, fn([](double x) { return 3 * x + 1; }));
  EXPECT_NEAR(line.value, 2 * std::sqrt(10.0), 1e-4);
  EXPECT_EQ(line.label, " l = 6.32 ");
}

TEST(MeanStrips, SignedMeanAndItsRectangle) {
  const StripOutcome o = run(StripKind::mean, 0, 3.14f, sin2);
  ASSERT_TRUE(o.computable);
  // The mean of sin^2 over [0, b] is 1/2 - sin(2b) / (4b); stopping at 3.14, just short of pi,
  // adds about 0.00025.
  EXPECT_NEAR(o.value, 0.50025, 1e-4);
  EXPECT_EQ(o.label, " f(c) = 0.50 ");
  // The white rectangle: its top at the height 0.5 units (48 pixels).
  const PlotFrame f = frameFor();
  const graphs::Shape& rect = o.figure.back();
  EXPECT_EQ(rect.pen, graphs::Colour::white);
  // Pixel rows grow downwards, so a positive mean lies at a smaller y than the origin and the
  // negative one below at a larger y.
  EXPECT_EQ(rect.points.back().y, f.originY - 48);

  const StripOutcome below =
      run(StripKind::mean, 0, 3.14f, fn([](double x) { return -std::sin(x) * std::sin(x); }));
  EXPECT_EQ(below.label, " f(c) = -0.50 ");
  EXPECT_EQ(below.figure.back().points.back().y, f.originY + 48);
  EXPECT_EQ(run(StripKind::mean, 0, 1, fn([](double) { return 3.0; })).label, " f(c) = 3.00 ");
}

TEST(Strips, HugeIntervalsEndWithABoundedNumberOfSamples) {
  // At the usual step of 0.1 / 96 this interval would need 960 million strips, so the step has to
  // widen to keep within maxStripCount. A constant function leaves the exact results known: 1e6,
  // 1e6 and 1.
  const StripOutcome s = run(StripKind::area, 0, 1e6, one);
  const StripOutcome l = run(StripKind::length, 0, 1e6, one);
  const StripOutcome m = run(StripKind::mean, 0, 1e6, one);
  for (const StripOutcome* o : {&s, &l, &m}) {
    ASSERT_TRUE(o->computable);
    EXPECT_LE(o->samples, maxStripCount + 2);
  }
  EXPECT_NEAR(s.value, 1e6, 1e-3);
  EXPECT_NEAR(l.value, 1e6, 1e-3);
  EXPECT_EQ(m.label, " f(c) = 1.00 ");
  // The defaults keep the step 0.1 / unit.
  EXPECT_DOUBLE_EQ(stripStep(96, -1, 2), 0.1 / 96);
}

// Reversed ends yield a zero area and length, but a mean over [1, 1] would divide by a zero width
// and is reported through defined.
TEST(Strips, NoIntervalGivesZeroOrNoMean) {
  EXPECT_EQ(run(StripKind::area, 2, -1, y1).label, " S = | 0.00 |");
  EXPECT_EQ(run(StripKind::length, 2, -1, y1).label, " l = 0.00 ");
  EXPECT_FALSE(run(StripKind::mean, 1, 1, y1).defined);
}

TEST(IntervalEntry, RefusesWhatDoesNotConvertAndEndsOutOfOrder) {
  struct Case {
    const char* lower;
    const char* upper;
    bool accepted;
    int field;
    const char* message;
  } cases[] = {{"-1", "2.0", true, 0, ""},
               {"1,5", "2", false, 0, "Error at position: 2"},
               {"0", "x", false, 1, "Error at position: 1"},
               {"2", "2", false, 1, endsOrderText},
               {"3", "-1", false, 1, endsOrderText},
               {"0", "1e60", false, 1, "Error at position: 5"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lower);
    const IntervalEntry e = convertInterval(c.lower, c.upper);
    EXPECT_EQ(e.accepted, c.accepted);
    EXPECT_EQ(e.message, c.message);
    // The field matters only on refusal: 0 for the lower end, 1 for the upper. Ends out of order,
    // equal ones included, are charged to the upper field.
    if (!c.accepted) {
      EXPECT_EQ(e.field, c.field);
    }
  }
  const IntervalEntry e = convertInterval("-1", "2.0");
  EXPECT_EQ(e.a, -1);
  EXPECT_EQ(e.b, 2);
}

TEST(EndMarks, LeftThenRightAndRefusedClicks) {
  EndMarks m;
  m.afterPlot(1000);
  std::string lower = "-1", upper = "2";
  // Clicks are pixel offsets from the origin, divided by the 96 pixel unit: -96 becomes -1.00 and
  // 118 becomes 1.23. A right click needs a left mark already placed and must not fall to the left
  // of it, as -200 does.
  EXPECT_FALSE(m.rightClick(100, 96, upper));  // before a left click
  EXPECT_EQ(upper, "2");
  EXPECT_TRUE(m.leftClick(-96, 96, lower));
  EXPECT_EQ(lower, "-1.00");
  EXPECT_FALSE(m.rightClick(-200, 96, upper));
  EXPECT_TRUE(m.rightClick(118, 96, upper));
  EXPECT_EQ(upper, "1.23");
  EXPECT_FALSE(m.leftClick(200, 96, lower));
  EXPECT_EQ(m.lines(frameFor()).size(), 2u);
}

TEST(AreaPairs, KeepsFiftyOneAndCellsAreCut) {
  AreaPairs p;
  for (int i = 0; i < 51; ++i) EXPECT_TRUE(p.add(static_cast<Single>(i), 1));
  EXPECT_FALSE(p.add(52, 1));
  EXPECT_EQ(p.count, 51);
  EXPECT_EQ(p.dots(frameFor()).size(), 51u);
  EXPECT_EQ(AreaPairs::cell(2.8072917f), " 2.81");
  // The text is cut, not widened: -1234567.25 has eleven characters and loses its last digit,
  // leaving ten after the leading blank.
  EXPECT_EQ(AreaPairs::cell(-1234567.25f), " -1234567.2");
}

}  // namespace
}  // namespace calculus
