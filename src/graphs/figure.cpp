/*
 * Builds drawing commands as plain values that a window later runs in list order. Most builders go
 * through shapeOf, which sets kind, colours and points and leaves the rest at Shape's defaults.
 * The order of the points carries their meaning for each kind, so it must match what Shape::Kind
 * documents. The modifiers take a shape by value and return the changed copy, so they can be
 * chained.
 */
#include "graphs/figure.h"

#include <utility>

#include "platform/pascal.h"

namespace graphs {

Rgb rgb(Colour c) {
  switch (c) {
    case Colour::black:
      return {0, 0, 0};
    case Colour::white:
      return {255, 255, 255};
    case Colour::gray:
      return {128, 128, 128};
    case Colour::silver:
      return {192, 192, 192};
    case Colour::yellow:
      return {255, 255, 0};
    case Colour::aqua:
      return {0, 255, 255};
    case Colour::lime:
      return {0, 255, 0};
    case Colour::fuchsia:
      return {255, 0, 255};
    case Colour::red:
      return {255, 0, 0};
    case Colour::olive:
      return {128, 128, 0};
    case Colour::navy:
      return {0, 0, 128};
    case Colour::blue:
      return {0, 0, 255};
    case Colour::green:
      return {0, 128, 0};
    case Colour::maroon:
      return {128, 0, 0};
    case Colour::teal:
      return {0, 128, 128};
    case Colour::purple:
      return {128, 0, 128};
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn when
  // a new colour lacks one.
  return {0, 0, 0};
}

namespace {

// A shape of a kind with its pen, brush and points; the rest as Shape has it.
Shape shapeOf(Shape::Kind kind, Colour pen, Colour brush, std::vector<Point> points) {
  Shape s;
  s.kind = kind;
  s.pen = pen;
  s.brush = brush;
  s.points = std::move(points);
  return s;
}

}  // namespace

Shape clearShape(Colour brush) {
  return shapeOf(Shape::Kind::clear, brush, brush, {});
}

// Corners (0,0) and (10,5) cover x from 0 to 9 and y from 0 to 4.
Shape rectangleShape(Colour pen, Colour brush, Point a, Point b) {
  return shapeOf(Shape::Kind::rectangle, pen, brush, {a, b});
}

Shape ellipseShape(Colour pen, Colour brush, Point a, Point b) {
  return shapeOf(Shape::Kind::ellipse, pen, brush, {a, b});
}

// The last point is not painted: a line from (0,0) to (3,0) sets x 0, 1 and 2. A dotted stroke
// needs penWidth 1, since wider pens are solid.
Shape polylineShape(Colour pen, std::vector<Point> points, Stroke stroke, int penWidth) {
  Shape s = shapeOf(Shape::Kind::polyline, pen, Colour::black, std::move(points));
  s.stroke = stroke;
  s.penWidth = penWidth;
  return s;
}

Shape lineShape(Colour pen, Point a, Point b, Stroke stroke, int penWidth) {
  return polylineShape(pen, {a, b}, stroke, penWidth);
}

// The centre is repeated before each end because segments are read in pairs: three ends give six
// points.
Shape spokesShape(Colour pen, Point centre, const std::vector<Point>& ends) {
  std::vector<Point> points;
  points.reserve(2 * ends.size());
  for (const Point& e : ends) {
    points.push_back(centre);
    points.push_back(e);
  }
  return shapeOf(Shape::Kind::segments, pen, Colour::black, std::move(points));
}

Shape polygonShape(Colour pen, Colour brush, std::vector<Point> points) {
  return shapeOf(Shape::Kind::polygon, pen, brush, std::move(points));
}

// Swapping from and to selects the other part of the ellipse, because the arc runs
// counter-clockwise.
Shape arcShape(Colour pen, Point topLeft, Point bottomRight, Point from, Point to, int penWidth) {
  Shape s = shapeOf(Shape::Kind::arc, pen, Colour::black, {topLeft, bottomRight, from, to});
  s.penWidth = penWidth;
  return s;
}

// target steers the fill: here it is the colour that stops it, while in fillSurfaceShape it is the
// colour being replaced.
Shape fillBorderShape(Point seed, Colour border, Colour fill) {
  Shape s = shapeOf(Shape::Kind::fillBorder, border, fill, {seed});
  s.target = border;
  return s;
}

Shape fillSurfaceShape(Point seed, Colour area, Colour fill) {
  Shape s = shapeOf(Shape::Kind::fillSurface, area, fill, {seed});
  s.target = area;
  return s;
}

Shape pixelsShape(Colour colour, std::vector<Point> points) {
  Shape s;
  s.kind = Shape::Kind::pixels;
  s.pen = colour;
  s.points = std::move(points);
  return s;
}

Shape textShape(Point at, std::string text, Colour colour, TextFont font, Colour background) {
  Shape s = shapeOf(Shape::Kind::text, colour, background, {at});
  s.font = font;
  s.text = std::move(text);
  return s;
}

Shape transparent(Shape shape) {
  shape.transparent = true;
  return shape;
}

// The default black background is not painted, since the shape is marked transparent.
Shape transparentText(Point at, std::string text, Colour colour, TextFont font) {
  return transparent(textShape(at, std::move(text), colour, font));
}

// Stroke is a scoped enum and does not convert to int, so the last argument picks the overload.
// The inner call omits it and gets width 1, the width at which dots show.
Shape arcShape(Colour pen, Point topLeft, Point bottomRight, Point from, Point to, Stroke stroke) {
  Shape s = arcShape(pen, topLeft, bottomRight, from, to);
  s.stroke = stroke;
  return s;
}

// Affects every later shape in the figure until an unclipShape, so its place in the list matters.
Shape clipShape(Point a, Point b) {
  Shape s;
  s.kind = Shape::Kind::clip;
  s.points = {a, b};
  return s;
}

Shape unclipShape() {
  Shape s;
  s.kind = Shape::Kind::unclip;
  return s;
}

Shape widened(Shape shape, int width) {
  shape.penWidth = width;
  return shape;
}

// For a tip at (100,50) and direction (1,0), the other corners are (95,47) and (95,53).
Shape arrowShape(Colour pen, Colour brush, Point tip, int dx, int dy) {
  const auto c = graphs::arrowHead(tip, dx, dy, 5);
  return polygonShape(pen, brush, {c[0], c[1], c[2]});
}

// Rounding comes before the cut: 1234.567 with 2 decimals becomes 1234.57, and width 6 then leaves
// 1234.5.
std::string panelNumber(long double value, int decimals, int width) {
  return platform::fixedCutDecimals(value, decimals, width);
}

}  // namespace graphs
