#include "trigonometry/disequalinearimath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <regex>

using namespace trigonometry;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

long double value(long double a, long double b, long double c, long double degrees) {
  const long double x = degrees * pi / 180;
  return a * std::sin(x) + b * std::cos(x) + c;
}

LinearInequalityTexts sets(long double a, long double b, long double c) {
  return linearInequalitySets(a, b, c, solveLinearTrig(a, b, c, true));
}

struct Arc {
  int from = 0;
  int to = 0;
  // from <= x <= to, repeated every 360.
  bool contains(double x) const {
    const double t = std::fmod(std::fmod(x - from, 360.0) + 360.0, 360.0);
    return t <= to - from;
  }
};

// "40° + k 360°' < = x <= 252° + k 360°" (">= 0") or "... < x < ..." ("< 0").
std::optional<Arc> readArc(const std::string& text) {
  static const std::regex arc(
      "(-?\\d+)\xB0 \\+ k 360\xB0' (< = x <=|< x <) (-?\\d+)\xB0 \\+ k 360\xB0");
  std::smatch m;
  if (!std::regex_match(text, m, arc)) return std::nullopt;
  return Arc{std::stoi(m[1]), std::stoi(m[3])};
}

}  // namespace

TEST(LinearInequality, Sets) {
  const long double r3 = std::sqrt(3.0L);
  const struct {
    long double a, b, c;
    const char *label8, *label11;
  } cases[] = {
      {1, -1.5L, 0.5L, "40\xB0 + k 360\xB0' < = x <= 252\xB0 + k 360\xB0",
       "-108\xB0 + k 360\xB0' < x < 40\xB0 + k 360\xB0"},
      {-r3, 1, -1, "-120\xB0 + k 360\xB0' < = x <= 0\xB0 + k 360\xB0",
       "-360\xB0 + k 360\xB0' < x < -120\xB0 + k 360\xB0"},
      {0, 1, -0.5L, "-60\xB0 + k 360\xB0' < = x <= 60\xB0 + k 360\xB0",
       "-300\xB0 + k 360\xB0' < x < -60\xB0 + k 360\xB0"},
      {1, 0, -2, "\xD8", "R"},
      {1, 0, 2, "R", "\xD8"},
      {0, 0, 0.5L, "sempre", "mai"},
      {0, 0, 0, "sempre", "mai"},
      {0, 0, -0.5L, "mai", "sempre"},
      // The line touches the circle at 90 degrees: 1 - sin x is never
      // negative (the value at 90 degrees, a + c = 0, would say otherwise).
      {-1, 0, 1, "R", "\xD8"},
      {1, 0, -1, "\xD8", "R"},
  };
  for (const auto& k : cases) {
    const LinearInequalityTexts t = sets(k.a, k.b, k.c);
    EXPECT_EQ(t.label8, k.label8) << k.a << " " << k.b << " " << k.c;
    EXPECT_EQ(t.label11, k.label11) << k.a << " " << k.b << " " << k.c;
  }
}

// The arcs written are where the expression is >= 0 and < 0, checked at
// every degree away from the solutions, for coefficients in the up-downs'
// steps.
TEST(LinearInequality, ArcsHoldTheSign) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> position(-300, 300);
  int arcs = 0;
  for (int i = 0; i < 300; ++i) {
    const long double a = position(random) / 100.0L;
    const long double b = position(random) / 100.0L;
    const long double c = position(random) / 100.0L;
    SCOPED_TRACE(testing::Message() << a << " " << b << " " << c);
    const LinearInequalityTexts t = sets(a, b, c);
    const auto above = readArc(t.label8);
    const auto below = readArc(t.label11);
    if (!above) {
      ASSERT_TRUE(t.label8 == "R" || t.label8 == "\xD8" || t.label8 == "sempre" ||
                  t.label8 == "mai");
      // Whole or empty: the expression keeps one sign (up to the touching
      // point of a nearly tangent line).
      const bool whole = t.label8 == "R" || t.label8 == "sempre";
      for (int d = 0; d < 360; ++d) {
        const long double v = value(a, b, c, d);
        if (std::fabs(v) > 0.05L) {
          EXPECT_EQ(v >= 0, whole) << d;
        }
      }
      continue;
    }
    ASSERT_TRUE(below);
    ++arcs;
    for (int d = -360; d < 360; ++d) {
      const long double v = value(a, b, c, d);
      if (std::fabs(v) < 0.05L) continue;
      EXPECT_EQ(above->contains(d), v >= 0) << d;
      EXPECT_EQ(below->contains(d), v < 0) << d;
    }
  }
  EXPECT_GT(arcs, 100);
}

TEST(LinearInequality, Title) {
  EXPECT_EQ(linearInequalityTitle("1.00", "-1.50", "0.50", 1, -1.5L, 0.5L, "sen"),
            "1.00 senx -1.50 cos x +0.50");
  EXPECT_EQ(linearInequalityTitle("1.00", "-1.50", "0.50", 1, -1.5L, 0.5L, "sin"),
            "1.00 sinx -1.50 cos x +0.50");
  EXPECT_EQ(linearInequalityTitle("0.00", "0.00", "0.50", 0, 0, 0.5L, "sin"), "+0.50");
  EXPECT_EQ(linearInequalityTitle("0.00", "0.00", "-0.50", 0, 0, -0.5L, "sin"), "-0.50");
  EXPECT_EQ(linearInequalityTitle("2.00", "0.00", "0.00", 2, 0, 0, "sin"), "2.00 sinx ");
}

namespace {

const SolverFrame frame{1000, 600, 120};

// The colour of every chord end of the circle, in degrees from 1 to 360.
std::vector<graphs::Colour> chordColours(const graphs::Figure& f) {
  std::vector<graphs::Colour> colours;
  for (const graphs::Shape& s : f) {
    if (s.pen != graphs::Colour::aqua && s.pen != graphs::Colour::red) continue;
    for (std::size_t i = 1; i < s.points.size(); ++i) colours.push_back(s.pen);
  }
  return colours;
}

}  // namespace

TEST(LinearInequality, CircleColouredBySign) {
  const graphs::Figure f = signedCircle(frame, 1, -1.5L, 0.5L);
  const std::vector<graphs::Colour> colours = chordColours(f);
  ASSERT_EQ(colours.size(), 360u);
  for (int k = 1; k <= 360; ++k) {
    const bool positive = value(1, -1.5L, 0.5L, k) >= 0;
    EXPECT_EQ(colours[k - 1], positive ? graphs::Colour::aqua : graphs::Colour::red) << k;
  }
  // From 0 degrees round to 0 degrees: the circle is closed.
  const graphs::Point start{250 + 120, 300};
  const auto firstChord = std::find_if(f.begin(), f.end(), [](const graphs::Shape& s) {
    return s.pen == graphs::Colour::aqua || s.pen == graphs::Colour::red;
  });
  EXPECT_EQ(firstChord->points.front(), start);
  EXPECT_EQ(f.back().points.back(), start);
  // No white circle: the chords are the circle.
  EXPECT_EQ(
      std::count_if(f.begin(), f.end(),
                    [](const graphs::Shape& s) { return s.kind == graphs::Shape::Kind::arc; }),
      0);

  // a = b = 0: one colour by the sign of c.
  for (const graphs::Colour c : chordColours(signedCircle(frame, 0, 0, 0.5L)))
    EXPECT_EQ(c, graphs::Colour::aqua);
  for (const graphs::Colour c : chordColours(signedCircle(frame, 0, 0, -0.5L)))
    EXPECT_EQ(c, graphs::Colour::red);
}

TEST(LinearInequality, CurveColouredBySign) {
  EXPECT_TRUE(signedCurve(frame, 0, 0, 1).empty());
  const graphs::Figure f = signedCurve(frame, 1, -1.5L, 0.5L);
  int segments = 0;
  for (const graphs::Shape& s : f) {
    for (std::size_t i = 1; i < s.points.size(); ++i) {
      ++segments;
      // The end's height over the level -c/N = -0.2 (60 pixels per unit).
      const int above = 150 - s.points[i].y;
      EXPECT_EQ(s.pen == graphs::Colour::aqua, above > -12) << above;
    }
  }
  EXPECT_EQ(segments, 499);
}

TEST(LinearInequality, ChordAndMarksAreSilver) {
  const LinearSolution s = solveLinearTrig(1, -1.5L, 0.5L, true);
  const graphs::Figure f = inequalityChordAndMarks(frame, 1, -1.5L, 0.5L, s);
  int silver = 0, white = 0;
  for (const graphs::Shape& x : f) {
    if (x.kind != graphs::Shape::Kind::polyline) continue;
    if (x.pen == graphs::Colour::silver) ++silver;
    if (x.pen == graphs::Colour::white) ++white;
  }
  EXPECT_EQ(white, 1);
  EXPECT_EQ(silver, 7);  // the level and six marks
}
