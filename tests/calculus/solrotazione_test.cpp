/*
 * Drives the window for solids of revolution and reads the result from its labels, buttons and
 * backing image. A drawing has a fixed path: aggiornaClick opens the dialog for function, ends and
 * axis, disegnaClick draws the curve, and continuaClick draws the meridians and starts a timer
 * whose second tick completes the solid and shows Label2. Time is moved by hand through
 * TickSource, so no test has to wait.
 */
#include "calculus/solrotazione.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "calculus/fimmisolidi.h"
#include "calculuswindow.h"
#include "core/colours.h"
#include "platform/timer.h"
#include "support/gallery.h"
#include "support/hooks.h"

using namespace calculus;

namespace {

class TsolidirotTest : public CalculusWindowTest<Tsolidirot> {
 protected:
  void SetUp() override {
    CalculusWindowTest<Tsolidirot>::SetUp();
    w->FormActivate();
  }
  // The dialog confirmed with the texts and axis given.
  void confirm(const char* f, const char* x1, const char* x2, int axis) {
    // The answer is registered before the click, because the dialog is modal and the click does
    // not return until it closes.
    answerModal<TImsolidi>([=](TImsolidi* d) {
      d->nome->setText(QString::fromLatin1(f));
      d->estrinf->setText(QString::fromLatin1(x1));
      d->estrsup->setText(QString::fromLatin1(x2));
      (axis == 0 ? d->asseX : d->asseY)->setChecked(true);
      d->BitBtn1Click();
      // A refused entry leaves the dialog open, which would block the modal call. Rejecting it
      // then counts as a cancel.
      if (d->isVisible()) d->reject();
    });
    w->aggiornaClick();
  }
  // The solid: the curve, the meridians, then the ticks of its timer.
  void drawSolid() {
    w->disegnaClick();
    w->continuaClick();
    // Two periods and two ticks more, so the second firing falls inside the advance.
    platform::TickSource::advanceTicks(2 * platform::TickSource::ticksFor(500) + 2);
  }
  int pixels(QColor c) { return countColour(w->backingImage(), w->rect(), c); }
  ModalAnswers modals;
};

}  // namespace

TEST_F(TsolidirotTest, DefaultSolidAboutTheYAxis) {
  EXPECT_FALSE(toolClosed[42]);
  EXPECT_EQ(w->windowTitle(), "Bodies of revolution");
  EXPECT_FALSE(w->disegna->isEnabled());
  EXPECT_FALSE(w->continua->isEnabled());
  confirm("e^x", "-1.5", "1.5", 1);
  ASSERT_TRUE(w->disegna->isEnabled());
  EXPECT_EQ(w->model.colourSet, 1);
  EXPECT_EQ(w->Label1->text(), QStringLiteral("  y = e^x  "));
  w->disegnaClick();
  EXPECT_GT(pixels(colours::aqua), 200);
  EXPECT_TRUE(w->continua->isEnabled());
  EXPECT_FALSE(w->disegna->isEnabled());
  w->continuaClick();
  EXPECT_TRUE(w->Timer1->enabled());
  EXPECT_GT(pixels(QColor(128, 0, 128)), 1000);
  // The meridians already contain fuchsia, so the top circle can only be seen as a rise above this
  // count.
  const int before = pixels(colours::fuchsia);
  platform::TickSource::advanceTicks(platform::TickSource::ticksFor(500));
  EXPECT_TRUE(w->Timer1->enabled());  // the first tick only counts
  platform::TickSource::advanceTicks(platform::TickSource::ticksFor(500) + 1);
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_GT(pixels(colours::fuchsia), before);  // the top circle
  EXPECT_TRUE(w->Label2->isVisible());
  // About the y axis the label gives the function's values at the ends: e^-1.5 = 0.223 and e^1.5 =
  // 4.482.
  EXPECT_EQ(w->Label2->text(), QStringLiteral(" Y1 = 0.22 ; Y2 = 4.48 "));
  EXPECT_FALSE(w->continua->isEnabled());
  saveToGallery(w, QStringLiteral("solidirot-ex-y"));
}

TEST_F(TsolidirotTest, AboutTheXAxisWithTheEndsSwapped) {
  confirm("e^x", "1.5", "-1.5", 0);
  EXPECT_EQ(w->model.rotationAxis, 0);
  drawSolid();
  EXPECT_FALSE(w->Timer2->enabled());
  // The ends were typed in reverse and come back in ascending order. About the x axis the label
  // shows the ends themselves, and Timer2 runs instead of Timer1.
  EXPECT_EQ(w->Label2->text(), QStringLiteral(" X1 = -1.50 ; X2 = 1.50 "));
  EXPECT_GT(pixels(QColor(128, 0, 128)), 1000);
  saveToGallery(w, QStringLiteral("solidirot-ex-x"));
}

TEST_F(TsolidirotTest, TwoSolidsWithSovra) {
  confirm("e^x", "-1.5", "1.5", 1);
  drawSolid();
  // With sovra checked the next drawing goes over the picture. The second confirmation moves on to
  // colour set 2, so each solid can be told by its own dark colour.
  w->sovra->setChecked(true);
  confirm("x^2/2", "-1", "1", 1);
  drawSolid();
  EXPECT_EQ(w->model.colourSet, 2);
  EXPECT_GT(pixels(QColor(128, 0, 128)), 1000);  // the first solid stays
  EXPECT_GT(pixels(QColor(128, 128, 0)), 500);   // olive: the second one's set
  saveToGallery(w, QStringLiteral("solidirot-two-solids"));
}

TEST_F(TsolidirotTest, ActivationBeforeTheSecondTickKeepsOneSolid) {
  confirm("x^2", "-1", "1", 1);
  w->disegnaClick();
  w->continuaClick();
  const int ox = w->model.ox;
  // The activation and the new confirmation arrive while Timer1 still waits. Its second tick has
  // to finish the solid already begun, so the label shows x^2 at -1 and 1, and nothing of x^3 or
  // the x axis.
  w->FormActivate();
  confirm("x^3", "0", "2", 0);
  platform::TickSource::advanceTicks(2 * platform::TickSource::ticksFor(500) + 2);
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_EQ(w->model.ox, ox);
  EXPECT_EQ(w->Label2->text(), QStringLiteral(" Y1 = 1.00 ; Y2 = 1.00 "));
}

TEST_F(TsolidirotTest, ActivationClearsParseOkForOnePress) {
  confirm("e^x", "-1.5", "1.5", 1);
  w->FormActivate();
  // The activation cleared parseOk, so this press draws no curve and only sets the flag again. The
  // next press draws.
  w->disegnaClick();
  EXPECT_EQ(pixels(colours::aqua), 0);
  EXPECT_TRUE(parseOk);
  w->disegnaClick();
  EXPECT_GT(pixels(colours::aqua), 200);
}

TEST_F(TsolidirotTest, CancelAfterClickingEachFieldKeepsTheTexts) {
  answerModal<TImsolidi>([](TImsolidi* d) {
    EXPECT_EQ(d->nome->text(), QStringLiteral("e^x"));
    EXPECT_TRUE(d->asseY->isChecked());
    d->nome->setText(QString());
    d->BitBtn4Click();
    EXPECT_TRUE(d->Label1->isVisible());
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Stringa vuota"));
    d->estrinf->setText(QStringLiteral("2*"));
    d->BitBtn6Click();
    d->estrsup->setText(QStringLiteral("7"));
    d->BitBtn5Click();
    // The message follows the latest check: the valid 7 hides it although nome is still empty. The
    // confirmation below still refuses and keeps the dialog open.
    EXPECT_FALSE(d->Label1->isVisible());
    d->asseX->setChecked(true);
    d->BitBtn1Click();
    EXPECT_TRUE(d->isVisible());
    saveToGallery(d, QStringLiteral("solidirot-dialog-error"));
    d->reject();
  });
  w->aggiornaClick();
  EXPECT_EQ(w->model.solidFunctionText, "e^x");
  EXPECT_EQ(w->model.lowerEndText, "-1.5");
  EXPECT_EQ(w->model.upperEndText, "1.5");
  EXPECT_EQ(w->model.rotationAxis, 1);
  // Still 0, because the colour set advances on an accepted confirmation and not on a refused or
  // cancelled one.
  EXPECT_EQ(w->model.colourSet, 0);
  EXPECT_FALSE(w->disegna->isEnabled());
}

TEST_F(TsolidirotTest, UndefinedFunctionAndHugeEndsFinish) {
  // Nothing of ln(-x) is defined between 1 and 2, yet the sequence has to run through and leave
  // its timer stopped.
  confirm("ln(-x)", "1", "2", 1);
  drawSolid();
  EXPECT_FALSE(w->Timer1->enabled());
  confirm("x^2", "-1000000", "1000000", 0);
  drawSolid();
  EXPECT_FALSE(w->Timer2->enabled());
  EXPECT_EQ(w->Label2->text(), QStringLiteral(" X1 = -1000000.00 ; X2 = 1000000.00 "));
}
