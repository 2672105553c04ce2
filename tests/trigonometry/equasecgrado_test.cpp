// The second-degree equations window on the test desktop (1020 x 660, R =
// 128): the circle centre (255, 330), the graph's origin on the form (765,
// 165) with 66 pixels per unit.
#include "trigonometry/equasecgrado.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>

#include "core/vgeneraleb.h"
#include "platform/fonts.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"
#include "trigonometry/imdati.h"

using namespace trigonometry;

namespace {

const QColor lime(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor red(255, 0, 0);
const QColor fuchsia(255, 0, 255);
const QColor silver(192, 192, 192);

// Label numbers in the tests index the window's Label array directly. In the checks below, 1 and 3
// hold the two root values, 2 and 5 the families of x1 in degrees, 4 and 12 those of x2, and 8, 9,
// 11 and 14 the same angles as multiples of pi.
class TequasecondogradoTest : public ToolWindowTest<Tequasecondogrado> {
 protected:
  QString text(int n) const { return w->Label[static_cast<size_t>(n)]->text(); }
  // isVisibleTo asks whether the label would show if the window did, so the answer does not depend
  // on the window being on screen.
  bool shown(int n) const { return w->Label[static_cast<size_t>(n)]->isVisibleTo(w.data()); }
  // Expected texts go through the same conversion as the Symbol font labels, in which the letter p
  // is drawn as pi.
  static QString sym(const char* text) { return platform::symbolText(QString::fromUtf8(text)); }
  // The 508 columns stop just short of the middle of the 1020 pixel window, so the graph's lines
  // in the same colours are not counted.
  int onCircle(QColor c) const { return countColour(w->backingImage(), QRect(0, 0, 508, 660), c); }
  void choose(int item) {
    w->funzt->setCurrentIndex(item);
    w->aggiornaClick();
  }
  void setCoefficients(const char* a, const char* b, const char* c) {
    // The answer is set up before datiClick, since a modal dialog holds its caller until it is
    // closed. The lambda copies only the pointers, so the texts must outlive the dialog, as string
    // literals do.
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

TEST_F(TequasecondogradoTest, TheStartValuesDrawBothRootsOfTheSine) {
  EXPECT_EQ(w->windowTitle(), "Quadratic equations");
  EXPECT_EQ(w->Panel2->text(), "a (sin x)^2 + b sin x + c = 0");
  // Until formactivate runs, the whole bitmap is plain silver.
  EXPECT_EQ(countNot(w->backingImage(), QRect(0, 0, 1020, 660), silver), 0);
  w->formactivate();
  EXPECT_TRUE(w->ToolBar1->isVisibleTo(w.data()));
  // t^2 - 1.5 t + 0.5 = 0 has the roots 0.75 + 0.25 = 1 and 0.75 - 0.25 = 0.5, the larger one
  // first.
  EXPECT_EQ(text(1), " sin x1 = 1.00000 ");
  EXPECT_EQ(text(2), QString::fromUtf8(" x1 = 90° + k 360°"));
  EXPECT_EQ(text(8), sym("p/2 + 2Kp"));
  EXPECT_EQ(text(3), " sin x2 = 0.50000 ");
  EXPECT_EQ(text(12), QString::fromUtf8(" x2 = 150° + k 360° "));
  EXPECT_EQ(text(14), sym("5p/6 + 2Kp"));
  // The first root in lime, the second in blue rays and red marks; the
  // level of t2 = 0.5 at 165 - 33 = 132 across the graph.
  EXPECT_GT(onCircle(lime), 100);
  EXPECT_GT(onCircle(blue), 100);
  EXPECT_GT(onCircle(fuchsia), 50);
  EXPECT_EQ(w->backingImage().pixelColor(900, 132), red);
  // 165 - 66 = 99 is the row of level 1.
  EXPECT_EQ(w->backingImage().pixelColor(900, 99), lime);  // t1 = 1
  saveToGallery(w.data(), "trigonometry-quadratic-equations-start");
}

TEST_F(TequasecondogradoTest, TheDialogsValuesAndEachFunction) {
  w->formactivate();
  // The fields take expressions. The roots have the sum (sqrt 3 + sqrt 2) / 2 and the product sqrt
  // 6 / 4.
  setCoefficients("4", "-2 * (sqrt(3) + sqrt(2))", "sqrt(6)");
  EXPECT_EQ(w->b->text(), "-6.29");
  // sin x = sqrt 3 / 2 and sqrt 2 / 2.
  EXPECT_EQ(text(2), QString::fromUtf8(" x1 = 60° + k 360°"));
  EXPECT_EQ(text(5), QString::fromUtf8(" x1 = 120° + k 360° "));
  EXPECT_EQ(text(4), QString::fromUtf8(" x2 = 45° + k 360°"));
  EXPECT_EQ(text(14), sym("3p/4 + 2Kp"));
  saveToGallery(w.data(), "trigonometry-quadratic-equations-sin-dialog");

  choose(cosineIndex);
  EXPECT_EQ(w->Panel2->text(), "a (cos x)^2 + b cos x + c = 0");
  // The coefficients stay when the function changes: cos x = sqrt 3 / 2 gives 30°, and its second
  // family is 360 - 30 = 330°, or 11p/6.
  EXPECT_EQ(text(2), QString::fromUtf8(" x1 = 30° + k 360° "));
  EXPECT_EQ(text(9), sym("11p/6 + 2Kp"));
  saveToGallery(w.data(), "trigonometry-quadratic-equations-cos-dialog");

  setCoefficients("1", "0", "-1");
  choose(tangentIndex);
  EXPECT_EQ(text(2), QString::fromUtf8(" x1= 45° + k 180° "));
  EXPECT_EQ(text(8), sym("p/4 + Kp"));
  EXPECT_EQ(text(4), QString::fromUtf8(" x2= -45° + k 180° "));
  EXPECT_EQ(text(11), sym("-p/4 + Kp"));
  // The tangent's period of 180° covers each root with one family, so the second family's labels
  // are hidden.
  for (int n : {5, 9, 10, 12, 13, 14}) EXPECT_FALSE(shown(n)) << n;
  saveToGallery(w.data(), "trigonometry-quadratic-equations-tan");

  choose(sineIndex);
  for (int n : {5, 9, 10, 12, 13, 14}) EXPECT_TRUE(shown(n)) << n;
}

TEST_F(TequasecondogradoTest, NoRootsOneRootAndRootsOutOfRange) {
  w->formactivate();
  setCoefficients("1", "0", "1");
  EXPECT_EQ(text(8), sym("D < 0"));  // Delta in the Symbol font
  for (int n : {1, 2, 3, 4, 5, 11, 14}) EXPECT_TRUE(text(n).isEmpty()) << n;
  EXPECT_EQ(onCircle(lime) + onCircle(blue), 0);
  saveToGallery(w.data(), "trigonometry-quadratic-equations-no-roots");

  // With a = 0 the equation is linear, so only the first root, in lime, is drawn.
  setCoefficients("0", "2", "-1");  // sin x = 1/2
  EXPECT_EQ(text(2), QString::fromUtf8(" x1 = 30° + k 360°"));
  EXPECT_TRUE(text(3).isEmpty());
  EXPECT_GT(onCircle(lime), 100);
  EXPECT_EQ(onCircle(blue), 0);
  saveToGallery(w.data(), "trigonometry-quadratic-equations-linear");

  // The message is written while solving, so the language is set first. It is a global, put back
  // below for the tests that follow.
  language = 0;
  choose(cosineIndex);
  setCoefficients("0", "1", "2");
  EXPECT_EQ(text(1), "cos x1 fuori intervallo");
  EXPECT_EQ(onCircle(lime), 0);
  language = 1;
}

TEST_F(TequasecondogradoTest, UpDownClicksSolveAgainAndTheCloseFreesTheGraph) {
  w->formactivate();
  // c from 0.5 to 0.56: D = 0.5625 - 0.56 > 0, roots 0.8 and 0.7.
  for (int n = 0; n < 6; ++n) w->pc->stepUp();
  EXPECT_EQ(w->c->text(), "0.56");
  // sqrt(0.0025) = 0.05, so the roots are 0.75 + 0.05 and 0.75 - 0.05.
  EXPECT_EQ(text(1), " sin x1 = 0.80000 ");
  EXPECT_EQ(text(3), " sin x2 = 0.70000 ");
  EXPECT_EQ(w->result().roots.kind, RootCase::two);
  // The count is taken before the close, and the checks after it read only globals and statics,
  // not the window.
  const int live = Tstrumento::liveBitmapCount();
  w->close();
  EXPECT_TRUE(toolClosed[kEquasecondogrado]);
  EXPECT_EQ(Tstrumento::liveBitmapCount(), live - 1);
}
