/*
 * Replays a list of shape records as calls on a platform canvas. For each record, drawFigure first
 * sets pen and brush from its fields, then picks the drawing call by kind; fonts are set only
 * where text is drawn or measured. Byte strings are turned from Windows-1252 into Unicode before
 * the canvas sees them. Drawing and measuring build their fonts with the same function, so name
 * and weight agree.
 */
#include "graphs/figurecanvas.h"

#include <QString>

#include "platform/win1252.h"

namespace graphs {

QColor qColour(Colour c) {
  const Rgb v = rgb(c);
  return QColor(v.r, v.g, v.b);
}

platform::Font canvasFont(TextFont font, Colour colour) {
  platform::Font f;
  if (font == TextFont::symbol) f.name = QStringLiteral("Symbol");
  f.bold = font == TextFont::bold;
  f.color = qColour(colour);
  return f;
}

namespace {

void setTools(platform::Canvas& canvas, const Shape& s) {
  // Widths are held to 1..3: 0 becomes 1 and 5 becomes 3.
  canvas.setPen({qColour(s.pen), s.penWidth < 1 ? 1 : (s.penWidth > 3 ? 3 : s.penWidth),
                 s.stroke == Stroke::dotted ? platform::PenStyle::Dot : platform::PenStyle::Solid});
  // Transparency wins over a hatch: a shape with both gets a clear brush.
  canvas.setBrush({qColour(s.brush), s.transparent             ? platform::BrushStyle::Clear
                                     : s.hatch == Hatch::cross ? platform::BrushStyle::Cross
                                                               : platform::BrushStyle::Solid});
}

std::vector<QPoint> qPoints(const std::vector<Point>& points) {
  std::vector<QPoint> q;
  q.reserve(points.size());
  for (const Point& p : points) q.emplace_back(p.x, p.y);
  return q;
}

}  // namespace

void drawFigure(platform::Canvas& canvas, const Figure& figure) {
  using K = Shape::Kind;
  for (const Shape& s : figure) {
    setTools(canvas, s);
    const std::vector<Point>& p = s.points;
    switch (s.kind) {
      case K::clear:
        canvas.clear(qColour(s.brush));
        break;
      case K::rectangle:
        // Two corners or nothing: with any other number of points the shape is skipped, so no
        // index runs past the end.
        if (p.size() == 2) canvas.rectangle(p[0].x, p[0].y, p[1].x, p[1].y);
        break;
      case K::ellipse:
        if (p.size() == 2) canvas.ellipse(p[0].x, p[0].y, p[1].x, p[1].y);
        break;
      case K::polyline:
        if (p.empty()) break;
        canvas.moveTo(p[0].x, p[0].y);
        for (std::size_t i = 1; i < p.size(); ++i) canvas.lineTo(p[i].x, p[i].y);
        break;
      case K::segments:
        for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
          canvas.moveTo(p[i].x, p[i].y);
          canvas.lineTo(p[i + 1].x, p[i + 1].y);
        }
        break;
      case K::polygon:
        canvas.polygon(qPoints(p));
        break;
      case K::arc:
        if (p.size() == 4)
          canvas.arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
        break;
      case K::fillBorder:
      case K::fillSurface:
        if (!p.empty())
          canvas.floodFill(
              p[0].x, p[0].y, qColour(s.target),
              s.kind == K::fillBorder ? platform::FillStyle::Border : platform::FillStyle::Surface);
        break;
      case K::clip:
        if (p.size() == 2) canvas.setClipRect(p[0].x, p[0].y, p[1].x, p[1].y);
        break;
      case K::unclip:
        canvas.clearClip();
        break;
      case K::pixels:
        for (const Point& q : p) canvas.setPixel(q.x, q.y, qColour(s.pen));
        break;
      case K::text: {
        if (p.empty()) break;
        // setTools leaves the font alone, so it is set here, with the pen's colour as the text's.
        canvas.setFont(canvasFont(s.font, s.pen));
        canvas.textOut(p[0].x, p[0].y, platform::fromWin1252(s.text));
        break;
      }
    }
  }
}

int CanvasMeasure::width(std::string_view text, TextFont font) const {
  // Both measurements share canvas_, so the font is set at each call; otherwise the size would
  // come from the font of the call before.
  canvas_.setFont(canvasFont(font));
  return canvas_.textWidth(platform::fromWin1252(text));
}

int CanvasMeasure::height(std::string_view text, TextFont font) const {
  canvas_.setFont(canvasFont(font));
  return canvas_.textHeight(platform::fromWin1252(text));
}

}  // namespace graphs
