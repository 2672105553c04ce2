/*
 * Checks the refraction problem's model on a 1020 x 660 desktop: the point O moves along the
 * interface MN, and the travel time AO / 10 + OC / v2 is least where Snell's law holds. The
 * fixture creates the model, a click or key moves O and rewrites the labels, and the tests read
 * back label texts, lengths and shapes. A new v2 goes through two calls, pvelociClick and then
 * aggiorna, and the second is what reaches the time, the labels and the curve.
 */
#include "optimisation/camrifrmath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace optimisation;

namespace {

class Refraction : public ::testing::Test {
 protected:
  void SetUp() override { model.create(1020, 660); }
  // Both calls are needed: pvelociClick alone changes Panel7 but leaves v2, the time labels and
  // the curve as they were.
  void setSpeed(int v2) {
    model.pvelociClick(v2);
    model.aggiorna();
  }
  // Searches the whole range through time() without moving O, so labels still belong to the old
  // position afterwards. The strict comparison keeps the lowest position when times tie.
  int leastTimePosition() const {
    int best = model.presi.min;
    for (int on = model.presi.min; on <= model.presi.max; ++on)
      if (model.time(on) < model.time(best)) best = on;
    return best;
  }
  // Column 7 follows the seven characters of "t'  =  ", the prefix written after a step. The text
  // set at creation has one blank less, so call this only after O has moved.
  bool slopeNegative() const { return model.Label14.substr(7, 1) == "-"; }
  CrifraModel model;
  CellMeasure measure;
};

// Returns a reference into the figure passed in. A caller that passes a temporary must copy the
// shape in the same statement, as the tests below do.
const Shape& curveOf(const Figure& p) {
  for (const Shape& s : p)
    if (s.kind == Shape::Kind::polyline && s.pen == Colour::yellow) return s;
  throw std::runtime_error("no curve");
}

}  // namespace

TEST_F(Refraction, FixedLengthsStartAndPanels) {
  EXPECT_EQ(model.AM, 102);
  EXPECT_EQ(model.MC, 204);
  EXPECT_EQ(model.presi.min, 0);
  EXPECT_EQ(model.presi.max, 330);
  // ON and MO share the 330 of MN: 132 + 198.
  EXPECT_EQ(model.ON, 132);
  EXPECT_EQ(model.MO, 198);
  EXPECT_EQ(model.Panel4, "MN  =  330");  // the drawn MN, H div 2
  EXPECT_EQ(model.Panel5, "AM  = x = 102");
  EXPECT_EQ(model.Panel6, "MC  =  204");
  EXPECT_EQ(model.Panel7, "  n  =  v1 / v2  = 10 / 5 =  2.00");
  EXPECT_EQ(model.Label14.substr(0, 6), "t' =  ");
  model.keyDown(Arrow::Up);
  EXPECT_EQ(model.ON, 133);
  EXPECT_EQ(model.Label14.substr(0, 7), "t'  =  ");
  model.keyDown(Arrow::Right);  // not this tool's key
  EXPECT_EQ(model.ON, 133);
}

TEST_F(Refraction, LeastTimeForEachSpeedAgainstSnellsLaw) {
  struct Case {
    int v2;
    double onStar;  // where sin i / sin r = 10 / v2
    int position;
    const char* time;
  };
  // For v2 = 10 both media are alike and the path is the straight line from A to C, so ON = 330 *
  // 204 / 306 = 220 and t = sqrt(306^2 + 330^2) / 10 = 45.004.
  for (const Case& c :
       {Case{5, 104.41, 104, "t  =  70.59123"}, Case{10, 220.0, 220, "t  =  45.00400"},
        Case{20, 284.63, 285, "t  =  28.67288"}}) {
    setSpeed(c.v2);
    const int best = leastTimePosition();
    EXPECT_EQ(best, c.position) << c.v2;
    // The true minimum lies between whole positions, so the best whole one may be up to half a
    // unit away: 104 against 104.41.
    EXPECT_LE(std::abs(best - c.onStar), 0.5) << c.v2;
    model.presiClick(best);
    EXPECT_EQ(model.Label15, c.time) << c.v2;
    // t' is the slope of the curve: negative before the least time,
    // positive after it.
    model.presiClick(static_cast<int>(std::floor(c.onStar - 1e-9)));
    EXPECT_TRUE(slopeNegative()) << c.v2;
    model.presiClick(static_cast<int>(std::floor(c.onStar)) + 1);
    EXPECT_FALSE(slopeNegative()) << c.v2;
    model.presiClick(1);
    EXPECT_TRUE(slopeNegative()) << c.v2;
    model.presiClick(330);
    EXPECT_FALSE(slopeNegative()) << c.v2;
  }
  // With n = 2 the ratio of the sines at the least time is nearest 2.
  setSpeed(5);
  // At ON = 104 sin i = 226 / 247.95 = 0.9115 and sin r = 104 / 228.98 = 0.4542, whose ratio is
  // 2.007.
  model.presiClick(104);
  EXPECT_EQ(model.Label17, "------  =  ---------  =  2.007");
  // The closed-form least time 70.59117 lies just below the position's.
  EXPECT_NEAR(static_cast<double>(model.time(104)), 70.59117, 1e-4);
}

TEST_F(Refraction, ANewSpeedTakesEffectWithAggiornaForCurveAndLabels) {
  model.presiClick(200);
  const std::string t5 = model.Label15, slope5 = model.Label14;
  // The shape is copied, because the figure it comes from is gone at the end of the statement.
  const Shape curve5 = curveOf(model.graphBitmap(measure));
  model.pvelociClick(10);
  EXPECT_EQ(model.Panel7, "  n  =  v1 / v2  = 10 / 10 =  1.00");
  EXPECT_EQ(model.Label15, t5);
  EXPECT_EQ(curveOf(model.graphBitmap(measure)), curve5);
  model.aggiorna();
  EXPECT_EQ(model.v2, 10);
  EXPECT_NE(model.Label15, t5);
  EXPECT_NE(model.Label14, slope5);
  const Shape curve10 = curveOf(model.graphBitmap(measure));
  // One vertex for each position from 0 to 330, both ends included.
  ASSERT_EQ(curve10.points.size(), 331u);
  // ON = 0: 297 - Round(sqrt(330^2 + 102^2) / 5 + 2 * 204 / 10) = 297 - 110.
  EXPECT_EQ(curve10.points[0], (Point{51, 187}));
  // 25 lies above the largest speed, so the up-down stops at 20 and Panel7 is worked out from 20.
  model.pvelociClick(25);
  EXPECT_EQ(model.pveloci.position, 20);
  EXPECT_EQ(model.Panel7, "  n  =  v1 / v2  = 10 / 20 =  0.50");
}

TEST_F(Refraction, EndsOfTheInterface) {
  // With ON = 0 sin r is 0, so the label ends after the equals sign instead of showing a quotient.
  // At the other end MO = 0 makes sin i zero, and the ratio is an ordinary 0.000.
  model.presiClick(0);  // O at N: the ratio has no value
  model.keyDown(Arrow::Down);
  EXPECT_EQ(model.ON, 0);
  EXPECT_EQ(model.Label13, "sen r     0.000");
  EXPECT_EQ(model.Label17, "------  =  ---------  =  ");
  model.presiClick(330);  // O at M
  model.keyDown(Arrow::Up);
  EXPECT_EQ(model.ON, 330);
  EXPECT_EQ(model.Label8, "MO  =  0");
  EXPECT_EQ(model.Label12, "sen i     0.000");
  EXPECT_EQ(model.Label17, "------  =  ---------  =  0.000");
}

TEST_F(Refraction, MovingParts) {
  model.presiClick(100);
  const Figure moving = model.movingParts(measure);
  const int Y = 495 - 100;
  // The ray runs from A over O to C. O keeps x = 204 and moves up as ON grows, from y = 495 at N
  // to y = 165 at M.
  EXPECT_EQ(moving[3].points, (std::vector<Point>{{102, 165}, {204, Y}, {408, 495}}));
  EXPECT_EQ(moving[4], lineShape(Colour::white, {561 + 100 + 2, 132}, {663, 297}));
  EXPECT_EQ(moving[5], transparent(lineShape(Colour::yellow, {102, Y}, {408, Y}, Stroke::dotted)));
}

TEST_F(Refraction, LabelLayout) {
  const auto l = model.layout(measure, 70, 90, 17);
  // Rows 17 high with a gap of 2 step by 19. The numerator, fraction line and denominator at 447,
  // 464 and 481 touch, and a double step of 34 sets that group apart.
  const int tops[] = {356, 375, 394, 413, 447, 464, 481, 515, 534};
  const int lefts[] = {730, 730, 730, 730, 630, 630, 630, 720, 720};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(l.labels[i].top, tops[i]) << i;
    EXPECT_EQ(l.labels[i].left, lefts[i]) << i;
  }
  EXPECT_EQ(l.labels[5].width, 7 * 24);  // the fraction line
  EXPECT_EQ(l.bevel1, (Rect{2 * 7 + 637, 13 + 330, 255, 3 * 13 + 534 - 356}));
}
