/*
 * Checks the logic behind the matrix dialog without widgets. openAffineDialog copies the current
 * slot into a form, edits and presets change that form alone, and acceptAffineDialog writes it
 * back when the six coefficients are valid. Coefficients are kept both as the text typed and as
 * the value found by the expression engine, which other tools share, so the tests also check that
 * the dialog leaves the engine's slots untouched.
 */
#include "geometry/geotrasflinmath.h"

#include <gtest/gtest.h>

using namespace geometry;

namespace {

class AffineDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both resets come before create, which fills the slots partly from the values that outlive a
    // window.
    resetSharedState();
    programLifeValues() = {};
    state.create();
  }
  GeoState state;
};

TEST_F(AffineDialog, FirstOpeningShowsTheDefaultMap) {
  const AffineForm f = openAffineDialog(state);
  // The array does not begin with a: in this order a = 2 is at index 1, b = 0 at 2 and a' = 1 at
  // 4. Use the coef constants as indexes.
  EXPECT_EQ(f.texts, (std::array<std::string, 6>{"-6", "2", "0", "-12", "1", "1.5"}));
  EXPECT_EQ(f.values, (std::array<Single, 6>{-6, 2, 0, -12, 1, 1.5f}));
  EXPECT_EQ(f.ok, (std::array<bool, 6>{true, true, true, true, true, true}));
  EXPECT_EQ(f.preset, 0);
  EXPECT_FALSE(f.errorVisible);
  EXPECT_TRUE(f.showHints);  // entry 5's first opening takes showHints
  // Opening a second time does not use the hints up. They go off when the toggle is given the
  // form's present value.
  AffineForm g = openAffineDialog(state);
  EXPECT_TRUE(g.showHints);
  toggleDialogHints(state, g.showHints);
  EXPECT_FALSE(openAffineDialog(state).showHints);
}

TEST_F(AffineDialog, PresetRotation) {
  AffineForm f = openAffineDialog(state);
  // Preset 1 is a rotation by 60 degrees, with a = cos 60 = 1/2 and b = -sin 60. The texts stay
  // exact expressions while the values are evaluated from them.
  f.choosePreset(1);
  EXPECT_EQ(f.texts[coefA], "1/2");
  EXPECT_EQ(f.texts[coefB], "-sqrt(3)/2");
  EXPECT_EQ(f.texts[coefA1], "sqrt(3)/2");
  // sqrt(3) / 2 = 0.8660254 (python3)
  EXPECT_FLOAT_EQ(f.values[coefA], 0.5f);
  EXPECT_FLOAT_EQ(f.values[coefB], -0.8660254f);
  EXPECT_FLOAT_EQ(f.values[coefC], 0);
  EXPECT_FLOAT_EQ(f.values[coefA1], 0.8660254f);
  EXPECT_FLOAT_EQ(f.values[coefB1], 0.5f);
  EXPECT_FLOAT_EQ(f.values[coefC1], 0);
  ASSERT_TRUE(acceptAffineDialog(f, state));
  EXPECT_EQ(state.matrixPreset, 1);
  EXPECT_FLOAT_EQ(state.slot(1).matrixValues[coefB], -0.8660254f);
  EXPECT_EQ(state.slot(1).matrixTexts[coefB], "-sqrt(3)/2");
  EXPECT_EQ(state.slot(2).matrixTexts[coefB], "0");  // the other slot keeps its map
}

TEST_F(AffineDialog, CoefficientsThroughTheEngine) {
  struct Case {
    const char* text;
    bool ok;
    Single value;
  };
  // The limits of 1000 and -1000 are included. A comma serves as decimal point, while variables,
  // an empty text, an open bracket and undefined results fail. 1000^13 is 10^39, beyond the
  // largest float, about 3.4 x 10^38.
  const Case cases[] = {
      {"0,5", true, 0.5f},   {"pi/4", true, 0.7853982f}, {"2x", false, 0},       {"y", false, 0},
      {"", false, 0},        {"1000", true, 1000},       {"-1000", true, -1000}, {"1001", false, 0},
      {"1000^13", false, 0}, {"1/0", false, 0},          {"sqrt(-1)", false, 0}, {"(2", false, 0},
  };
  for (const Case& c : cases) {
    // No case evaluates to 42, so a failure that wrote to v would show.
    Single v = 42;
    EXPECT_EQ(evaluateCoefficient(c.text, v), c.ok) << c.text;
    EXPECT_FLOAT_EQ(v, c.ok ? c.value : 42) << c.text;  // a failure keeps the value
  }
}

TEST_F(AffineDialog, OkNamesTheFailingFieldsAndKeepsTheState) {
  AffineForm f = openAffineDialog(state);
  f.edit(coefB, "");
  f.edit(coefA1, "");
  EXPECT_FALSE(acceptAffineDialog(f, state));
  EXPECT_TRUE(f.errorVisible);
  // The names follow the order of the fields, with two spaces after each.
  EXPECT_EQ(f.errorMessage, "Error in:  b  a'  ");
  EXPECT_EQ(state.slot(1).matrixTexts[coefB], "0");
  // A failing field keeps its previous value in the form.
  EXPECT_FLOAT_EQ(f.values[coefA1], 1);
  // A new non-empty text hides the label; an empty one leaves it.
  f.edit(coefC, "");
  EXPECT_TRUE(f.errorVisible);
  f.edit(coefB, "3");
  EXPECT_FALSE(f.errorVisible);

  AffineForm g = openAffineDialog(state);
  g.edit(coefC, "1000^13");
  g.edit(coefB1, "1001");
  g.choosePreset(4);  // the preset sets only the fields that differ
  g.edit(coefC, "1000^13");
  g.edit(coefB1, "1001");
  EXPECT_FALSE(acceptAffineDialog(g, state));
  EXPECT_EQ(g.errorMessage, "Error in:  c  b'  ");
  // Preset 4 was chosen in the form, but it reaches the state only together with valid
  // coefficients.
  EXPECT_EQ(state.matrixPreset, 0);  // a failing OK confirms nothing
}

TEST_F(AffineDialog, CancelAfterAnEditChangesNothing) {
  // A copy of the whole slot, so a write to any parameter during the edits is noticed.
  const SlotParameters before = state.slot(1);
  AffineForm f = openAffineDialog(state);
  f.edit(coefA, "7");
  f.choosePreset(2);
  // Cancel: the form is dropped.
  EXPECT_EQ(state.slot(1), before);
  EXPECT_EQ(state.matrixPreset, 0);
  EXPECT_EQ(openAffineDialog(state).texts[coefA], "2");
}

TEST_F(AffineDialog, TheEnginesSlotsStayAsTheyWere) {
  // Marker texts in the shared slots: evaluating the coefficients must not leave its own text in
  // either.
  expressionSlots[2] = "0.5";  // another tool's value in slot 2
  expressionSlots[0] = "X*X";
  AffineForm f = openAffineDialog(state);
  f.choosePreset(6);
  EXPECT_FLOAT_EQ(f.values[coefA], 1.2f);
  EXPECT_FLOAT_EQ(f.values[coefB], -0.2f);
  EXPECT_TRUE(acceptAffineDialog(f, state));
  EXPECT_EQ(expressionSlots[2], "0.5");
  EXPECT_EQ(expressionSlots[0], "X*X");
  // The flag is false even though the coefficients just evaluated well, so the dialog's success
  // does not leak into the shared state.
  EXPECT_FALSE(parseOk);
}

TEST_F(AffineDialog, Texts) {
  language = 1;
  const AffineTexts t = affineTexts();
  EXPECT_EQ(t.caption, "Tranformations on the plane");
  // The indexes given to choosePreset follow this list, from 0, the translation, to 6, the
  // affinity.
  EXPECT_EQ(t.presetItems[0], "Translation");
  EXPECT_EQ(t.presetItems[6], "Affinity");
  EXPECT_EQ(t.line2, "y'  =  a' x +  b' y  +  c'");
}

}  // namespace
