// The Cartesian-components window: the dialog in both kinds against the
// maths' values, the product's icon, the mouse, and Cancel.
#include "geometry/cartesiane.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "geometry/imcomp.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

using namespace geometry;

namespace {

const QColor red(255, 0, 0), gray(128, 128, 128);

// Drives the window through its own controls and reads the outcome from its labels, model and back
// picture.
class TcartesTest : public ToolWindowTest<Tcartes> {
 protected:
  // Labels 0 and 1 describe the two vectors, label 2 the result.
  QString label(int i) const { return w->valueLabels[static_cast<std::size_t>(i)]->text(); }
  // Kind 0 enters components, kind 1 modulus and angle. The answer is set up before pulisceClick
  // because that call opens the modal dialog and returns only once it is closed.
  void byDialog(int operation, int kind) {
    w->operazioni->setCurrentIndex(operation);
    w->tipoim->setCurrentIndex(1);
    answerModal<Tcompo>([kind](Tcompo* d) {
      d->kinds[static_cast<std::size_t>(kind)]->click();
      d->BitBtn1Click();
    });
    w->pulisceClick();
  }
  ModalAnswers modals;
};

}  // namespace

TEST_F(TcartesTest, ModulusAndAngleResultantAndProduct) {
  EXPECT_FALSE(toolClosed[38]);
  EXPECT_EQ(w->windowTitle(), "Cartesian components");
  EXPECT_EQ(w->bitmapCount(), 2);
  byDialog(cartesResultant, 1);
  // 120 at 60 degrees gives 60 and 103.9, shown as 104; 200 at 150 degrees gives -173.2 and 100.
  EXPECT_EQ(label(0), "V0(60; 104) = 120");
  EXPECT_EQ(label(1), "V1(-173; 100) = 200");
  w->risultatoClick();
  EXPECT_FALSE(w->sliding());
  EXPECT_EQ(label(2), "R = (-113; 204) = 233");
  EXPECT_GT(countColour(w->backPicture(), w->backPicture().rect(), red), 50);
  EXPECT_GT(countColour(w->backPicture(), w->backPicture().rect(), gray), 50);
  byDialog(cartesProduct, 1);
  w->risultatoClick();
  // 120 * 200 at a right angle. The rounded components would give 60 * 100 + 104 * 173 = 23992, so
  // the product does not come from them.
  EXPECT_EQ(label(2), "R = 24000");
  EXPECT_TRUE(w->Panel1->isVisibleTo(w));
  platform::TickSource::advanceTicks(1);
  EXPECT_TRUE(w->assonom->drawn);
  w->zoomClick();
  EXPECT_EQ(w->model().layer.zoomDivisor, 2);
  EXPECT_EQ(label(2), "R = 24000");
}

TEST_F(TcartesTest, CancelKeepsTheKindAndTheVectors) {
  byDialog(cartesResultant, 0);
  const CartesModel before = w->model();
  const QImage picture = w->backPicture();
  answerModal<Tcompo>([](Tcompo* d) {
    EXPECT_TRUE(d->x[0].edit->isEnabled());
    EXPECT_FALSE(d->modulus[0].edit->isEnabled());
    d->kinds[1]->click();
    EXPECT_TRUE(d->modulus[0].edit->isEnabled());
    // Changes a value before cancelling, so that an edit leaking into the model would show up
    // below.
    d->modulus[0].updown->stepBy(1);
    d->reject();
  });
  w->pulisceClick();
  // One answer from byDialog and one from the cancelled dialog. Without this check the comparisons
  // would also pass if the second dialog had never opened.
  EXPECT_EQ(modals.answered(), 2);
  EXPECT_EQ(w->model().dataKind, before.dataKind);
  EXPECT_EQ(w->model().modulusPx, before.modulusPx);
  EXPECT_EQ(w->model().endX, before.endX);
  EXPECT_EQ(w->model().labels, before.labels);
  EXPECT_EQ(w->backPicture(), picture);
}

TEST_F(TcartesTest, MouseInputFromTheCentre) {
  const int W = w->backPicture().width(), H = w->backPicture().height();
  w->FormMouseDown(W / 2 + 30, H / 2);  // ignored before aggiorna
  EXPECT_EQ(w->model().pointIndex, -1);
  w->tipoim->setCurrentIndex(0);
  w->pulisceClick();
  w->FormMouseDown(W / 2, H / 2);
  w->FormMouseMove(W / 2 + 20, H / 2 - 20);
  w->FormMouseUp(W / 2 + 30, H / 2 - 40);
  // The release point counts, not the last move. Screen y grows downwards, so 40 pixels up reads
  // as +40, and the length is the root of 900 + 1600.
  EXPECT_EQ(label(0), "V0(30; 40) = 50.00");
  w->FormMouseDown(W / 2, H / 2);
  w->FormMouseUp(W / 2 - 30, H / 2);
  EXPECT_TRUE(w->risultato->isEnabled());
  w->risultatoClick();
  EXPECT_EQ(label(2), "R = (0; 40) = 40");
  const int live = Tstrumento::liveBitmapCount();
  w->close();
  EXPECT_TRUE(toolClosed[38]);
  // The closed window is deleted through a posted event, which has to be delivered by hand before
  // its two bitmaps leave the live count.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Tstrumento::liveBitmapCount(), live - 2);
}

TEST_F(TcartesTest, Gallery) {
  const char* languages[] = {"it", "en"};
  for (Byte lang = 0; lang < 2; ++lang) {
    // Set before open(), so that the window opens in the language its pictures are named after.
    language = lang;
    open();
    const QString l = languages[lang];
    byDialog(cartesResultant, 1);
    w->risultatoClick();
    saveToGallery(w.data(), "Tcartes-resultant-" + l);
    byDialog(cartesProduct, 1);
    w->risultatoClick();
    platform::TickSource::advanceTicks(1);
    saveToGallery(w.data(), "Tcartes-product-" + l);
    // The dialog's picture has to be taken inside the answer, while the dialog is still open.
    answerModal<Tcompo>([l](Tcompo* d) {
      saveToGallery(d, "Tcompo-" + l);
      d->reject();
    });
    w->pulisceClick();
  }
}
