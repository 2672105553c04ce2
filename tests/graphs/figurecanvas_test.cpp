#include "graphs/figurecanvas.h"

#include <gtest/gtest.h>

#include <QImage>

namespace graphs {
namespace {

int count(const QImage& image, Colour c, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += image.pixelColor(x, y) == qColour(c);
  return n;
}

TEST(FigureCanvas, PenWidthsArcsAndClipping) {
  QImage image = platform::makeBitmap(100, 100, Qt::black);
  platform::Canvas canvas(&image);
  drawFigure(canvas, {
                         widened(lineShape(Colour::red, {10, 10}, {10, 90}), 3),
                         lineShape(Colour::lime, {20, 10}, {20, 90}),
                         // The upper half of a circle about (60, 60), from east to west.
                         arcShape(Colour::aqua, {40, 40}, {81, 81}, {90, 60}, {30, 60}),
                         clipShape({0, 0}, {50, 100}),
                         lineShape(Colour::yellow, {0, 95}, {100, 95}),
                         unclipShape(),
                         lineShape(Colour::white, {0, 5}, {80, 5}),
                     });
  EXPECT_EQ(count(image, Colour::red, 0, 50, 100, 51), 3);
  EXPECT_EQ(count(image, Colour::lime, 0, 50, 100, 51), 1);
  EXPECT_GT(count(image, Colour::aqua, 40, 40, 81, 58), 0);
  EXPECT_EQ(count(image, Colour::aqua, 40, 63, 81, 81), 0);
  EXPECT_EQ(count(image, Colour::yellow, 0, 95, 100, 96), 50);
  EXPECT_EQ(count(image, Colour::white, 0, 5, 100, 6), 80);  // the end point left out
}

}  // namespace
}  // namespace graphs
