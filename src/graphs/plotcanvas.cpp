/*
 * Puts computed geometry on a canvas: the axes picture, single segments, arrowheads and saved
 * images. The coordinates come from the plotting routines; the code here chooses colours, painting
 * order and clipping. Segments and arrowheads use whatever pen and brush the caller has set.
 */
#include "graphs/plotcanvas.h"

#include <algorithm>

#include "platform/services.h"

namespace graphs {

void disegnaAssi(platform::Canvas& canvas, const PlotFrame& frame, bool grid) {
  const AxesPicture p = axesPicture(frame, grid);
  canvas.setPenColor(colours::black);
  canvas.setBrush({colours::black, platform::BrushStyle::Solid});
  // Clearing fills the whole image, so it equals the rectangle only without a clip and when the
  // canvas is no larger than the client area; otherwise it would blacken pixels outside.
  if (!canvas.hasClip() && canvas.width() <= frame.clientWidth &&
      canvas.height() <= frame.clientHeight)
    canvas.clear(colours::black);  // the same pixels as the black rectangle
  else
    canvas.rectangle(0, 0, frame.clientWidth, frame.clientHeight);
  canvas.setPenColor(colours::gray);
  for (const Segment& s : p.grayLines) drawSegment(canvas, s);
  for (const Point& q : p.grayPoints) canvas.setPixel(q.x, q.y, colours::gray);
  // The axes come last because a gray grid line can lie exactly on an axis and would cover it.
  canvas.setPenColor(colours::silver);
  for (const Segment& s : p.axes) drawSegment(canvas, s);
}

void drawPicture(platform::Canvas& canvas, const QImage& picture, platform::CopyMode mode) {
  drawPicture(canvas, picture, mode, canvas.image().rect());
}

void drawPicture(platform::Canvas& canvas, const QImage& picture, platform::CopyMode mode,
                 const QRect& region) {
  // One rectangle serves as source and target, so each pixel keeps its place.
  const QRect area = region.intersected(canvas.image().rect());
  if (!area.isEmpty()) canvas.copyRect(area, picture, area, mode);
}

QRect segmentBounds(const Segment& s) {
  // Both corners are included: (5,2) to (1,2) gives width 5 and height 1, never an empty
  // rectangle.
  return QRect(QPoint(std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y)),
               QPoint(std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y)));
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

void movePointerAboveDrawing(int clientWidth) {
  platform::setCursorPos(clientWidth / 2, platform::screenHeight() / 40);
}

}  // namespace graphs
