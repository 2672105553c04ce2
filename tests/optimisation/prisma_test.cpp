// The prism window: on the test desktop (1020 x 660) the apex angle is
// 2 arctan(0.225 W / H) = 38.348 degrees and the least deviation lies at
// i* = arcsin(2 sin(a / 2)) = 41.06 degrees.
#include "optimisation/prisma.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "platform/services.h"
#include "support/gallery.h"
#include "support/toolwindow.h"

using namespace optimisation;

namespace {

const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QColor yellow(255, 255, 0);

class TprismTest : public ToolWindowTest<Tprism> {
 protected:
  // Label8 holds the value of the deviation, and its text colour tells whether the window takes
  // the position for the least one.
  QColor dColour() const { return w->Label8->palette().color(QPalette::WindowText); }
  // Counts in the left half, where the figure is, so yellow elsewhere in the window has no effect.
  int yellowOnFigure() { return countColour(w->backingImage(), QRect(0, 0, 510, 660), yellow); }
};

}  // namespace

TEST_F(TprismTest, StartsAtSixtyDegrees) {
  EXPECT_EQ(w->presi->minimum(), 20);
  EXPECT_EQ(w->presi->maximum(), 80);
  EXPECT_EQ(w->presi->value(), 60);
  EXPECT_EQ(w->angolo->text(), "60");
  // 38.348 degrees is 0.66930 rad, and the 60 degrees below are 1.04720 rad.
  EXPECT_EQ(w->Label2->text(), "0.66930 rad");
  EXPECT_EQ(w->Label3->text(), "i   =   1.04720 rad");
  EXPECT_EQ(w->windowTitle(), "Prism");
  EXPECT_EQ(dColour(), black);
  EXPECT_EQ(w->bitmapCount(), 1);
  saveToGallery(w.data(), "optimisation-prism-window-start");
}

TEST_F(TprismTest, TheLabelsOfTheLeastDeviationAreRed) {
  // The least deviation at 41.06 degrees is nearest to 41, so the whole degrees on either side
  // must stay black.
  for (int i : {40, 42}) {
    w->presi->setValue(i);
    EXPECT_EQ(dColour(), black) << i;
  }
  w->presi->setValue(41);
  EXPECT_EQ(w->angolo->text(), "41");
  EXPECT_EQ(dColour(), red);
  EXPECT_EQ(w->Label7->palette().color(QPalette::WindowText), red);
  EXPECT_EQ(w->Label8->text(), "0.76404 rad");
  // The normals are drawn at the next step with the button down.
  EXPECT_EQ(yellowOnFigure(), 0);
  w->normale->setChecked(true);
  EXPECT_EQ(yellowOnFigure(), 0);
  // Setting 41 again would change nothing and so redraw nothing; going to 40 and back makes a real
  // step.
  w->presi->setValue(40);
  w->presi->setValue(41);
  EXPECT_GT(yellowOnFigure(), 20);
  saveToGallery(w.data(), "optimisation-prism-window-least-deviation-normals");
}

TEST_F(TprismTest, ActivationRedrawsWithThePointerMovedAndOnlyTheFirstNormal) {
  std::vector<QPoint> moves;
  // The hook catches the pointer moves, and the one it replaces is kept so that it can be put back
  // at the end.
  auto saved = platform::setCursorPosHook([&](QPoint p) { moves.push_back(p); });
  w->normale->setChecked(true);
  w->presi->setValue(50);
  // Must be counted before formactivate(), which redraws the same figure with less yellow.
  const int afterStep = yellowOnFigure();
  w->formactivate();
  // The pointer goes to half the width and a tenth of the height: 1020 / 2 and 660 / 10.
  EXPECT_EQ(moves, (std::vector<QPoint>{QPoint(510, 66)}));
  EXPECT_FALSE(platform::hourglass());
  EXPECT_GT(yellowOnFigure(), 0);
  EXPECT_LT(yellowOnFigure(), afterStep);  // the normal at P only
  platform::setCursorPosHook(std::move(saved));
}

TEST_F(TprismTest, AWideWindowHasNoOutgoingRayAtThirtyDegrees) {
  // The width has to be set before open(), which makes the window the rest of the test looks at.
  toolWidth = 1320;  // 2 : 1
  open();
  w->presi->setValue(30);
  EXPECT_EQ(w->Label5->text(), "r   =   ");
  EXPECT_TRUE(w->Label8->text().isEmpty());
  EXPECT_EQ(dColour(), black);
  saveToGallery(w.data(), "optimisation-prism-window-2to1-no-ray");
  // At 2:1 the apex angle is 48.455 degrees, so the least deviation moves to arcsin(2 sin 24.228)
  // = 55.16 degrees.
  w->presi->setValue(55);
  EXPECT_EQ(dColour(), red);
  toolWidth = 1020;
}

TEST_F(TprismTest, CloseFreesTheBitmap) {
  // The count is shared by the tools, so the test compares it with its value before the close
  // instead of with zero.
  const int live = Tstrumento::liveBitmapCount();
  w->close();
  EXPECT_TRUE(toolClosed[17]);
  EXPECT_EQ(Tstrumento::liveBitmapCount(), live - 1);
}
