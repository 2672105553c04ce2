/*
 * Runs the vector models without a window, paints the figures they return into bitmaps and checks
 * chosen pixels against positions worked out from the input. A test commits default input to a
 * model, draws it, then draws the result on the same screen, in that order. The model lives
 * through a whole test while a fresh screen is used for a new picture. Finished pictures also go
 * to the gallery for viewing by eye.
 */
#include <gtest/gtest.h>

#include <QString>

#include "core/vgenerale.h"
#include "geometry/cartesianemath.h"
#include "geometry/imcompmath.h"
#include "geometry/immivetmath.h"
#include "graphs/figurecanvas.h"
#include "support/gallery.h"

namespace geometry {
namespace {

constexpr int W = 1008, H = 600, top = 0, bar = 26;

// The window as the user sees it after a run: the background picture, the
// chosen slide frame on top, and the icon panel at its corner.
class Screen {
 public:
  // The icon bitmap is 4 * (600 / 6) = 400 pixels square; shown() copies just the part that the
  // current icon size uses.
  Screen()
      : back_(platform::makeBitmap(W, H, Qt::black)),
        icon_(platform::makeBitmap(4 * (H / 6), 4 * (H / 6), Qt::black)) {}
  // Paints over what is already there, so successive runs build up one picture. The input must be
  // run before its result, and the after figure lies on top of the picture.
  void run(const VectorRun& r) {
    platform::Canvas b(&back_);
    graphs::drawFigure(b, r.picture);
    graphs::drawFigure(b, r.after);
    if (r.iconDrawn) {
      platform::Canvas i(&icon_);
      graphs::drawFigure(i, r.icon);
    }
  }
  // Works on a copy, so a slide frame passed as overlay leaves no trace in the background. The
  // icon is copied last and covers whatever lies under it.
  QImage shown(const VectorLayer& layer, bool icon, const Figure& overlay = {}) const {
    QImage window = back_.copy();
    platform::Canvas w(&window);
    graphs::drawFigure(w, overlay);
    if (icon) {
      const Point p = layer.iconPosition();
      const int s = layer.iconSide();
      w.copyRect(platform::edgeRect(p.x, p.y, p.x + s, p.y + s), icon_, QRect(0, 0, s, s));
    }
    return window;
  }
  QImage back_, icon_;
};

QColor colour(Colour c) {
  return graphs::qColour(c);
}

// A pixel of the colour within one pixel of (x, y).
bool near(const QImage& img, int x, int y, Colour c) {
  // Allows for the rounding of slanted lines, where the exact pixel on a side is hard to predict.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (img.pixelColor(x + dx, y + dy) == colour(c)) return true;
  return false;
}

// Accepts the dialog's defaults for the operation. The commit must come before the drawing, which
// works from the vectors stored in the model.
VectorRun dativet(VectorModel& m, int op, bool parallelogram = true) {
  NewDrawingChoice c;
  c.operation = op;
  c.parallelogramRule = parallelogram;
  c.inputByDialog = true;
  commitDativet(openDativet(m, op), m);
  return m.dialogDrawing(c);
}

TEST(VectorPictures, ResultantsDifferenceAndZoom) {
  resetSharedState();
  VectorModel m;
  m.create(W, H, top, bar);
  {
    Screen s;
    s.run(dativet(m, resultantOp));
    const VectorRun r = m.result();
    s.run(r);
    // With three frames the middle index is 1, so the picture saved next is neither the first nor
    // the last frame.
    ASSERT_GE(r.slide.size(), 3u);
    saveToGallery(s.shown(m.layer, false, r.slide[r.slide.size() / 2]),
                  "vectors-resultant-sliding");
    const QImage img = s.shown(m.layer, false);
    saveToGallery(img, "vectors-resultant-parallelogram");
    // The resultant's shaft, halfway from (500, 360) to (448, 214).
    EXPECT_EQ(img.pixelColor(474, 287), colour(Colour::red));
    // A grey far side, halfway from V0's tip (512, 291) to (448, 214).
    EXPECT_TRUE(near(img, 480, 252, Colour::gray));
    // A background mark one pixel wide: silver here, black again beside it.
    EXPECT_EQ(img.pixelColor(10, 10), colour(Colour::silver));
    EXPECT_EQ(img.pixelColor(11, 10), colour(Colour::black));
  }
  {
    Screen s;
    s.run(dativet(m, resultantOp, false));
    s.run(m.result());
    const QImage img = s.shown(m.layer, false);
    saveToGallery(img, "vectors-resultant-triangle");
    // Halfway from (512, 291) to (448, 214), the side that is grey under the parallelogram rule.
    EXPECT_EQ(img.pixelColor(480, 253), colour(Colour::yellow));  // V1 from V0's tip
    s.run(m.zoomClick());
    s.run(m.zoomClick());
    saveToGallery(s.shown(m.layer, false), "vectors-resultant-zoom3");
  }
  {
    Screen s;
    s.run(dativet(m, differenceOp));
    s.run(m.result());
    const QImage img = s.shown(m.layer, false);
    saveToGallery(img, "vectors-difference");
    // Halfway from (500, 360) to (576, 368). V0 ends at (12, -69) from the start and V1 at (-64,
    // -77), so their difference is (76, 8).
    EXPECT_EQ(img.pixelColor(538, 364), colour(Colour::red));    // to (576, 368)
    EXPECT_EQ(img.pixelColor(368, 262), colour(Colour::olive));  // V1 as entered
  }
}

TEST(VectorPictures, ProductWithTheIconInThreeSizes) {
  resetSharedState();
  VectorModel m;
  m.create(W, H, top, bar);
  Screen s;
  s.run(dativet(m, productOp));
  s.run(m.result());
  QImage img = s.shown(m.layer, true);
  saveToGallery(img, "vectors-product-normal");
  EXPECT_EQ(img.pixelColor(470, 320), colour(Colour::maroon));  // inside the parallelogram
  // The icon at the top right: frame, hatched plane, product vector up.
  const Point p = m.layer.iconPosition();
  EXPECT_EQ(img.pixelColor(p.x, p.y + 50), colour(Colour::white));
  int red = 0, maroon = 0;
  for (int y = p.y; y < p.y + m.layer.iconSide(); ++y)
    for (int x = p.x; x < p.x + m.layer.iconSide(); ++x) {
      if (img.pixelColor(x, y) == colour(Colour::red)) ++red;
      if (img.pixelColor(x, y) == colour(Colour::maroon)) ++maroon;
    }
  EXPECT_GT(red, 50);
  EXPECT_GT(maroon, 20);
  // Twenty pixels above the icon's centre, on the upright product vector.
  EXPECT_EQ(img.pixelColor(p.x + m.layer.iconHalf, p.y + m.layer.iconHalf - 20),
            colour(Colour::red));
  // A new screen per size keeps the larger and smaller icons from being painted over each other.
  for (IconSize size : {IconSize::icon, IconSize::enlarged}) {
    Screen t;
    t.run(dativet(m, productOp));
    t.run(m.iconSize(size));
    saveToGallery(t.shown(m.layer, true),
                  size == IconSize::icon ? "vectors-product-icon" : "vectors-product-enlarged");
  }
}

TEST(VectorPictures, Components) {
  resetSharedState();
  VectorModel m;
  m.create(W, H, top, bar);
  Screen s;
  s.run(dativet(m, componentsOp));
  s.run(m.result());
  const QImage img = s.shown(m.layer, false);
  saveToGallery(img, "vectors-components");
  // The first component along 130 degrees: 82.6 pixels from (500, 360).
  EXPECT_EQ(img.pixelColor(500 - 27, 360 - 32), colour(Colour::aqua));
  // Forty pixels to the right and four up lies on the second component, which is about 65 pixels
  // long.
  EXPECT_TRUE(near(img, 500 + 40, 356, Colour::yellow));
}

// The input is committed once, in the first block; the product in the second block uses the same
// vectors again.
TEST(CartesPictures, ResultantAndProduct) {
  resetSharedState();
  CartesModel m;
  m.create(W, H, top, bar);
  {
    Screen s;
    CompoForm f = openCompo(m);
    f.chooseKind(1);
    commitCompo(f, m);
    s.run(m.dialogDrawing(cartesResultant));
    s.run(m.result());
    const QImage img = s.shown(m.layer, false);
    saveToGallery(img, "cartesian-resultant");
    // The origin is (504, 300), so a component of 204 pixels ends at y = 96 and y = 100 is still
    // on it.
    EXPECT_EQ(img.pixelColor(504, 100), colour(Colour::red));    // R's y component up to 204
    // The component of -113 reaches x = 391, well past this point.
    EXPECT_EQ(img.pixelColor(450, 300), colour(Colour::red));    // R's x component to -113
    EXPECT_EQ(img.pixelColor(504, 500), colour(Colour::white));  // the y axis
  }
  {
    Screen s;
    s.run(m.dialogDrawing(cartesProduct));
    s.run(m.result());
    const QImage img = s.shown(m.layer, true);
    saveToGallery(img, "cartesian-product");
    const Point p = m.layer.iconPosition();
    EXPECT_EQ(img.pixelColor(p.x + 3, p.y + m.layer.iconHalf), colour(Colour::gray));
  }
}

}  // namespace
}  // namespace geometry
