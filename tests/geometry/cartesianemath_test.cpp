#include "geometry/cartesianemath.h"

#include <gtest/gtest.h>

#include "core/texttables.h"
#include "core/vgenerale.h"
#include "geometry/imcompmath.h"

namespace geometry {
namespace {

constexpr int W = 1008, H = 600, top = 30, bar = 26;

class CartesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    m.create(W, H, top, bar);
  }
  VectorRun dialog(int op, int kind) {
    CompoForm f = openCompo(m);
    f.chooseKind(kind);
    commitCompo(f, m);
    return m.dialogDrawing(op);
  }
  CartesModel m;
};

TEST_F(CartesWindow, ModulusAndAngleOfTheDefaults) {
  dialog(cartesResultant, 1);
  EXPECT_EQ(m.labels[0], "V0(60; 104) = 120");
  EXPECT_EQ(m.labels[1], "V1(-173; 100) = 200");
  // The tips are the rounded polar points.
  EXPECT_EQ(m.endX[1], 504 - 173);
  EXPECT_EQ(m.endY[0], 300 - 104);
  m.result();
  EXPECT_EQ(m.labels[2], "R = (-113; 204) = 233");
  EXPECT_FALSE(m.inputLocked);
  dialog(cartesProduct, 1);
  const VectorRun run = m.result();
  EXPECT_EQ(m.labels[2], "R = 24000");  // 120 x 200 at 90 degrees
  EXPECT_TRUE(run.iconDrawn);
  EXPECT_TRUE(m.inputLocked);
  // The icon shows three grey axes and no plane.
  int grey = 0;
  for (const Shape& s : run.icon) {
    if (s.pen == Colour::gray) ++grey;
    EXPECT_NE(s.hatch, graphs::Hatch::cross);
  }
  EXPECT_EQ(grey, 3);
}

TEST_F(CartesWindow, ComponentsOfTheDefaultsAndEachVectorsRectangle) {
  const VectorRun run = dialog(cartesResultant, 0);
  // (W div 10, H div 8) = (100, 75), (-(W div 6), H div 7) = (-168, 85).
  EXPECT_EQ(m.labels[0], "V0(100; 75) = 125");
  EXPECT_EQ(m.labels[1], "V1(-168; 85) = 188");
  // After the grid: the vector (grey sides, shaft, head) and its two components.
  EXPECT_EQ(run.picture[4].points, (std::vector<Point>{{504, 225}, {604, 225}}));
  EXPECT_EQ(run.picture[4].pen, Colour::gray);
  m.result();
  EXPECT_EQ(m.labels[2], "R = (-68; 160) = 174");
}

TEST_F(CartesWindow, ProductsKeepTheirWholeDigits) {
  m.create(1920, 1080, top, bar);
  m.endX = {1920, 960};
  m.endY = {540, 1080};
  m.dialogDrawing(cartesProduct);
  m.result();
  EXPECT_EQ(m.labels[2], "R = -518400");
}

TEST_F(CartesWindow, MouseInputReleaseRulesAndTheReadout) {
  m.startMouseInput(cartesProduct);
  EXPECT_EQ(m.noteText, captionTexts[117]);
  EXPECT_TRUE(m.press(534, 260).ran);
  EXPECT_FALSE(m.move(-1, 100).ran);  // outside: the last line stays
  EXPECT_TRUE(m.move(530, 262).ran);
  m.release(534, 260);
  EXPECT_EQ(m.labels[0], "V0(30; 40) = 50.00");
  EXPECT_EQ(m.noteText, captionTexts[115]);
  m.press(504, 200);
  m.release(504, 200);
  EXPECT_EQ(m.labels[1], "V1(0; 100) = 100.00");
  EXPECT_TRUE(m.resultEnabled);
  EXPECT_FALSE(m.press(1, 1).ran);
  m.result();
  EXPECT_EQ(m.labels[2], "R = 3000");
  EXPECT_FALSE(m.resultEnabled);
  // After the product a release enables the result buttons again, and one
  // over the icon's square moves its copy one corner on.
  const Point icon = m.layer.iconPosition();
  m.release(icon.x + 1, icon.y + 1);
  EXPECT_TRUE(m.resultEnabled);
  EXPECT_TRUE(m.iconCopy);
  EXPECT_EQ(m.layer.iconCorner, 1);
  m.release(5, 300);
  EXPECT_FALSE(m.iconCopy);
  // The read-out in model units.
  m.zoomClick();
  m.zoomClick();
  EXPECT_EQ(m.layer.zoomDivisor, 3);
  EXPECT_EQ(m.readout(604, 200), "x = 300, y = 300");
}

TEST_F(CartesWindow, ZoomShrinksAboutTheOriginUpToTen) {
  dialog(cartesResultant, 0);
  m.result();
  int runs = 0;
  while (m.zoomClick().ran) ++runs;
  EXPECT_EQ(runs, 9);
  EXPECT_EQ(m.layer.zoomDivisor, 10);
  EXPECT_FALSE(m.zoomClick().ran);
}

TEST_F(CartesWindow, CancelKeepsTheKindOfTheLastDrawing) {
  dialog(cartesResultant, 1);
  m.result();
  CompoForm f = openCompo(m);
  EXPECT_EQ(f.dataKind, 1);
  f.chooseKind(0);  // then Cancel
  EXPECT_EQ(m.dataKind, 1);
  EXPECT_TRUE(m.polarDrawing);
  m.zoomClick();
  EXPECT_EQ(m.labels[2], "R = (-113; 204) = 233");
  // A mouse drawing after it sums the drawn tips.
  m.startMouseInput(cartesResultant);
  m.press(0, 0);
  m.release(604, 300);
  m.press(0, 0);
  m.release(504, 250);
  m.result();
  EXPECT_EQ(m.labels[2], "R = (100; 50) = 112");
}

}  // namespace
}  // namespace geometry
