/*
 * Clicks through the inverse-function window for every item in its list and judges the result by
 * counting coloured pixels. For each item the function is drawn first, then its inverse, and the
 * two buttons must hand the enabled state back and forth. The polylines are then recomputed from
 * the window's own frame and compared point by point.
 */
#include "graphs/fuzinversa.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include "support/gallery.h"
#include "support/toolwindow.h"

using namespace graphs;

class FinversaWindow : public ToolWindowTest<Tfinversa> {};

TEST_F(FinversaWindow, EachFunctionThenItsMirrorImage) {
  const QRect all(0, 0, w->width(), w->height());
  EXPECT_TRUE(w->disegna->isEnabled());
  EXPECT_FALSE(w->inversa->isEnabled());
  for (int item = 0; item < inverseFunctionCount; ++item) {
    SCOPED_TRACE(item);
    w->funzioni->setCurrentIndex(item);
    w->disegnaClick();
    EXPECT_FALSE(w->disegna->isEnabled());
    EXPECT_TRUE(w->inversa->isEnabled());
    EXPECT_EQ(w->Panel1->text().toStdString(), functionPanel(item));
    EXPECT_EQ(w->Panel2->text().toStdString(), inversePanel(item));
    const int yellow = countColour(w->backingImage(), all, Qt::yellow);
    EXPECT_GT(yellow, 20);
    // From the second item on, this also shows that drawing a function wipes the white inverse
    // left by the pass before.
    EXPECT_EQ(countColour(w->backingImage(), all, Qt::white), 0);
    w->inversaClick();
    EXPECT_TRUE(w->disegna->isEnabled());
    EXPECT_GT(countColour(w->backingImage(), all, Qt::red), 100);  // the bisector
    EXPECT_GT(countColour(w->backingImage(), all, Qt::white), 20);
    // Each inverse pixel mirrors a function pixel across y = x (item 0 is
    // one line).
    const InverseFrame& f = w->inverseFrame();
    const auto fn = functionPolyline(item, f);
    const auto inv = inversePolyline(item, f);
    for (std::size_t i = 0; item > 0 && i < fn.size(); ++i) {
      ASSERT_EQ(inv[i].x - f.originX, f.originY - fn[i].y);
      ASSERT_EQ(f.originY - inv[i].y, fn[i].x - f.originX);
    }
    saveToGallery(w, QStringLiteral("finversa-%1").arg(item));
  }
}
