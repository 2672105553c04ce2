// What the drawing windows draw, as plain data: the program's colours and
// an ordered list of shapes in client pixels (lines, polylines, figures,
// arcs, flood fills, arrowheads and texts), and the measure of texts in the
// drawings' fonts. A window runs the list on its canvas in order and does
// nothing else. Plain C++, no Qt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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
  green,
  maroon,
  teal,
  purple,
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

// The fonts of the drawings' texts: "MS Sans Serif" 8 points, its bold
// form, and "Symbol" (no style; "a" shows alpha, "d" delta, "p" pi).
enum class TextFont : std::uint8_t { plain, bold, symbol };

// The pixel size of a text in a font, as the window's canvas measures it
// (graphs::CanvasMeasure of figurecanvas.h).
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual int width(std::string_view text, TextFont font) const = 0;
  virtual int height(std::string_view text, TextFont font) const = 0;
};
// A measure of fixed cells: every character charWidth wide, every text
// lineHeight high (for tests and benchmarks).
class CellMeasure : public TextMeasure {
 public:
  explicit CellMeasure(int charWidth = 7, int lineHeight = 13)
      : charWidth_(charWidth), lineHeight_(lineHeight) {}
  int width(std::string_view text, TextFont) const override {
    return charWidth_ * static_cast<int>(text.size());
  }
  int height(std::string_view, TextFont) const override { return lineHeight_; }

 private:
  int charWidth_;
  int lineHeight_;
};

struct Shape {
  enum class Kind : std::uint8_t {
    clear,        // the whole picture in the brush colour
    rectangle,    // corners points[0], points[1] (right and bottom edges left out)
    ellipse,      // bounding box points[0], points[1]
    polyline,     // lines joining the points in order, the last point left out
    segments,     // separate lines: points[0]-points[1], points[2]-points[3], ...
    polygon,      // a closed figure through the points (arrowheads, triangles)
    arc,          // of the ellipse in the box points[0], points[1], counter-clockwise
                  // from the ray toward points[2] to the ray toward points[3]
                  // (rays from the box's centre; equal rays: the whole ellipse)
    fillBorder,   // flood fill from points[0] up to a border of colour `target`
    fillSurface,  // flood fill of the area of colour `target` around points[0]
    text,         // `text` with its top left corner at points[0]
    clip,         // later shapes only inside the rectangle points[0], points[1]
    unclip,       // later shapes anywhere again
    pixels,       // each point set to the pen colour
  };
  Kind kind = Kind::polyline;
  Colour pen = Colour::white;    // lines, outlines and the text's colour
  Colour brush = Colour::black;  // figures' inside, fills, the text's background
  Stroke stroke = Stroke::solid;
  int penWidth = 1;  // 1 to 3 pixels; wider pens are solid
  // A clear brush: figures are only outlined, and the background of a text
  // and the gaps of a dotted pen keep what lies under them.
  bool transparent = false;
  Hatch hatch = Hatch::solid;     // the inside: the brush all over, or a cross-hatch
  Colour target = Colour::black;  // the flood fills' border or area colour
  TextFont font = TextFont::bold;
  std::string text;
  std::vector<Point> points;
  bool operator==(const Shape&) const = default;
};

using Figure = std::vector<Shape>;

// Builders of the shapes above.
Shape clearShape(Colour brush);
Shape rectangleShape(Colour pen, Colour brush, Point a, Point b);
Shape ellipseShape(Colour pen, Colour brush, Point a, Point b);
Shape polylineShape(Colour pen, std::vector<Point> points, Stroke stroke = Stroke::solid,
                    int penWidth = 1);
Shape lineShape(Colour pen, Point a, Point b, Stroke stroke = Stroke::solid, int penWidth = 1);
// Lines from one point to each of the others (the spokes of a polygon).
Shape spokesShape(Colour pen, Point centre, const std::vector<Point>& ends);
Shape polygonShape(Colour pen, Colour brush, std::vector<Point> points);
// The arc of the ellipse in the box topLeft..bottomRight from the ray
// toward `from` to the ray toward `to`, counter-clockwise on the screen.
Shape arcShape(Colour pen, Point topLeft, Point bottomRight, Point from, Point to,
               int penWidth = 1);
Shape fillBorderShape(Point seed, Colour border, Colour fill);
Shape fillSurfaceShape(Point seed, Colour area, Colour fill);
Shape pixelsShape(Colour colour, std::vector<Point> points);
Shape textShape(Point at, std::string text, Colour colour, TextFont font = TextFont::bold,
                Colour background = Colour::black);
// The same shape on a clear brush (see Shape::transparent).
Shape transparent(Shape shape);
// A text on what lies under it.
Shape transparentText(Point at, std::string text, Colour colour, TextFont font = TextFont::bold);

// The same arc with a dotted or solid pen of width 1.
Shape arcShape(Colour pen, Point topLeft, Point bottomRight, Point from, Point to, Stroke stroke);
Shape clipShape(Point a, Point b);
Shape unclipShape();
// The shape drawn with a pen of the given width.
Shape widened(Shape shape, int width);

// An axis's arrowhead (disegnaFreccia): the tip at the axis end, the other
// corners 5 pixels back along the axis (direction dx, dy) and 3 pixels to
// either side, filled.
Shape arrowShape(Colour pen, Colour brush, Point tip, int dx, int dy);

// A value shown in a panel or a label: Str(v:1:decimals), cut to `width`
// characters but never through the sign or a digit before the point (such
// a value keeps its whole integer part): platform::fixedCutDecimals.
std::string panelNumber(long double value, int decimals, int width);

}  // namespace graphs
