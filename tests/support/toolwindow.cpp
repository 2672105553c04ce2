/*
 * Counts the pixels in a rectangle that match a colour, or that do not.
 */
#include "support/toolwindow.h"

int countColour(const QImage& image, const QRect& r, QColor colour) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.valid(x, y) && QColor(image.pixel(x, y)).rgb() == colour.rgb()) ++n;
  return n;
}

int countNot(const QImage& image, const QRect& r, QColor colour) {
  // Pixels of r outside the image count as not matching.
  return r.width() * r.height() - countColour(image, r, colour);
}
