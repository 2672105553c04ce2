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
    case Colour::maroon:
      return {128, 0, 0};
    case Colour::teal:
      return {0, 128, 128};
  }
  return {0, 0, 0};
}

Shape clearShape(Colour brush) {
  Shape s;
  s.kind = Shape::Kind::clear;
  s.pen = brush;
  s.brush = brush;
  return s;
}

Shape rectangleShape(Colour pen, Colour brush, Point a, Point b) {
  Shape s;
  s.kind = Shape::Kind::rectangle;
  s.pen = pen;
  s.brush = brush;
  s.points = {a, b};
  return s;
}

Shape ellipseShape(Colour pen, Colour brush, Point a, Point b) {
  Shape s = rectangleShape(pen, brush, a, b);
  s.kind = Shape::Kind::ellipse;
  return s;
}

Shape polylineShape(Colour pen, std::vector<Point> points, Stroke stroke) {
  Shape s;
  s.kind = Shape::Kind::polyline;
  s.pen = pen;
  s.stroke = stroke;
  s.points = std::move(points);
  return s;
}

Shape lineShape(Colour pen, Point a, Point b, Stroke stroke) {
  return polylineShape(pen, {a, b}, stroke);
}

Shape spokesShape(Colour pen, Point centre, const std::vector<Point>& ends) {
  Shape s;
  s.kind = Shape::Kind::segments;
  s.pen = pen;
  s.points.reserve(2 * ends.size());
  for (const Point& e : ends) {
    s.points.push_back(centre);
    s.points.push_back(e);
  }
  return s;
}

Shape polygonShape(Colour pen, Colour brush, std::vector<Point> points) {
  Shape s;
  s.kind = Shape::Kind::polygon;
  s.pen = pen;
  s.brush = brush;
  s.points = std::move(points);
  return s;
}

Shape fillBorderShape(Point seed, Colour border, Colour fill) {
  Shape s;
  s.kind = Shape::Kind::fillBorder;
  s.pen = border;
  s.target = border;
  s.brush = fill;
  s.points = {seed};
  return s;
}

Shape fillSurfaceShape(Point seed, Colour area, Colour fill) {
  Shape s = fillBorderShape(seed, area, fill);
  s.kind = Shape::Kind::fillSurface;
  return s;
}

Shape arcShape(Colour pen, Point a, Point b, Point from, Point to, int penWidth) {
  Shape s;
  s.kind = Shape::Kind::arc;
  s.pen = pen;
  s.points = {a, b, from, to};
  return widened(std::move(s), penWidth);
}

Shape pixelsShape(Colour pen, std::vector<Point> points) {
  Shape s;
  s.kind = Shape::Kind::pixels;
  s.pen = pen;
  s.points = std::move(points);
  return s;
}

Shape widened(Shape s, int penWidth) {
  s.penWidth = static_cast<std::uint8_t>(penWidth < 1 ? 1 : (penWidth > 3 ? 3 : penWidth));
  return s;
}

Shape textShape(Point at, std::string text, Colour colour, TextFont font, Colour background) {
  Shape s;
  s.kind = Shape::Kind::text;
  s.pen = colour;
  s.brush = background;
  s.font = font;
  s.text = std::move(text);
  s.points = {at};
  return s;
}

Shape arrowShape(Colour pen, Colour brush, Point tip, int dx, int dy) {
  const auto c = graphs::arrowHead(tip, dx, dy, 5);
  return polygonShape(pen, brush, {c[0], c[1], c[2]});
}

std::string panelNumber(long double value, int decimals, int width) {
  const std::string text = platform::Str(value, 1, decimals);
  const std::size_t point = text.find('.');
  const std::size_t whole = point == std::string::npos ? text.size() : point;
  if (static_cast<std::size_t>(width < 0 ? 0 : width) >= whole) return platform::cut(text, width);
  return text.substr(0, whole);
}

}  // namespace graphs
