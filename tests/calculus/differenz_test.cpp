/*
 * Checks what the differential window adds to the derivative one: the dx and dy panels and the red
 * limit secant. Values are read back from the panel texts, so comparisons see the printed six
 * decimals, and pixels are counted on the stored picture or on the backing image that the steps
 * draw over.
 */
#include "calculus/differenz.h"

#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

#include "calculuswindow.h"
#include "core/colours.h"
#include "platform/timer.h"
#include "support/gallery.h"

using namespace calculus;

namespace {

class TdifferenTest : public CalculusWindowTest<Tdifferen> {
 protected:
  static double number(ValuePanel* p) {
    return p->text().mid(p->text().indexOf('=') + 1).toDouble();
  }
  int red() { return countColour(w->picture(), QRect(0, 0, 560, 600), colours::red); }
};

}  // namespace

TEST_F(TdifferenTest, TheDifferentialBesideTheIncrement) {
  EXPECT_FALSE(toolClosed[8]);
  EXPECT_EQ(w->windowTitle(), "Differential (geometrical concept)");
  w->continuaClick();
  // dx = 1.2, dy = y'(0.7) dx = 1.4 * 0.5 * 1.2.
  EXPECT_EQ(w->Panel2->text(), "dx = 1.200000");
  EXPECT_EQ(w->Panel8->text(), "x = 1.200000");
  EXPECT_EQ(w->Panel1->text(), "dy = 0.840000");
  EXPECT_EQ(w->Panel7->text(), "y = 1.560000");
  EXPECT_TRUE(w->Panel1->isVisible());
  EXPECT_TRUE(w->Panel2->isVisible());
  // The gap between Delta y and dy shrinks with every step.
  double gap = number(w->Panel7) - number(w->Panel1);
  // For 0.5 x^2 the gap is 0.5 dx^2, at first 0.5 * 1.44 = 0.72 = 1.56 - 0.84, so it must fall as
  // dx does.
  for (int i = 0; i < 10; ++i) {
    w->continuaClick();
    const double g = number(w->Panel7) - number(w->Panel1);
    EXPECT_LT(g, gap);
    gap = g;
  }
}

TEST_F(TdifferenTest, TheRedLimitSecantStaysThroughTheSteps) {
  const int redPixels = red();
  EXPECT_GT(redPixels, 100);
  platform::TickSource::advanceTicks(1);
  const QImage picture = w->picture();
  for (int i = 0; i < 30; ++i) w->continuaClick();
  EXPECT_EQ(w->picture(), picture);
  EXPECT_GT(countColour(w->backingImage(), QRect(0, 0, 560, 600), colours::red), 50);
  saveToGallery(w.data(), "calculus-differen-30");
}

TEST_F(TdifferenTest, ForTheFirstDegreeTheDifferentialIsTheIncrement) {
  w->tipo->setCurrentIndex(0);
  w->aggiorna->click();
  int steps = 0;
  while (w->continua->isEnabled() && steps < 1000) {
    w->continuaClick();
    // The click that finds the stop draws no new secant, so it is neither counted nor compared.
    if (!w->continua->isEnabled()) break;
    ++steps;
    EXPECT_NEAR(number(w->Panel1), number(w->Panel7), 2.5e-6) << steps;
  }
  EXPECT_GT(steps, 50);
}
