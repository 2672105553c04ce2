/*
 * Drives the derivative window through its own widgets and handlers and reads the results back
 * from the panels, the model and the backing image. The degree combo and the abscissa spin box
 * leave a change pending, aggiorna resets the window to it, and each continua click then draws one
 * secant until the second point reaches the first. The curve takes a separate path and shows after
 * a tick of Timer1.
 */
#include "calculus/derivata.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "calculuswindow.h"
#include "core/colours.h"
#include "platform/timer.h"
#include "support/gallery.h"

using namespace calculus;

namespace {

class TderivTest : public CalculusWindowTest<Tderiv> {
 protected:
  // Both values must be set before the click, which applies them together.
  // QAbstractButton::click() does nothing on a disabled button, so the reset runs only if a setter
  // has enabled aggiorna.
  void choose(int degree, int position) {
    w->tipo->setCurrentIndex(degree - 1);
    w->pascissa->setValue(position);
    w->aggiorna->click();
  }
  // The count includes the last click, which draws nothing and just finds the stop. The cap of
  // 1000 ends the loop if continua were never disabled.
  int steps() {
    int n = 0;
    while (w->continua->isEnabled() && n < 1000) {
      w->continuaClick();
      ++n;
    }
    return n;
  }
};

}  // namespace

TEST_F(TderivTest, OpensOnTheSquareAtSevenTenths) {
  EXPECT_FALSE(toolClosed[7]);
  EXPECT_EQ(w->windowTitle(), "Derivative (geometrical concept)");
  EXPECT_EQ(w->tipo->currentIndex(), 1);
  EXPECT_EQ(w->ascissa->text(), "0.7");
  EXPECT_EQ(w->Panel4->text(), "y' (0.7) = 0.700000");
  EXPECT_FALSE(w->Panel4->isVisible());
  EXPECT_TRUE(w->continua->isEnabled());
  EXPECT_FALSE(w->aggiorna->isEnabled());
  // The picture reaches the window with Timer1's tick.
  ASSERT_TRUE(w->Timer1->enabled());
  EXPECT_EQ(countColour(w->backingImage(), QRect(0, 0, 560, 600), colours::fuchsia), 0);
  platform::TickSource::advanceTicks(1);
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_GT(countColour(w->backingImage(), QRect(0, 0, 560, 600), colours::fuchsia), 100);
}

TEST_F(TderivTest, TheFirstSecantOfEachFunction) {
  struct Case {
    int degree, position;
    const char *derivative, *dy, *slope;
  };
  // y' = c d x0^(d-1); Delta y = f(x0 + 1.2) - f(x0); slope Delta y / 1.2.
  const Case cases[] = {{2, 7, "0.700000", "1.560000", "1.300000"},
                        {4, 12, "0.691200", "3.110400", "2.592000"},
                        {3, 5, "0.150000", "0.957600", "0.798000"},
                        {1, 11, "1.000000", "1.200000", "1.000000"}};
  // For degree 4 at 1.2 the factor c is 0.1: y' = 0.4 * 1.728 = 0.6912, and Delta y = 0.1 *
  // (33.1776 - 2.0736) = 3.1104.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degree);
    choose(c.degree, c.position);
    EXPECT_FALSE(w->aggiorna->isEnabled());
    w->continuaClick();
    EXPECT_EQ(w->Panel4->text(), "y' (" + w->ascissa->text() + ") = " + c.derivative);
    EXPECT_EQ(w->Panel8->text(), "x = 1.200000");
    EXPECT_EQ(w->Panel7->text(), QString("y = ") + c.dy);
    EXPECT_EQ(w->Panel3->text(), QString("y /   x = ") + c.slope);
    EXPECT_TRUE(w->Panel3->isVisible());
    EXPECT_FALSE(w->Panel1->isVisible());  // the differential's panels
  }
}

TEST_F(TderivTest, TheSecantsStopAtThePointAndEnterOnlyRepeatsTheStop) {
  choose(2, 7);
  EXPECT_EQ(steps(), 65);  // 64 secants, then the stop
  EXPECT_EQ(w->model.steps, 64);
  EXPECT_FALSE(w->continua->isEnabled());
  EXPECT_TRUE(w->aggiorna->isEnabled());
  const QImage before = w->backingImage();
  const QString slope = w->Panel3->text();
  // Enter still arrives while continua is disabled, so the stop has to leave the image, the slope
  // and the step count as they were.
  press(Qt::Key_Return);
  EXPECT_EQ(w->backingImage(), before);
  EXPECT_EQ(w->Panel3->text(), slope);
  EXPECT_EQ(w->model.steps, 64);
}

TEST_F(TderivTest, DegreeAndAbscissaWaitForAggiorna) {
  w->pascissa->setValue(12);
  EXPECT_EQ(w->ascissa->text(), "1.2");
  EXPECT_FALSE(w->continua->isEnabled());
  EXPECT_TRUE(w->aggiorna->isEnabled());
  w->tipo->setCurrentIndex(3);
  // The combo locks itself on a change; its release is checked after the next step, not straight
  // after the reset.
  EXPECT_FALSE(w->tipo->isEnabled());
  EXPECT_EQ(w->Panel4->text(), "y' (0.7) = 0.700000");  // until the reset
  w->aggiorna->click();
  EXPECT_EQ(w->Panel4->text(), "y' (1.2) = 0.691200");
  w->continuaClick();
  EXPECT_TRUE(w->tipo->isEnabled());
}

TEST_F(TderivTest, PartWayAndTheCloseStopsTheTimer) {
  for (int i = 0; i < 20; ++i) w->continuaClick();
  // The secant's aqua and yellow legs from P0.
  EXPECT_GT(countColour(w->backingImage(), QRect(0, 0, 560, 600), colours::aqua), 20);
  EXPECT_GT(countColour(w->backingImage(), QRect(0, 0, 560, 600), colours::yellow), 20);
  saveToGallery(w.data(), "calculus-deriv-20");
  // Stepping leaves aggiorna disabled, so it is enabled by hand to get a reset, which arms Timer1
  // again and gives the close a running timer to stop.
  w->aggiorna->setEnabled(true);
  w->aggiorna->click();
  ASSERT_TRUE(w->Timer1->enabled());
  const int live = Tstrumento::liveBitmapCount();
  w->close();
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_EQ(Tstrumento::liveBitmapCount(), live - 1);
  EXPECT_TRUE(toolClosed[7]);
}
