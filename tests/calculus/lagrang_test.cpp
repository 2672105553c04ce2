/*
 * Takes the Lagrange window through its whole sequence: the function dialog, the drawing, the
 * dialog for the two ends, the secant, the timed search for parallel tangents and the table. Each
 * stage enables the button of the next, so the helpers follow that order. An answer to a modal
 * dialog is set up before the click that opens it, since that click does not return until the
 * dialog closes.
 */
#include "calculus/lagrang.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "calculuswindow.h"
#include "core/colours.h"
#include "graphs/immissione.h"
#include "platform/timer.h"
#include "support/gallery.h"
#include "support/hooks.h"

using namespace calculus;

namespace {

class TlagrangeTest : public CalculusWindowTest<Tlagrange> {
 protected:
  void plot() {
    answerModal<graphs::Timmissione>([](graphs::Timmissione* d) { d->BitBtn1Click(); });
    w->aggiornaClick();
    w->disegnaClick();
    ASSERT_TRUE(w->estremi->isEnabled());
  }
  void ends(const char* a, const char* b) {
    answerModal<Timesdati>([=](Timesdati* d) {
      d->Edit1->setText(a);
      d->Edit2->setText(b);
      d->BitBtn1Click();
      // Refused ends leave the dialog open; rejecting it lets estremiClick return.
      if (d->isVisible()) d->reject();
    });
    w->estremiClick();
  }
  // Calls the timer's handler directly instead of waiting for ticks, until the handler turns the
  // timer off.
  int run() {
    int ticks = 0;
    while (w->Timer1->enabled() && ticks < 100000) {
      w->Timer1Timer();
      ++ticks;
    }
    return ticks;
  }
  ModalAnswers modals;
};

}  // namespace

TEST_F(TlagrangeTest, DefaultSecantTangentsAndTable) {
  EXPECT_FALSE(toolClosed[39]);
  plot();
  ends("-2.5", "1.5");
  ASSERT_TRUE(w->secant().ok);
  EXPECT_NEAR(w->secant().k, 1.75, 1e-4);
  EXPECT_GT(countColour(w->backingImage(), w->rect(), colours::aqua), 500);
  ASSERT_TRUE(w->derivata->isEnabled());
  w->derivataClick();
  EXPECT_TRUE(w->Timer1->enabled());
  run();
  EXPECT_TRUE(w->tabella->isEnabled());
  EXPECT_EQ(w->animation().pointCount(), 3);
  EXPECT_EQ(w->animation().pointLines()[0], "m = 1.75");
  EXPECT_GT(countColour(w->backingImage(), w->rect(), colours::lime), 100);
  saveToGallery(w.data(), "tlagrange-tangents");
  answerModal<Ttavola>([](Ttavola* t) {
    EXPECT_TRUE(t->Memo1->toPlainText().startsWith("m = 1.75\nx = -1.83"));
    saveToGallery(t, "tlagrange-ttavola");
    t->accept();
  });
  w->tabellaClick();
}

TEST_F(TlagrangeTest, CancelAndRefusedEndsChangeNothing) {
  plot();
  answerModal<graphs::Timmissione>([](graphs::Timmissione* d) {
    d->nome->setText("x^2");
    d->reject();
  });
  w->aggiornaClick();
  EXPECT_EQ(lagrangeState.functionText, lagrangeDefaultFunction);
  ends("1", "1");  // a = b refused
  EXPECT_FALSE(w->derivata->isEnabled());
  EXPECT_EQ(lagrangeState.aText, lagrangeDefaultA);
  EXPECT_TRUE(w->estremi->isEnabled());
}

TEST_F(TlagrangeTest, NoSecantWhereTheFunctionIsUndefined) {
  // Set before plot(), which accepts the function dialog unedited. The left end -1 then has no
  // logarithm, so no secant can be drawn.
  lagrangeState.functionText = "ln x";
  plot();
  ends("-1", "2");
  EXPECT_FALSE(w->secant().ok);
  EXPECT_FALSE(w->derivata->isEnabled());
  EXPECT_TRUE(w->Label3->isVisible());
}
