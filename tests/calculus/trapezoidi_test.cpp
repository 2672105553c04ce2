/*
 * Works the rectangle-sum window through its controls and compares the panels with known areas.
 * Pressing the mouse on continua raises the strip count and the click that follows draws it, so
 * the two handlers must come in that order. Changing tipo starts over, while Enter and a repaint
 * show the current count again.
 */
#include "calculus/trapezoidi.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>

#include <cmath>

#include "calculuswindow.h"
#include "core/colours.h"
#include "support/gallery.h"

using namespace calculus;

namespace {

class TtrapTest : public CalculusWindowTest<Ttrap> {
 protected:
  // Takes the part after the equals sign, so the same helper reads both the upper and the lower
  // sum.
  double number(ValuePanel* p) { return p->text().mid(p->text().indexOf('=') + 1).toDouble(); }
};

}  // namespace

TEST_F(TtrapTest, OpensOnTwoStrips) {
  EXPECT_FALSE(toolClosed[23]);
  EXPECT_EQ(w->windowTitle(), "Integral (inscribed and circumscribed rectangles)");
  EXPECT_EQ(w->model.s0, 1025);
  // S = (1008 div 10) 600 + 1025^2 (5/128 + 3/(1280 pi)).
  EXPECT_EQ(w->Panel1->text(), "S = 101823.846");
  EXPECT_EQ(w->model.n, 2);
  EXPECT_EQ(w->Panel3->text(), "s = 82572.021");
  // The curved part is 252 wide: two strips give 126, three give 84 and 130 give 1.9385.
  EXPECT_EQ(w->Panel2->text(), " s = 126.0000");
  EXPECT_TRUE(w->Panel3->isVisible());
  EXPECT_FALSE(w->Panel4->isVisible());  // kind 0: the inscribed rectangles only
  EXPECT_TRUE(w->tipo->isEnabled());
  // Two yellow strips under the white curve region.
  EXPECT_EQ(w->backingImage().pixelColor(190, 480), colours::yellow);
  EXPECT_EQ(w->backingImage().pixelColor(300, 300), colours::yellow);
  EXPECT_EQ(countColour(w->backingImage(), QRect(0, 0, 504, 600), colours::aqua), 0);
}

TEST_F(TtrapTest, AClickAddsAStripWhileEnterAndThePaintDoNot) {
  w->tipo->setCurrentIndex(2);  // resets to one strip's sums, tipo disabled
  EXPECT_FALSE(w->tipo->isEnabled());
  // The reset shows the sums of a single strip while n is already 2, ready for the first drawing
  // by Enter.
  EXPECT_EQ(w->Panel3->text(), "s = 60000.000");
  press(Qt::Key_Return);
  EXPECT_EQ(w->model.n, 2);
  EXPECT_EQ(w->Panel4->text(), "S = 120057.889");
  EXPECT_TRUE(w->tipo->isEnabled());
  w->FormPaint();
  EXPECT_EQ(w->model.n, 2);
  click(w->continua);
  EXPECT_EQ(w->model.n, 3);
  EXPECT_EQ(w->Panel2->text(), " s = 84.0000");
  // Any button's mouse-down adds one; only the left click draws.
  click(w->continua, Qt::RightButton);
  // The right button raised n to 4 without a drawing, so the panel still shows the width for three
  // strips.
  EXPECT_EQ(w->model.n, 4);
  EXPECT_EQ(w->Panel2->text(), " s = 84.0000");
}

TEST_F(TtrapTest, TheSumsCloseInOnTheAreaUpTo130Strips) {
  w->tipo->setCurrentIndex(2);
  const double S = 101823.846;
  double gap = 1e9;
  for (int n = 2; n <= 130; ++n) {
    // Here the handlers are called by hand: draw the current n first, then raise it for the next
    // round. No raise follows 130, so the final click is what tests the limit.
    w->continuaClick();
    ASSERT_EQ(w->model.n, n);
    const double lower = number(w->Panel3), upper = number(w->Panel4);
    EXPECT_LT(lower, S) << n;
    EXPECT_GT(upper, S) << n;
    // The difference of the two sums is the single-strip difference divided by n: 74971.734 / 2 =
    // 37485.867 and 74971.734 / 130 = 576.706.
    EXPECT_LT(upper - lower, gap) << n;
    gap = upper - lower;
    if (n == 2) saveToGallery(w.data(), "calculus-trap-both-2");
    if (n == 30) saveToGallery(w.data(), "calculus-trap-both-30");
    if (n < 130) w->continuaMouseDown();
  }
  EXPECT_EQ(w->Panel4->text(), "S = 102112.093");
  EXPECT_EQ(w->Panel3->text(), "s = 101535.387");
  EXPECT_EQ(w->Panel2->text(), " s = 1.9385");
  click(w->continua);
  EXPECT_EQ(w->model.n, 130);
}

TEST_F(TtrapTest, FlatLookAndCloseFreesBothPictures) {
  ASSERT_NE(w->piatto, nullptr);
  const bool flat = w->piatto->isChecked();
  w->piattoClick();
  EXPECT_NE(w->piatto->isChecked(), flat);
  EXPECT_NE(w->continua->autoRaise(), flat);
  // The count is shared by all instruments, so only its change across close() is compared.
  const int live = Tstrumento::liveBitmapCount();
  w->close();
  EXPECT_EQ(Tstrumento::liveBitmapCount(), live - 2);
  w->continuaClick();  // nothing left to draw on
}
