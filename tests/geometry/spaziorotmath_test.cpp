/*
 * Checks the rotation form without any widgets: settings are loaded into three rows of controls,
 * changed by steps and clicks, and read back through accepted(). The form works on a copy, so the
 * cube model keeps its settings until acceptNewRotations is given the accepted ones. The last test
 * compares the texts for language numbers 0, 1 and 2.
 */
#include "geometry/spaziorotmath.h"

#include <gtest/gtest.h>

#include "core/vgenerale.h"

using namespace geometry;

TEST(CuborotForm, LoadsTheSettingsAndGivesThemBack) {
  RotationSettings s;
  s.axis = {2, 0, 1};
  s.quarterTurns = {0, 3, 1};
  s.clockwise = {false, true, false};
  CuborotForm f;
  f.load(s);
  // The fields are axis, turns, clockwise button down and anticlockwise button down; a false
  // clockwise setting loads as the pair false, true.
  EXPECT_EQ(f.rotations[0], (RotationControls{2, 0, false, true}));
  EXPECT_EQ(f.rotations[1], (RotationControls{0, 3, true, false}));
  EXPECT_EQ(f.rotations[2], (RotationControls{1, 1, false, true}));
  EXPECT_EQ(f.accepted(), s);
}

// Walks one pair of buttons through its states. A click on the button that is down leaves both up,
// while a click on one that is up also raises its partner, so both are never down here.
TEST(CuborotForm, BothSenseButtonsUpMeanAnticlockwise) {
  CuborotForm f;
  f.load(RotationSettings{});
  f.clickClockwise(0);  // the down button goes up: both up
  EXPECT_FALSE(f.rotations[0].clockwiseDown);
  EXPECT_FALSE(f.rotations[0].anticlockwiseDown);
  EXPECT_FALSE(f.accepted().clockwise[0]);
  f.clickClockwise(0);
  EXPECT_TRUE(f.accepted().clockwise[0]);
  f.clickAnticlockwise(0);  // pressing the partner raises the other
  EXPECT_EQ(f.rotations[0], (RotationControls{0, 2, false, true}));
  f.clickClockwise(0);
  EXPECT_EQ(f.rotations[0], (RotationControls{0, 2, true, false}));
  EXPECT_EQ(f.accepted().clockwise, (std::array<bool, 3>{true, true, true}));
}

// Turns stay in 0 to 3. Row 0 goes 2, 3, 0, 3, row 2 goes 3, 0 and row 1 goes 1, 0, 3, which gives
// the accepted 3, 3, 0.
TEST(CuborotForm, TheUpDownsWrap) {
  CuborotForm f;
  f.load(RotationSettings{});  // 2, 1, 3
  f.stepTurns(0, +1);
  EXPECT_EQ(f.rotations[0].turns, 3);
  f.stepTurns(0, +1);
  EXPECT_EQ(f.rotations[0].turns, 0);
  f.stepTurns(0, -1);
  EXPECT_EQ(f.rotations[0].turns, 3);
  f.stepTurns(2, +1);
  EXPECT_EQ(f.rotations[2].turns, 0);
  f.stepTurns(1, -1);
  f.stepTurns(1, -1);
  EXPECT_EQ(f.rotations[1].turns, 3);
  EXPECT_EQ(f.accepted().quarterTurns, (std::array<Byte, 3>{3, 3, 0}));
}

TEST(CuborotForm, CancelKeepsTheSettingsForTheNextOpening) {
  CuboModel m(cubeGeometry(1200, 800, 1920, 30));
  m.activate();
  for (int n = 1; n <= 3; ++n) {
    // Rotations are numbered from 1 but their settings are indexed from 0. Ticks go to the timer
    // of the rotation's own axis until it stops; the limit of 400 keeps a timer that never stops
    // from hanging the test.
    m.startRotation(n);
    const int axis = m.settings.axis[static_cast<std::size_t>(n - 1)];
    for (int k = 0; k < 400 && m.timerEnabled[static_cast<std::size_t>(axis)]; ++k) m.tick(axis);
  }
  m.beginNewRotations();
  CuborotForm f;
  f.load(m.settings);
  f.stepTurns(0, +1);
  f.clickAnticlockwise(1);
  f.rotations[2].axisItem = 0;
  // Cancel: the form is dropped.
  EXPECT_EQ(m.settings, RotationSettings{});
  CuborotForm again;
  again.load(m.settings);
  EXPECT_EQ(again.accepted(), RotationSettings{});
  // OK stores what the form shows.
  again.stepTurns(0, +1);
  m.acceptNewRotations(again.accepted());
  // The default of 2 turns plus the one step.
  EXPECT_EQ(m.settings.quarterTurns[0], 3);
  EXPECT_EQ(m.singleFrame, (std::array<bool, 3>{true, true, true}));
}

TEST(CuborotTexts, InEachLanguage) {
  const CuborotTexts it = cuborotTexts(0);
  EXPECT_EQ(it.rotationTitles[2], "III rotazione");
  EXPECT_EQ(it.rotationTitles[0], "I rotazione");
  EXPECT_EQ(it.caption, "Rotazioni nello spazio");
  EXPECT_EQ(it.axisItems[0], "asse  x");
  EXPECT_EQ(it.okHint, "conferma");
  EXPECT_EQ(it.clockwiseHint, "oraria");
  const CuborotTexts en = cuborotTexts(1);
  EXPECT_EQ(en.rotationTitles[1], "2nd rotation");
  EXPECT_EQ(en.axisItems[2], "z      ");
  EXPECT_EQ(en.turnsHint, "number of faces");
  EXPECT_EQ(en.cancelHint, "cancel");
  EXPECT_EQ(en.anticlockwiseHint, "anti-clockwise");
  const CuborotTexts fr = cuborotTexts(2);
  // One byte in this text, where the dialog test expects the two-byte UTF-8 form of the same sign.
  EXPECT_EQ(fr.rotationTitles[2], "3\xB0 rotation");  // Windows-1252 degree sign
  EXPECT_EQ(fr.caption, "Rotations dans l'espace");
}
