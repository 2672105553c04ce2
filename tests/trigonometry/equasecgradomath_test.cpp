// The second-degree trigonometric equations: the texts of each case, the
// solutions checked against a search over the whole degrees of a turn, and
// the construction of a root. The numbers were worked out by hand and with
// python3.
#include "trigonometry/equasecgradomath.h"

#include "trigonometry/trigsets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <set>
#include <string>

using namespace trigonometry;

namespace {

const QuadraticEquationWords words{" out of range", "R", "\xD8"};

QuadraticEquationResult solve(int f, double a, double b, double c) {
  return solveQuadraticTrig(f, a, b, c, words);
}

// The whole degrees d in [0, 360) where a f(d)^2 + b f(d) + c = 0 (the
// tangent in [0, 180)), found by evaluating the equation.
std::set<int> searchedSolutions(int f, double a, double b, double c) {
  std::set<int> found;
  for (int d = 0; d < (f == tangentIndex ? 180 : 360); ++d) {
    if (f == tangentIndex && d == 90) continue;
    const double x = d * std::numbers::pi / 180;
    const double v = f == sineIndex ? std::sin(x) : (f == cosineIndex ? std::cos(x) : std::tan(x));
    if (std::fabs(a * v * v + b * v + c) < 1e-9) found.insert(d);
  }
  return found;
}

// The degrees the labels write: " x1 = 30° + k 360°", " x1 = k 360°",
// " x2= -45° + k 180° ", reduced to a period.
std::set<int> writtenSolutions(const QuadraticEquationResult& r, int f) {
  std::set<int> found;
  const int period = f == tangentIndex ? 180 : 360;
  for (int n : {2, 5, 4, 12}) {
    if (f == tangentIndex && (n == 5 || n == 12)) continue;
    const std::string& s = r.labels[static_cast<size_t>(n)];
    const auto eq = s.find('=');
    if (eq == std::string::npos) continue;
    const std::string rest = s.substr(eq + 1);
    const int d = rest.find('k') < rest.find('\xB0') ? 0 : std::stoi(rest);
    found.insert(((d % period) + period) % period);
  }
  return found;
}

}  // namespace

TEST(QuadraticEquation, TheStartValuesWriteBothRootsWithTheirFamilies) {
  const QuadraticEquationResult r = solve(sineIndex, 1, -1.5, 0.5);
  EXPECT_DOUBLE_EQ(static_cast<double>(r.roots.discriminant), 0.0625);
  const auto& L = r.labels;
  EXPECT_EQ(L[1], " sin x1 = 1.00000 ");
  EXPECT_EQ(L[2], " x1 = 90\xB0 + k 360\xB0");
  EXPECT_EQ(L[5], " x1 = 90\xB0 + k 360\xB0 ");
  EXPECT_EQ(L[8], "p/2 + 2Kp");
  EXPECT_EQ(L[9], "p/2 + 2Kp");
  EXPECT_EQ(L[7], "x1 = ");
  EXPECT_EQ(L[3], " sin x2 = 0.50000 ");
  EXPECT_EQ(L[4], " x2 = 30\xB0 + k 360\xB0");
  EXPECT_EQ(L[12], " x2 = 150\xB0 + k 360\xB0 ");
  EXPECT_EQ(L[11], "p/6 + 2Kp");
  EXPECT_EQ(L[14], "5p/6 + 2Kp");
  EXPECT_EQ(L[6], "x2 = ");
  ASSERT_EQ(r.constructions.size(), 2u);
  EXPECT_EQ(r.constructions[0].k, 0.2f);
  EXPECT_EQ(r.constructions[1].k, 0.6f);
  EXPECT_TRUE(r.secondFamilies);
}

TEST(QuadraticEquation, WrittenSolutionsAreTheSolutionsOfTheEquation) {
  struct Case {
    int f;
    double a, b, c;
    std::set<int> degrees;  // worked out by hand
  };
  const double s2 = std::sqrt(2.0), s3 = std::sqrt(3.0);
  const Case cases[] = {
      {sineIndex, 2, -3, 1, {30, 90, 150}},   // x = pi/6, pi/2, 5pi/6
      {sineIndex, 2, 1, -1, {30, 150, 270}},  // sin x = 1/2 or -1
      {sineIndex, 0, 2, 1, {210, 330}},       // linear: sin x = -1/2
      {sineIndex, 1, 0, 0, {0, 180}},         // D = 0: sin x = 0
      {sineIndex, 4, -2 * (s3 + s2), s2 * s3, {45, 60, 120, 135}},
      {cosineIndex, 2, -3, 1, {0, 60, 300}},            // cos x = 1 or 1/2
      {cosineIndex, 1, 0, -0.25, {60, 120, 240, 300}},  // cos x = +-1/2
      {cosineIndex, 0, 1, 1, {180}},                    // cos x = -1
      {tangentIndex, 1, 0, -1, {45, 135}},              // tan x = +-1
      {tangentIndex, 1, -(1 + s3), s3, {45, 60}},       // tan x = 1 or sqrt 3
      {tangentIndex, 0, 1, 0, {0}},                     // tan x = 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f << ": " << c.a << " " << c.b << " " << c.c);
    const QuadraticEquationResult r = solve(c.f, c.a, c.b, c.c);
    EXPECT_EQ(searchedSolutions(c.f, c.a, c.b, c.c), c.degrees);
    EXPECT_EQ(writtenSolutions(r, c.f), c.degrees);
    for (const RootConstruction& k : r.constructions) {
      const Extended v = c.f == sineIndex     ? std::sin(k.x)
                         : c.f == cosineIndex ? std::cos(k.x)
                                              : std::tan(k.x);
      EXPECT_NEAR(static_cast<double>(v), static_cast<double>(k.t), 1e-12);
    }
  }
}

TEST(QuadraticEquation, TextsOfTheSpecialCases) {
  struct Case {
    int f;
    double a, b, c;
    int label;
    const char* text;
  };
  const Case cases[] = {
      {cosineIndex, 2, -3, 1, 14, "5p/3 + 2Kp"},
      {cosineIndex, 2, -3, 1, 2, " x1 = k 360\xB0"},
      {cosineIndex, 2, -3, 1, 5, " x1 = k 360 "},
      {cosineIndex, 2, -3, 1, 8, " 2Kp"},
      {cosineIndex, 2, -3, 1, 9, " 2Kp"},
      {cosineIndex, 0, 1, 1, 8, " p + 2Kp"},
      {cosineIndex, 0, 1, 1, 9, " p + 2Kp"},
      {sineIndex, 0, 2, 1, 2, " x1 = 330\xB0 + k 360\xB0"},
      {sineIndex, 0, 2, 1, 8, "11p/6 + 2Kp"},
      {sineIndex, 0, 2, 1, 5, " x1 = 210\xB0 + k 360\xB0 "},
      {sineIndex, 1, 0, 0, 2, " x1 = k 360\xB0"},
      {sineIndex, 1, 0, 0, 9, " p + 2Kp"},
      {cosineIndex, 0, 1, 2, 1, "cos x1 out of range"},
      {sineIndex, 1, -5, 6, 1, "sin x1 out of range"},
      {sineIndex, 1, -5, 6, 3, "sin x2 out of range"},
      {tangentIndex, 1, 0, -1, 2, " x1= 45\xB0 + k 180\xB0 "},
      {tangentIndex, 1, 0, -1, 8, "p/4 + Kp"},
      {tangentIndex, 1, 0, -1, 4, " x2= -45\xB0 + k 180\xB0 "},
      {tangentIndex, 1, 0, -1, 11, "-p/4 + Kp"},
      {tangentIndex, 0, 1, 0, 8, " Kp"},
      {sineIndex, 1, 0, 1, 8, "D < 0"},
      {sineIndex, 0, 0, 0, 2, "R"},
      {sineIndex, 0, 0, 3, 2, "\xD8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f << ": " << c.a << " " << c.b << " " << c.c);
    EXPECT_EQ(solve(c.f, c.a, c.b, c.c).labels[static_cast<size_t>(c.label)], c.text);
  }
  // Nothing else is written where there is nothing to draw.
  for (const auto& [a, b, c] : {std::array<double, 3>{1, 0, 1}, {0, 1, 2}, {1, -5, 6}}) {
    const QuadraticEquationResult r = solve(cosineIndex, a, b, c);
    EXPECT_TRUE(r.constructions.empty());
    int written = 0;
    for (const std::string& s : r.labels) written += s.empty() ? 0 : 1;
    EXPECT_LE(written, 2);
  }
  const QuadraticEquationResult single = solve(sineIndex, 0, 2, -1);
  ASSERT_EQ(single.constructions.size(), 1u);
  EXPECT_EQ(single.constructions[0].k, 0.0f);
  EXPECT_TRUE(single.labels[3].empty());
  EXPECT_FALSE(solve(tangentIndex, 1, 0, -1).secondFamilies);
  EXPECT_EQ(quadraticEquationText(cosineIndex), "a (cos x)^2 + b cos x + c = 0");
}

TEST(QuadraticEquation, ATangentRootIsNeverWrittenAtAnAsymptote) {
  // tan x = t beyond tan 89.5 = 114.59 rounds to 90 degrees, where tan x is
  // not defined: the root is written at 89 (or -89) degrees. Roots from
  // 100 to 9000 and their opposites, first-degree and with a tiny a.
  int checked = 0;
  for (const double a : {0.0, 0.01, -0.01}) {
    for (const double b : {0.01, 0.1, 0.5, 0.9, -0.01, -0.5}) {
      for (const double c : {90.0, -90.0, 57.3, -57.3}) {
        SCOPED_TRACE(testing::Message() << a << " " << b << " " << c);
        const QuadraticEquationResult r = solve(tangentIndex, a, b, c);
        for (const RootConstruction& k : r.constructions) {
          const double exact = std::atan(static_cast<double>(k.t)) * 180 / std::numbers::pi;
          const size_t n = k.second() ? 4 : 2;
          const std::string& s = r.labels[n];
          const int d = std::stoi(s.substr(s.find('=') + 1));
          EXPECT_NE(((d % 180) + 180) % 180, 90) << s;
          EXPECT_LE(std::abs(d), 89) << s;
          EXPECT_LT(std::fabs(d - exact), 1.0) << s << " " << exact;
          EXPECT_EQ(r.labels[k.second() ? 11 : 8].find("p/2 "), std::string::npos);
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 50);
  const QuadraticEquationResult r = solve(tangentIndex, 0, 0.01, -90);  // tan x = 9000
  EXPECT_EQ(r.labels[2], " x1= 89\xB0 + k 180\xB0 ");
  EXPECT_EQ(r.labels[8], "89p/180 + Kp");
  EXPECT_EQ(solve(tangentIndex, 0, 0.01, 90).labels[2], " x1= -89\xB0 + k 180\xB0 ");
}

TEST(QuadraticEquation, TheConstructionOfARoot) {
  // 1000 x 600, R = 128: centre (250, 300), L = 192; graph origin (750, 150).
  const SolverFrame f{1000, 600, 128};
  const Extended x = std::numbers::pi_v<Extended> / 6;
  const RootPicture p = rootPicture(f, sineIndex, {x, 0.5, 0.6f});
  ASSERT_EQ(p.rays.size(), 3u);
  // 192 cos 30 = 166.28, 192 sin 30 = 96; 128 cos 30 = 110.85.
  EXPECT_EQ(p.rays[0], (Line{{250, 300}, {416, 204}, Colour::blue}));
  EXPECT_EQ(p.rays[1], (Line{{361, 236}, {139, 236}, Colour::blue, 1, true}));
  EXPECT_EQ(p.rays[2], (Line{{250, 300}, {84, 204}, Colour::blue}));
  // The second root's arcs: radius Round(128 * 3.6 / 3) = 154 in red to x,
  // Round(128 * 3.8 / 3) = 162 in fuchsia to pi - x.
  ASSERT_EQ(p.arcs.size(), 2u);
  EXPECT_EQ(p.arcs[0].box, (Box{96, 146, 404, 454}));
  EXPECT_EQ(p.arcs[0].colour, Colour::red);
  EXPECT_EQ(p.arcs[0].end, (Point{416, 204}));
  EXPECT_EQ(p.arcs[1].box, (Box{88, 138, 412, 462}));
  EXPECT_EQ(p.arcs[1].colour, Colour::fuchsia);
  EXPECT_EQ(p.arcs[1].end, (Point{84, 204}));
  // The sine on the y axis, the level 150 - 30 = 120 across the graph, and
  // the solutions x - 2 pi, -pi - x, x, pi - x, x + 2 pi at 20 per radian.
  EXPECT_EQ(p.marks[0], (Line{{250, 300}, {250, 236}, Colour::red, 1}));
  EXPECT_EQ(p.marks[1], (Line{{550, 120}, {950, 120}, Colour::red}));
  std::vector<int> xs;
  for (size_t i = 2; i < p.marks.size(); ++i) {
    EXPECT_TRUE(p.marks[i].dotted);
    EXPECT_EQ(p.marks[i].b.y, 120);
    xs.push_back(p.marks[i].a.x);
  }
  EXPECT_EQ(xs, (std::vector<int>{750 - 115, 750 - 73, 750 + 10, 750 + 52, 750 + 136}));

  // A first root in lime, its value segment 2 pixels wide; the cosine's
  // six solutions when x < pi / 2.
  const RootPicture q = rootPicture(f, cosineIndex, {x * 2, 0.5, 0.2f});
  EXPECT_EQ(q.rays[0].colour, Colour::lime);
  EXPECT_EQ(q.marks[0], (Line{{250, 300}, {314, 300}, Colour::lime, 2}));
  EXPECT_EQ(q.marks.size(), 2u + 6u);
  // The tangent of a huge root keeps finite pixels.
  const RootPicture t = rootPicture(f, tangentIndex, {std::atan(1e30L), 1e30L, 0.2f});
  EXPECT_EQ(t.marks[0].b.y, 300 - 128 * 40);
  EXPECT_EQ(t.marks[2].a.y, 150 - 2400);
}

// Roots that give no whole degree, double roots of coefficients in
// hundredths, which binary fractions do not hold exactly, and a typed
// leading coefficient of 1e-30 beside a root of a half. The degrees are
// those of sympy's roots rounded to the nearest whole degree.
TEST(QuadraticEquation, SolutionsAgainstIndependentRoots) {
  struct Case {
    int f;
    double a, b, c;
    std::set<int> degrees;
  };
  const Case cases[] = {
      {sineIndex, 1, -0.2, 0.01, {6, 174}},         // (t - 0.1)^2
      {cosineIndex, 1, -0.2, 0.01, {84, 276}},      // the same
      {sineIndex, -6, -3.6, -0.54, {197, 343}},     // -6 (t + 0.3)^2
      {sineIndex, 1e-30, 1, -0.5, {30, 150}},       // t = 0.5 and -1e30
      {cosineIndex, 1e-30, -1, 0.3, {73, 287}},     // t = 0.3 and 1e30
      {sineIndex, 1, -1, -0.5, {201, 339}},         // t = (1 - sqrt 3) / 2
      {cosineIndex, 3, 2, -2, {57, 303}},           // t = 0.54858...
      {tangentIndex, 1, -5, 3, {35, 77}},           // t = 0.69722, 4.30278
      {tangentIndex, 2, 7, -3, {21, 104}},          // t = 0.38600, -3.88600
      {sineIndex, -2, 3, 1, {196, 344}},            // t = -0.28078
      {cosineIndex, 0.01, -9, 0.01, {90, 270}},     // t = 0.00111
      {sineIndex, 1, -0.2, -0.99, {244, 296}},      // t = -0.9 and 1.1
      {cosineIndex, 1, 0.7, -0.3, {73, 180, 287}},  // t = -1 and 0.3
      {sineIndex, 0.25, 0.6, 0.36, {}},             // (t/2 + 0.6)^2: t = -1.2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f << ": " << c.a << " " << c.b << " " << c.c);
    const QuadraticEquationResult r = solve(c.f, c.a, c.b, c.c);
    EXPECT_EQ(writtenSolutions(r, c.f), c.degrees);
  }
}

// A tangent root keeps its whole digits; coefficients typed as 1e30, -1e30
// or 1e-30 in any order give finite texts and a bounded construction.
TEST(QuadraticEquation, TypedCoefficientsFarFromTheUpDowns) {
  QuadraticEquationResult r = solve(tangentIndex, 0, 1, -12345678);
  EXPECT_EQ(r.labels[1], " tan x1 = 12345678 ");
  r = solve(tangentIndex, 1, 0, -1e6);  // tan x = +-1000
  EXPECT_EQ(r.labels[1], " tan x1 = 1000.00 ");
  EXPECT_EQ(r.labels[3], " tan x2 = -1000.0 ");
  r = solve(tangentIndex, 0, 1, -12.345678);  // rounded, not cut: 12.3457
  EXPECT_EQ(r.labels[1], " tan x1 = 12.3457 ");
  const SolverFrame frame{1000, 600, 128};
  const double values[] = {1e30, -1e30, 1e-30, 0, 1};
  for (int f = 0; f < 3; ++f)
    for (double a : values)
      for (double b : values)
        for (double c : values) {
          SCOPED_TRACE(testing::Message() << f << ": " << a << " " << b << " " << c);
          r = solve(f, a, b, c);
          for (const RootConstruction& k : r.constructions) {
            EXPECT_TRUE(std::isfinite(static_cast<double>(k.x)));
            for (const Line& l : rootPicture(frame, f, k).marks) EXPECT_LT(std::abs(l.b.y), 100000);
          }
        }
}

// Every family written in degrees names the same angle as its multiple of
// pi, and the degrees are the roots' angles rounded to the whole degree
// (roots by the quadratic formula in double, away from the half degrees).
TEST(QuadraticEquation, DegreesAndMultiplesOfPiOfEveryStep) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> position(-900, 900);
  std::uniform_int_distribution<int> small(-150, 150);
  for (int i = 0; i < 3000; ++i) {
    const int f = i % 3;
    auto draw = [&] { return (i % 2 == 0 ? small(random) : position(random)) / 100.0L; };
    const Extended a = draw(), b = draw(), c = draw();
    SCOPED_TRACE(testing::Message() << f << ": " << static_cast<double>(a) << " "
                                    << static_cast<double>(b) << " " << static_cast<double>(c));
    const QuadraticEquationResult r = solveQuadraticTrig(f, a, b, c, words);
    const int period = f == tangentIndex ? 180 : 360;
    auto reduce = [period](int d) { return ((d % period) + period) % period; };
    const std::pair<int, int> pairs[] = {{2, 8}, {5, 9}, {4, 11}, {12, 14}};
    for (const auto& [deg, piLabel] : pairs) {
      if (f == tangentIndex && (deg == 5 || deg == 12)) continue;
      const std::string& s = r.labels[static_cast<size_t>(deg)];
      const auto eq = s.find('=');
      if (eq == std::string::npos) continue;
      const auto angle = trigsets::readAngle(trigsets::withoutBlanks(s.substr(eq + 1)));
      ASSERT_TRUE(angle) << s;
      EXPECT_EQ(angle->period, period) << s;
      const std::string& p = r.labels[static_cast<size_t>(piLabel)];
      const auto pi = trigsets::readPi(p);
      ASSERT_TRUE(pi) << s << " / " << p;
      EXPECT_EQ(reduce(pi->degrees), reduce(angle->degrees)) << s << " / " << p;
      EXPECT_EQ(pi->period, period) << p;
    }
    // The independent roots and their angles.
    const double da = static_cast<double>(a), db = static_cast<double>(b),
                 dc = static_cast<double>(c);
    std::set<int> expected;
    bool ambiguous = false;
    std::vector<double> roots;
    const double D = db * db / 4 - da * dc;
    if (da != 0 && D > 1e-12) {
      roots = {(-db / 2 + std::sqrt(D)) / da, (-db / 2 - std::sqrt(D)) / da};
    } else if (da != 0 && std::fabs(D) <= 1e-12) {
      roots = {-db / (2 * da)};
    } else if (da == 0 && db != 0) {
      roots = {-dc / db};
    }
    for (double t : roots) {
      if (f != tangentIndex && std::fabs(t) > 1 + 1e-9) continue;
      if (f != tangentIndex) t = std::clamp(t, -1.0, 1.0);  // a root of -1 or 1
      const double x = (f == sineIndex     ? std::asin(t)
                        : f == cosineIndex ? std::acos(t)
                                           : std::atan(t)) *
                       180 / std::numbers::pi;
      if (std::fabs(x - std::floor(x) - 0.5) < 1e-6 || std::fabs(x) > 89.5) ambiguous = true;
      const int d = static_cast<int>(std::lround(x));
      expected.insert(reduce(d));
      if (f == sineIndex) expected.insert(reduce(180 - d));
      if (f == cosineIndex) expected.insert(reduce(-d));
    }
    if (!ambiguous && std::fabs(D) > 1e-9) {
      EXPECT_EQ(writtenSolutions(r, f), expected);
    }
  }
}
