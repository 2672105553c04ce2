/*
 * Checks the viewing-angle model without a window. create fixes the lengths from the screen
 * height, spostaClick and keyDown move d within its limits and refresh the labels, and the drawing
 * methods turn that state into shapes that are compared point by point. resize changes the picture
 * size only, so the lengths and d survive it. Every test calls create first, since the rest builds
 * on its lengths.
 */
#include "optimisation/anvismaxmath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace optimisation;

namespace {

// The reference points into the figure passed in. A caller that passes a temporary must copy the
// shape, or finish using it, within the same statement.
const Shape& curveOf(const Figure& p) {
  for (const Shape& s : p)
    if (s.kind == Shape::Kind::polyline && s.pen == Colour::yellow) return s;
  throw std::runtime_error("no curve");
}

}  // namespace

TEST(ViewingAngle, TestDesktopStartAndTheGreatestAngle) {
  VisioneModel model;
  // Client width, client height, screen height: OB = 768 / 2 = 384 and OC = 768 / 8 = 96.
  model.create(1020, 660, 768);
  EXPECT_EQ(model.OC, 96);
  EXPECT_EQ(model.OB, 384);
  EXPECT_EQ(model.sposta.min, 30);
  EXPECT_EQ(model.sposta.max, 384);
  EXPECT_EQ(model.d, 96);
  EXPECT_EQ(model.Label4, "OB = 384");
  EXPECT_EQ(model.Label5, "OC = 96");
  EXPECT_EQ(model.Label3, "OA = d = 96 ");

  // The greatest angle at d = sqrt(OB OC) = 192: arctan 2 - arctan 1/2.
  int best = 30;
  for (int d = 30; d <= 384; ++d)
    if (viewingAngle(384, 96, d) > viewingAngle(384, 96, best)) best = d;
  EXPECT_EQ(best, 192);
  EXPECT_NEAR(static_cast<double>(viewingAngle(384, 96, 192)), std::atan(2.0) - std::atan(0.5),
              1e-12);
  model.spostaClick(192);
  EXPECT_EQ(model.Label2, "a = 36 52 12 ");
  EXPECT_EQ(model.Label3, "OA = d = 192 ");
  model.spostaClick(384);
  model.keyDown(Arrow::Right);
  EXPECT_EQ(model.d, 384);
  EXPECT_EQ(model.Label2, "a = 30 57 50 ");  // arctan 1 - arctan 1/4
}

TEST(ViewingAngle, MarkerAtTheTopOfTheCurve) {
  VisioneModel model;
  model.create(1020, 660, 768);
  model.spostaClick(191);
  model.keyDown(Arrow::Right);
  const CellMeasure m;
  const Shape c = curveOf(model.graphBitmap(m));
  // One vertex for each d from 0 to 384, so the index is d itself; at d = 0 the angle is 0 and the
  // curve starts on the axis.
  ASSERT_EQ(c.points.size(), 385u);
  EXPECT_EQ(c.points[0], (Point{51, 297}));
  // Y grows downwards, so the top of the curve is the smallest y.
  const int top = std::min_element(c.points.begin(), c.points.end(), [](Point a, Point b) {
                    return a.y < b.y;
                  })->y;
  // 0.6435 radian at H / pi pixels a radian: 135 pixels above the axis.
  EXPECT_EQ(top, 297 - 135);
  // A stands at X = 51 + 192 = 243 on the floor, Y = 4 * 660 / 5 = 528; B is 384 above the floor
  // at 144 and C is 96 above it at 432.
  const Figure moving = model.movingParts(m);
  const Shape& mark = moving[2];
  EXPECT_EQ(mark, lineShape(Colour::white, {561 + 192 + 2, 110}, {755, 297}));
  EXPECT_EQ(c.points[192].x + model.split().graphAt().x, mark.points[0].x);
  EXPECT_EQ(c.points[192].y, top);
  // The lines of sight C-A-B with the tick under A, and the arc from B to C.
  EXPECT_EQ(moving[0].points,
            (std::vector<Point>{{51, 432}, {243, 528}, {243, 541}, {243, 528}, {51, 144}}));
  EXPECT_EQ(moving[3], arcShape(Colour::yellow, {213, 498}, {273, 558}, {51, 144}, {51, 432}, 3));
}

TEST(ViewingAngle, LargeScreensKeepEveryDigit) {
  VisioneModel model;
  model.create(1916, 2000, 2160);
  EXPECT_EQ(model.OB, 1080);
  EXPECT_EQ(model.Label4, "OB = 1080");
  // Beyond the maximum, so d is held at OB = 1080. OC / OB is still 1/4, which gives the same
  // angle as 384 on the small screen.
  model.spostaClick(2000);
  EXPECT_EQ(model.Label3, "OA = d = 1080 ");
  EXPECT_EQ(model.Label2, "a = 30 57 50 ");
}

TEST(ViewingAngle, ResizingKeepsTheLengthsAndRedrawsAtTheNewSize) {
  VisioneModel model;
  model.create(1020, 660, 768);
  model.spostaClick(150);
  model.resize(800, 500);
  EXPECT_EQ(model.OB, 384);
  EXPECT_EQ(model.d, 150);
  const CellMeasure m;
  const Figure fig = model.figureBitmap(m);
  EXPECT_EQ(fig[0], rectangleShape(Colour::black, Colour::black, {0, 0}, {400, 500}));
  EXPECT_EQ(fig[1].points, (std::vector<Point>{{40, 100}, {40, 400}, {360, 400}}));
  EXPECT_EQ(model.panel3At(), (Point{600 - 60, 375 - 72}));
  EXPECT_EQ(curveOf(model.graphBitmap(m)).points[0], (Point{40, 225}));
}
