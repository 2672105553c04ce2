#include "graphs/plotcanvas.h"

namespace graphs {

void disegnaAssi(platform::Canvas& canvas, const PlotFrame& frame, bool grid) {
  const AxesPicture p = axesPicture(frame, grid);
  canvas.setPenColor(colours::black);
  canvas.setBrush({colours::black, platform::BrushStyle::Solid});
  canvas.rectangle(0, 0, frame.clientWidth, frame.clientHeight);
  canvas.setPenColor(colours::gray);
  for (const Segment& s : p.grayLines) drawSegment(canvas, s);
  for (const Point& q : p.grayPoints) canvas.setPixel(q.x, q.y, colours::gray);
  canvas.setPenColor(colours::silver);
  for (const Segment& s : p.axes) drawSegment(canvas, s);
}

void drawSegment(platform::Canvas& canvas, const Segment& s) {
  canvas.moveTo(s.a.x, s.a.y);
  canvas.lineTo(s.b.x, s.b.y);
}

void drawSegments(platform::Canvas& canvas, const std::vector<Segment>& segments) {
  for (const Segment& s : segments) drawSegment(canvas, s);
}

void disegnaFreccia(platform::Canvas& canvas, Point tip, int dx, int dy, int back) {
  const auto corners = arrowHead(tip, dx, dy, back);
  canvas.polygon({QPoint(corners[0].x, corners[0].y), QPoint(corners[1].x, corners[1].y),
                  QPoint(corners[2].x, corners[2].y)});
}

}  // namespace graphs
