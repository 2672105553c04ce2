#include "trigonometry/equalinearimath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "trigonometry/trigsets.h"

using namespace trigonometry;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

long double value(long double a, long double b, long double c, long double degrees) {
  const long double x = degrees * pi / 180;
  return a * std::sin(x) + b * std::cos(x) + c;
}

// The zeros of a sin x + b cos x + c over one turn in degrees, found by a
// scan of sign changes at tenths of a degree, refined by bisection.
std::vector<double> scannedZeros(long double a, long double b, long double c) {
  std::vector<double> zeros;
  for (int i = 0; i < 3600; ++i) {
    // Started off the whole degrees, so that a zero at 0 is met once.
    long double lo = i / 10.0L + 0.0123L, hi = (i + 1) / 10.0L + 0.0123L;
    if ((value(a, b, c, lo) < 0) == (value(a, b, c, hi) < 0)) continue;
    for (int k = 0; k < 40; ++k) {
      const long double mid = (lo + hi) / 2;
      ((value(a, b, c, lo) < 0) == (value(a, b, c, mid) < 0) ? lo : hi) = mid;
    }
    zeros.push_back(std::fmod(static_cast<double>(lo), 360.0));
  }
  std::sort(zeros.begin(), zeros.end());
  return zeros;
}

std::vector<double> solvedZeros(const LinearSolution& s) {
  std::vector<double> zeros;
  for (long double x : {s.x1, s.x2}) {
    const double d = std::fmod(static_cast<double>(x * 180 / pi) + 720.0, 360.0);
    zeros.push_back(d);
  }
  std::sort(zeros.begin(), zeros.end());
  return zeros;
}

void expectSameZeros(const std::vector<double>& solved, const std::vector<double>& scanned) {
  ASSERT_EQ(scanned.size(), 2u);
  for (const double z : solved) {
    double nearest = 360;
    for (const double w : scanned) {
      const double d = std::fabs(z - w);
      nearest = std::min({nearest, d, 360 - d});
    }
    EXPECT_LT(nearest, 1e-6) << z;
  }
}

}  // namespace

TEST(LinearEquation, KnownSolutions) {
  const long double r3 = std::sqrt(3.0L);
  const struct {
    long double a, b, c;
    int d1, d2;
  } cases[] = {
      {1, 1, -1, 0, 90},      // sin x + cos x = 1
      {r3, -1, 0, 30, -150},  // sqrt 3 sin x - cos x = 0: pi/6 and 7 pi/6
      {1, -1.5L, 0.5L, 40, -108}, {-r3, 1, -1, -120, 0}, {0, 1, -0.5L, 60, -60},  // cos x = 1/2
      {1, 0, -0.5L, 30, 150},                                                     // sin x = 1/2
      {1, 1, 1, -90, 180},   // c = b: tan(x/2) = -1, and x = 180
      {2, -1, -1, 53, 180},  // c = b again
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.a << " " << k.b << " " << k.c);
    const LinearSolution s = solveLinearTrig(k.a, k.b, k.c);
    ASSERT_TRUE(s.written());
    EXPECT_EQ(s.degrees1, k.d1);
    EXPECT_EQ(s.degrees2, k.d2);
    EXPECT_NEAR(static_cast<double>(value(k.a, k.b, k.c, s.x1 * 180 / pi)), 0, 1e-12);
    EXPECT_NEAR(static_cast<double>(value(k.a, k.b, k.c, s.x2 * 180 / pi)), 0, 1e-12);
    expectSameZeros(solvedZeros(s), scannedZeros(k.a, k.b, k.c));
  }
}

// Every coefficient triple in the up-downs' steps whose line crosses the
// circle well: the two solutions are the zeros a scan finds, and the
// inequalities' angles are the same in [0, 2 pi).
TEST(LinearEquation, SolutionsMatchAScan) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> position(-300, 300);
  int checked = 0;
  for (int i = 0; i < 400; ++i) {
    const long double a = position(random) / 100.0L;
    const long double b = position(random) / 100.0L;
    const long double c = position(random) / 100.0L;
    const LinearSolution s = solveLinearTrig(a, b, c);
    if (a * a + b * b - c * c < 0.05L) {
      EXPECT_FALSE(s.written() && s.discriminant < 0) << a << " " << b << " " << c;
      continue;
    }
    SCOPED_TRACE(testing::Message() << a << " " << b << " " << c);
    ASSERT_TRUE(s.written());
    EXPECT_NEAR(static_cast<double>(value(a, b, c, s.x1 * 180 / pi)), 0, 1e-9);
    EXPECT_NEAR(static_cast<double>(value(a, b, c, s.x2 * 180 / pi)), 0, 1e-9);
    expectSameZeros(solvedZeros(s), scannedZeros(a, b, c));
    const LinearSolution p = solveLinearTrig(a, b, c, true);
    if (p.kind == LinearCase::general) {
      EXPECT_GE(p.x1, 0);
      EXPECT_LT(p.x2, 2 * pi);
    }
    if (s.kind == LinearCase::general) {
      EXPECT_EQ(p.degrees1, s.degrees1 + (s.x1 < 0 ? 360 : 0));
    } else {
      EXPECT_EQ(p.degrees1, s.degrees1);  // the special cases keep their angles
    }
    expectSameZeros(solvedZeros(p), solvedZeros(s));
    ++checked;
  }
  EXPECT_GT(checked, 200);
}

TEST(LinearEquation, NoSolutionsWritten) {
  const struct {
    long double a, b, c;
    LinearCase kind;
  } cases[] = {
      {0, 1, 2, LinearCase::cosineOnly},                                     // |t| = 2
      {1, 0, -2, LinearCase::sineOnly},     {1, 1, 2, LinearCase::general},  // D < 0
      {0.6L, 0.8L, 1, LinearCase::general},  // D = 0: the chord touches the circle
      {1, 0, -1, LinearCase::sineOnly},      // sin x = 1, a double root
      {0, 0, 1, LinearCase::noEquation},    {0, 0, 0, LinearCase::noEquation},
  };
  for (const auto& k : cases) {
    const LinearSolution s = solveLinearTrig(k.a, k.b, k.c);
    EXPECT_EQ(s.kind, k.kind);
    EXPECT_FALSE(s.written()) << k.a << " " << k.b << " " << k.c;
    EXPECT_FALSE(s.drawn());
    const LinearEquationTexts t = linearEquationTexts(s);
    EXPECT_EQ(t.label2 + t.label7 + t.label8 + t.label4 + t.label6 + t.label11, "");
  }
}

TEST(LinearEquation, Texts) {
  const long double r3 = std::sqrt(3.0L);
  const struct {
    long double a, b, c;
    const char *label2, *label8, *label4, *label11;
  } cases[] = {
      {1, -1.5L, 0.5L, " x1 = 40\xB0 + k 360\xB0", "2p/9 + 2Kp", " x2 = 252\xB0 + k 360\xB0",
       "7p/5 + 2Kp"},
      {-r3, 1, -1, " x1 = 240\xB0 + k 360\xB0", "4p/3 + 2Kp", " x2 = k 360\xB0", " 2Kp"},
      {1, 1, -1, " x1 = k 360\xB0", " 2Kp", " x2 = 90\xB0 + k 360\xB0", "p/2 + 2Kp"},
      {0, 1, -0.5L, " x1 = 60\xB0 + k 360\xB0", "p/3 + 2Kp", " x2 = 300\xB0 + k 360\xB0",
       "5p/3 + 2Kp"},
      {1, 1, 1, " x1 = 270\xB0 + k 360\xB0", "3p/2 + 2Kp", " x2 = 180\xB0 + k 360\xB0", "p + 2Kp"},
      {0, -1, -1, "", "", "", ""},  // cos x = -1: a double root
  };
  for (const auto& k : cases) {
    const LinearEquationTexts t = linearEquationTexts(solveLinearTrig(k.a, k.b, k.c));
    SCOPED_TRACE(k.label2);
    EXPECT_EQ(t.label2, k.label2);
    EXPECT_EQ(t.label8, k.label8);
    EXPECT_EQ(t.label4, k.label4);
    EXPECT_EQ(t.label11, k.label11);
    if (*k.label2) {
      EXPECT_EQ(t.label7, " x1 = ");
      EXPECT_EQ(t.label6, " x2 = ");
      // The multiple of pi names the same angle as the degrees.
      const auto deg = trigsets::readAngle(trigsets::withoutBlanks(t.label2).substr(3));
      const auto rad = trigsets::readPi(t.label8);
      ASSERT_TRUE(deg && rad);
      EXPECT_EQ(deg->degrees, rad->degrees);
    }
  }
}

TEST(LinearEquation, GraphTitle) {
  EXPECT_EQ(linearGraphTitle("1.00", "-1.50"), "    1.00 sin x -1.50 cos x     ");
  EXPECT_EQ(linearGraphTitle("-1.73", "1.00"), "    -1.73 sin x +1.00 cos x     ");
  EXPECT_EQ(linearGraphTitle("123456789012345", "123456789012345").size(), 50u);
}

namespace {

const SolverFrame frame{1000, 600, 120};

const graphs::Shape* findLine(const graphs::Figure& f, graphs::Colour pen) {
  for (const graphs::Shape& s : f)
    if (s.kind == graphs::Shape::Kind::polyline && s.pen == pen) return &s;
  return nullptr;
}

int countLines(const graphs::Figure& f, graphs::Colour pen) {
  return static_cast<int>(std::count_if(f.begin(), f.end(), [&](const graphs::Shape& s) {
    return s.kind == graphs::Shape::Kind::polyline && s.pen == pen;
  }));
}

}  // namespace

// The chord is the line b X + a Y + c = 0 with its ends on the circle of
// radius 3R/2.
TEST(LinearPicture, ChordOnTheLine) {
  const struct {
    long double a, b, c;
  } cases[] = {{1, -1.5L, 0.5L}, {1, 0, -0.5L}, {-1, 3, 1.2L}, {2, 0.01L, 0}};
  for (const auto& k : cases) {
    const graphs::Figure f = linearChord(frame, k.a, k.b, k.c);
    ASSERT_EQ(f.size(), 1u);
    for (const graphs::Point& p : f[0].points) {
      const double X = (p.x - 250.0) / 120;
      const double Y = (300.0 - p.y) / 120;
      EXPECT_NEAR(std::hypot(X, Y), 1.5, 0.02);
      EXPECT_NEAR(static_cast<double>(k.b * X + k.a * Y + k.c), 0, 0.03);
    }
  }
  // sin x = 1/2: the horizontal line Y = 1/2.
  const graphs::Figure f = linearChord(frame, 1, 0, -0.5L);
  EXPECT_EQ(f[0].points[0].y, 240);
  EXPECT_EQ(f[0].points[1].y, 240);
  // No chord for a = 0, nor for a line outside the disc or a huge
  // intercept from the dialog.
  EXPECT_TRUE(linearChord(frame, 0, 1, -0.5L).empty());
  EXPECT_TRUE(linearChord(frame, 1, 1, 3).empty());
  EXPECT_TRUE(linearChord(frame, 1e-30L, 1, 1e30L).empty());
  EXPECT_EQ(linearChord(frame, 1e-30L, 1, 0.5L).size(), 1u);
}

TEST(LinearPicture, Construction) {
  // The defaults: two radii, two arcs, the red level at -c/N = -0.2 and
  // three marks for each solution.
  const LinearSolution s = solveLinearTrig(1, -1.5L, 0.5L);
  const graphs::Figure f = linearConstruction(frame, 1, -1.5L, 0.5L, s);
  ASSERT_NE(findLine(f, graphs::Colour::blue), nullptr);
  EXPECT_EQ(findLine(f, graphs::Colour::blue)->points.back(), frame.centre());
  EXPECT_EQ(countLines(f, graphs::Colour::lime), 1);
  EXPECT_EQ(
      std::count_if(f.begin(), f.end(),
                    [](const graphs::Shape& x) { return x.kind == graphs::Shape::Kind::arc; }),
      2);
  const graphs::Shape* level = findLine(f, graphs::Colour::red);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->points[0].y, 150 + 12);  // H/4 + Round(60 * 0.5 / 2.5)
  EXPECT_EQ(countLines(f, graphs::Colour::aqua), 3);
  EXPECT_EQ(countLines(f, graphs::Colour::yellow), 3);

  // a = 0: radii and arcs, no chord, no level, no marks.
  const LinearSolution c = solveLinearTrig(0, 1, -0.5L);
  const graphs::Figure g = linearConstruction(frame, 0, 1, -0.5L, c);
  EXPECT_EQ(countLines(g, graphs::Colour::white), 0);
  EXPECT_EQ(countLines(g, graphs::Colour::red), 0);
  EXPECT_EQ(countLines(g, graphs::Colour::blue), 1);
  EXPECT_EQ(countLines(g, graphs::Colour::aqua), 0);

  // No solution: the chord alone (outside the circle) and the level.
  const LinearSolution n = solveLinearTrig(1, 1, 1.45L);
  const graphs::Figure h = linearConstruction(frame, 1, 1, 1.45L, n);
  EXPECT_EQ(countLines(h, graphs::Colour::white), 1);
  EXPECT_EQ(countLines(h, graphs::Colour::blue), 0);
  EXPECT_EQ(countLines(h, graphs::Colour::red), 1);

  // Values typed in the dialog far beyond the up-downs draw without error.
  const LinearSolution big = solveLinearTrig(1e-20L, 1e-20L, 1e30L);
  EXPECT_NO_THROW(linearConstruction(frame, 1e-20L, 1e-20L, 1e30L, big));
}

TEST(LinearPicture, CurveIsNormalised) {
  EXPECT_TRUE(linearCurve(frame, 0, 0).empty());
  const std::vector<graphs::Point> curve = linearCurve(frame, 3, -4);
  ASSERT_EQ(curve.size(), 500u);
  int top = 1000, bottom = 0;
  for (const graphs::Point& p : curve) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // (3 sin x - 4 cos x) / 7 reaches +-5/7 of H/10 = 60 pixels.
  EXPECT_EQ(top, 150 - 43);
  EXPECT_EQ(bottom, 150 + 43);
}
