// The linear equations and inequalities windows on the test desktop
// (1020 x 660, R = 128): the circle's centre is (255, 330), the graph's
// origin on the form (765, 165) with 66 pixels per unit and 20 per radian.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <cmath>
#include <numbers>

#include "core/vgenerale.h"
#include "core/vgeneraleb.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"
#include "trigonometry/disequalineari.h"
#include "trigonometry/equalineari.h"
#include "trigonometry/imdati.h"

using namespace trigonometry;

namespace {

const QColor red(255, 0, 0);
const QColor lime(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor aqua(0, 255, 255);
const QColor yellow(255, 255, 0);
const QColor white(255, 255, 255);
const QColor silver(192, 192, 192);

const QRect leftHalf(0, 0, 508, 660);

QString sym(const char* text) {
  return platform::symbolText(QString::fromUtf8(text));
}

template <class W>
class LinearWindowTest : public ToolWindowTest<W> {
 protected:
  QString text(int n) const { return this->w->Label[static_cast<size_t>(n)]->text(); }
  // The coefficients as the up-downs set them.
  void set(int a, int b, int c) {
    this->w->pa->setValue(a);
    this->w->pb->setValue(b);
    this->w->pc->setValue(c);
  }
  int count(const QRect& r, QColor colour) const {
    return countColour(this->w->backingImage(), r, colour);
  }
  ModalAnswers modals;
};

using TequazionilineariTest = LinearWindowTest<Tequazionilineari>;
using TdisequazionilineariTest = LinearWindowTest<Tdisequazionilineari>;

}  // namespace

TEST_F(TequazionilineariTest, DefaultsSolvedBeforeAndDrawnAfterTheFirstActivation) {
  EXPECT_EQ(w->windowTitle(), "Linear equations");
  EXPECT_EQ(w->Panel2->text(), "a sin x + b cos x + c = 0");
  EXPECT_FALSE(w->funzt->isVisibleTo(w->ToolBar1));
  EXPECT_EQ(coefTexts[0], "-sqrt(3)");
  // The labels are written at creation; nothing is drawn yet.
  EXPECT_EQ(text(2), QString::fromUtf8(" x1 = 40° + k 360°"));
  EXPECT_EQ(text(8), sym("2p/9 + 2Kp"));
  EXPECT_EQ(text(4), QString::fromUtf8(" x2 = 252° + k 360°"));
  EXPECT_EQ(text(11), sym("7p/5 + 2Kp"));
  EXPECT_EQ(count(leftHalf, blue), 0);

  w->formactivate();
  EXPECT_TRUE(w->ToolBar1->isVisibleTo(w.data()));
  // Blue and lime radii, the red level -c/N = -0.2 at 165 + 13 across
  // the graph from 11W/20 to 19W/20.
  EXPECT_GT(count(leftHalf, blue), 100);
  EXPECT_GT(count(leftHalf, lime), 100);
  // The aqua arc of 1.1 R to 40 degrees and the yellow one of 1.2 R to 252.
  EXPECT_GT(count(leftHalf, aqua), 30);
  EXPECT_GT(count(leftHalf, yellow), 400);
  EXPECT_GT(count(QRect(561, 178, 408, 1), red), 300);
  EXPECT_EQ(count(QRect(0, 178, 540, 1), red), 0);
  // The aqua mark of x1 = 40 degrees at 765 + Round(20 * 0.698).
  EXPECT_GT(count(QRect(779, 165, 1, 13), aqua), 10);
  // The title is white on the graph above the curve.
  EXPECT_GT(count(QRect(510, 48, 510, 16), white), 100);
  saveToGallery(w.data(), "trigonometry-linear-equations-defaults");
}

TEST_F(TequazionilineariTest, UpDownsAndTheDialogSolveAgain) {
  w->formactivate();
  set(100, 100, -100);  // sin x + cos x = 1
  EXPECT_EQ(text(2), QString::fromUtf8(" x1 = k 360°"));
  EXPECT_EQ(text(8), sym(" 2Kp"));
  EXPECT_EQ(text(4), QString::fromUtf8(" x2 = 90° + k 360°"));
  EXPECT_EQ(text(11), sym("p/2 + 2Kp"));

  set(0, 100, -50);  // cos x = 1/2: radii but no chord and no level
  EXPECT_EQ(text(2), QString::fromUtf8(" x1 = 60° + k 360°"));
  EXPECT_EQ(text(4), QString::fromUtf8(" x2 = 300° + k 360°"));
  EXPECT_GT(count(leftHalf, blue), 100);
  EXPECT_EQ(count(QRect(510, 0, 510, 330), red), 0);
  saveToGallery(w.data(), "trigonometry-linear-equations-cos-half");

  set(0, 100, 200);  // no solution
  EXPECT_EQ(text(2), "");
  EXPECT_EQ(text(11), "");
  EXPECT_EQ(count(leftHalf, blue), 0);

  set(0, 0, 50);  // no equation: the frame and the title only
  EXPECT_EQ(text(2) + text(7) + text(8) + text(4) + text(6) + text(11), "");
  saveToGallery(w.data(), "trigonometry-linear-equations-no-equation");

  answerModal<Timmettedati>([](Timmettedati* d) { d->BitBtn1Click(); });
  w->datiClick();
  EXPECT_EQ(modals.answered(), 1);
  EXPECT_EQ(w->a->text(), "-1.73");
  EXPECT_EQ(w->b->text(), "1.00");
  EXPECT_EQ(w->c->text(), "-1.00");
  EXPECT_EQ(text(2), QString::fromUtf8(" x1 = 240° + k 360°"));
  EXPECT_EQ(text(8), sym("4p/3 + 2Kp"));
  EXPECT_EQ(text(4), QString::fromUtf8(" x2 = k 360°"));
  EXPECT_EQ(text(11), sym(" 2Kp"));
  saveToGallery(w.data(), "trigonometry-linear-equations-dialog");
}

TEST_F(TequazionilineariTest, ValuesFarBeyondTheUpDownsDrawWithoutError) {
  w->formactivate();
  const int boxes = platform::runtimeErrorCount();
  answerModal<Timmettedati>([](Timmettedati* d) {
    const QString big = QStringLiteral("1000000*1000000*1000000*1000000*1000000");
    d->edits[0]->setText("1/(" + big + ")");
    d->edits[1]->setText("1/(" + big + ")");
    d->edits[2]->setText(big);
    d->BitBtn1Click();
    EXPECT_FALSE(d->Label1->isVisibleTo(d));
  });
  w->datiClick();
  EXPECT_EQ(platform::runtimeErrorCount(), boxes);
  EXPECT_NEAR(static_cast<double>(coefValueC), 1e30, 1e24);
  EXPECT_EQ(text(2), "");
  EXPECT_EQ(w->pc->value(), 9000);
}

TEST_F(TequazionilineariTest, ClicksOnPaStepByATenthFromThe25th) {
  w->formactivate();
  for (int n = 0; n < 25; ++n) w->pa->stepUp();
  EXPECT_EQ(w->pa->singleStep(), 10);
  const int before = w->pa->value();
  w->pa->stepUp();
  EXPECT_EQ(w->pa->value(), before + 10);
}

TEST_F(TdisequazionilineariTest, DefaultsColourTheCircleAndTheGraphBySign) {
  EXPECT_EQ(w->windowTitle(), "Linear inequalities");
  EXPECT_FALSE(w->Panel2->isVisibleTo(w.data()));
  EXPECT_EQ(text(2), "a sin x + b cos x + c >= 0");
  EXPECT_EQ(text(4), "a sin x + b cos x + c < 0");
  EXPECT_EQ(text(8), QString::fromUtf8("40° + k 360°' < = x <= 252° + k 360°"));
  EXPECT_EQ(text(11), QString::fromUtf8("-108° + k 360°' < x < 40° + k 360°"));
  w->formactivate();
  // The circle's point at 146 degrees is aqua, at 300 degrees red.
  const double pi = std::numbers::pi;
  auto circlePoint = [&](double degrees) {
    const double t = degrees * pi / 180;
    return QRect(255 + static_cast<int>(std::lround(128 * std::cos(t))) - 2,
                 330 - static_cast<int>(std::lround(128 * std::sin(t))) - 2, 5, 5);
  };
  EXPECT_GT(count(circlePoint(146), aqua), 0);
  EXPECT_EQ(count(circlePoint(146), red), 0);
  EXPECT_GT(count(circlePoint(300), red), 0);
  EXPECT_EQ(count(circlePoint(300), aqua), 0);
  // The curve: aqua and red in the graph, the silver level and marks.
  EXPECT_GT(count(QRect(510, 0, 510, 330), aqua), 100);
  EXPECT_GT(count(QRect(510, 0, 510, 330), red), 100);
  EXPECT_GT(count(QRect(561, 178, 408, 1), silver), 300);
  // The white chord of the line inside the disc of radius 3R/2.
  EXPECT_GT(count(leftHalf, white), 100);
  saveToGallery(w.data(), "trigonometry-linear-inequalities-defaults");
}

TEST_F(TdisequazionilineariTest, WholeEmptyAndNoEquation) {
  w->formactivate();
  set(100, 0, -200);
  EXPECT_EQ(text(8), QString::fromUtf8("Ø"));
  EXPECT_EQ(text(11), "R");
  EXPECT_EQ(count(leftHalf, aqua), 0);
  set(0, 0, 50);
  EXPECT_EQ(text(8), "sempre");
  EXPECT_EQ(text(11), "mai");
  EXPECT_GT(count(leftHalf, aqua), 500);
  EXPECT_EQ(count(leftHalf, red), 0);
  saveToGallery(w.data(), "trigonometry-linear-inequalities-always");
  set(0, 0, -50);
  EXPECT_EQ(text(8), "mai");
  EXPECT_EQ(text(11), "sempre");
  EXPECT_EQ(count(leftHalf, aqua), 0);

  answerModal<Timmettedati>([](Timmettedati* d) { d->BitBtn1Click(); });
  w->datiClick();
  EXPECT_EQ(text(8), QString::fromUtf8("-120° + k 360°' < = x <= 0° + k 360°"));
  EXPECT_EQ(text(11), QString::fromUtf8("-360° + k 360°' < x < -120° + k 360°"));
  saveToGallery(w.data(), "trigonometry-linear-inequalities-dialog");
}

TEST_F(TdisequazionilineariTest, ClicksStepByAFifthFromThe50th) {
  w->formactivate();
  for (int n = 0; n < 50; ++n) w->pc->stepDown();
  EXPECT_EQ(w->pc->singleStep(), 20);
}
