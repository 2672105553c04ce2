/*
 * Drives the area, curve length and mean value windows through their dialogs, then checks labels,
 * outcomes, stored pairs and pixels. In each, aggiornaClick checks the functions, disegnaClick
 * plots them, and continuaClick asks for the ends and computes. Function texts, ends and pairs are
 * kept in shared states such as areaState and meanState, so a text written there is what the next
 * dialog offers. Message boxes are caught by a hook and collected in boxes.
 */
#include "calculus/superficie.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <cmath>
#include <numbers>

#include "calculus/lunglinea.h"
#include "calculus/valormedio.h"
#include "calculuswindow.h"
#include "core/colours.h"
#include "graphs/immissione.h"
#include "support/gallery.h"
#include "support/hooks.h"

using namespace calculus;

namespace {

// Answers the interval dialog: the ends typed (null keeps the offered
// text), the increment position, OK or Cancel.
void answerEnds(const char* lower, const char* upper, bool ok = true, int increment = -1) {
  answerModal<TEstremint>([=](TEstremint* d) {
    if (lower) d->inferiore->setText(lower);
    if (upper) d->superiore->setText(upper);
    // The dialog may come without an increment control, so the pointer is tested as well as the
    // position.
    if (increment >= 0 && d->pvariazione) d->pvariazione->setValue(increment);
    // OK is pressed once. Ends that the dialog refuses would leave it open and the caller waiting,
    // so refusals need an answer of their own, as in RefusedEndsAndAPole.
    if (ok)
      d->BitBtn1Click();
    else
      d->reject();
  });
}

template <class W>
class StripToolTest : public CalculusWindowTest<W> {
 protected:
  void plot() {
    W* w = this->w.data();
    // The area window opens its own function dialog, while the other two share Timmissione. The
    // registered type has to match the dialog that opens, or nobody answers it.
    if constexpr (std::is_same_v<W, Taree>) {
      answerModal<Tfimfunzioni>([](Tfimfunzioni* d) { d->BitBtn1Click(); });
    } else {
      answerModal<graphs::Timmissione>([](graphs::Timmissione* d) { d->BitBtn1Click(); });
    }
    w->aggiornaClick();
    // Each stage enables the button of the next, so a failed check stops here instead of pressing
    // a button that the user could not.
    ASSERT_TRUE(w->disegna->isEnabled());
    w->disegnaClick();
    ASSERT_TRUE(w->continua->isEnabled());
  }
  int red() const { return countColour(this->w->backingImage(), this->w->rect(), colours::red); }
  ModalAnswers modals;
  // Declared before the hook that writes to it, so it is destroyed after the hook.
  std::vector<QString> boxes;
  ScopedMessageHook hook{[this](const platform::MessageRequest& r) {
    boxes.push_back(r.text);
    return platform::Ok;
  }};
};

using TareeTest = StripToolTest<Taree>;
using TintelineaTest = StripToolTest<Tintelinea>;
using TvmedioTest = StripToolTest<Tvmedio>;

}  // namespace

TEST_F(TareeTest, DefaultAreaKeepsItsPairAndCancelComputesNothing) {
  EXPECT_FALSE(toolClosed[40]);
  EXPECT_FALSE(w->continua->isEnabled());
  plot();
  EXPECT_GT(countColour(w->backingImage(), w->rect(), colours::yellow), 100);
  answerEnds(nullptr, nullptr);
  w->continuaClick();
  EXPECT_EQ(w->Label3->text(), " S = | 2.25 |");
  EXPECT_NEAR(w->lastOutcome().value, 2.25, 5e-4);
  EXPECT_EQ(areaState.pairs.count, 1);
  EXPECT_GT(red(), 1000);
  saveToGallery(w.data(), "taree-default");

  // All three entries are changed and then cancelled. Neither the ends nor the increment may reach
  // areaState, no pair is added, and the earlier result is hidden.
  answerEnds("0", "1", false, 7);  // Cancel
  w->continuaClick();
  EXPECT_EQ(areaState.pairs.count, 1);
  EXPECT_EQ(areaState.ends.lowerText, "-1");
  EXPECT_EQ(areaState.ends.upperText, "2.0");
  EXPECT_EQ(areaState.ends.incrementPosition, 0);
  EXPECT_FALSE(w->Label3->isVisible());
}

TEST_F(TareeTest, AnIncrementAdvancesTheUpperEnd) {
  plot();
  answerEnds(nullptr, nullptr, true, 5);
  w->continuaClick();  // b = 2, then the increment 0.5 for the next presses
  const double expected[] = {2.8072917, 16.0 / 3, 11.390625};
  for (double e : expected) {
    answerEnds(nullptr, nullptr);
    w->continuaClick();
    EXPECT_NEAR(w->lastOutcome().value, e, 1e-3);
  }
  // With the increment 0.5 the four presses compute up to 2, 2.5, 3 and 3.5. The state still holds
  // 3.5 afterwards, so the increment is added on the way into a press and not after its result.
  EXPECT_EQ(areaState.ends.upperText, "3.5");
  EXPECT_EQ(areaState.pairs.count, 4);
}

TEST_F(TareeTest, TwoFunctionsAndTheirPlottedPairs) {
  w->pnfunz->setValue(2);
  answerModal<Tfimfunzioni>([](Tfimfunzioni* d) {
    EXPECT_TRUE(d->nomeb->isEnabled());
    d->BitBtn1Click();
  });
  w->aggiornaClick();
  w->disegnaClick();
  EXPECT_GT(countColour(w->backingImage(), w->rect(), colours::aqua), 100);
  answerEnds(nullptr, nullptr, true, 5);
  w->continuaClick();
  EXPECT_EQ(w->Label3->text(), " S = | 0.75 |");
  // Two more presses add pairs, so that the table has several points to plot. Its row 0 still
  // holds the first result, 0.75.
  for (int i = 0; i < 2; ++i) {
    answerEnds(nullptr, nullptr);
    w->continuaClick();
  }
  answerModal<Tlinna>([](Tlinna* t) {
    EXPECT_EQ(t->griglia->item(0, 1)->text(), " 0.75");
    t->CheckBox1->setChecked(true);
    t->BitBtn1Click();
  });
  w->tabellaClick();
  EXPECT_TRUE(areaState.plotPoints);
  saveToGallery(w.data(), "taree-two-functions-pairs");
}

TEST_F(TareeTest, RefusedEndsAndAPole) {
  plot();
  // Both refusals happen in one opening of the dialog. "1,5" fails at its second character, the
  // comma; "3" can be read but lies above the upper end 2. The reject then leaves without a stored
  // pair.
  answerModal<TEstremint>([](TEstremint* d) {
    d->inferiore->setText("1,5");
    d->BitBtn1Click();
    EXPECT_TRUE(d->isVisible());  // stays open
    d->inferiore->setText("3");
    d->BitBtn1Click();
    EXPECT_TRUE(d->isVisible());
    d->reject();
  });
  w->continuaClick();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "Error at position: 2");
  EXPECT_EQ(boxes[1], QString::fromLatin1(endsOrderText));
  EXPECT_EQ(areaState.pairs.count, 0);

  // The text is put straight into the state, so the function dialog has to be confirmed again
  // before the new function is compiled and drawn.
  areaState.functionTexts[0] = "1/x";
  answerModal<Tfimfunzioni>([](Tfimfunzioni* d) { d->BitBtn1Click(); });
  w->aggiornaClick();
  w->disegnaClick();
  answerEnds("-1", "1");
  w->continuaClick();
  ASSERT_EQ(boxes.size(), 3u);
  // The pole of 1/x at 0 lies inside the interval from -1 to 1, so a message appears and no pair
  // is stored.
  EXPECT_EQ(boxes[2], "Integrale non calcolabile");
  EXPECT_EQ(areaState.pairs.count, 0);
}

TEST_F(TareeTest, MarksByLeftAndRightClick) {
  plot();
  const int ox = w->frame().originX;
  // One unit of the x axis in whole pixels, so a click at ox + unit reads back as 1.00.
  const int unit = static_cast<int>(w->frame().scalaX);
  w->FormMouseDown(Qt::RightButton, ox + unit);  // refused before a left click
  EXPECT_EQ(areaState.ends.upperText, "2");
  // The left click sets the lower end and also opens the way for the right click, which sets the
  // upper one.
  w->FormMouseDown(Qt::LeftButton, ox - unit);
  EXPECT_EQ(areaState.ends.lowerText, "-1.00");
  w->FormMouseDown(Qt::RightButton, ox + unit);
  EXPECT_EQ(areaState.ends.upperText, "1.00");
  EXPECT_FLOAT_EQ(areaState.ends.b, 1);
  EXPECT_GT(countColour(w->backingImage(), w->rect(), colours::gray), 2 * 500);
}

TEST_F(TintelineaTest, SemicircleAndAnIntervalBeyondTheDomain) {
  EXPECT_FALSE(toolClosed[45]);
  plot();
  answerEnds(nullptr, nullptr);
  w->continuaClick();
  // A semicircle of radius 2 has length 2 pi. Its slope grows without bound at both ends, so the
  // sum is only held to within 0.005.
  EXPECT_NEAR(w->lastOutcome().value, 2 * std::numbers::pi, 0.005);
  EXPECT_EQ(w->Label3->text(), " l = 6.28 ");
  saveToGallery(w.data(), "tintelinea-default");
  // The lower end -3 lies outside the semicircle, where the function has no value, so nothing can
  // be computed.
  answerEnds("-3", "2");
  w->continuaClick();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "Integrale non calcolabile");
}

TEST_F(TvmedioTest, DefaultMeanAndItsRectangle) {
  EXPECT_FALSE(toolClosed[41]);
  plot();
  const int ox = w->frame().originX;
  w->FormMouseDown(Qt::LeftButton, ox);
  w->FormMouseDown(Qt::RightButton, ox + 100);
  // Until a mean is computed, the label shows the two marked ends, joined by a semicolon.
  EXPECT_EQ(w->Label3->text().toStdString(),
            meanState.ends.lowerText + "; " + meanState.ends.upperText);
  answerEnds("0", "3.14");
  w->continuaClick();
  EXPECT_EQ(w->Label3->text(), " f(c) = 0.50 ");
  EXPECT_NEAR(w->lastOutcome().value, 0.50025, 1e-4);
  EXPECT_GT(countColour(w->backingImage(), w->rect(), colours::white), 100);
  saveToGallery(w.data(), "tvmedio-default");
}

TEST_F(TareeTest, ASecondFunctionNeedsTheDialogAndTheTableListsAllPairs) {
  plot();
  w->pnfunz->setValue(2);  // slot 1 was never checked
  // The plotted first function is not enough: with two functions chosen, the second also has to
  // pass the dialog. Going back to one enables the button again, as the first check is kept.
  EXPECT_FALSE(w->continua->isEnabled());
  w->pnfunz->setValue(1);
  EXPECT_TRUE(w->continua->isEnabled());
  areaState.functionTexts[0] = "1";
  answerModal<Tfimfunzioni>([](Tfimfunzioni* d) { d->BitBtn1Click(); });
  w->aggiornaClick();
  w->disegnaClick();
  for (int i = 0; i < 52; ++i) {
    answerEnds("0", "1");
    w->continuaClick();
  }
  EXPECT_EQ(w->Label3->text(), " S = | 1.00 |");
  // The 52 computations leave 51 pairs, so the store stops there while the label still shows
  // results. Row 50 below is the last one, and the table has to reach it.
  EXPECT_EQ(areaState.pairs.count, 51);
  answerModal<Tlinna>([](Tlinna* t) {
    ASSERT_NE(t->griglia->item(50, 1), nullptr);
    EXPECT_EQ(t->griglia->item(50, 1)->text(), " 1.00");
    t->BitBtn1Click();
  });
  w->tabellaClick();
}

TEST_F(TvmedioTest, AHugeIntervalEndsAndAFunctionBelowTheAxis) {
  meanState.functionTexts[0] = "1";
  plot();
  answerEnds("0", "1000000");
  w->continuaClick();
  // The integral of 1 over the interval is 1000000, and dividing by its length gives 1 again.
  EXPECT_EQ(w->Label3->text(), " f(c) = 1.00 ");
  meanState.functionTexts[0] = "-(sin x)^2";
  answerModal<graphs::Timmissione>([](graphs::Timmissione* d) { d->BitBtn1Click(); });
  w->aggiornaClick();
  w->disegnaClick();
  // The mean here is -0.5 + sin(6.28) / 12.56 = -0.50025, shown as -0.50.
  answerEnds("0", "3.14");
  w->continuaClick();
  EXPECT_EQ(w->Label3->text(), " f(c) = -0.50 ");
  // The rectangle lies below the axis.
  const int oy = w->frame().originY;
  // The strip starts 2 pixels under the axis, which keeps the axis line out, so the white counted
  // comes from below it.
  EXPECT_GT(countColour(w->backingImage(), QRect(0, oy + 2, w->width(), 40), colours::white), 50);
}
