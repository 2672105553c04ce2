/*
 * Runs the transformation window Tftrasf through its real controls and modal dialogs, and judges
 * the result by counting pixels of each drawing's colour. A function is confirmed and its graph
 * drawn first; the item chosen in modulo then decides which dialog disegnaClick opens and which
 * image follows. Each dialog's answer has to be registered before the click that opens it, because
 * that click returns only after the dialog has closed.
 */
#include "graphs/funztrasf.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QToolButton>

#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/immissione.h"
#include "graphs/rototrasl.h"
#include "graphs/simmetrie.h"
#include "graphs/trasformazioni.h"
#include "platform/services.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

using namespace graphs;

namespace {

class FtrasfWindow : public ToolWindowTest<Tftrasf> {
 protected:
  // The steps the images depend on: confirm the default function, then draw its graph. An ASSERT
  // that fails here leaves only this helper, not the calling test.
  void confirmAndDraw() {
    answerModal<Timmissione>([](Timmissione* d) { d->BitBtn1Click(); });
    w->aggiornaClick();
    ASSERT_TRUE(w->disegna->isEnabled());
    w->disegnaClick();
    ASSERT_TRUE(w->model().curveReady);
  }
  // Matches the exact colour over the whole window, so the tests use lower bounds well above what
  // stray pixels could give.
  int count(QColor c) {
    return countColour(w->backingImage(), QRect(0, 0, w->width(), w->height()), c);
  }
  ModalAnswers modals;
};

}  // namespace

TEST_F(FtrasfWindow, TheGraphAndItsSymmetricImage) {
  EXPECT_FALSE(w->modulo->isEnabled());
  confirmAndDraw();
  EXPECT_TRUE(w->modulo->isEnabled());
  EXPECT_FALSE(w->cscalax->isEnabled());
  EXPECT_GT(count(Qt::yellow), 200);
  saveToGallery(w, QStringLiteral("ftrasf-graph"));

  // Another tool compiles a formula of its own: the images still evaluate f.
  expressionSlots[0] = "x";
  // The items of modulo are 0 for the graph, 1 for the symmetry, 2 for the roto-translation and 3
  // for the linear map.
  w->modulo->setCurrentIndex(1);
  answerModal<Tsimm>([](Tsimm* d) {
    d->kinds->button(2)->click();  // about y = 0
    d->yzero->setValue(0);
    d->centrasse->setChecked(true);
    saveToGallery(d, QStringLiteral("ftrasf-dialog-symmetry"));
    d->BitBtn1Click();
  });
  w->disegnaClick();
  EXPECT_GT(count(Qt::green), 200);  // lime
  // f(0) = -2 mirrored to +2: two units above the origin (51 pixels a unit).
  const PlotFrame& f = w->frame();
  // The mirrored point is expected 2 * 51 = 102 pixels above the origin. The loop allows two rows
  // either way for rounding and the slope of the curve.
  const QImage& img = w->backingImage();
  int near = 0;
  for (int dy = -2; dy <= 2; ++dy)
    near += img.pixelColor(f.originX, f.originY - 102 + dy) == QColor(Qt::green);
  EXPECT_GT(near, 0);
  EXPECT_TRUE(w->model().imageReady(TrasfMode::symmetry));
  saveToGallery(w, QStringLiteral("ftrasf-symmetry-mark"));

  // Confirmed again without a change: the saved picture, no drawing.
  w->backingImage().fill(Qt::black);
  // The picture was blackened first, so any green counted afterwards must have been put there by
  // this click.
  answerModal<Tsimm>([](Tsimm* d) { d->BitBtn1Click(); });
  w->disegnaClick();
  EXPECT_GT(count(Qt::green), 200);
  // Cancel draws nothing.
  w->backingImage().fill(Qt::black);
  answerModal<Tsimm>([](Tsimm* d) { d->reject(); });
  w->disegnaClick();
  EXPECT_EQ(count(Qt::green), 0);
}

TEST_F(FtrasfWindow, RotoTranslationWithNewAxesAndTheLinearMapWithItsGrid) {
  confirmAndDraw();
  w->modulo->setCurrentIndex(2);
  answerModal<Trota>([](Trota* d) {
    d->nassi->setChecked(true);
    saveToGallery(d, QStringLiteral("ftrasf-dialog-roto"));
    d->BitBtn1Click();
  });
  w->disegnaClick();
  EXPECT_GT(count(Qt::magenta), 200);  // fuchsia
  EXPECT_GT(count(Qt::blue), 200);     // the new axes
  saveToGallery(w, QStringLiteral("ftrasf-roto-new-axes"));

  w->modulo->setCurrentIndex(3);
  answerModal<Ttrasforma>([](Ttrasforma* d) {
    // An empty text and a division by zero are both errors, and one press of the button must list
    // both fields. The dialog stays open, so the same answer can correct them and confirm again.
    d->edits[0]->setText(QString());
    d->edits[5]->setText(QStringLiteral("1/0"));
    d->BitBtn1Click();
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Errore in:  a  c'  "));
    saveToGallery(d, QStringLiteral("ftrasf-dialog-linear-error"));
    d->edits[0]->setText(QStringLiteral("0"));
    d->edits[5]->setText(QStringLiteral("1"));
    d->grid->setChecked(true);
    d->nvassi->setChecked(true);
    d->BitBtn1Click();
  });
  w->disegnaClick();
  EXPECT_GT(count(Qt::white), 200);
  EXPECT_GT(count(QColor(0, 0, 128)), 200);  // the navy grid
  saveToGallery(w, QStringLiteral("ftrasf-affine-grid"));
}

TEST_F(FtrasfWindow, CancelKeepsTheDrawButtonOffAndSovraOrsThePictures) {
  answerModal<Timmissione>([](Timmissione* d) { d->reject(); });
  w->aggiornaClick();
  EXPECT_FALSE(w->disegna->isEnabled());
  confirmAndDraw();
  w->modulo->setCurrentIndex(1);
  answerModal<Tsimm>([](Tsimm* d) { d->BitBtn1Click(); });
  w->disegnaClick();
  // Lime is counted before the overlay, since ORing yellow (255, 255, 0) over lime (0, 255, 0)
  // gives yellow and hides lime where the curves cross.
  const int lime = count(Qt::green);
  w->sovra->setChecked(true);
  w->sovraClick();
  w->modulo->setCurrentIndex(0);
  w->disegnaClick();  // the saved graph ORed over the image
  EXPECT_GT(count(Qt::yellow), 200);
  EXPECT_GT(lime, 0);
}

// exp(10x) overflows near the right edge: the graph and each image end
// there with one error box, the progress bar hidden, the draw button back.
TEST_F(FtrasfWindow, ARunTimeErrorEndsEachDrawingWithOneBox) {
  answerModal<Timmissione>([](Timmissione* d) {
    d->nome->setText(QStringLiteral("exp(10x)"));
    d->BitBtn1Click();
  });
  w->aggiornaClick();
  // The counter is a running total, so the test compares against its value before the first
  // drawing.
  const int boxes = platform::runtimeErrorCount();
  w->disegnaClick();
  EXPECT_EQ(platform::runtimeErrorCount(), boxes + 1);
  // A graph cut short by the error still counts as drawn, which is what lets the image below be
  // requested.
  EXPECT_TRUE(w->model().curveReady);
  EXPECT_TRUE(w->Progresso->isHidden());
  w->modulo->setCurrentIndex(2);
  answerModal<Trota>([](Trota* d) { d->BitBtn1Click(); });
  w->disegnaClick();
  // The image evaluates the function again and meets the same overflow: 10x passes 88.7, the limit
  // for a Single, at about x = 8.87. That adds exactly one more box.
  EXPECT_EQ(platform::runtimeErrorCount(), boxes + 2);
  EXPECT_TRUE(w->disegna->isEnabled());
  EXPECT_TRUE(w->Progresso->isHidden());
  EXPECT_GT(count(Qt::magenta), 20);  // drawn up to the error
}
