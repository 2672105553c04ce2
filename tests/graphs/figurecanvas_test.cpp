#include "graphs/figurecanvas.h"

#include <gtest/gtest.h>

namespace graphs {
namespace {

// Pixels, wide pens, arcs and a cross-hatched inside reach the canvas.
TEST(FigureCanvas, PixelsWidePensArcsAndHatches) {
  QImage image = platform::makeBitmap(100, 100, Qt::black);
  platform::Canvas canvas(&image);
  Figure f;
  f.push_back(pixelsShape(Colour::silver, {{3, 4}, {90, 90}}));
  f.push_back(widened(lineShape(Colour::red, {10, 50}, {60, 50}), 3));
  f.push_back(arcShape(Colour::white, {20, 0}, {80, 40}, {80, 20}, {50, 0}));  // top right quarter
  Shape plane = polygonShape(Colour::red, Colour::maroon, {{5, 60}, {45, 60}, {45, 95}, {5, 95}});
  plane.hatch = Hatch::cross;
  f.push_back(plane);
  drawFigure(canvas, f);
  EXPECT_EQ(image.pixelColor(3, 4), qColour(Colour::silver));
  EXPECT_EQ(image.pixelColor(4, 4), qColour(Colour::black));
  EXPECT_EQ(image.pixelColor(30, 49), qColour(Colour::red));  // three pixels wide
  EXPECT_EQ(image.pixelColor(30, 51), qColour(Colour::red));
  EXPECT_EQ(image.pixelColor(79, 18), qColour(Colour::white));  // on the arc
  EXPECT_EQ(image.pixelColor(21, 20), qColour(Colour::black));  // the left half is not
  int maroon = 0, black = 0;
  for (int y = 62; y < 93; ++y)
    for (int x = 7; x < 43; ++x)
      (image.pixelColor(x, y) == qColour(Colour::maroon) ? maroon : black)++;
  EXPECT_GT(maroon, 0);
  EXPECT_GT(black, maroon);          // the picture shows between the hatch lines
  EXPECT_EQ(canvas.pen().width, 1);  // the last shape's pen
}

}  // namespace
}  // namespace graphs
