// A figure run on a canvas: the clear brush, arcs, pen widths and clipping.
#include "graphs/figurecanvas.h"

#include <gtest/gtest.h>

#include <QImage>

namespace graphs {
namespace {

QColor at(const QImage& image, int x, int y) {
  return image.pixelColor(x, y);
}

// A dotted pen draws 3 pixels on, 3 off: the gaps take the brush colour,
// or keep what lies under them on a clear brush; so does a text's cell.
TEST(FigureCanvas, AClearBrushLeavesWhatLiesUnder) {
  for (bool clear : {false, true}) {
    QImage image = platform::makeBitmap(60, 30, qColour(Colour::red));
    platform::Canvas canvas(&image);
    Shape dotted = lineShape(Colour::white, {0, 2}, {30, 2}, Stroke::dotted);
    Shape blank = textShape({0, 10}, "  ", Colour::white, TextFont::bold, Colour::navy);
    if (clear) {
      dotted = transparent(dotted);
      blank = transparentText({0, 10}, "  ", Colour::white);
    }
    drawFigure(canvas, {dotted, blank});
    const QColor under = qColour(clear ? Colour::red : Colour::black);
    EXPECT_EQ(at(image, 1, 2), QColor(Qt::white));
    EXPECT_EQ(at(image, 4, 2), under) << clear;
    EXPECT_EQ(at(image, 1, 11), qColour(clear ? Colour::red : Colour::navy)) << clear;
  }
}

// The arc runs counter-clockwise from the ray toward `from` to the ray
// toward `to`: east to north is the upper right quarter.
TEST(FigureCanvas, ArcsKeepToTheirQuarterAndTakeThePenWidth) {
  int lit[2] = {0, 0};
  for (int width : {1, 3}) {
    QImage image = platform::makeBitmap(41, 41, Qt::black);
    platform::Canvas canvas(&image);
    drawFigure(canvas, {arcShape(Colour::lime, {0, 0}, {40, 40}, {40, 20}, {20, 0}, width)});
    for (int y = 0; y < 41; ++y)
      for (int x = 0; x < 41; ++x) {
        if (at(image, x, y) != qColour(Colour::lime)) continue;
        EXPECT_TRUE(x >= 18 && y <= 22) << x << "," << y << " width " << width;
        ++lit[width / 3];
      }
  }
  EXPECT_GT(lit[0], 25);  // a quarter of a circle of radius 20: about 31 pixels
  EXPECT_GT(lit[1], 2 * lit[0]);
}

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
