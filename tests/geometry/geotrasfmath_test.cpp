/*
 * Tests the plane of the transformations as plain data, with no window and no canvas. The first
 * part follows the parameters of the two slots through their dialogs and through a closed and
 * reopened window. The second checks screen positions on a client of 800 x 560, looking up shapes
 * in the drawing lists. The last part runs the window's commands on GeoWindowModel, where a kind
 * is first chosen and then confirmed or cancelled, and works out the layout of the bottom bar.
 */
#include "geometry/geotrasfmath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "geometry/geodialogmath.h"

using namespace geometry;
using graphs::Point;
using graphs::Shape;

namespace {

class GeoStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // create reads the values that outlive a window, so they have to be reset first, or the slots
    // would not start from the defaults.
    resetSharedState();
    programLifeValues() = {};
    state.create();
  }
  GeoState state;
};

TEST_F(GeoStateTest, ANewWindowHoldsTheDefaultsInBothSlots) {
  EXPECT_EQ(state.figureType, figureTriangle);
  EXPECT_FALSE(state.isCircle);
  EXPECT_EQ(state.vertexX, (std::array<int, 4>{15, 10, 21, 19}));
  EXPECT_EQ(state.vertexY, (std::array<int, 4>{11, 9, 4, 9}));
  EXPECT_TRUE(state.clearForNewFigure);
  EXPECT_TRUE(state.clearPlane);
  EXPECT_EQ(state.zoomDivisor, 1);
  EXPECT_EQ(state.currentSlot, 1);
  EXPECT_EQ(viewMode, 0);
  // Both slots start equal, because no dialog has stored a value for either of them yet.
  for (int s = 1; s <= 2; ++s) {
    const SlotParameters& p = state.slot(s);
    EXPECT_EQ(p.translationDx, -6);
    EXPECT_EQ(p.translationDy, -8);
    EXPECT_EQ(p.rotationCentreX, 2);
    EXPECT_EQ(p.rotationCentreY, -2);
    EXPECT_EQ(p.rotationAngle, 70);
    EXPECT_EQ(p.symmetryMode, symmetryPoint);
    EXPECT_EQ(p.symmetryCentreX, 0);
    EXPECT_EQ(p.symmetryAngle, 60);
    EXPECT_EQ(p.symmetryQ, -3);
    EXPECT_EQ(p.homothetyCentreX, -1);
    EXPECT_EQ(p.homothetyCentreY, 1);
    EXPECT_FLOAT_EQ(p.homothetyRatio, 1.5f);
    EXPECT_EQ(p.homothetySign, 1);
    EXPECT_FLOAT_EQ(p.dilatationX, 1.5f);
    EXPECT_FLOAT_EQ(p.dilatationY, 0.5f);
    EXPECT_EQ(p.matrixValues, (std::array<Single, 6>{-6, 2, 0, -12, 1, 1.5f}));
    EXPECT_EQ(p.matrixTexts[3], "-12");
  }
  for (int e = 1; e <= 7; ++e) EXPECT_TRUE(state.geoDialogFirstOpen[e]);
  language = 1;
  // The names of the kinds are taken when the state is created, so a new language shows after
  // another create.
  state.create();
  EXPECT_EQ(state.kindNames[0], "translation");
  EXPECT_EQ(state.kindNames[6], "with matrices");
}

TEST_F(GeoStateTest, FourValuesOutliveTheWindowAndTheRestStartAgain) {
  // Slot 2 is used so that a value stored for the wrong slot would show up in slot 1, which must
  // still have its defaults at the end.
  state.currentSlot = 2;
  ParamForm sym = openParamDialog(ParamDialog::symmetry, state);
  sym.fields[symmetryCentreXField].set(-7);
  sym.fields[symmetryCentreYField].set(4);
  sym.fields[symmetryQField].set(5);
  acceptParamDialog(sym, state);
  ParamForm shear = openParamDialog(ParamDialog::shear, state);
  // Choice 1 is the vertical shear: the factor goes to shearKY and shearKX becomes 0.
  shear.choose(1);
  shear.fields[shearFactorField].set(25);
  acceptParamDialog(shear, state);
  state.slot(1).translationDx = 12;

  GeoState next;
  // The old state is still alive here, so the surviving values must have been stored when the
  // dialogs were accepted and not when the state was destroyed.
  next.create();  // the window closed and opened again
  EXPECT_EQ(next.slot(2).symmetryCentreX, -7);
  EXPECT_EQ(next.slot(2).symmetryCentreY, 4);
  EXPECT_FLOAT_EQ(next.slot(2).shearKY, 2.5f);
  EXPECT_FLOAT_EQ(next.slot(2).shearKX, 0);
  EXPECT_EQ(next.slot(2).symmetryQ, -3);  // not one of the four
  EXPECT_EQ(next.slot(1).translationDx, -6);
  EXPECT_EQ(next.slot(1).symmetryCentreX, 0);
}

TEST_F(GeoStateTest, TwoSlotsOfOneKindAreIndependent) {
  state.currentSlot = 2;
  ParamForm t = openParamDialog(ParamDialog::translation, state);
  // One click up moves the field by one unit, from -6 to -5.
  t.click(translationDxField, +1);
  t.fields[translationDyField].set(15);
  acceptParamDialog(t, state);
  EXPECT_EQ(state.slot(2).translationDx, -5);
  EXPECT_EQ(state.slot(2).translationDy, 15);
  EXPECT_EQ(state.slot(1).translationDx, -6);
  EXPECT_EQ(state.slot(1).translationDy, -8);
}

TEST_F(GeoStateTest, EachSlotKeepsItsOwnShearAxisAndSign) {
  state.currentSlot = 1;
  ParamForm first = openParamDialog(ParamDialog::shear, state);
  first.choose(0);
  // The field counts tenths: position 20 is the factor 2.
  first.fields[shearFactorField].set(20);
  acceptParamDialog(first, state);
  state.currentSlot = 2;
  ParamForm second = openParamDialog(ParamDialog::shear, state);
  second.choose(1);
  second.chooseSign(1);
  second.fields[shearFactorField].set(20);
  acceptParamDialog(second, state);
  EXPECT_EQ(state.slot(1).shearAxis, 0);
  EXPECT_EQ(state.slot(1).shearSign(), 1);
  EXPECT_FLOAT_EQ(state.slot(1).shearKX, 2.0f);
  EXPECT_EQ(state.slot(2).shearAxis, 1);
  // Sign choice 1 gives -1. The factor itself stays positive, so the sign must be applied
  // separately.
  EXPECT_EQ(state.slot(2).shearSign(), -1);
  EXPECT_FLOAT_EQ(state.slot(2).shearKY, 2.0f);
  // Slot 1 opens again on its own axis and factor.
  state.currentSlot = 1;
  ParamForm again = openParamDialog(ParamDialog::shear, state);
  EXPECT_EQ(again.choice, 0);
  EXPECT_EQ(again.signChoice, 0);
  EXPECT_EQ(again.fields[shearFactorField].position, 20);
}

// ---------------------------------------------------------------------------
// The screen, client 800 x 560.

TEST(PlaneFrame, GridPointsAtEachZoom) {
  // A unit is 10 pixels divided by the zoom, counted from the centre (400, 280) with ordinates
  // upwards. For (15, 11) at zoom 3 that is 400 + 50 = 450 and 280 - 36.67 = 243.33, rounded to
  // 243.
  struct Case {
    long double x, y;
    int zoom;
    Point expected;
  };
  const Case cases[] = {
      {15, 11, 1, {550, 170}},   {15, 11, 2, {475, 225}},
      {15, 11, 3, {450, 243}},   {0.5L, 0.5L, 2, {402, 278}},  // 402.5 and 277.5: halves to even
      {-15, -11, 3, {350, 317}},                               // 330 / 3 = 36.67 below the centre
  };
  for (const Case& c : cases) {
    const PlaneFrame f = PlaneFrame::make(800, 560, c.zoom);
    EXPECT_EQ(f.grid(c.x, c.y), c.expected) << c.x << ", " << c.y << " zoom " << c.zoom;
  }
  EXPECT_EQ(PlaneFrame::make(800, 560, 3).length(15), 50);
  EXPECT_EQ(PlaneFrame::make(800, 560, 2).length(15), 75);
  // An odd size is halved downwards: 801 gives 400.
  EXPECT_EQ(PlaneFrame::make(801, 561, 1).originX, 400);
}

TEST(PlaneFrame, EmptyPlaneGridAxesAndLetters) {
  // The last two arguments reserve 30 pixels for the bottom bar and 40 at the top. The first
  // shortens the background to 530, the second pushes the letter y down to 44.
  const PlaneFrame f = PlaneFrame::make(800, 560, 3, 30, 40);
  const PlaneTextSizes sizes;  // x 6, X 8 wide, 13 high
  const graphs::Figure plane = emptyPlane(f, true, sizes);
  // An assertion that stops the test, because the next line reads the corner points of this shape.
  ASSERT_EQ(plane.front().kind, Shape::Kind::rectangle);
  EXPECT_EQ(plane.front().points[1], (Point{800, 530}));  // drawArea above the bottom bar
  const auto dots = std::find_if(plane.begin(), plane.end(),
                                 [](const Shape& s) { return s.kind == Shape::Kind::pixels; });
  ASSERT_NE(dots, plane.end());
  EXPECT_EQ(dots->pen, graphs::Colour::silver);
  // 800 / 10 + 1 = 81 columns and 560 / 10 + 1 = 57 rows. The frame has zoom 3, so a grid that
  // scaled with the figures would give another count.
  EXPECT_EQ(dots->points.size(), 81u * 57u);  // i -40..40, j -28..28 at every zoom
  // The sets are sorted, so their first and last elements are the outermost columns and rows. The
  // rows run to 560, beyond the background that ends at 530.
  std::set<int> xs, ys;
  for (const Point& p : dots->points) {
    xs.insert(p.x);
    ys.insert(p.y);
  }
  EXPECT_EQ(*xs.begin(), 0);
  EXPECT_EQ(*xs.rbegin(), 800);
  EXPECT_EQ(*ys.begin(), 0);
  EXPECT_EQ(*ys.rbegin(), 560);
  EXPECT_EQ(xs.count(410), 1u);
  // The letters of the axes close the list, x before y. Code that adds shapes after them breaks
  // these two lookups.
  const Shape& xLetter = plane[plane.size() - 2];
  const Shape& yLetter = plane.back();
  EXPECT_EQ(xLetter.text, "x");
  EXPECT_EQ(xLetter.points[0], (Point{800 - 6 - 4, 280 - 13 - 4}));
  EXPECT_EQ(yLetter.text, "y");
  EXPECT_EQ(yLetter.points[0], (Point{400 - 8 - 4, 44}));
  // Without clearPlane the old picture stays under the grid.
  EXPECT_NE(emptyPlane(f, false, sizes).front().kind, Shape::Kind::rectangle);
}

TEST(PlaneFrame, TheCircleAndThePolygons) {
  GeoState s;
  s.figureType = figureCircle;
  s.isCircle = true;
  s.vertexX[0] = 15;
  s.vertexY[0] = 11;
  // A circle keeps its radius in both coordinates of the second vertex.
  s.vertexX[1] = s.vertexY[1] = 15;
  const PlaneFrame f = PlaneFrame::make(800, 560, 3);
  const graphs::Figure circle = drawPlane(s, f, {});
  const auto arc = std::find_if(circle.begin(), circle.end(),
                                [](const Shape& sh) { return sh.kind == Shape::Kind::arc; });
  ASSERT_NE(arc, circle.end());
  // The two points are opposite corners of the box around the circle: 450 - 50 and 243 - 50, then
  // 450 + 50 and 243 + 50.
  EXPECT_EQ(arc->points[0], (Point{400, 193}));  // centre (450, 243), 50 pixels
  EXPECT_EQ(arc->points[1], (Point{500, 293}));
  EXPECT_EQ(circle.back().text, "0");
  // The centre's letter stands 2 pixels to the right and one letter height, 13, above: 243 - 13 =
  // 230.
  EXPECT_EQ(circle.back().points[0], (Point{452, 230}));

  s.isCircle = false;
  s.figureType = figureSegment;
  const auto seg = figureOutline(s, PlaneFrame::make(800, 560, 1));
  EXPECT_EQ(seg[0], (Point{550, 170}));
  EXPECT_EQ(seg[1], (Point{550, 130}));  // B is the radius entry (15, 15)
  // The outline has five points whatever the figure. A segment fills the places of C and D with B
  // and then returns to A, so the same line is drawn back.
  EXPECT_EQ(seg[2], seg[1]);
  EXPECT_EQ(seg[3], seg[1]);
  EXPECT_EQ(seg[4], seg[0]);
}

TEST(VertexLabels, PlacesOfThePointSegmentTriangleAndQuadrilateral) {
  // The default vertices are there even without create, which this test does not call.
  GeoState s;                  // A (15, 11), B (10, 9), C (21, 4), D (19, 9)
  const PlaneTextSizes sizes;  // "A" 8 x 13: 1.5 W = 12, 0.5 W = 4, 1.5 H = 19.5
  const PlaneFrame f1 = PlaneFrame::make(800, 560, 1);
  struct Case {
    int figure;
    std::vector<Point> places;
  };
  // By hand from the offsets x 150, 100, 210, 190 and ordinates 170, 190,
  // 240, 190; 170 - 19.5 = 150.5 rounds to 150.
  const Case cases[] = {
      {figurePoint, {{554, 170}}},
      {figureSegment, {{554, 150}, {488, 190}}},
      {figureTriangle, {{538, 150}, {488, 177}, {614, 240}}},
      {figureQuadrilateral, {{538, 150}, {488, 177}, {614, 240}, {594, 177}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(vertexLabelPlaces(figureLabelPoints(s, f1), c.figure, f1, sizes), c.places)
        << "figure " << c.figure;
  // At 50 % the same places come closer to the centre (400, 280).
  const PlaneFrame f2 = PlaneFrame::make(800, 560, 2);
  // The distance of a letter from its vertex shrinks with the zoom too. A's vertex is at (475,
  // 225) and its letter 6 pixels to the left, half of the 12 at 100 %.
  EXPECT_EQ(vertexLabelPlaces(figureLabelPoints(s, f2), figureTriangle, f2, sizes),
            (std::vector<Point>{{469, 215}, {444, 228}, {507, 260}}));
  const graphs::Figure letters =
      drawVertexLabels(figureLabelPoints(s, f1), figureTriangle, graphs::Colour::white, f1, sizes);
  // Four points go in, but a triangle takes three letters.
  ASSERT_EQ(letters.size(), 3u);
  EXPECT_EQ(letters[2].text, "C");
  // The black brush gives the letter a background that covers the lines beneath it.
  EXPECT_EQ(letters[2].brush, graphs::Colour::black);
}

TEST(PointerReadout, CentreAndZoom) {
  const PlaneFrame f1 = PlaneFrame::make(800, 560, 1);
  const PlaneFrame f3 = PlaneFrame::make(800, 560, 3);
  EXPECT_EQ(pointerReadout(400, 280, f1), "0.0, 0.0");
  EXPECT_EQ(pointerReadout(400, 280, f3), "0.0, 0.0");
  EXPECT_EQ(pointerReadout(450, 243, f1), "5.0, 3.7");
  // 243 is the rounded ordinate of 11, and reading it back gives 37 x 3 / 10 = 11.1, so the
  // readout is as coarse as the pixels.
  EXPECT_EQ(pointerReadout(450, 243, f3), "15.0, 11.1");
  // The values are -120.0 and -84.0, and both texts end after four characters.
  EXPECT_EQ(pointerReadout(0, 560, f3), "-120, -84.");  // whole digits are kept
}

}  // namespace

// ---------------------------------------------------------------------------
// The window's commands.

namespace {

class GeoCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    programLifeValues() = {};
    m.create();
  }
  // The figure dialog's OK with the form as the user left it.
  graphs::Figure newFigure(int type, int transformations, bool clear = true) {
    // The order is the window's own: the form goes into the state, the number of transformations
    // is set, and acceptNewFigure then applies both and returns the drawing.
    CoordinateForm f = openCoordinateDialog(m.state);
    f.clickType(type);
    f.clearScreen = clear;
    acceptCoordinateDialog(f, m.state);
    m.pnumClick(transformations);
    return m.acceptNewFigure(client, {});
  }
  static bool clears(const graphs::Figure& f) {
    // A picture is wiped by a rectangle at the head of the list. The test for an empty list comes
    // first, since front() on an empty vector is undefined.
    return !f.empty() && f.front().kind == Shape::Kind::rectangle;
  }
  GeoWindowModel m;
  const PlaneFrame client = PlaneFrame::make(800, 560, 1, 30, 40);
};

TEST_F(GeoCommands, ActivationDrawsTheEmptyPlaneOnce) {
  EXPECT_TRUE(clears(m.activate(client, {})));
  // An empty list means nothing to draw, so the picture on the window is left alone.
  EXPECT_TRUE(m.activate(client, {}).empty());
  EXPECT_FALSE(m.controls.kindEnabled[0]);
  EXPECT_FALSE(m.controls.tabelEnabled);
}

TEST_F(GeoCommands, ANewFigureAndItsTwoTransformations) {
  // Nothing of the new figure happens before the dialog's OK.
  m.controls.czoomItem = 2;
  m.controls.tipiItem = 0;
  // Changing the item by hand runs no command, so the divisor waits for the next figure, when item
  // 2 becomes 2 + 1 = 3.
  EXPECT_EQ(m.state.zoomDivisor, 1);
  const graphs::Figure drawn = newFigure(figureTriangle, 2);
  EXPECT_EQ(m.state.zoomDivisor, 3);
  EXPECT_EQ(m.state.transformCount, 2);
  EXPECT_TRUE(clears(drawn));
  EXPECT_EQ(drawn.back().text, "C");  // the letters come last
  EXPECT_EQ(m.controls.kindEnabled, (std::array<bool, 2>{true, true}));
  EXPECT_EQ(m.controls.statusRow, statusChooseRow);
  EXPECT_EQ(m.controls.titleRow, titleFigureRow);
  EXPECT_TRUE(m.controls.tabelEnabled);

  m.chooseKind(1, kindRotation);
  // The slot is switched when the kind is picked, before any confirmation, because the parameter
  // dialog opens on the current slot.
  EXPECT_EQ(m.state.currentSlot, 1);
  m.kindConfirmed(1);
  EXPECT_EQ(m.controls.statusRow, statusSecondRow);
  EXPECT_FALSE(m.controls.continuaEnabled);
  m.chooseKind(2, kindHomothety);
  EXPECT_EQ(m.state.currentSlot, 2);
  m.kindCancelled(2);
  // Nothing was confirmed for slot 2 before, so the cancel leaves it without a kind.
  EXPECT_EQ(m.controls.kindSelection[1], noKind);
  EXPECT_FALSE(m.state.secondChosen);
  m.chooseKind(2, kindHomothety);
  m.kindConfirmed(2);
  EXPECT_EQ(m.controls.statusRow, statusPressRow);
  EXPECT_TRUE(m.controls.continuaEnabled);
  EXPECT_TRUE(m.controls.tcontinuaShown);
  EXPECT_EQ(m.state.secondKind, kindHomothety);
  // Another kind picked for slot 1 and cancelled: the combo shows the rotation again.
  m.chooseKind(1, kindScaling);
  m.kindCancelled(1);
  // The confirmed rotation comes back, and with it the right to continue.
  EXPECT_EQ(m.controls.kindSelection[0], kindRotation);
  EXPECT_TRUE(m.controls.continuaEnabled);
}

TEST_F(GeoCommands, CircleOfTwoStepsOffersFourKinds) {
  newFigure(figureCircle, 2);
  EXPECT_EQ(m.controls.kindItemCount, 4);
  EXPECT_EQ(m.kindItems().size(), 4u);
  newFigure(figureQuadrilateral, 2);
  EXPECT_EQ(m.controls.kindItemCount, 7);
  // The short list needs both conditions: a circle with one transformation keeps the seven kinds.
  newFigure(figureCircle, 1);
  EXPECT_EQ(m.controls.kindItemCount, 7);
}

TEST_F(GeoCommands, AssiTakesOutTheMatrixKindAndTheSlotShowingIt) {
  newFigure(figureTriangle, 1);
  m.chooseKind(1, kindMatrix);
  m.kindConfirmed(1);
  // Without this starting point the later check that continua goes off would prove nothing.
  ASSERT_TRUE(m.controls.continuaEnabled);
  m.tipiChange(1);
  EXPECT_EQ(viewMode, 0);  // the view changes at the next new figure
  EXPECT_EQ(m.controls.kindItemCount, 6);
  EXPECT_EQ(m.controls.kindSelection[0], noKind);
  EXPECT_FALSE(m.state.firstChosen);
  EXPECT_FALSE(m.controls.continuaEnabled);
  EXPECT_EQ(m.controls.statusRow, statusChooseRow);
  EXPECT_FALSE(m.controls.pnumEnabled);
  m.tipiChange(0);
  EXPECT_EQ(m.controls.kindItemCount, 7);
  EXPECT_TRUE(m.controls.pnumEnabled);
  // A new figure in the Assi view has one transformation.
  m.tipiChange(1);
  m.controls.pnumPosition = 2;
  // Two transformations are asked for twice, by the position above and by this call, yet the view
  // brings the number down to 1.
  newFigure(figureTriangle, 2);
  EXPECT_EQ(viewMode, 1);
  EXPECT_EQ(m.state.transformCount, 1);
  EXPECT_EQ(m.controls.titleRow, titleAxesRow);
  EXPECT_FALSE(m.controls.kindEnabled[1]);
}

TEST_F(GeoCommands, AFigureOverTheOldOneAndTheClearScreen) {
  newFigure(figureTriangle, 1);
  const graphs::Figure over = newFigure(figurePoint, 1, false);
  EXPECT_FALSE(clears(over));
  // The option applies to one drawing, after which the flag is true again and the commands below
  // wipe the plane.
  EXPECT_TRUE(m.state.clearPlane);  // for that one drawing only
  const graphs::Figure cleared = m.cancellaClick(client, {});
  EXPECT_TRUE(clears(cleared));
  EXPECT_TRUE(m.controls.continuaEnabled);
  EXPECT_FALSE(m.controls.cancellaEnabled);
  // Unlike an item set by hand, this command applies the zoom at once and returns the whole
  // drawing at divisor 2.
  const graphs::Figure zoomed = m.czoomChange(1, client, {});
  EXPECT_EQ(m.state.zoomDivisor, 2);
  EXPECT_TRUE(clears(zoomed));
  m.inversaClick();
  EXPECT_FALSE(m.state.directSequence);
  EXPECT_TRUE(m.controls.tcontinuaShown);
}

}  // namespace

namespace {

TEST(GeoWindow, TextsAndTheBottomBar) {
  resetSharedState();
  // Set explicitly because the texts below are the Italian ones.
  language = 0;
  const GeoWindowTexts t = geoWindowTexts();
  EXPECT_EQ(t.caption, "Trasformazioni nel piano");
  EXPECT_EQ(t.viewItems[1], "Assi");
  EXPECT_EQ(t.viewHint, "punto di vista");
  EXPECT_EQ(t.zoomHint, "riduce le figure");
  EXPECT_EQ(t.inverseHint, "sequenza inversa");
  EXPECT_EQ(t.overlayHint, "sovrapporre i grafici");
  EXPECT_EQ(rowText(statusSecondRow), "Scegliere la II trasformazione");
  // noRow stands for an empty label and gives an empty text.
  EXPECT_EQ(rowText(noRow), "");
  EXPECT_EQ(sequenceText(true), "diretta");
  EXPECT_EQ(sequenceText(false), "inversa");

  BarMeasures m;
  m.clientWidth = 1200;
  m.barHeight = 30;
  m.labelHeight = 17;
  m.controlHeight = 17;
  m.statusWidth = 200;
  m.panelWidth = 60;
  m.lastChangeWidth = 90;
  m.titleWidth = 170;
  m.readoutWidth = 140;
  m.pictureButtonWidth = 20;
  const BottomBarLayout b = bottomBarLayout(m);
  // By hand, right to left from 1200 - 5 - 60.
  EXPECT_EQ(b.label1, (BarBox{5, 6, 200, 17}));
  EXPECT_EQ(b.bevel1, (BarBox{210, 2, 2, 26}));
  EXPECT_EQ(b.panel1.left, 1135);
  // A bevel is 2 wide with 5 to its right: 1135 - 5 - 2 = 1128. Labels leave 5 before the next
  // bevel, and picture buttons 2 before their label.
  EXPECT_EQ(b.bevel5.left, 1128);
  EXPECT_EQ(b.label3.left, 1033);
  EXPECT_EQ(b.grafici.left, 1011);
  EXPECT_EQ(b.bevel4.left, 1004);
  EXPECT_EQ(b.label2.left, 909);
  EXPECT_EQ(b.triangoli.left, 887);
  EXPECT_EQ(b.bevel3.left, 880);
  EXPECT_EQ(b.label4.left, 705);
  EXPECT_EQ(b.bevel2.left, 698);
  // The readout is centred between the left edges of the first two bevels: (210 + 698 - 140) / 2 =
  // 384.
  EXPECT_EQ(b.label5, (BarBox{384, 6, 140, 17}));
  // Placed after the 120 pixels of the text itself and not after the label's box of 200: 5 + 120 +
  // 5 = 130.
  EXPECT_EQ(speedButtonLeft(b.label1, 120), 130);
}

}  // namespace
