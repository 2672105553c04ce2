/*
 * Checks the table's contents as plain data, without a window: the fixture drives the window model
 * and its steps, and `tableContents` turns the resulting state into rows and parameter panels. A
 * figure is accepted first, then kinds are confirmed, then steps are run, because each stage
 * builds on the state the previous one left. The last test skips that path and calls
 * `parameterLines` directly on a slot's parameters.
 */
#include "geometry/tabellamath.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/texttables.h"
#include "geometry/geodialogmath.h"
#include "geometry/geopassimath.h"

using namespace geometry;

namespace {

class Table : public ::testing::Test {
 protected:
  // Shared and program-life values are reset before `create`, so the model does not start from
  // what an earlier test left.
  void SetUp() override {
    resetSharedState();
    programLifeValues() = {};
    m.create();
  }
  // Follows the dialog's path without widgets: the form is opened from the state, edited, and
  // written back by `acceptCoordinateDialog`. The count must be in the controls before
  // `acceptNewFigure`.
  void newFigure(int type, int count) {
    CoordinateForm f = openCoordinateDialog(m.state);
    f.clickType(type);
    if (type == figureCircle) f.typeRadius("4");
    acceptCoordinateDialog(f, m.state);
    m.controls.pnumPosition = count;
    m.acceptNewFigure(client, {});
  }
  void choose(int slot, int kind) {
    m.chooseKind(slot, kind);
    m.kindConfirmed(slot);
  }
  void run() {
    // The empty argument stands where the window passes its text sizes. The tick limit keeps the
    // loop finite.
    StepOutcome o = steps.continuaClick(client, {});
    for (int i = 0; i < 10000 && !o.ended; ++i) o = steps.tick(client, {});
  }
  GeoWindowModel m;
  // Bound to `m`, so `m` has to be declared before it; members are constructed in declaration
  // order.
  GeoSteps steps{m};
  const PlaneFrame client = PlaneFrame::make(800, 560, 1, 30, 40);
};

TEST_F(Table, ANewFigureShowsItsInitialCoordinatesOnly) {
  newFigure(figureTriangle, 1);
  const TableContents t = tableContents(m.state);
  EXPECT_EQ(t.caption, captionTexts[99]);
  EXPECT_EQ(t.initialHeading, captionTexts[103]);
  EXPECT_TRUE(t.initial.shown);
  // `stageXText` is indexed by stage, then by vertex; stage 0 is the figure as entered.
  EXPECT_EQ(t.initial.vertices[0],
            "A(" + m.state.stageXText[0][0] + ";" + m.state.stageYText[0][0] + ")");
  EXPECT_FALSE(t.initial.vertices[2].empty());
  EXPECT_TRUE(t.initial.vertices[3].empty());
  EXPECT_FALSE(t.direct1.shown);
  EXPECT_FALSE(t.inverse1.shown);
  EXPECT_FALSE(t.first.shown);
  EXPECT_FALSE(t.second.shown);
}

TEST_F(Table, EachFigureShowsItsOwnVertices) {
  // `types` and `rows` are read in parallel, so a new figure needs an entry in both and a new loop
  // limit.
  const int types[] = {figurePoint, figureSegment, figureTriangle, figureQuadrilateral,
                       figureCircle};
  const int rows[] = {1, 2, 3, 4, 1};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    newFigure(types[i], 1);
    choose(1, kindTranslation);
    run();
    const TableContents t = tableContents(m.state);
    for (int v = 0; v < 4; ++v) {
      EXPECT_EQ(!t.initial.vertices[v].empty(), v < rows[i]) << v;
      EXPECT_EQ(!t.direct1.vertices[v].empty(), v < rows[i]) << v;
    }
  }
}

TEST_F(Table, OneTranslationFillsTheDirectRowAndItsParameters) {
  newFigure(figureTriangle, 1);
  choose(1, kindTranslation);
  run();
  const TableContents t = tableContents(m.state);
  EXPECT_TRUE(t.direct1.shown);
  EXPECT_EQ(t.direct1.vertices[0], "A(9.0;3.0)");
  EXPECT_EQ(t.direct1.vertices[2], "C(15.0;-4.0)");
  EXPECT_EQ(t.direct1.kindName, m.state.firstKindName);
  // Without this, two empty names would satisfy the comparison above.
  EXPECT_FALSE(t.direct1.kindName.empty());
  EXPECT_FALSE(t.direct2.shown);
  EXPECT_TRUE(t.first.shown);
  EXPECT_EQ(t.first.texts[0], "x = -6");
  EXPECT_EQ(t.first.texts[2], "y = -8");
  // Places 0 and 2 hold the x and y lines; 1 and 3 are for further values, which a translation
  // does not have.
  EXPECT_EQ(t.first.visible, (std::array<bool, 4>{true, false, true, false}));
  EXPECT_FALSE(t.second.shown);
}

TEST_F(Table, TwoTranslationsAndTheInverseSequence) {
  newFigure(figureTriangle, 2);
  // Set before `choose`, so the slot is confirmed with these values.
  m.state.slot(2).translationDx = 3;
  m.state.slot(2).translationDy = 5;
  choose(1, kindTranslation);
  choose(2, kindTranslation);
  run();
  run();
  steps.inversaClick();
  run();
  run();
  const TableContents t = tableContents(m.state);
  EXPECT_EQ(t.direct2.vertices[0], "A(12.0;8.0)");
  EXPECT_TRUE(t.direct2.shown);
  EXPECT_TRUE(t.inverse1.shown);
  // Slot 2 runs first in the inverse order: (15, 11) + (3, 5) = (18, 16). Hence the row also bears
  // the second kind's name.
  EXPECT_EQ(t.inverse1.vertices[0], "A(18.0;16.0)");
  EXPECT_EQ(t.inverse1.kindName, m.state.secondKindName);
  EXPECT_TRUE(t.inverse2.shown);
  EXPECT_EQ(t.inverse2.vertices[0], "A(12.0;8.0)");
  EXPECT_EQ(t.inverse2.kindName, m.state.firstKindName);
  EXPECT_EQ(t.second.texts[0], "x = 3");
  EXPECT_EQ(t.second.texts[2], "y = 5");
  EXPECT_EQ(t.first.texts[0], "x = -6");
}

// The default triangle's images after each pair of steps, direct and
// inverse, against their exact values, and the rows the table shows.
TEST_F(Table, TheTwoStepSequencesOfTheDefaultTriangle) {
  // The exact images of A and C, the signed area, and the text of A's row. B has no fields of its
  // own but enters through the area.
  struct Image {
    double ax, ay, cx, cy, area;
    const char* rowA;
  };
  const struct {
    const char* name;
    int first, second;
    std::function<void(GeoState&)> set;
    Image direct, inverse;
  } cases[] = {
      {"translation, rotation",
       kindTranslation,
       kindRotation,
       [](GeoState&) {},
       {-0.3043, 6.2880, 8.3257, 9.5320, 23.5, "A(-0.3;6.3)"},
       {-11.7697, 6.6623, -3.1398, 9.9063, 23.5, "A(-11.8;6.7)"}},
      {"homothety 1.5, y = x",
       kindHomothety,
       kindSymmetry,
       [](GeoState& s) { s.slot(2).symmetryMode = symmetryDiagonal; },
       {16, 23, 5.5, 32, -52.875, "A(16.0;23.0)"},
       {17, 22, 6.5, 31, -52.875, "A(17.0;22.0)"}},
  };
  const auto check = [](const GeoState& s, const Image& e, const TableRow& row) {
    EXPECT_NEAR(s.imageX[0], e.ax, 1e-4);
    EXPECT_NEAR(s.imageY[0], e.ay, 1e-4);
    EXPECT_NEAR(s.imageX[2], e.cx, 1e-4);
    EXPECT_NEAR(s.imageY[2], e.cy, 1e-4);
    // The sign gives the orientation. The default triangle has 0.5 * ((-5)(-7) - 6 * (-2)) = 23.5;
    // a rotation or translation keeps it, while ratio 1.5 with a reflection gives -23.5 * 2.25 =
    // -52.875.
    const double area = 0.5 * ((s.imageX[1] - s.imageX[0]) * (s.imageY[2] - s.imageY[0]) -
                               (s.imageX[2] - s.imageX[0]) * (s.imageY[1] - s.imageY[0]));
    EXPECT_NEAR(area, e.area, 1e-3);
    EXPECT_TRUE(row.shown);
    EXPECT_EQ(row.vertices[0], e.rowA);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The model is kept between cases, so what a case sets in a slot stays there for the cases
    // after it.
    c.set(m.state);
    newFigure(figureTriangle, 2);
    choose(1, c.first);
    choose(2, c.second);
    run();
    run();
    // Checked before the inverse steps, which replace the images in the state. The order shows in
    // the second case: A scales to (23, 16) and reflects to (16, 23), but reflecting first gives
    // (11, 15), then (17, 22).
    check(m.state, c.direct, tableContents(m.state).direct2);
    ASSERT_TRUE(steps.inversaClick());
    run();
    run();
    check(m.state, c.inverse, tableContents(m.state).inverse2);
  }
}

TEST_F(Table, ACircleShowsItsCentreAlsoAfterAMatrix) {
  newFigure(figureCircle, 1);
  choose(1, kindMatrix);
  run();
  // x' = -6 + 2 x, y' = -12 + x + 1.5 y of the centre (15, 11).
  const TableContents t = tableContents(m.state);
  // 2 * 15 - 6 = 24 and 15 + 1.5 * 11 - 12 = 19.5.
  EXPECT_EQ(t.direct1.vertices, (std::array<std::string, 4>{"A(24.0;19.5)", "", "", ""}));
  EXPECT_EQ(t.initial.vertices[1], "");
}

TEST(TableLines, EveryKindsParameters) {
  // No fixture is used here, so the test resets the shared state itself.
  resetSharedState();
  const std::string S = captionTexts[44];
  SlotParameters p;
  // The slot is part of the input because wording can depend on it: a vertical symmetry reads
  // "rispetto ad x = 3" in slot 1 but starts with `S` in slot 2. Visibility is listed apart from
  // the texts since an empty line may still be visible, as for the shear and the matrix.
  struct Case {
    int kind, slot;
    std::function<void(SlotParameters&)> set;
    std::array<std::string, 4> texts;
    std::array<bool, 4> visible;
  };
  const Case cases[] = {
      {kindRotation, 1, [](SlotParameters&) {}, {"Xc = 2", "a = 70", "Yc = -2", ""}, {1, 1, 1, 0}},
      {kindSymmetry,
       1,
       [](SlotParameters& q) { q.symmetryCentreX = 3, q.symmetryCentreY = -2; },
       {S + " P(3, -2)", "", "", ""},
       {1, 0, 0, 0}},
      {kindSymmetry,
       1,
       [](SlotParameters& q) { q.symmetryMode = symmetryVertical, q.symmetryCentreX = 3; },
       {"rispetto ad x = 3", "", "", ""},
       {1, 0, 0, 0}},
      {kindSymmetry,
       2,
       [](SlotParameters& q) { q.symmetryMode = symmetryVertical, q.symmetryCentreX = 3; },
       {S + " x = 3", "", "", ""},
       {1, 0, 0, 0}},
      {kindSymmetry,
       1,
       [](SlotParameters& q) { q.symmetryMode = symmetryAntiDiagonal; },
       {S + " y = - x", "", "", ""},
       {1, 0, 0, 0}},
      {kindSymmetry,
       2,
       [](SlotParameters& q) { q.symmetryMode = symmetryLine; },
       {S + " y = mx + q", "m = 1.73", "", "q = -3"},
       {1, 1, 0, 1}},
      {kindSymmetry,
       2,
       [](SlotParameters& q) { q.symmetryMode = symmetryLine, q.symmetryAngle = 90; },
       {S + " x = 0", "", "", ""},
       {1, 0, 0, 0}},
      {kindHomothety,
       1,
       [](SlotParameters& q) { q.homothetySign = -1; },
       {"Xc = -1", "K = -1.5", "Yc = 1", ""},
       {1, 1, 1, 0}},
      {kindScaling,
       1,
       [](SlotParameters&) {},
       {"x' =  +1.50 x ", "", "y' =   +0.50 y", ""},
       {1, 0, 1, 0}},
      {kindScaling,
       2,
       [](SlotParameters& q) { q.dilatationX = -2; },
       {"x' =  -2.00 x ", "", "y' =   +0.50 y", ""},
       {1, 0, 1, 0}},
      {kindShear, 1, [](SlotParameters&) {}, {"", "", "", ""}, {1, 1, 1, 1}},
      {kindMatrix, 1, [](SlotParameters&) {}, {"", "", "", ""}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts[0]);
    // Fresh defaults for each case, so each `set` names just what differs from them.
    SlotParameters q;
    c.set(q);
    const ParameterPanel panel = parameterLines(q, c.kind, c.slot);
    EXPECT_EQ(panel.texts, c.texts);
    EXPECT_EQ(panel.visible, c.visible);
    // In a symbol font the "a" of "a = 70" appears as alpha; the other kinds keep the normal font.
    EXPECT_EQ(panel.rightInSymbolFont, c.kind == kindRotation);
  }
}

}  // namespace
