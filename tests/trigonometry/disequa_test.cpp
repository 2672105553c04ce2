// The algebraic inequalities window on the test desktop (1020 x 660): the
// parabola's origin is (255, 330), 20 pixels per unit on both axes.
#include "trigonometry/disequa.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "core/vgenerale.h"
#include "platform/fonts.h"
#include "support/gallery.h"
#include "support/toolwindow.h"

using namespace trigonometry;

namespace {

const QColor aqua(0, 255, 255);
const QColor yellow(255, 255, 0);

class TdisequazioniTest : public ToolWindowTest<Tdisequazioni> {
 protected:
  int count(const QRect& r, QColor colour) const {
    return countColour(w->backingImage(), r, colour);
  }
  static QString text(const char* utf8) { return QString::fromUtf8(utf8); }
};

}  // namespace

TEST_F(TdisequazioniTest, DefaultsShowTheSetsAndTheParabolaByItsSign) {
  EXPECT_EQ(w->windowTitle(), "Inequalities");
  EXPECT_EQ(w->a->text(), "1.00");
  EXPECT_EQ(w->pb->value(), -200);
  EXPECT_EQ(count(QRect(0, 0, 510, 660), aqua), 0);  // nothing drawn at creation
  w->FormActivate();
  EXPECT_EQ(w->Label1->text(), text("y = 1.00 x² -2.00 x -3.00"));
  EXPECT_EQ(w->Label4->text(), platform::symbolText(text("  D = 16.0000  ")));
  EXPECT_EQ(w->Label5->text(), text("  a = 1.0000  "));
  EXPECT_EQ(w->Label2->text(), text("  ax² + bx + c > 0    for    x < -1.0000 ;  x > 3.0000  "));
  EXPECT_EQ(w->Label3->text(), text("  ax² + bx + c < 0    for      -1.0000 <  x  < 3.0000  "));
  EXPECT_EQ(w->Label2->x(), 520);
  // Between the roots -1 and 3 (x = 235 .. 315) the curve is yellow,
  // beyond them aqua; the vertex (1, -4) stands at (275, 410).
  EXPECT_GT(count(QRect(240, 331, 70, 100), yellow), 40);
  EXPECT_EQ(count(QRect(240, 331, 70, 100), aqua), 0);
  EXPECT_GT(count(QRect(150, 0, 80, 330), aqua), 100);
  EXPECT_EQ(count(QRect(150, 0, 80, 330), yellow), 0);
  saveToGallery(w.data(), "algebra-inequalities-defaults");
}

TEST_F(TdisequazioniTest, UpDownsRewriteEverythingAndSpeedUpUntilTheRelease) {
  w->FormActivate();
  w->pc->setValue(100);  // x^2 - 2x + 1: D = 0
  EXPECT_EQ(w->c->text(), "1.00");
  EXPECT_EQ(w->Label2->text(), text("  ax² + bx + c > 0      for x <> 1.0000  "));
  EXPECT_EQ(w->Label3->text(), text("  ax² + bx + c < 0      never  "));
  w->pa->setValue(-100);
  w->pb->setValue(0);
  w->pc->setValue(-100);  // -x^2 - 1 < 0 always
  EXPECT_EQ(w->Label1->text(), text("y = -1.00 x² -1.00"));
  EXPECT_EQ(w->Label2->text(), text("  ax² + bx + c > 0      never  "));
  EXPECT_EQ(w->Label3->text(), text("  ax² + bx + c < 0      always  "));
  EXPECT_EQ(count(QRect(0, 0, 508, 660), aqua), 0);
  saveToGallery(w.data(), "algebra-inequalities-always-negative");

  w->pa->setValue(0);
  w->pb->setValue(200);
  w->pc->setValue(0);  // 2x: the root 0 without a sign
  EXPECT_EQ(w->Label4->text(), "");
  EXPECT_FALSE(w->Label4->isVisibleTo(w.data()));
  EXPECT_EQ(w->Label2->text(), text("  bx + c > 0       for     x > 0.0000  "));
  EXPECT_EQ(w->Label3->text(), text("  bx + c < 0       for     x < 0.0000  "));
  saveToGallery(w.data(), "algebra-inequalities-first-degree");

  w->pb->setValue(0);
  w->pc->setValue(50);  // no inequality: only the line y = 0.5
  for (QLabel* l : {w->Label1, w->Label2, w->Label3, w->Label4, w->Label5})
    EXPECT_FALSE(l->isVisibleTo(w.data()));
  EXPECT_GT(count(QRect(0, 320, 508, 1), aqua), 400);

  // Ten clicks in a row: from then on steps of 0.20, until the release.
  w->paMouseUp();
  for (int n = 0; n < 10; ++n) w->pc->stepUp();
  EXPECT_EQ(w->pc->singleStep(), 20);
  w->paMouseUp();
  EXPECT_EQ(w->pc->singleStep(), 1);
  EXPECT_EQ(w->coefficients()[2], 0.6f);
}
