/*
 * Tests the logic of the plane-transformation dialogs without opening a window. An open call turns
 * the state, and for a transformation its current slot, into a form; the test edits the form, and
 * an accept call writes it back, while dropping the form is Cancel. Opening also advances the hint
 * memory in the state, so the order and number of openings count where hints are compared. Values
 * outside a field's range are clamped, while a click at the limit stops or wraps, depending on the
 * field. Ratios and factors are held as whole tenths.
 */
#include "geometry/geodialogmath.h"

#include <gtest/gtest.h>

#include <limits>

using namespace geometry;

namespace {

class GeoDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    programLifeValues() = {};
    showHints = true;
    // create() comes last because the hint memory starts from showHints.
    state.create();
  }
  GeoState state;
};

// ---------------------------------------------------------------------------
// The figure dialog.

TEST_F(GeoDialogs, FigureDialogFirstOpening) {
  const CoordinateForm f = openCoordinateDialog(state);
  EXPECT_EQ(f.type, figureTriangle);
  // The outer parentheses are needed: without them the preprocessor would split the macro's
  // arguments at the commas in the template list and the braces.
  EXPECT_EQ(f.rowEnabled, (std::array<bool, 4>{true, true, true, false}));
  EXPECT_FALSE(f.radiusEnabled);
  EXPECT_EQ(f.x[0].position, 15);
  EXPECT_EQ(f.y[0].position, 11);
  EXPECT_EQ(f.x[2].position, 21);
  EXPECT_EQ(f.y[2].position, 4);
  EXPECT_EQ(f.x[3].position, 19);  // D disabled, showing (19, 9)
  EXPECT_EQ(f.y[3].position, 9);
  EXPECT_EQ(f.radius.position, 4);
  EXPECT_TRUE(f.clearScreen);
}

TEST_F(GeoDialogs, FigureTypesEnableTheirRows) {
  CoordinateForm f = openCoordinateDialog(state);
  struct Case {
    int item;
    std::array<bool, 4> rows;
    bool radius;
  };
  const Case cases[] = {
      {figurePoint, {true, false, false, false}, false},
      {figureSegment, {true, true, false, false}, false},
      {figureQuadrilateral, {true, true, true, true}, false},
      {figureCircle, {true, false, false, false}, true},
      {figureTriangle, {true, true, true, false}, false},
  };
  for (const Case& c : cases) {
    // The same form takes the clicks in turn, so a type must switch rows off as well as on; the
    // last case takes the radius away again after the circle.
    f.clickType(c.item);
    EXPECT_EQ(f.rowEnabled, c.rows) << c.item;
    EXPECT_EQ(f.radiusEnabled, c.radius) << c.item;
  }
}

TEST_F(GeoDialogs, FigureDialogOkStoresTheFigureAndStageZero) {
  CoordinateForm f = openCoordinateDialog(state);
  f.clickType(figureCircle);
  f.typeRadius("7");
  f.x[0].set(-15);
  f.clearScreen = false;
  acceptCoordinateDialog(f, state);
  EXPECT_EQ(state.figureType, figureCircle);
  EXPECT_EQ(state.figureDialogChoice, figureCircle);
  EXPECT_TRUE(state.isCircle);
  // For a circle, entry 1 of the vertex arrays is the radius and not B; the value in B's own field
  // goes to the stage texts, here the 10.
  EXPECT_EQ(state.vertexX[1], 7);
  EXPECT_EQ(state.vertexY[1], 7);
  EXPECT_EQ(state.vertexX[2], 21);  // entries 2 and 3 keep their values
  EXPECT_FALSE(state.clearForNewFigure);
  // The first index is the vertex, A to D, and the second is the stage, 0 for the figure as
  // entered.
  EXPECT_EQ(state.stageXText[0][0], "-15");
  EXPECT_EQ(state.stageXText[1][0], "10");  // B's disabled row is copied too
  EXPECT_EQ(state.stageYText[3][0], "9");

  // After a step turned the circle into figure 2, the dialog still shows it.
  state.figureType = figureTriangle;
  const CoordinateForm again = openCoordinateDialog(state);
  EXPECT_EQ(again.type, figureCircle);
  EXPECT_TRUE(again.radiusEnabled);
  EXPECT_EQ(again.radius.position, 7);
  EXPECT_EQ(again.rowEnabled, (std::array<bool, 4>{true, false, false, false}));

  // A point: the next opening enables only A.
  CoordinateForm point = openCoordinateDialog(state);
  point.clickType(figurePoint);
  acceptCoordinateDialog(point, state);
  // Another type must clear isCircle again, or entry 1 would still be taken for a radius.
  EXPECT_FALSE(state.isCircle);
  EXPECT_EQ(openCoordinateDialog(state).rowEnabled,
            (std::array<bool, 4>{true, false, false, false}));
}

TEST_F(GeoDialogs, FigureDialogCancelAfterACircleClickChangesNothing) {
  // The copy serves to compare the figure's members one by one. The whole state would not stay
  // equal, since opening a dialog already changes the hint memory.
  const GeoState before = state;
  CoordinateForm f = openCoordinateDialog(state);
  f.clickType(figureCircle);
  f.typeRadius("9");
  // Cancel: the form is dropped.
  EXPECT_FALSE(state.isCircle);
  EXPECT_EQ(state.figureDialogChoice, before.figureDialogChoice);
  EXPECT_EQ(state.vertexX, before.vertexX);
  EXPECT_EQ(openCoordinateDialog(state).type, figureTriangle);
}

TEST_F(GeoDialogs, RadiusTypingAndCoordinateWraps) {
  CoordinateForm f = openCoordinateDialog(state);
  // Above the range, below it, not a number, empty, not whole, and negative: each leaves the 4 in
  // place, with no clamping to 15 or 2.
  for (const char* refused : {"16", "1", "x", "", "7.5", "-3"}) {
    f.typeRadius(refused);
    EXPECT_EQ(f.radius.position, 4) << refused;
  }
  f.typeRadius("15");
  EXPECT_EQ(f.radius.position, 15);
  f.x[0].set(39);
  f.x[0].click(+1);
  EXPECT_EQ(f.x[0].position, 39);  // pxa stops
  f.x[2].set(39);
  f.x[2].click(+1);
  EXPECT_EQ(f.x[2].position, -39);  // pxc wraps
  f.x[3].set(-39);
  f.x[3].click(-1);
  EXPECT_EQ(f.x[3].position, 39);
  f.y[2].set(-26);
  f.y[2].click(-1);
  EXPECT_EQ(f.y[2].position, -26);
  // A radius entry beyond 2..15 opens clamped.
  state.isCircle = true;
  // With isCircle set, entry 1 is read as a radius. Here 40 opens as 15, unlike typing, where a
  // number over 15 is refused.
  state.vertexX[1] = state.vertexY[1] = 40;
  EXPECT_EQ(openCoordinateDialog(state).radius.position, 15);
}

// ---------------------------------------------------------------------------
// The parameter dialogs.

TEST_F(GeoDialogs, RangesWrapsAndReadouts) {
  struct Case {
    ParamDialog dialog;
    int field;
    int min, max;
    bool wraps;
  };
  const Case cases[] = {
      {ParamDialog::translation, translationDxField, -30, 30, false},
      {ParamDialog::translation, translationDyField, -20, 20, false},
      {ParamDialog::rotation, rotationCentreXField, -5, 5, false},
      {ParamDialog::rotation, rotationAngleField, -359, 359, true},
      {ParamDialog::symmetry, symmetryCentreXField, -10, 10, false},
      {ParamDialog::symmetry, symmetryCentreYField, -5, 5, false},
      {ParamDialog::symmetry, symmetryAngleField, 0, 179, true},
      {ParamDialog::symmetry, symmetryQField, -5, 5, false},
      {ParamDialog::homothety, homothetyCentreXField, -36, 36, false},
      {ParamDialog::homothety, homothetyCentreYField, -25, 25, false},
      {ParamDialog::homothety, homothetyRatioField, 1, 20, true},
      {ParamDialog::scaling, scalingXField, 5, 50, false},
      {ParamDialog::scaling, scalingYField, 5, 50, false},
      {ParamDialog::shear, shearFactorField, 5, 50, false},
  };
  for (const Case& c : cases) {
    ParamForm f = openParamDialog(c.dialog, state);
    NumberField& n = f.fields[c.field];
    // Seven past either end shows that set() clamps. The click then starts exactly on the limit,
    // the position where stopping and wrapping differ: for the rotation angle 366 becomes 359, and
    // the click gives -359.
    n.set(c.max + 7);
    EXPECT_EQ(n.position, c.max);
    f.click(c.field, +1);
    EXPECT_EQ(n.position, c.wraps ? c.min : c.max) << paramDialogSpec(c.dialog).className;
    n.set(c.min - 7);
    EXPECT_EQ(n.position, c.min);
    f.click(c.field, -1);
    EXPECT_EQ(n.position, c.wraps ? c.max : c.min) << paramDialogSpec(c.dialog).className;
  }
  // The tenths read-outs: 2.0 wraps to 0.1; 0.5 .. 5.0.
  ParamForm h = openParamDialog(ParamDialog::homothety, state);
  EXPECT_EQ(h.fields[homothetyRatioField].text(), "1.5");
  // Positions are tenths: 20 reads 2.0, and wrapping to position 1 gives 0.1, so the up-down
  // cannot reach a ratio of 0.
  h.fields[homothetyRatioField].set(20);
  EXPECT_EQ(h.fields[homothetyRatioField].text(), "2.0");
  h.click(homothetyRatioField, +1);
  EXPECT_EQ(h.fields[homothetyRatioField].text(), "0.1");
  ParamForm d = openParamDialog(ParamDialog::scaling, state);
  EXPECT_EQ(d.fields[scalingXField].text(), "1.5");
  EXPECT_EQ(d.fields[scalingYField].text(), "0.5");
  d.fields[scalingYField].set(50);
  EXPECT_EQ(d.fields[scalingYField].text(), "5.0");
  EXPECT_EQ(tenthsText(7), "0.7");
}

TEST_F(GeoDialogs, TranslationAndScalingOk) {
  acceptParamDialog(openParamDialog(ParamDialog::translation, state), state);
  EXPECT_EQ(state.slot(1).translationDx, -6);
  EXPECT_EQ(state.slot(1).translationDy, -8);
  ParamForm d = openParamDialog(ParamDialog::scaling, state);
  d.click(scalingXField, +1);
  d.fields[scalingYField].set(37);
  acceptParamDialog(d, state);
  // Most tenths have no exact float form, so the comparison allows for rounding: 15 + 1 = 16
  // tenths is 1.6, and 37 tenths is 3.7.
  EXPECT_FLOAT_EQ(state.slot(1).dilatationX, 1.6f);
  EXPECT_FLOAT_EQ(state.slot(1).dilatationY, 3.7f);
}

TEST_F(GeoDialogs, RotationInTheAssiView) {
  viewMode = 1;
  state.currentSlot = 2;
  ParamForm f = openParamDialog(ParamDialog::rotation, state);
  // In this view the form shows the centre as (0, 0) and disables it, while the slot still has its
  // 2. OK then overwrites the stored centre with 0, although both fields are disabled.
  EXPECT_FALSE(f.fields[rotationCentreXField].enabled);
  EXPECT_FALSE(f.fields[rotationCentreYField].enabled);
  EXPECT_EQ(f.fields[rotationCentreXField].position, 0);
  EXPECT_EQ(f.fields[rotationCentreYField].position, 0);
  // Cancel leaves the centre.
  EXPECT_EQ(state.slot(2).rotationCentreX, 2);
  f.fields[rotationAngleField].set(359);
  f.click(rotationAngleField, +1);
  acceptParamDialog(f, state);
  EXPECT_EQ(state.slot(2).rotationCentreX, 0);
  EXPECT_EQ(state.slot(2).rotationCentreY, 0);
  EXPECT_EQ(state.slot(2).rotationAngle, -359);
  viewMode = 0;
  // The view is looked at when the form is opened, so a new form has the centre enabled again.
  EXPECT_TRUE(openParamDialog(ParamDialog::rotation, state).fields[rotationCentreXField].enabled);
}

TEST_F(GeoDialogs, SymmetrySlopesAndModes) {
  struct Slope {
    int angle;
    const char* text;
  };
  // tan of the angle by hand: tan 60 = 1.732, tan 91 = -57.290, tan 179 = -0.0175.
  const Slope slopes[] = {{90, "inf"},    {45, "1.00"},   {60, "1.73"}, {135, "-1.00"},
                          {91, "-57.29"}, {179, "-0.02"}, {0, "0.00"},  {89, "57.29"}};
  for (const Slope& s : slopes) EXPECT_EQ(slopeText(s.angle), s.text) << s.angle;

  ParamForm f = openParamDialog(ParamDialog::symmetry, state);
  EXPECT_EQ(f.slopeText, "1.73");
  f.fields[symmetryAngleField].set(89);
  // The step goes through the form's click(), which also refreshes the slope: 89 + 1 = 90 turns
  // 1.73 into inf.
  f.click(symmetryAngleField, +1);
  EXPECT_EQ(f.slopeText, "inf");
  struct Mode {
    int mode;
    bool x, y, angle, q;
  };
  // The columns are centre x, centre y, angle and q. Mode 5 is the line y = mx + q, the one mode
  // here that uses angle and q; modes 3 and 4 take no number.
  const Mode modes[] = {{0, true, true, false, false},   {1, true, false, false, false},
                        {2, false, true, false, false},  {3, false, false, false, false},
                        {4, false, false, false, false}, {5, false, false, true, true}};
  for (const Mode& m : modes) {
    f.choose(m.mode);
    EXPECT_EQ(f.fields[symmetryCentreXField].enabled, m.x) << m.mode;
    EXPECT_EQ(f.fields[symmetryCentreYField].enabled, m.y) << m.mode;
    EXPECT_EQ(f.fields[symmetryAngleField].enabled, m.angle) << m.mode;
    EXPECT_EQ(f.fields[symmetryQField].enabled, m.q) << m.mode;
  }
  // Mode 3 disables the four fields, but OK stores their numbers all the same. The angle of 90
  // checked below comes from the click on 89 above.
  f.choose(3);
  f.fields[symmetryCentreXField].set(4);
  f.fields[symmetryQField].set(2);
  f.check = true;
  acceptParamDialog(f, state);
  const SlotParameters& p = state.slot(1);
  EXPECT_EQ(p.symmetryMode, 3);
  EXPECT_EQ(p.symmetryCentreX, 4);  // stored whatever the mode
  EXPECT_EQ(p.symmetryAngle, 90);
  EXPECT_EQ(p.symmetryQ, 2);
  EXPECT_TRUE(p.symmetryShowAxis);
  const ParamForm again = openParamDialog(ParamDialog::symmetry, state);
  EXPECT_EQ(again.choice, 3);
  EXPECT_FALSE(again.fields[symmetryCentreXField].enabled);
}

TEST_F(GeoDialogs, HomothetySignReachesTheSlotOnlyOnOk) {
  ParamForm f = openParamDialog(ParamDialog::homothety, state);
  EXPECT_EQ(f.kLabel, "k = ");
  f.choose(1);
  EXPECT_EQ(f.kLabel, "k = -");
  // Cancel: nothing changed.
  EXPECT_EQ(state.slot(1).homothetySign, 1);
  EXPECT_EQ(openParamDialog(ParamDialog::homothety, state).choice, 0);
  ParamForm g = openParamDialog(ParamDialog::homothety, state);
  g.choose(1);
  g.fields[homothetyRatioField].set(7);
  acceptParamDialog(g, state);
  // Sign and ratio are stored apart: 7 tenths with the minus chosen become -1 and 0.7, and the
  // read-out stays 0.7 with the minus in the label.
  EXPECT_EQ(state.slot(1).homothetySign, -1);
  EXPECT_FLOAT_EQ(state.slot(1).homothetyRatio, 0.7f);
  const ParamForm h = openParamDialog(ParamDialog::homothety, state);
  EXPECT_EQ(h.choice, 1);
  EXPECT_EQ(h.kLabel, "k = -");
  EXPECT_EQ(h.fields[homothetyRatioField].text(), "0.7");
}

TEST_F(GeoDialogs, ShearOpensClampedAndStoresForTheChosenAxis) {
  ParamForm f = openParamDialog(ParamDialog::shear, state);
  EXPECT_EQ(f.fields[shearFactorField].position, 5);  // 0 at program start opens as 0.5
  EXPECT_EQ(f.fields[shearFactorField].text(), "0.5");
  f.fields[shearFactorField].set(12);
  acceptParamDialog(f, state);
  // The factor goes to one axis and the other is set to 0: first x has the 1.2, then, after
  // choose(1), y has it and x is cleared.
  EXPECT_FLOAT_EQ(state.slot(1).shearKX, 1.2f);
  EXPECT_FLOAT_EQ(state.slot(1).shearKY, 0);
  // Changing the axis does not reload the factor: it goes to the new axis.
  ParamForm g = openParamDialog(ParamDialog::shear, state);
  g.choose(1);
  EXPECT_EQ(g.fields[shearFactorField].position, 12);
  acceptParamDialog(g, state);
  EXPECT_FLOAT_EQ(state.slot(1).shearKY, 1.2f);
  EXPECT_FLOAT_EQ(state.slot(1).shearKX, 0);
}

TEST_F(GeoDialogs, HintMemoryAcrossTheToolsDialogs) {
  ParamForm t = openParamDialog(ParamDialog::translation, state);
  EXPECT_TRUE(t.showHints);
  // Flips the flag in the form and the setting in the state together; the form's flag is passed by
  // reference.
  toggleDialogHints(state, t.showHints);
  EXPECT_FALSE(t.showHints);
  EXPECT_FALSE(openParamDialog(ParamDialog::translation, state).showHints);
  // Each entry's first opening follows showHints; later ones the shared setting.
  EXPECT_TRUE(openParamDialog(ParamDialog::rotation, state).showHints);
  EXPECT_FALSE(openParamDialog(ParamDialog::rotation, state).showHints);
  EXPECT_TRUE(openCoordinateDialog(state).showHints);
  EXPECT_FALSE(openCoordinateDialog(state).showHints);
  // Scaling and shear share entry 7.
  EXPECT_TRUE(openParamDialog(ParamDialog::scaling, state).showHints);
  EXPECT_FALSE(openParamDialog(ParamDialog::shear, state).showHints);
  // A new window starts again from showHints.
  state.create();
  // Rotation has been opened twice before; create() forgets that, so this counts as a first
  // opening again.
  EXPECT_TRUE(openParamDialog(ParamDialog::rotation, state).showHints);
  EXPECT_TRUE(state.geoDialogHints);
}

TEST_F(GeoDialogs, StoredValuesBeyondTheRangesOpenClamped) {
  SlotParameters& p = state.slot(1);
  p.translationDx = 1 << 30;
  p.rotationAngle = -(1 << 30);
  // In C++ converting NaN, infinity or a float beyond the range of int to int is undefined, so the
  // limits have to be applied before a stored value becomes a position.
  p.homothetyRatio = std::numeric_limits<Single>::quiet_NaN();
  p.dilatationX = std::numeric_limits<Single>::infinity();
  p.dilatationY = -3;
  p.shearKX = 1e30f;
  EXPECT_EQ(openParamDialog(ParamDialog::translation, state).fields[translationDxField].position,
            30);
  EXPECT_EQ(openParamDialog(ParamDialog::rotation, state).fields[rotationAngleField].position,
            -359);
  // NaN opens at the lower limit 1. Below, infinity opens at the upper limit 50, and -3, which is
  // -30 tenths, at the lower limit 5.
  EXPECT_EQ(openParamDialog(ParamDialog::homothety, state).fields[homothetyRatioField].position, 1);
  const ParamForm d = openParamDialog(ParamDialog::scaling, state);
  EXPECT_EQ(d.fields[scalingXField].position, 50);
  EXPECT_EQ(d.fields[scalingYField].position, 5);
  EXPECT_EQ(openParamDialog(ParamDialog::shear, state).fields[shearFactorField].position, 50);
}

TEST_F(GeoDialogs, TextsOfTheDialogs) {
  language = 1;
  const ParamTexts t = paramTexts(ParamDialog::translation);
  EXPECT_EQ(t.caption, "Translation");
  EXPECT_EQ(t.checkCaption, "translation vector");
  EXPECT_EQ(t.fieldHints, (std::vector<std::string>{"x translation", "y translation"}));
  EXPECT_EQ(t.buttons.ok, "OK");
  EXPECT_EQ(t.buttons.help, "help|");
  EXPECT_EQ(paramTexts(ParamDialog::shear).radioItems, (std::vector<std::string>{" x", " y"}));
  EXPECT_EQ(paramTexts(ParamDialog::homothety).radioItems[1], "k negative");
  EXPECT_EQ(paramTexts(ParamDialog::symmetry).radioHint, "type of symmetry");
  EXPECT_EQ(paramTexts(ParamDialog::symmetry).radioItems[5], "y = mx + q");
  EXPECT_EQ(paramTexts(ParamDialog::scaling).labels[1], "b =");
  // The texts are chosen when the functions are called, so the calls from here on give Italian.
  language = 0;
  EXPECT_EQ(paramTexts(ParamDialog::symmetry).fieldHints[2], "inclinazione sull'asse x");
  EXPECT_EQ(coordinateTexts().typeItems[0], "punto  A");
  EXPECT_EQ(coordinateTexts().clearCaption, "pulisce lo schermo");
  EXPECT_EQ(paramDialogSpec(ParamDialog::shear).helpTopic, 808);
  EXPECT_EQ(paramDialogOfKind(kindHomothety), ParamDialog::homothety);
}

}  // namespace
