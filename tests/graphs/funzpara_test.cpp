#include "graphs/funzpara.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <random>

#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/curvedialog.h"
#include "graphs/curveentry.h"
#include "graphs/fimmisdoppia.h"
#include "graphs/funzpola.h"
#include "graphs/rototrasl.h"
#include "graphs/simmetrie.h"
#include "graphs/trasformazioni.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

using namespace graphs;

namespace {

// A 1920-pixel screen: grid unit 96, so at scale "1" a unit is 96 pixels.
// The window is 1020 x 660: the origin at (510, 330).
constexpr int ox = 510, oy = 330;
const QColor yellow(Qt::yellow), lime(Qt::green), fuchsia(Qt::magenta), aqua(Qt::cyan);

// Typed into an edit as the user types.
void type(QLineEdit* edit, const QString& text) {
  edit->clear();
  for (QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(edit, &key);
  }
}

class FparaWindow : public ToolDesktopTest {
 protected:
  void SetUp() override {
    ToolDesktopTest::SetUp();
    platform::setScreenSize(QSize(1920, 1080));
    w = new Tfpara(nullptr);
    w->show();
  }
  void TearDown() override {
    delete w.data();
    useTestScreen();
    ToolDesktopTest::TearDown();
  }

  // What Timmisdoppio's passing OK gives the tool.
  void confirm(CurveTexts texts, int d = 20, int multiplierItem = 1) {
    CurveDialogModel dlg(paraDialog(), texts);
    dlg.setD(d);
    dlg.setMultiplierItem(multiplierItem);
    ASSERT_TRUE(dlg.ok(w->texts()));
    w->confirmCurve(dlg.checked(), dlg.d(), dlg.multiplier());
  }
  void confirmExample(int item) {
    CurveDialogModel dlg(paraDialog(), w->texts());
    dlg.chooseExample(item);
    ASSERT_TRUE(dlg.ok(w->texts()));
    w->confirmCurve(dlg.checked(), dlg.d(), dlg.multiplier());
  }
  // Ticks until the timer stops (bounded); returns the ticks run.
  int runTimer(platform::WindowTimer* t, int bound = 20000) {
    int n = 0;
    while (t->enabled() && n < bound) {
      platform::TickSource::advanceTicks(1);
      ++n;
    }
    return n;
  }
  void drawCurve() {
    w->modulo->setCurrentIndex(0);
    w->disegnaClick();
    ASSERT_TRUE(w->Timer1->enabled());
    runTimer(w->Timer1);
    ASSERT_TRUE(w->model().curveComplete());
  }
  // The curve drawn to its end, or stopped (undefined sample, run-time
  // error, a failed start); never left running.
  void drawCurveOrFail() {
    w->modulo->setCurrentIndex(0);
    w->disegnaClick();
    EXPECT_LT(runTimer(w->Timer1, 12000), 12000);
  }
  QColor at(int x, int y) { return w->backingImage().pixelColor(x, y); }
  bool near(int x, int y, QColor c) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (at(x + dx, y + dy) == c) return true;
    return false;
  }
  int count(QColor c) { return countColour(w->backingImage(), w->backingImage().rect(), c); }

  ModalAnswers modals;
  QPointer<Tfpara> w;
};

}  // namespace

TEST_F(FparaWindow, TheDefaultCurveOneSampleATick) {
  EXPECT_FALSE(w->disegna->isEnabled());
  EXPECT_FALSE(w->modulo->isEnabled());
  EXPECT_TRUE(showAxes);
  EXPECT_EQ(divisionCount, 20);
  confirm(paraDefaults());
  EXPECT_TRUE(w->disegna->isEnabled());
  EXPECT_EQ(w->Label1->text(), QStringLiteral("x = 3 * cos (2t + pi/3)"));
  EXPECT_EQ(w->Label3->text(), QStringLiteral("y = 3 * sin t"));
  EXPECT_EQ(w->Label3->x(), w->Label1->x() + w->Label1->width() + 20);

  const int beeps = platform::beepCount();
  const int moves = platform::cursorMoveCount();
  w->disegnaClick();
  EXPECT_EQ(platform::cursorMoveCount(), moves + 1);
  EXPECT_EQ(platform::lastCursorPos(), QPoint(1020 / 2, 1080 / 40));
  EXPECT_FALSE(w->disegna->isEnabled());
  EXPECT_TRUE(w->modulo->isEnabled());
  EXPECT_TRUE(w->progressivo->isVisible());
  EXPECT_EQ(w->progressivo->maximum(), 200);
  // 201 samples, one a tick, then the end.
  platform::TickSource::advanceTicks(201);
  EXPECT_TRUE(w->Timer1->enabled());
  EXPECT_EQ(w->progressivo->value(), 200);
  platform::TickSource::advanceTicks(1);
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_EQ(platform::beepCount(), beeps + 1);
  EXPECT_FALSE(w->progressivo->isVisible());
  EXPECT_TRUE(w->disegna->isEnabled());
  EXPECT_TRUE(graphReady);

  // t = 0: (3 cos 60°, 0) = (1.5, 0); t = pi/2 (sample 50): (3 cos 240°, 3) = (-1.5, 3).
  EXPECT_EQ(at(ox + 144, oy), yellow);
  EXPECT_TRUE(near(ox - 144, oy - 288, yellow));
  EXPECT_FALSE(near(ox + 300, oy - 300, yellow));
  EXPECT_EQ(w->bitmap(0), w->backingImage());
  saveToGallery(w, QStringLiteral("graphs-fpara-default"));

  // The read-out, right-aligned 10 pixels from the right edge.
  w->FormMouseMove(ox + 96, oy - 48);
  EXPECT_TRUE(w->Label4->isVisible());
  EXPECT_EQ(w->Label4->text(), QStringLiteral("x = 1.00 ; y = 0.50"));
  EXPECT_EQ(w->Label4->x() + w->Label4->width(), w->width() - 10);
  // Pressed again: the saved picture, no drawing.
  w->backingImage().fill(Qt::black);
  w->disegnaClick();
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_EQ(at(ox + 144, oy), yellow);
}

TEST_F(FparaWindow, SchedulesOfTheDivisions) {
  // d 1 x 1: t = tmin and t = tmax, one segment from (1.5, 0) to (1.5, 0)
  // again (the curve is closed); tmax below tmin runs down.
  struct Case {
    int d, item, samples;
  };
  for (const Case& c : {Case{1, 0, 2}, Case{100, 2, 10001}}) {
    confirm(paraDefaults(), c.d, c.item);
    w->disegnaClick();
    EXPECT_EQ(w->progressivo->maximum(), c.samples - 1);
    EXPECT_EQ(runTimer(w->Timer1), c.samples + 1) << c.d;
  }
  CurveTexts down = paraDefaults();
  down.texts = {"t", "0", "2", "-2"};
  confirm(down, 4, 0);
  w->disegnaClick();
  platform::TickSource::advanceTicks(2);
  EXPECT_TRUE(near(ox + 192, oy, yellow));  // t = 2, then 1
  EXPECT_TRUE(near(ox + 96, oy, yellow));
  EXPECT_FALSE(near(ox - 96, oy, yellow));
  runTimer(w->Timer1);
  EXPECT_TRUE(near(ox - 192, oy, yellow));
  // tmax = tmin: every sample at one point, nothing drawn but the axes.
  CurveTexts still = paraDefaults();
  still.texts[3] = "0";
  confirm(still);
  w->disegnaClick();
  EXPECT_EQ(runTimer(w->Timer1), 202);
  EXPECT_EQ(count(yellow), 0);
  // The cycloid: d 20 shown, 201 samples.
  confirmExample(1);
  EXPECT_EQ(divisionCount, 20);
  w->disegnaClick();
  EXPECT_EQ(runTimer(w->Timer1), 202);
  // A cusp at the origin, the crest y = 2 at x = pi.
  EXPECT_TRUE(near(ox, oy, yellow));
  EXPECT_TRUE(near(ox + static_cast<int>(std::lround(96 * M_PI)), oy - 192, yellow));
  saveToGallery(w, QStringLiteral("graphs-fpara-cycloid"));
}

TEST_F(FparaWindow, FailuresAtTheStartAndAtASample) {
  CurveTexts t = paraDefaults();
  t.texts[2] = "1/0";
  confirm(t);
  int beeps = platform::beepCount();
  w->disegnaClick();
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_EQ(platform::beepCount(), beeps + 1);
  EXPECT_TRUE(w->disegna->isEnabled());
  EXPECT_EQ(w->Label2->text(), QStringLiteral("Division by 0 in t min  "));
  EXPECT_EQ(w->Label2->x() + w->Label2->width(), w->width() - 10);

  // The tractrix is undefined at t = 0: the first tick stops it.
  language = 0;
  confirmExample(2);
  w->disegnaClick();
  beeps = platform::beepCount();
  EXPECT_EQ(runTimer(w->Timer1), 1);
  EXPECT_EQ(platform::beepCount(), beeps + 1);
  EXPECT_EQ(w->Label2->text(), QStringLiteral("Errore"));
  EXPECT_TRUE(w->Label2->isVisible());
  EXPECT_FALSE(w->progressivo->isVisible());
  EXPECT_FALSE(w->disegna->isEnabled());
  EXPECT_FALSE(graphReady);
  // No curve: no images, no read-out.
  w->modulo->setCurrentIndex(1);
  w->disegnaClick();  // no dialog opens
  w->FormMouseMove(ox, oy);
  EXPECT_FALSE(w->Label4->isVisible());
}

// exp(t) leaves Single past t = 88.7: one error box, the drawing stopped.
TEST_F(FparaWindow, ARunTimeErrorStopsTheCurveWithOneBox) {
  CurveTexts t = paraDefaults();
  t.texts = {"exp(t)", "t", "0", "100"};
  confirm(t, 100, 0);
  const int boxes = platform::runtimeErrorCount();
  w->disegnaClick();
  const int ticks = runTimer(w->Timer1, 500);
  EXPECT_EQ(ticks, 90);  // t = 0 .. 88 drawn, t = 89 fails
  EXPECT_EQ(platform::runtimeErrorCount(), boxes + 1);
  platform::TickSource::advanceTicks(20);
  EXPECT_EQ(platform::runtimeErrorCount(), boxes + 1);
  EXPECT_FALSE(w->progressivo->isVisible());
  EXPECT_FALSE(w->disegna->isEnabled());
  EXPECT_EQ(w->Label2->text(), QStringLiteral("Error"));
  EXPECT_EQ(w->model().run().state(), CurveRun::State::stopped);
}

TEST_F(FparaWindow, ConfirmingOrLeavingStopsADrawing) {
  confirm(paraDefaults());
  w->disegnaClick();
  platform::TickSource::advanceTicks(10);
  confirm(paraDefaults());
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_FALSE(w->progressivo->isVisible());
  EXPECT_TRUE(w->disegna->isEnabled());

  // Deactivated: abandoned, never resumed; after the activation nothing is
  // drawn until a new confirmation.
  w->disegnaClick();
  platform::TickSource::advanceTicks(10);
  w->FormDeactivate();
  EXPECT_FALSE(w->Timer1->enabled());
  w->FormActivate();
  platform::TickSource::advanceTicks(10);
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_FALSE(w->disegna->isEnabled());
  EXPECT_EQ(w->model().run().state(), CurveRun::State::abandoned);
  confirm(paraDefaults());
  w->FormActivate();
  w->backingImage().fill(Qt::black);
  w->disegnaClick();
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_EQ(count(QColor(Qt::gray)), 0);
}

TEST_F(FparaWindow, TheThreeImagesAndTheirPictures) {
  confirm(paraDefaults());
  drawCurve();
  // About the line x = 0, marked: the point of t = 0 goes to (-1.5, 0).
  w->modulo->setCurrentIndex(1);
  answerModal<Tsimm>([](Tsimm* d) {
    d->kinds->button(1)->click();
    d->xzero->setValue(0);
    d->centrasse->setChecked(true);
    d->BitBtn1Click();
  });
  const int beeps = platform::beepCount();
  w->disegnaClick();
  ASSERT_TRUE(w->Timer2->enabled());
  EXPECT_EQ(runTimer(w->Timer2), 202);
  EXPECT_EQ(platform::beepCount(), beeps + 1);
  EXPECT_TRUE(w->disegna->isEnabled());
  EXPECT_EQ(at(ox - 144, oy), lime);
  EXPECT_EQ(at(ox, oy - 200), QColor(Qt::red));  // the axis of symmetry
  EXPECT_EQ(count(yellow), 0);                   // the axes were drawn first
  EXPECT_TRUE(symmetryImageReady);
  saveToGallery(w, QStringLiteral("graphs-fpara-symmetry-mark"));
  // Unchanged: the saved picture at once.
  w->backingImage().fill(Qt::black);
  answerModal<Tsimm>([](Tsimm* d) { d->BitBtn1Click(); });
  w->disegnaClick();
  EXPECT_FALSE(w->Timer2->enabled());
  EXPECT_EQ(at(ox - 144, oy), lime);

  // 30 degrees about O' = (1, -1) grid units, with the new axes: t = 0
  // goes to (96 + 144 cos 30°, -96 + 144 sin 30°) = (220.7, -24).
  w->modulo->setCurrentIndex(2);
  answerModal<Trota>([](Trota* d) {
    d->nassi->setChecked(true);
    d->BitBtn1Click();
  });
  w->disegnaClick();
  runTimer(w->Timer3);
  EXPECT_TRUE(near(ox + 221, oy + 24, fuchsia));
  EXPECT_GT(count(QColor(0, 0, 255)), 200);  // the new axes
  saveToGallery(w, QStringLiteral("graphs-fpara-roto-new-axes"));

  // The shear x' = x + y, with its grid: t = pi/2 (-1.5, 3) goes to (1.5, 3).
  w->modulo->setCurrentIndex(3);
  answerModal<Ttrasforma>([](Ttrasforma* d) {
    d->grid->setChecked(true);
    d->BitBtn1Click();
  });
  w->disegnaClick();
  runTimer(w->Timer4);
  EXPECT_EQ(at(ox + 144, oy), aqua);
  EXPECT_TRUE(near(ox + 144, oy - 288, aqua));
  EXPECT_GT(count(QColor(0, 0, 128)), 200);  // the navy grid
  saveToGallery(w, QStringLiteral("graphs-fpara-affine-grid"));

  // sovra: the saved curve ORed over the affine image.
  w->sovra->setChecked(true);
  w->sovraClick();
  w->modulo->setCurrentIndex(0);
  w->disegnaClick();
  EXPECT_GT(count(yellow), 500);
  EXPECT_TRUE(near(ox + 144, oy - 288, aqua));
  saveToGallery(w, QStringLiteral("graphs-fpara-sovra"));
}

TEST_F(FparaWindow, ImagesComeFromTheToolsOwnCurve) {
  confirm(paraDefaults());
  // The polar tool finishes a curve while this one is not drawn: graphReady
  // holds, but there is no curve here to transform nor to read.
  {
    Tfpola pola(nullptr);
    CurveDialogModel dlg(polaDialog(), pola.texts());
    ASSERT_TRUE(dlg.ok(pola.texts()));
    pola.confirmCurve(dlg.checked(), dlg.d(), dlg.multiplier());
    pola.disegnaClick();
    runTimer(pola.Timer1);
    EXPECT_TRUE(graphReady);
  }
  w->modulo->setCurrentIndex(1);
  w->disegnaClick();  // no dialog opens
  EXPECT_FALSE(w->Timer2->enabled());
  w->FormMouseMove(ox, oy);
  EXPECT_FALSE(w->Label4->isVisible());

  confirm(paraDefaults());
  drawCurve();
  // Other tools write the slots, a dialog is typed into and cancelled: the
  // images keep the curve's N + 1 samples and texts.
  expressionSlots[0] = "t";
  expressionSlots[2] = "1";
  {
    CurveDialogModel dlg(paraDialog(), w->texts());
    dlg.edit(0, "t^2");
    dlg.setD(5);
  }
  w->modulo->setCurrentIndex(3);
  answerModal<Ttrasforma>([](Ttrasforma* d) { d->BitBtn1Click(); });
  w->disegnaClick();
  EXPECT_EQ(runTimer(w->Timer4), 202);
  EXPECT_EQ(at(ox + 144, oy), aqua);  // t = 0, not t = 1 (-2.99, 2.52)
  // A scale change: no image until the curve is drawn again, then the
  // images are drawn afresh with the new scale (48 pixels a unit).
  w->cscalax->setCurrentIndex(4);
  w->cscalay->setCurrentIndex(4);
  answerModal<Ttrasforma>([](Ttrasforma* d) { d->BitBtn1Click(); });
  w->disegnaClick();
  EXPECT_FALSE(w->Timer4->enabled());
  w->modulo->setCurrentIndex(0);
  w->disegnaClick();
  ASSERT_TRUE(w->Timer1->enabled());
  runTimer(w->Timer1);
  EXPECT_EQ(at(ox + 72, oy), yellow);
  w->modulo->setCurrentIndex(3);
  answerModal<Ttrasforma>([](Ttrasforma* d) { d->BitBtn1Click(); });
  w->disegnaClick();
  ASSERT_TRUE(w->Timer4->enabled());
  runTimer(w->Timer4);
  EXPECT_EQ(at(ox + 72, oy), aqua);
  EXPECT_FALSE(near(ox + 144, oy, aqua));
}

// Hostile curves, ends, scales and image parameters: every drawing ends
// (or stops with one box), and nothing else comes out of a handler.
TEST_F(FparaWindow, HostileCurvesAndImagesAlwaysEnd) {
  std::mt19937 rng(16);
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const char* const formulas[] = {"t",        "1e30 t",    "1/t",        "ln t",   "sqrt(-t)",
                                  "exp(t^2)", "sin(1/t)",  "t^t",        "1e38*t", "3 * sin t",
                                  "0",        "abs(t)^-1", "e^(t*1e10)", "cos t"};
  const char* const ends[] = {"0", "1", "-100", "1e30", "-1e30", "2 pi", "1e-30"};
  const char* const coefficients[] = {"0", "1", "-1", "1e30", "-1e30", "1e-30", "2"};
  int imagesDrawn = 0;
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    CurveTexts t = paraDefaults();
    t.texts = {formulas[pick(14)], formulas[pick(14)], ends[pick(7)], ends[pick(7)]};
    confirm(t, 1 + pick(100), pick(2));
    w->cscalax->setCurrentIndex(pick(7));
    w->cscalay->setCurrentIndex(pick(7));
    drawCurveOrFail();
    if (!w->model().curveComplete()) continue;
    ++imagesDrawn;
    const int mode = 1 + pick(3);
    w->modulo->setCurrentIndex(mode);
    symmetryKind = pick(5);
    symmetryCentreX = pick(21) - 10;
    rotoAngle = pick(360);
    rotoNewAxes = pick(2);
    for (auto& c : affineCoefTexts) c = coefficients[pick(7)];
    if (mode == 1) answerModal<Tsimm>([](Tsimm* d) { d->BitBtn1Click(); });
    if (mode == 2) answerModal<Trota>([](Trota* d) { d->BitBtn1Click(); });
    if (mode == 3)
      answerModal<Ttrasforma>([&](Ttrasforma* d) {
        d->grid->setChecked(pick(2));
        d->nvassi->setChecked(pick(2));
        d->BitBtn1Click();
      });
    w->disegnaClick();
    for (platform::WindowTimer* timer : {w->Timer2, w->Timer3, w->Timer4})
      EXPECT_LT(runTimer(timer, 12000), 12000);
    EXPECT_TRUE(w->disegna->isEnabled());
  }
  EXPECT_GT(imagesDrawn, 8);  // the images were reached often enough
}

TEST_F(FparaWindow, TheEntryDialogConfirmsAndItsCancelCommitsNothing) {
  answerModal<Timmisdoppio>([](Timmisdoppio* d) {
    d->esempi->setCurrentIndex(1);  // the cycloid
    d->BitBtn1->click();
  });
  w->aggiornaClick();
  EXPECT_TRUE(w->disegna->isEnabled());
  EXPECT_EQ(w->Label1->text(), QStringLiteral("x = t - sin t"));
  EXPECT_EQ(w->Label3->text(), QStringLiteral("y = 1 - cos t"));
  drawCurve();

  // Another x(t) and d typed, then Cancel: the symmetric image still has
  // the curve's 201 samples; nothing else changed.
  answerModal<Timmisdoppio>([](Timmisdoppio* d) {
    type(d->nome, QStringLiteral("t^2"));
    d->UpDown1->setValue(5);
    d->reject();
  });
  w->aggiornaClick();
  EXPECT_EQ(divisionCount, 20);
  EXPECT_EQ(w->texts().texts[0], "t - sin t");
  EXPECT_TRUE(w->disegna->isEnabled());
  EXPECT_EQ(w->Label1->text(), QStringLiteral("x = t - sin t"));
  // Nor is the curve drawn anew until a confirmation, whatever the scales.
  w->cscalax->setCurrentIndex(4);
  w->disegnaClick();
  EXPECT_FALSE(w->Timer1->enabled());
  w->cscalax->setCurrentIndex(3);
  answerModal<Timmisdoppio>([](Timmisdoppio* d) { d->BitBtn1->click(); });
  w->aggiornaClick();
  drawCurve();
  w->modulo->setCurrentIndex(1);
  answerModal<Tsimm>([](Tsimm* d) {
    d->kinds->button(2)->click();  // about y = 0
    d->yzero->setValue(0);
    d->BitBtn1Click();
  });
  w->disegnaClick();
  EXPECT_EQ(runTimer(w->Timer2), 202);
  // The cusp stays at the origin, the crest at y = -2 below x = pi.
  EXPECT_TRUE(near(ox + static_cast<int>(std::lround(96 * M_PI)), oy + 192, lime));

  // Two bad fields keep the dialog open with both named.
  answerModal<Timmisdoppio>([](Timmisdoppio* d) {
    type(d->nome, QString());
    type(d->Edit1, QStringLiteral("("));
    d->BitBtn1->click();
    EXPECT_EQ(d->result(), 0);
    EXPECT_EQ(d->Label1->text(), QStringLiteral(" Syntax error in: x  in: min "));
    saveToGallery(d, QStringLiteral("graphs-fpara-dialog-error"));
    d->reject();
  });
  w->aggiornaClick();
  EXPECT_TRUE(w->model().curveComplete());

  // OK stops a drawing under way.
  answerModal<Timmisdoppio>([](Timmisdoppio* d) { d->BitBtn1->click(); });
  w->aggiornaClick();
  w->disegnaClick();
  platform::TickSource::advanceTicks(5);
  ASSERT_TRUE(w->Timer1->enabled());
  answerModal<Timmisdoppio>([](Timmisdoppio* d) {
    saveToGallery(d, QStringLiteral("graphs-fpara-dialog"));
    d->BitBtn1->click();
  });
  w->aggiornaClick();
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_FALSE(w->progressivo->isVisible());
  EXPECT_TRUE(w->disegna->isEnabled());
  EXPECT_FALSE(w->modulo->isEnabled());
}
