// The second-degree inequalities window on the test desktop (1020 x 660, R
// = 128): the circle centre (255, 330), the ring of radius 138, the graph
// at (510, 0) with its origin at (765, 165) and 66 pixels per unit.
#include "trigonometry/disequasecgrado.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>

#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"
#include "trigonometry/imdati.h"

using namespace trigonometry;

namespace {

const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);
const QColor aqua(0, 255, 255);
const QColor white(255, 255, 255);

class TdisequasecondogradoTest : public ToolWindowTest<Tdisequasecondogrado> {
 protected:
  QString text(int n) const { return w->Label[static_cast<size_t>(n)]->text(); }
  QColor at(int x, int y) const { return w->backingImage().pixelColor(x, y); }
  int onRing(QColor c) const { return countColour(w->backingImage(), QRect(0, 0, 508, 660), c); }
  void choose(int item) {
    w->funzt->setCurrentIndex(item);
    w->aggiornaClick();
  }
  void setCoefficients(const char* a, const char* b, const char* c) {
    answerModal<Timmettedati>([=](Timmettedati* d) {
      d->edits[0]->setText(QString::fromLatin1(a));
      d->edits[1]->setText(QString::fromLatin1(b));
      d->edits[2]->setText(QString::fromLatin1(c));
      d->BitBtn1Click();
    });
    w->datiClick();
  }
  ModalAnswers modals;
};

}  // namespace

TEST_F(TdisequasecondogradoTest, TheStartValuesColourTheGraphAndTheRing) {
  EXPECT_EQ(w->windowTitle(), "Quadratic inequalities");
  EXPECT_EQ(w->bitmapCount(), 4);
  w->formactivate();
  EXPECT_EQ(text(1), "a (sin x)^2 + b sin x + c >= 0");
  EXPECT_EQ(text(2), "sin x <= 0.50   U   sin x = 1.00");
  EXPECT_EQ(text(4), "0.50  < sin x < 1.00");
  EXPECT_EQ(text(14), QString::fromUtf8("-210° + k 360°  <= x <= 30° + k 360° "));
  EXPECT_EQ(text(16), QString::fromUtf8("90° + k 360°  < x < 150° + k 360° "));
  // Over the graph: red between t = 0.5 and 1 (y 99 .. 132), blue below
  // down to t = -1; the white curve stays white.
  EXPECT_EQ(at(1000, 110), red);
  EXPECT_EQ(at(1000, 200), blue);
  EXPECT_EQ(at(1000, 240), QColor(0, 0, 0));
  EXPECT_GT(countColour(w->backingImage(), QRect(510, 0, 510, 330), white), 400);
  // The ring: red between the heights of 1 and 0.5, aqua elsewhere.
  EXPECT_GT(onRing(red), 50);
  EXPECT_GT(onRing(aqua), 300);
  saveToGallery(w.data(), "trigonometry-quadratic-inequalities-start");
}

TEST_F(TdisequasecondogradoTest, EachFunctionAndTheWholeAndEmptySets) {
  w->formactivate();
  setCoefficients("-1", "0", "0.25");
  EXPECT_EQ(text(2), "-0.50 <= sin x <= 0.50");
  EXPECT_EQ(text(12), QString::fromUtf8("30° + k 360°  < x < 150° + k 360° "));
  EXPECT_EQ(at(1000, 200), red);  // a < 0: red outside the roots
  saveToGallery(w.data(), "trigonometry-quadratic-inequalities-sin-negative");

  choose(cosineIndex);
  EXPECT_EQ(text(1), "a (cos x)^2 + b cos x + c >= 0");
  EXPECT_EQ(text(2), "-0.50 <= cos x <= 0.50");
  EXPECT_EQ(text(5), QString::fromUtf8("60° + k 360° <= x <= 120° + k 360°"));
  saveToGallery(w.data(), "trigonometry-quadratic-inequalities-cos");

  setCoefficients("1", "0", "-1");
  choose(tangentIndex);
  EXPECT_EQ(text(2), "tan x <= -1.00  U  tan x >= 1.00");
  EXPECT_EQ(text(5), QString::fromUtf8("45° + k 180°  <= x < 90° + k 180° "));
  EXPECT_EQ(text(14), QString::fromUtf8("90° + k 180°  < x <= 135° + k 180° "));
  EXPECT_EQ(text(12), QString::fromUtf8("-45° + k 180°  < x < 45° + k 180° "));
  EXPECT_EQ(at(1000, 20), blue);  // the whole graph takes a colour
  // but for the asymptote x = pi/2 (765 + 31), from top to bottom.
  for (int y : {50, 150, 250}) {
    EXPECT_EQ(at(796, y), QColor(0, 0, 0)) << y;
    EXPECT_NE(at(793, y), QColor(0, 0, 0)) << y;
  }
  // The ring is aqua around the asymptotes at 90 and 270 degrees, but cut
  // at them (the ring's top and bottom rows, y 192 and 467).
  for (int y : {192, 467}) {
    EXPECT_EQ(at(262, y), aqua) << y;
    for (int x : {252, 258}) EXPECT_EQ(at(x, y), QColor(0, 0, 0)) << x << " " << y;
  }
  saveToGallery(w.data(), "trigonometry-quadratic-inequalities-tan");

  setCoefficients("-1", "3", "-2");  // roots 1 and 2, a < 0
  EXPECT_EQ(text(12), QString::fromUtf8("63° + k 180°  < x < 90° + k 180° "));
  EXPECT_EQ(text(16), QString::fromUtf8("90° + k 180°  < x < 225° + k 180° "));
  for (int y : {192, 467}) EXPECT_EQ(at(252, y), QColor(0, 0, 0)) << y;
  saveToGallery(w.data(), "trigonometry-quadratic-inequalities-tan-negative");

  choose(sineIndex);
  setCoefficients("1", "0", "1");
  EXPECT_EQ(text(2), "R");
  EXPECT_EQ(text(4), QString::fromUtf8("Ø"));
  for (int n : {5, 14, 12, 16}) EXPECT_TRUE(text(n).isEmpty()) << n;
  EXPECT_EQ(onRing(red), 0);
  EXPECT_EQ(at(1000, 200), blue);
  saveToGallery(w.data(), "trigonometry-quadratic-inequalities-always");
}

TEST_F(TdisequasecondogradoTest, ClicksAccelerateByTheToolsStepsAndTheCloseFreesFourBitmaps) {
  w->formactivate();
  for (int n = 0; n < 10; ++n) w->pa->stepUp();
  EXPECT_EQ(w->pa->singleStep(), 5);
  for (int n = 0; n < 15; ++n) w->pa->stepUp();
  EXPECT_EQ(w->pa->singleStep(), 10);
  EXPECT_EQ(w->pa->value(), 100 + 10 + 15 * 5);  // the 10th click still steps by 0.01
  EXPECT_EQ(w->pa->maximum(), 9000);
  const int live = Tstrumento::liveBitmapCount();
  w->close();
  EXPECT_TRUE(toolClosed[kDisequasecondogrado]);
  EXPECT_EQ(Tstrumento::liveBitmapCount(), live - 4);
}
