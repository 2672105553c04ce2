/*
 * Turns a Picture into calls on a platform::Canvas and measures texts in the same fonts.
 * drawPicture walks the shapes in order, so a later shape covers an earlier one, and sets the pen,
 * brush or font before each. canvasFont serves both drawing and measuring, so a measured width
 * fits the drawn text as long as both use the same size.
 */
#include "optimisation/picturecanvas.h"

#include "platform/win1252.h"

namespace optimisation {

QColor toQColor(Colour colour) {
  const Rgb v = rgb(colour);
  return QColor(v.r, v.g, v.b);
}

platform::Font canvasFont(Font font, int size) {
  platform::Font f;
  f.name = font == Font::Symbol ? QStringLiteral("Symbol") : QStringLiteral("MS Sans Serif");
  f.size = size;
  f.bold = font == Font::SansBold;
  f.color = Qt::white;
  return f;
}

void drawPicture(platform::Canvas& c, const Picture& picture, int fontSize) {
  for (const Shape& s : picture) {
    const auto& p = s.points;
    if (p.empty()) continue;
    c.setPen({toQColor(s.colour), s.penWidth,
              s.dotted ? platform::PenStyle::Dot : platform::PenStyle::Solid});
    switch (s.kind) {
      case Shape::Kind::Fill:
        // A rectangle needs two opposite corners; with fewer points the shape is skipped, as p[1]
        // would not exist.
        if (p.size() < 2) break;
        c.setBrush({toQColor(s.colour), platform::BrushStyle::Solid});
        c.fillRect(platform::edgeRect(p[0].x, p[0].y, p[1].x, p[1].y));
        break;
      case Shape::Kind::Polyline:
        c.moveTo(p[0].x, p[0].y);
        for (std::size_t i = 1; i < p.size(); ++i) c.lineTo(p[i].x, p[i].y);
        break;
      case Shape::Kind::Triangle: {
        std::vector<QPoint> corners;
        for (const Point& q : p) corners.emplace_back(q.x, q.y);
        c.setBrush({toQColor(s.colour), platform::BrushStyle::Solid});
        c.polygon(corners);
        break;
      }
      case Shape::Kind::Arc:
        if (p.size() < 4) break;
        // The first two points bound the ellipse, the last two give the directions where the arc
        // starts and ends.
        c.arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
        break;
      case Shape::Kind::Text: {
        platform::Font f = canvasFont(s.font, fontSize);
        f.color = toQColor(s.colour);
        c.setFont(f);
        // An earlier Fill or Triangle leaves a solid brush, with which textOut would paint a box
        // behind the letters.
        c.setBrushStyle(platform::BrushStyle::Clear);
        c.textOut(p[0].x, p[0].y, platform::fromWin1252(s.text));
        break;
      }
    }
  }
}

int CanvasMeasure::width(std::string_view text, Font font) const {
  canvas_.setFont(canvasFont(font, size_));
  return canvas_.textWidth(platform::fromWin1252(text));
}

int CanvasMeasure::height(std::string_view text, Font font) const {
  canvas_.setFont(canvasFont(font, size_));
  return canvas_.textHeight(platform::fromWin1252(text));
}

}  // namespace optimisation
