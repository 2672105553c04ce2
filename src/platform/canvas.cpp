/*
 * Draws lines, polygons, conics, flood fills, texts and picture copies pixel by pixel into an
 * RGB32 QImage. Pen, brush, font and clip are state set beforehand; outlines end in plot, fills in
 * brushSpan or plotBrush, and these apply the image bounds and the clip. A whole-picture copyRect
 * lets two images share pixels, so the drawing code gets its rows from row(), which separates them
 * before the first write, with memory from PixelPool. dotPhase_ carries the dotted pattern from
 * one segment to the next. QPainter serves only to rasterise glyphs.
 */
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/services.h"

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The pixel blocks of the pictures that canvases make for themselves: a
// block whose last picture goes is kept for the next picture of its size,
// so that drawing after drawing reuses memory the system has already
// mapped (a fresh block of a full-screen picture costs a page fault every
// 4 KiB). A few blocks are kept; the pool itself is never destroyed, so a
// picture that outlives everything else still returns its block safely.
class PixelPool {
 public:
  static PixelPool& instance() {
    static PixelPool* pool = new PixelPool;
    return *pool;
  }

  // An RGB32 picture of the given size over a kept block or a new one.
  QImage picture(int width, int height) {
    // Widened before multiplying, so that the size of a large picture does not overflow int.
    const qsizetype bytes = static_cast<qsizetype>(width) * height * 4;
    Block* block = nullptr;
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      for (auto it = spare_.begin(); it != spare_.end(); ++it) {
        // Only the byte count has to match: a block of a 100 x 200 picture also serves one of 200
        // x 100, both 80,000 bytes. A reused block still holds its old pixels, so the caller must
        // write the whole picture.
        if ((*it)->bytes == bytes) {
          block = *it;
          spare_.erase(it);
          break;
        }
      }
    }
    if (block == nullptr) {
      void* data = std::malloc(static_cast<std::size_t>(bytes));
      // Without memory for a block the picture falls back to QImage's own allocation, outside the
      // pool.
      if (data == nullptr) return QImage(width, height, QImage::Format_RGB32);
      block = new Block{data, bytes};
    }
    // The block now belongs to the QImage and its sharing copies; Qt calls release when the last
    // of them goes. Rows are exactly width * 4 bytes apart, without padding.
    return QImage(static_cast<uchar*>(block->data), width, height, width * 4, QImage::Format_RGB32,
                  &PixelPool::release, block);
  }

 private:
  struct Block {
    void* data;
    qsizetype bytes;
  };
  static constexpr std::size_t kKept = 4;

  static void release(void* info) {
    PixelPool& pool = instance();
    Block* block = static_cast<Block*>(info);
    Block* dropped = nullptr;
    {
      const std::lock_guard<std::mutex> lock(pool.mutex_);
      // With kKept blocks waiting, the oldest, at the front, makes room for the newcomer. It is
      // freed after the lock is released, to hold the lock briefly.
      if (pool.spare_.size() >= kKept) {
        dropped = pool.spare_.front();
        pool.spare_.erase(pool.spare_.begin());
      }
      pool.spare_.push_back(block);
    }
    if (dropped != nullptr) {
      std::free(dropped->data);
      delete dropped;
    }
  }

  std::mutex mutex_;
  std::vector<Block*> spare_;
};

// Row operations of copyRect, eight pixels at a time: a copy (the source
// with its alpha set) or an Or.
using PixelBlock = std::uint32_t __attribute__((vector_size(32)));

void copyPixels(QRgb* d, const QRgb* s, int n) {
  int i = 0;
  // Whole blocks of eight first, then the rest one at a time: 19 pixels take two blocks and three
  // single steps. memcpy lets the rows start at addresses that are not aligned for the vector
  // type.
  for (; i + 8 <= n; i += 8) {
    PixelBlock b;
    std::memcpy(&b, s + i, sizeof b);
    b |= 0xff000000u;
    std::memcpy(d + i, &b, sizeof b);
  }
  for (; i < n; ++i) d[i] = 0xff000000u | s[i];
}

void orPixels(QRgb* d, const QRgb* s, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    PixelBlock a, b;
    std::memcpy(&a, d + i, sizeof a);
    std::memcpy(&b, s + i, sizeof b);
    // No alpha mask is needed here, since an Or cannot clear the alpha bits that the destination
    // already has.
    a |= b;
    std::memcpy(d + i, &a, sizeof a);
  }
  for (; i < n; ++i) d[i] |= s[i];
}

QRgb rgbOf(QColor c) {
  // The alpha is forced to opaque, so a translucent colour is written at full strength.
  return 0xff000000u | (c.rgb() & 0x00ffffffu);
}

// An ellipse given by its bounding edges (right and bottom left out). A
// pixel belongs to it when its centre lies inside; exact in integers.
struct EllipseShape {
  std::int64_t x1, y1, x2, y2, w, h;
  EllipseShape(int ax1, int ay1, int ax2, int ay2) {
    // The corners may come in either order; the members hold them sorted.
    x1 = std::min(ax1, ax2);
    x2 = std::max(ax1, ax2);
    y1 = std::min(ay1, ay2);
    y2 = std::max(ay1, ay2);
    w = x2 - x1;
    h = y2 - y1;
  }
  bool inside(std::int64_t i, std::int64_t j) const {
    if (w <= 0 || h <= 0) return false;
    // Doubled offsets against doubled semi-axes w and h; exact for every
    // size a picture can have.
    const long double dx = static_cast<long double>(2 * i + 1 - x1 - x2);
    const long double dy = static_cast<long double>(2 * j + 1 - y1 - y2);
    const long double lw = static_cast<long double>(w), lh = static_cast<long double>(h);
    // The ellipse equation multiplied out by the squares of w and h, which avoids a division. In a
    // box from 0 to 4 both ways, pixel (1, 0) has dx = -1 and dy = -3, giving 16 + 144 = 160 <=
    // 256, inside; pixel (0, 0) gives 288, outside.
    return dx * dx * (lh * lh) + dy * dy * (lw * lw) <= (lw * lw) * (lh * lh);
  }
  // The inside pixels of row j: [left, right], empty when left > right.
  std::pair<std::int64_t, std::int64_t> span(std::int64_t j) const {
    if (w <= 0 || h <= 0 || j < y1 || j >= y2) return {1, 0};
    // Widen from the centre column.
    std::int64_t c = (x1 + x2 - 1) / 2;
    if (!inside(c, j)) {
      if (!inside(c + 1, j)) return {1, 0};
      c = c + 1;
    }
    // The inside pixels of a row form one unbroken run, so the edge can be found by halving: about
    // nine tests per side for a box 1000 wide.
    std::int64_t lo = x1, hi = c;  // leftmost inside in [lo, hi]
    while (lo < hi) {
      std::int64_t m = lo + (hi - lo) / 2;
      if (inside(m, j))
        hi = m;
      else
        lo = m + 1;
    }
    std::int64_t left = lo;
    lo = c;
    hi = x2 - 1;  // rightmost inside in [lo, hi]
    while (lo < hi) {
      // Rounded up, because with hi = lo + 1 a middle rounded down would be lo again and the loop
      // would not end.
      std::int64_t m = lo + (hi - lo + 1) / 2;
      if (inside(m, j))
        lo = m;
      else
        hi = m - 1;
    }
    return {left, lo};
  }
};

bool hatchOn(BrushStyle style, int x, int y) {
  // The hatch repeats every 8 pixels counted from the image's corner, not from the shape, so
  // neighbouring fills join without a break.
  auto m = [](int v) { return ((v % 8) + 8) % 8 == 0; };
  switch (style) {
    case BrushStyle::Horizontal:
      return m(y);
    case BrushStyle::Vertical:
      return m(x);
    case BrushStyle::FDiagonal:
      return m(x - y);
    case BrushStyle::BDiagonal:
      return m(x + y);
    case BrushStyle::Cross:
      return m(x) || m(y);
    case BrushStyle::DiagCross:
      return m(x - y) || m(x + y);
    default:
      return false;
  }
}

// The math angle (counter-clockwise, y up) of a screen direction.
double angleOf(double dx, double dy) {
  return std::atan2(-dy, dx);
}

double sweepFrom(double start, double a) {
  // The counter-clockwise turn from start to a, from 0 up to but not including a full turn. From
  // 3/2 pi to 0 the difference is -3/2 pi, which becomes pi/2.
  double d = std::fmod(a - start, 2 * kPi);
  if (d < 0) d += 2 * kPi;
  return d;
}

// The last font used, ready: drawings write many texts in one font.
struct FontCache {
  Font font;
  int ppi = 0;
  QFont qfont;
  std::unique_ptr<QFontMetrics> metrics;
};

const FontCache& fontFor(const Font& font) {
  // Kept to the end of the process: fonts must not be freed after the
  // application object.
  static FontCache* cache = new FontCache;
  // Rebuilt on the first call and when the font or the resolution changes. There is one entry for
  // all canvases, so a returned reference shows another font after a call with a different one.
  if (!cache->metrics || !(cache->font == font) || cache->ppi != pixelsPerInch()) {
    cache->font = font;
    cache->ppi = pixelsPerInch();
    cache->qfont = toQFont(font);
    cache->metrics = std::make_unique<QFontMetrics>(cache->qfont);
  }
  return *cache;
}

}  // namespace

struct Canvas::Clip {
  bool ellipse = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool contains(int x, int y) const {
    if (ellipse) return EllipseShape(x1, y1, x2, y2).inside(x, y);
    // The right and bottom edges are left out, as in EllipseShape; the setters keep the corners
    // sorted, which this test relies on.
    return x >= x1 && x < x2 && y >= y1 && y < y2;
  }
};

QImage makeBitmap(int width, int height, QColor fill) {
  // Negative sizes count as zero and give a null picture.
  QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

Canvas::Canvas(QImage* image) {
  // The canvas draws into the caller's picture without owning it, so the picture must outlive the
  // canvas or be replaced through setImage.
  setImage(image);
}

Canvas::Canvas(int width, int height, QColor fill)
    : owned_(std::make_unique<QImage>(makeBitmap(width, height, fill))) {
  image_ = owned_.get();
}

Canvas::~Canvas() = default;

void Canvas::setImage(QImage* image) {
  image_ = image;
  // The row code takes each pixel as one 32-bit value, so a picture in another format is converted
  // in place: the caller's own image changes its format.
  if (image_->format() != QImage::Format_RGB32)
    *image_ = image_->convertToFormat(QImage::Format_RGB32);
}

bool Canvas::hasClip() const {
  return clip_ != nullptr;
}

bool Canvas::inClip(int x, int y) const {
  return clip_ == nullptr || clip_->contains(x, y);
}

void Canvas::setClipRect(int x1, int y1, int x2, int y2) {
  clip_ = std::make_unique<Clip>();
  clip_->x1 = std::min(x1, x2);
  clip_->x2 = std::max(x1, x2);
  clip_->y1 = std::min(y1, y2);
  clip_->y2 = std::max(y1, y2);
}

void Canvas::setClipEllipse(int x1, int y1, int x2, int y2) {
  // Reuses the sorting of the corners; the rectangle then becomes the ellipse's bounding box.
  setClipRect(x1, y1, x2, y2);
  clip_->ellipse = true;
}

void Canvas::clearClip() {
  clip_.reset();
}

void Canvas::ownPixels() {
  // Pixels of its own for a picture that shares them, in a kept block.
  if (image_->isNull() || image_->isDetached() || image_->format() != QImage::Format_RGB32) return;
  // The pooled picture holds old pixels, so each row is copied. Row by row, because the two
  // pictures may have different distances between rows. When own goes out of scope, image_ is the
  // sole holder, and scanLine has no reason to copy once more.
  QImage own = PixelPool::instance().picture(image_->width(), image_->height());
  const std::size_t rowBytes = static_cast<std::size_t>(image_->width()) * 4;
  for (int y = 0; y < image_->height(); ++y)
    std::memcpy(own.scanLine(y), image_->constScanLine(y), rowBytes);
  *image_ = own;
}

QRgb* Canvas::row(int y) {
  // Called for single pixels too, so the usual case costs one test. The caller must have checked y
  // against the height.
  if (!image_->isDetached()) [[unlikely]]
    ownPixels();
  return reinterpret_cast<QRgb*>(image_->scanLine(y));
}

void Canvas::plot(int x, int y, QRgb rgb) {
  // Both tests come before row(), so a pixel that is not drawn does not separate shared pictures.
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return;
  if (clip_ != nullptr && !clip_->contains(x, y)) return;
  row(y)[x] = rgb;
}

void Canvas::plotBrush(int x, int y) {
  switch (brush_.style) {
    case BrushStyle::Clear:
      return;
    case BrushStyle::Solid:
      plot(x, y, rgbOf(brush_.color));
      return;
    default:
      if (hatchOn(brush_.style, x, y)) plot(x, y, rgbOf(brush_.color));
  }
}

// The pixels x0..x1 of row y in the brush.
void Canvas::brushSpan(int y, int x0, int x1) {
  // Both ends of the span are included. Callers may pass ends beyond the picture or an empty span
  // with x0 > x1; nothing is then written outside.
  if (brush_.style == BrushStyle::Clear || y < 0 || y >= image_->height()) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, image_->width() - 1);
  if (x0 > x1) return;
  const QRgb rgb = rgbOf(brush_.color);
  QRgb* pixels = row(y);
  const bool solid = brush_.style == BrushStyle::Solid;
  for (int x = x0; x <= x1; ++x) {
    if (!solid && !hatchOn(brush_.style, x, y)) continue;
    if (clip_ != nullptr && !clip_->contains(x, y)) continue;
    pixels[x] = rgb;
  }
}

void Canvas::stamp(int x, int y, QRgb rgb) {
  // Pens wider than 3 are drawn 3 wide. Width 2 adds the pixels to the right and below, width 3
  // surrounds the point on all sides.
  int w = std::clamp(pen_.width, 1, 3);
  if (w == 1) {
    plot(x, y, rgb);
  } else if (w == 2) {
    plot(x, y, rgb);
    plot(x + 1, y, rgb);
    plot(x, y + 1, rgb);
    plot(x + 1, y + 1, rgb);
  } else {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) plot(x + dx, y + dy, rgb);
  }
}

// One segment from (x0, y0) toward (x1, y1): one pixel per step along the
// longer axis, the other coordinate rounded. Only the steps that can reach
// the image are visited, so huge coordinates cost nothing.
void Canvas::drawSegment(int x0, int y0, int x1, int y1, bool lastPoint, bool patternContinues) {
  if (pen_.style == PenStyle::Clear) return;
  if (!patternContinues) dotPhase_ = 0;
  // Taken in 64 bits, since the difference of two ints can exceed the range of int.
  const std::int64_t dx = static_cast<std::int64_t>(x1) - x0;
  const std::int64_t dy = static_cast<std::int64_t>(y1) - y0;
  const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
  // Without lastPoint the end pixel is left to the next segment, which begins there; a segment of
  // length zero then draws nothing.
  const std::int64_t steps = lastPoint ? n + 1 : n;
  if (steps == 0) return;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t major0 = xMajor ? x0 : y0;
  const std::int64_t majorDir = (xMajor ? dx : dy) >= 0 ? 1 : -1;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const std::int64_t minor0 = xMajor ? y0 : x0;
  // The margin of 3 pixels keeps points just outside the picture whose wide stamp still reaches
  // into it.
  const std::int64_t limit = (xMajor ? image_->width() : image_->height()) + 3;
  // Steps i with major0 + majorDir * i in [-3, limit].
  std::int64_t first = 0, last = steps - 1;
  if (majorDir > 0) {
    // Skips straight to the first step near the picture: from major0 = -1000 going right, the loop
    // starts at i = 997.
    first = std::max<std::int64_t>(first, -3 - major0);
    last = std::min<std::int64_t>(last, limit - major0);
  } else {
    first = std::max<std::int64_t>(first, major0 - limit);
    last = std::min<std::int64_t>(last, major0 + 3);
  }
  // Dots exist for pens of width 1 or less; a wider dotted pen draws a solid line.
  const bool dotted = pen_.style == PenStyle::Dot && pen_.width <= 1;
  // With a solid brush the gaps of a dotted line are painted in the brush colour, otherwise they
  // leave the picture as it is.
  const bool opaque = brush_.style == BrushStyle::Solid;
  const QRgb ink = rgbOf(pen_.color);
  const QRgb gap = rgbOf(brush_.color);
  const std::int64_t an = std::llabs(minorDelta);
  const std::int64_t minorDir = minorDelta >= 0 ? 1 : -1;
  // i counts from the segment's true start even when steps are skipped, so the slope and the dots
  // do not depend on how much is visible.
  for (std::int64_t i = first; i <= last; ++i) {
    std::int64_t major = major0 + majorDir * i;
    std::int64_t minor = minor0;
    // The product can pass 2^63 for lines between far points; 128 bits hold
    // it.
    if (n > 0)
      minor += minorDir * static_cast<std::int64_t>((__int128{2} * i * an + n) / (__int128{2} * n));
    if (minor < -3 || minor > (xMajor ? image_->height() : image_->width()) + 3) continue;
    int px = static_cast<int>(xMajor ? major : minor);
    int py = static_cast<int>(xMajor ? minor : major);
    if (dotted) {
      // Three pixels on, three off.
      bool on = ((dotPhase_ + i) % 6) < 3;
      if (on)
        plot(px, py, ink);
      else if (opaque)
        plot(px, py, gap);
    } else {
      stamp(px, py, ink);
    }
  }
  // Advances by the full length, also when part of it was skipped. After 10 pixels from phase 0
  // the phase is 4, so the next segment begins inside a gap.
  dotPhase_ = static_cast<int>((dotPhase_ + n) % 6);
}

void Canvas::moveTo(int x, int y) {
  penPos_ = QPoint(x, y);
  dotPhase_ = 0;
}

void Canvas::lineTo(int x, int y) {
  // The pixel at (x, y) is left out: a following lineTo starts on it, and the last point of a path
  // stays undrawn.
  drawSegment(penPos_.x(), penPos_.y(), x, y, false, true);
  penPos_ = QPoint(x, y);
}

void Canvas::polyline(const std::vector<QPoint>& points) {
  // The pattern starts afresh here and the saved phase is put back, so a chain of moveTo and
  // lineTo around this call goes on undisturbed. The pen position does not move either.
  int phase = dotPhase_;
  dotPhase_ = 0;
  for (size_t k = 1; k < points.size(); ++k)
    drawSegment(points[k - 1].x(), points[k - 1].y(), points[k].x(), points[k].y(), false, true);
  dotPhase_ = phase;
}

void Canvas::fillSpans(const std::vector<std::vector<int>>& rows, int top) {
  for (size_t r = 0; r < rows.size(); ++r) {
    const std::vector<int>& xs = rows[r];
    // Each row lists inclusive left and right ends in pairs.
    for (size_t k = 0; k + 1 < xs.size(); k += 2)
      brushSpan(top + static_cast<int>(r), xs[k], xs[k + 1]);
  }
}

void Canvas::polygon(const std::vector<QPoint>& points) {
  if (points.empty()) return;
  // Fewer than three points enclose no area and get just the outline.
  if (brush_.style != BrushStyle::Clear && points.size() >= 3) {
    // Alternate filling: a pixel is inside when its centre is.
    int top = points[0].y(), bottom = points[0].y();
    for (const QPoint& p : points) {
      top = std::min(top, p.y());
      bottom = std::max(bottom, p.y());
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, image_->height());
    std::vector<std::vector<int>> rows;
    for (int y = top; y < bottom; ++y) {
      // The vertices have whole coordinates, so a line through pixel centres passes through none
      // of them, and an edge is either crossed or missed.
      double yc = y + 0.5;
      std::vector<double> xs;
      for (size_t k = 0; k < points.size(); ++k) {
        const QPoint& p = points[k];
        const QPoint& q = points[(k + 1) % points.size()];
        if (p.y() == q.y()) continue;
        double lo = std::min(p.y(), q.y()), hi = std::max(p.y(), q.y());
        if (yc < lo || yc >= hi) continue;
        xs.push_back(p.x() + (yc - p.y()) * (q.x() - p.x()) / double(q.y() - p.y()));
      }
      std::sort(xs.begin(), xs.end());
      std::vector<int> spans;
      // Sorted crossings alternate between entering and leaving, so the stretches between the
      // first and second, third and fourth and so on are inside.
      for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        // Clamped before the conversion to int, so that crossings far outside the picture stay
        // within its range.
        double a = std::clamp(xs[k], -2.0, image_->width() + 2.0);
        double b = std::clamp(xs[k + 1], -2.0, image_->width() + 2.0);
        // Takes the pixels whose centres lie from a up to but not including b. For 2.3 and 5.5,
        // left is ceil(1.8) = 2 and right is ceil(5.0) - 1 = 4; pixel 5, centred at 5.5, belongs
        // to a neighbour that starts there.
        int left = static_cast<int>(std::ceil(a - 0.5));
        int right = static_cast<int>(std::ceil(b - 0.5)) - 1;
        if (left <= right) {
          spans.push_back(left);
          spans.push_back(right);
        }
      }
      rows.push_back(spans);
    }
    fillSpans(rows, top);
  }
  dotPhase_ = 0;
  for (size_t k = 0; k < points.size(); ++k) {
    const QPoint& p = points[k];
    const QPoint& q = points[(k + 1) % points.size()];
    // The last edge closes back to the first point. A single point is a segment of length zero and
    // shows as one pixel because lastPoint is set.
    drawSegment(p.x(), p.y(), q.x(), q.y(), points.size() == 1, true);
  }
  dotPhase_ = 0;
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // The right and bottom edges are left out, so the outline runs on x2 - 1 and y2 - 1 and an
  // extent of zero draws nothing.
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  if (brush_.style != BrushStyle::Clear) {
    for (int y = std::max(y1, 0); y < std::min(y2, image_->height()); ++y) brushSpan(y, x1, x2 - 1);
  }
  dotPhase_ = 0;
  drawSegment(x1, y1, x2 - 1, y1, false, true);
  drawSegment(x2 - 1, y1, x2 - 1, y2 - 1, false, true);
  drawSegment(x2 - 1, y2 - 1, x1, y2 - 1, false, true);
  // Each side leaves its end pixel to the next. In a 1 x 1 rectangle all four have length zero,
  // and without the last point here nothing would show.
  drawSegment(x1, y2 - 1, x1, y1, x2 - x1 == 1 || y2 - y1 == 1, true);
  dotPhase_ = 0;
}

void Canvas::fillRect(const QRect& r) {
  // Sorted corners cut to the picture; when they do not meet, the area is empty and the loop does
  // not run. Unlike rectangle, no pen outline is drawn.
  QRect area = r.normalized().intersected(image_->rect());
  for (int y = area.top(); y <= area.bottom(); ++y) brushSpan(y, area.left(), area.right());
}

void Canvas::clear(QColor color) {
  // A picture that shares its pixels with another gets pixels of its own
  // without copying the ones it is about to cover.
  if (!image_->isNull() && !image_->isDetached())
    *image_ = PixelPool::instance().picture(image_->width(), image_->height());
  // Covers the whole picture, whatever clip is set.
  image_->fill(rgbOf(color));
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
  conic(0, x1, y1, x2, y2, 0, 0, 0, 0);
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  // The box comes first, then two points that give directions from its centre and need not lie on
  // the ellipse. The arc runs counter-clockwise on the screen from the first to the second.
  conic(1, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  conic(2, x1, y1, x2, y2, x3, y3, x4, y4);
}

void Canvas::pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  conic(3, x1, y1, x2, y2, x3, y3, x4, y4);
}

// kind: 0 ellipse, 1 arc, 2 chord, 3 pie.
void Canvas::conic(int kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const EllipseShape e(x1, y1, x2, y2);
  if (e.w <= 0 || e.h <= 0) return;
  const double cx = (e.x1 + e.x2) / 2.0, cy = (e.y1 + e.y2) / 2.0;
  const double a = e.w / 2.0, b = e.h / 2.0;
  bool full = kind == 0;
  double start = 0, sweep = 2 * kPi;
  if (!full) {
    // Equal rays (the same direction from the centre) give the whole
    // figure; decided exactly on the doubled integer coordinates.
    const std::int64_t rx3 = 2LL * x3 - e.x1 - e.x2, ry3 = 2LL * y3 - e.y1 - e.y2;
    const std::int64_t rx4 = 2LL * x4 - e.x1 - e.x2, ry4 = 2LL * y4 - e.y1 - e.y2;
    const long double cross =
        static_cast<long double>(rx3) * ry4 - static_cast<long double>(ry3) * rx4;
    const long double dot =
        static_cast<long double>(rx3) * rx4 + static_cast<long double>(ry3) * ry4;
    // A zero cross product means parallel rays, and a dot product that is not negative rules out
    // opposite ones. A point on the centre itself also gives the whole figure.
    full = cross == 0 && dot >= 0;
    start = angleOf(static_cast<double>(rx3), static_cast<double>(ry3));
    sweep = full ? 2 * kPi
                 : sweepFrom(start, angleOf(static_cast<double>(rx4), static_cast<double>(ry4)));
    // Two nearly equal directions can round to the same angle although the exact test tells them
    // apart; they too count as a full turn.
    if (sweep == 0) sweep = 2 * kPi;
  }
  auto inSweep = [&](std::int64_t i, std::int64_t j) {
    if (full) return true;
    double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
    // A pixel centred on the ellipse's centre has no direction, so it belongs to each sweep.
    if (dx == 0 && dy == 0) return true;
    return sweepFrom(start, angleOf(dx, dy)) <= sweep;
  };
  // Where a ray from the centre meets the ellipse.
  auto rayPoint = [&](double angle) {
    double ux = std::cos(angle), uy = -std::sin(angle);
    // Solves (t ux / a)^2 + (t uy / b)^2 = 1 for the distance t along the ray.
    double t = 1.0 / std::sqrt((ux / a) * (ux / a) + (uy / b) * (uy / b));
    return std::pair<double, double>(cx + t * ux, cy + t * uy);
  };
  auto pixelOf = [&](std::pair<double, double> p) {
    // The far edges are outside the figure, so a point on them is drawn back by half a pixel: with
    // x2 = 10 it becomes 9.5 and falls in column 9.
    double px = std::clamp(p.first, double(e.x1), double(e.x2) - 0.5);
    double py = std::clamp(p.second, double(e.y1), double(e.y2) - 0.5);
    return QPoint(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)));
  };
  // Plain variables, not structured bindings: the lambdas below use them.
  const std::pair<double, double> s = rayPoint(start), e2 = rayPoint(start + sweep),
                                  m = rayPoint(start + sweep / 2);
  const double sx = s.first, sy = s.second, ex = e2.first, ey = e2.second, mx = m.first,
               my = m.second;
  const QPoint sp = pixelOf({sx, sy}), ep = pixelOf({ex, ey});
  const QPoint centre(static_cast<int>(std::floor(cx)), static_cast<int>(std::floor(cy)));
  // The chord keeps the side of the line S-E where the arc's middle lies.
  auto side = [sx = sx, sy = sy, ex = ex, ey = ey](double px, double py) {
    return (ex - sx) * (py - sy) - (ey - sy) * (px - sx);
  };
  const double mSide = side(mx, my);
  auto inFigure = [&](std::int64_t i, std::int64_t j) {
    if (full) return true;
    if (kind == 3) return inSweep(i, j);
    // The sign tells the side of the line S-E; pixels centred on the line itself belong to the
    // chord.
    double s = side(i + 0.5, j + 0.5);
    return s == 0 || (s > 0) == (mSide > 0);
  };

  const std::int64_t top = std::max<std::int64_t>(e.y1, -4);
  const std::int64_t bottom = std::min<std::int64_t>(e.y2, image_->height() + 4);
  if (top >= bottom) return;
  // Row spans of the ellipse, with rows around for the outline test.
  const int w = pen_.style == PenStyle::Clear ? 0 : std::clamp(pen_.width, 1, 3);
  std::vector<std::pair<std::int64_t, std::int64_t>> spans;
  // w extra rows above and below, so that the outline test can look up to w rows away from each
  // drawn row without leaving the vector.
  for (std::int64_t j = top - w; j < bottom + w; ++j) spans.push_back(e.span(j));
  auto rowSpan = [&](std::int64_t j) { return spans[static_cast<size_t>(j - (top - w))]; };

  // An arc encloses nothing and is not filled.
  if (kind != 1 && brush_.style != BrushStyle::Clear) {
    for (std::int64_t j = top; j < bottom; ++j) {
      auto [l, r] = rowSpan(j);
      // Cut to just beyond the picture's edges, so huge ellipses do not cost a step for each
      // column outside it.
      const std::int64_t from = std::max<std::int64_t>(l, -1);
      const std::int64_t to = std::min<std::int64_t>(r, image_->width());
      if (full) {
        if (from <= to)
          brushSpan(static_cast<int>(j), static_cast<int>(from), static_cast<int>(to));
        continue;
      }
      for (std::int64_t i = from; i <= to; ++i)
        if (inFigure(i, j)) plotBrush(static_cast<int>(i), static_cast<int>(j));
    }
  }
  if (w == 0) return;
  const QRgb ink = rgbOf(pen_.color);
  // A dotted pen of width 1: 3 pixels on, 3 off along the outline, counted
  // from the start of the arc.
  const bool dotted = pen_.style == PenStyle::Dot && w == 1;
  const double meanRadius = (a + b) / 2;
  auto onDot = [&](std::int64_t i, std::int64_t j) {
    if (!dotted) return true;
    // The distance along the outline is the angle times the mean radius, exact for a circle and
    // approximate for other ellipses. At 4 pixels floor(4 / 3) = 1 is odd, a gap; at 7 it is 2,
    // drawn.
    const double along = sweepFrom(start, angleOf(i + 0.5 - cx, j + 0.5 - cy)) * meanRadius;
    return static_cast<std::int64_t>(std::floor(along / 3)) % 2 == 0;
  };
  for (std::int64_t j = top; j < bottom; ++j) {
    auto [l, r] = rowSpan(j);
    if (l > r) continue;
    // Inside pixels farther than the pen's width from every outside pixel
    // (along rows and columns) are the interior; the rest is the outline.
    std::int64_t innerL = l + w, innerR = r - w;
    for (int k = 1; k <= w; ++k) {
      auto up = rowSpan(j - k), down = rowSpan(j + k);
      // The interior shrinks to what the w rows above and below also cover. A row outside the
      // ellipse has the span {1, 0}, which leaves innerL > innerR, so the top and bottom rows are
      // outline from end to end.
      innerL = std::max({innerL, up.first, down.first});
      innerR = std::min({innerR, up.second, down.second});
    }
    auto outline = [&](std::int64_t from, std::int64_t to) {
      from = std::max<std::int64_t>(from, -1);
      to = std::min<std::int64_t>(to, image_->width());
      for (std::int64_t i = from; i <= to; ++i)
        if (inSweep(i, j) && onDot(i, j)) plot(static_cast<int>(i), static_cast<int>(j), ink);
    };
    if (innerL > innerR) {
      outline(l, r);
    } else {
      outline(l, innerL - 1);
      outline(innerR + 1, r);
    }
  }
  if (full) return;
  dotPhase_ = 0;
  // The chord adds the straight line between the arc's ends, the pie below it the two lines from
  // the centre; a plain arc stays open.
  if (kind == 2) drawSegment(sp.x(), sp.y(), ep.x(), ep.y(), true, false);
  if (kind == 3) {
    drawSegment(centre.x(), centre.y(), sp.x(), sp.y(), true, false);
    drawSegment(centre.x(), centre.y(), ep.x(), ep.y(), true, false);
  }
  dotPhase_ = 0;
}

void Canvas::setPixel(int x, int y, QColor color) {
  plot(x, y, rgbOf(color));
}

QColor Canvas::pixel(int x, int y) const {
  // Outside the picture the colour reads as black.
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return QColor(Qt::black);
  return QColor(image_->pixel(x, y));
}

void Canvas::floodFill(int x, int y, QColor color, FillStyle style) {
  const int w = image_->width(), h = image_->height();
  if (x < 0 || y < 0 || x >= w || y >= h || !inClip(x, y)) return;
  const QRgb key = color.rgb() & 0x00ffffffu;
  auto at = [&](int px, int py) {
    // Read through constScanLine, so that searching does not separate shared pixels; the alpha is
    // masked off here and in key.
    return reinterpret_cast<const QRgb*>(image_->constScanLine(py))[px] & 0x00ffffffu;
  };
  auto wanted = [&](int px, int py) {
    // With Border the fill spreads until it meets the given colour, otherwise it spreads over that
    // colour.
    bool same = at(px, py) == key;
    return style == FillStyle::Border ? !same : same;
  };
  auto ok = [&](int px, int py) { return wanted(px, py) && inClip(px, py); };
  if (!ok(x, y)) return;
  // The region is found on the picture as it is, run by run, then painted.
  std::vector<std::uint8_t> seen(static_cast<size_t>(w) * h, 0);
  struct Run {
    int y, left, right;
  };
  std::vector<Run> runs;
  // An explicit stack, so that a large region does not lead to deep recursion.
  std::vector<QPoint> stack{QPoint(x, y)};
  auto isFree = [&](int px, int py) {
    return !seen[static_cast<size_t>(py) * w + px] && ok(px, py);
  };
  while (!stack.empty()) {
    const QPoint p = stack.back();
    stack.pop_back();
    // A waiting point may have been covered meanwhile by a run reached from another side.
    if (!isFree(p.x(), p.y())) continue;
    int left = p.x(), right = p.x();
    while (left > 0 && isFree(left - 1, p.y())) --left;
    while (right < w - 1 && isFree(right + 1, p.y())) ++right;
    std::fill(seen.begin() + static_cast<std::ptrdiff_t>(p.y()) * w + left,
              seen.begin() + static_cast<std::ptrdiff_t>(p.y()) * w + right + 1, 1);
    runs.push_back({p.y(), left, right});
    for (int ny : {p.y() - 1, p.y() + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool inRun = false;
      for (int nx = left; nx <= right; ++nx) {
        bool f = isFree(nx, ny);
        // One starting point for each free stretch next to the run: free columns 3 to 5 and 8 to 9
        // push 3 and 8, and each later widens to its whole stretch.
        if (f && !inRun) stack.emplace_back(nx, ny);
        inRun = f;
      }
    }
  }
  for (const Run& r : runs) brushSpan(r.y, r.left, r.right);
}

int Canvas::textWidth(const QString& text) const {
  return fontFor(font_).metrics->horizontalAdvance(displayText(font_, text));
}

int Canvas::textHeight(const QString& text) const {
  Q_UNUSED(text);
  // The height of the font's line, the same for each text.
  return fontFor(font_).metrics->height();
}

void Canvas::textOut(int x, int y, const QString& text) {
  const FontCache& cached = fontFor(font_);
  const QFont qfont = cached.qfont;
  const QFontMetrics fm = *cached.metrics;
  const QString shown = displayText(font_, text);
  const int tw = fm.horizontalAdvance(shown), th = fm.height();
  // The pen moves to the right end of the text, also when there is nothing to show.
  penPos_ = QPoint(x + tw, y);
  // A solid brush paints the whole text cell first; hatched and clear brushes leave the background
  // alone.
  if (brush_.style == BrushStyle::Solid) {
    const QRgb bg = rgbOf(brush_.color);
    for (int j = 0; j < th; ++j)
      for (int i = 0; i < tw; ++i) plot(x + i, y + j, bg);
  }
  if (shown.isEmpty()) return;
  // Glyphs may reach a little beyond their advance (italics).
  const int margin = th / 2 + 2;
  // The glyphs are drawn apart on a transparent picture, so that their alpha tells which pixels to
  // plot; the text colour comes in below, through plot, which applies the clip.
  QImage glyphs(tw + 2 * margin, th, QImage::Format_ARGB32);
  glyphs.fill(Qt::transparent);
  {
    QPainter p(&glyphs);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(qfont);
    p.setPen(QColor(0, 0, 0));
    // y is the top of the text, while drawText wants the baseline, hence the ascent.
    p.drawText(margin, fm.ascent(), shown);
  }
  const QRgb ink = rgbOf(font_.color);
  for (int j = 0; j < glyphs.height(); ++j) {
    const QRgb* row = reinterpret_cast<const QRgb*>(glyphs.constScanLine(j));
    for (int i = 0; i < glyphs.width(); ++i)
      if (qAlpha(row[i]) >= 128) plot(x + i - margin, y + j, ink);
  }
}

void Canvas::copyRect(const QRect& dest, const QImage& source, const QRect& sourceRect,
                      CopyMode mode) {
  const QRect d = dest.normalized(), s = sourceRect.normalized();
  if (d.isEmpty() || s.isEmpty()) return;
  // A whole picture copied onto a picture of its size shares its pixels
  // until one of the two is drawn on.
  if (mode == CopyMode::Copy && clip_ == nullptr && source.format() == QImage::Format_RGB32 &&
      d == image_->rect() && s == d && source.size() == image_->size()) {
    // The assignment shares the pixels; row() separates them at the next drawing.
    if (source.constBits() != image_->constBits()) *image_ = source;
    return;
  }
  // A picture copied onto the same place of a picture that shares its
  // pixels changes nothing.
  if (mode == CopyMode::Copy && d == s && source.constBits() == image_->constBits() &&
      source.format() == QImage::Format_RGB32 && source.size() == image_->size())
    return;
  // Copying within one picture reads the source as it was.
  QImage copy;
  const QImage* src = &source;
  if (source.constBits() == image_->constBits() || source.format() != QImage::Format_RGB32) {
    // Just the source rectangle is copied, so the offsets ox and oy below are zero for it.
    copy = source.copy(s).convertToFormat(QImage::Format_RGB32);
    src = &copy;
  }
  const int ox = src == &copy ? 0 : s.x(), oy = src == &copy ? 0 : s.y();
  const bool same = d.size() == s.size();
  const QRect visible = d.intersected(image_->rect());
  if (same && clip_ == nullptr) {
    // The common case: whole rows, no stretching, no clip.
    const int shift = ox - d.x();
    // shift leads from a destination column to its source column: for a copy from x = 3 to x = 10
    // it is -7, and columns before 7 have no source. Both bounds keep x + shift inside the source
    // row.
    const int from = std::max(visible.left(), -shift);
    const int to = std::min(visible.right(), src->width() - 1 - shift);
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
      const int ry = oy + (y - d.y());
      if (ry < 0 || ry >= src->height()) continue;
      const QRgb* srow = reinterpret_cast<const QRgb*>(src->constScanLine(ry)) + shift;
      QRgb* drow = row(y);
      switch (mode) {
        case CopyMode::Copy:
          if (to >= from) copyPixels(drow + from, srow + from, to - from + 1);
          break;
        case CopyMode::Or:
          if (to >= from) orPixels(drow + from, srow + from, to - from + 1);
          break;
        case CopyMode::And:
          for (int x = from; x <= to; ++x) drow[x] = 0xff000000u | (drow[x] & srow[x]);
          break;
        case CopyMode::Xor:
          // Xor of two opaque pixels clears the alpha, so it is set again.
          for (int x = from; x <= to; ++x) drow[x] = 0xff000000u | (drow[x] ^ srow[x]);
          break;
      }
    }
    return;
  }
  for (int y = visible.top(); y <= visible.bottom(); ++y) {
    // When the sizes differ, each destination pixel takes one source pixel without blending:
    // stretching 5 rows to 10 uses each row twice. The product is formed in 64 bits before the
    // division.
    const std::int64_t sy =
        same ? y - d.y() : (static_cast<std::int64_t>(y - d.y()) * s.height()) / d.height();
    const int ry = oy + static_cast<int>(sy);
    if (ry < 0 || ry >= src->height()) continue;
    const QRgb* srow = reinterpret_cast<const QRgb*>(src->constScanLine(ry));
    QRgb* drow = row(y);
    for (int x = visible.left(); x <= visible.right(); ++x) {
      const std::int64_t sx =
          same ? x - d.x() : (static_cast<std::int64_t>(x - d.x()) * s.width()) / d.width();
      const int rx = ox + static_cast<int>(sx);
      if (rx < 0 || rx >= src->width()) continue;
      // The clip is tested for each pixel, which is why a clipped copy takes this slower path even
      // without stretching.
      if (clip_ != nullptr && !clip_->contains(x, y)) continue;
      const QRgb a = drow[x], b = srow[rx];
      QRgb out = b;
      switch (mode) {
        case CopyMode::Copy:
          out = b;
          break;
        case CopyMode::Or:
          out = a | b;
          break;
        case CopyMode::And:
          out = a & b;
          break;
        case CopyMode::Xor:
          out = a ^ b;
          break;
      }
      drow[x] = 0xff000000u | out;
    }
  }
}

void Canvas::draw(int x, int y, const QImage& source, CopyMode mode) {
  // The sizes of both rectangles agree, so nothing is stretched.
  copyRect(QRect(x, y, source.width(), source.height()), source, source.rect(), mode);
}

}  // namespace platform
