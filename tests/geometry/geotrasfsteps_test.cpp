// The steps of the plane-transformations window: the animations on their
// timers, the immediate images, the pair of sequences, the change of axes,
// the overlay, the off-screen test and a run-time error in a step.
#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <cmath>

#include "geometry/geotrasflin.h"
#include "geotrasftest.h"
#include "platform/timer.h"
#include "support/gallery.h"

using namespace geometry;
using namespace geotest;

namespace {

// aqua marks the image of a first step and the new axes, lime the image of a second step; gray is
// the vector of a translation and yellow the centre of a rotation.
const QColor aqua(0, 255, 255);
const QColor lime(0, 255, 0);
const QColor gray(128, 128, 128);
const QColor yellow(255, 255, 0);

// Adds to the window's fixture the means to run a step without waiting. pick fills a slot,
// continua starts the step, and ticks advances the tick source by hand until the timer has fired
// often enough or has stopped. The results are then looked up by grid coordinates with screen and
// near.
class TgeoStepsTest : public TgeoTest {
 protected:
  // A kind chosen in slot's combo and its dialog confirmed after set.
  void pick(int slot, int kind, std::function<void(Tgeoparam*)> set = {}) {
    // The matrix has a dialog class of its own, without the common parameter base, so set is not
    // applied to this kind.
    if (kind == kindMatrix)
      chooseKind<Taffina>(slot, kind, [](Taffina* d) { d->BitBtn1Click(); });
    else
      chooseKind<Tgeoparam>(slot, kind, [set](Tgeoparam* d) {
        // set is held by value in the callback, so it does not depend on pick's own argument, and
        // an empty one leaves the dialog's values as they are.
        if (set) set(d);
        d->BitBtn1Click();
      });
  }
  platform::WindowTimer* timer(int t) { return w->timers[static_cast<std::size_t>(t)]; }
  // Returns the first enabled timer, or noTimer when a step has ended or was drawn at once.
  int runningTimer() {
    for (int t = 0; t < 5; ++t)
      if (timer(t)->enabled()) return t;
    return noTimer;
  }
  // Ticks until `fires` more firings of the running timer, or its end.
  void ticks(int fires) {
    // The timer is fixed here, before the loop, so that the count goes on referring to the same
    // timer when it stops.
    const int t = runningTimer();
    if (t == noTimer) return;
    // fireCount grows over the life of the timer, so the goal is set relative to its present
    // value.
    const long long until = timer(t)->fireCount() + fires;
    // The limit on the passes ends the loop even if the timer neither fires nor stops, so a stuck
    // step fails a check instead of hanging the test.
    for (int i = 0; i < 200000 && timer(t)->enabled() && timer(t)->fireCount() < until; ++i)
      platform::TickSource::advanceTicks(1);
  }
  // `continua` and its step to the end; the firings of its timer.
  long long step() {
    // A result of 0 means that no timer was started: the image was drawn at once. Otherwise the
    // result is the number of frames plus the firing that ends the step.
    w->continua->click();
    const int t = runningTimer();
    if (t == noTimer) return 0;
    const long long before = timer(t)->fireCount();
    // More firings than a step has, so the loop runs until the timer stops itself; the check below
    // catches one that did not.
    ticks(1000000);
    EXPECT_FALSE(timer(t)->enabled());
    return timer(t)->fireCount() - before;
  }
  // A grid point (x, y) at the window's zoom, rounded as offsets are.
  QPoint screen(double x, double y) {
    const PlaneFrame f = w->model.frameOf(w->client());
    // Offsets are rounded to whole pixels at 100 % first and divided by the zoom afterwards. For
    // example x = 4.624 gives 46, and at 33 % 46 / 3 = 15.33, so 15 pixels. Rounding only once
    // could land a pixel away.
    const double ox = std::round(10 * x), oy = std::round(10 * y);
    return {static_cast<int>(std::lround(f.originX + ox / f.zoom)),
            static_cast<int>(std::lround(f.originY - oy / f.zoom))};
  }
  // Counts pixels of colour c in a square of side 2d + 1 around p: nine pixels by default, a
  // single one for d = 0. The margin absorbs the rounding of slanted lines.
  int near(QPoint p, const QColor& c, int d = 1) {
    return countColour(w->backingImage(), QRect(p - QPoint(d, d), QSize(2 * d + 1, 2 * d + 1)), c);
  }
  QString kindName(int kind) { return tableText(hintTexts, kindNameFirstRow + kind); }
  bool stepControlsOff() {
    for (QWidget* c : std::initializer_list<QWidget*>{w->continua, w->nuova, w->cancella, w->Tabel,
                                                      w->trasfuno, w->trasfdue, w->czoom})
      if (c->isEnabled()) return false;
    return true;
  }
};

}  // namespace

TEST_F(TgeoStepsTest, TheTranslationRunsOnItsTimerAndEndsOnTheImage) {
  newFigure(figureTriangle);
  pick(1, kindTranslation, [](Tgeoparam* d) { d->check->setChecked(true); });
  w->continua->click();
  ASSERT_EQ(runningTimer(), timerTranslation);
  EXPECT_EQ(timer(timerTranslation)->interval(), 50);
  EXPECT_EQ(timer(timerTranslation)->objectName(), "traslazione");
  EXPECT_TRUE(stepControlsOff());
  EXPECT_TRUE(w->Label1->text().isEmpty());
  EXPECT_TRUE(w->tcontinua->isHidden());

  // The view cannot change under the running step.
  w->tipi->setCurrentIndex(1);
  // The combo goes back to its old item, and the model's copy of the choice stays in step with it.
  EXPECT_EQ(w->tipi->currentIndex(), 0);
  EXPECT_EQ(w->model.controls.tipiItem, 0);

  // Half way (t = 4): the vector from A reaches (12, 7), the image is there.
  ticks(41);
  EXPECT_GT(near(screen(12, 7), aqua) + near(screen(12, 7), gray), 0);
  EXPECT_GT(near(screen(13.5, 9), gray), 0);
  // At t = 4 the side runs from (12, 7) to (18, 0), and its middle is (15, 3.5). The finished
  // image does not pass there, which makes the point a test for leftovers.
  const QPoint halfWay = screen(15, 3.5);  // on A'C' of that frame only
  EXPECT_GT(near(halfWay, aqua), 0);
  saveToGallery(w.data(), QStringLiteral("Tgeo-step-translation-part"));

  // 81 frames (t = 0 .. 8.0) and the end.
  ticks(1000);
  EXPECT_EQ(timer(timerTranslation)->fireCount(), 82);
  EXPECT_EQ(runningTimer(), noTimer);
  // Aqua here would be a trace of the half-way frame.
  EXPECT_EQ(near(halfWay, aqua), 0);  // each frame restores planeBitmap
  EXPECT_GT(near(screen(9, 3), aqua), 0);
  EXPECT_GT(near(screen(15, -4), aqua), 0);
  EXPECT_EQ(w->Label2->text(), kindName(kindTranslation));
  EXPECT_EQ(w->model.state.stageXText[0][1], "9.0");
  EXPECT_EQ(w->model.state.stageYText[2][1], "-4.0");
  for (QWidget* c :
       std::initializer_list<QWidget*>{w->nuova, w->cancella, w->Tabel, w->trasfuno, w->czoom})
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  // The only transformation has been carried out, so there is nothing to continue with until the
  // screen is cleared or a new figure is made.
  EXPECT_FALSE(w->continua->isEnabled());
  // The image and its aqua letters are kept for the next frame's restore.
  EXPECT_GT(
      countColour(w->planeBitmap(), QRect(screen(9, 3) - QPoint(20, 20), QSize(40, 40)), aqua), 0);
  saveToGallery(w.data(), QStringLiteral("Tgeo-step-translation"));
}

TEST_F(TgeoStepsTest, EachKindPartWayAndEnded) {
  const double r3 = std::sqrt(3.0);
  const struct {
    const char* name;
    int kind;
    std::function<void(Tgeoparam*)> set;
    // 0 stands for a kind that is drawn at once, without a timer. The rotation by 70 degrees has
    // 72 firings: 0 to 70 in steps of one degree, and the end.
    long long fires;  // frames and the end
    // The expected images of A (15, 11) and C (21, 4). For the scaling by 1.5 and 0.5 they are
    // (22.5, 5.5) and (31.5, 2); for the shear by 2, x becomes 15 + 2 * 11 = 37 and 21 + 2 * 4 =
    // 29 while y stays.
    double ax, ay, cx, cy;
  } cases[] = {
      {"rotation", kindRotation, [](Tgeoparam* d) { d->check->setChecked(true); }, 72, -5.7697,
       14.6623, 2.8602, 17.9063},
      {"homothety", kindHomothety,
       [](Tgeoparam* d) {
         // With centre (-1, 1), A lies at (16, 10) from it; times -1.5 that is (-24, -15), so A'
         // is (-25, -14).
         d->radioItems[1]->click();  // k = -1.5
         d->check->setChecked(true);
       },
       52, -25, -14, -34, -3.5},
      {"scaling", kindScaling, {}, 12, 22.5, 5.5, 31.5, 2},
      {"shear", kindShear, [](Tgeoparam* d) { d->rows[shearFactorField].updown->setValue(20); }, 42,
       37, 11, 29, 4},
      {"symmetry", kindSymmetry,
       [](Tgeoparam* d) {
         // The line is y = √3 x - 3, at 60 degrees to the x axis. A' is (7√3 - 7.5, 4 + 7.5√3),
         // about (4.62, 16.99).
         d->radioItems[symmetryLine]->click();
         d->check->setChecked(true);
       },
       0, 7 * r3 - 7.5, 4 + 7.5 * r3, -4.4378, 18.6865},
      {"matrix", kindMatrix, {}, 0, 24, 19.5, 36, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newFigure(figureTriangle);
    pick(1, c.kind, c.set);
    w->continua->click();
    const int t = runningTimer();
    if (c.fires > 0) {
      ASSERT_EQ(t, timerOfKind(c.kind));
      EXPECT_EQ(timer(t)->interval(), c.kind == kindShear ? 2 : 50);
      // The window is shared by all the cases, so only the difference of the counts tells how
      // often this step fired.
      const long long before = timer(t)->fireCount();
      // Stops about half way for a picture of the moving figure; the next call runs the rest.
      ticks(static_cast<int>(c.fires / 2));
      saveToGallery(w.data(), QStringLiteral("Tgeo-step-%1-part").arg(c.name));
      ticks(1000000);
      EXPECT_EQ(timer(t)->fireCount() - before, c.fires);
    } else {
      EXPECT_EQ(t, noTimer);
    }
    EXPECT_GT(near(screen(c.ax, c.ay), aqua), 0);
    EXPECT_GT(near(screen(c.cx, c.cy), aqua), 0);
    EXPECT_EQ(w->Label2->text(), kindName(c.kind));
    EXPECT_TRUE(w->nuova->isEnabled());
    // The centres' discs: yellow for the rotation, lime for the homothety.
    if (c.kind == kindRotation) {
      EXPECT_EQ(w->backingImage().pixelColor(screen(2, -2)), yellow);
    }
    if (c.kind == kindHomothety) {
      EXPECT_EQ(w->backingImage().pixelColor(screen(-1, 1)), lime);
    }
    saveToGallery(w.data(), QStringLiteral("Tgeo-step-%1").arg(c.name));
  }
}

TEST_F(TgeoStepsTest, TheSymmetryInASlantedLineAtEachZoom) {
  const PlaneFrame f = w->client();
  for (int z : {0, 2}) {
    zoom(z);
    newFigure(figureTriangle);
    pick(1, kindSymmetry, [](Tgeoparam* d) { d->radioItems[symmetryLine]->click(); });
    EXPECT_EQ(step(), 0);
    // A' (4.62, 16.99): offsets (46, -170), a third of them at 33 %.
    const QPoint a =
        z == 0 ? QPoint(f.originX + 46, f.originY - 170) : QPoint(f.originX + 15, f.originY - 57);
    // An exact pixel, without a margin: it pins the order of rounding. At 33 %, 46 / 3 gives 15
    // and 170 / 3 = 56.67 gives 57.
    EXPECT_EQ(w->backingImage().pixelColor(a), aqua) << z;
  }
  saveToGallery(w.data(), QStringLiteral("Tgeo-step-symmetry-33"));
}

TEST_F(TgeoStepsTest, ACircleScaledAndEnlargedKeepsItsBox) {
  const PlaneFrame f = w->client();
  newFigure(figureCircle, true, 15, 11, 4);
  pick(1, kindScaling);
  // The circle spans x 11..19 and y 7..15. Scaled by 1.5 and 0.5 it spans 16.5..28.5 and 3.5..7.5,
  // an ellipse whose box is 120 by 40 pixels.
  EXPECT_EQ(step(), 12);
  // The box (165, -75)..(285, -35) from the origin: its left, right and top.
  EXPECT_GT(near({f.originX + 165, f.originY - 55}, aqua), 0);
  EXPECT_GT(near({f.originX + 285, f.originY - 55}, aqua), 0);
  EXPECT_GT(near({f.originX + 225, f.originY - 75}, aqua), 0);
  EXPECT_EQ(w->backingImage().pixelColor(f.originX + 225, f.originY - 55), red);
  saveToGallery(w.data(), QStringLiteral("Tgeo-step-circle-scaling"));

  newFigure(figureCircle, true, 15, 11, 4);
  pick(1, kindHomothety, [](Tgeoparam* d) { d->radioItems[1]->click(); });
  EXPECT_EQ(step(), 52);
  // The centre goes to (-25, -14), which is 250 pixels left and 140 down, and the radius from 4 to
  // 6 units, 60 pixels in each of the four directions.
  const QPoint c(f.originX - 250, f.originY + 140);
  EXPECT_EQ(w->backingImage().pixelColor(c), red);
  for (QPoint d : {QPoint(60, 0), QPoint(-60, 0), QPoint(0, 60), QPoint(0, -60)})
    EXPECT_GT(near(c + d, aqua), 0);
  // A circle that moved but kept its old radius of 40 pixels would show here.
  EXPECT_EQ(near(c + QPoint(40, 0), aqua), 0);
  EXPECT_EQ(w->model.state.stageXText[0][1], "-25.0");
}

TEST_F(TgeoStepsTest, ADirectAndInversePair) {
  w->pnum->setValue(2);
  newFigure(figureTriangle);
  pick(1, kindTranslation);
  pick(2, kindRotation, [](Tgeoparam* d) { d->check->setChecked(true); });
  EXPECT_EQ(step(), 82);
  EXPECT_FALSE(w->Panel1->isHidden());
  EXPECT_EQ(w->Panel1->text(), row(50));
  // The first step of a pair leaves continua enabled for the second, and cancella stays disabled
  // until the sequence is complete.
  EXPECT_TRUE(w->continua->isEnabled());
  EXPECT_FALSE(w->cancella->isEnabled());
  EXPECT_GT(near(screen(9, 3), aqua), 0);
  saveToGallery(w.data(), QStringLiteral("Tgeo-pair-first"));

  // The second step: "Premere il tasto" and tinversa, inversa refused.
  w->continua->click();
  ASSERT_EQ(runningTimer(), timerRotation);
  EXPECT_EQ(w->Label1->text(), row(statusPressRow));
  EXPECT_FALSE(w->tinversa->isHidden());
  EXPECT_FALSE(w->inversa->isEnabled());
  // Calls the handler directly, past the disabled button, to show that the handler itself refuses
  // to reverse the order while a step runs.
  w->inversaClick();
  EXPECT_TRUE(w->model.state.directSequence);
  ticks(35);
  saveToGallery(w.data(), QStringLiteral("Tgeo-pair-second-part"));
  ticks(1000);
  EXPECT_EQ(runningTimer(), noTimer);
  // The rotation takes the first image, not the figure, as its source. A' (9, 3) lies at (7, 5)
  // from the centre (2, -2); turned by 70 degrees it comes to (-0.3043, 6.2880).
  EXPECT_GT(near(screen(-0.3043, 6.2880), lime), 0);
  EXPECT_GT(near(screen(8.3257, 9.5320), lime), 0);
  EXPECT_GT(near(screen(9, 3), aqua), 0);  // the first image stays
  EXPECT_TRUE(w->inversa->isEnabled());
  EXPECT_FALSE(w->continua->isEnabled());
  saveToGallery(w.data(), QStringLiteral("Tgeo-pair-direct"));

  w->inversa->click();
  EXPECT_TRUE(w->continua->isEnabled());
  EXPECT_FALSE(w->inversa->isEnabled());
  // The kinds have changed places: 72 firings are the rotation, now first, and the 82 of the
  // translation follow.
  EXPECT_EQ(step(), 72);
  EXPECT_EQ(w->Panel1->text(), row(51));
  EXPECT_GT(near(screen(-5.7697, 14.6623), aqua), 0);
  EXPECT_EQ(step(), 82);
  // Rotation first gives (-5.7697, 14.6623), and the vector (-6, -8) then leads to (-11.7697,
  // 6.6623). The direct order ended at (-0.3043, 6.2880), so the two results differ.
  EXPECT_GT(near(screen(-11.7697, 6.6623), lime), 0);
  EXPECT_GT(near(screen(-3.1398, 9.9063), lime), 0);
  const GeoState& s = w->model.state;
  // Stages 1 and 2 hold the direct sequence, 3 and 4 the inverse one, so the second sequence does
  // not overwrite the first.
  EXPECT_EQ(s.stageXText[0][1] + ";" + s.stageYText[0][1], "9.0;3.0");
  EXPECT_EQ(s.stageXText[0][2] + ";" + s.stageYText[0][2], "-0.3;6.3");
  EXPECT_EQ(s.stageXText[0][3] + ";" + s.stageYText[0][3], "-5.8;14.7");
  EXPECT_EQ(s.stageXText[2][4] + ";" + s.stageYText[2][4], "-3.1;9.9");
  EXPECT_FALSE(w->inversa->isEnabled());
  EXPECT_FALSE(w->continua->isEnabled());
  EXPECT_TRUE(w->cancella->isEnabled());
  saveToGallery(w.data(), QStringLiteral("Tgeo-pair-inverse"));

  // cancella: the direct sequence again.
  w->cancella->click();
  EXPECT_EQ(near(screen(-11.7697, 6.6623), lime), 0);
  // 82 firings again, so the translation is back in first place.
  EXPECT_EQ(step(), 82);
  EXPECT_EQ(w->Panel1->text(), row(50));
}

TEST_F(TgeoStepsTest, TheAxesViewDrawsTheNewAxesOfEachKind) {
  const PlaneFrame f = w->client();
  w->tipi->setCurrentIndex(1);
  newFigure(figureTriangle);
  pick(1, kindTranslation);
  // In this view no figure moves, so the step is drawn at once and needs no timer.
  EXPECT_EQ(step(), 0);
  // The new axes cross at (6, 8); the unit tip 10 pixels right.
  const QPoint o(f.originX + 60, f.originY - 80);
  EXPECT_EQ(w->backingImage().pixelColor(o + QPoint(0, 30)), aqua);
  EXPECT_EQ(w->backingImage().pixelColor(o + QPoint(100, 0)), aqua);
  EXPECT_GT(near(o + QPoint(9, 0), aqua, 0), 0);
  EXPECT_GT(near(o + QPoint(7, 1), aqua, 0), 0);  // the arrowhead's body
  EXPECT_FALSE(w->stx->isHidden());
  EXPECT_EQ(w->stx->palette().color(QPalette::WindowText), aqua);
  EXPECT_EQ(w->Label3->text(), kindName(kindTranslation));
  // Shifting the axes by (6, 8) gives A the coordinates 15 - 6 = 9 and 11 - 8 = 3, the same
  // numbers as moving the figure by (-6, -8).
  EXPECT_EQ(w->model.state.stageXText[0][1] + ";" + w->model.state.stageYText[0][1], "9.0;3.0");
  // The rectangle is 20 pixels wide and 3 high. Exactly 20 aqua pixels mean an unbroken axis one
  // pixel thick, and nothing else of that colour.
  EXPECT_EQ(countColour(w->axesBitmap(), QRect(o + QPoint(90, -1), QSize(20, 3)), aqua), 20);
  saveToGallery(w.data(), QStringLiteral("Tgeo-axes-translation"));
  w->cancella->click();
  EXPECT_TRUE(w->stx->isHidden());
  EXPECT_TRUE(w->sty->isHidden());
  // 103 keeps the point off the dots, so a wiped axis leaves black.
  EXPECT_EQ(w->backingImage().pixelColor(o + QPoint(103, 0)), black);

  // A rotation by 90: the x arrowhead points down, below the origin.
  newFigure(figureTriangle);
  pick(1, kindRotation, [](Tgeoparam* d) { d->rows[rotationAngleField].updown->setValue(90); });
  step();
  // The arrowheads: wider than the axis 7 pixels below and right of the
  // origin, the axis alone on the other side.
  auto across = [&](QRect r) { return countColour(w->backingImage(), r, aqua); };
  EXPECT_GE(across({f.originX - 2, f.originY + 7, 5, 1}), 3);
  EXPECT_EQ(across({f.originX - 2, f.originY - 7, 5, 1}), 1);
  EXPECT_GE(across({f.originX + 7, f.originY - 2, 1, 5}), 3);
  EXPECT_EQ(across({f.originX - 7, f.originY - 2, 1, 5}), 1);
  saveToGallery(w.data(), QStringLiteral("Tgeo-axes-rotation"));

  // y = x: the label "x" beside the vertical axis, "y" beside the other.
  newFigure(figureTriangle);
  pick(1, kindSymmetry, [](Tgeoparam* d) { d->radioItems[symmetryDiagonal]->click(); });
  step();
  EXPECT_LT(std::abs(w->stx->x() - f.originX), 10);
  // The label of the x axis now stands halfway between the centre and the top edge, since the
  // exchange of coordinates has made that axis vertical.
  EXPECT_EQ(w->stx->y(), f.originY - f.originY / 2);
  EXPECT_LT(std::abs(w->sty->y() - f.originY), 10);
  saveToGallery(w.data(), QStringLiteral("Tgeo-axes-symmetry"));

  // The other kinds, for the gallery; each a step of slot 1.
  const struct {
    int kind;
    const char* name;
  } others[] = {{kindHomothety, "homothety"}, {kindScaling, "scaling"}, {kindShear, "shear"}};
  for (const auto& k : others) {
    newFigure(figureTriangle);
    pick(1, k.kind, [](Tgeoparam* d) {
      // Only the shear's dialog has this row, so the kind of dialog is checked first; the other
      // kinds keep their defaults.
      if (d->dialog() == ParamDialog::shear) d->rows[shearFactorField].updown->setValue(10);
    });
    EXPECT_EQ(step(), 0) << k.name;
    EXPECT_EQ(w->Label3->text(), kindName(k.kind));
    EXPECT_FALSE(w->inversa->isEnabled());
    saveToGallery(w.data(), QStringLiteral("Tgeo-axes-%1").arg(k.name));
  }
  // The homothety's axes: new origin at the centre (-1, 1), the x axis
  // 1.5 H long each side of it.
  EXPECT_EQ(w->model.state.axesChangeCount, 6);
}

TEST_F(TgeoStepsTest, TheOverlayWaitsForAnAxesPictureAndAnImage) {
  const PlaneFrame f = w->client();
  w->tipi->setCurrentIndex(1);
  newFigure(figureTriangle);
  pick(1, kindTranslation);
  step();
  // The axes picture alone is not enough; an image from the other view is needed too.
  EXPECT_FALSE(w->sovra->isEnabled());
  w->tipi->setCurrentIndex(0);
  newFigure(figureTriangle);
  EXPECT_TRUE(w->stx->isHidden());
  pick(1, kindHomothety);
  step();
  ASSERT_TRUE(w->sovra->isEnabled());
  // Clearing first makes sure that whatever the checks find was put there by sovra and is not left
  // over from the step.
  w->cancella->click();
  w->sovra->click();
  const QPoint o(f.originX + 60, f.originY - 80);
  EXPECT_EQ(w->backingImage().pixelColor(o + QPoint(103, 0)), aqua);  // the new x axis
  // The homothety by 1.5 from (-1, 1) takes A to (-1 + 24, 1 + 15) = (23, 16).
  EXPECT_GT(near(screen(23, 16), aqua), 0);                           // the image
  EXPECT_GT(near(screen(15, 11), white), 0);                          // the figure
  EXPECT_FALSE(w->stx->isHidden());
  saveToGallery(w.data(), QStringLiteral("Tgeo-overlay"));
}

TEST_F(TgeoStepsTest, AFigureOffTheScreenIsNamedAndGoesOn) {
  w->pnum->setValue(2);
  newFigure(figureTriangle);
  pick(1, kindTranslation);
  pick(2, kindTranslation);
  // Far right, then back (dy -8 each time).
  w->model.state.slot(1).translationDx = 100;
  w->model.state.slot(2).translationDx = -100;
  step();
  EXPECT_EQ(w->Label1->text(), row(48));
  // A' is at x = 115, 1150 pixels from the centre, and B' and C' are off the screen as well. The
  // step still counts as done, so the sequence can go on.
  EXPECT_EQ(w->model.state.offScreenCount, 3);
  EXPECT_TRUE(w->continua->isEnabled());
  step();
  EXPECT_EQ(w->model.state.offScreenCount, 0);
  // The second step starts from the true coordinates of the image that could not be shown: 115 -
  // 100 = 15 and 11 - 8 - 8 = -5.
  EXPECT_GT(near(screen(15, -5), lime), 0);
  EXPECT_TRUE(w->inversa->isEnabled());
}

TEST_F(TgeoStepsTest, AnErrorInAStepShowsOneBoxAndGivesTheButtonsBack) {
  int boxes = 0;
  // The hook answers the message box itself; a real one would wait for a click. It is in force
  // until the end of the test.
  ScopedMessageHook hook([&](const platform::MessageRequest&) {
    ++boxes;
    return int(platform::Ok);
  });
  newFigure(figureTriangle);
  pick(1, kindTranslation);
  w->continua->click();
  ticks(10);
  // A point no pixel can hold in the next frame.
  w->model.state.sourceX[0] = 1e30f;
  ticks(10);
  // Ten more firings were asked for, but the first error stops the timer; otherwise each further
  // frame would bring another box.
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(runningTimer(), noTimer);
  EXPECT_TRUE(w->nuova->isEnabled());
  EXPECT_TRUE(w->cancella->isEnabled());
  EXPECT_FALSE(w->continua->isEnabled());
  w->cancella->click();
  // All 82 firings without a new box show that cancella brought back a usable figure and that the
  // failed step left nothing behind.
  EXPECT_EQ(step(), 82);
  EXPECT_EQ(boxes, 1);

  // The matrix, drawn at once.
  newFigure(figureTriangle);
  pick(1, kindMatrix);
  w->model.state.slot(1).matrixValues = {1e30f, 1, 0, 0, 0, 1};
  // Here the error comes up inside the click itself, as the matrix has no timer, and the buttons
  // must come back all the same.
  w->continua->click();
  EXPECT_EQ(boxes, 2);
  EXPECT_TRUE(w->nuova->isEnabled());
  EXPECT_TRUE(w->cancella->isEnabled());
}

TEST_F(TgeoStepsTest, ClosingTheWindowStopsItsStep) {
  newFigure(figureTriangle);
  pick(1, kindShear, [](Tgeoparam* d) { d->rows[shearFactorField].updown->setValue(20); });
  w->continua->click();
  ASSERT_EQ(runningTimer(), timerShear);
  EXPECT_EQ(timer(timerShear)->objectName(), "inclinazione");
  ticks(5);
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  // Ticks after the window is gone: a timer that was still registered would fire into a destroyed
  // window.
  platform::TickSource::advanceTicks(50);
}
