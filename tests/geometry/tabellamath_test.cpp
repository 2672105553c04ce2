/*
 * Checks the contents of the coordinate table: which rows are shown, the vertex texts in them and
 * the parameter lines beside them. The fixture takes a figure through the coordinate form, picks
 * the transformations and steps them to their end, after which tableContents reads everything from
 * the model's state. The parameter lines are also tested alone, from a table of cases that needs
 * no figure or animation.
 */
#include "geometry/tabellamath.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/texttables.h"
#include "geometry/geodialogmath.h"
#include "geometry/geopassimath.h"

using namespace geometry;

namespace {

// Shared state is reset before the model is created, so nothing carries over from an earlier test.
// The model is declared before the steps because the steps are built on it.
class Table : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    programLifeValues() = {};
    m.create();
  }
  // Goes the way a user would: the form is accepted into the state first, then the number of
  // transformations is set, and the new figure is accepted last. A circle also needs a radius
  // typed in.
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
  // Carries out one transformation: a click starts it and ticks follow until it reports its end. A
  // sequence of two needs two calls. The cap of 10000 ends the loop if the end never comes.
  void run() {
    StepOutcome o = steps.continuaClick(client, {});
    for (int i = 0; i < 10000 && !o.ended; ++i) o = steps.tick(client, {});
  }
  GeoWindowModel m;
  GeoSteps steps{m};
  const PlaneFrame client = PlaneFrame::make(800, 560, 1, 30, 40);
};

TEST_F(Table, ANewFigureShowsItsInitialCoordinatesOnly) {
  newFigure(figureTriangle, 1);
  const TableContents t = tableContents(m.state);
  EXPECT_EQ(t.caption, captionTexts[99]);
  EXPECT_EQ(t.initialHeading, captionTexts[103]);
  EXPECT_TRUE(t.initial.shown);
  EXPECT_EQ(t.initial.vertices[0],
            "A(" + m.state.stageXText[0][0] + ";" + m.state.stageYText[0][0] + ")");
  // A triangle fills three vertex texts and leaves the fourth empty.
  EXPECT_FALSE(t.initial.vertices[2].empty());
  EXPECT_TRUE(t.initial.vertices[3].empty());
  EXPECT_FALSE(t.direct1.shown);
  EXPECT_FALSE(t.inverse1.shown);
  EXPECT_FALSE(t.first.shown);
  EXPECT_FALSE(t.second.shown);
}

// The figures follow one another on the same model, so the circle's single vertex after the
// quadrilateral's four also proves that old texts are cleared.
TEST_F(Table, EachFigureShowsItsOwnVertices) {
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
  // A starts at (15;11), and the shift of -6 and -8 brings it to (9;3).
  EXPECT_EQ(t.direct1.vertices[0], "A(9.0;3.0)");
  EXPECT_EQ(t.direct1.vertices[2], "C(15.0;-4.0)");
  EXPECT_EQ(t.direct1.kindName, m.state.firstKindName);
  EXPECT_FALSE(t.direct1.kindName.empty());
  EXPECT_FALSE(t.direct2.shown);
  EXPECT_TRUE(t.first.shown);
  EXPECT_EQ(t.first.texts[0], "x = -6");
  EXPECT_EQ(t.first.texts[2], "y = -8");
  // A translation uses the first and third lines; the other two are hidden.
  EXPECT_EQ(t.first.visible, (std::array<bool, 4>{true, false, true, false}));
  EXPECT_FALSE(t.second.shown);
}

// Forward, A goes from (15;11) to (9;3) and then by 3 and 5 to (12;8). The inverse sequence starts
// again from the initial figure with the second translation, giving (18;16), then applies the
// first and also ends at (12;8), since translations can be done in either order.
TEST_F(Table, TwoTranslationsAndTheInverseSequence) {
  newFigure(figureTriangle, 2);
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
  EXPECT_EQ(t.inverse1.vertices[0], "A(18.0;16.0)");
  EXPECT_EQ(t.inverse1.kindName, m.state.secondKindName);
  EXPECT_TRUE(t.inverse2.shown);
  EXPECT_EQ(t.inverse2.vertices[0], "A(12.0;8.0)");
  EXPECT_EQ(t.inverse2.kindName, m.state.firstKindName);
  EXPECT_EQ(t.second.texts[0], "x = 3");
  EXPECT_EQ(t.second.texts[2], "y = 5");
  EXPECT_EQ(t.first.texts[0], "x = -6");
}

TEST(TableLines, EveryKindsParameters) {
  resetSharedState();
  const std::string S = captionTexts[44];
  SlotParameters p;
  // One case changes default parameters through set and states the four texts and which of them
  // are visible.
  struct Case {
    int kind, slot;
    std::function<void(SlotParameters&)> set;
    std::array<std::string, 4> texts;
    std::array<bool, 4> visible;
  };
  // The slot matters for some wordings, as the two vertical symmetries show. A line at 90 degrees
  // has no slope, so its m and q give way to an x = text; a sign of -1 turns the ratio 1.5 into
  // -1.5. Shear and matrix keep all four lines visible though their texts are empty.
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
    // Fresh parameters for each case, so a change made by one does not reach the next.
    SlotParameters q;
    c.set(q);
    const ParameterPanel panel = parameterLines(q, c.kind, c.slot);
    EXPECT_EQ(panel.texts, c.texts);
    EXPECT_EQ(panel.visible, c.visible);
    EXPECT_EQ(panel.rightInSymbolFont, c.kind == kindRotation);
  }
}

}  // namespace
