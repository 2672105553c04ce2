// The window of the solvers of a, b, c with a member of its own: the
// coefficient bar, the up-downs' accelerated steps, the coefficient dialog
// (OK, refusal, Cancel) and the shared coefficients.
#include "trigonometry/coefsolver.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "core/vgeneraleb.h"
#include "platform/services.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"
#include "trigonometry/imdati.h"

using namespace trigonometry;

namespace {

// Smallest concrete window: solve() counts its calls and keeps the coefficients it finds, so the
// tests see both when the solver runs and with which values.
class Member : public CoefficientSolverWindow {
 public:
  // The range is in hundredths, -9.00 to 9.00. The 10th click in a row raises the step to 10 and
  // the two zeros leave it there. The three texts are the dialog's defaults.
  explicit Member(QWidget* owner)
      : CoefficientSolverWindow(
            {28, {-900, 900, {{10, 0, 0}}}, {"4", "-2 * (sqrt(3) + sqrt(2))", "sqrt(6)"}}, owner) {
    finishCoefficientFrame();
  }
  int solved = 0;
  std::array<Extended, 3> seen{};

 protected:
  void solve() override {
    ++solved;
    seen = coefficients();
  }
};

class CoefficientWindowTest : public ToolWindowTest<Member> {
 protected:
  // stepUp() sends no mouse event, so the release that ends a run of clicks is delivered by hand.
  void release(QSpinBox* s) {
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(s, &up);
  }
  ModalAnswers modals;
};

}  // namespace

TEST_F(CoefficientWindowTest, CreationWritesTheSharedCoefficientsAndTheDialogTexts) {
  EXPECT_EQ(coefValueA, 1.0L);
  EXPECT_EQ(coefValueB, -1.5L);
  EXPECT_EQ(coefValueC, 0.5L);
  // The dialog's text for b stands apart from b's value: it evaluates to about -6.29, while the
  // window starts from -1.5.
  EXPECT_EQ(coefTexts[1], "-2 * (sqrt(3) + sqrt(2))");
  EXPECT_EQ(w->pb->value(), -150);
  EXPECT_EQ(w->b->text(), "-1.50");
  EXPECT_EQ(w->c->text(), "0.50");
  EXPECT_TRUE(w->ToolBar3->isVisibleTo(w.data()));
  EXPECT_FALSE(w->ToolBar1->isVisibleTo(w.data()));
  EXPECT_EQ(w->solved, 0);
  w->formactivate();
  EXPECT_EQ(w->solved, 1);  // the light redraw after the graph
  EXPECT_TRUE(w->ToolBar1->isVisibleTo(w.data()));
  // A second activation must not solve again, so the count stays at 1.
  w->formactivate();
  EXPECT_EQ(w->solved, 1);
}

TEST_F(CoefficientWindowTest, TenClicksWithoutReleaseStepByATenthUntilTheRelease) {
  w->formactivate();
  // Ten steps of 1 take -150 to -140. The 10th click sets the larger step, but the 11th is the
  // first to move by it.
  for (int n = 0; n < 10; ++n) w->pb->stepUp();
  EXPECT_EQ(w->pb->value(), -140);
  EXPECT_EQ(w->pb->singleStep(), 10);
  w->pb->stepUp();  // the 11th click steps by 0.10
  EXPECT_EQ(w->pb->value(), -130);
  EXPECT_EQ(coefValueB, -1.3L);
  EXPECT_EQ(w->b->text(), "-1.30");
  EXPECT_EQ(w->seen[1], -1.3L);
  EXPECT_EQ(w->pa->singleStep(), 1);  // only the clicked up-down speeds up
  release(w->pb);
  EXPECT_EQ(w->pb->singleStep(), 1);
  w->pb->stepUp();
  EXPECT_EQ(w->pb->value(), -129);
  // One solve at the activation and one per click, 10 + 1 + 1; the release adds none.
  EXPECT_EQ(w->solved, 1 + 12);
}

TEST_F(CoefficientWindowTest, TheDialogOkMovesTheExactValuesOntoTheUpDowns) {
  w->formactivate();
  // The answer is set up before datiClick, because the dialog opens and closes within that call.
  answerModal<Timmettedati>([](Timmettedati* d) {
    EXPECT_EQ(d->edits[0]->text(), "4");
    EXPECT_EQ(d->edits[1]->text(), "-2 * (sqrt(3) + sqrt(2))");
    EXPECT_EQ(d->edits[2]->text(), "sqrt(6)");
    EXPECT_EQ(d->windowTitle(), " Data enter");
    d->BitBtn1Click();
  });
  w->datiClick();
  EXPECT_EQ(modals.answered(), 1);
  EXPECT_EQ(coefValueA, 4.0L);
  EXPECT_NEAR(static_cast<double>(coefValueB), -6.2925287, 1e-6);
  EXPECT_NEAR(static_cast<double>(coefValueC), 2.4494897, 1e-6);
  // -6.2925 is -629.25 hundredths and 2.4495 is 244.95, so the positions round to -629 and 245
  // while the coefficients keep their digits.
  EXPECT_EQ(w->pb->value(), -629);
  EXPECT_EQ(w->pc->value(), 245);
  EXPECT_EQ(w->b->text(), "-6.29");
  EXPECT_EQ(w->c->text(), "2.45");
  EXPECT_EQ(w->seen[1], coefValueB);  // the solver ran with the exact values
  // All three coefficients changed, yet OK adds a single solve to the activation's one.
  EXPECT_EQ(w->solved, 2);
}

TEST_F(CoefficientWindowTest, AFailingFieldKeepsTheDialogOpenAndCancelCommitsNothing) {
  w->formactivate();
  // Compared as a difference: two failing fields together give one beep.
  const int beeps = platform::beepCount();
  answerModal<Timmettedati>([&](Timmettedati* d) {
    d->edits[1]->setText("");
    d->edits[2]->setText("sqrt(-1)");
    d->BitBtn1Click();
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    EXPECT_TRUE(d->Label1->isVisibleTo(d));
    EXPECT_EQ(d->Label1->text(), "Error in:  b  c  ");
    EXPECT_EQ(d->result(), QDialog::Rejected);
    saveToGallery(d, "trigonometry-coefficient-dialog-error");
    // A valid text for b, so that Cancel alone, and not a failing field, keeps it from being
    // stored.
    d->edits[1]->setText("3");
    d->reject();
  });
  w->datiClick();
  EXPECT_EQ(modals.answered(), 1);
  EXPECT_EQ(coefValueB, -1.5L);
  EXPECT_EQ(w->pb->value(), -150);
  EXPECT_EQ(coefTexts[1], "-2 * (sqrt(3) + sqrt(2))");  // Cancel writes nothing
  EXPECT_EQ(w->solved, 1);
}

TEST_F(CoefficientWindowTest, ATypedValueBeyondTheRangeReachesTheSolverAsTyped) {
  w->formactivate();
  answerModal<Timmettedati>([](Timmettedati* d) {
    d->edits[0]->setText("1000000");
    d->BitBtn1Click();
  });
  w->datiClick();
  EXPECT_EQ(w->seen[0], 1e6L);
  // 1000000 would be position 100000000; the up-down stops at 900, while the coefficient and its
  // label keep the typed number.
  EXPECT_EQ(w->pa->value(), 900);
  EXPECT_EQ(w->a->text(), "1000000");
  // The next click goes on from the up-down's own position.
  w->pa->stepDown();
  // 900 - 1 = 899 hundredths: the click replaces the typed 1000000.
  EXPECT_EQ(coefValueA, 8.99L);
}
