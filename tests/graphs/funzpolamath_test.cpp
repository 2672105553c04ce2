/*
 * Checks PolaModel, which turns a confirmed r(t) and its limits into pixel segments. A test
 * confirms the texts, calls startCurve for the background figure, then ticks until the run ends.
 * Only the x scale is passed to startCurve, and one scale serves both directions. A curve that
 * completes sets the shared graphReady.
 */
#include "graphs/funzpolamath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/curveentry.h"

namespace graphs {
namespace {

constexpr int screenW = 1920, W = 1600, H = 900;  // grid unit 96; origin (800, 450)

// Goes through the dialog so that the example's texts are checked as a user's would be. EXPECT is
// used because ASSERT cannot appear in a function that returns a value.
PolaModel toolWithExample(int example) {
  resetSharedState();
  PolaModel m;
  m.create(screenW);
  m.activate(W, H);
  CurveDialogModel dlg(polaDialog(), polaDefaults());
  dlg.chooseExample(example);
  CurveTexts t;
  EXPECT_TRUE(dlg.ok(t)) << dlg.errorText();
  m.confirm({dlg.checked()[0], dlg.checked()[1], dlg.checked()[2]}, dlg.d(), dlg.multiplier());
  return m;
}

std::vector<Segment> drawAll(PolaModel& m) {
  std::vector<Segment> segs;
  for (int guard = 0; guard < 20000 && m.run().running(); ++guard) {
    const CurveTick k = m.tick(W, H);
    if (k.segment) segs.push_back(*k.segment);
  }
  return segs;
}

TEST(PolaModelTest, CircleStaysRoundWhateverTheYScale) {
  PolaModel m = toolWithExample(1);  // r = 3, 0 .. 2 pi, d 20
  ASSERT_TRUE(m.startCurve(3, W, H, true).started);
  const auto segs = drawAll(m);
  EXPECT_EQ(m.run().sampleIndex(), 201);
  // 201 samples make 200 joins, as the first has no predecessor. Every end must lie 3 * 96 = 288
  // pixels from the origin, give or take the rounding to whole pixels.
  EXPECT_EQ(segs.size(), 200u);
  for (const Segment& s : segs) EXPECT_NEAR(std::hypot(s.b.x - 800, s.b.y - 450), 288, 1);
  EXPECT_TRUE(graphReady);
}

TEST(PolaModelTest, StraightLineKeepsItsDistance) {
  PolaModel m = toolWithExample(0);  // r = 3 / cos(t - pi/3): X cos 60 + Y sin 60 = 3 units
  ASSERT_TRUE(m.startCurve(3, W, H, true).started);
  const auto segs = drawAll(m);
  ASSERT_GT(segs.size(), 20u);
  const double c = 0.5, s = std::sqrt(3.0) / 2;
  for (const Segment& g : segs)
    for (const Point& p : {g.a, g.b}) EXPECT_NEAR((p.x - 800) * c + (450 - p.y) * s, 288, 1);
}

TEST(PolaModelTest, LituusStopsAtOnce) {
  PolaModel m = toolWithExample(14);
  ASSERT_TRUE(m.startCurve(3, W, H, true).started);
  // The start succeeds, but the first sample has no point to draw, so the run stops there and
  // graphReady must stay false.
  EXPECT_EQ(m.tick(W, H).kind, CurveTick::Kind::stopped);
  EXPECT_FALSE(graphReady);
}

TEST(PolaModelTest, AxesAndPolarAxis) {
  PolaModel m = toolWithExample(1);
  const PolaModel::Start s = m.startCurve(3, W, H, true);
  ASSERT_EQ(s.figure.size(), 4u);
  EXPECT_EQ(s.figure[0].kind, Shape::Kind::clear);
  EXPECT_EQ(s.figure[1].pen, Colour::gray);  // ticks and both axes in gray
  // Points come in pairs, one pair a line: 40 ticks and 2 axes make 42 lines. Index 80 is
  // therefore the start of the line after the ticks, the x axis.
  EXPECT_EQ(s.figure[1].points.size(), 2u * 42);
  // Ticks 3 pixels each side; the x axis among the gray lines.
  EXPECT_EQ(s.figure[1].points[1].y - s.figure[1].points[0].y, 6);
  EXPECT_EQ(s.figure[1].points[80], (Point{0, 450}));
  EXPECT_EQ(s.figure[3], lineShape(Colour::silver, {800, 450}, {1600, 450}));
}

TEST(PolaModelTest, WithoutAxesASecondCurveIsNotJoinedToTheFirst) {
  PolaModel m = toolWithExample(1);
  ASSERT_TRUE(m.startCurve(3, W, H, false).started);
  drawAll(m);
  const PolaModel::Start again = m.startCurve(3, W, H, false);
  ASSERT_TRUE(again.started);
  ASSERT_EQ(again.figure.size(), 1u);  // only the polar axis: nothing erased
  // Without axes the old curve stays on the screen. The new run must forget the last point of the
  // old one, or its first tick would draw a line between the two curves.
  EXPECT_FALSE(m.tick(W, H).segment);
  EXPECT_TRUE(m.tick(W, H).segment);
}

TEST(PolaModelTest, BadEndGivesSyntaxError) {
  resetSharedState();
  PolaModel m;
  m.create(screenW);
  m.activate(W, H);
  EXPECT_FALSE(m.startCurve(3, W, H, true).started);  // nothing confirmed
  // The texts go straight to confirm, past the dialog's checks, so the division by zero in a limit
  // first shows in startCurve. This tool reports it as a syntax error.
  m.confirm({"3", "1/0", "1"}, 20, 10);
  const PolaModel::Start s = m.startCurve(3, W, H, true);
  EXPECT_FALSE(s.started);
  EXPECT_EQ(s.failure, " Syntax error");
}

}  // namespace
}  // namespace graphs
