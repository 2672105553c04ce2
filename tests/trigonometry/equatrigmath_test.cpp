#include "trigonometry/equatrigmath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "trigonometry/trigsets.h"

using namespace trigonometry;

namespace {

// " x = 25° + k 360°" or " x = k 360 ": the family's angle and period.
std::optional<trigsets::Angle> readFamily(const std::string& text) {
  // Blanks go first because the labels differ in them: " x = k 360 " becomes "x=k360" and the
  // angle reader gets "k360". A text that does not begin with "x=" yields nullopt, which the
  // caller turns into a failed assertion.
  const std::string s = trigsets::withoutBlanks(text);
  if (s.rfind("x=", 0) != 0) return std::nullopt;
  return trigsets::readAngle(s.substr(2));
}

}  // namespace

TEST(EquationTexts, CasesOfTheThreeFunctions) {
  const struct {
    int f, alpha;
    const char *label1, *label2, *label8, *label5, *label9;
  } cases[] = {
      {0, 25, " sin x = 0.42262 ", " x = 25\xB0 + k 360\xB0", "5p/36 + 2Kp",
       " x = 155\xB0 + k 360\xB0 ", "31p/36 + 2Kp"},
      {0, -25, " sin x = -0.4226 ", " x = 335\xB0 + k 360\xB0", "67p/36 + 2Kp",
       " x = 205\xB0 + k 360\xB0 ", "41p/36 + 2Kp"},
      {0, 90, " sin x = 1.00000 ", " x = 90\xB0 + k 360\xB0", "p/2 + 2Kp",
       " x = 90\xB0 + k 360\xB0 ", "p/2 + 2Kp"},
      {0, -90, " sin x = -1.0000 ", " x = 270\xB0 + k 360\xB0", "3p/2 + 2Kp",
       " x = 270\xB0 + k 360\xB0 ", "3p/2 + 2Kp"},
      {0, 0, " sin x = 0.00000 ", " x = k 360\xB0", " 2Kp", " x = 180\xB0 + k 360\xB0 ",
       " p + 2Kp"},
      {1, 0, " cos x = 1.00000 ", " x = k 360\xB0", " 2Kp", " x = k 360 ", " 2Kp"},
      {1, 90, " cos x = 0.00000 ", " x = 90\xB0 + k 360\xB0 ", "p/2 + 2Kp",
       " x = 270\xB0 + k 360\xB0 ", "3p/2 + 2Kp"},
      {1, 120, " cos x = -0.5000 ", " x = 120\xB0 + k 360\xB0 ", "2p/3 + 2Kp",
       " x = 240\xB0 + k 360\xB0 ", "4p/3 + 2Kp"},
      {1, 180, " cos x = -1.0000 ", " x = 180\xB0 + k 360\xB0 ", " p + 2Kp",
       " x = 180\xB0 + k 360\xB0 ", " p + 2Kp"},
  };
  for (const auto& c : cases) {
    const EquationTexts t = equationSolution(c.f, c.alpha);
    SCOPED_TRACE(testing::Message() << c.f << " " << c.alpha);
    EXPECT_EQ(t.label1, c.label1);
    EXPECT_EQ(t.label2, c.label2);
    EXPECT_EQ(t.label8, c.label8);
    EXPECT_EQ(t.label5, c.label5);
    EXPECT_EQ(t.label9, c.label9);
    EXPECT_TRUE(t.secondFamilyVisible);
  }

  // tan x = tan alpha; tan 89° = 57.28996..., tan 135° = -1. Where tan alpha
  // does not exist (90°, 270°) the equation has no solution: no family, and
  // no multiple of pi.
  const struct {
    int alpha;
    const char *label1, *label2, *label8;
  } tangent[] = {
      {45, " tan x = 1.00000 ", " x = 45\xB0 + k 180\xB0 ", "p/4 + Kp"},
      {89, " tan x = 57.2899 ", " x = 89\xB0 + k 180\xB0 ", "89p/180 + Kp"},
      {90, "tan = inf", " \xD8", ""},
      {91, " tan x = -57.289 ", " x = 91\xB0 + k 180\xB0 ", "91p/180 + Kp"},
      {135, " tan x = -1.0000 ", " x = 135\xB0 + k 180\xB0 ", "3p/4 + Kp"},
      {180, " tan x = 0.00000 ", " x = 180\xB0 + k 180\xB0 ", "p/1 + Kp"},
      {270, "tan = inf", " \xD8", ""},
      {0, " tan x = 0.00000 ", " x = 0\xB0 + k 180\xB0 ", " Kp"},
      {25, " tan x = 0.46631 ", " x = 25\xB0 + k 180\xB0 ", "5p/36 + Kp"},
      {120, " tan x = -1.7320 ", " x = 120\xB0 + k 180\xB0 ", "2p/3 + Kp"},
  };
  for (const auto& c : tangent) {
    const EquationTexts t = equationSolution(tangentIndex, c.alpha);
    EXPECT_EQ(t.label1, c.label1) << c.alpha;
    EXPECT_EQ(t.label2, c.label2) << c.alpha;
    EXPECT_EQ(t.label8, c.label8) << c.alpha;
    EXPECT_EQ(t.firstFamilyPiVisible, c.alpha % 180 != 90) << c.alpha;
    EXPECT_FALSE(t.secondFamilyVisible);
  }
}

// For every function and angle in range, the families written are exactly
// the solutions of f(x) = f(alpha) over two periods at quarter degrees, and
// the multiples of pi name the same angles with the same period.
TEST(EquationTexts, FamiliesAreTheSolutionSet) {
  for (int fi = 0; fi < 3; ++fi) {
    for (int alpha = equationRanges[fi].min; alpha <= equationRanges[fi].max; ++alpha) {
      SCOPED_TRACE(testing::Message() << fi << " " << alpha);
      const EquationTexts t = equationSolution(fi, alpha);
      if (fi == tangentIndex && alpha == 90) {
        // No x has tan x = tan 90°: nothing reads as a solution.
        EXPECT_FALSE(readFamily(t.label2)) << t.label2;
        EXPECT_FALSE(trigsets::readPi(t.label8)) << t.label8;
        EXPECT_FALSE(t.firstFamilyPiVisible);
        continue;
      }
      std::vector<trigsets::Angle> families;
      const auto first = readFamily(t.label2);
      ASSERT_TRUE(first) << t.label2;
      families.push_back(*first);
      const auto firstPi = trigsets::readPi(t.label8);
      ASSERT_TRUE(firstPi) << t.label8;
      EXPECT_EQ(firstPi->degrees, first->degrees);
      EXPECT_EQ(firstPi->period, first->period);
      if (t.secondFamilyVisible) {
        const auto second = readFamily(t.label5);
        ASSERT_TRUE(second) << t.label5;
        families.push_back(*second);
        const auto secondPi = trigsets::readPi(t.label9);
        ASSERT_TRUE(secondPi) << t.label9;
        EXPECT_EQ(secondPi->degrees, second->degrees);
        EXPECT_EQ(secondPi->period, second->period);
      }
      const int period = fi == tangentIndex ? 180 : 360;
      const double target = trigsets::f(fi, alpha);
      for (double x = -period; x < period; x += 0.25) {
        if (trigsets::asymptote(fi, x)) continue;
        bool inFamily = false;
        for (const auto& fam : families) {
          EXPECT_EQ(fam.period, period);
          const double r = std::fmod(x - fam.degrees, fam.period);
          inFamily = inFamily || r == 0;
        }
        const bool solves = std::fabs(trigsets::f(fi, x) - target) <= 1e-9;
        ASSERT_EQ(inFamily, solves) << "x = " << x;
      }
    }
  }
}

TEST(EquationPicture, ArcsFromThePositiveAxis) {
  // With R = 128 the two radii are 4R/3 = 171 and 7R/6 = 149, so the aqua box runs from 250 - 171
  // = 79 to 421 and from 300 - 171 = 129 to 471. The end points lie off the arcs, on the ray at
  // 3R/2 = 192: 192 cos 25 = 174 and 192 sin 25 = 81 give (424, 219).
  const SolverFrame f{1000, 600, 128};
  // Sine at 25: aqua (radius 171) to 25°, yellow (149) to 155°.
  const std::vector<Arc> sine = {
      {{79, 129, 421, 471}, {421, 300}, {424, 219}, Colour::aqua},
      {{101, 151, 399, 449}, {399, 300}, {76, 219}, Colour::yellow},
  };
  EXPECT_EQ(equationArcs(f, sineIndex, 25), sine);
  // Cosine: yellow to -alpha, then aqua to alpha.
  const auto cosine = equationArcs(f, cosineIndex, 25);
  // The y coordinate grows downwards, so 300 + 81 = 381 is the ray at -25 degrees.
  EXPECT_EQ(cosine[0].end, (Point{424, 381}));
  EXPECT_EQ(cosine[0].colour, Colour::yellow);
  EXPECT_EQ(cosine[1].end, (Point{424, 219}));
  // Tangent: yellow to alpha, aqua to alpha + 180°.
  const auto tangent = equationArcs(f, tangentIndex, 25);
  EXPECT_EQ(tangent[0].box, (Box{101, 151, 399, 449}));
  EXPECT_EQ(tangent[0].end, (Point{424, 219}));
  // Both offsets change sign, 250 - 174 and 300 + 81, which is the ray at 205 degrees.
  EXPECT_EQ(tangent[1].end, (Point{76, 381}));
  EXPECT_EQ(tangent[1].colour, Colour::aqua);
}

TEST(EquationPicture, FullAndLightRedraw) {
  const SolverFrame f{1000, 600, 128};
  const SolverPicture full = equationPicture(f, sineIndex, 25, Redraw::full);
  EXPECT_EQ(full.graph, (std::vector<Copy>{{0, 0, 500, 300, 500, 0}}));
  EXPECT_EQ(full.circle.arcs.size(), 2u);
  EXPECT_EQ(full.circle.arrows.size(), 2u);
  EXPECT_EQ(full.threshold, (Line{{550, 125}, {950, 125}, Colour::lime}));
  EXPECT_TRUE(full.solutionLines.empty());
  const SolverPicture light = equationPicture(f, sineIndex, 25, Redraw::light);
  EXPECT_EQ(light.solutionLines.size(), 5u);
  EXPECT_TRUE(light.circle.arrows.empty());

  // tan 90: no second ray, chord or tangent segments, the threshold out of
  // the window; no solution, so no arc to a solution direction and no
  // dotted line at the asymptotes, in either redraw.
  for (Redraw r : {Redraw::full, Redraw::light}) {
    const SolverPicture inf = equationPicture(f, tangentIndex, 90, r);
    EXPECT_EQ(inf.circle.rays.size(), 1u);
    EXPECT_TRUE(inf.circle.chords.empty());
    EXPECT_TRUE(inf.circle.valueSegment.empty());
    EXPECT_TRUE(inf.circle.arcs.empty());
    EXPECT_LT(inf.threshold.a.y, 0);
    EXPECT_TRUE(inf.solutionLines.empty());
  }
  // Next to it the solution and its dotted lines are there.
  for (int a : {89, 91}) {
    EXPECT_EQ(equationPicture(f, tangentIndex, a, Redraw::light).circle.arcs.size(), 2u) << a;
    EXPECT_FALSE(equationPicture(f, tangentIndex, a, Redraw::light).solutionLines.empty()) << a;
  }
  // Angles a window can reach draw without a run-time error.
  for (int fi = 0; fi < 3; ++fi)
    for (int a = equationRanges[fi].min; a <= equationRanges[fi].max; ++a)
      EXPECT_NO_THROW(equationPicture(f, fi, a, Redraw::light)) << fi << " " << a;
}

TEST(EquationPicture, LabelsAsDesigned) {
  const auto& labels = equationLabels();
  // The size is asserted first because the checks below index the list. An index is a position,
  // not the label's number: position 3 holds label 8.
  ASSERT_EQ(labels.size(), 7u);
  EXPECT_EQ(labels[0].number, 1);
  EXPECT_EQ(labels[0].colour, Colour::lime);
  EXPECT_EQ(labels[3].number, 8);
  EXPECT_TRUE(labels[3].symbol);
  EXPECT_EQ(labels[3].left, 176);
  EXPECT_STREQ(equationFamilyPrefix, " x =");
}
