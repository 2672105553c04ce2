// Pictures of the steps of the plane transformations: each animation part
// way and at its end, the immediate images, a direct and inverse pair, the
// changes of axes and their overlay with an image, drawn from the drawing
// lists as the window runs them.
#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "geometry/geodialogmath.h"
#include "geometry/geopassimath.h"
#include "graphs/figurecanvas.h"
#include "support/gallery.h"

using namespace geometry;
using graphs::Colour;
using graphs::Point;
using graphs::qColour;

namespace {

constexpr int W = 800, H = 560;

class StepPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    programLifeValues() = {};
    m.create();
    // Labels are placed by the size of their letters, so the sizes are measured on the canvas that
    // will draw them.
    sizes.widthOfx = canvas.textWidth("x");
    sizes.widthOfX = canvas.textWidth("X");
    sizes.heightOfX = canvas.textHeight("X");
    sizes.widthOfA = canvas.textWidth("A");
    sizes.heightOfA = canvas.textHeight("A");
    sizes.heightOfO = canvas.textHeight("O");
  }
  // Goes through the coordinate dialog so that the model takes over the figure type, and for a
  // circle the radius. The copy made at the end holds the plane before any step, which apply puts
  // back whenever an outcome asks for it.
  void newFigure(int type, int count, int view = 0) {
    CoordinateForm f = openCoordinateDialog(m.state);
    f.clickType(type);
    if (type == figureCircle) f.typeRadius("4");
    acceptCoordinateDialog(f, m.state);
    m.controls.pnumPosition = count;
    m.controls.tipiItem = view;
    graphs::drawFigure(canvas, m.acceptNewFigure(client, sizes));
    planeBitmap = area.copy();
  }
  // set runs between the choice and its confirmation, so the confirmation already finds the
  // changed parameters. It may be left out, and calling an empty std::function would throw, hence
  // the test.
  void choose(int slot, int kind, const std::function<void(SlotParameters&)>& set = {}) {
    m.chooseKind(slot, kind);
    if (set) set(m.state.slot(slot));
    m.kindConfirmed(slot);
  }
  // The window's part of an outcome.
  void apply(const StepOutcome& o) {
    // The order matters. Restoring the plane wipes the previous frame, so it comes first; the two
    // image copies differ in whether the letters are on them; the axes labels are drawn after
    // both, and the axes copy comes last so that it includes them.
    if (o.restorePlane) canvas.draw(0, 0, planeBitmap);
    graphs::drawFigure(canvas, o.drawing);
    if (o.imageBitmapBeforeLetters) imageBitmap = area.copy();
    graphs::drawFigure(canvas, o.letters);
    if (o.savePlaneBitmap) planeBitmap = area.copy();
    if (o.imageBitmapAfterLetters) imageBitmap = area.copy();
    if (o.showAxesLabels) {
      graphs::drawFigure(canvas, {graphs::transparentText(o.xLabel, "x", o.axesLabelColour),
                                  graphs::transparentText(o.yLabel, "y", o.axesLabelColour)});
    }
    if (o.saveAxesBitmap) axesBitmap = area.copy();
  }
  // A step to its end; the picture part way saved as name-part.
  void run(const QString& name, int partTicks = -1) {
    StepOutcome o = steps.continuaClick(client, sizes);
    apply(o);
    for (int t = 0; t < 10000 && !o.ended; ++t) {
      o = steps.tick(client, sizes);
      apply(o);
      // t counts from 0, so 40 saves the picture after the 41st tick, and the default -1 matches
      // none. A step that ends in continuaClick skips the loop and leaves no part picture.
      if (t == partTicks) saveToGallery(area, name + "-part");
    }
    saveToGallery(area, name);
  }
  // Looks for the exact colour in a square of 2 d + 1 pixels a side, so that a line drawn one
  // pixel away through rounding is still found.
  bool near(Point p, Colour c, int d = 1) const {
    for (int dx = -d; dx <= d; ++dx)
      for (int dy = -d; dy <= d; ++dy)
        if (area.pixelColor(p.x + dx, p.y + dy) == qColour(c)) return true;
    return false;
  }
  // Passes a zero centre even for a rotation, whose own drawing rounds offsets from its centre.
  // The two can differ by a pixel, which near absorbs.
  Point screen(long double x, long double y) const {
    return imageToScreen({x, y}, {}, m.frameOf(client));
  }

  GeoWindowModel m;
  GeoSteps steps{m};
  QImage area = platform::makeBitmap(W, H, Qt::black);
  // Paints into area through a pointer, so area has to be declared before it.
  platform::Canvas canvas{&area};
  QImage planeBitmap, imageBitmap, axesBitmap;
  PlaneTextSizes sizes;
  const PlaneFrame client = PlaneFrame::make(W, H, 1, 30, 40);
};

TEST_F(StepPictures, EachAnimationPartWayAndEnded) {
  newFigure(figureTriangle, 1);
  choose(1, kindTranslation, [](SlotParameters& p) { p.translationVector = true; });
  run("geo-step-translation", 40);
  EXPECT_TRUE(near(screen(9, 3), Colour::aqua));
  EXPECT_TRUE(near(screen(12, 7), Colour::gray));  // the vector from A, halfway

  newFigure(figureTriangle, 1);
  choose(1, kindRotation, [](SlotParameters& p) { p.rotationArcs = true; });
  run("geo-step-rotation", 35);
  EXPECT_TRUE(near(screen(-5.7697, 14.6623), Colour::aqua));
  EXPECT_EQ(area.pixelColor(screen(2, -2).x, screen(2, -2).y), qColour(Colour::yellow));

  newFigure(figureTriangle, 1);
  choose(1, kindHomothety, [](SlotParameters& p) {
    p.homothetySign = -1;
    p.homothetyShowCentre = true;
  });
  run("geo-step-homothety", 25);
  // C is 22 right of the centre (-1, 1) and 3 above it: -1 - 1.5 * 22 = -34 and 1 - 1.5 * 3 =
  // -3.5.
  EXPECT_TRUE(near(screen(-34, -3.5), Colour::aqua));
  EXPECT_EQ(area.pixelColor(screen(-1, 1).x, screen(-1, 1).y), qColour(Colour::lime));

  newFigure(figureQuadrilateral, 1);
  choose(1, kindScaling);
  run("geo-step-scaling", 5);
  EXPECT_TRUE(near(screen(22.5, 5.5), Colour::aqua));

  newFigure(figureTriangle, 1);
  choose(1, kindShear, [](SlotParameters& p) { p.shearKX = 1; });
  run("geo-step-shear", 10);
  EXPECT_TRUE(near(screen(26, 11), Colour::aqua));
}

TEST_F(StepPictures, CirclesUnderEachKind) {
  const int kinds[] = {kindTranslation, kindRotation, kindHomothety, kindScaling,
                       kindShear,       kindSymmetry, kindMatrix};
  const char* names[] = {"translation", "rotation", "homothety", "scaling",
                         "shear",       "symmetry", "matrix"};
  for (int i = 0; i < 7; ++i) {
    newFigure(figureCircle, 1);
    // One setter serves all seven runs: it changes only shear and symmetry fields, so the other
    // kinds run with their defaults.
    choose(1, kinds[i], [](SlotParameters& p) {
      p.shearKY = 1;
      p.shearAxis = 1;
      p.symmetryCentreX = -3;
    });
    run(QStringLiteral("geo-step-circle-%1").arg(names[i]), 10);
  }
  // The last one: the default matrix maps (19, 11) to (32, 23.5).
  EXPECT_TRUE(near(screen(32, 23.5), Colour::aqua));
}

TEST_F(StepPictures, ImmediateImagesWithTheirAxes) {
  newFigure(figureTriangle, 1);
  choose(1, kindSymmetry, [](SlotParameters& p) {
    p.symmetryMode = symmetryLine;
    p.symmetryShowAxis = true;
  });
  run("geo-step-symmetry-line");
  EXPECT_TRUE(near(screen(7 * std::sqrt(3.0) - 7.5, 4 + 7.5 * std::sqrt(3.0)), Colour::aqua));
  EXPECT_TRUE(near(screen(0, -3), Colour::red));  // the axis through (0, q)
  // A second point of y = sqrt(3) x - 3, at x = -2, checks the slope as well as q.
  EXPECT_TRUE(near(screen(-2, -3 - 2 * std::sqrt(3.0)), Colour::red));

  newFigure(figureTriangle, 1);
  choose(1, kindSymmetry, [](SlotParameters& p) {
    p.symmetryMode = symmetryPoint;
    p.symmetryCentreX = 3;
    p.symmetryCentreY = -2;
    p.symmetryShowAxis = true;
  });
  run("geo-step-symmetry-point");
  EXPECT_EQ(area.pixelColor(screen(3, -2).x, screen(3, -2).y), qColour(Colour::red));

  newFigure(figureTriangle, 1);
  choose(1, kindMatrix);
  run("geo-step-matrix");
  EXPECT_TRUE(near(screen(24, 19.5), Colour::aqua));
}

TEST_F(StepPictures, ADirectAndInversePair) {
  newFigure(figureTriangle, 2);
  choose(1, kindTranslation);
  choose(2, kindRotation, [](SlotParameters& p) { p.rotationArcs = true; });
  run("geo-step-pair-first");
  run("geo-step-pair-direct");
  // The first image has to survive the second step, so it must be part of the plane that is
  // restored under the later frames.
  EXPECT_TRUE(near(screen(9, 3), Colour::aqua));
  EXPECT_TRUE(near(screen(-0.3043, 6.2880), Colour::lime));
  ASSERT_TRUE(steps.inversaClick());
  run("geo-step-pair-inverse-first");
  run("geo-step-pair-inverse");
  EXPECT_TRUE(near(screen(-5.7697, 14.6623), Colour::aqua));
  EXPECT_TRUE(near(screen(-11.7697, 6.6623), Colour::lime));
}

TEST_F(StepPictures, TheAxesOfEachKindAndTheOverlay) {
  const int kinds[] = {kindTranslation, kindRotation, kindSymmetry,
                       kindHomothety,   kindScaling,  kindShear};
  const char* names[] = {"translation", "rotation", "symmetry", "homothety", "scaling", "shear"};
  for (int i = 0; i < 6; ++i) {
    newFigure(figureTriangle, 1, 1);
    choose(1, kinds[i], [](SlotParameters& p) {
      p.symmetryMode = symmetryDiagonal;
      p.shearKX = 1;
      p.rotationAngle = 30;
    });
    run(QStringLiteral("geo-axes-%1").arg(names[i]));
  }
  // The shear's new y axis: through (0, 0) and (H, H).
  EXPECT_TRUE(near({400 + 100, 280 - 100}, Colour::aqua));
  // Run again because the loop ended with the shear, and the overlay below needs the translation's
  // axes.
  newFigure(figureTriangle, 1, 1);
  choose(1, kindTranslation);
  run("geo-axes-translation");
  // This point lies on the new y axis, x = 6, and the next one on the new x axis, y = 8.
  EXPECT_TRUE(near({460, 150}, Colour::aqua));
  EXPECT_TRUE(near({600, 200}, Colour::aqua));
  // Kept apart from the member, which a later run may overwrite.
  const QImage axes = axesBitmap;

  newFigure(figureTriangle, 1, 0);
  choose(1, kindHomothety);
  run("geo-step-before-overlay");
  ASSERT_TRUE(steps.controls.sovraEnabled);
  // sovra: the axes' picture, then the image's ORed on it.
  canvas.draw(0, 0, axes);
  // Black has no colour bits set, so ORing leaves the axes visible wherever the image is black; a
  // plain copy would erase them. The axes go first as a plain copy, to clear what the last run
  // left.
  canvas.draw(0, 0, imageBitmap, platform::CopyMode::Or);
  saveToGallery(area, "geo-step-overlay");
  EXPECT_TRUE(near({460, 150}, Colour::aqua));
  // The homothety takes A to (-1 + 1.5 * 16, 1 + 1.5 * 10) = (23, 16), so this point comes from
  // the image and (460, 150) from the axes.
  EXPECT_TRUE(near(screen(23, 16), Colour::aqua));
}

}  // namespace
