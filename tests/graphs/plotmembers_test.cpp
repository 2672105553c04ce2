/*
 * Runs the same plotting functions with different PlotMember records and checks how the record
 * changes the grid unit, the origin, the coordinate readout and the visible band. Three of the
 * tests start from one frame with its origin at (510, 330), so their expected pixels follow from
 * that.
 */
#include "graphs/plotmembers.h"

#include <gtest/gtest.h>

using namespace graphs;

namespace {

// The frame of the tests' desktop: 1020 x 660, 51 pixels a unit.
PlotFrame testFrame() {
  PlotFrame f;
  f.clientWidth = 1020;
  f.clientHeight = 660;
  f.unitaGriglia = 51;
  f.readScales(3, 3);
  f.centreOrigin();
  return f;
}

}  // namespace

TEST(PlotMembers, GridUnits) {
  // At 6000 the unit would be 300, which a plain byte would wrap to 44; the expected 255 means it
  // is capped instead.
  const struct {
    const PlotMember& m;
    int screen;
    Single unit;
  } cases[] = {
      {fpoliMember, 1024, 51},    {fsuperMember, 1024, 1024.0f / 18}, {finversaMember, 1024, 0},
      {fpoliMember, 6000, 300},   {fparaMember, 6000, 255},  // kept in a Byte
      {lagrangeMember, 1024, 51},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(gridUnitFor(c.m, c.screen), c.unit) << c.m.className;
}

TEST(PlotMembers, OriginOfEachPolicy) {
  PlotFrame f = testFrame();
  f.centreX = 2;
  f.centreY = -1;
  applyOrigin(fpoliMember, f);  // the centre shows (2, -1)
  EXPECT_EQ(f.originX, 510 - 102);
  // Screen y grows downward, so centreY is added where centreX is subtracted: 330 + (-1) * 51 =
  // 279.
  EXPECT_EQ(f.originY, 330 - 51);
  applyOrigin(fparaMember, f);  // the client centre whatever the centre
  EXPECT_EQ(f.originX, 510);
  EXPECT_EQ(f.originY, 330);
  f.originX = 7;
  applyOrigin(fzeriMember, f);  // set elsewhere
  EXPECT_EQ(f.originX, 7);
}

TEST(PlotMembers, ReadoutByMember) {
  const PlotFrame f = testFrame();
  // x = 76 / 51 = 1.490..., y = -630 / 51 = -12.35... units.
  const int px = 510 + 76, py = 330 + 630;
  const struct {
    const PlotMember& m;
    bool valid;
    Readout::Action action;
    const char* text;
  } cases[] = {
      {fpoliMember, true, Readout::Show, "x = 1.49 ; y = -12.3"},
      {fzeriMember, true, Readout::Show, "x = 1.490 ; y = -12.3"},
      {fpoliMember, false, Readout::Hide, ""},
      {lagrangeMember, false, Readout::Keep, ""},
      {vmedioMember, false, Readout::Show, "x = 1.49 ; y = -12.3"},
  };
  for (const auto& c : cases) {
    // Numbers are cut at five characters, not rounded: -12.353 becomes -12.3.
    const Readout r = mostraCoordinate(c.m, f, px, py, c.valid);
    EXPECT_EQ(r.action, c.action) << c.m.className;
    EXPECT_EQ(r.text, c.text) << c.m.className;
  }
  // One readout is centred, (1020 - 100) / 2 = 460; the other ends 10 pixels short of the right
  // edge, 1020 - 100 - 10 = 910.
  EXPECT_EQ(readoutLeft(fpoliMember, 1020, 100), 460);
  EXPECT_EQ(readoutLeft(fparaMember, 1020, 100), 910);
}

TEST(PlotMembers, Bands) {
  PlotFrame f = testFrame();
  f.centreY = 2;
  EXPECT_EQ(fpoliMember.curve.lowerBound, -3);
  EXPECT_EQ(fpoliMember.second.lowerBound, -4);
  // The shift is in pixels: centreY 2 times 51 gives 102.
  EXPECT_FLOAT_EQ(bandShift(fpoliMember.curve.shift, f), 102);
  EXPECT_FLOAT_EQ(bandShift(fzeriMember.curve.shift, f), 0);
  EXPECT_FLOAT_EQ(bandShift(lagrangeMember.second.shift, f), 51);
}
