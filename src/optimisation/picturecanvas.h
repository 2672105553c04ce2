// Drawing the pictures of the maximum-and-minimum models on a canvas (a
// window's backing image or an off-screen bitmap), and measuring texts in
// the fonts the models name. The windows of the problems draw through it.
#pragma once

#include <QColor>

#include "optimisation/optimisationframe.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace optimisation {

QColor toQColor(Colour colour);
// "MS Sans Serif" (bold for SansBold) or "Symbol", of the given size, white.
platform::Font canvasFont(Font font, int size = 8);

// Draws the shapes in order, each with the pen, brush and font it needs
// (texts in fonts of the given size).
void drawPicture(platform::Canvas& canvas, const Picture& picture, int fontSize = 8);

// Text sizes as a canvas measures them.
class CanvasMeasure : public TextMeasure {
 public:
  explicit CanvasMeasure(int fontSize = 8) : size_(fontSize) {}
  int width(std::string_view text, Font font) const override;
  int height(std::string_view text, Font font) const override;

 private:
  int size_;
  mutable platform::Canvas canvas_{8, 8};
};

}  // namespace optimisation
