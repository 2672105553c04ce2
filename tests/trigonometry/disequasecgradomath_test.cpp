// The second-degree trigonometric inequalities: the sets of t and the
// x-intervals written for each case, checked against the sign of the
// expression at every quarter degree of two turns (the tangent's
// asymptotes belong to neither set); the texts of the designed
// cases; the bands, the ring and the root directions. The numbers were
// worked out by hand and with python3.
#include "trigonometry/disequasecgradomath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "trigonometry/trigsets.h"

using namespace trigonometry;

namespace {

// The x-set of a group: its written intervals ("30° + k 360°  <= x <= 90°
// + k 360° ", the tangent's also half-open at an asymptote); without any,
// the set of t says it for the sine and the cosine ("R" or "Ø"), while the
// tangent, whose x never reaches its asymptotes, must write an interval.
struct XSet {
  std::vector<trigsets::PeriodicSet> intervals;
  bool everything = false;
  bool contains(double x) const {
    if (everything) return true;
    for (const auto& i : intervals)
      if (i.contains(x)) return true;
    return false;
  }
};

XSet xSet(int f, const QuadraticInequalityResult& r, int tSet, std::initializer_list<int> ns) {
  XSet set;
  for (int n : ns) {
    const std::string& s = r.labels[static_cast<size_t>(n)];
    if (s.empty()) continue;
    const auto row = trigsets::readRow(s);
    EXPECT_TRUE(row && row->kind == trigsets::PeriodicSet::interval) << s;
    if (row) {
      EXPECT_EQ(row->period, f == tangentIndex ? 180 : 360) << s;
      set.intervals.push_back(*row);
    }
  }
  if (set.intervals.empty())
    set.everything = f != tangentIndex && r.labels[static_cast<size_t>(tSet)] == "R";
  return set;
}

}  // namespace

TEST(QuadraticInequality, TheWrittenIntervalsAreWhereTheExpressionHasItsSign) {
  struct Case {
    int f;
    double a, b, c;
  };
  const double s3 = std::sqrt(3.0);
  // Roots at whole degrees, in every position against [-1, 1], and for the
  // tangent on either side of its asymptotes.
  const Case cases[] = {
      {sineIndex, 1, -1.5, 0.5},
      {sineIndex, -1, 0, 0.25},
      {sineIndex, 2, 1, -1},
      {sineIndex, -2, -1, 1},
      {sineIndex, 1, -2.5, 1},
      {sineIndex, -1, 2.5, -1},
      {sineIndex, 1, 1.5, -1},
      {sineIndex, -1, -1.5, 1},
      {sineIndex, 0, 2, -1},
      {sineIndex, 0, -2, 1},
      {sineIndex, -1, 0, 1},
      {sineIndex, -1, 0.5, 0.5},
      {sineIndex, 1, 0, 1},
      {cosineIndex, -1, 0.5, 0.5},
      {cosineIndex, 1, 0, -1},
      {cosineIndex, 1, -1.5, 0.5},
      {cosineIndex, -1, 0, 0.25},
      {cosineIndex, 2, 1, -1},
      {cosineIndex, -2, -1, 1},
      {cosineIndex, 1, -2.5, 1},
      {cosineIndex, -1, 2.5, -1},
      {cosineIndex, 1, 1.5, -1},
      {cosineIndex, -1, -1.5, 1},
      {cosineIndex, 0, 2, -1},
      {cosineIndex, 0, -2, 1},
      {cosineIndex, -1, 0, -1},
      {tangentIndex, 1, 0, -1},  // tan^2 x - 1: roots -1 and 1
      {tangentIndex, -1, 0, 1},
      {tangentIndex, 1, -3, 2},   // roots 1 and 2 (63.43 degrees)
      {tangentIndex, -1, 3, -2},  // < 0 where tan^2 x - 3 tan x + 2 > 0
      {tangentIndex, 1, -(1 + s3), s3},
      {tangentIndex, -1, 1 + s3, -s3},
      {tangentIndex, 1, 1 + s3, s3},
      {tangentIndex, -1, -1 - s3, -s3},
      {tangentIndex, 1, -1, 0},
      {tangentIndex, -1, 1, 0},
      {tangentIndex, 1, 0, 1},    // D < 0: every x but the asymptotes
      {tangentIndex, -1, 0, -1},  // D < 0, a < 0
      {tangentIndex, -2, 1, -3},
      {tangentIndex, 1, -2, 1},  // D = 0
      {tangentIndex, -1, 2, -1},
      {tangentIndex, 0, 1, -1},  // first degree
      {tangentIndex, 0, -1, 1},
      {tangentIndex, 0, s3, 1},
      {tangentIndex, 0, -1, -s3},
      {tangentIndex, 0, 2, 0},
      {tangentIndex, 0, 0, 1},  // constant
      {tangentIndex, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f << ": " << c.a << " " << c.b << " " << c.c);
    const QuadraticInequalityResult r = solveInequality(c.f, c.a, c.b, c.c);
    const XSet ge = xSet(c.f, r, 2, {5, 14});
    const XSet lt = xSet(c.f, r, 4, {12, 16});
    auto e = [&](double x) {
      const double v = trigsets::f(c.f, x);
      return c.a * v * v + c.b * v + c.c;
    };
    int wrong = 0;
    for (int h = -4 * 360; h < 4 * 360; ++h) {
      const double x = h / 4.0;
      bool inGe = false, inLt = false;  // an asymptote is in neither set
      if (!trigsets::asymptote(c.f, x)) {
        const double v = e(x);
        if (std::fabs(v) < 1e-9) {
          inGe = true;  // a root
        } else {
          // The written ends are the roots' angles to the whole degree.
          if ((e(x - 0.5) < 0) != (e(x + 0.5) < 0)) continue;
          inGe = v >= 0;
          inLt = !inGe;
        }
      }
      const bool bad = ge.contains(x) != inGe || lt.contains(x) != inLt;
      if (bad && wrong < 3) ADD_FAILURE() << "x = " << x;
      wrong += bad;
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(QuadraticInequality, TheTextsOfTheDesignedCases) {
  QuadraticInequalityResult r = solveInequality(sineIndex, 1, -1.5, 0.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.discriminant), 0.0625);
  const auto& L = r.labels;
  EXPECT_EQ(L[1], "a (sin x)^2 + b sin x + c >= 0");
  EXPECT_EQ(L[3], "a (sin x)^2 + b sin x + c < 0");
  EXPECT_EQ(L[2], "sin x <= 0.50   U   sin x = 1.00");
  EXPECT_EQ(L[4], "0.50  < sin x < 1.00");
  EXPECT_EQ(L[5], "90\xB0 + k 360\xB0  <= x <= 90\xB0 + k 360\xB0 ");
  EXPECT_EQ(L[14], "-210\xB0 + k 360\xB0  <= x <= 30\xB0 + k 360\xB0 ");
  EXPECT_EQ(L[12], "30\xB0 + k 360\xB0  < x < 90\xB0 + k 360\xB0 ");
  EXPECT_EQ(L[16], "90\xB0 + k 360\xB0  < x < 150\xB0 + k 360\xB0 ");

  r = solveInequality(sineIndex, -1, 0, 0.25);
  EXPECT_EQ(r.labels[2], "-0.50 <= sin x <= 0.50");
  EXPECT_EQ(r.labels[4], "sin x < -0.50   U   sin x > 0.50");
  EXPECT_EQ(r.labels[5], "-30\xB0 + k 360\xB0  <= x <= 30\xB0 + k 360\xB0 ");
  EXPECT_EQ(r.labels[14], "150\xB0 + k 360\xB0  <= x <= 210\xB0 + k 360\xB0 ");
  EXPECT_EQ(r.labels[12], "30\xB0 + k 360\xB0  < x < 150\xB0 + k 360\xB0 ");
  EXPECT_EQ(r.labels[16], "-150\xB0 + k 360\xB0  < x < -30\xB0 + k 360\xB0 ");

  r = solveInequality(cosineIndex, 1, -1.5, 0.5);  // cos x <= 0.5 or = 1
  EXPECT_EQ(r.labels[5], "-0\xB0 + k 360\xB0 <= x <= 0\xB0 + k 360\xB0");
  EXPECT_EQ(r.labels[14], "60\xB0 + k 360\xB0 <= x <= 300\xB0 + k 360\xB0");

  r = solveInequality(tangentIndex, 1, 0, -1);
  EXPECT_EQ(r.labels[2], "tan x <= -1.00  U  tan x >= 1.00");
  EXPECT_EQ(r.labels[4], "-1.00  < tan x <  1.00");
  // [45, 135] without the asymptote at 90.
  EXPECT_EQ(r.labels[5], "45\xB0 + k 180\xB0  <= x < 90\xB0 + k 180\xB0 ");
  EXPECT_EQ(r.labels[14], "90\xB0 + k 180\xB0  < x <= 135\xB0 + k 180\xB0 ");
  EXPECT_EQ(r.labels[12], "-45\xB0 + k 180\xB0  < x < 45\xB0 + k 180\xB0 ");
  EXPECT_TRUE(r.labels[16].empty());
  r = solveInequality(tangentIndex, -1, 0, 1);
  EXPECT_EQ(r.labels[5], "-45\xB0 + k 180\xB0  <= x <= 45\xB0 + k 180\xB0 ");
  EXPECT_EQ(r.labels[12], "45\xB0 + k 180\xB0  < x < 90\xB0 + k 180\xB0 ");
  EXPECT_EQ(r.labels[16], "90\xB0 + k 180\xB0  < x < 135\xB0 + k 180\xB0 ");
  r = solveInequality(tangentIndex, 1, -3, 2);  // roots 1 and 2: [63 - 180, 45]
  EXPECT_EQ(r.labels[5], "-117\xB0 + k 180\xB0  <= x < -90\xB0 + k 180\xB0 ");
  EXPECT_EQ(r.labels[14], "-90\xB0 + k 180\xB0  < x <= 45\xB0 + k 180\xB0 ");
  EXPECT_EQ(r.labels[12], "45\xB0 + k 180\xB0  < x < 63\xB0 + k 180\xB0 ");
  // tan^2 x + 1 >= 0 holds wherever tan x is defined.
  r = solveInequality(tangentIndex, 1, 0, 1);
  EXPECT_EQ(r.labels[2], "R");
  EXPECT_EQ(r.labels[5], "-90\xB0 + k 180\xB0  < x < 90\xB0 + k 180\xB0 ");
  EXPECT_TRUE(r.labels[14].empty());
  EXPECT_EQ(r.labels[4], "\xD8");
  EXPECT_TRUE(r.labels[12].empty());

  // Whole and empty sets, without intervals.
  struct Case {
    int f;
    double a, b, c;
    const char *ge, *lt;
  };
  const Case cases[] = {
      {sineIndex, 1, 0, 1, "R", "\xD8"},      // D < 0
      {sineIndex, -1, 0, -1, "\xD8", "R"},    // D < 0, a < 0
      {sineIndex, 1, -5, 6, "R", "\xD8"},     // roots 2 and 3
      {cosineIndex, -1, 5, -6, "\xD8", "R"},  // the same, a < 0
      {sineIndex, 1, 0, -4, "\xD8", "R"},     // roots -2 and 2 around [-1, 1]
      {sineIndex, 1, -1, 0.25, "R", "\xD8"},  // D = 0: (t - 1/2)^2 >= 0
      {cosineIndex, 0, 1, 2, "R", "\xD8"},    // cos x + 2 > 0
      {sineIndex, 0, 0, 0, "R", "\xD8"},     {sineIndex, 0, 0, -2, "\xD8", "R"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f << ": " << c.a << " " << c.b << " " << c.c);
    r = solveInequality(c.f, c.a, c.b, c.c);
    EXPECT_EQ(r.labels[2], c.ge);
    EXPECT_EQ(r.labels[4], c.lt);
    for (int n : {5, 14, 12, 16}) EXPECT_TRUE(r.labels[static_cast<size_t>(n)].empty()) << n;
  }
  // A root at an end of the range: sin x < 1 is everything but a point.
  r = solveInequality(sineIndex, -1, 0.5, 0.5);  // roots -0.5 and 1
  EXPECT_EQ(r.labels[4], "sin x < -0.50");
  EXPECT_TRUE(r.labels[12].empty());  // (90, 90) has no point
  EXPECT_EQ(r.labels[16], "-150\xB0 + k 360\xB0  < x < -30\xB0 + k 360\xB0 ");
  // The tangent's first-degree sets reach an asymptote, open there.
  r = solveInequality(tangentIndex, 0, -1, 1);
  EXPECT_EQ(r.labels[2], "tan x  <=  1.00");
  EXPECT_EQ(r.labels[4], "tan x  >  1.00");
  EXPECT_EQ(r.labels[5], "-90\xB0 + k 180\xB0  < x <= 45\xB0 + k 180\xB0 ");
  EXPECT_EQ(r.labels[12], "45\xB0 + k 180\xB0  < x < 90\xB0 + k 180\xB0 ");
  // A root beyond tan 89.5 degrees is written at 89 degrees, not at the
  // asymptote: tan x >= 9000 from 89.994 degrees (a = 0, b = 0.01, c = -90).
  r = solveInequality(tangentIndex, 0, 0.01, -90);
  EXPECT_EQ(r.degrees2, 89);
  EXPECT_EQ(r.labels[5], "89\xB0 + k 180\xB0  <= x < 90\xB0 + k 180\xB0 ");
  EXPECT_EQ(r.labels[12], "-90\xB0 + k 180\xB0  < x < 89\xB0 + k 180\xB0 ");
  r = solveInequality(tangentIndex, 0.01, 90, 0.01);  // roots about -9000 and 0
  EXPECT_EQ(r.degrees1, -89);
  EXPECT_EQ(r.labels[5], "0\xB0 + k 180\xB0  <= x < 90\xB0 + k 180\xB0 ");
  EXPECT_EQ(r.labels[14], "90\xB0 + k 180\xB0  < x <= 91\xB0 + k 180\xB0 ");
  EXPECT_EQ(r.labels[12], "-89\xB0 + k 180\xB0  < x < 0\xB0 + k 180\xB0 ");
}

TEST(QuadraticInequality, BandsRingAndRootDirections) {
  // 1000 x 600, R = 128: centre (250, 300), ring radius 138; graph bitmap
  // 500 x 300 with its origin at (250, 150), 60 pixels per unit.
  const SolverFrame f{1000, 600, 128};
  QuadraticInequalityResult r = solveInequality(sineIndex, 1, -1.5, 0.5);
  InequalityPicture p = inequalityPicture(f, sineIndex, 1, -1.5, 0.5, r);
  EXPECT_EQ(p.whole, Colour::blue);
  EXPECT_EQ(p.between, Colour::red);
  EXPECT_EQ(p.ringOuter, Colour::aqua);
  ASSERT_EQ(p.bands.size(), 2u);
  EXPECT_EQ(p.bands[0], (Box{0, 90, 500, 211}));  // -1 .. 1
  EXPECT_EQ(p.bands[1], (Box{0, 90, 500, 120}));  // 0.5 .. 1 in red
  // The ring between the heights of 1 and 0.5: y from 162 to 231.
  ASSERT_EQ(p.ringCopies.size(), 1u);
  EXPECT_EQ(p.ringCopies[0], (Copy{0, 0, 277, 69, 112, 162}));
  // Each root's two rays through the centre; five solutions per root on the
  // graph (x = 90 degrees: 750 + Round(20 pi / 2) = 781).
  EXPECT_EQ(p.radii.size(), 4u);
  EXPECT_EQ(p.radii[0].a, (Point{250, 108}));
  EXPECT_EQ(p.graphMarks.size(), 10u);
  EXPECT_EQ(p.graphMarks[2], (Line{{781, 150}, {781, 90}, Colour::silver}));

  // a < 0 swaps the colours; D < 0 recolours nothing and draws no root.
  r = solveInequality(cosineIndex, -1, 0, -1);
  p = inequalityPicture(f, cosineIndex, -1, 0, -1, r);
  EXPECT_EQ(p.whole, Colour::red);
  EXPECT_EQ(p.ringOuter, Colour::red);
  EXPECT_TRUE(p.ringCopies.empty());
  EXPECT_TRUE(p.radii.empty());

  // The tangent: the whole graph in the band colour, and the two arcs
  // between -45 and 45 degrees and opposite, reaching the ring's right edge.
  r = solveInequality(tangentIndex, 1, 0, -1);
  p = inequalityPicture(f, tangentIndex, 1, 0, -1, r);
  EXPECT_EQ(p.bands[0], (Box{0, 0, 500, 300}));
  EXPECT_EQ(p.bands[1], (Box{0, 90, 500, 210}));
  ASSERT_EQ(p.ringCopies.size(), 2u);
  // 138 cos 45 = 97.58, 138 sin 45 = 97.58.
  EXPECT_EQ(p.ringCopies[0], (Copy{236, 40, 41, 197, 348, 202}));
  EXPECT_EQ(p.ringCopies[1], (Copy{0, 40, 41, 197, 112, 202}));
  // Where tan x is not defined nothing is coloured: the bands are cut at
  // x = pi/2 + j pi (250 + 20 x: 93, 156, 219, 281, 344, 407) and the ring
  // straight up and down (y = 300 -+ 138).
  std::vector<int> columns;
  for (const Box& b : p.bandGaps) {
    EXPECT_EQ(b.right, b.left + 1);
    EXPECT_EQ(b.bottom - b.top, 300);
    columns.push_back(b.left);
  }
  EXPECT_EQ(columns, (std::vector<int>{93, 156, 219, 281, 344, 407}));
  ASSERT_EQ(p.ringGaps.size(), 2u);
  EXPECT_EQ(p.ringGaps[0], (Box{246, 158, 255, 167}));
  EXPECT_EQ(p.ringGaps[1], (Box{246, 434, 255, 443}));
  const QuadraticInequalityResult sine = solveInequality(sineIndex, 1, 0, -1);
  p = inequalityPicture(f, sineIndex, 1, 0, -1, sine);
  EXPECT_TRUE(p.bandGaps.empty() && p.ringGaps.empty());

  // A huge tangent root keeps finite pixels.
  r = solveInequality(tangentIndex, 1e-30, 1, 0);
  EXPECT_NO_THROW(inequalityPicture(f, tangentIndex, 1e-30, 1, 0, r));
}

namespace {

// Whether t lies in a written set of t: "R", "Ø", pieces joined by "U" of
// the forms "sin x <= 0.50", "tan x  >  1.00", "sin x = -1.00",
// "0.50  < sin x < 1.00" and "-0.50 <= sin x <= 0.50".
bool inTSet(const std::string& text, double t) {
  const std::string s = trigsets::withoutBlanks(text);
  if (s == "R") return true;
  if (s == "\xD8") return false;
  static const std::regex one("(?:sin|cos|tan)x(<=|>=|<|>|=)(-?[0-9.]+)");
  static const std::regex two("(-?[0-9.]+)(<=?)(?:sin|cos|tan)x(<=?)(-?[0-9.]+)");
  size_t from = 0;
  while (from <= s.size()) {
    const size_t u = s.find('U', from);
    const std::string piece = s.substr(from, u == std::string::npos ? std::string::npos : u - from);
    std::smatch m;
    if (std::regex_match(piece, m, one)) {
      const double v = std::stod(m[2]);
      const std::string op = m[1];
      if ((op == "<=" && t <= v) || (op == ">=" && t >= v) || (op == "<" && t < v) ||
          (op == ">" && t > v) || (op == "=" && t == v))
        return true;
    } else if (std::regex_match(piece, m, two)) {
      const double lo = std::stod(m[1]), hi = std::stod(m[4]);
      if ((m[2] == "<" ? t > lo : t >= lo) && (m[3] == "<" ? t < hi : t <= hi)) return true;
    } else {
      ADD_FAILURE() << "unread: " << text;
      return false;
    }
    if (u == std::string::npos) break;
    from = u + 1;
  }
  return false;
}

}  // namespace

// Coefficients in the up-downs' steps of a hundredth and typed ones far
// from them: the roots seldom give whole degrees, so the samples within
// half a degree of a change of sign are left out.
TEST(QuadraticInequality, EveryStepOfTheCoefficientsWritesTheSignOfTheExpression) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> position(-900, 900);
  std::uniform_int_distribution<int> small(-150, 150);
  int wrongCases = 0;
  for (int i = 0; i < 1500; ++i) {
    const int f = i % 3;
    const bool near = i % 2 == 0;  // roots mostly inside [-1, 1]
    const double a = (near ? small(random) : position(random)) / 100.0L;
    const double b = (near ? small(random) : position(random)) / 100.0L;
    const double c = (near ? small(random) : position(random)) / 100.0L;
    const QuadraticInequalityResult r = solveInequality(f, a, b, c);
    const XSet ge = xSet(f, r, 2, {5, 14});
    const XSet lt = xSet(f, r, 4, {12, 16});
    auto e = [&](double x) {
      const double v = trigsets::f(f, x);
      return a * v * v + b * v + c;
    };
    int wrong = 0;
    for (int h = -2 * 360; h < 2 * 360; ++h) {
      const double x = h / 4.0;
      if (trigsets::asymptote(f, x)) {
        wrong += ge.contains(x) || lt.contains(x);
        continue;
      }
      const double v = e(x);
      bool near0 = std::fabs(v) < 1e-9;
      for (double d = -0.5; d <= 0.5 && !near0; d += 0.05)
        if (!trigsets::asymptote(f, x + d) && (e(x + d) < 0) != (v < 0)) near0 = true;
      if (near0) continue;
      wrong += ge.contains(x) != (v >= 0) || lt.contains(x) != (v < 0);
    }
    // The sets of t, written to two decimals: the values near a root are
    // left out.
    const double range = f == tangentIndex ? 20 : 1;
    for (double t = -range + 0.0037; t < range; t += 0.01) {
      const double v = a * t * t + b * t + c;
      const double nearby = std::max(0.006, 0.0051 * std::fabs(t));  // 2, 1 or 0 decimals
      if ((a * (t - nearby) * (t - nearby) + b * (t - nearby) + c < 0) != (v < 0) ||
          (a * (t + nearby) * (t + nearby) + b * (t + nearby) + c < 0) != (v < 0))
        continue;
      wrong += inTSet(r.labels[2], t) != (v >= 0) || inTSet(r.labels[4], t) != (v < 0);
    }
    if (wrong > 0 && ++wrongCases <= 10)
      ADD_FAILURE() << f << ": " << a << " " << b << " " << c << " (" << wrong << " samples) "
                    << r.labels[2] << " | " << r.labels[5] << " | " << r.labels[14] << " || "
                    << r.labels[4] << " | " << r.labels[12] << " | " << r.labels[16];
  }
  EXPECT_EQ(wrongCases, 0);
}

// Typed coefficients of 1e30, -1e30 and 1e-30: a tiny leading coefficient
// keeps the root of a half (sin x >= 0.5 from 30 to 150 degrees), and no
// case gives a non-finite angle or a picture beyond any window.
TEST(QuadraticInequality, TypedCoefficientsFarFromTheUpDowns) {
  QuadraticInequalityResult r = solveInequality(sineIndex, -1e-30, 1, -0.5);
  EXPECT_EQ(r.labels[2], "sin x >= 0.50");
  EXPECT_EQ(r.labels[5], "30\xB0 + k 360\xB0  <= x <= 150\xB0 + k 360\xB0 ");
  // -(sin x - 1)^2 >= 0 only where sin x = 1, written once.
  r = solveInequality(sineIndex, -1, 2, -1);
  EXPECT_EQ(r.labels[2], "1.00 <= sin x <= 1.00");
  EXPECT_EQ(r.labels[5], "90\xB0 + k 360\xB0  <= x <= 90\xB0 + k 360\xB0 ");
  EXPECT_TRUE(r.labels[14].empty());
  EXPECT_EQ(r.labels[4], "sin x < 1.00");
  // Tangent roots beyond 10 lose decimals, rounded: -18.38 is -18.4.
  r = solveInequality(tangentIndex, 0, 1, 18.38);
  EXPECT_EQ(r.labels[2], "tan x  >=  -18.4");
  r = solveInequality(tangentIndex, 0, 0.01, -90);
  EXPECT_EQ(r.labels[4], "tan x  <  9000");
  r = solveInequality(tangentIndex, 1, -123.46, 0);  // roots 0 and 123.46
  EXPECT_EQ(r.labels[4], "0.00  < tan x <  123.5");
  const SolverFrame frame{1000, 600, 128};
  const double values[] = {1e30, -1e30, 1e-30, 0, 1};
  for (int f = 0; f < 3; ++f)
    for (double a : values)
      for (double b : values)
        for (double c : values) {
          SCOPED_TRACE(testing::Message() << f << ": " << a << " " << b << " " << c);
          r = solveInequality(f, a, b, c);
          EXPECT_TRUE(std::isfinite(static_cast<double>(r.angle1 + r.angle2)));
          const InequalityPicture p = inequalityPicture(frame, f, a, b, c, r);
          for (const Box& k : p.bands) EXPECT_LE(std::abs(k.top) + std::abs(k.bottom), 100000);
          for (const Line& l : p.radii) EXPECT_LT(std::abs(l.b.y) + std::abs(l.a.y), 100000);
        }
}
