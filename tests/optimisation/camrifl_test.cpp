// The reflection window on the test desktop (client 1020 x 660): AC = 385,
// BD = 220, CD = 306, O starting at CO = 153.
#include "optimisation/camrifl.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

#include "support/gallery.h"
#include "support/toolwindow.h"

using namespace optimisation;

namespace {

const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);

class TcrifleTest : public ToolWindowTest<Tcrifle> {
 protected:
  void key(int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(w.data(), &e);
  }
  // The lowest row of the yellow curve in the graph and the columns
  // that reach it.
  void lowestVertex(int& y, int& left, int& right) {
    const QImage& img = w->backingImage();
    y = -1;
    for (int x = 512; x < 1020; ++x)
      for (int r = 0; r < 330; ++r)
        if (img.pixelColor(x, r) == yellow && r >= y) {
          if (r > y) left = x;
          y = r;
          right = x;
        }
  }
};

}  // namespace

TEST_F(TcrifleTest, StartsAtItsDataWithTheFirstLabels) {
  EXPECT_EQ(w->presi->minimum(), 30);
  EXPECT_EQ(w->presi->maximum(), 306);
  EXPECT_EQ(w->presi->value(), 153);
  EXPECT_EQ(w->Panel4->text(), "AC  =  385");
  EXPECT_EQ(w->Panel5->text(), "BD  =  220");
  EXPECT_EQ(w->Panel6->text(), "CD  =  306");
  EXPECT_EQ(w->Label8->text(), "CO  =  153");
  EXPECT_EQ(w->Label10->text(), "AO  =  414.29");
  EXPECT_EQ(w->Label14->text(), "t' =  -0.02016");
  EXPECT_EQ(w->Label15->text(), "t  =  68.22593");
  EXPECT_EQ(w->windowTitle(), "Optic path (Reflection)");
  saveToGallery(w.data(), "optimisation-reflection-window-start");
}

TEST_F(TcrifleTest, LeastTimeBetweenTheTwoPositionsWhereTheDerivativeChangesSign) {
  // CO* = CD AC / (AC + BD) = 194.73: t' < 0 at 194, > 0 at 195.
  w->presi->setValue(194);
  EXPECT_EQ(w->Label14->text(), "t'  =  -0.00036");
  EXPECT_EQ(w->Label15->text(), "t  =  67.79843");
  w->presi->setValue(195);
  EXPECT_EQ(w->Label14->text(), "t'  =  0.000138");
  EXPECT_EQ(w->Label15->text(), "t  =  67.79832");
  // The marker at x = 561 + 195 + 2 stands under the curve's lowest
  // vertex, and it is white from H div 4 down to the axis.
  int y = 0, left = 0, right = 0;
  lowestVertex(y, left, right);
  EXPECT_LE(left, 758);
  EXPECT_GE(right, 758);
  for (int r : {166, 250, 296}) EXPECT_EQ(w->backingImage().pixelColor(758, r), white) << r;
  saveToGallery(w.data(), "optimisation-reflection-window-least-time");
}

TEST_F(TcrifleTest, ArrowKeysStepWithinTheRangeAndAnyKeyRecomputes) {
  key(Qt::Key_A);  // same position, the labels of a step
  EXPECT_EQ(w->presi->value(), 153);
  EXPECT_EQ(w->Label14->text(), "t'  =  -0.02016");
  key(Qt::Key_Right);
  EXPECT_EQ(w->presi->value(), 154);
  EXPECT_EQ(w->Label8->text(), "CO  =  154");
  key(Qt::Key_Left);
  key(Qt::Key_Left);
  EXPECT_EQ(w->presi->value(), 152);
  key(Qt::Key_Up);  // not this tool's key
  EXPECT_EQ(w->presi->value(), 152);
  w->presi->setValue(306);
  key(Qt::Key_Right);  // at the top: the same values again
  EXPECT_EQ(w->presi->value(), 306);
  EXPECT_EQ(w->Label9->text(), "OD  =  0");
  EXPECT_EQ(w->Label13->text(), "sen r  =  0.000");
  w->presi->setValue(30);
  key(Qt::Key_Left);
  EXPECT_EQ(w->presi->value(), 30);
  EXPECT_EQ(w->Label8->text(), "CO  =  30");
}

TEST_F(TcrifleTest, CloseFreesTheTwoBitmaps) {
  EXPECT_EQ(w->bitmapCount(), 2);
  EXPECT_EQ(w->figureBitmap().size(), QSize(510, 660));
  EXPECT_EQ(w->graphBitmap().size(), QSize(510, 330));
  const int live = Tstrumento::liveBitmapCount();
  w->close();
  EXPECT_TRUE(toolClosed[4]);
  EXPECT_EQ(Tstrumento::liveBitmapCount(), live - 2);
  EXPECT_EQ(w->bitmapCount(), 0);
}
