// Drawing on a window's backing image or on an off-screen bitmap, with the
// semantics of the classic desktop graphics calls the drawings were designed
// for: pixel-exact, no antialiasing.
//
// - Coordinates of rectangles and ellipses are (x1, y1, x2, y2) with the
//   right and bottom edges left out: rectangle(0, 0, 10, 5) covers columns
//   0..9 and rows 0..4.
// - lineTo() leaves the end point out; the next lineTo() starts there.
// - A solid brush is opaque: it paints the gaps of a dotted pen and the
//   background of text in the brush colour. A clear or hatched brush leaves
//   them untouched (the text background and dotted gaps are transparent).
// - A dotted pen draws 3 pixels on, 3 off; its pattern runs on over a chain
//   of lineTo() calls and restarts at moveTo(); on the outline of an arc,
//   ellipse, chord or pie it runs from the start of the arc (from the right
//   of the ellipse when it is whole). Pens wider than 1 are solid.
// - Every pixel that is written passes through the clip (a rectangle or an
//   ellipse) and the image bounds.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "platform/fonts.h"

namespace platform {

enum class PenStyle { Solid, Dot, Clear };
enum class BrushStyle {
  Solid,
  Clear,
  Horizontal,
  Vertical,
  FDiagonal,
  BDiagonal,
  Cross,
  DiagCross
};
// Flood fill: up to a border of the given colour, or the area of the colour.
enum class FillStyle { Border, Surface };
// Rectangle copies: plain copy (SRCCOPY), bitwise or (SRCPAINT), bitwise and
// (SRCAND), exclusive or (SRCINVERT).
enum class CopyMode { Copy, Or, And, Xor };

struct Pen {
  QColor color = Qt::black;
  int width = 1;  // 1 to 3
  PenStyle style = PenStyle::Solid;
};

struct Brush {
  QColor color = Qt::white;
  BrushStyle style = BrushStyle::Solid;
};

// A rectangle given by its edges, right and bottom left out.
inline QRect edgeRect(int x1, int y1, int x2, int y2) {
  return QRect(x1, y1, x2 - x1, y2 - y1);
}

// A bitmap of the kind every drawing uses (32-bit RGB), filled with a colour.
QImage makeBitmap(int width, int height, QColor fill = Qt::white);

class Canvas {
 public:
  // Draws into *image, which must outlive the canvas. The image is turned
  // into the 32-bit RGB format when it has another one.
  explicit Canvas(QImage* image);
  // Owns a new bitmap of the given size, filled with white.
  Canvas(int width, int height, QColor fill = Qt::white);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  QImage& image() { return *image_; }
  const QImage& image() const { return *image_; }
  int width() const { return image_->width(); }
  int height() const { return image_->height(); }
  // Points the canvas at another image (after the window's image was
  // recreated at a new size, for example). Pen, brush, font and clip stay.
  void setImage(QImage* image);

  // Pen, brush and font persist from one drawing to the next.
  Pen& pen() { return pen_; }
  const Pen& pen() const { return pen_; }
  void setPen(const Pen& pen) { pen_ = pen; }
  void setPenColor(QColor color) { pen_.color = color; }
  void setPenWidth(int width) { pen_.width = width; }
  void setPenStyle(PenStyle style) { pen_.style = style; }
  Brush& brush() { return brush_; }
  const Brush& brush() const { return brush_; }
  void setBrush(const Brush& brush) { brush_ = brush; }
  void setBrushColor(QColor color) { brush_.color = color; }
  void setBrushStyle(BrushStyle style) { brush_.style = style; }
  Font& font() { return font_; }
  const Font& font() const { return font_; }
  void setFont(const Font& font) { font_ = font; }

  // Lines.
  QPoint penPos() const { return penPos_; }
  void moveTo(int x, int y);
  void lineTo(int x, int y);
  void moveTo(QPoint p) { moveTo(p.x(), p.y()); }
  void lineTo(QPoint p) { lineTo(p.x(), p.y()); }
  // Joins the points; the last point is left out. The pen position does not
  // move.
  void polyline(const std::vector<QPoint>& points);

  // Figures: outlined with the pen and filled with the brush.
  void polygon(const std::vector<QPoint>& points);
  void rectangle(int x1, int y1, int x2, int y2);
  void rectangle(const QRect& r) { rectangle(r.left(), r.top(), r.right() + 1, r.bottom() + 1); }
  void ellipse(int x1, int y1, int x2, int y2);
  // The arc of the ellipse bounded by (x1, y1, x2, y2) that runs counter-
  // clockwise from the ray through (x3, y3) to the ray through (x4, y4), both
  // rays starting at the centre; equal rays give the whole ellipse.
  void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // The same arc closed by its chord, filled.
  void chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // The same arc closed by two radii, filled.
  void pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Fills with the brush, no outline.
  void fillRect(const QRect& r);
  // The whole image in one colour (clip ignored).
  void clear(QColor color);

  // Pixels. pixel() is black outside the image.
  void setPixel(int x, int y, QColor color);
  QColor pixel(int x, int y) const;

  // Fills with the brush, 4-connected, from (x, y): Border fills every pixel
  // that is not of the colour up to the pixels of that colour; Surface fills
  // the area of the colour around (x, y) (nothing when (x, y) has another).
  void floodFill(int x, int y, QColor color, FillStyle style);

  // Text with its cell's top left corner at (x, y), in the font's colour, on
  // the brush colour when the brush is solid. The pen position moves to the
  // text's end (x + width, y).
  void textOut(int x, int y, const QString& text);
  int textWidth(const QString& text) const;
  int textHeight(const QString& text) const;

  // Copies source (the rectangle sourceRect of it) to the rectangle dest of
  // this canvas, stretched when the sizes differ. Source may be this image.
  void copyRect(const QRect& dest, const QImage& source, const QRect& sourceRect,
                CopyMode mode = CopyMode::Copy);
  // The whole of source with its top left corner at (x, y).
  void draw(int x, int y, const QImage& source, CopyMode mode = CopyMode::Copy);

  // Clipping.
  void setClipRect(int x1, int y1, int x2, int y2);
  void setClipEllipse(int x1, int y1, int x2, int y2);
  void clearClip();
  bool hasClip() const;
  bool inClip(int x, int y) const;

 private:
  struct Clip;
  // Pixels of its own before the picture is drawn on, and row y of them.
  void ownPixels();
  QRgb* row(int y);
  void plot(int x, int y, QRgb rgb);
  void plotBrush(int x, int y);
  void brushSpan(int y, int x0, int x1);
  void drawSegment(int x0, int y0, int x1, int y1, bool lastPoint, bool patternContinues);
  void stamp(int x, int y, QRgb rgb);
  void fillSpans(const std::vector<std::vector<int>>& rows, int top);
  void conic(int kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  std::unique_ptr<QImage> owned_;
  QImage* image_ = nullptr;
  Pen pen_;
  Brush brush_;
  Font font_;
  QPoint penPos_{0, 0};
  int dotPhase_ = 0;
  std::unique_ptr<Clip> clip_;
};

}  // namespace platform
