#include "graphs/figure.h"

#include <gtest/gtest.h>

#include <tuple>

#include "graphs/figurecanvas.h"

namespace graphs {
namespace {

// A panel's number: its decimals cut to the width, its whole part never.
TEST(PanelNumber, CutsDecimalsButNotTheWholePart) {
  const std::tuple<long double, int, int, const char*> cases[] = {
      {101823.8459L, 3, 10, "101823.846"},
      {1234567.8912L, 3, 10, "1234567.89"},
      {123456789.5L, 3, 10, "123456789."},
      {12345678901.25L, 3, 10, "12345678901"},
      {-1234567890.5L, 3, 10, "-1234567890"},
      {1.56L, 6, 8, "1.560000"},
      {-0.25L, 6, 8, "-0.25000"},
      {0.000010234L, 7, 10, "0.0000102"},
  };
  for (const auto& [v, decimals, width, text] : cases)
    EXPECT_EQ(panelNumber(v, decimals, width), text) << static_cast<double>(v);
}

TEST(Figure, ArrowheadAndSpokes) {
  const Shape a = arrowShape(Colour::white, Colour::white, {100, 50}, 1, 0);
  EXPECT_EQ(a.kind, Shape::Kind::polygon);
  EXPECT_EQ(a.points, (std::vector<Point>{{100, 50}, {95, 53}, {95, 47}}));
  const Shape s = spokesShape(Colour::aqua, {0, 0}, {{1, 2}, {3, 4}});
  EXPECT_EQ(s.points, (std::vector<Point>{{0, 0}, {1, 2}, {0, 0}, {3, 4}}));
  EXPECT_EQ(rgb(Colour::olive), (Rgb{128, 128, 0}));
}

// Single pixels and an arc whose rays coincide: the whole ellipse, pen only.
TEST(Figure, PixelsAndAFullArc) {
  QImage image = platform::makeBitmap(60, 60, Qt::black);
  platform::Canvas canvas(&image);
  drawFigure(canvas, {pixelsShape(Colour::silver, {{3, 4}, {50, 7}}),
                      arcShape(Colour::white, {10, 10}, {51, 51}, {51, 30}, {51, 30})});
  EXPECT_EQ(image.pixelColor(3, 4), qColour(Colour::silver));
  EXPECT_EQ(image.pixelColor(50, 7), qColour(Colour::silver));
  EXPECT_EQ(image.pixelColor(4, 4), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(30, 30), QColor(Qt::black));  // not filled
  int white = 0;
  for (int x = 0; x < 60; ++x)
    for (int y = 0; y < 60; ++y) white += image.pixelColor(x, y) == QColor(Qt::white);
  // A circle of radius 20: about 2 pi 20 = 126 pixels, all round.
  EXPECT_GT(white, 100);
  EXPECT_EQ(image.pixelColor(10, 30), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(30, 10), QColor(Qt::white));
}

}  // namespace
}  // namespace graphs
