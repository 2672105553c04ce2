#include "graphs/plotting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtimeerror.h"

using namespace graphs;

TEST(Plotting, PixelsRoundHalvesToEven) {
  const struct {
    double v;
    int expected;
  } cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},  {-0.5, 0},
               {-1.5, -2}, {-2.5, -2}, {2.49, 2}, {-2.51, -3}};
  for (const auto& c : cases) EXPECT_EQ(roundPixel(c.v), c.expected) << c.v;
  EXPECT_THROW(roundPixel(std::numeric_limits<double>::quiet_NaN()), platform::RuntimeError);
  EXPECT_THROW(roundPixel(std::numeric_limits<double>::infinity()), platform::RuntimeError);
  EXPECT_THROW(roundPixel(3e9), platform::RuntimeError);
}

TEST(Plotting, ScaleItemsNameTheUnitsOfOneGridSquare) {
  // Item "10" (index 6): ten units per square of 51 pixels.
  EXPECT_FLOAT_EQ(scaleFor(6, 51), 5.1f);
  EXPECT_FLOAT_EQ(scaleFor(3, 51), 51.0f);
  EXPECT_FLOAT_EQ(scaleFor(0, 51), 510.0f);
}

TEST(Plotting, OriginShowsTheCentreUpDownsAtTheClientCentre) {
  PlotFrame f;
  f.clientWidth = 1020;
  f.clientHeight = 701;
  f.unitaGriglia = 51;
  // Before the first drawing the scales are 0: the origin is the centre.
  f.centreX = 7;
  f.centreY = -3;
  f.computeOrigin();
  EXPECT_EQ(f.originX, 510);
  EXPECT_EQ(f.originY, 350);
  f.readScales(3, 6);
  f.computeOrigin();
  EXPECT_EQ(f.originX, 510 - 7 * 51);
  // 3 units at 5.1 pixels: 15.3 pixels, rounded to 15, below the centre.
  EXPECT_EQ(f.originY, 350 - 15);
  // The screen centre shows (7, -3).
  EXPECT_EQ(f.screenX(7 * f.scalaX), 510);
}

TEST(Plotting, GridStartsFromTheOriginWithDivisionTowardZero) {
  PlotFrame f;
  f.clientWidth = 1020;
  f.clientHeight = 700;
  f.unitaGriglia = 51;
  f.originX = -2045;  // far left of the client area
  f.originY = 350;
  const AxesPicture p = axesPicture(f, false);
  // -2045 div 51 is -40 (toward zero): the first tick is 40 * 51 - 2045.
  ASSERT_EQ(p.grayLines.size(), 40u);
  EXPECT_EQ(p.grayLines[0], (Segment{{-5, 347}, {-5, 353}}));
  EXPECT_EQ(p.grayLines[38].a.x, -5 + 19 * 51);
  // Horizontal ticks across the y axis, 3 pixels either side.
  EXPECT_EQ(p.grayLines[1], (Segment{{-2048, 350 - 6 * 51}, {-2042, 350 - 6 * 51}}));
  EXPECT_EQ(p.grayPoints.size(), 400u);
  EXPECT_EQ(p.axes[0], (Segment{{0, 350}, {1020, 350}}));
  EXPECT_EQ(p.axes[1], (Segment{{-2045, 0}, {-2045, 700}}));
  // The grid option turns the ticks into lines across the client area.
  EXPECT_EQ(axesPicture(f, true).grayLines[0], (Segment{{-5, 350 - 1020}, {-5, 350 + 1020}}));
}

TEST(Plotting, ContinuityBandAndJump) {
  const int h = 100;
  const struct {
    Single v, prev, shift;
    int lower;
    bool visible;
  } cases[] = {
      {-300, -300, 0, -3, false},                                  // exactly 3 heights below: out
      {-299.9f, -299.9f, 0, -3, true}, {-300, -300, 0, -4, true},  // the derivative's wider band
      {-400, -400, 0, -4, false},      {500, 500, 0, -3, false},   // exactly 5 heights above: out
      {499.9f, 499.9f, 0, -3, true},   {600, 600, 200, -3, true},  // the band follows the centre
      {-150, -150, 200, -3, false},                                // -350 from the centre
      {110, 0, 0, -3, false},                                      // exactly 1.1 heights apart
      {109.99f, 0, 0, -3, true},       {0, -110, 0, -3, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(visibleSample(c.v, c.prev, true, h, c.lower, c.shift), c.visible)
        << c.v << " " << c.prev << " " << c.shift;
  EXPECT_FALSE(visibleSample(0, 0, false, h, -3, 0));
}

TEST(Plotting, SegmentsJoinOnlyTwoVisibleSamples) {
  Continuity c;
  c.prime(0, 0);
  EXPECT_FALSE(c.test(10, true, 100, -3, 0));  // no previous sample yet
  c.advance(1, 10);
  EXPECT_TRUE(c.test(20, true, 100, -3, 0));
  c.advance(2, 20);
  EXPECT_FALSE(c.test(0, false, 100, -3, 0));  // undefined: a gap
  c.advance(3, 0);
  EXPECT_EQ(c.prevX, 2);  // the abscissa of the last visible sample stays
  EXPECT_EQ(c.prevV, 0);  // the ordinate always moves on
  EXPECT_FALSE(c.test(5, true, 100, -3, 0));
}

TEST(Plotting, ReadOutCutsEachNumberToFiveCharacters) {
  PlotFrame f;
  f.clientWidth = 1000;
  f.clientHeight = 800;
  f.scalaX = 100;
  f.scalaY = 100;
  f.originX = 2000;
  f.originY = 13000;
  // x = -12.34 and y = 123.45 units.
  EXPECT_EQ(coordinateText(f, 2000 - 1234, 13000 - 12345), "x = -12.3 ; y = 123.4");
  EXPECT_EQ(coordinateText(f, 2000, 13000), "x = 0.00 ; y = 0.00");
  EXPECT_EQ(coordinateText(f, 2150, 13000, 3), "x = 1.500 ; y = 0.000");
  // Far from the origin the decimals go, the whole digits never.
  EXPECT_EQ(coordinateText(f, 2000 + 12345600, 13000 - 1234500), "x = 123456 ; y = 12345");
  EXPECT_EQ(coordinateText(f, 2000 - 1234560, 13000), "x = -12345 ; y = 0.00");
}

TEST(Plotting, ArrowHeadCorners) {
  const auto a = arrowHead({100, 50}, 1, 0);
  EXPECT_EQ(a[0], (Point{100, 50}));
  EXPECT_EQ(a[1], (Point{95, 53}));
  EXPECT_EQ(a[2], (Point{95, 47}));
  const auto up = arrowHead({10, 0}, 0, -1, 4);
  EXPECT_EQ(up[1].y, 4);
  EXPECT_EQ(up[2].y, 4);
  EXPECT_EQ(std::abs(up[1].x - up[2].x), 6);
}
