// The drawing side of the figures: a figure's shapes run in order
// on a canvas, each with its own pen, brush and font.
#pragma once

#include <QColor>

#include "graphs/figure.h"
#include "platform/canvas.h"

namespace graphs {

QColor qColour(Colour c);

// Draws the shapes in order. The canvas keeps the last shape's pen, brush
// and font.
void drawFigure(platform::Canvas& canvas, const Figure& figure);

}  // namespace graphs
