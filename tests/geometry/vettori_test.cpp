// The vector-operations window: its controls, the dialog and the mouse
// paths against the maths' own runs, the slide on its timer, the icon
// panel, Cancel and a failing slide.
#include "geometry/vettori.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <stdexcept>

#include "geometry/immivet.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

using namespace geometry;

namespace {

const QColor red(255, 0, 0), aqua(0, 255, 255), yellow(255, 255, 0);

class TvectorTest : public ToolWindowTest<Tvector> {
 protected:
  // A model of the window's size, run without the window.
  VectorModel reference() const {
    // It must have the window's own sizes, since drawing positions and pointer readouts depend on
    // them; equal input then gives equal labels and slides.
    VectorModel m;
    m.create(w->backPicture().width(), w->backPicture().height(), w->barrasotto->height(),
             w->sotto->height());
    return m;
  }
  QString label(int i) const { return w->valueLabels[static_cast<std::size_t>(i)]->text(); }
  // Draws a new input with the dialog's defaults accepted. The combo boxes are set first because
  // the click reads them, and the answer is prepared before the click because the modal dialog
  // blocks until it is closed.
  void byDialog(int operation, int rule = 0) {
    w->operazioni->setCurrentIndex(operation);
    w->regola->setCurrentIndex(rule);
    w->tipoim->setCurrentIndex(1);
    answerModal<Tdativet>([](Tdativet* d) { d->BitBtn1Click(); });
    w->pulisceClick();
  }
  // Moves the tick source by hand, so the slide does not wait for real time. The cap ends the loop
  // if the slide never finishes.
  void finishSlide() {
    for (int i = 0; i < 100000 && w->sliding(); ++i) platform::TickSource::advanceTicks(1);
  }
  int count(QColor c) { return countColour(w->backPicture(), w->backPicture().rect(), c); }
  ModalAnswers modals;
};

// Throws from the first frame on and counts the attempt before throwing, so the test can see
// whether the timer tried again.
class FailingSlide : public Tvector {
 public:
  explicit FailingSlide(QWidget* owner) : Tvector(owner) {}
  int frames = 0;

 protected:
  void drawSlideFrame(const Figure&) override {
    ++frames;
    throw std::runtime_error("Floating point overflow");
  }
};
class FailingSlideTest : public ToolWindowTest<FailingSlide> {
 protected:
  ModalAnswers modals;
};

}  // namespace

TEST_F(TvectorTest, CreationIsIdleAndTheMouseIsIgnored) {
  EXPECT_FALSE(toolClosed[37]);
  EXPECT_EQ(w->windowTitle(), "Vector algebra");
  EXPECT_EQ(w->bitmapCount(), 2);
  EXPECT_EQ(w->operazioni->count(), 4);
  EXPECT_EQ(w->operazioni->itemText(1), "difference");
  EXPECT_FALSE(w->risultato->isEnabled());
  EXPECT_FALSE(w->zoom->isEnabled());
  EXPECT_FALSE(w->cecomune->isEnabled());
  EXPECT_TRUE(w->aggiorna->isEnabled());
  w->FormMouseDown(300, 300);
  w->FormMouseUp(400, 200);
  // -1 means that no vector has been started; the press and release above changed nothing.
  EXPECT_EQ(w->model().pointIndex, -1);
  // cecomune is enabled by a change of the operation or the input mode only.
  w->operazioni->setCurrentIndex(1);
  EXPECT_TRUE(w->cecomune->isEnabled());
  w->operazioni->setCurrentIndex(2);
  // The product has no choice of rule or common origin, so both controls go off.
  EXPECT_FALSE(w->cecomune->isEnabled());
  EXPECT_FALSE(w->regola->isEnabled());
  language = 0;
  // The window is opened again so that its texts are made in the new language.
  open();
  EXPECT_EQ(w->windowTitle(), "Operazioni sui vettori");
  EXPECT_EQ(w->tipoim->itemText(1), QString::fromUtf8("fìnestra di dialogo"));
  EXPECT_EQ(w->iconItem->text(), "&icon");
}

TEST_F(TvectorTest, DialogDefaultsResultantSlidesOnItsTimer) {
  byDialog(resultantOp);
  EXPECT_EQ(modals.answered(), 1);
  EXPECT_EQ(label(0), "V0 = 7.000");
  EXPECT_EQ(label(1), "V1 = 10.000");
  EXPECT_TRUE(w->risultato->isEnabled());
  EXPECT_FALSE(w->aggiorna->isEnabled());
  // The same input is taken through the model alone, which gives the expected number of frames and
  // the result label to compare with the window.
  VectorModel m = reference();
  NewDrawingChoice c;
  c.inputByDialog = true;
  commitDativet(openDativet(m, resultantOp), m);
  m.dialogDrawing(c);
  const VectorRun expected = m.result();
  ASSERT_FALSE(expected.slide.empty());

  w->risultatoClick();
  EXPECT_TRUE(w->sliding());
  // Neither a new input nor a second result can be started while the slide runs.
  EXPECT_FALSE(w->aggiorna->isEnabled());
  EXPECT_FALSE(w->risultato->isEnabled());
  EXPECT_EQ(count(red), 0);  // the resultant comes after the slide
  finishSlide();
  // The index ends at the number of frames, one past the last frame.
  EXPECT_EQ(w->slideFrameIndex(), static_cast<int>(expected.slide.size()));
  EXPECT_FALSE(w->Timer2->enabled());
  // Worked from whole-pixel ends at 10 pixels a unit: (12, -69) + (-64, -77) = (-52, -146), which
  // is 154.98 pixels long.
  EXPECT_EQ(label(2), "R = 15.498");
  EXPECT_EQ(label(2).toStdString(), m.labels[2]);
  EXPECT_GT(count(red), 50);
  EXPECT_GT(count(yellow), 20);
  EXPECT_TRUE(w->aggiorna->isEnabled());
  EXPECT_TRUE(w->zoom->isEnabled());
  // The window shows the picture once the slide is over.
  EXPECT_EQ(w->backingImage().copy(w->backPicture().rect()), w->backPicture());

  // Zoom: no slide, the drawing shrinks about the centre.
  w->zoomClick();
  EXPECT_FALSE(w->sliding());
  EXPECT_EQ(w->model().layer.zoomDivisor, 2);
  EXPECT_EQ(label(2), "R = 15.498");
  const int W = w->backPicture().width(), H = w->backPicture().height();
  w->FormMouseMove(W / 2, H / 2);
  // The reference model was not zoomed. The readouts agree because the zoom keeps the centre in
  // place: W / 2 pixels at 10 a unit is W / 20, cut to six characters.
  EXPECT_EQ(label(3).toStdString(), m.readout(W / 2, H / 2));
  EXPECT_EQ(label(3), QString("x = %1, y = %2")
                          .arg(QString::number(W / 20.0, 'f', 3).left(6))
                          .arg(QString::number(H / 20.0, 'f', 3).left(6)));
}

TEST_F(TvectorTest, DifferenceProductAndComponentsByDialog) {
  byDialog(differenceOp);
  w->risultatoClick();
  finishSlide();
  // The pixel difference (76, 8) is 76.42 long, so 7.642 units.
  EXPECT_EQ(label(2), "R = 7.642");

  byDialog(productOp);
  w->risultatoClick();
  // The product has no slide, so its label is there straight after the click.
  EXPECT_FALSE(w->sliding());
  // From the same pixel ends: 12 * 77 + 69 * 64 = 5340 square pixels, at 100 to the square unit.
  EXPECT_EQ(label(2), "R = 53.400");
  EXPECT_TRUE(w->Panel1->isVisibleTo(w));
  EXPECT_FALSE(w->assonom->drawn);  // the timer draws the icon
  platform::TickSource::advanceTicks(1);
  EXPECT_TRUE(w->assonom->drawn);
  EXPECT_GT(countColour(w->iconPicture(), w->iconPicture().rect(), red), 10);
  // In the normal size a click moves the panel one corner on.
  const QPoint before = w->Panel1->pos();
  w->assonomClick();
  EXPECT_NE(w->Panel1->pos(), before);
  EXPECT_EQ(w->model().layer.iconCorner, 1);
  w->sizeClick(IconSize::enlarged);
  EXPECT_EQ(w->Panel1->width(), 2 * (w->backPicture().height() / 3));
  EXPECT_TRUE(w->enlargedItem->isChecked());
  w->assonomClick();  // not in the enlarged size
  EXPECT_EQ(w->model().layer.iconCorner, 1);

  byDialog(componentsOp);
  // Before the result the third label holds the vector to be split; afterwards the first two
  // labels hold its components.
  EXPECT_EQ(label(2), "V = 7.000");
  w->risultatoClick();
  EXPECT_EQ(label(0), "V = 8.264");
  EXPECT_EQ(label(1), "V = 6.537");
}

// A finished result is on the window when the dialog is cancelled. Model, labels and picture must
// all stay as they were, although the combo box already shows another operation.
TEST_F(TvectorTest, CancelCommitsNothing) {
  byDialog(resultantOp);
  w->risultatoClick();
  finishSlide();
  const QImage picture = w->backPicture();
  const VectorModel before = w->model();
  w->operazioni->setCurrentIndex(componentsOp);
  answerModal<Tdativet>([](Tdativet* d) {
    d->angle[0].updown->stepBy(1);
    d->x[0].updown->stepBy(-1);
    d->reject();
  });
  w->pulisceClick();
  // One answer for the accepted dialog and one for the cancelled one, which proves that the second
  // dialog did open.
  EXPECT_EQ(modals.answered(), 2);
  EXPECT_EQ(w->model().operation, before.operation);
  EXPECT_EQ(w->model().angleDeg, before.angleDeg);
  EXPECT_EQ(w->model().startX, before.startX);
  EXPECT_EQ(w->model().inputByDialog, before.inputByDialog);
  EXPECT_EQ(w->model().labels, before.labels);
  EXPECT_EQ(w->backPicture(), picture);
  EXPECT_TRUE(w->aggiorna->isEnabled());
  // Zoom redraws the old result, not the operation chosen in the combo.
  w->zoomClick();
  EXPECT_EQ(label(2), "R = 15.498");
}

TEST_F(TvectorTest, DialogFieldsStepAccelerateAndWrap) {
  w->tipoim->setCurrentIndex(1);
  w->operazioni->setCurrentIndex(productOp);
  answerModal<Tdativet>([](Tdativet* d) {
    // The product needs neither a separate start for the second vector nor the directions of
    // component lines, so those fields are off.
    EXPECT_FALSE(d->x[1].edit->isEnabled());
    EXPECT_FALSE(d->lineAngle[0].updown->isEnabled());
    EXPECT_EQ(d->modulus[0].edit->text(), "7");
    EXPECT_EQ(d->angle[0].edit->text(), "80");
    for (int i = 0; i < 12; ++i) d->angle[0].updown->stepBy(1);
    // Ten clicks at 1, then 2 each.
    EXPECT_EQ(d->angle[0].edit->text(), "94");
    // Releasing ends the run of fast steps; without it the next step could be larger than 1.
    d->updowns.release();
    d->angle[1].updown->stepBy(-1);
    EXPECT_EQ(d->angle[1].edit->text(), "129");
    d->reject();
  });
  w->pulisceClick();
  EXPECT_EQ(w->model().angleDeg[0], 80);
}

// A press sets a vector's start and the release its end. The second release completes the input,
// enabling the result and showing the button on the note.
TEST_F(TvectorTest, MouseInputDrawsBothVectors) {
  w->operazioni->setCurrentIndex(resultantOp);
  w->tipoim->setCurrentIndex(0);
  w->pulisceClick();
  EXPECT_TRUE(w->note->isVisibleTo(w));
  w->FormMouseDown(300, 400);
  w->FormMouseMove(350, 350);
  w->FormMouseUp(400, 300);
  // The drag covers 100 pixels each way, about 141.4 in length, which is 14.1 units.
  EXPECT_EQ(label(0).toStdString(), "V0 = " + valueText(std::sqrt(2.0L * 100 * 100) / 10, 3));
  w->FormMouseDown(500, 400);
  w->FormMouseUp(500, 300);
  EXPECT_EQ(label(1), "V1 = 10.000");
  EXPECT_TRUE(w->note->pulsante->isVisibleTo(w));
  EXPECT_TRUE(w->risultato->isEnabled());
  w->FormMouseDown(10, 10);  // after the second vector a press changes nothing
  EXPECT_EQ(w->model().pointIndex, 1);
  EXPECT_GT(count(aqua), 20);
  // The note's button starts the result just as the window's own one does.
  w->note->pulsante->click();
  finishSlide();
  // (100, -100) + (0, -100) pixels: 223.607 pixels, 22.361 units.
  EXPECT_EQ(label(2), "R = 22.361");
  // Counted before closing, because the window frees its two bitmaps when it is deleted. Deletion
  // is deferred, so the posted event has to be sent by hand before the second count.
  const int live = Tstrumento::liveBitmapCount();
  w->close();
  EXPECT_TRUE(toolClosed[37]);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Tstrumento::liveBitmapCount(), live - 2);
}

// Ticks go on well after the failure: one frame and one message box show that the timer was
// stopped rather than failing again at each tick. The controls must also be released, so the
// window stays usable.
TEST_F(FailingSlideTest, AnErrorInTheSlideStopsItWithOneBox) {
  int boxes = 0;
  // Answers the message box at once with Ok, so the test does not wait for a user.
  ScopedMessageHook hook([&](const platform::MessageRequest&) {
    ++boxes;
    return int(platform::Ok);
  });
  w->tipoim->setCurrentIndex(1);
  answerModal<Tdativet>([](Tdativet* d) { d->BitBtn1Click(); });
  w->pulisceClick();
  w->risultatoClick();
  for (int i = 0; i < 20; ++i) platform::TickSource::advanceTicks(1);
  EXPECT_EQ(w->frames, 1);
  EXPECT_EQ(boxes, 1);
  EXPECT_FALSE(w->Timer2->enabled());
  EXPECT_FALSE(w->sliding());
  EXPECT_TRUE(w->aggiorna->isEnabled());
}

// Saves the states of the window in two languages. Slides are finished before saving, and a tick
// follows each product or size change because the icon is drawn by the timer.
TEST_F(TvectorTest, Gallery) {
  const char* languages[] = {"it", "en"};
  for (Byte lang = 0; lang < 2; ++lang) {
    language = lang;
    open();
    const QString l = languages[lang];
    byDialog(resultantOp, 0);
    w->risultatoClick();
    finishSlide();
    saveToGallery(w.data(), "Tvector-resultant-parallelogram-" + l);
    byDialog(resultantOp, 1);
    w->risultatoClick();
    finishSlide();
    saveToGallery(w.data(), "Tvector-resultant-triangle-" + l);
    w->zoomClick();
    w->zoomClick();
    saveToGallery(w.data(), "Tvector-resultant-zoom3-" + l);
    byDialog(differenceOp, 0);
    w->risultatoClick();
    finishSlide();
    saveToGallery(w.data(), "Tvector-difference-" + l);
    byDialog(productOp);
    w->risultatoClick();
    platform::TickSource::advanceTicks(1);
    saveToGallery(w.data(), "Tvector-product-normal-" + l);
    w->sizeClick(IconSize::icon);
    platform::TickSource::advanceTicks(1);
    saveToGallery(w.data(), "Tvector-product-icon-" + l);
    w->sizeClick(IconSize::enlarged);
    platform::TickSource::advanceTicks(1);
    saveToGallery(w.data(), "Tvector-product-enlarged-" + l);
    byDialog(componentsOp);
    w->risultatoClick();
    saveToGallery(w.data(), "Tvector-components-" + l);
    w->operazioni->setCurrentIndex(componentsOp);
    answerModal<Tdativet>([l](Tdativet* d) {
      saveToGallery(d, "Tdativet-components-" + l);
      // The dialog is wanted for its picture alone, so it is rejected and the components already
      // shown stay.
      d->reject();
    });
    w->pulisceClick();
    w->tipoim->setCurrentIndex(0);
    w->operazioni->setCurrentIndex(resultantOp);
    w->pulisceClick();
    w->FormMouseDown(300, 400);
    // Stops after the first vector to show the window halfway through mouse input.
    w->FormMouseUp(420, 330);
    saveToGallery(w.data(), "Tvector-mouse-first-vector-" + l);
  }
}

// The toggle survives although the dialog is rejected: the hint setting is kept apart from the
// input that Cancel drops. The program's setting is turned on before the window opens, since the
// first dialog takes it over.
TEST_F(TvectorTest, TheDialogsHintSettingIsKeptBetweenOpenings) {
  showHints = true;
  open();
  w->tipoim->setCurrentIndex(1);
  answerModal<Tdativet>([](Tdativet* d) {
    EXPECT_TRUE(d->Mostra->isChecked());  // the first opening takes the program's setting
    d->MostraClick();
    EXPECT_FALSE(d->Mostra->isChecked());
    d->reject();
  });
  w->pulisceClick();
  answerModal<Tdativet>([](Tdativet* d) {
    EXPECT_FALSE(d->Mostra->isChecked());
    d->reject();
  });
  w->pulisceClick();
  EXPECT_EQ(modals.answered(), 2);
}
