#include "optimisation/optimisationframe.h"

#include <utility>

#include "platform/pascal.h"
#include "platform/runtimeerror.h"

namespace optimisation {

Rgb rgb(Colour colour) {
  switch (colour) {
    case Colour::Black:
      return {0, 0, 0};
    case Colour::White:
      return {255, 255, 255};
    case Colour::Red:
      return {255, 0, 0};
    case Colour::Lime:
      return {0, 255, 0};
    case Colour::Blue:
      return {0, 0, 255};
    case Colour::Yellow:
      return {255, 255, 0};
    case Colour::Aqua:
      return {0, 255, 255};
    case Colour::Fuchsia:
      return {255, 0, 255};
    case Colour::Silver:
      return {192, 192, 192};
    case Colour::Gray:
      return {128, 128, 128};
    case Colour::Olive:
      return {128, 128, 0};
    case Colour::Navy:
      return {0, 0, 128};
  }
  return {0, 0, 0};
}

Shape fill(Point topLeft, Point bottomRight, Colour colour) {
  Shape s;
  s.kind = Shape::Kind::Fill;
  s.points = {topLeft, bottomRight};
  s.colour = colour;
  return s;
}

Shape polyline(std::vector<Point> points, Colour colour, int penWidth, bool dotted) {
  Shape s;
  s.kind = Shape::Kind::Polyline;
  s.points = std::move(points);
  s.colour = colour;
  s.penWidth = penWidth;
  s.dotted = dotted;
  return s;
}

Shape line(Point a, Point b, Colour colour, int penWidth, bool dotted) {
  return polyline({a, b}, colour, penWidth, dotted);
}

Shape triangle(const std::array<Point, 3>& corners, Colour colour) {
  Shape s;
  s.kind = Shape::Kind::Triangle;
  s.points = {corners[0], corners[1], corners[2]};
  s.colour = colour;
  return s;
}

Shape arc(Point topLeft, Point bottomRight, Point from, Point to, Colour colour, int penWidth) {
  Shape s;
  s.kind = Shape::Kind::Arc;
  s.points = {topLeft, bottomRight, from, to};
  s.colour = colour;
  s.penWidth = penWidth;
  return s;
}

Shape text(Point at, std::string s, Colour colour, Font font) {
  Shape t;
  t.kind = Shape::Kind::Text;
  t.points = {at};
  t.text = std::move(s);
  t.colour = colour;
  t.font = font;
  return t;
}

int MainUpDown::clamp(int p) const {
  const int top = max < min ? min : max;
  if (p < min) return min;
  if (p > top) return top;
  return p;
}

void MainUpDown::setRange(int newMin, int newMax) {
  min = newMin;
  max = newMax;
  position = clamp(position);
}

void MainUpDown::key(Arrow arrow, StepKeys keys) {
  int step = 0;
  switch (keys) {
    case StepKeys::RightLeft:
      step = arrow == Arrow::Right ? 1 : arrow == Arrow::Left ? -1 : 0;
      break;
    case StepKeys::UpDown:
    case StepKeys::OwnArrows:
      step = arrow == Arrow::Up ? 1 : arrow == Arrow::Down ? -1 : 0;
      break;
  }
  // position is already within the range, so the sum cannot overflow.
  setPosition(position + step);
}

const std::array<FrameRow, 9>& frameRows() {
  using SD = StaticDrawing;
  using K = StepKeys;
  static const std::array<FrameRow, 9> rows{{
      {1, "Tvisione", 501, "sposta", false, 30, 300, 100, K::RightLeft, 2, SD::AtCreation, "Label6",
       true, 1, 6, true},
      {19, "Tretinsc", 502, "sposta", true, 0, 90, 25, K::UpDown, 1, SD::FirstActivation, "Label8",
       true, 3, 12, true},
      {24, "Ttrinsc", 503, "sposta", true, 0, 90, 4, K::UpDown, 1, SD::EveryActivation, "Label9",
       true, 3, 8, true},
      {22, "Ttrainsc", 504, "sposta", true, 0, 90, 4, K::UpDown, 1, SD::EveryActivation, "Label9",
       true, 3, 10, true},
      {20, "Trettang", 505, "sposta", false, -50, 50, 25, K::RightLeft, 1, SD::FirstActivation,
       "sotto", true, 1, 8, true},
      {18, "Tquinqu", 506, "sposta", false, -50, 50, 25, K::RightLeft, 1, SD::EveryActivation,
       "sotto", true, 1, 8, true},
      {4, "Tcrifle", 507, "presi", false, 30, 300, 100, K::RightLeft, 2, SD::EveryPaint, "Label1",
       true, 1, 4, false},
      {5, "Tcrifra", 508, "presi", true, 0, 100, 4, K::UpDown, 2, SD::EveryPaint, "Label1", true, 1,
       5, false},
      {17, "Tprism", 509, "presi", true, 20, 80, 60, K::OwnArrows, 1, SD::EveryStep, "sotto", false,
       0, 0, false},
  }};
  return rows;
}

const FrameRow& frameRow(int k) {
  for (const FrameRow& r : frameRows())
    if (r.k == k) return r;
  platform::raiseRuntimeError("No maximum-and-minimum tool has this index");
}

Picture graphFrame(const Split& split, const AxisNames& names, const TextMeasure& measure) {
  const int W = split.W;
  const Point o = split.origin();
  const int top = split.axisTop();
  const int right = split.axisRight();
  Picture p;
  p.push_back(fill({0, 0}, {split.graphWidth(), split.graphHeight()}, Colour::Black));
  p.push_back(polyline({{o.x, top}, o, {right, o.y}}, Colour::White));
  p.push_back(text({W / 20 - 2 * measure.width("a", names.quantityFont), top}, names.quantity,
                   Colour::White, names.quantityFont));
  p.push_back(text({right, o.y}, names.variable, Colour::White, names.variableFont));
  p.push_back(
      triangle({Point{o.x - 3, top + 5}, Point{o.x, top}, Point{o.x + 3, top + 5}}, Colour::White));
  p.push_back(triangle({Point{right - 5, o.y - 3}, Point{right, o.y}, Point{right - 5, o.y + 3}},
                       Colour::White));
  return p;
}

int curveY(const Split& split, double height) {
  return split.origin().y - platform::RoundInt(height);
}

Shape marker(const Split& split, int v, int s, int topDivisor) {
  const int x = (11 * split.W) / 20 + s * v + 2;
  return line({x, split.H / topDivisor}, {x, (9 * split.H) / 20}, Colour::White);
}

std::string numberText(long double x, int decimals, int capacity) {
  return platform::fixedCutDecimals(x, decimals, capacity);
}

std::string wholeText(long long v) {
  return platform::StrInt(v);
}

}  // namespace optimisation
