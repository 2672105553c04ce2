/*
 * Drives the polygon-area window through its steps and checks the model, the panel texts and the
 * pixels of its pictures. Each test starts with a freshly opened window, whose first step is for n
 * = 3. A click of continua shows the polygon of the current n and moves n on, and a change of tipo
 * starts the steps again.
 */
#include "calculus/areapoli.h"

#include <QComboBox>
#include <QLabel>

#include "calculuswindow.h"
#include "core/colours.h"
#include "support/gallery.h"

using namespace calculus;

namespace {

class TSuperpoliTest : public CalculusWindowTest<TSuperpoli> {
 protected:
  // n is read before the click because the click advances it, so the loop ends with polygon n on
  // show. It cannot go back: an n already passed runs all 300 rounds.
  void stepTo(int n) {
    for (int guard = 0; guard < 300; ++guard) {
      const int before = w->model.n;
      w->continuaClick();
      if (before == n) break;
    }
  }
};

}  // namespace

TEST_F(TSuperpoliTest, TheFirstPaintDrawsTheDiscOnItsPicture) {
  EXPECT_FALSE(toolClosed[2]);
  EXPECT_EQ(w->windowTitle(), "Inscribed and circumscribed polygon (surface)");
  // Half the client width of 1008, at full height; its centre is (252, 300).
  ASSERT_EQ(w->picture().size(), QSize(504, 600));
  EXPECT_EQ(w->picture().pixelColor(252, 300), colours::white);
  EXPECT_EQ(w->picture().pixelColor(20, 20), colours::black);
  EXPECT_EQ(w->backingImage().pixelColor(252, 300), colours::white);
  EXPECT_EQ(w->model.n, 3);
  EXPECT_FALSE(w->model.basePending);
  EXPECT_FALSE(w->panels.Panel1->isVisible());
}

TEST_F(TSuperpoliTest, StepsShowTheAreasAndTheirDistanceFromPi) {
  struct Case {
    int kind, n;
    const char *value, *difference;
  };
  // n sin cos (pi/n) and n tan(pi/n) against pi.
  const Case cases[] = {{0, 3, "1.2990381", "1.8425546"}, {0, 4, "2.0000000", "1.1415927"},
                        {0, 6, "2.5980761", "0.5435165"}, {1, 4, "4.0000000", "0.8584073"},
                        {1, 6, "3.4641016", "0.3225089"}, {1, 200, "3.1418509", "0.0002583"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // The index is set only on a change of kind, which restarts the steps. Within a kind the cases
    // rise, as stepTo() needs.
    if (w->tipo->currentIndex() != c.kind) w->tipo->setCurrentIndex(c.kind);
    stepTo(c.n);
    const bool circ = c.kind == 1;
    EXPECT_EQ((circ ? w->panels.Panel4 : w->panels.Panel3)->text(),
              QString(circ ? "s\" = " : "s' = ") + c.value);
    // The subtraction is turned round for the outer polygon, so both differences are positive: for
    // n = 4, pi - 2 = 1.1415927 and 4 - pi = 0.8584073.
    EXPECT_EQ((circ ? w->panels.Panel8 : w->panels.Panel7)->text(),
              QString(circ ? "s\" - s = " : "s - s' = ") + c.difference);
    EXPECT_TRUE(w->panels.Panel2->isVisible());
  }
}

TEST_F(TSuperpoliTest, AChangeOfKindDisablesItUntilTheNextStep) {
  w->continuaClick();
  w->continuaClick();
  EXPECT_EQ(w->model.n, 5);
  w->tipo->setCurrentIndex(1);
  EXPECT_FALSE(w->tipo->isEnabled());
  EXPECT_FALSE(w->panels.Panel3->isVisible());
  EXPECT_EQ(w->model.n, 4);  // the paint of the change reset it
  // The olive square is gone: the disc alone.
  EXPECT_EQ(countColour(w->backingImage(), QRect(0, 0, 504, 600), colours::olive), 0);
  // One step from n = 4 shows the circumscribed square, 4 tan(pi/4) = 4.
  w->continuaClick();
  EXPECT_TRUE(w->tipo->isEnabled());
  EXPECT_EQ(w->panels.Panel4->text(), "s\" = 4.0000000");
}

TEST_F(TSuperpoliTest, BothAtEightSidesAndTheCloseFreesThePicture) {
  w->tipo->setCurrentIndex(2);
  stepTo(8);
  EXPECT_EQ(w->picture().pixelColor(252 + 30, 300 - 60), colours::olive);
  EXPECT_EQ(w->backingImage().pixelColor(252 + 30, 300 - 60), colours::olive);
  EXPECT_GT(countColour(w->picture(), QRect(0, 0, 504, 600), colours::blue), 1000);
  saveToGallery(w.data(), "calculus-superpoli-both-8");
  // Counted just before the close, so the difference of one comes from the close alone.
  const int live = Tstrumento::liveBitmapCount();
  w->close();
  EXPECT_EQ(Tstrumento::liveBitmapCount(), live - 1);
  EXPECT_TRUE(toolClosed[2]);
}
