/*
 * Checks the reflection model without a window: a path from A to a point O on the mirror and on to
 * B, with CO as the only moving quantity. create sets the fixed lengths and the starting CO,
 * presiClick and keyDown move O within its limits and rewrite the labels, and the drawing methods
 * build shapes from the current state. The expected values come from closed forms where these
 * exist, so the labels, the curve and the marker are held to the same least time.
 */
#include "optimisation/camriflmath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace optimisation;

namespace {

// The test desktop's client area.
class Reflection : public ::testing::Test {
 protected:
  void SetUp() override { model.create(1020, 660); }
  CrifleModel model;
  CellMeasure measure;
};

// Throws instead of returning a dummy, so a missing curve fails the test at once. The reference
// belongs to the figure passed in, so callers with a temporary copy the shape in the same
// statement.
const Shape& curveOf(const Figure& p) {
  for (const Shape& s : p)
    if (s.kind == Shape::Kind::polyline && s.pen == Colour::yellow) return s;
  throw std::runtime_error("no curve");
}

}  // namespace

TEST_F(Reflection, FixedLengthsStartAndTexts) {
  EXPECT_EQ(model.AC, 385);
  EXPECT_EQ(model.BD, 220);
  EXPECT_EQ(model.CD, 306);
  EXPECT_EQ(model.presi.min, 30);
  EXPECT_EQ(model.presi.max, 306);
  EXPECT_EQ(model.CO, 153);
  EXPECT_EQ(model.Panel4, "AC  =  385");
  EXPECT_EQ(model.Panel5, "BD  =  220");
  EXPECT_EQ(model.Panel6, "CD  =  306");
  EXPECT_EQ(model.Label8, "CO  =  153");
  EXPECT_EQ(model.Label9, "OD  =  153");
  // sqrt(385^2 + 153^2) = 414.29; sqrt(220^2 + 153^2) = 267.97.
  EXPECT_EQ(model.Label10, "AO  =  414.29");
  EXPECT_EQ(model.Label11, "OB  =  267.97");
  // One blank before the equals sign until the first step.
  EXPECT_EQ(model.Label14.substr(0, 6), "t' =  ");
  // A key that is not an arrow of this tool moves nothing but still rewrites the labels, now in
  // the form of a step with two blanks.
  model.keyDown(Arrow::Other);
  EXPECT_EQ(model.CO, 153);
  EXPECT_EQ(model.Label14.substr(0, 7), "t'  =  ");
}

TEST_F(Reflection, LeastTimeWhereTheSinesAreEqual) {
  // Closed form: CO* = CD AC / (AC + BD) = 2142/11, t* = sqrt(459661) / 10.
  const double coStar = 2142.0 / 11, tStar = std::sqrt(459661.0) / 10;
  int best = model.presi.min;
  for (int co = model.presi.min; co <= model.presi.max; ++co)
    if (model.time(co) < model.time(best)) best = co;
  EXPECT_EQ(best, 195);
  EXPECT_LT(std::abs(best - coStar), 1);
  EXPECT_NEAR(static_cast<double>(model.time(best)), tStar, 1e-4);

  model.presiClick(194);
  EXPECT_EQ(model.Label14, "t'  =  -0.00036");  // -0.000369 cut to 8 characters
  model.keyDown(Arrow::Right);
  EXPECT_EQ(model.CO, 195);
  EXPECT_EQ(model.Label14, "t'  =  0.000138");
  EXPECT_EQ(model.Label15, "t  =  67.79832");
  // sen i = 195 / 431.6 and sen r = 111 / 246.4. They differ slightly because the whole position
  // 195 is not exactly 194.73.
  EXPECT_EQ(model.Label12, "sen i  =  0.452");
  EXPECT_EQ(model.Label13, "sen r  =  0.450");
  // t' is negative before the least time and positive after it.
  for (int co : {30, 100, 194}) {
    model.presiClick(co);
    // The prefix "t'  =  " is 7 characters long, so index 7 is the first character of the number;
    // a positive value carries no sign.
    EXPECT_EQ(model.Label14.substr(7, 1), "-") << co;
  }
  for (int co : {195, 250, 305}) {
    model.presiClick(co);
    EXPECT_NE(model.Label14.substr(7, 1), "-") << co;
  }
}

TEST_F(Reflection, MarkerStandsUnderTheLowestVertexAtTheLeastTime) {
  model.presiClick(195);
  const Shape c = curveOf(model.graphBitmap(measure));
  ASSERT_EQ(c.points.size(), 307u);  // CO from 0 to CD, though presi starts at 30
  // The first vertex: 297 - Round((385 + sqrt(220^2 + 306^2)) / 8) = 297 - 95.
  EXPECT_EQ(c.points[0], (Point{51, 202}));
  // A longer time is drawn higher, so the least time is the largest y. Rounding can put
  // neighbouring vertices on the same row, which is why the y values are compared and not the
  // index of the lowest vertex.
  const int lowest = std::max_element(c.points.begin(), c.points.end(), [](Point a, Point b) {
                       return a.y < b.y;
                     })->y;
  const Figure moving = model.movingParts(measure);
  const Shape& mark = moving[3];
  ASSERT_EQ(mark.points.size(), 2u);
  EXPECT_EQ(mark.points[0], (Point{561 + 195 + 2, 165}));
  const Point& under = c.points[195];
  EXPECT_EQ(under.x + model.split().graphAt().x, mark.points[0].x);
  EXPECT_EQ(under.y, lowest);
}

TEST_F(Reflection, EndsOfTheRange) {
  // O is at D here: OD is 0, OB equals BD = 220, and sen r = 0 / 220. The Right key must not go
  // past CD.
  model.presiClick(306);
  model.keyDown(Arrow::Right);
  EXPECT_EQ(model.CO, 306);
  EXPECT_EQ(model.Label9, "OD  =  0");
  EXPECT_EQ(model.Label11, "OB  =  220.00");
  EXPECT_EQ(model.Label13, "sen r  =  0.000");
  model.presiClick(-5);
  EXPECT_EQ(model.CO, 30);
  model.keyDown(Arrow::Left);
  EXPECT_EQ(model.CO, 30);
}

TEST_F(Reflection, FigureAndMovingParts) {
  // CO = 100 puts O at X = 102 + 100 = 202 on the mirror line Y = 550. A is 385 above that line at
  // 165, and B is 220 above it at 330.
  model.presiClick(100);
  const Figure fig = model.figureBitmap(measure);
  EXPECT_EQ(fig.front(), rectangleShape(Colour::black, Colour::black, {0, 0}, {510, 660}));
  EXPECT_EQ(fig.back().points,
            (std::vector<Point>{{102, 110}, {102, 550}, {408, 550}, {408, 110}}));
  const Figure moving = model.movingParts(measure);
  // The path A-O-B and the yellow normal at O (X = 102 + 100).
  EXPECT_EQ(moving[5].points, (std::vector<Point>{{102, 165}, {202, 550}, {408, 330}}));
  EXPECT_EQ(moving[6], lineShape(Colour::yellow, {202, 440}, {202, 550}));
  EXPECT_EQ(moving[1].text, "i");
  EXPECT_EQ(moving[1].pen, Colour::aqua);
  EXPECT_EQ(moving[1].points[0], (Point{202 - 14, 13 + 440}));
}

TEST_F(Reflection, LabelLayout) {
  // Labels are centred on 3 * 1020 / 4 = 765, so 70 shifts them left by 35 and 90 by 45. A row
  // takes 17 + 2 = 19 pixels, and the first starts at 2 * 13 + 330 = 356.
  const auto l = model.layout(measure, 70, 90, 17);
  // Label8 at 2 TH("A") + H div 2, the others 2 pixels below each other.
  EXPECT_EQ(l.labels[0], (Rect{765 - 35, 356, 7 * 14, 17}));
  EXPECT_EQ(l.labels[3], (Rect{765 - 35, 356 + 3 * 19, 0, 17}));
  EXPECT_EQ(l.labels[7], (Rect{765 - 45, 356 + 7 * 19, 0, 17}));
  EXPECT_EQ(l.bevel1, (Rect{3 * 7 + 637, 7 + 330, 255, 4 * 13 + 7 * 19}));
}
