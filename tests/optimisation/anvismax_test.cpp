// The viewing-angle window on a 1024 x 768 screen: OC = 96, OB = 384, the
// observer starting at d = OC.
#include "optimisation/anvismax.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "platform/fonts.h"
#include "platform/hints.h"
#include "support/gallery.h"
#include "support/toolwindow.h"

using namespace optimisation;

namespace {

const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);

// Adds a key press and the expected angle text to the common window fixture. Tests read the
// widgets, the model and the pixels of the backing image, so a change of position has to reach all
// three.
class TvisioneTest : public ToolWindowTest<Tvisione> {
 protected:
  void key(int k) {
    // Sent straight to the window, so the handler has run when key() returns and keyboard focus
    // plays no part.
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(w.data(), &e);
  }
  QString angle(const char* numbers) {
    // The label holds text converted for the symbol font, so the expected string must pass through
    // the same conversion.
    return platform::symbolText(QStringLiteral("a = ") + QLatin1String(numbers));
  }
};

}  // namespace

TEST_F(TvisioneTest, StartsAtOC) {
  EXPECT_EQ(w->sposta->minimum(), 30);
  EXPECT_EQ(w->sposta->maximum(), 384);
  EXPECT_EQ(w->sposta->value(), 96);
  EXPECT_EQ(w->Label4->text(), "OB = 384");
  EXPECT_EQ(w->Label5->text(), "OC = 96");
  EXPECT_EQ(w->Label3->text(), "OA = d = 96 ");
  // The panel is centred on three quarters of the client area: 3 * 1020 / 4 = 765 and 3 * 660 / 4
  // = 495, less half of its 121 x 145 size.
  EXPECT_EQ(w->Panel3->geometry(), QRect(765 - 60, 495 - 72, 121, 145));
  EXPECT_EQ(w->windowTitle(), "Angle of maximum vision");
  saveToGallery(w.data(), "optimisation-viewing-angle-window-start");
}

TEST_F(TvisioneTest, GreatestAngleAtTwiceOCWithTheMarkerAtTheTopOfTheCurve) {
  // The angle peaks at d = sqrt(OB * OC) = sqrt(384 * 96) = 192.
  w->sposta->setValue(192);
  // arctan 2 - arctan 1/2 = 36 52' 11.6"
  EXPECT_EQ(w->Label2->text(), angle("36 52 12 "));
  EXPECT_EQ(w->Label3->text(), "OA = d = 192 ");
  // The highest yellow row of the graph is crossed by the marker at
  // x = 561 + 192 + 2.
  const QImage& img = w->backingImage();
  // 330 is the height of the graph and means "not found yet"; the outer loop stops as soon as a
  // row sets top.
  int top = 330;
  for (int y = 0; y < 330 && top == 330; ++y)
    for (int x = 512; x < 1020; ++x)
      if (img.pixelColor(x, y) == yellow) {
        top = y;
        break;
      }
  // White rather than yellow, because the marker is painted over the curve at this column.
  EXPECT_EQ(img.pixelColor(755, top), white);
  EXPECT_EQ(img.pixelColor(755, 110), white);  // from H div 6
  saveToGallery(w.data(), "optimisation-viewing-angle-window-greatest");
  w->sposta->setValue(384);
  EXPECT_EQ(w->Label2->text(), angle("30 57 50 "));
}

TEST_F(TvisioneTest, KeysAtTheEndsOfTheRange) {
  key(Qt::Key_Right);
  EXPECT_EQ(w->sposta->value(), 97);
  key(Qt::Key_Down);  // not this tool's key: the same distance
  EXPECT_EQ(w->sposta->value(), 97);
  w->sposta->setValue(30);
  key(Qt::Key_Left);
  EXPECT_EQ(w->sposta->value(), 30);
  EXPECT_EQ(w->Label3->text(), "OA = d = 30 ");
  w->sposta->setValue(384);
  key(Qt::Key_Right);
  EXPECT_EQ(w->sposta->value(), 384);
}

TEST_F(TvisioneTest, ResizingMakesTheBitmapsAgainAtTheNewSize) {
  w->resize(800, 600);
  // The figure takes the left half at full height, the graph half the width and half the height.
  EXPECT_EQ(w->figureBitmap().size(), QSize(400, 600));
  EXPECT_EQ(w->graphBitmap().size(), QSize(400, 300));
  EXPECT_EQ(w->Panel3->pos(), QPoint(600 - 60, 450 - 72));
  EXPECT_EQ(w->model.OB, 384);  // the screen's, not the window's
  // The floor at 4H div 5 on the new picture.
  EXPECT_EQ(w->backingImage().pixelColor(200, 480), white);
}

TEST_F(TvisioneTest, FlatButtonsAndHints) {
  ASSERT_NE(w->piatto, nullptr);
  EXPECT_TRUE(w->piatto->isChecked());
  EXPECT_TRUE(w->aiuto->autoRaise());
  w->piattoClick();
  EXPECT_FALSE(w->piatto->isChecked());
  EXPECT_FALSE(w->aiuto->autoRaise());
  // Saved first, so the test holds whichever way hints start; after the trigger the check mark
  // must agree with the new state.
  const bool hints = w->windowShowHint();
  w->mostra()->trigger();
  EXPECT_NE(w->windowShowHint(), hints);
  EXPECT_NE(w->mostra()->isChecked(), hints);
}
