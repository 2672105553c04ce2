#include "graphs/funzpola.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/curvedialog.h"
#include "graphs/curveentry.h"
#include "graphs/fimmispola.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

using namespace graphs;

namespace {

// A 1920-pixel screen: 96 pixels a unit at scale "1"; origin (510, 330).
constexpr int ox = 510, oy = 330;
const QColor yellow(Qt::yellow);

class FpolaWindow : public ToolDesktopTest {
 protected:
  void SetUp() override {
    ToolDesktopTest::SetUp();
    platform::setScreenSize(QSize(1920, 1080));
    w = new Tfpola(nullptr);
    w->show();
  }
  void TearDown() override {
    delete w.data();
    useTestScreen();
    ToolDesktopTest::TearDown();
  }
  // What Timmispola's passing OK gives the tool: an example, or texts.
  void confirmExample(int item) {
    CurveDialogModel dlg(polaDialog(), w->texts());
    dlg.chooseExample(item);
    ASSERT_TRUE(dlg.ok(w->texts()));
    w->confirmCurve(dlg.checked(), dlg.d(), dlg.multiplier());
  }
  void confirm(const std::vector<std::string>& texts, int d = 20) {
    CurveDialogModel dlg(polaDialog(), w->texts());
    for (int i = 0; i < 3; ++i) dlg.edit(i, texts[i]);
    dlg.setD(d);
    ASSERT_TRUE(dlg.ok(w->texts()));
    w->confirmCurve(dlg.checked(), dlg.d(), dlg.multiplier());
  }
  int draw() {
    w->disegnaClick();
    int n = 0;
    while (w->Timer1->enabled() && n < 20000) {
      platform::TickSource::advanceTicks(1);
      ++n;
    }
    return n;
  }
  // The largest distance of a yellow pixel from the set f(dx, dy) = 0
  // describes, and how many yellow pixels there are.
  template <class F>
  std::pair<double, int> yellowSpread(F f) {
    const QImage& img = w->backingImage();
    double worst = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y) == yellow) {
          ++n;
          worst = std::max(worst, std::fabs(f(x - ox, oy - y)));
        }
    return {worst, n};
  }
  QColor at(int x, int y) { return w->backingImage().pixelColor(x, y); }

  ModalAnswers modals;
  QPointer<Tfpola> w;
};

}  // namespace

TEST_F(FpolaWindow, TheStraightLineKeepsItsDistance) {
  EXPECT_FALSE(w->disegna->isEnabled());
  confirmExample(0);  // r = 3 / cos(t - pi/3), -pi/6 .. pi
  EXPECT_TRUE(w->disegna->isEnabled());
  EXPECT_EQ(w->Label1->text(), QStringLiteral("r = 3/cos(t - pi/3)"));
  const int beeps = platform::beepCount();
  EXPECT_EQ(draw(), 102);  // 101 samples and the end
  EXPECT_EQ(platform::beepCount(), beeps + 1);
  EXPECT_TRUE(graphReady);
  EXPECT_TRUE(w->disegna->isEnabled());
  // Every point of the line: X cos 60° + Y sin 60° = 3 units = 288 pixels.
  const auto [worst, n] = yellowSpread(
      [](int X, int Y) { return X * std::cos(M_PI / 3) + Y * std::sin(M_PI / 3) - 288; });
  EXPECT_GT(n, 300);
  EXPECT_LE(worst, 1.0);
  EXPECT_EQ(at(ox + 300, oy), QColor(192, 192, 192));  // the polar axis in silver
  EXPECT_EQ(at(ox - 300, oy), QColor(128, 128, 128));  // the axis in gray
  EXPECT_EQ(at(ox, oy + 200), QColor(128, 128, 128));
  saveToGallery(w, QStringLiteral("graphs-fpola-line"));
}

TEST_F(FpolaWindow, TheCircleStaysRoundWhateverTheYCombo) {
  w->cscalay->setCurrentIndex(6);  // "10": not read
  confirmExample(1);
  EXPECT_EQ(divisionCount, 20);
  EXPECT_EQ(draw(), 202);
  const auto [worst, n] = yellowSpread([](int X, int Y) { return std::hypot(X, Y) - 288; });
  EXPECT_GT(n, 1500);
  EXPECT_LE(worst, 1.0);

  // Without the axes a second curve goes over the first, not joined to it:
  // the half circle of radius 2 starts at (192, 0), the first ended at (288, 0).
  showAxes = false;
  confirm({"2", "0", "pi"});
  EXPECT_EQ(draw(), 202);
  const auto [both, m] = yellowSpread([](int X, int Y) {
    return std::min(std::fabs(std::hypot(X, Y) - 288), std::fabs(std::hypot(X, Y) - 192));
  });
  EXPECT_GT(m, n + 500);
  EXPECT_LE(both, 1.0);
  EXPECT_EQ(at(ox + 240, oy), QColor(192, 192, 192));
  saveToGallery(w, QStringLiteral("graphs-fpola-two-circles"));
}

TEST_F(FpolaWindow, ExamplesAndTheirStops) {
  confirmExample(10);  // the rose r = 4 sin 5t
  draw();
  // A petal's tip at t = pi/10, 4 units = 384 pixels out.
  const double tip = M_PI / 10;
  bool found = false;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      found |= at(ox + static_cast<int>(std::lround(384 * std::cos(tip))) + dx,
                  oy - static_cast<int>(std::lround(384 * std::sin(tip))) + dy) == yellow;
  EXPECT_TRUE(found);
  saveToGallery(w, QStringLiteral("graphs-fpola-rose"));
  confirmExample(6);  // the cochleoid
  EXPECT_EQ(draw(), 302);
  saveToGallery(w, QStringLiteral("graphs-fpola-cochleoid"));

  // The lituus 3 / sqrt t is undefined at t = 0: the first tick stops it.
  language = 0;
  confirmExample(14);
  const int beeps = platform::beepCount();
  EXPECT_EQ(draw(), 1);
  EXPECT_EQ(platform::beepCount(), beeps + 1);
  EXPECT_EQ(w->Label2->text(), QStringLiteral("Errore"));
  EXPECT_FALSE(w->progressivo->isVisible());
  EXPECT_FALSE(w->disegna->isEnabled());

  // An end that does not evaluate: "Errore di sintassi", disegna back.
  confirm({"3", "ln 0", "1"});
  w->disegnaClick();
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_EQ(w->Label2->text(), QStringLiteral("Errore di sintassi"));
  EXPECT_TRUE(w->disegna->isEnabled());
}

TEST_F(FpolaWindow, ConfirmingOrLeavingStopsADrawing) {
  confirmExample(1);
  w->disegnaClick();
  platform::TickSource::advanceTicks(10);
  EXPECT_TRUE(w->progressivo->isVisible());
  EXPECT_EQ(w->progressivo->value(), 10);
  confirmExample(1);
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_FALSE(w->progressivo->isVisible());
  w->disegnaClick();
  platform::TickSource::advanceTicks(10);
  w->FormDeactivate();
  w->FormActivate();
  platform::TickSource::advanceTicks(10);
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_FALSE(w->disegna->isEnabled());
  EXPECT_EQ(w->model().run().state(), CurveRun::State::abandoned);
}

// e^(t) beyond Single: one box, the drawing stopped.
TEST_F(FpolaWindow, ARunTimeErrorStopsTheCurveWithOneBox) {
  confirm({"exp(t)", "0", "100"}, 100);
  const int boxes = platform::runtimeErrorCount();
  const int ticks = draw();
  EXPECT_LT(ticks, 2000);
  EXPECT_EQ(platform::runtimeErrorCount(), boxes + 1);
  EXPECT_FALSE(w->progressivo->isVisible());
  // tmin beyond Single: one box at the start, the draw button given back.
  confirm({"t", "exp(100)", "101"});
  w->disegna->click();
  EXPECT_EQ(platform::runtimeErrorCount(), boxes + 2);
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_TRUE(w->disegna->isEnabled());
}

TEST_F(FpolaWindow, TheEntryDialogConfirmsAndItsCancelCommitsNothing) {
  answerModal<Timmispola>([](Timmispola* d) { d->reject(); });
  w->aggiornaClick();
  EXPECT_FALSE(w->disegna->isEnabled());
  answerModal<Timmispola>([](Timmispola* d) {
    d->esempi->setCurrentIndex(1);  // the circle
    d->CheckBox2->click();          // "assi" off
    d->BitBtn1->click();
  });
  w->aggiornaClick();
  EXPECT_FALSE(showAxes);
  EXPECT_EQ(w->Label1->text(), QStringLiteral("r = 3"));
  w->disegnaClick();
  platform::TickSource::advanceTicks(20);
  // Cancel leaves the drawing running; OK stops it.
  answerModal<Timmispola>([](Timmispola* d) { d->reject(); });
  w->aggiornaClick();
  EXPECT_TRUE(w->Timer1->enabled());
  answerModal<Timmispola>([](Timmispola* d) { d->BitBtn1->click(); });
  w->aggiornaClick();
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_TRUE(w->disegna->isEnabled());
  // After a Cancel nothing is drawn until a confirmation.
  answerModal<Timmispola>([](Timmispola* d) { d->reject(); });
  w->aggiornaClick();
  EXPECT_TRUE(w->disegna->isEnabled());
  w->disegnaClick();
  EXPECT_FALSE(w->Timer1->enabled());
  answerModal<Timmispola>([](Timmispola* d) { d->BitBtn1->click(); });
  w->aggiornaClick();
  w->disegnaClick();
  EXPECT_TRUE(w->Timer1->enabled());
}
