#include "graphs/funzcurvetred.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>

#include "core/colours.h"
#include "core/texttables.h"
#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/fimmiscurvetred.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

using namespace graphs;

namespace {

const QColor yellow(Qt::yellow);
const QColor silver(192, 192, 192);

class FcurvetredWindow : public ToolWindowTest<Tfcurvetred> {
 protected:
  // The dialog answered: texts typed into its fields (in the kind's order)
  // when given, OK pressed.
  void confirm(const std::vector<QString>& texts = {}) {
    answerModal<Timmiscurvetred>([texts](Timmiscurvetred* d) {
      for (std::size_t i = 0; i < texts.size() && i < d->edits.size(); ++i)
        d->edits[i]->setText(texts[i]);
      d->BitBtn1Click();
    });
    w->aggiornaClick();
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
  // The largest distance of a yellow pixel from the projected curve
  // (X, Y in pixels from the origin, y up, sampled finely), and their count.
  template <class F>
  std::pair<double, int> yellowSpread(F curve, double t0, double t1) {
    std::vector<std::pair<double, double>> pts;
    for (int k = 0; k <= 20000; ++k) pts.push_back(curve(t0 + (t1 - t0) * k / 20000));
    const QImage& img = w->backingImage();
    const int ox = w->width() / 2, oy = w->height() / 2;
    double worst = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y) == yellow) {
          ++n;
          double best = 1e9;
          for (const auto& [X, Y] : pts) best = std::min(best, std::hypot(x - ox - X, oy - y - Y));
          worst = std::max(worst, best);
        }
    return {worst, n};
  }

  ModalAnswers modals;
  std::vector<QString> boxes;
  ScopedMessageHook hook{[this](const platform::MessageRequest& r) {
    boxes.push_back(r.text);
    return platform::Ok;
  }};
};

// The projection at 51 pixels a unit (the test's 1024-pixel screen):
// X = 51 cos 22.5° (y - x), Y = 51 (z - sin 22.5° (x + y)).
std::pair<double, double> projected(double x, double y, double z) {
  const double c = std::cos(M_PI / 8), s = std::sin(M_PI / 8);
  return {51 * c * (y - x), 51 * (z - s * (x + y))};
}

}  // namespace

TEST_F(FcurvetredWindow, TheDefaultHelixOverTheAxes) {
  EXPECT_FALSE(toolClosed[32]);
  EXPECT_FALSE(w->disegna->isEnabled());
  EXPECT_TRUE(showAxes);
  EXPECT_EQ(divisionCount, 20);
  answerModal<Timmiscurvetred>([](Timmiscurvetred* d) {
    EXPECT_EQ(d->edits.size(), 5u);
    EXPECT_EQ(d->edits[2]->text(), QStringLiteral("0,1 t"));
    EXPECT_EQ(d->edits[3]->text(), QStringLiteral("- 8 pi"));
    EXPECT_EQ(d->coordinatecb->currentIndex(), 0);
    EXPECT_EQ(d->coordinatecb->count(), 3);
    saveToGallery(d, QStringLiteral("graphs-fcurvetred-dialog"));
    d->BitBtn1Click();
  });
  w->aggiornaClick();
  ASSERT_TRUE(w->disegna->isEnabled());
  EXPECT_EQ(w->Label1->text(), QStringLiteral("x = 2 cos t  "));
  EXPECT_TRUE(w->Label5->isVisibleTo(w));
  const int beeps = platform::beepCount();
  EXPECT_EQ(draw(), 202);  // 201 samples and the end
  EXPECT_EQ(platform::beepCount(), beeps + 1);
  EXPECT_TRUE(graphReady);
  EXPECT_FALSE(w->disegna->isEnabled());  // the next drawing needs the dialog
  const auto [worst, n] =
      yellowSpread([](double t) { return projected(2 * std::cos(t), 2 * std::sin(t), 0.1 * t); },
                   -8 * M_PI, 10 * M_PI);
  EXPECT_GT(n, 1500);
  EXPECT_LE(worst, 2.0);  // chords of 0.28 rad on a radius of 100 pixels: 1 pixel, and the rounding
  EXPECT_EQ(w->backingImage().pixelColor(w->width() / 2, 5), silver);  // the z axis
  saveToGallery(w, QStringLiteral("graphs-fcurvetred-helix"));
}

TEST_F(FcurvetredWindow, AnotherKindOpensTheDialogAgainOnItsFirstExample) {
  // Cancel after a change of kind commits nothing.
  answerModal<Timmiscurvetred>([](Timmiscurvetred* d) {
    answerModal<Timmiscurvetred>([](Timmiscurvetred* e) {
      EXPECT_EQ(e->coordinatecb->currentIndex(), 1);
      e->reject();
    });
    d->coordinatecb->setCurrentIndex(1);
  });
  w->aggiornaClick();
  EXPECT_EQ(modals.answered(), 2);
  EXPECT_EQ(w->texts().kind, 0);
  EXPECT_FALSE(w->disegna->isEnabled());

  // Cylindrical: its first example, the helix r = 3, z = 0.15 t.
  answerModal<Timmiscurvetred>([](Timmiscurvetred* d) {
    answerModal<Timmiscurvetred>([](Timmiscurvetred* e) {
      EXPECT_EQ(e->edits.size(), 4u);
      EXPECT_EQ(e->nome->text(), QStringLiteral("3"));
      EXPECT_EQ(e->bis->text(), QStringLiteral("0,15 t"));
      EXPECT_EQ(e->Edit1->text(), QStringLiteral("-8 pi"));
      EXPECT_EQ(e->UpDown1->value(), 50);
      saveToGallery(e, QStringLiteral("graphs-fcurvetred-dialog-cylindrical"));
      e->BitBtn1Click();
    });
    d->coordinatecb->setCurrentIndex(1);
  });
  w->aggiornaClick();
  EXPECT_EQ(w->texts().kind, 1);
  EXPECT_EQ(w->texts().texts[2], "0");
  EXPECT_FALSE(w->Label5->isVisibleTo(w));
  EXPECT_EQ(divisionCount, 50);
  EXPECT_EQ(draw(), 502);
  const auto [worst, n] =
      yellowSpread([](double t) { return projected(3 * std::cos(t), 3 * std::sin(t), 0.15 * t); },
                   -8 * M_PI, 8 * M_PI);
  EXPECT_GT(n, 2000);
  EXPECT_LE(worst, 1.5);
  saveToGallery(w, QStringLiteral("graphs-fcurvetred-cylindrical-helix"));

  // Spherical: the clelia r = 3, phi = 5 t.
  answerModal<Timmiscurvetred>([](Timmiscurvetred* d) {
    answerModal<Timmiscurvetred>([](Timmiscurvetred* e) {
      e->esempi->setCurrentIndex(2);
      e->BitBtn1Click();
    });
    d->coordinatecb->setCurrentIndex(2);
  });
  w->aggiornaClick();
  EXPECT_EQ(w->texts().kind, 2);
  draw();
  const auto [worst2, n2] = yellowSpread(
      [](double t) {
        return projected(3 * std::sin(5 * t) * std::cos(t), 3 * std::sin(5 * t) * std::sin(t),
                         3 * std::cos(5 * t));
      },
      0, 2 * M_PI);
  EXPECT_GT(n2, 1000);
  EXPECT_LE(worst2, 1.5);
  saveToGallery(w, QStringLiteral("graphs-fcurvetred-spherical-clelia"));
}

TEST_F(FcurvetredWindow, OverlayFailuresAndStops) {
  confirm();
  draw();
  const int first = countColour(w->backingImage(), w->rect(), yellow);
  // sovra down: the next curve goes over the first, without axes.
  w->sovra->setChecked(true);
  w->sovraClick();
  EXPECT_FALSE(showAxes);
  confirm({QStringLiteral("3 cos t"), QStringLiteral("3 sin t"), QStringLiteral("0"),
           QStringLiteral("0"), QStringLiteral("2 pi")});
  draw();
  EXPECT_GT(countColour(w->backingImage(), w->rect(), yellow), first + 500);
  saveToGallery(w, QStringLiteral("graphs-fcurvetred-overlay"));
  w->sovra->setChecked(false);
  w->sovraClick();
  EXPECT_TRUE(showAxes);

  // tmin 1/0: "Error" in Label2 with a beep; disegna given back.
  confirm({QStringLiteral("t"), QStringLiteral("t"), QStringLiteral("t"), QStringLiteral("1/0"),
           QStringLiteral("1")});
  const int beeps = platform::beepCount();
  w->disegnaClick();
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_EQ(platform::beepCount(), beeps + 1);
  EXPECT_EQ(w->Label2->text(), QString::fromLatin1(hintTexts[156].c_str()));
  EXPECT_TRUE(w->disegna->isEnabled());

  // The dialog opened during a drawing ends it; an activation disarms.
  confirm();
  w->disegnaClick();
  platform::TickSource::advanceTicks(5);
  answerModal<Timmiscurvetred>([](Timmiscurvetred* d) { d->reject(); });
  w->aggiornaClick();
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_FALSE(w->progressivo->isVisible());
  confirm();
  w->FormActivate();
  w->disegnaClick();
  EXPECT_FALSE(w->Timer1->enabled());

  // A value beyond Single: one box, the drawing stopped.
  confirm({QStringLiteral("exp(t)"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
           QStringLiteral("100")});
  draw();
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_FALSE(w->progressivo->isVisible());
  // x beyond Single at tmin: one box at the start, the draw button given back.
  confirm({QStringLiteral("exp(t)"), QStringLiteral("0"), QStringLiteral("0"),
           QStringLiteral("100"), QStringLiteral("101")});
  w->disegna->click();
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_FALSE(w->Timer1->enabled());
  EXPECT_TRUE(w->disegna->isEnabled());
}
