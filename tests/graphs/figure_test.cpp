#include "graphs/figure.h"

#include <gtest/gtest.h>

#include <tuple>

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

}  // namespace
}  // namespace graphs
