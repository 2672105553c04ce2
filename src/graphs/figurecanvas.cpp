#include "graphs/figurecanvas.h"

#include <QString>

namespace graphs {

QColor qColour(Colour c) {
  const Rgb v = rgb(c);
  return QColor(v.r, v.g, v.b);
}

namespace {

void setTools(platform::Canvas& canvas, const Shape& s) {
  canvas.setPen({qColour(s.pen), s.penWidth < 1 ? 1 : s.penWidth,
                 s.stroke == Stroke::dotted ? platform::PenStyle::Dot : platform::PenStyle::Solid});
  canvas.setBrush({qColour(s.brush), s.hatch == Hatch::cross ? platform::BrushStyle::Cross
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
      case K::fillBorder:
      case K::fillSurface:
        if (!p.empty())
          canvas.floodFill(
              p[0].x, p[0].y, qColour(s.target),
              s.kind == K::fillBorder ? platform::FillStyle::Border : platform::FillStyle::Surface);
        break;
      case K::arc:
        if (p.size() == 4)
          canvas.arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
        break;
      case K::pixels: {
        const QColor c = qColour(s.pen);
        for (const Point& q : p) canvas.setPixel(q.x, q.y, c);
        break;
      }
      case K::text: {
        if (p.empty()) break;
        platform::Font font;
        font.color = qColour(s.pen);
        font.bold = s.font != TextFont::plain;
        if (s.font == TextFont::symbol) font.name = QStringLiteral("Symbol");
        canvas.setFont(font);
        canvas.textOut(p[0].x, p[0].y, QString::fromLatin1(s.text.c_str()));
        break;
      }
    }
  }
}

}  // namespace graphs
