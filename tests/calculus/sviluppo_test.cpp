/*
 * Plays a user's session with the series window: a choice is confirmed in the modal dialog, then
 * each press of disegna draws the next curve, first the function and then its partial sums.
 * Results are read from the labels, the button's enabled state and the number of coloured pixels
 * in the backing image. A drawing needs a confirmed choice first, and activating the window again
 * takes that confirmation away.
 */
#include "calculus/sviluppo.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include "calculus/fimmiserie.h"
#include "calculuswindow.h"
#include "core/colours.h"
#include "support/gallery.h"
#include "support/hooks.h"

using namespace calculus;

namespace {

class TserieTest : public CalculusWindowTest<Tserie> {
 protected:
  void SetUp() override {
    CalculusWindowTest<Tserie>::SetUp();
    w->formactivate();
  }
  // The dialog confirmed on a choice.
  void confirm(int choice) {
    // The answer is registered before aggiornaClick opens the dialog. A refused OK leaves the
    // dialog visible, so the reject closes it and the test can go on.
    answerModal<TImmiserie>([=](TImmiserie* d) {
      d->ComboBox1->setCurrentIndex(choice);
      d->BitBtn1Click();
      if (d->isVisible()) d->reject();
    });
    w->aggiornaClick();
  }
  int pixels(QColor c) { return countColour(w->backingImage(), w->rect(), c); }
  ModalAnswers modals;
};

}  // namespace

TEST_F(TserieTest, EightPartialSumsOfTheExponential) {
  EXPECT_FALSE(toolClosed[44]);
  EXPECT_EQ(w->windowTitle(), "Series");
  EXPECT_FALSE(w->disegna->isEnabled());
  confirm(1);
  ASSERT_TRUE(w->disegna->isEnabled());
  EXPECT_EQ(w->Label1->text(), QStringLiteral("  y = e^x  "));
  w->disegnaClick();
  EXPECT_GT(pixels(colours::yellow), 200);
  EXPECT_EQ(pixels(colours::red), 0);
  // The first press drew the function, so these three draw the sums with one, two and three terms,
  // and the label ends at x^2.
  for (int k = 1; k <= 3; ++k) w->disegnaClick();
  EXPECT_EQ(w->Label1->text(), QStringLiteral("  y =  1 + x + 1/2 * x^2"));
  EXPECT_GT(pixels(colours::red), 200);
  EXPECT_GT(pixels(colours::yellow), 200);  // over the function's picture
  saveToGallery(w, QStringLiteral("serie-ex-3"));
  int presses = 4;
  // Four presses are already counted. The limit of 50 ends the loop with a failed count should the
  // button never go off.
  while (w->disegna->isEnabled() && presses < 50) {
    w->disegnaClick();
    ++presses;
  }
  EXPECT_EQ(presses, 9);  // the function and eight partial sums
}

TEST_F(TserieTest, SineWithItsFifthPartialSum) {
  confirm(2);
  // k = 0 draws the function and k = 1 to 5 the sums; sine has five terms, so the button is off
  // after the sixth press.
  for (int k = 0; k <= 5; ++k) w->disegnaClick();
  EXPECT_FALSE(w->disegna->isEnabled());
  EXPECT_EQ(w->Label1->text(),
            QStringLiteral("  y =  x - 1/6 * x^3 + 1/120 * x^5 - 1/5040 * x^7 + 1/362880 * x^9"));
  saveToGallery(w, QStringLiteral("serie-sin-5"));
}

TEST_F(TserieTest, EmptyTermsAndAWrongThirdTermAreRefused) {
  answerModal<TImmiserie>([](TImmiserie* d) {
    d->ComboBox1->setCurrentIndex(0);
    d->nome->setText(QStringLiteral("x"));
    EXPECT_FALSE(d->nome->isReadOnly());
    // A refused OK keeps the dialog open, so the same dialog can be tried again with another
    // fault. failedAt gives the number of the partial sum that failed, and row 3 first enters the
    // third sum.
    d->BitBtn1Click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->failedAt(), 1);
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Stringa vuota"));
    saveToGallery(d, QStringLiteral("serie-dialog-empty-terms"));
    d->ComboBox1->setCurrentIndex(1);
    d->StringGrid1->item(3, 1)->setText(QStringLiteral(" + 1/2 * * x^2"));
    d->BitBtn1Click();
    EXPECT_EQ(d->failedAt(), 3);
    EXPECT_TRUE(d->Label1->isVisible());
    d->reject();
  });
  w->aggiornaClick();
  EXPECT_FALSE(w->disegna->isEnabled());
}

TEST_F(TserieTest, CountRowsAndCancel) {
  answerModal<TImmiserie>([](TImmiserie* d) {
    d->ComboBox1->setCurrentIndex(3);
    EXPECT_EQ(d->ptermini->value(), 5);
    EXPECT_EQ(d->StringGrid1->rowCount(), 6);
    d->ptermini->setValue(6);
    EXPECT_EQ(d->StringGrid1->item(6, 1)->text(), QStringLiteral(" + 0"));
    d->ptermini->setValue(2);
    EXPECT_EQ(d->StringGrid1->rowCount(), 3);
    // Lowering the count only hides rows: the fifth cosine term is still held though just two
    // terms are shown.
    EXPECT_EQ(d->entry().cells[5], " + 1/40320 * x^8");
    d->reject();
  });
  w->aggiornaClick();
  // Cancelling leaves the model as created, without the sixth term that was added in the grid.
  EXPECT_EQ(w->model.seriesChoice, 1);
  EXPECT_EQ(w->model.termCounts[3], 5);
  EXPECT_EQ(w->model.seriesTerms[3][6], "");
}

TEST_F(TserieTest, ActivationReportsTheErrorUntilConfirmedAgain) {
  confirm(1);
  // The second activation undoes the confirmation, so the next press shows the error label,
  // disables the button and draws nothing until the dialog is confirmed again.
  w->formactivate();
  w->disegnaClick();
  EXPECT_TRUE(w->Label2->isVisible());
  EXPECT_FALSE(w->disegna->isEnabled());
  EXPECT_EQ(pixels(colours::yellow), 0);
  confirm(1);
  w->disegnaClick();
  EXPECT_FALSE(w->Label2->isVisible());
  EXPECT_GT(pixels(colours::yellow), 200);
}
