// Pictures of the parametric and polar curves, drawn from the models'
// figures and segments as the windows draw them.
#include <gtest/gtest.h>

#include <cmath>

#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/curveentry.h"
#include "graphs/figurecanvas.h"
#include "graphs/funzparamath.h"
#include "graphs/funzpolamath.h"
#include "platform/canvas.h"
#include "support/gallery.h"

namespace graphs {
namespace {

constexpr int screenW = 1280, W = 960, H = 600;  // grid unit 64; origin (480, 300)

// Each segment becomes a line of its own, not part of one polyline, so the gaps a run leaves
// between segments stay open in the picture.
void drawSegments(platform::Canvas& canvas, Colour pen, const std::vector<Segment>& segs) {
  Figure f;
  for (const Segment& s : segs) f.push_back(lineShape(pen, s.a, s.b));
  drawFigure(canvas, f);
}

// Counts exact colour matches only; a blended pixel would not be counted.
int count(const QImage& image, Colour c) {
  int n = 0;
  const QRgb want = qColour(c).rgb();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) == want);
  return n;
}

// The colour somewhere in the 3 x 3 pixels around (x, y).
bool near(const QImage& image, int x, int y, Colour c) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.pixelColor(x + dx, y + dy) == qColour(c)) return true;
  return false;
}

// A parametric curve taken through the whole path from dialog to picture. The canvas paints into
// picture through a pointer, so picture has to be declared, and thus built, first.
struct Para {
  ParaModel m;
  QImage picture = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas canvas{&picture};

  explicit Para(int example) {
    resetSharedState();
    m.create(screenW);
    m.activate(W, H);
    CurveDialogModel dlg(paraDialog(), paraDefaults());
    dlg.chooseExample(example);
    CurveTexts t;
    // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor. The checked texts are read only after ok has succeeded.
    EXPECT_TRUE(dlg.ok(t));
    const auto& c = dlg.checked();
    m.confirm({c[0], c[1], c[2], c[3]}, dlg.d(), dlg.multiplier());
    // The axes and grid in the start figure are drawn before the segments, so the curve lies on
    // top of them.
    const ParaModel::Start s = m.startCurve(3, 3, W, H, showAxes, showGrid);
    EXPECT_TRUE(s.started);
    drawFigure(canvas, s.figure);
    std::vector<Segment> segs;
    while (m.run().running()) {
      const CurveTick k = m.tickCurve(W, H);
      if (k.segment) segs.push_back(*k.segment);
    }
    drawSegments(canvas, Colour::yellow, segs);
  }
  // Runs after the constructor has finished the curve, and paints the image over it. A failed
  // ASSERT leaves only this method, not the test that called it.
  void image(CurveWindow w, Colour pen, ParaModel::ImageRule rule) {
    ASSERT_TRUE(m.startImage(w, std::move(rule)));
    std::vector<Segment> segs;
    while (m.imageRun().running()) {
      const CurveTick k = m.tickImage(W, H);
      if (k.segment) segs.push_back(*k.segment);
    }
    drawSegments(canvas, pen, segs);
  }
};

TEST(CurvePictures, ParametricCurves) {
  Para bowditch(0);
  saveToGallery(bowditch.picture, "graphs-para-default");
  // 3 units = 192 px: the curve keeps within x, y in [-3, 3].
  EXPECT_GT(count(bowditch.picture, Colour::yellow), 1000);
  // The curve starts at 1.5 units on the x axis, 96 pixels right of the origin.
  EXPECT_EQ(bowditch.picture.pixelColor(480 + 96, 300), qColour(Colour::yellow));  // t = 0
  // 200 pixels is just beyond the 192 the curve can reach, and is no multiple of 64, so no grid
  // line crosses this pixel either.
  EXPECT_EQ(bowditch.picture.pixelColor(480 + 200, 300 - 200), qColour(Colour::black));
  Para cycloid(1);
  saveToGallery(cycloid.picture, "graphs-para-cycloid");
  // The cusps at x = 2 k pi, y = 0; the arches reach y = 2 at x = pi.
  EXPECT_EQ(cycloid.picture.pixelColor(480, 300), qColour(Colour::yellow));
  // Screen y grows downward, so a height of 2 units is 128 pixels less than 300; pi units round to
  // 201 pixels, which puts the crest at x = 681.
  const int top = 300 - 128, crest = 480 + static_cast<int>(std::lround(64 * M_PI));
  EXPECT_EQ(cycloid.picture.pixelColor(crest, top), qColour(Colour::yellow));
}

TEST(CurvePictures, ParametricImages) {
  Para mirrored(0);
  mirrored.image(CurveWindow::curve, Colour::lime, [](const CurvePoint& p) {
    return CurvePoint{-p.x, p.y, true};
  });
  saveToGallery(mirrored.picture, "graphs-para-symmetry-y-axis");
  EXPECT_EQ(mirrored.picture.pixelColor(480 - 96, 300), qColour(Colour::lime));
  Para turned(0);
  // 30 degrees about O' = (1, -1) grid units.
  turned.image(CurveWindow::wide, Colour::fuchsia, [](const CurvePoint& p) {
    const double a = M_PI / 6;
    // The rule works in pixels from the origin with y upward, so O' is (64, -64). The starting
    // point (96, 0) goes to about (147, -16).
    return CurvePoint{static_cast<Single>(64 + p.x * std::cos(a) - p.y * std::sin(a)),
                      static_cast<Single>(-64 + p.x * std::sin(a) + p.y * std::cos(a)), true};
  });
  saveToGallery(turned.picture, "graphs-para-roto");
  EXPECT_GT(count(turned.picture, Colour::fuchsia), 1000);
  Para sheared(0);
  sheared.image(CurveWindow::wide, Colour::aqua, [](const CurvePoint& p) {
    return CurvePoint{p.x + p.y, p.y, true};
  });
  saveToGallery(sheared.picture, "graphs-para-affine");
  // Points with y = 0 do not move under this shear, so aqua covers the yellow starting pixel.
  EXPECT_EQ(sheared.picture.pixelColor(480 + 96, 300), qColour(Colour::aqua));
}

// Takes the same path as Para, with three texts in place of four, and returns the finished
// picture.
QImage polar(int example) {
  resetSharedState();
  PolaModel m;
  m.create(screenW);
  m.activate(W, H);
  CurveDialogModel dlg(polaDialog(), polaDefaults());
  dlg.chooseExample(example);
  CurveTexts t;
  EXPECT_TRUE(dlg.ok(t));
  m.confirm({dlg.checked()[0], dlg.checked()[1], dlg.checked()[2]}, dlg.d(), dlg.multiplier());
  QImage picture = platform::makeBitmap(W, H, Qt::black);
  platform::Canvas canvas(&picture);
  const PolaModel::Start s = m.startCurve(3, W, H, showAxes);
  EXPECT_TRUE(s.started);
  drawFigure(canvas, s.figure);
  std::vector<Segment> segs;
  while (m.run().running()) {
    const CurveTick k = m.tick(W, H);
    if (k.segment) segs.push_back(*k.segment);
  }
  drawSegments(canvas, Colour::yellow, segs);
  return picture;
}

TEST(CurvePictures, PolarCurves) {
  const QImage line = polar(0);
  saveToGallery(line, "graphs-pola-line");
  // r = 3 / cos(t - pi/3) meets the x axis at 6 units (384 px, beyond the
  // window's three fifths: 576) and the y axis at 2 sqrt 3 = 3.46 units.
  EXPECT_EQ(line.pixelColor(480 + 384, 300), qColour(Colour::yellow));
  // 2 sqrt 3 units are 221.7 pixels, rounded to 222 above the origin.
  EXPECT_EQ(line.pixelColor(480, 300 - 222), qColour(Colour::yellow));
  // The line meets this axis only at 384 pixels, so at 300 the axis colour shows through on both
  // sides of the origin.
  EXPECT_EQ(line.pixelColor(480 + 300, 300), qColour(Colour::silver));  // the polar axis
  EXPECT_EQ(line.pixelColor(480 - 300, 300), qColour(Colour::gray));    // the gray x axis
  const QImage rose = polar(10);
  saveToGallery(rose, "graphs-pola-rose");
  // r = 4 sin 5t: a petal's tip at t = pi/10, 256 px from the origin.
  const double tip = M_PI / 10;
  // The tip rounds to 243 pixels right and 79 up. A sample need not fall exactly on it, hence the
  // search in the neighbouring pixels.
  EXPECT_TRUE(near(rose, 480 + static_cast<int>(std::lround(256 * std::cos(tip))),
                   300 - static_cast<int>(std::lround(256 * std::sin(tip))), Colour::yellow));
  // About 275 pixels from the origin in nearly the same direction, some 19 past the tip.
  EXPECT_FALSE(near(rose, 480 + 262, 300 - 85, Colour::yellow));  // just beyond it
  const QImage cochleoid = polar(6);
  saveToGallery(cochleoid, "graphs-pola-cochleoid");
  EXPECT_GT(count(cochleoid, Colour::yellow), 1000);
}

}  // namespace
}  // namespace graphs
