/*
 * Checks what the maximum-and-minimum tools have in common below their windows: stepping a
 * position within a range, splitting the desktop into figure and graph, drawing axes, curve and
 * marker, and formatting numbers. The geometry follows from a Split of the window's width and
 * height, so the expected pixels are worked out from 1020 x 660. Curve vertices are in graph
 * bitmap coordinates while the marker is in window coordinates, and graphAt() links them.
 */
#include "optimisation/optimisationframe.h"

#include <gtest/gtest.h>

#include "platform/runtimeerror.h"

using namespace optimisation;

TEST(OptimisationFrame, KeysStepWithinTheRangeAndOtherKeysKeepThePosition) {
  struct Case {
    StepKeys keys;
    int position;
    Arrow arrow;
    int after;
  };
  // Each row gives the key scheme, the start, the key and the expected position. A step past 30 or
  // 90 leaves the position alone, as does a key of the other axis.
  const Case cases[] = {
      {StepKeys::RightLeft, 50, Arrow::Right, 51}, {StepKeys::RightLeft, 50, Arrow::Left, 49},
      {StepKeys::RightLeft, 90, Arrow::Right, 90},  // at Max
      {StepKeys::RightLeft, 30, Arrow::Left, 30},   // at Min
      {StepKeys::RightLeft, 50, Arrow::Up, 50},     // the other axis
      {StepKeys::RightLeft, 50, Arrow::Other, 50}, {StepKeys::UpDown, 50, Arrow::Up, 51},
      {StepKeys::UpDown, 50, Arrow::Down, 49},     {StepKeys::UpDown, 90, Arrow::Up, 90},
      {StepKeys::UpDown, 50, Arrow::Right, 50},    {StepKeys::OwnArrows, 30, Arrow::Down, 30},
  };
  for (const Case& c : cases) {
    MainUpDown u{30, 90, c.position};
    u.key(c.arrow, c.keys);
    EXPECT_EQ(u.position, c.after) << c.position << " key " << static_cast<int>(c.arrow);
  }
  // Starts at 60, above the new range, so setRange itself has to move the position before a key is
  // tried.
  MainUpDown narrow{30, 90, 60};
  narrow.setRange(30, 20);  // a maximum below the minimum holds only the minimum
  EXPECT_EQ(narrow.position, 30);
  narrow.key(Arrow::Right, StepKeys::RightLeft);
  EXPECT_EQ(narrow.position, 30);
}

TEST(OptimisationFrame, GraphBitmapOfTheTestDesktop) {
  const Split s{1020, 660};
  EXPECT_EQ(s.graphWidth(), 510);
  EXPECT_EQ(s.graphHeight(), 330);
  // The graph starts 2 pixels right of the figure's 510 columns.
  EXPECT_EQ(s.graphAt(), (Point{512, 0}));
  const CellMeasure m(7, 13);
  const Figure p = graphFrame(s, {"t", TextFont::bold, "x", TextFont::bold}, m);
  ASSERT_EQ(p.size(), 6u);
  EXPECT_EQ(p[0], rectangleShape(Colour::black, Colour::black, {0, 0}, {510, 330}));
  // The axes take their places from the 510 x 330 bitmap: x from 510 / 10 = 51 to 459, y from 330
  // / 5 = 66 down to 297.
  EXPECT_EQ(p[1].points, (std::vector<Point>{{51, 66}, {51, 297}, {459, 297}}));
  // The name of the vertical axis stands two cells of 7 pixels left of it.
  EXPECT_EQ(p[2].points[0], (Point{51 - 14, 66}));
  EXPECT_EQ(p[2].text, "t");
  EXPECT_EQ(p[3].points[0], (Point{459, 297}));
  // The arrowheads are 5 pixels long and reach 3 to either side of their axis.
  EXPECT_EQ(p[4].points, (std::vector<Point>{{51, 66}, {54, 71}, {48, 71}}));
  EXPECT_EQ(p[5].points, (std::vector<Point>{{459, 297}, {454, 300}, {454, 294}}));
  EXPECT_EQ(p[5].kind, Shape::Kind::polygon);
}

TEST(OptimisationFrame, CurveVerticesAndTheMarker) {
  const Split s{1020, 660};
  // The step of 3 sets the horizontal distance between vertices, and heights are taken off the
  // axis row: 2.5 rounds to 2 and gives 297 - 2 = 295.
  const Shape c = curve(s, 0, 4, 3, Colour::lime, [](int v) { return v * 2.5; });
  // Heights 0, 2.5, 5, 7.5, 10 round halves to even: 0, 2, 5, 8, 10.
  EXPECT_EQ(c.points, (std::vector<Point>{{51, 297}, {54, 295}, {57, 292}, {60, 289}, {63, 287}}));
  // The column is 561 + 10 * 1 + 2 = 573, where 561 is 11 * 1020 div 20.
  EXPECT_EQ(marker(s, 10, 1, 4), lineShape(Colour::white, {573, 165}, {573, 297}));
  // The marker of a value stands on its vertex drawn at (W div 2 + 2, 0),
  // up to one pixel where (11 W) div 20 and W div 2 + W div 20 differ.
  for (int W : {1020, 1021, 1019, 1035, 1919, 1920, 640}) {
    const Split t{W, 500};
    const Shape one = curve(t, 0, 0, 1, Colour::yellow, [](int) { return 0.0; });
    const int vertexX = one.points[0].x + t.graphAt().x;
    EXPECT_LE(std::abs(marker(t, 0, 1, 4).points[0].x - vertexX), 1) << W;
  }
}

TEST(OptimisationFrame, HeightsThatNoPixelHoldsRaise) {
  const Split s{1020, 660};
  // 1e300 fits no integer coordinate, so the curve must raise the platform's error rather than
  // yield a vertex.
  EXPECT_THROW(curve(s, 0, 1, 1, Colour::yellow, [](int) { return 1e300; }),
               platform::RuntimeError);
  EXPECT_THROW(frameRow(2), platform::RuntimeError);
}

TEST(OptimisationFrame, NumbersAreCutThroughDecimalsOnly) {
  // Six decimals give "-0.000369", and the cut to 8 characters drops the 9 without rounding to
  // -0.00037. In the next case a width of 3 would cut into 1080, so the whole part is kept entire.
  EXPECT_EQ(panelNumber(-0.000369L, 6, 8), "-0.00036");
  EXPECT_EQ(panelNumber(1080.25L, 2, 3), "1080");
  EXPECT_EQ(wholeText(-12), "-12");
}
