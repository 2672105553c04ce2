// The elementary inequalities window on the test desktop (1020 x 660): the
// graph's origin on the form is (765, 165), 66 pixels per unit; the curve
// is aqua above the threshold and yellow below it.
#include "trigonometry/disequatrig.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>

#include "platform/fonts.h"
#include "support/gallery.h"
#include "support/toolwindow.h"

using namespace trigonometry;

namespace {

const QColor lime(0, 255, 0);
const QColor aqua(0, 255, 255);
const QColor yellow(255, 255, 0);
const QColor silver(192, 192, 192);
const QColor black(0, 0, 0);
// The upper right quarter of the form, x 510 to 1019 and y 0 to 329, with the graph's origin at
// its centre.
const QRect graphArea(510, 0, 510, 330);

class TdisequatrTest : public ToolWindowTest<Tdisequatr> {
 protected:
  QString text(int n) const { return w->Label[static_cast<size_t>(n)]->text(); }
  bool shown(int n) const { return w->Label[static_cast<size_t>(n)]->isVisibleTo(w.data()); }
  static QString sym(const char* text) { return platform::symbolText(QString::fromUtf8(text)); }
  void choose(int item) {
    w->funzt->setCurrentIndex(item);
    w->aggiornaClick();
  }
  int inGraph(QColor c) const { return countColour(w->backingImage(), graphArea, c); }
  // A column counts when more than four of its pixels above the x axis (rows 0 to 164) are lime.
  // The threshold line is lime too, but it adds only its own thickness to a column, so the limit
  // keeps it from being taken for a dotted solution line.
  int solutionColumns() const {
    int n = 0;
    for (int x = 510; x < 1020; ++x)
      n += countColour(w->backingImage(), QRect(x, 0, 1, 165), lime) > 4 ? 1 : 0;
    return n;
  }
  // The lowest aqua and the highest yellow pixel of the curve in the graph.
  int lowestAqua() const { return lastRow(aqua, false); }
  int highestYellow() const { return lastRow(yellow, true); }

 private:
  // Returns the first row holding the colour, searching down from the top or up from the bottom (y
  // = 329 - i), or -1 when the graph has none.
  int lastRow(QColor c, bool fromTop) const {
    for (int i = 0; i < 330; ++i) {
      const int y = fromTop ? i : 329 - i;
      if (countColour(w->backingImage(), QRect(510, y, 510, 1), c) > 0) return y;
    }
    return -1;
  }
};

}  // namespace

TEST_F(TdisequatrTest, TheFirstActivationDrawsTheTwoColouredGraphAt25) {
  EXPECT_EQ(w->windowTitle(), "Base inequalities");
  EXPECT_FALSE(w->ToolBar1->isVisibleTo(w.data()));
  EXPECT_EQ(w->Panel3->palette().color(QPalette::Window), silver);
  // Until formactivate() runs, the whole picture is plain silver.
  EXPECT_EQ(countNot(w->backingImage(), QRect(0, 0, 1020, 660), silver), 0);
  w->formactivate();
  EXPECT_TRUE(w->ToolBar1->isVisibleTo(w.data()));
  EXPECT_EQ(w->Panel3->palette().color(QPalette::Window), black);
  // Twice the graph's height of 330: the aqua curve and its yellow copy lie one above the other.
  EXPECT_EQ(w->graphBitmap().size(), QSize(510, 660));
  EXPECT_EQ(text(1), " sin x > = 0.42262 ");
  EXPECT_EQ(text(2), QString::fromUtf8(" 25° + k 360° <= x <= 155° + k 360° "));
  EXPECT_EQ(text(4), QString::fromUtf8(" 155° + k 360° < x <= 360° + k 360°"));
  EXPECT_EQ(text(5), QString::fromUtf8(" k 360° <= x < 25° + k 360° "));
  // 25/180 is 5/36, so the row in degrees and the row in multiples of pi name the same end.
  EXPECT_EQ(text(6), sym(" 5p/36 + 2Kp"));
  EXPECT_EQ(text(11), sym(" 2p + 2Kp"));
  // At 25 the angles below the threshold wrap past 360° and need two intervals, in labels 4 and 5,
  // so all the rows are in use.
  for (int n = 1; n <= 14; ++n) EXPECT_TRUE(shown(n)) << n;
  // The threshold at y = 165 - Round(66 sin 25) = 137: aqua on and above
  // it, yellow below.
  EXPECT_EQ(w->backingImage().pixelColor(900, 137), lime);
  // Rows grow downwards, so "on or above the threshold" means y <= 137.
  EXPECT_LE(lowestAqua(), 137);
  EXPECT_GE(highestYellow(), 137);
  // lowestAqua() gives -1 when there is no aqua, which would pass the bound above; this count
  // makes sure the colour is really there.
  EXPECT_GT(inGraph(aqua), 100);
  EXPECT_GT(inGraph(yellow), 100);
  EXPECT_EQ(solutionColumns(), 5);
  saveToGallery(w.data(), "trigonometry-inequalities-window-sin-25");
}

TEST_F(TdisequatrTest, TheTangentAtItsEndsAndTheHiddenRows) {
  w->formactivate();
  w->sposta->setValue(-30);
  EXPECT_EQ(text(4), QString::fromUtf8(" 210° + k 360° < x < 330° + k 360°"));
  EXPECT_EQ(text(6), sym(" -p/6 + 2Kp"));
  EXPECT_FALSE(shown(5));
  EXPECT_FALSE(shown(12));
  saveToGallery(w.data(), "trigonometry-inequalities-window-sin-minus30");
  w->sposta->setValue(-90);
  EXPECT_EQ(text(2), " R");
  EXPECT_EQ(text(4), QString::fromUtf8(" Ø"));
  for (int n = 5; n <= 14; ++n) EXPECT_FALSE(shown(n)) << n;
  saveToGallery(w.data(), "trigonometry-inequalities-window-sin-minus90");
  for (int a : {0, 90}) {
    w->sposta->setValue(a);
    saveToGallery(w.data(), QStringLiteral("trigonometry-inequalities-window-sin-%1").arg(a));
  }

  choose(cosineIndex);
  EXPECT_EQ(w->sposta->value(), 25);
  EXPECT_EQ(w->sposta->maximum(), 180);
  EXPECT_FALSE(shown(5));
  for (int a : {0, 90, 120, 180}) {
    w->sposta->setValue(a);
    saveToGallery(w.data(), QStringLiteral("trigonometry-inequalities-window-cos-%1").arg(a));
  }
  EXPECT_EQ(text(2), " R");
  EXPECT_FALSE(shown(6));

  // Switching to the tangent shows its two colours and arcs at once.
  choose(tangentIndex);
  EXPECT_EQ(w->sposta->minimum(), -89);
  EXPECT_EQ(w->sposta->maximum(), 89);
  EXPECT_EQ(text(2), QString::fromUtf8("25° + k 180° <= x < 90° + k 180° "));
  EXPECT_FALSE(shown(4));
  EXPECT_TRUE(shown(5));
  EXPECT_GT(inGraph(yellow), 100);
  EXPECT_GT(countColour(w->backingImage(), QRect(0, 0, 508, 660), yellow), 50);
  // The arcs stop 4 pixels short of the asymptotes' directions (the top and
  // the bottom of the arcs' circle, 90 and 270 degrees); the gray axis runs
  // through the gap, and just beside it the arcs go on.
  {
    const SolverFrame f = w->frame();
    const int r = (4 * f.radius + 1) / 3;  // Round(4R/3)
    const QImage img = w->backingImage();
    for (const int y : {f.centreY() - r, f.centreY() + r - 1}) {
      SCOPED_TRACE(y);
      const QRect gap(f.centreX() - 4, y - 3, 9, 7);
      EXPECT_EQ(countColour(img, gap, aqua) + countColour(img, gap, yellow), 0);
      const QRect beside(f.centreX() + 6, y - 4, 12, 9);
      EXPECT_GT(countColour(img, beside, aqua) + countColour(img, beside, yellow), 0);
      const QRect besideLeft(f.centreX() - 17, y - 4, 12, 9);
      EXPECT_GT(countColour(img, besideLeft, aqua) + countColour(img, besideLeft, yellow), 0);
    }
  }
  w->sposta->setValue(-60);
  saveToGallery(w.data(), "trigonometry-inequalities-window-tan-minus60");
  w->sposta->setValue(0);
  EXPECT_EQ(text(6), sym("K p"));
  saveToGallery(w.data(), "trigonometry-inequalities-window-tan-0");
  // At -89 the threshold lies below the graph: nothing yellow; at 89 five
  // dotted lines, all inside the graph.
  w->sposta->setValue(-89);
  EXPECT_EQ(inGraph(yellow), 0);
  EXPECT_EQ(solutionColumns(), 0);  // they run down, below the x axis
  saveToGallery(w.data(), "trigonometry-inequalities-window-tan-minus89");
  w->sposta->setValue(89);
  EXPECT_EQ(solutionColumns(), 5);
  saveToGallery(w.data(), "trigonometry-inequalities-window-tan-89");
}

TEST_F(TdisequatrTest, CloseFreesTheGraphBitmap) {
  w->formactivate();
  // The count is static, so the test compares it with its value just before closing instead of
  // with a fixed number.
  const int live = Tstrumento::liveBitmapCount();
  w->close();
  EXPECT_TRUE(toolClosed[kDisequatr]);
  EXPECT_EQ(Tstrumento::liveBitmapCount(), live - 1);
}
