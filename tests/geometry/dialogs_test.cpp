/*
 * Tests the forms behind the vector algebra and Cartesian component dialogs, together with the
 * up-down fields they are built from. A model is created for an area of 1008 by 600, a form is
 * opened from it, its positions are edited directly, and a commit call writes end points in pixels
 * back into the model. The forms count y upwards, while the model counts it downwards. Shared
 * state is reset before a model is created, and again at the end of the tests that change the
 * language.
 */
#include <gtest/gtest.h>

#include "core/texttables.h"
#include "core/vgenerale.h"
#include "geometry/imcompmath.h"
#include "geometry/immivetmath.h"

namespace geometry {
namespace {

constexpr int W = 1008, H = 600, top = 30, bar = 26;

TEST(VectorUpDowns, WrapOrStopAndSpeedUp) {
  UpDownField f;
  f.min = 0;
  f.max = 100;
  f.wrap = true;
  f.place(100);
  f.step(1);
  EXPECT_EQ(f.position, 0);
  f.step(-1);
  EXPECT_EQ(f.position, 100);
  f.wrap = false;
  f.step(1, 5);
  EXPECT_EQ(f.position, 100);
  f.place(-7);
  EXPECT_EQ(f.position, 0);
  AcceleratingUpDowns a;
  std::vector<int> increments;
  for (int i = 0; i < 31; ++i) {
    // The increment is recorded before the click, so entry n is the step in force after n clicks:
    // entry 10, after ten clicks, is the first 2.
    increments.push_back(a.increment);
    a.click();
  }
  EXPECT_EQ(increments[9], 1);
  EXPECT_EQ(increments[10], 2);
  EXPECT_EQ(increments[20], 5);
  EXPECT_EQ(increments[30], 10);
  a.release();
  EXPECT_EQ(a.increment, 1);
  EXPECT_EQ(a.clickCount, 0);
}

TEST(VectorDialog, FirstOpeningFieldsByOperation) {
  resetSharedState();
  VectorModel m;
  m.create(W, H, top, bar);
  DativetForm f = openDativet(m, resultantOp);
  EXPECT_EQ(f.x[0].position, 50);
  EXPECT_EQ(f.y[0].position, 24);
  EXPECT_EQ(f.modulus[0].position, 7);
  EXPECT_EQ(f.angle[0].position, 80);
  EXPECT_EQ(f.x[1].position, 40);
  EXPECT_EQ(f.y[1].position, 30);
  EXPECT_EQ(f.modulus[1].position, 10);
  EXPECT_EQ(f.angle[1].position, 130);
  EXPECT_EQ(f.angle[2].position, 5);
  EXPECT_EQ(f.angle[3].position, 130);
  EXPECT_EQ(f.x[0].max, 100);
  EXPECT_TRUE(f.x[0].wrap);
  EXPECT_FALSE(f.y[0].wrap);
  EXPECT_EQ(f.y[0].min, 2);
  EXPECT_EQ(f.y[0].max, 57);
  EXPECT_FALSE(f.angle[2].enabled);
  f = openDativet(m, productOp);
  EXPECT_FALSE(f.x[1].enabled);
  EXPECT_TRUE(f.modulus[1].enabled);
  EXPECT_FALSE(f.angle[3].enabled);
  f = openDativet(m, componentsOp);
  EXPECT_FALSE(f.modulus[1].enabled);
  EXPECT_FALSE(f.angle[1].enabled);
  EXPECT_TRUE(f.angle[2].enabled);
  // A point drawn with the mouse beyond the up-down's range is clamped.
  m.startY[0] = H - 2;
  m.startX[0] = W + 40;
  f = openDativet(m, resultantOp);
  // 598 lies 2 pixels above the bottom, less than the 20 that the minimum stands for; 1048 would
  // be 104, past the maximum of 100.
  EXPECT_EQ(f.y[0].position, 2);
  EXPECT_EQ(f.x[0].position, 100);
}

TEST(VectorDialog, OkWritesPointsAndTips) {
  resetSharedState();
  VectorModel m;
  m.create(W, H, top, bar);
  DativetForm f = openDativet(m, productOp);
  f.angle[0].position = 90;
  f.angle[1].position = 0;
  f.x[1].position = 3;  // disabled: the product starts at V0's point
  commitDativet(f, m);
  // One unit is 10 pixels: x 50 gives 500 and y 24 gives 600 - 240 = 360. The lengths 7 and 10
  // give the tips, 360 - 70 = 290 and 500 + 100 = 600.
  EXPECT_EQ(m.startX[1], 500);
  EXPECT_EQ(m.startY[1], 360);
  EXPECT_EQ(m.endX[0], 500);  // straight up
  EXPECT_EQ(m.endY[0], 290);
  EXPECT_EQ(m.endX[1], 600);  // to the right
  EXPECT_EQ(m.endY[1], 360);
  EXPECT_EQ(m.angleDeg[2], 5);  // the lines only with the components
  f = openDativet(m, componentsOp);
  f.angle[2].position = 33;
  commitDativet(f, m);
  EXPECT_EQ(m.angleDeg[2], 33);
  language = 1;
  const VectorDialogTexts t = dativetTexts();
  EXPECT_EQ(t.caption, "Vector algebra");
  EXPECT_EQ(t.lines, "Slope of straight lines");
  EXPECT_EQ(t.line1Hint, "angolo della I retta");
  resetSharedState();
}

TEST(ComponentDialog, FirstOpeningKindsAndOk) {
  resetSharedState();
  CartesModel m;
  m.create(W, H, top, bar);
  CompoForm f = openCompo(m);
  EXPECT_EQ(f.dataKind, 0);
  EXPECT_EQ(f.x[0].position, 100);
  EXPECT_EQ(f.y[0].position, 75);
  EXPECT_EQ(f.x[1].position, -168);
  EXPECT_EQ(f.y[1].position, 85);
  EXPECT_EQ(f.modulus[0].position, 120);
  EXPECT_EQ(f.angle[1].position, 150);
  // The origin is the centre (504, 300) and one unit is one pixel, so the range starts at -504.
  EXPECT_EQ(f.x[0].min, -504);
  EXPECT_EQ(f.y[0].max, 287);
  EXPECT_TRUE(f.x[0].enabled);
  EXPECT_FALSE(f.modulus[0].enabled);
  f.chooseKind(1);
  EXPECT_FALSE(f.y[1].enabled);
  EXPECT_TRUE(f.angle[1].enabled);
  f.modulus[0].position = 0;  // the tip on the origin
  commitCompo(f, m);
  EXPECT_EQ(m.dataKind, 1);
  EXPECT_EQ(m.endX[0], 504);
  EXPECT_EQ(m.endY[0], 300);
  // A length of 200 at 150 degrees: 200 * cos 150 = -173.2, to the left of the centre.
  EXPECT_EQ(m.endX[1], 504 - 173);
  f = openCompo(m);
  f.chooseKind(0);
  f.x[0].position = -20;
  f.y[0].position = 30;
  commitCompo(f, m);
  EXPECT_EQ(m.dataKind, 0);
  EXPECT_EQ(m.endX[0], 484);
  EXPECT_EQ(m.endY[0], 270);
  language = 1;
  const VectorDialogTexts t = compoTexts();
  EXPECT_EQ(t.caption, "Cartesian components");
  EXPECT_EQ(t.kinds[1], "magnitude, angle");
  resetSharedState();
}

}  // namespace
}  // namespace geometry
