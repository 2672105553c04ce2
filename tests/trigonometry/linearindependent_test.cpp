// The linear trigonometric equations and inequalities against solutions
// worked out apart from the program: a sin x + b cos x = R sin(x + phi)
// with R = sqrt(a^2 + b^2) and phi = atan2(b, a), so the roots are
// asin(-c/R) - phi and pi - asin(-c/R) - phi, the expression being
// non-negative on the counterclockwise arc from the first to the second.
// Degrees are rounded to whole numbers and taken in [0, 360).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "trigonometry/coefsolvermath.h"
#include "trigonometry/disequalinearimath.h"
#include "trigonometry/equalinearimath.h"

using namespace trigonometry;

namespace {

struct Known {
  long double a, b, c;
  int low;            // the two solutions in [0, 360), low < high
  const char* lowPi;  // as a multiple of pi (Symbol font)
  int high;
  const char* highPi;
  int nonNegativeFrom;  // the arc where a sin x + b cos x + c >= 0,
  int nonNegativeTo;    // counterclockwise, in [0, 360)
};

// Generic triples, a = 0, b = 0, negative coefficients, c = b (x = 180 is a
// root), near-tangent lines, angles that are not round, and coefficients
// far from 1 (the solutions do not depend on a common factor).
const Known known[] = {
    {1, -1.5L, 0.5L, 40, "2p/9 + 2Kp", 252, "7p/5 + 2Kp", 40, 252},
    {2, 3, -1, 108, "3p/5 + 2Kp", 320, "16p/9 + 2Kp", 320, 108},
    {-2, 3, 1, 72, "2p/5 + 2Kp", 220, "11p/9 + 2Kp", 220, 72},
    {-2, -3, 1, 108, "3p/5 + 2Kp", 320, "16p/9 + 2Kp", 108, 320},
    {-2, -3, -1, 140, "7p/9 + 2Kp", 288, "8p/5 + 2Kp", 140, 288},
    {3, -4, 2, 30, "p/6 + 2Kp", 257, "257p/180 + 2Kp", 30, 257},
    {1, 2, 0, 117, "13p/20 + 2Kp", 297, "33p/20 + 2Kp", 297, 117},
    {0, 2, 1, 120, "2p/3 + 2Kp", 240, "4p/3 + 2Kp", 240, 120},
    {0, -2, 1, 60, "p/3 + 2Kp", 300, "5p/3 + 2Kp", 60, 300},
    {0, -2, -1.5L, 139, "139p/180 + 2Kp", 221, "221p/180 + 2Kp", 139, 221},
    {3, 0, 1, 199, "199p/180 + 2Kp", 341, "341p/180 + 2Kp", 341, 199},
    {-3, 0, 1, 19, "19p/180 + 2Kp", 161, "161p/180 + 2Kp", 161, 19},
    {-3, 0, -2.5L, 236, "59p/45 + 2Kp", 304, "76p/45 + 2Kp", 236, 304},
    {1, 1, 1.2L, 193, "193p/180 + 2Kp", 257, "257p/180 + 2Kp", 257, 193},
    {5, 1, 1, 180, "p + 2Kp", 337, "337p/180 + 2Kp", 337, 180},
    {-5, 1, 1, 23, "23p/180 + 2Kp", 180, "p + 2Kp", 180, 23},
    {1, -1, -1, 90, "p/2 + 2Kp", 180, "p + 2Kp", 90, 180},
    {0.7L, 0.3L, 0.3L, 180, "p + 2Kp", 314, "157p/90 + 2Kp", 314, 180},
    {-1, -1, -1, 180, "p + 2Kp", 270, "3p/2 + 2Kp", 180, 270},
    {1, 3, 2.5L, 161, "161p/180 + 2Kp", 236, "59p/45 + 2Kp", 236, 161},
    {-4, 1, 3.9L, 85, "17p/36 + 2Kp", 123, "41p/60 + 2Kp", 123, 85},
    {1, 0.001L, 0, 0, " 2Kp", 180, "p + 2Kp", 0, 180},
    {7, 1, -0.05L, 171, "19p/20 + 2Kp", 352, "88p/45 + 2Kp", 352, 171},
    {0.37L, -0.81L, 0.12L, 58, "29p/90 + 2Kp", 253, "253p/180 + 2Kp", 58, 253},
    {12.34L, -56.78L, 9.01L, 69, "23p/60 + 2Kp", 267, "89p/60 + 2Kp", 69, 267},
    {1e30L, -1.5e30L, 0.5e30L, 40, "2p/9 + 2Kp", 252, "7p/5 + 2Kp", 40, 252},
    {1e3000L, -1.5e3000L, 0.5e3000L, 40, "2p/9 + 2Kp", 252, "7p/5 + 2Kp", 40, 252},
    {1e-30L, -1.5e-30L, 0.5e-30L, 40, "2p/9 + 2Kp", 252, "7p/5 + 2Kp", 40, 252},
    {1e-3000L, -1.5e-3000L, 0.5e-3000L, 40, "2p/9 + 2Kp", 252, "7p/5 + 2Kp", 40, 252},
    {0.03L, 0, 0, 0, " 2Kp", 180, "p + 2Kp", 0, 180},
    // A root just below or above 0 and 180.
    {1, 0.01L, 0, 179, "179p/180 + 2Kp", 359, "359p/180 + 2Kp", 359, 179},
    {1, -0.01L, 0, 1, "p/180 + 2Kp", 181, "181p/180 + 2Kp", 1, 181},
    {-1, 0.01L, 0.005L, 1, "p/180 + 2Kp", 180, "p + 2Kp", 180, 1},
    {2, 0, 0, 0, " 2Kp", 180, "p + 2Kp", 0, 180},
    {-2, 0, 0, 0, " 2Kp", 180, "p + 2Kp", 180, 0},
    {0, -3, 0, 90, "p/2 + 2Kp", 270, "3p/2 + 2Kp", 90, 270},
    {0, 3, 0, 90, "p/2 + 2Kp", 270, "3p/2 + 2Kp", 270, 90},
    // c a hair away from b: one root next to 180, where tan(x/2) is huge.
    {1, 1, 1 + 0x1p-62L, 180, "p + 2Kp", 270, "3p/2 + 2Kp", 270, 180},
    {-1, 1, 1 + 0x1p-62L, 90, "p/2 + 2Kp", 180, "p + 2Kp", 180, 90},
    {1, -1, -1 - 0x1p-62L, 90, "p/2 + 2Kp", 180, "p + 2Kp", 90, 180},
    {3, 1, 1 + 0x1p-62L, 180, "p + 2Kp", 323, "323p/180 + 2Kp", 323, 180},
    {-3, -1, -1 - 0x1p-62L, 180, "p + 2Kp", 323, "323p/180 + 2Kp", 180, 323},
    {0.03L, 0.02L, 0.01L, 162, "9p/10 + 2Kp", 310, "31p/18 + 2Kp", 310, 162},
};

int mod360(int d) {
  return ((d % 360) + 360) % 360;
}

// " x1 = 40° + k 360°" or " x1 = k 360°".
std::optional<int> readFamily(const std::string& text) {
  static const std::regex family(" x[12] = (?:(\\d+)\xB0 \\+ )?k 360\xB0");
  std::smatch m;
  if (!std::regex_match(text, m, family)) return std::nullopt;
  return m[1].matched ? std::stoi(m[1]) : 0;
}

struct Written {
  int from, to;
};
std::optional<Written> readArc(const std::string& text) {
  static const std::regex arc(
      "(-?\\d+)\xB0 \\+ k 360\xB0' (< = x <=|< x <) (-?\\d+)\xB0 \\+ k 360\xB0");
  std::smatch m;
  if (!std::regex_match(text, m, arc)) return std::nullopt;
  return Written{std::stoi(m[1]), std::stoi(m[3])};
}

std::string named(const Known& k) {
  char text[100];
  std::snprintf(text, sizeof text, "%Lg %Lg %Lg", k.a, k.b, k.c);
  return text;
}

}  // namespace

TEST(LinearIndependent, EquationSolutions) {
  for (const Known& k : known) {
    SCOPED_TRACE(named(k));
    const LinearEquationTexts t = linearEquationTexts(solveLinearTrig(k.a, k.b, k.c));
    const std::optional<int> d1 = readFamily(t.label2);
    const std::optional<int> d2 = readFamily(t.label4);
    EXPECT_TRUE(d1 && d2) << t.label2 << " | " << t.label4;
    if (!d1 || !d2) continue;
    EXPECT_EQ(t.label7, " x1 = ");
    EXPECT_EQ(t.label6, " x2 = ");
    const std::set<std::pair<int, std::string>> shown{{*d1, t.label8}, {*d2, t.label11}};
    const std::set<std::pair<int, std::string>> expected{{k.low, k.lowPi}, {k.high, k.highPi}};
    EXPECT_EQ(shown, expected);
  }
}

TEST(LinearIndependent, InequalityArcs) {
  for (const Known& k : known) {
    SCOPED_TRACE(named(k));
    const LinearInequalityTexts t =
        linearInequalitySets(k.a, k.b, k.c, solveLinearTrig(k.a, k.b, k.c, true));
    const std::optional<Written> ge = readArc(t.label8);
    const std::optional<Written> lt = readArc(t.label11);
    EXPECT_TRUE(ge && lt) << t.label8 << " | " << t.label11;
    if (!ge || !lt) continue;
    EXPECT_EQ(mod360(ge->from), k.nonNegativeFrom) << t.label8;
    EXPECT_EQ(mod360(ge->to), k.nonNegativeTo) << t.label8;
    EXPECT_EQ(mod360(lt->from), k.nonNegativeTo) << t.label11;
    EXPECT_EQ(mod360(lt->to), k.nonNegativeFrom) << t.label11;
    // Each arc runs forwards and the two make up one turn.
    EXPECT_GE(ge->to, ge->from);
    EXPECT_GE(lt->to, lt->from);
    EXPECT_EQ(ge->to - ge->from + lt->to - lt->from, 360);
  }
}

// When the line b X + a Y + c = 0 misses the circle or touches it, the
// expression keeps one sign: that of c.
TEST(LinearIndependent, WholeAndEmptySets) {
  const struct {
    long double a, b, c;
    bool nonNegative;  // a sin x + b cos x + c >= 0 for every x
  } cases[] = {
      {3, 4, 5, true},
      {3, 4, -5, false},
      {-3, 4, 5, true},
      {3, -4, -5.01L, false},
      {0, -2, 2, true},
      {0, 2, -2.5L, false},
      {-2, 0, 2, true},
      {1e30L, 1e30L, 2e30L, true},
      {1e-30L, 0, -2e-30L, false},
      {1e3000L, 0, 1.5e3000L, true},
      // Two roots less than 4 degrees apart count as a double root, at any
      // size of the coefficients up to 1.
      {1, 0, -0.9996L, false},
      {1e-30L, 0, -0.9996e-30L, false},
      {0, 0.02L, 0.019995L, true},
  };
  for (const auto& k : cases) {
    const LinearInequalityTexts t =
        linearInequalitySets(k.a, k.b, k.c, solveLinearTrig(k.a, k.b, k.c, true));
    EXPECT_EQ(t.label8, k.nonNegative ? "R" : "\xD8") << k.a << " " << k.b << " " << k.c;
    EXPECT_EQ(t.label11, k.nonNegative ? "\xD8" : "R") << k.a << " " << k.b << " " << k.c;
    EXPECT_EQ(linearEquationTexts(solveLinearTrig(k.a, k.b, k.c)).label2, "");
  }
}

// Typed coefficients of any size, infinite ones too: the edits keep every
// whole digit, the solutions stay finite and no picture stops on a
// run-time error.
TEST(LinearIndependent, ExtremeCoefficientsStayFinite) {
  EXPECT_EQ(coefficientText(1e30L), "1000000000000000000000000000000");
  EXPECT_EQ(coefficientText(-1e30L), "-1000000000000000000000000000000");
  EXPECT_EQ(coefficientText(1e-30L), "0.00");
  const SolverFrame frame{1000, 600, 120};
  for (const long double big : {1e30L, 1e300L, 1e2000L, 1e4900L, 1.1e4932L, HUGE_VALL}) {
    for (const long double small : {0.0L, 1e-30L, 1e-300L, 1e-4900L}) {
      const long double values[][3] = {{big, small, small}, {small, big, big},
                                       {big, big, big},     {big, -big, small},
                                       {small, small, big}, {big, small, -big}};
      for (const auto& v : values) {
        const LinearSolution s = solveLinearTrig(v[0], v[1], v[2], true);
        EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.x2));
        EXPECT_LE(std::abs(s.degrees1), 360);
        EXPECT_LE(std::abs(s.degrees2), 360);
        const LinearSolution e = solveLinearTrig(v[0], v[1], v[2]);
        EXPECT_NO_THROW({
          linearEquationTexts(e);
          linearConstruction(frame, v[0], v[1], v[2], e);
          linearCurve(frame, v[0], v[1]);
          linearInequalitySets(v[0], v[1], v[2], s);
          inequalityChordAndMarks(frame, v[0], v[1], v[2], s);
          signedCurve(frame, v[0], v[1], v[2]);
          signedCircle(frame, v[0], v[1], v[2]);
        }) << static_cast<double>(v[0])
           << " " << static_cast<double>(v[1]) << " " << static_cast<double>(v[2]);
      }
    }
  }
}
