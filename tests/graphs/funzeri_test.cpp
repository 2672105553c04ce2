/*
 * Works the equation window as a user would: confirm an equation in the modal dialog, draw it,
 * then move the pointer and read the coordinates. Drawing is disabled until an equation has been
 * confirmed. A click recentres on the last pointer position and invalidates the graph, so it must
 * be drawn again before its pixels are searched.
 */
#include "graphs/funzeri.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include "core/vgenerale.h"
#include "graphs/fimmizeri.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

using namespace graphs;

namespace {

class FzeriWindow : public ToolWindowTest<Tfzeri> {
 protected:
  bool confirm(const QString& text) {
    bool accepted = false;
    // The answer is set up before aggiornaClick opens the modal dialog. A refused OK leaves the
    // dialog open, so it is rejected to let that call return.
    answerModal<Timmizeri>([&](Timmizeri* d) {
      d->nome->setText(text);
      d->BitBtn1Click();
      accepted = d->result() == QDialog::Accepted;
      if (!accepted) d->reject();
    });
    w->aggiornaClick();
    return accepted;
  }
  int yellow() {
    return countColour(w->backingImage(), QRect(0, 0, w->width(), w->height()), Qt::yellow);
  }
  ModalAnswers modals;
};

}  // namespace

TEST_F(FzeriWindow, DefaultEquationDrawnAndReadOut) {
  EXPECT_FALSE(w->disegna->isEnabled());
  ASSERT_TRUE(confirm(QStringLiteral(" ln x + x = 0 ")));
  EXPECT_EQ(w->Label1->text(), QStringLiteral("  ln x + x  = 0 "));
  w->disegnaClick();
  EXPECT_TRUE(w->graphDrawn());
  EXPECT_GT(yellow(), 100);
  // One unit right and one up of the origin, at 51 pixels a unit.
  const ZeriModel& m = w->model();
  w->FormMouseMove(m.originX + 51, m.originY - 51);
  EXPECT_EQ(w->Label4->text(), QStringLiteral("x = 1.000 ; y = 1.000"));
  saveToGallery(w, QStringLiteral("fzeri-default"));
}

TEST_F(FzeriWindow, RecentringZoomAndACancelThatKeepsTheOrigin) {
  ASSERT_TRUE(confirm(QStringLiteral("x^2 - 2 = 0")));
  w->cscalax->setCurrentIndex(0);  // "0.1": 510 pixels a unit
  w->disegnaClick();
  const int centre = w->model().originX;
  w->FormMouseMove(w->width() - 1, 300);
  w->FormClick();
  const int shifted = w->model().originX;
  // With a width of 1000 and the origin at 500, this gives 500 + 500 - 999 = 1: the y axis moves
  // to the left edge.
  EXPECT_EQ(shifted, w->width() / 2 + centre - (w->width() - 1));
  EXPECT_FALSE(w->graphDrawn());
  // Cancel changes nothing: the recentred origin stays.
  answerModal<Timmizeri>([](Timmizeri* d) { d->reject(); });
  w->aggiornaClick();
  EXPECT_EQ(w->model().originX, shifted);
  EXPECT_TRUE(w->disegna->isEnabled());
  w->disegnaClick();
  EXPECT_GT(yellow(), 100);
  // Where the curve crosses the axis the read-out shows sqrt 2 = 1.414.
  const QImage& img = w->backingImage();
  const int oy = w->model().originY;
  int crossing = -1;
  // The root at -1.414 is now off the left side, so the first yellow pixel on the axis row belongs
  // to the positive root.
  for (int x = 0; x < img.width() && crossing < 0; ++x)
    if (img.pixelColor(x, oy) == QColor(Qt::yellow)) crossing = x;
  ASSERT_GE(crossing, 0);
  w->FormMouseMove(crossing, oy);
  // Skips the four characters of "x = " and takes five, such as 1.414.
  const double read = w->Label4->text().mid(4, 5).toDouble();
  // Allows one pixel at 510 a unit, plus half of the last decimal shown.
  EXPECT_NEAR(read, 1.4142136, 1.0 / 510 + 0.0005);
  saveToGallery(w, QStringLiteral("fzeri-sqrt2-zoomed"));
}
