// The drawing side of the figures: a figure's shapes run in order
// on a canvas, each with its own pen, brush and font, and texts measured
// in the fonts the figures name.
#pragma once

#include <QColor>

#include "graphs/figure.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace graphs {

QColor qColour(Colour c);
// "MS Sans Serif" 8 points (bold for TextFont::bold) or "Symbol", in a colour.
platform::Font canvasFont(TextFont font, Colour colour = Colour::white);

// Draws the shapes in order. The canvas keeps the last shape's pen, brush
// and font.
void drawFigure(platform::Canvas& canvas, const Figure& figure);

// Text sizes as a canvas measures them.
class CanvasMeasure : public TextMeasure {
 public:
  int width(std::string_view text, TextFont font) const override;
  int height(std::string_view text, TextFont font) const override;

 private:
  mutable platform::Canvas canvas_{8, 8};
};

}  // namespace graphs
