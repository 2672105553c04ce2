// The shared parts of the solvers of a, b, c: the up-downs' steps and
// texts, the roots of a t^2 + b t + c, the principal angles, the circle
// background and the coefficient dialog's checks. The numbers were worked
// out by hand and with python3.
#include "trigonometry/coefsolvermath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace trigonometry;

TEST(CoefficientClicks, TheStepGrowsAtEachThresholdAndFallsBackAtTheRelease) {
  // Steps of 5 from the 10th click and 10 from the 25th; 0 in the last
  // column leaves the step as it is.
  CoefficientClicks clicks(ClickAcceleration{{5, 10, 0}});
  for (int n = 1; n < 10; ++n) EXPECT_EQ(clicks.click(1), 1) << n;
  EXPECT_EQ(clicks.click(1), 5);      // the 10th click: the 11th steps by 0.05
  EXPECT_EQ(clicks.increment(0), 1);  // only the clicked up-down changes
  for (int n = 11; n < 25; ++n) clicks.click(1);
  EXPECT_EQ(clicks.click(1), 10);
  for (int n = 26; n < 60; ++n) EXPECT_EQ(clicks.click(1), 10);
  // Clicks on another up-down count in the same counter.
  EXPECT_EQ(clicks.click(2), 10);
  clicks.release();
  EXPECT_EQ(clicks.clickCount(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(clicks.increment(i), 1);

  CoefficientClicks three(ClickAcceleration{{5, 10, 20}});
  for (int n = 1; n < 50; ++n) three.click(0);
  EXPECT_EQ(three.click(0), 20);
}

TEST(CoefficientUpDowns, PositionsValuesAndTexts) {
  EXPECT_DOUBLE_EQ(static_cast<double>(coefficientOfPosition(-150)), -1.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(coefficientOfPosition(7)), 0.07);
  EXPECT_EQ(positionOfCoefficient(-6.2925287, -900, 900), -629);
  EXPECT_EQ(positionOfCoefficient(2.4494897, -900, 900), 245);
  EXPECT_EQ(positionOfCoefficient(0.125, -900, 900), 12);  // halves to even
  // A typed value beyond the range stays at the range's end.
  EXPECT_EQ(positionOfCoefficient(1e30, -900, 900), 900);
  EXPECT_EQ(positionOfCoefficient(-1e30, -9000, 9000), -9000);
  EXPECT_EQ(positionOfCoefficient(std::nan(""), -900, 900), 0);
  struct Case {
    Extended v;
    const char* text;
  };
  const Case cases[] = {{1, "1.00"},         {-1.5, "-1.50"},    {10, "10.00"},
                        {-10, "-10.0"},      {-12.34, "-12.3"},  {-6.29253, "-6.29"},
                        {2.4494897, "2.45"}, {123456, "123456"}, {0.005, "0.01"}};
  for (const Case& c : cases) EXPECT_EQ(coefficientText(c.v), c.text) << c.text;
}

TEST(QuadraticRoots, EveryCaseOfTheCoefficients) {
  // 2 t^2 - 3 t + 1: D = 9/4 - 2 = 1/4, t = (3/2 +- 1/2) / 2.
  QuadraticRoots r = quadraticRoots(2, -3, 1);
  EXPECT_EQ(r.kind, RootCase::two);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.discriminant), 0.25);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.t1), 1.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.t2), 0.5);
  // a < 0: t1 is the smaller root.
  r = quadraticRoots(-1, 0, 0.25);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.t1), -0.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.t2), 0.5);
  r = quadraticRoots(1, -2, 1);
  EXPECT_EQ(r.kind, RootCase::doubled);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.t1), 1.0);
  EXPECT_EQ(quadraticRoots(1, 0, 1).kind, RootCase::none);
  r = quadraticRoots(0, 2, -1);
  EXPECT_EQ(r.kind, RootCase::linear);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.t1), 0.5);
  EXPECT_EQ(quadraticRoots(0, 0, 3).kind, RootCase::noEquation);
  // The coefficient dialog's defaults: 4 t^2 - 2 (sqrt 3 + sqrt 2) t + sqrt 6
  // = (2t - sqrt 3)(2t - sqrt 2).
  const Extended s2 = std::sqrt(2.0L), s3 = std::sqrt(3.0L);
  r = quadraticRoots(4, -2 * (s3 + s2), s2 * s3);
  EXPECT_NEAR(static_cast<double>(r.t1), std::sqrt(3.0) / 2, 1e-15);
  EXPECT_NEAR(static_cast<double>(r.t2), std::sqrt(2.0) / 2, 1e-15);
}

// Roots against sympy's: a leading coefficient far smaller or larger than
// the others, roots of exactly -1 and 1 from coefficients in hundredths,
// and double roots whose coefficients binary fractions hold only nearly.
TEST(QuadraticRoots, AgainstIndependentRoots) {
  const struct {
    Extended a, b, c;
    RootCase kind;
    double t1, t2;
  } cases[] = {
      {1e-30L, 1, -0.5L, RootCase::two, 0.5, -1e30},
      {1e-30L, -1, 0.3L, RootCase::two, 1e30, 0.3},
      {-1e-30L, 0, 1e-30L, RootCase::two, -1, 1},
      {1e30L, 1e30L, -2e30L, RootCase::two, 1, -2},
      {-1e30L, 0, 1e30L, RootCase::two, -1, 1},
      {0.01L, -9, 0.01L, RootCase::two, 899.99888888751719, 0.0011111124828566106},
      {1, 0.7L, -0.3L, RootCase::two, 0.3, -1},
      {5.99L, -0.01L, -5.98L, RootCase::two, 1, -5.98 / 5.99},
      {1, -0.2L, 0.01L, RootCase::doubled, 0.1, 0.1},
      {-6, -3.6L, -0.54L, RootCase::doubled, -0.3, -0.3},
      {0.09L, 0.6L, 1, RootCase::doubled, -10.0 / 3, -10.0 / 3},
      {1e-30L, 1e-30L, 1e-30L, RootCase::none, 0, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(k.a) << " " << static_cast<double>(k.b)
                                    << " " << static_cast<double>(k.c));
    const QuadraticRoots r = quadraticRoots(k.a, k.b, k.c);
    EXPECT_EQ(r.kind, k.kind);
    if (k.kind == RootCase::none) continue;
    EXPECT_NEAR(static_cast<double>(r.t1), k.t1, std::fabs(k.t1) * 1e-14);
    EXPECT_NEAR(static_cast<double>(r.t2), k.t2, std::fabs(k.t2) * 1e-14);
  }
  // Roots of exactly -1 and 1 stay so: the solvers write "sin x = 1.00".
  EXPECT_EQ(quadraticRoots(1, 0.7L, -0.3L).t2, -1);
  EXPECT_EQ(quadraticRoots(5.99L, -0.01L, -5.98L).t1, 1);
  // Every double root of the up-downs' steps (-9.00 .. 9.00), held as the
  // up-downs hold them (Extended) and as the dialog does (Single).
  int doubles = 0;
  for (int A = -900; A <= 900; ++A) {
    if (A == 0) continue;
    for (int B = -900; B <= 900; ++B) {
      if ((B * B) % (4 * A) != 0 || std::abs(B * B / (4 * A)) > 900) continue;
      const int C = B * B / (4 * A);
      const Extended a = A / 100.0L, b = B / 100.0L, c = C / 100.0L;
      ASSERT_EQ(quadraticRoots(a, b, c).kind, RootCase::doubled) << A << " " << B << " " << C;
      ASSERT_EQ(
          quadraticRoots(static_cast<Single>(a), static_cast<Single>(b), static_cast<Single>(c))
              .kind,
          RootCase::doubled)
          << A << " " << B << " " << C;
      EXPECT_DOUBLE_EQ(static_cast<double>(quadraticRoots(a, b, c).t1), -B / (2.0 * A));
      ++doubles;
    }
  }
  EXPECT_GT(doubles, 10000);
  // Just beside a double root the roots are two.
  EXPECT_EQ(quadraticRoots(1, -0.2L, 0.0099L).kind, RootCase::two);
  EXPECT_EQ(quadraticRoots(1, -0.2L, 0.0101L).kind, RootCase::none);
  EXPECT_EQ(quadraticRoots(45, 89.99L, 44.99L).kind, RootCase::two);  // D = 1/40000
}

TEST(RootAngles, PrincipalAnglesAndTheirRange) {
  EXPECT_EQ(wholeDegrees(rootAngle(sineIndex, 0.5)), 30);
  EXPECT_EQ(wholeDegrees(rootAngle(sineIndex, -0.5)), -30);
  EXPECT_EQ(wholeDegrees(rootAngle(cosineIndex, 0.5)), 60);
  EXPECT_EQ(wholeDegrees(rootAngle(cosineIndex, -1)), 180);
  EXPECT_EQ(wholeDegrees(rootAngle(tangentIndex, -1)), -45);
  EXPECT_EQ(wholeDegrees(rootAngle(tangentIndex, 1e30)), 90);
  EXPECT_FALSE(rootInRange(sineIndex, 1.0001));
  EXPECT_TRUE(rootInRange(cosineIndex, -1));
  EXPECT_TRUE(rootInRange(tangentIndex, -1e30));
  EXPECT_EQ(rootAngle(cosineIndex, 2), 0);
  // Heights: H/4 - Round(t H/10); a huge root stays a finite pixel count.
  const SolverFrame f{1000, 600, 128};
  EXPECT_EQ(graphLevelY(f, 0.5), 120);
  EXPECT_EQ(graphLevelY(f, -1), 210);
  EXPECT_EQ(graphLevelY(f, 1e30), 150 - 2400);
  EXPECT_EQ(graphLevelY(f, -1e300L), 150 + 2400);
}

TEST(CircleBackground, GraphBlackHalfAxesAndCircle) {
  const CircleBackground b = circleBackground({1000, 600, 128});
  EXPECT_EQ(b.graph, (Copy{0, 0, 500, 300, 500, 0}));
  EXPECT_EQ(b.background, (Box{0, 0, 498, 600}));
  ASSERT_EQ(b.axes.size(), 2u);
  EXPECT_EQ(b.axes[0], (Line{{0, 300}, {500, 300}, Colour::gray}));
  EXPECT_EQ(b.axes[1], (Line{{250, 0}, {250, 600}, Colour::gray}));
  EXPECT_EQ(b.circle.box, (Box{122, 172, 378, 428}));
  EXPECT_EQ(b.circle.start, b.circle.end);  // the whole circle, not filled
}

TEST(CoefficientEntry, FieldsEvaluateAsTypedAndTheErrorListsTheFailures) {
  CoefficientEntry e;
  evaluateCoefficient(e, 0, "4");
  evaluateCoefficient(e, 1, "-2 * (sqrt(3) + sqrt(2))");
  evaluateCoefficient(e, 2, "sqrt(6)");
  EXPECT_EQ(e.ok, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(e.values[0], 4);
  // The engine's values are Singles.
  EXPECT_NEAR(static_cast<double>(e.values[1]), -2 * (std::sqrt(3.0) + std::sqrt(2.0)), 1e-6);
  EXPECT_NEAR(static_cast<double>(e.values[2]), std::sqrt(6.0), 1e-6);
  EXPECT_EQ(e.texts[1], "-2 * (sqrt(3) + sqrt(2))");
  EXPECT_FALSE(parseOk);

  evaluateCoefficient(e, 1, "");
  evaluateCoefficient(e, 2, "sqrt(-1)");
  EXPECT_FALSE(e.ok[1]);
  EXPECT_FALSE(e.ok[2]);
  EXPECT_EQ(e.texts[1], "");
  EXPECT_EQ(coefficientErrorMessage(e.ok), "Error in:  b  c  ");
  evaluateCoefficient(e, 0, "2x");
  EXPECT_EQ(coefficientErrorMessage(e.ok), "Error in:  a  b  c  ");

  EXPECT_TRUE(changeHidesError(0, ""));
  EXPECT_FALSE(changeHidesError(1, ""));
  EXPECT_TRUE(changeHidesError(2, "1"));
}
