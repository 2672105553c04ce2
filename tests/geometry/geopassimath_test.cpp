/*
 * Checks the plane transformations from the bare arithmetic up to the window's step command. A
 * GeoState holding the source figure and one slot's parameters goes through the exact image, the
 * screen conversion, the animation frames and the drawing, and each result is compared with worked
 * values. The later tests drive GeoSteps over a GeoWindowModel: a new figure is accepted, a kind
 * is chosen for each slot, and the step is started and ticked to its end. Model and steps share
 * their state, so a finished step changes the source, sequence direction and buttons the next one
 * starts from.
 */
#include "geometry/geopassimath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/texttables.h"
#include "geometry/geodialogmath.h"

using namespace geometry;
using graphs::Colour;
using graphs::Point;
using graphs::Shape;

namespace {

// Half the cross product of the edges leaving vertex 0. The sign carries the orientation: 23.5 for
// the default triangle, -23.5 after a reflection, and 23.5 x 1.5 x 1.5 = 52.875 after a homothety
// of ratio 1.5 or -1.5.
long double signedArea(const GeoState& s) {
  return 0.5L * ((s.imageX[1] - s.imageX[0]) * (s.imageY[2] - s.imageY[0]) -
                 (s.imageX[2] - s.imageX[0]) * (s.imageY[1] - s.imageY[0]));
}

// The default triangle in the step record of slot 1.
GeoState triangleStep(int kind, const std::function<void(SlotParameters&)>& set) {
  // The kind and slot are fixed before the setter runs, so it changes parameters of slot 1 and
  // leaves the rest at the defaults of create(). No image is computed here; callers do that with
  // computeExactImage or prepareStep.
  GeoState s;
  s.create();
  // All four entries are copied although a triangle uses three, because the frames also draw a
  // fourth point.
  for (int i = 0; i < 4; ++i) {
    s.sourceX[i] = s.vertexX[i];
    s.sourceY[i] = s.vertexY[i];
  }
  s.currentSlot = 1;
  s.currentKind = kind;
  set(s.slot(1));
  return s;
}

struct ImageCase {
  const char* name;
  int kind;
  std::function<void(SlotParameters&)> set;
  // Expected images of vertex 0, which starts at (15, 11), and vertex 2, which starts at (21, 4),
  // then the signed area. The area brings vertex 1 into the check without listing its coordinates.
  double ax, ay, cx, cy, area;
};

// The defaults can be followed by hand. Rotation by 70 degrees about (2, -2) takes x = 15 to 2 +
// 13 cos 70 - 13 sin 70 = -5.7697. Homothety 1.5 about (-1, 1) takes it to -1 + 1.5 x 16 = 23. An
// axis at 90 degrees has no finite slope, so it gets a row of its own.
TEST(ExactImage, EveryKindMapsTheDefaultTriangle) {
  const double r3 = std::sqrt(3.0);
  const auto none = [](SlotParameters&) {};
  const ImageCase cases[] = {
      {"translation", kindTranslation, none, 9, 3, 15, -4, 23.5},
      {"rotation", kindRotation, none, -5.7697, 14.6623, 2.8602, 17.9063, 23.5},
      {"point", kindSymmetry,
       [](SlotParameters& p) { p.symmetryCentreX = 3, p.symmetryCentreY = -2; }, -9, -15, -15, -8,
       23.5},
      {"x = 3", kindSymmetry,
       [](SlotParameters& p) { p.symmetryMode = symmetryVertical, p.symmetryCentreX = 3; }, -9, 11,
       -15, 4, -23.5},
      {"y = -x", kindSymmetry, [](SlotParameters& p) { p.symmetryMode = symmetryAntiDiagonal; },
       -11, -15, -4, -21, -23.5},
      {"60 degrees", kindSymmetry, [](SlotParameters& p) { p.symmetryMode = symmetryLine; },
       7 * r3 - 7.5, 4 + 7.5 * r3, -4.4378, 18.6865, -23.5},
      {"90 degrees", kindSymmetry,
       [](SlotParameters& p) { p.symmetryMode = symmetryLine, p.symmetryAngle = 90; }, -15, 11, -21,
       4, -23.5},
      {"homothety 1.5", kindHomothety, none, 23, 16, 32, 5.5, 52.875},
      {"homothety -1.5", kindHomothety, [](SlotParameters& p) { p.homothetySign = -1; }, -25, -14,
       -34, -3.5, 52.875},
      {"scaling", kindScaling, none, 22.5, 5.5, 31.5, 2, 17.625},
      {"shear x +2", kindShear, [](SlotParameters& p) { p.shearKX = 2, p.shearKY = 5; }, 37, 11, 29,
       4, 23.5},
      {"shear y -2", kindShear,
       [](SlotParameters& p) {
         // shearKX is set to 5 as a decoy: with axis 1 the y factor alone must count. Sign index 1
         // makes it negative, so y = 11 - 2 x 15 = -19.
         p.shearKX = 5, p.shearKY = 2, p.shearAxis = 1, p.shearSignIndex = 1;
       },
       15, -19, 21, -38, 23.5},
      {"default matrix", kindMatrix, none, 24, 19.5, 36, 15, 70.5},
      {"preset Simmetria", kindMatrix,
       [](SlotParameters& p) { p.matrixValues = {-2, 0, -1, -3, -1, 0}; }, -13, -18, -6, -24,
       -23.5},
      {"singular", kindMatrix, [](SlotParameters& p) { p.matrixValues = {0, 1, 2, 0, 2, 4}; }, 37,
       74, 29, 58, 0},
  };
  for (const ImageCase& c : cases) {
    SCOPED_TRACE(c.name);
    GeoState s = triangleStep(c.kind, c.set);
    // The singular matrix must still give an image: x + 2y = 37 and 2x + 4y = 74 for the first
    // vertex. The triangle collapses onto a line and its area is 0.
    computeExactImage(s);
    EXPECT_NEAR(s.imageX[0], c.ax, 1e-4);
    EXPECT_NEAR(s.imageY[0], c.ay, 1e-4);
    EXPECT_NEAR(s.imageX[2], c.cx, 1e-4);
    EXPECT_NEAR(s.imageY[2], c.cy, 1e-4);
    EXPECT_NEAR(signedArea(s), c.area, 1e-3);
  }
}

// For a circle the vertex arrays change meaning: entry 0 is the centre and X[1] the radius. A
// scaling turns the circle into an ellipse, so entries 2 and 3 take two opposite corners of its
// box.
TEST(ExactImage, ACircleKeepsItsRadiusAndTheScalingItsBox) {
  GeoState s = triangleStep(kindHomothety, [](SlotParameters& p) { p.homothetySign = -1; });
  s.isCircle = true;
  s.sourceX = {15, 4, 0, 0};
  s.sourceY = {11, 4, 0, 0};
  computeExactImage(s);
  EXPECT_FLOAT_EQ(s.imageX[0], -25);
  EXPECT_FLOAT_EQ(s.imageY[0], -14);
  EXPECT_FLOAT_EQ(s.imageX[1], 6);  // |k| r, never negative
  s.currentKind = kindScaling;
  computeExactImage(s);
  EXPECT_FLOAT_EQ(s.imageX[0], 22.5f);
  EXPECT_FLOAT_EQ(s.imageY[0], 5.5f);
  // The scaling leaves the source radius here; the stretched half axes are seen in the box: 22.5
  // -+ 4 x 1.5 gives 16.5 and 28.5, and 5.5 -+ 4 x 0.5 gives 3.5 and 7.5.
  EXPECT_FLOAT_EQ(s.imageX[1], 4);
  EXPECT_FLOAT_EQ(s.imageX[2], 16.5f);
  EXPECT_FLOAT_EQ(s.imageY[2], 3.5f);
  EXPECT_FLOAT_EQ(s.imageX[3], 28.5f);
  EXPECT_FLOAT_EQ(s.imageY[3], 7.5f);
}

// The axis is left in the transform fields as well as applied to the points. The second half
// reuses the same state, so the vertical axis has to replace the angle of 60 from the first call
// with 90.
TEST(ExactImage, TheSymmetryWritesItsAxisInTheStepRecord) {
  GeoState s = triangleStep(kindSymmetry, [](SlotParameters& p) { p.symmetryMode = symmetryLine; });
  computeExactImage(s);
  EXPECT_EQ(s.transformAngle, 60);
  EXPECT_EQ(s.transformCentreY, -3);
  s.slot(1).symmetryMode = symmetryVertical;
  s.slot(1).symmetryCentreX = 4;
  computeExactImage(s);
  EXPECT_EQ(s.transformDx, 4);
  EXPECT_EQ(s.transformAngle, 90);
}

// The text is cut after formatting, not rounded again: 1234.56 becomes 1234.6, five characters
// leave "1234." and the bare point goes, giving 1234 and not 1235. The minus sign counts among the
// five, but whole digits are kept even beyond them, as in -123456.
TEST(CoordinateText, OneDecimalCutToFiveWithoutLosingWholeDigits) {
  EXPECT_EQ(coordinateText(9), "9.0");
  EXPECT_EQ(coordinateText(-5.7697), "-5.8");
  EXPECT_EQ(coordinateText(1234.56), "1234");
  EXPECT_EQ(coordinateText(12345.6), "12345");
  EXPECT_EQ(coordinateText(-123.4), "-123");
  EXPECT_EQ(coordinateText(-123456), "-123456");
}

// ---------------------------------------------------------------------------

TEST(ImageToScreen, OnlyTheRotationTakesItsCentre) {
  // A symmetry is used first because its record holds transform values too, and these must not
  // shift the picture. The image (4.62, 16.99) lies 10 pixels per unit from the middle (400, 280),
  // giving (446, 110); zoom divisor 3 divides the offsets, giving (415, 223).
  GeoState s = triangleStep(kindSymmetry, [](SlotParameters& p) { p.symmetryMode = symmetryLine; });
  computeExactImage(s);
  const PlanePoint a{s.imageX[0], s.imageY[0]};
  EXPECT_EQ(imageToScreen(a, screenCentre(s), PlaneFrame::make(800, 560, 1)), (Point{446, 110}));
  EXPECT_EQ(imageToScreen(a, screenCentre(s), PlaneFrame::make(800, 560, 3)), (Point{415, 223}));
  s.currentKind = kindRotation;
  s.transformCentreX = 2;
  s.transformCentreY = -2;
  // With a rotation the offset is taken from the centre and the centre's own offset is added back,
  // each rounded to pixels first. The y value below comes to 206.5 and is expected as the even
  // 206.
  EXPECT_EQ(screenCentre(s).x, 2);
  // Offsets from the centre at 50 %: x 400 + (20 - 78) / 2, y Round(280 + (-167 + 20) / 2).
  EXPECT_EQ(imageToScreen({-5.7697, 14.6623}, screenCentre(s), PlaneFrame::make(800, 560, 2)),
            (Point{371, 206}));
}

// The borders themselves count as outside: x must lie strictly between 0 and 800, y strictly
// between 40 and 530, which is 560 less 30. In the second list the last point alone is inside, so
// four are counted.
TEST(OffScreen, CountsThePointsOutsideTheDrawingArea) {
  const PlaneFrame f = PlaneFrame::make(800, 560, 1, 30, 40);
  EXPECT_EQ(offScreenPoints({{1, 41}, {799, 529}}, f), 0);
  EXPECT_EQ(offScreenPoints({{0, 100}, {800, 100}, {100, 40}, {100, 530}, {5, 50}}, f), 4);
}

// ---------------------------------------------------------------------------

struct FrameCase {
  const char* name;
  int kind;
  std::function<void(SlotParameters&)> set;
  // Both ends of the path are normally frames, so a rotation by 70 in steps of one degree has 71.
  std::size_t frames;
  // The parameter of the last frame: the distance along the longer component for a translation,
  // the angle for a rotation, the signed ratio for a homothety, the x factor for a scaling and the
  // signed factor for a shear.
  double lastParameter;
};

// Homothety, scaling and shear advance by 0.05. A homothety starts at ratio 1 and passes through 0
// to reach a negative one: from 1 to -1.5 is 2.5 / 0.05 = 50 steps, so 51 frames. Translations
// advance by 0.1.
TEST(Animation, FrameCounts) {
  const auto none = [](SlotParameters&) {};
  const FrameCase cases[] = {
      {"translation (-6, -8)", kindTranslation, none, 81, 8.0},
      {"translation (10, 0)", kindTranslation,
       [](SlotParameters& p) { p.translationDx = 10, p.translationDy = 0; }, 100, 9.9},
      {"translation (0, 0)", kindTranslation,
       [](SlotParameters& p) { p.translationDx = 0, p.translationDy = 0; }, 0, 0},
      {"rotation 70", kindRotation, none, 71, 70},
      {"rotation -30", kindRotation, [](SlotParameters& p) { p.rotationAngle = -30; }, 31, -30},
      {"rotation 0", kindRotation, [](SlotParameters& p) { p.rotationAngle = 0; }, 1, 0},
      {"homothety 1.5", kindHomothety, none, 11, 1.5},
      {"homothety -1.5", kindHomothety, [](SlotParameters& p) { p.homothetySign = -1; }, 51, -1.5},
      {"homothety 0.5", kindHomothety, [](SlotParameters& p) { p.homothetyRatio = 0.5f; }, 11, 0.5},
      {"homothety -0.5", kindHomothety,
       [](SlotParameters& p) { p.homothetyRatio = 0.5f, p.homothetySign = -1; }, 31, -0.5},
      {"scaling (1.5, 0.5)", kindScaling, none, 11, 1.5},
      {"scaling (1, 1)", kindScaling, [](SlotParameters& p) { p.dilatationX = p.dilatationY = 1; },
       1, 1},
      {"shear 2", kindShear, [](SlotParameters& p) { p.shearKX = 2; }, 41, 2},
      {"shear 0", kindShear, none, 1, 0},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    GeoState s = triangleStep(c.kind, c.set);
    // prepareStep has to come before animationFrames, which reads the step record it fills.
    prepareStep(s);
    const std::vector<FramePoints> frames = animationFrames(s);
    ASSERT_EQ(frames.size(), c.frames);
    // A translation by nothing has no frames, and front() or back() of an empty vector is
    // undefined.
    if (!frames.empty()) {
      // The first frame is the unmoved figure, whatever the kind.
      EXPECT_NEAR(frames.front().points[0].x, 15, 1e-9);
      EXPECT_NEAR(frames.back().parameter, c.lastParameter, 1e-4);
    }
  }
}

TEST(Animation, TheLastFrameMeetsTheExactImage) {
  const auto none = [](SlotParameters&) {};
  const std::pair<int, std::function<void(SlotParameters&)>> cases[] = {
      {kindTranslation, none},
      {kindRotation, none},
      {kindRotation, [](SlotParameters& p) { p.rotationAngle = -45; }},
      {kindHomothety, [](SlotParameters& p) { p.homothetySign = -1; }},
      {kindScaling, none},
      {kindShear, [](SlotParameters& p) { p.shearKY = 2, p.shearAxis = 1, p.shearSignIndex = 1; }},
  };
  for (const auto& [kind, set] : cases) {
    SCOPED_TRACE(kind);
    GeoState s = triangleStep(kind, set);
    prepareStep(s);
    // back() refers into a temporary vector, so the frame is copied; a reference would dangle
    // after this line.
    const FramePoints last = animationFrames(s).back();
    computeExactImage(s);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(last.points[i].x, s.imageX[i], 0.06);
      EXPECT_NEAR(last.points[i].y, s.imageY[i], 0.06);
    }
  }
}

TEST(Animation, FramesDrawConstructionLinesAndTheImage) {
  const PlaneFrame f = PlaneFrame::make(800, 560, 1);
  GeoState s = triangleStep(kindRotation, [](SlotParameters& p) { p.rotationArcs = true; });
  prepareStep(s);
  // For a rotation the index equals the angle: frame 1 stands at one degree, still without arcs,
  // and frame 40 at 40 degrees, with one arc for each vertex.
  const std::vector<FramePoints> frames = animationFrames(s);
  const graphs::Figure early = drawFrame(s, frames[1], f, {});
  const graphs::Figure late = drawFrame(s, frames[40], f, {});
  auto count = [](const graphs::Figure& fig, Shape::Kind k) {
    return std::count_if(fig.begin(), fig.end(), [k](const Shape& sh) { return sh.kind == k; });
  };
  EXPECT_EQ(count(early, Shape::Kind::arc), 0);  // arcs once past one degree
  EXPECT_EQ(count(late, Shape::Kind::arc), 3);
  EXPECT_EQ(count(late, Shape::Kind::ellipse), 1);  // the yellow centre disc
  // The figure's outline is the last shape but one, so a change in drawing order breaks this
  // lookup. It is a closed line of five points: four vertices and the first again.
  const Shape& line = late[late.size() - 2];
  EXPECT_EQ(line.pen, Colour::aqua);
  ASSERT_EQ(line.points.size(), 5u);
  EXPECT_EQ(line.points[0], line.points[4]);
  EXPECT_EQ(line.points[3], line.points[2]);  // a triangle repeats C

  // A circle scaled by (1.5, 0.5): the ellipse's box at the end.
  GeoState c = triangleStep(kindScaling, [](SlotParameters&) {});
  c.isCircle = true;
  c.sourceX = {15, 4, 0, 0};
  c.sourceY = {11, 4, 0, 0};
  prepareStep(c);
  const graphs::Figure end = drawFrame(c, animationFrames(c).back(), f, {});
  const auto arc = std::find_if(end.begin(), end.end(),
                                [](const Shape& sh) { return sh.kind == Shape::Kind::arc; });
  ASSERT_NE(arc, end.end());
  // The centre (22.5, 5.5) falls at (625, 225) on the screen. The half axes are 40 x 1.5 = 60 and
  // 40 x 0.5 = 20 pixels.
  EXPECT_EQ(arc->points[0], (Point{565, 205}));
  EXPECT_EQ(arc->points[1], (Point{685, 245}));
  // The homothety -1.5 of the circle.
  GeoState h = triangleStep(kindHomothety, [](SlotParameters& p) { p.homothetySign = -1; });
  h.isCircle = true;
  h.sourceX = c.sourceX;
  h.sourceY = c.sourceY;
  prepareStep(h);
  const graphs::Figure hend = drawFrame(h, animationFrames(h).back(), f, {});
  const auto harc = std::find_if(hend.begin(), hend.end(),
                                 [](const Shape& sh) { return sh.kind == Shape::Kind::arc; });
  ASSERT_NE(harc, hend.end());
  EXPECT_EQ(harc->points[0], (Point{400 - 250 - 60, 280 + 140 - 60}));
  EXPECT_EQ(harc->points[1], (Point{400 - 250 + 60, 280 + 140 + 60}));
}

// ---------------------------------------------------------------------------

TEST(AxesChange, MatricesAndReferencePoints) {
  const PlaneFrame f = PlaneFrame::make(800, 560, 1);
  const PlaneTextSizes sizes;
  const auto ref = axesReferencePoints(f, sizes);
  // The reference points are in pixels from the origin with y upward. Entries 10 and 11 are the
  // positions of the x and y labels, as the diagonal symmetry further down shows.
  EXPECT_EQ(ref[1].y, 280);
  EXPECT_EQ(ref[10].x, 140);
  EXPECT_EQ(ref[10].y, 6);
  EXPECT_EQ(ref[11].x, -4);

  GeoState s = triangleStep(kindTranslation, [](SlotParameters&) {});
  NewAxes a = drawNewAxes(axesMatrix(s), ref, Colour::aqua, f);
  // The axes move against the figure: a translation by (-6, -8) puts the new origin at (+6, +8),
  // on the screen (460, 200). The figure then reads in the new axes as if it had been translated
  // itself.
  EXPECT_EQ(a.screen[0].x, 460);
  EXPECT_EQ(a.screen[2].y, 200);
  EXPECT_EQ(a.screen[4], (Point{470, 200}));

  s.currentKind = kindScaling;
  const PlaneFrame half = PlaneFrame::make(800, 560, 2);
  a = drawNewAxes(axesMatrix(s), axesReferencePoints(half, sizes), Colour::aqua, half);
  EXPECT_NEAR(a.image[3].x, 1.5 * 280, 1e-9);
  // One unit on the x axis is 10 pixels, stretched by 1.5 and halved by the zoom: 7.5, rounded to
  // 8.
  EXPECT_EQ(a.screen[4], (Point{408, 280}));

  s.currentKind = kindRotation;
  s.slot(1).rotationAngle = 90;
  a = drawNewAxes(axesMatrix(s), ref, Colour::aqua, f);
  // A rotation of the figure by +90 degrees turns the axes by -90, hence the directions checked
  // here.
  EXPECT_GT(a.screen[4].y, a.screen[5].y);  // the x arrowhead points down
  EXPECT_EQ(a.screen[4].x, 400);
  EXPECT_GT(a.screen[7].x, a.screen[8].x);  // the y arrowhead points right

  s.currentKind = kindSymmetry;
  s.slot(1).symmetryMode = symmetryDiagonal;
  a = drawNewAxes(axesMatrix(s), ref, Colour::aqua, f);
  // The reflection in y = x swaps the label's offsets: (140, 6) becomes (6, 140), which is (400 +
  // 6, 280 - 140) on the screen.
  EXPECT_EQ(a.xLabel, (Point{406, 140}));  // beside the vertical axis
  EXPECT_EQ(a.yLabel, (Point{540, 284}));

  // y = m x + q at 60 degrees, q -3: m = tan 60, w = 4.
  s.slot(1).symmetryMode = symmetryLine;
  const auto m = axesMatrix(s);
  const double t = std::sqrt(3.0);
  // Each row of the matrix is the constant term, then the factors of x and y. With w = 1 + m * m,
  // the first row is (-2 m q, 1 - m * m, 2 m) / w and the second (2 q, 2 m, m * m - 1) / w.
  const double expected[6] = {6 * t / 4, -2.0 / 4, 2 * t / 4, -6.0 / 4, 2 * t / 4, 2.0 / 4};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(m[i], expected[i], 1e-5) << i;
}

// ---------------------------------------------------------------------------
// The step command on the window's model.

class Steps : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    // These values are kept outside the model, so create() alone would leave those of the
    // preceding test.
    programLifeValues() = {};
    m.create();
  }
  // count is the number of transformations in the sequence; view 0 moves the figure, view 1
  // changes the axes. Slot parameters set beforehand survive this call.
  void newFigure(int count, int view = 0) {
    m.controls.pnumPosition = count;
    m.controls.tipiItem = view;
    m.acceptNewFigure(client, {});
  }
  void choose(int slot, int kind) {
    m.chooseKind(slot, kind);
    m.kindConfirmed(slot);
  }
  // One step to its end; the number of ticks it took.
  int run() {
    // The click may already end the step, as with a symmetry or a change of axes; the result is
    // then 0 ticks. The limit of 10000 stops a step that does not finish from hanging the test.
    StepOutcome o = steps.continuaClick(client, {});
    int ticks = 0;
    while (!o.ended && ticks < 10000) {
      o = steps.tick(client, {});
      ++ticks;
    }
    last = o;
    return ticks;
  }
  // Coordinates of vertex v after stage s, as shown in the table. Stages 1 and 2 belong to the
  // direct sequence, 3 and 4 to the inverse; an unused cell gives a bare ";".
  std::string stage(int v, int s) const {
    return m.state.stageXText[v][s] + ";" + m.state.stageYText[v][s];
  }

  GeoWindowModel m;
  // Works on the m declared above, which must therefore be constructed first.
  GeoSteps steps{m};
  StepOutcome last;
  const PlaneFrame client = PlaneFrame::make(800, 560, 1, 30, 40);
};

TEST_F(Steps, OneTranslationByNothingEndsAtItsFirstTick) {
  m.state.slot(1).translationDx = m.state.slot(1).translationDy = 0;
  newFigure(1);
  choose(1, kindTranslation);
  // There are no frames to show, yet the end of a step still needs a tick of its own.
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(stage(0, 1), "15.0;11.0");
  EXPECT_EQ(stage(2, 1), "21.0;4.0");
  EXPECT_EQ(stage(3, 1), ";");  // a triangle has no D
  EXPECT_TRUE(last.imageBitmapBeforeLetters);
  EXPECT_TRUE(last.savePlaneBitmap);
  EXPECT_EQ(steps.controls.label2Text, m.state.kindNames[kindTranslation]);
  EXPECT_TRUE(m.controls.cancellaEnabled);
  EXPECT_FALSE(m.controls.continuaEnabled);
  EXPECT_FALSE(steps.stepRunning());
}

TEST_F(Steps, ADirectAndInversePairFillsTheFourStages) {
  newFigure(2);
  choose(1, kindTranslation);
  choose(2, kindRotation);
  EXPECT_EQ(run(), 82);  // 81 frames and the end
  EXPECT_EQ(last.letters.front().pen, Colour::aqua);
  EXPECT_EQ(stage(0, 1), "9.0;3.0");
  EXPECT_TRUE(m.controls.continuaEnabled);
  EXPECT_FALSE(m.state.startFromFigure);

  // The second step: inversa is refused until it ends.
  steps.continuaClick(client, {});
  EXPECT_EQ(m.controls.statusRow, statusPressRow);
  EXPECT_TRUE(m.controls.tinversaShown);
  // A refused click returns false and leaves the running step as it was, so the ticks below can
  // finish it.
  EXPECT_FALSE(steps.inversaClick());
  EXPECT_TRUE(steps.controls.panel1Shown);
  EXPECT_EQ(steps.controls.panel1Text, sequenceText(true));
  StepOutcome o;
  // run() cannot be used here: it would press continua again on a step already started.
  for (int i = 0; i < 1000 && !o.ended; ++i) o = steps.tick(client, {});
  EXPECT_EQ(o.letters.front().pen, Colour::lime);
  // The rotation starts from the translated point (9, 3): x = 2 + 7 cos 70 - 5 sin 70 = -0.3.
  EXPECT_EQ(stage(0, 2), "-0.3;6.3");
  EXPECT_NEAR(m.state.imageX[2], 8.3257, 1e-4);
  EXPECT_NEAR(m.state.imageY[2], 9.5320, 1e-4);
  EXPECT_TRUE(m.state.startFromFigure);

  ASSERT_TRUE(steps.inversaClick());
  run();
  EXPECT_EQ(last.letters.front().pen, Colour::aqua);
  EXPECT_EQ(steps.controls.panel1Text, sequenceText(false));
  // The inverse order rotates the original figure first, so stage 3 equals the plain rotation; the
  // translation then takes x from -5.77 to -11.77.
  EXPECT_EQ(stage(0, 3), "-5.8;14.7");
  run();
  EXPECT_EQ(last.letters.front().pen, Colour::lime);
  EXPECT_NEAR(m.state.imageX[0], -11.7697, 1e-4);
  EXPECT_NEAR(m.state.imageY[2], 9.9063, 1e-4);
  EXPECT_EQ(stage(2, 4), "-3.1;9.9");
  EXPECT_TRUE(m.state.directSequence);
  EXPECT_FALSE(m.controls.inversaEnabled);
  EXPECT_EQ(stage(0, 1), "9.0;3.0");  // the direct stages stay
}

TEST_F(Steps, HomothetyThenSymmetryAndTheReverse) {
  m.state.slot(2).symmetryMode = symmetryDiagonal;
  newFigure(2);
  choose(1, kindHomothety);
  choose(2, kindSymmetry);
  run();
  // Stepping from the homothety's image, (23, 16) is mirrored to (16, 23).
  EXPECT_EQ(run(), 0);  // the symmetry ends at once
  EXPECT_TRUE(last.ended);
  EXPECT_NEAR(m.state.imageX[0], 16, 1e-4);
  EXPECT_NEAR(m.state.imageY[0], 23, 1e-4);
  EXPECT_NEAR(signedArea(m.state), -52.875, 1e-3);
  ASSERT_TRUE(steps.inversaClick());
  run();
  run();
  // In the other order (15, 11) becomes (11, 15) first, then -1 + 1.5 x 12 = 17 and 1 + 1.5 x 14 =
  // 22, so the two orders give different figures.
  EXPECT_NEAR(m.state.imageX[0], 17, 1e-4);
  EXPECT_NEAR(m.state.imageY[0], 22, 1e-4);
  EXPECT_NEAR(m.state.imageX[2], 6.5, 1e-4);
  EXPECT_NEAR(m.state.imageY[2], 31, 1e-4);
}

TEST_F(Steps, AFigureOffTheScreenIsNamedAndGoesOn) {
  m.state.slot(1).translationDx = 60;
  m.state.slot(2).translationDx = -60;
  newFigure(2);
  choose(1, kindTranslation);
  choose(2, kindTranslation);
  run();
  // A shift of 60 units is 600 pixels, beyond the 400 from the middle to the edge, so all three
  // vertices are out. The sequence must still go on, since the next step can bring the figure
  // back.
  EXPECT_EQ(m.state.offScreenCount, 3);
  EXPECT_EQ(m.controls.statusRow, 48);
  EXPECT_TRUE(m.controls.continuaEnabled);
  run();
  EXPECT_EQ(m.state.offScreenCount, 0);
  EXPECT_EQ(stage(0, 2), "15.0;-5.0");  // both slots keep dy -8
}

TEST_F(Steps, AnAxesChangeDrawsTheNewAxesAndFillsStageOne) {
  const int kinds[] = {kindTranslation, kindRotation, kindHomothety};
  // Coordinates of the unmoved vertex (15, 11) read in the new axes. The rotation is taken about
  // the origin here, not about (2, -2), giving -5.2. The homothety axes have their origin at (-1,
  // 1) and units 1.5 times as long: (15 + 1) / 1.5 = 10.7.
  const char* expected[] = {"9.0;3.0", "-5.2;17.9", "10.7;6.7"};
  for (int i = 0; i < 3; ++i) {
    newFigure(2, 1);  // Assi forces one step
    EXPECT_EQ(m.state.transformCount, 1);
    choose(1, kinds[i]);
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(last.saveAxesBitmap);
    EXPECT_TRUE(last.showAxesLabels);
    EXPECT_EQ(stage(0, 1), expected[i]);
    EXPECT_EQ(steps.controls.label3Text, m.state.kindNames[kinds[i]]);
    EXPECT_FALSE(m.controls.inversaEnabled);
  }
  // The axes change stores its matrix in the slot's matrix parameters; these are the values of the
  // last kind, the homothety.
  EXPECT_EQ(m.state.slot(1).matrixValues, (std::array<Single, 6>{-1, 1.5f, 0, 1, 0, 1.5f}));
  EXPECT_EQ(m.state.axesChangeCount, 3);
  EXPECT_FALSE(steps.controls.sovraEnabled);  // no figure image saved yet

  newFigure(1, 0);
  choose(1, kindSymmetry);
  run();
  EXPECT_TRUE(last.imageBitmapAfterLetters);
  EXPECT_TRUE(steps.controls.sovraEnabled);
}

// The overlay needs both an axes picture and the image of a one-step figure. The axes are made
// first, so that the two-step sequence is the one reason left for the button to stay off.
TEST_F(Steps, TwoStepSequencesSaveNoImageForTheOverlay) {
  newFigure(1, 1);
  choose(1, kindTranslation);
  run();
  newFigure(2, 0);
  choose(1, kindSymmetry);
  choose(2, kindSymmetry);
  run();
  run();
  EXPECT_FALSE(last.imageBitmapAfterLetters);
  EXPECT_EQ(m.state.figureChangeCount, 2);
  EXPECT_FALSE(steps.controls.sovraEnabled);
}

TEST_F(Steps, ACircleShowsItsCentreOnly) {
  CoordinateForm f = openCoordinateDialog(m.state);
  f.clickType(figureCircle);
  f.typeRadius("4");
  acceptCoordinateDialog(f, m.state);
  m.state.slot(1).homothetySign = -1;
  newFigure(1);
  choose(1, kindHomothety);
  // 51 frames from ratio 1 to -1.5, and the tick that ends the step.
  EXPECT_EQ(run(), 52);
  EXPECT_TRUE(last.letters.empty());
  EXPECT_EQ(stage(0, 1), "-25.0;-14.0");
  // X[1] holds the radius, not a vertex, so it must not appear in the table as a coordinate.
  EXPECT_EQ(stage(1, 1), ";");
  EXPECT_FLOAT_EQ(m.state.imageX[1], 6);
}

TEST_F(Steps, ARunningStepHoldsTheZoomAndAnAbandonedOneGivesTheButtonsBack) {
  newFigure(2);
  choose(1, kindTranslation);
  choose(2, kindRotation);
  run();
  // Set by hand so that the next checks can tell the step's own locking and restoring from a
  // button that was off before.
  m.controls.czoomEnabled = true;
  steps.continuaClick(client, {});
  ASSERT_TRUE(steps.stepRunning());
  EXPECT_FALSE(m.controls.czoomEnabled);  // a new zoom would redraw under the frames
  EXPECT_FALSE(steps.controls.nuovaEnabled);
  steps.abandonStep();
  EXPECT_FALSE(steps.stepRunning());
  EXPECT_TRUE(steps.controls.nuovaEnabled);
  EXPECT_TRUE(m.controls.cancellaEnabled);
  EXPECT_TRUE(m.controls.czoomEnabled);
  EXPECT_EQ(m.controls.kindEnabled, (std::array<bool, 2>{true, true}));
  // The abandoned step leaves the sequence half done, so continua stays off until cancella starts
  // it afresh.
  EXPECT_FALSE(m.controls.continuaEnabled);
  EXPECT_FALSE(m.controls.inversaEnabled);
  EXPECT_FALSE(m.controls.tinversaShown);
  EXPECT_TRUE(m.state.startFromFigure);
  EXPECT_TRUE(m.state.directSequence);
  // cancella starts the direct sequence again from the figure.
  m.cancellaClick(client, {});
  run();
  EXPECT_EQ(stage(0, 1), "9.0;3.0");
}

TEST_F(Steps, TheNewAxesKeepTheirLabelsUntilTheScreenIsCleared) {
  newFigure(1, 1);
  choose(1, kindTranslation);
  run();
  EXPECT_TRUE(m.controls.newAxesLabelsShown);
  m.cancellaClick(client, {});
  EXPECT_FALSE(m.controls.newAxesLabelsShown);
}

}  // namespace
