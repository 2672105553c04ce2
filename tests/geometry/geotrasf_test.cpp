/*
 * Drives the plane-transformations window through its own widgets and handlers, and checks the
 * state of the controls, the values in w->model.state and the pixels of the picture. Modal dialogs
 * are answered by callbacks, and modals.answered() counts them, so a dialog that fails to open or
 * opens twice shows up in the count. The order of calls matters: view, zoom and number of
 * transformations are set first, a new figure takes them up, and only then is a kind chosen for a
 * slot. No step is run here; the tests stop where continua becomes available.
 */
#include "geometry/geotrasf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include "core/tabletext.h"
#include "geometry/geodialog.h"
#include "geometry/geonote.h"
#include "geometry/geonotemath.h"
#include "geometry/geotrasflin.h"
#include "geotrasftest.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

using namespace geometry;
using namespace geotest;

TEST_F(TgeoTest, CreationAndTheEmptyPlane) {
  EXPECT_FALSE(toolClosed[geoToolIndex]);
  EXPECT_EQ(w->windowTitle(), row(geoCaptionRow));
  EXPECT_EQ(w->tipi->count(), 2);
  EXPECT_EQ(w->tipi->itemText(1), tableText(hintTexts, viewNameFirstRow + 1));
  EXPECT_EQ(w->trasfuno->count(), kindCount);
  EXPECT_EQ(w->trasfuno->itemText(6), tableText(hintTexts, kindNameFirstRow + 6));
  // These controls have nothing to act on without a figure, so they start disabled; nuova and pnum
  // below are the way in.
  for (QWidget* c : std::initializer_list<QWidget*>{w->trasfuno, w->trasfdue, w->czoom, w->continua,
                                                    w->inversa, w->cancella, w->Tabel, w->sovra})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_TRUE(w->nuova->isEnabled());
  EXPECT_TRUE(w->pnum->isEnabled());
  EXPECT_EQ(w->bitmapCount(), 3);
  EXPECT_EQ(w->planeBitmap().size(), w->size());
  EXPECT_TRUE(w->Label1->text().isEmpty());
  EXPECT_FALSE(w->Panel1->isVisible());

  // The empty plane: axes white through the centre, dots 10 pixels apart.
  const PlaneFrame f = w->client();
  EXPECT_EQ(f.originX, w->width() / 2);
  EXPECT_EQ(f.originY, w->height() / 2);
  EXPECT_EQ(pixel({f.originX + 55, f.originY}), white);
  EXPECT_EQ(pixel({f.originX, f.originY + 55}), white);
  // Both offsets are multiples of 10, so a dot lies here. The next point, at 35, falls between two
  // columns of dots and shows the black ground.
  EXPECT_EQ(pixel({f.originX + 30, f.originY + 20}), silver);
  EXPECT_EQ(pixel({f.originX + 35, f.originY + 20}), black);
  // A later activation keeps what the window shows.
  w->backingCanvas().setPixel(5, 100, red);
  // The red pixel is a marker: a redraw of the plane would wipe it, so it survives only if this
  // second activation leaves the picture alone.
  w->FormActivate();
  EXPECT_EQ(pixel({5, 100}), red);

  // Taken before the close and compared as a difference, so the check holds whatever other bitmaps
  // are alive.
  const int live = Tstrumento::liveBitmapCount();
  w->close();
  EXPECT_TRUE(toolClosed[geoToolIndex]);
  EXPECT_EQ(Tstrumento::liveBitmapCount(), live - 3);
  // No event loop runs in the test, so the deferred deletion has to be delivered by hand. Only
  // then is the window destroyed and the guarded pointer w null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

TEST_F(TgeoTest, NewFigureDrawsItsLettersAndOffersTheKinds) {
  newFigure(figureTriangle);
  EXPECT_EQ(modals.answered(), 1);
  EXPECT_EQ(w->Label1->text(), row(statusChooseRow));
  EXPECT_EQ(w->Label4->text(), row(titleFigureRow));
  EXPECT_TRUE(w->trasfuno->isEnabled());
  EXPECT_FALSE(w->trasfdue->isEnabled());
  EXPECT_TRUE(w->Tabel->isEnabled());
  // Index -1 means that no kind is chosen yet: the combo is enabled but shows nothing.
  EXPECT_EQ(w->trasfuno->currentIndex(), -1);
  // The vertices A (15, 11), B (10, 9) in white; A's letter left of and
  // above it.
  EXPECT_EQ(pixel(at(15, 11)), white);
  EXPECT_EQ(pixel(at(10, 9)), white);
  const QPoint a = at(15, 11);
  const PlaneTextSizes s = w->textSizes();
  // The box starts one and a half letter sizes left of and above A and is one letter in size, so
  // it ends half a letter short of the vertex. B and C both lie lower than A, so no side crosses
  // the box and its white pixels belong to the letter.
  EXPECT_GT(countColour(w->backingImage(),
                        QRect(a.x() - 3 * s.widthOfA / 2, a.y() - 3 * s.heightOfA / 2, s.widthOfA,
                              s.heightOfA),
                        white),
            5);
  // planeBitmap holds the drawing area.
  const int drawHeight = w->height() - w->sotto->height();
  // The strip under the panel sotto is left out of the comparison; above it the two images must
  // agree pixel for pixel.
  EXPECT_EQ(w->planeBitmap().copy(0, 0, w->width(), drawHeight),
            w->backingImage().copy(0, 0, w->width(), drawHeight));
  // The first index is the vertex, the second the stage; stage 0 holds the figure as it was
  // entered.
  EXPECT_EQ(w->model.state.stageXText[0][0], "15");
  saveToGallery(w.data(), QStringLiteral("Tgeo-triangle"));
}

TEST_F(TgeoTest, CancelledFigureDialogChangesNothing) {
  newFigure(figureTriangle);
  // State and picture are copied before the dialog opens, to compare with after the cancel.
  const GeoState before = w->model.state;
  const QImage picture = w->backingImage();
  // Type, coordinate and clear-screen choice are all altered before BitBtn2 cancels, so a value
  // that leaked out of the dialog would show in one of the checks below.
  answerModal<Tcoordinate>([](Tcoordinate* d) {
    d->tipoItems[figureCircle]->click();
    d->px[0].updown->setValue(-20);
    d->pulizia->setChecked(false);
    d->BitBtn2->click();
  });
  w->nuovaClick();
  EXPECT_EQ(modals.answered(), 2);
  const GeoState& s = w->model.state;
  EXPECT_EQ(s.figureType, figureTriangle);
  EXPECT_EQ(s.figureDialogChoice, figureTriangle);
  EXPECT_FALSE(s.isCircle);
  EXPECT_EQ(s.vertexX, before.vertexX);
  EXPECT_TRUE(s.clearForNewFigure);
  EXPECT_EQ(w->backingImage(), picture);
  EXPECT_EQ(w->Label1->text(), row(statusChooseRow));
}

TEST_F(TgeoTest, TwoTransformationsWaitForBothDialogs) {
  // Set before the figure is made: with 2 here the new figure enables trasfdue as well, while with
  // one transformation it stays disabled.
  w->pnum->setValue(2);
  EXPECT_EQ(w->num->text(), "2");
  newFigure(figureQuadrilateral);
  EXPECT_TRUE(w->trasfdue->isEnabled());

  chooseKind<Tgeotrasla>(1, kindTranslation, [](Tgeotrasla* d) { d->BitBtn1Click(); });
  EXPECT_EQ(w->Label1->text(), row(statusSecondRow));
  EXPECT_FALSE(w->continua->isEnabled());

  // A cancelled dialog: the combo shows nothing again.
  chooseKind<Tgeorota>(2, kindRotation, [](Tgeorota* d) {
    d->rows[rotationAngleField].updown->setValue(30);
    d->reject();
  });
  EXPECT_EQ(w->trasfdue->currentIndex(), -1);
  // The 30 typed into the cancelled dialog is dropped and the slot keeps its 70.
  EXPECT_EQ(w->model.state.slot(2).rotationAngle, 70);
  EXPECT_EQ(w->Label1->text(), row(statusSecondRow));

  // Two of one kind keep their own parameters.
  chooseKind<Tgeotrasla>(2, kindTranslation, [](Tgeotrasla* d) {
    d->rows[translationDxField].updown->setValue(4);
    d->BitBtn1Click();
  });
  // Slot 1 still has -6 although the same dialog class has just stored 4 in slot 2: the parameters
  // belong to the slot, not to the kind.
  EXPECT_EQ(w->model.state.slot(1).translationDx, -6);
  EXPECT_EQ(w->model.state.slot(2).translationDx, 4);
  EXPECT_EQ(w->Label1->text(), row(statusPressRow));
  EXPECT_TRUE(w->continua->isEnabled());
  EXPECT_FALSE(w->tcontinua->isHidden());
  EXPECT_GT(w->tcontinua->x(), w->Label1->x());
  saveToGallery(w.data(), QStringLiteral("Tgeo-two-translations-chosen"));

  // A cancelled dialog after a confirmed one: the confirmed kind is back.
  chooseKind<Tgeomot>(1, kindHomothety, [](Tgeomot* d) {
    d->radioItems[1]->click();
    d->BitBtn2->click();
  });
  // The cancel restores the last confirmed choice, not an empty combo, so both slots are still
  // filled and continua stays enabled.
  EXPECT_EQ(w->trasfuno->currentIndex(), kindTranslation);
  EXPECT_EQ(w->model.state.slot(1).homothetySign, 1);
  EXPECT_TRUE(w->continua->isEnabled());

  // The matrix dialog is the kind 6.
  chooseKind<Taffina>(1, kindMatrix, [](Taffina* d) { d->BitBtn1Click(); });
  EXPECT_EQ(w->model.state.firstKind, kindMatrix);
  EXPECT_EQ(modals.answered(), 6);
}

TEST_F(TgeoTest, AxesViewTakesTheMatrixOut) {
  newFigure(figureTriangle);
  chooseKind<Taffina>(1, kindMatrix, [](Taffina* d) { d->BitBtn1Click(); });
  EXPECT_TRUE(w->continua->isEnabled());
  // Setting the index runs the change handler at once. The axes view has no matrix and a single
  // transformation, so both lists lose an entry and pnum is locked at 1.
  w->tipi->setCurrentIndex(1);  // tipiChange
  EXPECT_EQ(w->trasfuno->count(), kindCount - 1);
  EXPECT_EQ(w->trasfdue->count(), kindCount - 1);
  EXPECT_FALSE(w->pnum->isEnabled());
  EXPECT_EQ(w->num->text(), "1");
  // The slot that showed the matrix has lost its choice.
  EXPECT_EQ(w->trasfuno->currentIndex(), -1);
  EXPECT_FALSE(w->continua->isEnabled());
  EXPECT_EQ(viewMode, 0);  // the view changes at the next new figure
  w->tipi->setCurrentIndex(0);
  EXPECT_EQ(w->trasfuno->count(), kindCount);
  EXPECT_TRUE(w->pnum->isEnabled());

  w->tipi->setCurrentIndex(1);
  // The new figure is what puts the chosen view into force; until here viewMode was still 0.
  newFigure(figureTriangle);
  EXPECT_EQ(viewMode, 1);
  EXPECT_EQ(w->Label4->text(), row(titleAxesRow));
  // The rotation's centre is the origin in this view.
  chooseKind<Tgeorota>(1, kindRotation, [](Tgeorota* d) {
    // These checks run inside the callback because the dialog's fields can be read only while it
    // is open.
    EXPECT_FALSE(d->rows[rotationCentreXField].edit->isEnabled());
    EXPECT_EQ(d->rows[rotationCentreXField].edit->text(), "0");
    d->BitBtn1Click();
  });
  EXPECT_EQ(w->model.state.slot(1).rotationCentreX, 0);
}

TEST_F(TgeoTest, CircleWithTwoTransformationsOffersFourKinds) {
  w->pnum->setValue(2);
  // The circle is given by its centre (0, 0) and radius 15.
  newFigure(figureCircle, true, 0, 0, 15);
  EXPECT_EQ(w->trasfuno->count(), 4);
  EXPECT_EQ(w->trasfdue->count(), 4);
  // The short list goes with the circle, not with the count of two: a segment brings all the kinds
  // back while pnum is still 2.
  newFigure(figureSegment);
  EXPECT_EQ(w->trasfuno->count(), kindCount);
}

TEST_F(TgeoTest, ZoomAndCircle) {
  // The zoom is chosen before the figure, which is then drawn at that scale. Item 2 divides
  // lengths by 3, so 150 pixels become 50.
  zoom(2);
  newFigure(figureCircle, true, 3, -3, 15);
  const QPoint c = at(3, -3);
  EXPECT_EQ(pixel(c), red);
  // Radius 15 at 33 %: 50 pixels.
  auto near = [&](QPoint p) {
    return countColour(w->backingImage(), QRect(p - QPoint(1, 1), QSize(3, 3)), white);
  };
  EXPECT_GT(near(c + QPoint(50, 0)), 0);
  EXPECT_GT(near(c + QPoint(-50, 0)), 0);
  EXPECT_GT(near(c + QPoint(0, -50)), 0);
  // Five pixels inside the outline there is nothing white, so the radius is not merely near 50 and
  // the disc is not filled.
  EXPECT_EQ(near(c + QPoint(45, 0)), 0);
  // The grid stays 10 pixels apart.
  const PlaneFrame f = w->client();
  EXPECT_EQ(pixel({f.originX + 100, f.originY - 100}), silver);
}

TEST_F(TgeoTest, NewFigureOverTheOldOneWhenTheScreenIsNotCleared) {
  newFigure(figureSegment, true, 20, 20, 30, 20);
  // The point (25, 20) is the middle of the segment and also the place of a dot. Three pixels to
  // the right the ground is black unless the segment is there.
  const QPoint between = at(25, 20) + QPoint(3, 0);  // off the grid's dots
  EXPECT_EQ(pixel(between), white);
  newFigure(figurePoint, false, -10, -10);
  EXPECT_EQ(pixel(between), white);
  EXPECT_EQ(pixel(at(-10, -10)), white);
  saveToGallery(w.data(), QStringLiteral("Tgeo-point-over-segment"));
  newFigure(figurePoint, true, -10, -10);
  EXPECT_EQ(pixel(between), black);
}

TEST_F(TgeoTest, ClearScreenRedrawsThePlaneAndTheFigure) {
  newFigure(figureTriangle);
  // A marker in an empty part of the plane, 3 pixels off the dots in both directions, so that a
  // redrawn plane shows black there.
  w->backingCanvas().setPixel(at(-20, -20).x() + 3, at(-20, -20).y() + 3, red);
  w->cancellaClick();
  EXPECT_EQ(pixel(at(-20, -20) + QPoint(3, 3)), black);
  EXPECT_EQ(pixel(at(15, 11)), white);
  EXPECT_TRUE(w->continua->isEnabled());
  EXPECT_FALSE(w->cancella->isEnabled());
}

TEST_F(TgeoTest, PointerReadout) {
  const PlaneFrame f = w->client();
  w->showPointer(f.originX, f.originY);
  EXPECT_EQ(w->Label5->text(), "0.0, 0.0");
  // 25 pixels right is 2.5 units. Screen y grows downwards, so 7 pixels up reads as +0.7.
  w->showPointer(f.originX + 25, f.originY - 7);
  EXPECT_EQ(w->Label5->text(), "2.5, 0.7");
  zoom(2);
  newFigure(figurePoint);
  w->showPointer(f.originX + 25, f.originY - 7);
  // The same pixel at 33 % stands for three times the distance: 2.5 * 3 = 7.5 and 0.7 * 3 = 2.1.
  EXPECT_EQ(w->Label5->text(), "7.5, 2.1");
}

TEST_F(TgeoTest, NotesAndHelp) {
  answerModal<Tnote>([](Tnote* d) {
    EXPECT_EQ(d->Memo1->document()->blockCount(), noteLineCount);
    d->BitBtn1->click();
  });
  w->memoClick();
  EXPECT_EQ(modals.answered(), 1);
  int topic = 0;
  ScopedHelpHandler help([&](const platform::HelpRequest& r) { topic = r.topic; });
  w->aiutoClick();
  EXPECT_EQ(topic, geoHelpTopic);
}

TEST_F(TgeoTest, GalleryOfFiguresAtEachZoom) {
  const char* zooms[] = {"100", "50", "33"};
  const struct {
    int type;
    const char* name;
    int ax, ay, bx, by;
  } figures[] = {{figureTriangle, "triangle", 15, 11, 10, 9},
                 {figureQuadrilateral, "quadrilateral", 15, 11, 10, 9},
                 {figurePoint, "point", 15, 11, 10, 9},
                 {figureCircle, "circle", -8, 5, 12, 0}};
  for (const auto& fig : figures)
    for (int z = 0; z < 3; ++z) {
      zoom(z);
      newFigure(fig.type, true, fig.ax, fig.ay, fig.bx, fig.by);
      saveToGallery(w.data(), QStringLiteral("Tgeo-%1-%2").arg(fig.name, zooms[z]));
    }
  // Four figures at three zooms, one dialog for each.
  EXPECT_EQ(modals.answered(), 12);
}

TEST_F(TgeoTest, SymmetryCentreAndShearOutliveTheWindow) {
  newFigure(figureTriangle);
  chooseKind<Tgeosim>(1, kindSymmetry, [](Tgeosim* d) {
    d->rows[symmetryCentreXField].updown->setValue(4);
    d->BitBtn1Click();
  });
  chooseKind<Tgeotrasla>(1, kindTranslation, [](Tgeotrasla* d) {
    d->rows[translationDxField].updown->setValue(9);
    d->BitBtn1Click();
  });
  chooseKind<Tinclinazioni>(1, kindShear, [](Tinclinazioni* d) {
    // The spin value counts tenths: 25 is shown as 2.5 when the dialog opens again below.
    d->rows[shearFactorField].updown->setValue(25);
    d->BitBtn1Click();
  });
  open();
  w->FormActivate();
  // The translation is back at -6, not the 9 confirmed earlier, while the symmetry's centre and
  // the shear factor checked below keep their entered values.
  EXPECT_EQ(w->model.state.slot(1).translationDx, -6);
  newFigure(figureTriangle);
  chooseKind<Tgeosim>(1, kindSymmetry, [](Tgeosim* d) {
    EXPECT_EQ(d->rows[symmetryCentreXField].edit->text(), "4");
    d->reject();
  });
  chooseKind<Tinclinazioni>(1, kindShear, [](Tinclinazioni* d) {
    EXPECT_EQ(d->rows[shearFactorField].edit->text(), "2.5");
    d->reject();
  });
  // Two figures and five parameter dialogs, the rejected ones included.
  EXPECT_EQ(modals.answered(), 7);
}
