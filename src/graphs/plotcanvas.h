// The drawing side of the plotting conventions: the grid and axes, the
// curves and the arrowheads on a canvas, and the colours of the plotting
// tools.
#pragma once

#include <QColor>
#include <QRect>
#include <vector>

#include "core/colours.h"
#include "graphs/plotting.h"
#include "platform/canvas.h"

namespace graphs {

// The plotting colours are the program's (core/colours.h): black, gray,
// silver, yellow, aqua, lime, fuchsia, red, white.

// disegnaAssi: the client area black, the gray ticks (or grid) and grid
// points, the silver axes. The continuity flags are the caller's.
void disegnaAssi(platform::Canvas& canvas, const PlotFrame& frame, bool grid);

// A saved picture of the same size drawn at (0, 0) with a copy mode, over
// the whole image or only inside a region (pixels outside it stay).
void drawPicture(platform::Canvas& canvas, const QImage& picture, platform::CopyMode mode);
void drawPicture(platform::Canvas& canvas, const QImage& picture, platform::CopyMode mode,
                 const QRect& region);

// The bounding rectangle of a segment's pixels.
QRect segmentBounds(const Segment& s);

// Segments in the canvas's current pen colour.
void drawSegments(platform::Canvas& canvas, const std::vector<Segment>& segments);
void drawSegment(platform::Canvas& canvas, const Segment& segment);

// disegnaFreccia: a filled arrowhead with the canvas's pen and brush.
void disegnaFreccia(platform::Canvas& canvas, Point tip, int dx, int dy, int back = 5);

// Before a full drawing the pointer goes above the drawing: to the screen
// point (client width div 2, screen height div 40).
void movePointerAboveDrawing(int clientWidth);

}  // namespace graphs
