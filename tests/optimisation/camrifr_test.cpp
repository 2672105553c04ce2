// The refraction window on the test desktop: AM = 102, MC = 204, ON from
// 0 to 330 starting at 132, the second speed 5.
#include "optimisation/camrifr.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "support/gallery.h"
#include "support/toolwindow.h"

using namespace optimisation;

namespace {

// Adds key presses, a way to apply a new second speed, and a probe for the curve to the common
// window fixture.
class TcrifraTest : public ToolWindowTest<Tcrifra> {
 protected:
  void key(int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(w.data(), &e);
  }
  // Setting the spin box alone changes only the shown speed; aggiornaClick passes it to the model
  // and redraws the graph.
  void speed(int v2) {
    w->pveloci->setValue(v2);
    w->aggiornaClick();
  }
  // Yellow pixels in a column of the graph.
  int yellowIn(int x) {
    // The rectangle is one pixel wide and as high as the graph, so labels and the figure are not
    // counted.
    return countColour(w->backingImage(), QRect(x, 0, 1, 330), QColor(255, 255, 0));
  }
};

}  // namespace

TEST_F(TcrifraTest, StartsWithItsDataAndTheSpeedFive) {
  EXPECT_EQ(w->presi->minimum(), 0);
  EXPECT_EQ(w->presi->maximum(), 330);
  EXPECT_EQ(w->presi->value(), 132);
  EXPECT_EQ(w->veloci->text(), "5");
  EXPECT_EQ(w->Panel4->text(), "MN  =  330");
  EXPECT_EQ(w->Panel5->text(), "AM  = x = 102");
  EXPECT_EQ(w->Panel6->text(), "MC  =  204");
  EXPECT_EQ(w->Panel7->text(), "  n  =  v1 / v2  = 10 / 5 =  2.00");
  // Positive because the start, ON = 132, is already past the least time at 104.41.
  EXPECT_EQ(w->Label14->text(), "t' =  0.019753");
  EXPECT_EQ(w->Label15->text(), "t  =  70.86914");
  saveToGallery(w.data(), "optimisation-refraction-window-start");
}

TEST_F(TcrifraTest, LeastTimeForEachSpeed) {
  struct Case {
    int v2, position;
    const char* t;
  };
  // v2 = 5: ON* = 104.41; v2 = 10: the straight path, ON* = 220; v2 = 20:
  // ON* = 284.63.
  for (const Case& c : {Case{5, 104, "t  =  70.59123"}, Case{10, 220, "t  =  45.00400"},
                        Case{20, 285, "t  =  28.67288"}}) {
    // Must come before the positions are set, since the labels are computed with the speed last
    // applied.
    speed(c.v2);
    // Each position is the whole number nearest to ON*, so t' is negative one step before it and
    // not negative one step after: for v2 = 20, at 284 and 286 around 284.63.
    w->presi->setValue(c.position - 1);
    EXPECT_TRUE(w->Label14->text().startsWith("t'  =  -")) << c.v2;
    w->presi->setValue(c.position + 1);
    EXPECT_FALSE(w->Label14->text().startsWith("t'  =  -")) << c.v2;
    w->presi->setValue(c.position);
    EXPECT_EQ(w->Label15->text(), c.t) << c.v2;
    if (c.v2 == 5) {
      // sen i = 226 / 247.95 and sen r = 104 / 228.98 give 2.007, not n = 2.00, because 104 falls
      // just short of 104.41.
      EXPECT_EQ(w->Label17->text(), "------  =  ---------  =  2.007");
      saveToGallery(w.data(), "optimisation-refraction-window-least-time");
    }
  }
}

TEST_F(TcrifraTest, ANewSpeedWaitsForTheButton) {
  const QString t = w->Label15->text();
  // copy() takes its own pixels, so later drawing cannot alter the picture kept for comparison.
  const QImage before = w->backingImage().copy(512, 0, 508, 330);
  w->pveloci->setValue(10);
  EXPECT_EQ(w->veloci->text(), "10");
  EXPECT_EQ(w->Panel7->text(), "  n  =  v1 / v2  = 10 / 10 =  1.00");
  w->presi->setValue(132);
  EXPECT_EQ(w->Label15->text(), t);  // still the speed 5
  EXPECT_EQ(w->backingImage().copy(512, 0, 508, 330), before);
  w->aggiornaClick();
  EXPECT_EQ(w->model.v2, 10);
  // At ON = 132 the two parts are 222.73 and 242.98 long; with both speeds 10 the time is 46.571.
  EXPECT_EQ(w->Label15->text(), "t  =  46.57100");
  EXPECT_NE(w->backingImage().copy(512, 0, 508, 330), before);
  EXPECT_GT(yellowIn(700), 0);
}

TEST_F(TcrifraTest, UpAndDownStepTheMainUpDownOnly) {
  key(Qt::Key_Up);
  EXPECT_EQ(w->presi->value(), 133);
  EXPECT_EQ(w->pveloci->value(), 5);
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  EXPECT_EQ(w->presi->value(), 131);
  key(Qt::Key_Right);
  EXPECT_EQ(w->presi->value(), 131);
  w->presi->setValue(0);
  key(Qt::Key_Down);
  EXPECT_EQ(w->presi->value(), 0);
  // O at N: sin r is 0 and the ratio has no number.
  EXPECT_EQ(w->Label13->text(), "sen r     0.000");
  EXPECT_EQ(w->Label17->text(), "------  =  ---------  =  ");
  w->presi->setValue(330);
  key(Qt::Key_Up);
  EXPECT_EQ(w->Label8->text(), "MO  =  0");
  // O is at M, so MO and with it sen i are 0.
  EXPECT_EQ(w->Label12->text(), "sen i     0.000");
}
