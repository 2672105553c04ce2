// What the drawing windows draw, as plain data: the program's colours and
// an ordered list of shapes in client pixels (lines, polylines, figures,
// flood fills, arrowheads and texts). A window runs the list on its canvas
// in order and does nothing else. Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphs/plotting.h"

namespace graphs {

enum class Colour : std::uint8_t {
  black,
  white,
  gray,
  silver,
  yellow,
  aqua,
  lime,
  fuchsia,
  red,
  olive,
  navy,
  blue,
  maroon,
  teal,
};

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};
Rgb rgb(Colour c);

enum class Stroke : std::uint8_t { solid, dotted };

// How a figure's inside is filled: the brush colour all over, or its
// colour in a cross-hatch with the picture left between the lines.
enum class Hatch : std::uint8_t { solid, cross };

// The fonts of the drawings' texts: the window's font, its bold form, and
// "Symbol" (Greek letters).
enum class TextFont : std::uint8_t { plain, bold, symbol };

struct Shape {
  enum class Kind : std::uint8_t {
    clear,        // the whole picture in the brush colour
    rectangle,    // corners points[0], points[1] (right and bottom edges left out)
    ellipse,      // bounding box points[0], points[1]
    polyline,     // lines joining the points in order, the last point left out
    segments,     // separate lines: points[0]-points[1], points[2]-points[3], ...
    polygon,      // a closed figure through the points (the arrowheads)
    fillBorder,   // flood fill from points[0] up to a border of colour `target`
    fillSurface,  // flood fill of the area of colour `target` around points[0]
    text,         // `text` with its top left corner at points[0]
    arc,          // the arc of the ellipse bounded by points[0], points[1], counter-clockwise
                  // from the ray through points[2] to the ray through points[3]
    pixels,       // single pixels of the pen colour
  };
  Kind kind = Kind::polyline;
  Colour pen = Colour::white;    // lines, outlines and the text's colour
  Colour brush = Colour::black;  // figures' inside, fills, the text's background
  Stroke stroke = Stroke::solid;
  std::uint8_t penWidth = 1;  // 1 to 3; wider pens are solid
  Hatch hatch = Hatch::solid;
  Colour target = Colour::black;  // the flood fills' border or area colour
  TextFont font = TextFont::bold;
  std::string text;
  std::vector<Point> points;
};

using Figure = std::vector<Shape>;

// Builders of the shapes above.
Shape clearShape(Colour brush);
Shape rectangleShape(Colour pen, Colour brush, Point a, Point b);
Shape ellipseShape(Colour pen, Colour brush, Point a, Point b);
Shape polylineShape(Colour pen, std::vector<Point> points, Stroke stroke = Stroke::solid);
Shape lineShape(Colour pen, Point a, Point b, Stroke stroke = Stroke::solid);
// Lines from one point to each of the others (the spokes of a polygon).
Shape spokesShape(Colour pen, Point centre, const std::vector<Point>& ends);
Shape polygonShape(Colour pen, Colour brush, std::vector<Point> points);
Shape fillBorderShape(Point seed, Colour border, Colour fill);
Shape fillSurfaceShape(Point seed, Colour area, Colour fill);
Shape arcShape(Colour pen, Point a, Point b, Point from, Point to, int penWidth = 1);
Shape pixelsShape(Colour pen, std::vector<Point> points);
// The same shape drawn with a wider pen.
Shape widened(Shape s, int penWidth);
Shape textShape(Point at, std::string text, Colour colour, TextFont font = TextFont::bold,
                Colour background = Colour::black);

// An axis's arrowhead (disegnaFreccia): the tip at the axis end, the other
// corners 5 pixels back along the axis (direction dx, dy) and 3 pixels to
// either side, filled.
Shape arrowShape(Colour pen, Colour brush, Point tip, int dx, int dy);

// A value shown in a panel: Str(v:1:decimals), cut to `width` characters but
// never through the sign or a digit before the point (such a value keeps its
// whole integer part).
std::string panelNumber(long double value, int decimals, int width);

}  // namespace graphs
