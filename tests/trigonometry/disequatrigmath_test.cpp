#include "trigonometry/disequatrigmath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/vgenerale.h"
#include "trigonometry/trigsets.h"

using namespace trigonometry;

namespace {

using Labels = std::map<int, std::string>;

void expectLabels(int f, int alpha, const Labels& want, std::initializer_list<int> shown) {
  const InequalityTexts t = inequalitySolution(f, alpha);
  SCOPED_TRACE(testing::Message() << f << " " << alpha);
  for (const auto& [n, text] : want) EXPECT_EQ(t.label[n], text) << "Label" << n;
  std::array<bool, 15> visible{};
  for (int n : shown) visible[n] = true;
  for (int n = 1; n <= 14; ++n) EXPECT_EQ(t.visible[n], visible[n]) << "Label" << n;
}

}  // namespace

TEST(InequalityTexts, Sine) {
  expectLabels(sineIndex, 25,
               {{1, " sin x > = 0.42262 "},
                {2, " 25\xB0 + k 360\xB0 <= x <= 155\xB0 + k 360\xB0 "},
                {6, " 5p/36 + 2Kp"},
                {7, " <= x <= "},
                {8, "31p/36 + 2Kp"},
                {3, " sin x < 0.42262 "},
                {4, " 155\xB0 + k 360\xB0 < x <= 360\xB0 + k 360\xB0"},
                {9, " 31p/36 + 2Kp"},
                {10, " < x <= "},
                {11, " 2p + 2Kp"},
                {5, " k 360\xB0 <= x < 25\xB0 + k 360\xB0 "},
                {12, " 2Kp"},
                {13, " <= x < "},
                {14, "5p/36 + 2Kp"}},
               {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  expectLabels(sineIndex, -30,
               {{1, " sin x > = -0.5000 "},
                {4, " 210\xB0 + k 360\xB0 < x < 330\xB0 + k 360\xB0"},
                {6, " -p/6 + 2Kp"},
                {8, "7p/6 + 2Kp"},
                {9, " 7p/6 + 2Kp"},
                {10, " < x < "},
                {11, " 11p/6 + 2Kp"}},
               {1, 2, 3, 4, 6, 7, 8, 9, 10, 11});
  expectLabels(sineIndex, 0,
               {{2, "k 360\xB0 <= x <= 180\xB0 + k 360\xB0"},
                {4, "180\xB0 + k 360\xB0 < x < 360\xB0 + k 360\xB0"},
                {6, "2Kp "},
                {8, "p + 2Kp"},
                {9, " p + 2Kp"},
                {10, " < x < "},
                {11, " 2p + 2Kp"}},
               {1, 2, 3, 4, 6, 7, 8, 9, 10, 11});
  expectLabels(sineIndex, -90, {{1, " sin x > = -1.0000 "}, {2, " R"}, {4, " \xD8"}}, {1, 2, 3, 4});
  expectLabels(sineIndex, 90,
               {{2, " 90\xB0 + k 360\xB0"},
                {6, "p/2 + 2 Kp        "},
                {4, " <> 90\xB0 + k 360\xB0"},
                {9, " <> p/2 + 2Kp    "}},
               {1, 2, 3, 4, 6, 9});
}

TEST(InequalityTexts, CosineAndTangent) {
  expectLabels(cosineIndex, 120,
               {{1, " cos x > = -0.5000 "},
                {2, " -120\xB0 + k 360\xB0 <= x <= 120\xB0 + k 360\xB0 "},
                {6, " -2p/3 + 2Kp"},
                {8, "2p/3 + 2Kp"},
                {4, " 120\xB0 + k 360\xB0 < x < 240\xB0 + k 360\xB0 "},
                {9, " 2p/3 + 2Kp"},
                {10, " < x < "},
                {11, "4p/3 + 2Kp"}},
               {1, 2, 3, 4, 6, 7, 8, 9, 10, 11});
  expectLabels(cosineIndex, 0,
               {{2, " k 360\xB0"},
                {6, "2Kp           "},
                {4, " k 360\xB0 < x < 360\xB0 + k 360\xB0"},
                {9, "2Kp"},
                {11, "2p + 2Kp"}},
               {1, 2, 3, 4, 6, 9, 10, 11});
  expectLabels(cosineIndex, 180, {{2, " R"}, {4, " \xD8"}}, {1, 2, 3, 4});

  const std::initializer_list<int> tangentShown = {1, 2, 3, 5, 6, 7, 8, 9, 10, 11};
  expectLabels(tangentIndex, 25,
               {{1, " tan x > = 0.46631 "},
                {2, "25\xB0 + k 180\xB0 <= x < 90\xB0 + k 180\xB0 "},
                {6, "5p/36 + Kp"},
                {7, " <= x < "},
                {8, "p/2 + K p"},
                {3, " tan x < 0.46631 "},
                {5, "- 90\xB0 + k 180\xB0 < x < 25\xB0 + k 180\xB0 "},
                {9, "-p/2  + K p"},
                {10, " < x < "},
                {11, "5p/36 + Kp"}},
               tangentShown);
  expectLabels(tangentIndex, -60,
               {{1, " tan x > = -1.7320 "}, {6, "-p/3 + Kp"}, {11, " -p/3 + Kp"}}, tangentShown);
  expectLabels(tangentIndex, 0, {{6, "K p"}, {11, "K p"}}, tangentShown);
}

TEST(InequalityTexts, EmptyAndWholeSetsFollowTheLanguage) {
  const Byte saved = language;
  language = 3;  // a loaded language without rows 24 and 25 shows empty cells
  EXPECT_EQ(inequalitySolution(sineIndex, -90).label[2], " ");
  language = saved;
}

// For every function and angle in range, the rows in degrees are exactly
// the two sets over two periods at quarter degrees (equality within 1e-9,
// the asymptotes left out), and the multiples of pi name the same ends with
// the same relations and period.
TEST(InequalityTexts, RowsAreTheSolutionSets) {
  using trigsets::PeriodicSet;
  for (int fi = 0; fi < 3; ++fi) {
    for (int alpha = inequalityRanges[fi].min; alpha <= inequalityRanges[fi].max; ++alpha) {
      SCOPED_TRACE(testing::Message() << fi << " " << alpha);
      const InequalityTexts t = inequalitySolution(fi, alpha);
      const auto atLeast = trigsets::readRow(t.label[2]);
      ASSERT_TRUE(atLeast) << t.label[2];
      std::vector<PeriodicSet> below;
      for (int n : {4, 5}) {
        if (!t.visible[n]) continue;
        const auto row = trigsets::readRow(t.label[n]);
        ASSERT_TRUE(row) << t.label[n];
        below.push_back(*row);
      }
      ASSERT_FALSE(below.empty());

      // The sampling leaves the asymptotes out: an end there is open.
      std::vector<PeriodicSet> sets = below;
      sets.push_back(*atLeast);
      for (const auto& s : sets) {
        if (trigsets::asymptote(fi, s.lo)) {
          EXPECT_TRUE(s.loOpen) << s.lo;
        }
        if (trigsets::asymptote(fi, s.hi)) {
          EXPECT_TRUE(s.hiOpen) << s.hi;
        }
      }

      const int period = fi == tangentIndex ? 180 : 360;
      const double target = trigsets::f(fi, alpha);
      for (double x = -period; x < period; x += 0.25) {
        if (trigsets::asymptote(fi, x)) continue;
        const double y = trigsets::f(fi, x);
        const bool equal = std::fabs(y - target) <= 1e-9;
        bool inBelow = false;
        for (const auto& s : below) inBelow = inBelow || s.contains(x);
        ASSERT_EQ(atLeast->contains(x), equal || y > target) << "x = " << x;
        ASSERT_EQ(inBelow, !equal && y < target) << "x = " << x;
      }

      // The pi rows: lower end, relation, upper end.
      auto checkPiRow = [&](const PeriodicSet& s, int lo, int rel, int hi) {
        if (!t.visible[lo]) return;
        const auto a = trigsets::readPi(t.label[lo]);
        ASSERT_TRUE(a) << t.label[lo];
        EXPECT_EQ(a->degrees, s.lo) << t.label[lo];
        EXPECT_EQ(a->period, s.period) << t.label[lo];
        if (s.kind != PeriodicSet::interval) {
          EXPECT_FALSE(t.visible[hi]);
          return;
        }
        ASSERT_TRUE(t.visible[rel] && t.visible[hi]);
        bool loOpen, hiOpen;
        ASSERT_TRUE(trigsets::readRelation(t.label[rel], loOpen, hiOpen)) << t.label[rel];
        EXPECT_EQ(loOpen, s.loOpen) << t.label[rel];
        EXPECT_EQ(hiOpen, s.hiOpen) << t.label[rel];
        const auto b = trigsets::readPi(t.label[hi]);
        ASSERT_TRUE(b) << t.label[hi];
        EXPECT_EQ(b->degrees, s.hi) << t.label[hi];
        EXPECT_EQ(b->period, s.period) << t.label[hi];
      };
      checkPiRow(*atLeast, 6, 7, 8);
      // "<> p/2 + 2Kp" names the one angle left out.
      if (t.visible[9] && t.label[9].find("<>") != std::string::npos) {
        EXPECT_EQ(trigsets::readPi(trigsets::withoutBlanks(t.label[9]).substr(2))->degrees, 90);
        continue;
      }
      checkPiRow(below[0], 9, 10, 11);
      if (below.size() > 1) checkPiRow(below[1], 12, 13, 14);
    }
  }
}

TEST(InequalityPicture, ArcsColourTheTwoSets) {
  const SolverFrame f{1000, 600, 128};
  const Box box{79, 129, 421, 471};  // radius 4R/3 = 171
  // Sine at 25: yellow from 155° to 25°, aqua from 25° to 155°.
  const std::vector<Arc> sine = {{box, {76, 219}, {424, 219}, Colour::yellow},
                                 {box, {424, 219}, {76, 219}, Colour::aqua}};
  EXPECT_EQ(inequalityArcs(f, sineIndex, 25), sine);
  // Cosine at 25: yellow from 25° to -25°, aqua from -25° to 25°.
  const std::vector<Arc> cosine = {{box, {424, 219}, {424, 381}, Colour::yellow},
                                   {box, {424, 381}, {424, 219}, Colour::aqua}};
  EXPECT_EQ(inequalityArcs(f, cosineIndex, 25), cosine);
  // Tangent at 25: from 270° and from 90° yellow, then aqua up to the
  // asymptotes.
  const std::vector<Arc> tangent = {{box, {250, 492}, {424, 219}, Colour::yellow},
                                    {box, {250, 108}, {76, 381}, Colour::yellow},
                                    {box, {424, 219}, {250, 108}, Colour::aqua},
                                    {box, {76, 381}, {250, 492}, Colour::aqua}};
  EXPECT_EQ(inequalityArcs(f, tangentIndex, 25), tangent);

  // Where the >= set is one angle, its arc (equal rays: the whole circle)
  // is left out and the circle stays yellow; where it is every angle, the
  // aqua circle covers the yellow one.
  const auto sin90 = inequalityArcs(f, sineIndex, 90);
  ASSERT_EQ(sin90.size(), 1u);
  EXPECT_EQ(sin90[0].colour, Colour::yellow);
  const auto cos0 = inequalityArcs(f, cosineIndex, 0);
  ASSERT_EQ(cos0.size(), 1u);
  EXPECT_EQ(cos0[0].colour, Colour::yellow);
  const auto sinMinus90 = inequalityArcs(f, sineIndex, -90);
  ASSERT_EQ(sinMinus90.size(), 2u);
  EXPECT_EQ(sinMinus90[1].colour, Colour::aqua);
  EXPECT_EQ(sinMinus90[1].start, sinMinus90[1].end);
  EXPECT_EQ(inequalityArcs(f, cosineIndex, 180).size(), 2u);
}

// tan x is not defined at 90 and 270 degrees: a black square of 9 pixels
// cuts the arcs (radius 171 around (250, 300)) there, over the arcs and
// under the axes; the sine and the cosine keep whole arcs.
TEST(InequalityPicture, TangentArcsStopShortOfTheAsymptotes) {
  const SolverFrame f{1000, 600, 128};
  for (int a : {-89, 0, 25, 89}) {
    const CirclePicture c = inequalityPicture(f, tangentIndex, a, Redraw::full).circle;
    EXPECT_EQ(c.gaps, (std::vector<Box>{{246, 125, 255, 134}, {246, 467, 255, 476}})) << a;
  }
  EXPECT_TRUE(inequalityPicture(f, sineIndex, 25, Redraw::light).circle.gaps.empty());
  EXPECT_TRUE(inequalityPicture(f, cosineIndex, 25, Redraw::light).circle.gaps.empty());
}

TEST(InequalityPicture, YellowBelowTheThreshold) {
  const SolverFrame f{1000, 600, 128};
  // sin 25: the threshold 25 pixels above the axis, at y = 125; the strip
  // below it comes from the yellow copy, 300 rows lower in the bitmap.
  const std::vector<Copy> sine = {{0, 0, 500, 300, 500, 0}, {0, 425, 500, 175, 500, 125}};
  EXPECT_EQ(inequalityGraphCopies(f, 0.42262L), sine);

  // tan -89 = -57.29: the threshold is far below the graph: no yellow.
  const SolverPicture low = inequalityPicture(f, tangentIndex, -89, Redraw::light);
  EXPECT_EQ(low.graph, (std::vector<Copy>{{0, 0, 500, 300, 500, 0}}));
  // tan 89: far above it: the whole curve yellow, and five dotted lines,
  // all inside the graph.
  const SolverPicture high = inequalityPicture(f, tangentIndex, 89, Redraw::light);
  EXPECT_EQ(high.graph, (std::vector<Copy>{{0, 0, 500, 300, 500, 0}, {0, 300, 500, 300, 500, 0}}));
  for (int a : {-89, 89}) {
    const auto lines = inequalityPicture(f, tangentIndex, a, Redraw::light).solutionLines;
    ASSERT_EQ(lines.size(), 5u);
    for (const Line& l : lines) {
      EXPECT_GE(l.a.x, 750 - 157);
      EXPECT_LE(l.a.x, 750 + 157);
    }
  }
  EXPECT_EQ(high.circle.arcs.size(), 4u);
  // The full redraw: no solution lines; every angle in range draws.
  EXPECT_TRUE(inequalityPicture(f, sineIndex, 25, Redraw::full).solutionLines.empty());
  for (int fi = 0; fi < 3; ++fi)
    for (int a = inequalityRanges[fi].min; a <= inequalityRanges[fi].max; ++a)
      EXPECT_NO_THROW(inequalityPicture(f, fi, a, Redraw::light)) << fi << " " << a;
}

TEST(InequalityPicture, LabelsAsDesigned) {
  const auto& labels = inequalityLabels();
  ASSERT_EQ(labels.size(), 14u);
  const LabelDesign& l12 = labels[11];
  EXPECT_EQ(l12.number, 12);
  EXPECT_EQ(l12.left, 40);
  EXPECT_EQ(l12.top, 209);
  EXPECT_EQ(l12.width, 57);
  EXPECT_TRUE(l12.symbol && l12.rightJustified);
  EXPECT_EQ(labels[0].colour, Colour::aqua);
  EXPECT_EQ(labels[5].colour, Colour::yellow);
}
