#include "graphs/funzsuper.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <cmath>

#include "core/colours.h"
#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/fimmisuper.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "support/gallery.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

using namespace graphs;

namespace {

class FsuperWindow : public ToolDesktopTest {
 protected:
  void SetUp() override {
    ToolDesktopTest::SetUp();
    showAxes = false;
    w = new Tfsuper(nullptr);
    w->show();
  }
  void TearDown() override {
    delete w.data();
    ToolDesktopTest::TearDown();
  }
  // The dialog answered with a formula (or an example), OK pressed.
  void confirm(const QString& formula, bool axes = false) {
    answerModal<Timmisuper>([&](Timmisuper* d) {
      d->nome->setText(formula);
      d->assi->setChecked(axes);
      d->BitBtn1Click();
    });
    w->aggiornaClick();
  }
  int draw() {
    w->BitBtn1Click();
    int n = 0;
    while (w->Timer2->enabled() && n < 20000) {
      platform::TickSource::advanceTicks(1);
      ++n;
    }
    return n;
  }
  // The pixel of (x, y, z) on the test's 1024-pixel screen: S = 1024 / 18,
  // the origin at the client centre.
  QPoint pixel(double x, double y, double z) const {
    const double s = 1024.0 / 18;
    return {w->width() / 2 + static_cast<int>(std::lround(s * (x - y))),
            w->height() / 2 - static_cast<int>(std::lround(s * (x + y + 2.5 * z) / 2))};
  }
  QColor at(QPoint p) const { return w->backingImage().pixelColor(p); }
  int count(QColor c) const { return countColour(w->backingImage(), w->rect(), c); }

  ModalAnswers modals;
  std::vector<QString> boxes;
  ScopedMessageHook hook{[this](const platform::MessageRequest& r) {
    boxes.push_back(r.text);
    return platform::Ok;
  }};
  QPointer<Tfsuper> w;
};

}  // namespace

TEST_F(FsuperWindow, CreatedWithItsDefaultsAndCancelCommitsNothing) {
  EXPECT_FALSE(toolClosed[12]);
  EXPECT_FALSE(w->disegna->isEnabled());
  EXPECT_FALSE(w->Label1->isVisible());
  EXPECT_FALSE(w->Bevel1->isVisible());
  EXPECT_FALSE(w->Progressivo->isVisible());
  EXPECT_EQ(w->risoluzione->count(), 2);
  EXPECT_EQ(w->colore->count(), 4);
  EXPECT_EQ(w->colore->itemText(3), QStringLiteral("yellow/green"));
  EXPECT_EQ(variableMode, 3);
  EXPECT_EQ(angleFactor, 1.0f);

  answerModal<Timmisuper>([](Timmisuper* d) {
    EXPECT_EQ(d->nome->text(), QStringLiteral("-1/(x^2 + y^2 + 2)"));
    EXPECT_FALSE(d->assi->isChecked());
    EXPECT_EQ(d->funzioni->count(), 8);
    EXPECT_EQ(d->funzioni->itemText(0), QStringLiteral("ellipsoid"));
    d->funzioni->setCurrentIndex(3);
    EXPECT_EQ(d->nome->text(), QStringLiteral("x^2 + y^2 - 3"));
    d->assi->setChecked(true);
    d->reject();
  });
  w->aggiornaClick();
  EXPECT_FALSE(showAxes);
  EXPECT_EQ(w->exampleIndex(), 0);
  EXPECT_EQ(w->surfaceText(), "-1/(x^2 + y^2 + 2)");
  EXPECT_FALSE(w->disegna->isEnabled());

  // An empty formula keeps the dialog open; the example and the axes come
  // with the OK.
  answerModal<Timmisuper>([](Timmisuper* d) {
    d->nome->setText(QString());
    d->BitBtn1Click();
    EXPECT_TRUE(d->Label1->isVisibleTo(d));
    EXPECT_EQ(d->Label1->text(), QStringLiteral("Stringa vuota"));
    saveToGallery(d, QStringLiteral("graphs-fsuper-dialog-error"));
    d->funzioni->setCurrentIndex(2);
    d->assi->setChecked(true);
    saveToGallery(d, QStringLiteral("graphs-fsuper-dialog"));
    d->BitBtn1Click();
  });
  graphReady = true;
  w->aggiornaClick();
  EXPECT_TRUE(w->disegna->isEnabled());
  EXPECT_TRUE(showAxes);
  EXPECT_FALSE(graphReady);
  EXPECT_EQ(w->exampleIndex(), 2);
  EXPECT_EQ(w->surfaceText(), "(x^2 - y^2)/4");
  EXPECT_EQ(w->Label1->text(), QStringLiteral("z = (x^2 - y^2)/4"));
  // The dialog shows the axes option as it is now.
  answerModal<Timmisuper>([](Timmisuper* d) {
    EXPECT_TRUE(d->assi->isChecked());
    EXPECT_EQ(d->funzioni->currentIndex(), 2);
    d->reject();
  });
  w->aggiornaClick();
}

TEST_F(FsuperWindow, TheSaddleOnItsProjectedPixelsWithTheAxisStubs) {
  confirm(QStringLiteral("(x^2 - y^2)/4"), true);
  const int beeps = platform::beepCount();
  EXPECT_EQ(draw(), 37 * 39 + 1);  // 37 rows of 38 samples and the row's advance, the end
  EXPECT_EQ(platform::beepCount(), beeps + 1);
  EXPECT_FALSE(w->Progressivo->isVisible());
  EXPECT_TRUE(w->Label1->isVisible());
  EXPECT_TRUE(w->Bevel1->isVisible());
  // Three corners of the square, a point of the back edge and of the mesh
  // (where a segment starts), in white (scheme 0).
  for (QPoint p : {pixel(2, 3, -1.25), pixel(-3, -2, 1.25), pixel(3, -3, 0), pixel(-3, 3, 0),
                   pixel(1, 0, 0.25), pixel(2, 1, 0.75), pixel(-1, 2, -0.75)})
    EXPECT_EQ(at(p), colours::white) << p.x() << "," << p.y();
  // The stubs in gray: the z axis below the surface's front corner.
  const int cx = w->width() / 2, h = w->height();
  EXPECT_EQ(at({cx, 9 * h / 10 - 2}), colours::gray);
  EXPECT_EQ(at({cx - w->width() / 5, h / 2 + w->width() / 10}), colours::gray);
  saveToGallery(w, QStringLiteral("graphs-fsuper-saddle-axes"));
}

TEST_F(FsuperWindow, HiddenLinesFillTheCellsInTheScheme) {
  w->colore->setCurrentIndex(1);  // red/maroon
  w->nascoste->setChecked(true);
  confirm(QStringLiteral("0.1 cos (6 rad(x^2 + y^2))"));
  draw();
  EXPECT_GT(count(QColor(128, 0, 0)), 100000);  // maroon cells
  EXPECT_GT(count(colours::red), 1000);
  EXPECT_GT(count(colours::white), 1000);  // x, y = -3, 0, 3
  saveToGallery(w, QStringLiteral("graphs-fsuper-waves-hidden"));

  // The front of the paraboloid hides the back of its bowl in yellow/green.
  w->colore->setCurrentIndex(3);
  confirm(QStringLiteral("x^2 + y^2 - 3"));
  draw();
  EXPECT_EQ(count(QColor(128, 0, 0)), 0);
  EXPECT_GT(count(QColor(0, 128, 0)), 100000);
  saveToGallery(w, QStringLiteral("graphs-fsuper-paraboloid-hidden"));
  w->nascoste->setChecked(false);
  draw();
  saveToGallery(w, QStringLiteral("graphs-fsuper-paraboloid-mesh"));
}

TEST_F(FsuperWindow, TheEllipsoidLiesFlatOutsideItsCircleAndHighResolution) {
  w->risoluzione->setCurrentIndex(1);
  confirm(QStringLiteral("rad(6 - x^2 - y^2)"));
  EXPECT_EQ(draw(), 74 * 75 + 1);
  EXPECT_EQ(at(pixel(0, 0, std::sqrt(6.0))), colours::white);  // the top
  EXPECT_EQ(at(pixel(-3, 3, 0)), colours::white);              // the left corner at z = 0
  EXPECT_EQ(at(pixel(-3, -3, 0)), colours::white);
  saveToGallery(w, QStringLiteral("graphs-fsuper-ellipsoid-high"));
}

TEST_F(FsuperWindow, OverlayKeepsThePictureAndANewDrawingClearsIt) {
  confirm(QStringLiteral("x - y"));
  draw();
  const QPoint planeTop = pixel(2, 0, 2);  // above the default surface
  ASSERT_EQ(at(planeTop), colours::white);
  w->sovra->setChecked(true);
  confirm(QStringLiteral("-1/(x^2 + y^2 + 2)"));
  draw();
  EXPECT_EQ(at(planeTop), colours::white);
  saveToGallery(w, QStringLiteral("graphs-fsuper-overlay"));
  w->sovra->setChecked(false);
  draw();
  EXPECT_EQ(at(planeTop), colours::black);
  saveToGallery(w, QStringLiteral("graphs-fsuper-default"));
}

TEST_F(FsuperWindow, StopsAndRefusals) {
  confirm(QStringLiteral("x + y"));
  // A confirmation stops a drawing still running.
  w->BitBtn1Click();
  platform::TickSource::advanceTicks(10);
  ASSERT_TRUE(w->Timer2->enabled());
  confirm(QStringLiteral("x + y"));
  EXPECT_FALSE(w->Timer2->enabled());
  EXPECT_FALSE(w->Progressivo->isVisible());

  // Deactivation abandons it; after an activation disegna only shows the
  // engine's text, with a beep, until a function is confirmed again.
  w->BitBtn1Click();
  platform::TickSource::advanceTicks(10);
  w->FormDeactivate();
  EXPECT_FALSE(w->Timer2->enabled());
  w->FormActivate();
  errorText = "Sintax error";
  const int beeps = platform::beepCount();
  w->BitBtn1Click();
  EXPECT_FALSE(w->Timer2->enabled());
  EXPECT_EQ(platform::beepCount(), beeps + 1);
  EXPECT_TRUE(w->Label2->isVisible());
  EXPECT_EQ(w->Label2->text(), QStringLiteral("Sintax error"));
  EXPECT_EQ(w->Label2->x() + w->Label2->width(), w->width() - 10);

  // A value beyond Single: one box, the drawing stopped.
  confirm(QStringLiteral("exp(40 x)"));
  EXPECT_FALSE(w->Label2->isVisible());
  draw();
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_FALSE(w->Timer2->enabled());
  EXPECT_FALSE(w->Progressivo->isVisible());
  EXPECT_FALSE(w->model().run().running());
  // The next drawing starts again.
  confirm(QStringLiteral("0"));
  EXPECT_EQ(draw(), 37 * 39 + 1);
  EXPECT_EQ(boxes.size(), 1u);
}
