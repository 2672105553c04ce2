// The elementary equations window on the test desktop (1020 x 660): the
// graph's origin on the form is (765, 165), 66 pixels per unit and 20 per
// radian, so the solution x = alpha + 2k pi stands at 765 + Round(20 x).
#include "trigonometry/equatrig.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>
#include <cmath>
#include <numbers>

#include "platform/fonts.h"
#include "platform/services.h"
#include "support/gallery.h"
#include "support/toolwindow.h"

using namespace trigonometry;

namespace {

const QColor lime(0, 255, 0);
const QColor aqua(0, 255, 255);
const QColor yellow(255, 255, 0);
const QColor silver(192, 192, 192);
const QColor black(0, 0, 0);

class TequaTest : public ToolWindowTest<Tequa> {
 protected:
  QString text(int n) const { return w->Label[static_cast<size_t>(n)]->text(); }
  bool shown(int n) const { return w->Label[static_cast<size_t>(n)]->isVisibleTo(w.data()); }
  static QString sym(const char* text) { return platform::symbolText(QString::fromUtf8(text)); }
  void choose(int item) {
    w->funzt->setCurrentIndex(item);
    w->aggiornaClick();
  }
  // Lime pixels of the column x over the graph, above the x axis.
  int limeInColumn(int x) const {
    return countColour(w->backingImage(), QRect(x, 0, 1, 165), lime);
  }
  // Columns of the graph with a dotted solution line (more than a few
  // lime pixels; the threshold gives one per column).
  int solutionColumns() const {
    int n = 0;
    for (int x = 510; x < 1020; ++x) n += limeInColumn(x) > 4 ? 1 : 0;
    return n;
  }
};

int graphX(double radians) {
  return 765 + static_cast<int>(std::nearbyint(20 * radians));
}

}  // namespace

TEST_F(TequaTest, NothingIsDrawnBeforeTheFirstActivationWhichDrawsAt25) {
  EXPECT_EQ(w->windowTitle(), "Base equations");
  EXPECT_FALSE(w->ToolBar1->isVisibleTo(w.data()));
  EXPECT_EQ(countNot(w->backingImage(), QRect(0, 0, 1020, 660), silver), 0);
  EXPECT_EQ(w->Panel2->text(), "sin x");
  EXPECT_EQ(text(1), " sin x = 0.42262 ");

  std::vector<QPoint> moves;
  auto saved = platform::setCursorPosHook([&](QPoint p) { moves.push_back(p); });
  w->sposta->setValue(60);  // no step while the full redraw is pending
  EXPECT_EQ(countNot(w->backingImage(), QRect(0, 0, 1020, 660), silver), 0);
  w->formactivate();
  platform::setCursorPosHook(std::move(saved));
  EXPECT_EQ(moves, (std::vector<QPoint>{QPoint(510, 66)}));
  EXPECT_FALSE(platform::hourglass());
  EXPECT_TRUE(w->ToolBar1->isVisibleTo(w.data()));
  EXPECT_EQ(w->Panel3->palette().color(QPalette::Window), black);
  EXPECT_EQ(w->sposta->value(), 25);
  EXPECT_EQ(w->model.alpha(), 25);
  EXPECT_EQ(text(2), QString::fromUtf8(" x = 25° + k 360°"));
  EXPECT_EQ(text(8), sym("5p/36 + 2Kp"));
  EXPECT_EQ(text(5), QString::fromUtf8(" x = 155° + k 360° "));
  EXPECT_EQ(text(9), sym("31p/36 + 2Kp"));
  // The threshold at 165 - Round(66 sin 25) = 137 and, after the light
  // redraw, the dotted lines at 25 and 155 degrees.
  EXPECT_EQ(w->backingImage().pixelColor(900, 137), lime);
  EXPECT_GT(limeInColumn(graphX(25 * std::numbers::pi / 180)), 5);
  EXPECT_GT(limeInColumn(graphX(155 * std::numbers::pi / 180)), 5);
  EXPECT_EQ(solutionColumns(), 5);
  // The arcs: aqua at 4R/3 and yellow at 7R/6 on the circle's left part.
  EXPECT_GT(countColour(w->backingImage(), QRect(0, 0, 510, 660), aqua), 20);
  EXPECT_GT(countColour(w->backingImage(), QRect(0, 0, 510, 660), yellow), 20);
  saveToGallery(w.data(), "trigonometry-equations-window-sin-25");

  // A later activation leaves the picture as it is.
  const QImage before = w->backingImage().copy();
  w->formactivate();
  EXPECT_EQ(w->backingImage(), before);
}

TEST_F(TequaTest, EachStepWritesTheFamiliesOfItsAngle) {
  w->formactivate();
  struct Case {
    int function;
    int alpha;
    const char* label1;
    const char* label2;
    const char* label8;
    const char* label5;  // nullptr: the second family hidden
    const char* label9;
  };
  const Case cases[] = {
      {sineIndex, -25, " sin x = -0.4226 ", " x = 335° + k 360°", "67p/36 + 2Kp",
       " x = 205° + k 360° ", "41p/36 + 2Kp"},
      {sineIndex, 90, " sin x = 1.00000 ", " x = 90° + k 360°", "p/2 + 2Kp", " x = 90° + k 360° ",
       "p/2 + 2Kp"},
      {sineIndex, -90, " sin x = -1.0000 ", " x = 270° + k 360°", "3p/2 + 2Kp",
       " x = 270° + k 360° ", "3p/2 + 2Kp"},
      {cosineIndex, 0, " cos x = 1.00000 ", " x = k 360°", " 2Kp", " x = k 360 ", " 2Kp"},
      {cosineIndex, 90, " cos x = 0.00000 ", " x = 90° + k 360° ", "p/2 + 2Kp",
       " x = 270° + k 360° ", "3p/2 + 2Kp"},
      {cosineIndex, 180, " cos x = -1.0000 ", " x = 180° + k 360° ", " p + 2Kp",
       " x = 180° + k 360° ", " p + 2Kp"},
      {tangentIndex, 180, " tan x = 0.00000 ", " x = 180° + k 180° ", "p/1 + Kp", nullptr, nullptr},
      {tangentIndex, 91, " tan x = -57.289 ", " x = 91° + k 180° ", "91p/180 + Kp", nullptr,
       nullptr},
      {tangentIndex, 90, "tan = inf", " Ø", "", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.function << " " << c.alpha);
    if (w->model.functionIndex() != c.function) choose(c.function);
    w->sposta->setValue(c.alpha);
    EXPECT_EQ(w->model.alpha(), c.alpha);
    EXPECT_EQ(text(1), QString::fromUtf8(c.label1));
    EXPECT_EQ(text(2), QString::fromUtf8(c.label2));
    EXPECT_EQ(text(8), sym(c.label8));
    // No solution: no " x =" and no multiple of pi.
    EXPECT_EQ(shown(7), *c.label8 != 0);
    EXPECT_EQ(shown(8), *c.label8 != 0);
    EXPECT_EQ(shown(5), c.label5 != nullptr);
    EXPECT_EQ(shown(9), c.label5 != nullptr);
    EXPECT_EQ(shown(10), c.label5 != nullptr);
    if (c.label5) {
      EXPECT_EQ(text(5), QString::fromUtf8(c.label5));
      EXPECT_EQ(text(9), sym(c.label9));
    }
  }
  // The tangent at 90: the threshold out of the window, no tangent segments
  // on the circle, and no solution: no dotted line at the asymptotes, no
  // arc to a solution direction.
  EXPECT_EQ(solutionColumns(), 0);
  EXPECT_LE(limeInColumn(graphX(std::numbers::pi / 2)), 4);
  const QRect circle(0, 0, 508, 660);
  EXPECT_EQ(countColour(w->backingImage(), circle, lime), 0);
  EXPECT_EQ(countColour(w->backingImage(), circle, aqua), 0);
  EXPECT_EQ(countColour(w->backingImage(), circle, yellow), 0);
  saveToGallery(w.data(), "trigonometry-equations-window-tan-90");
}

TEST_F(TequaTest, ChoosingAFunctionStartsAgainAt25WithItsRange) {
  w->formactivate();
  w->sposta->setValue(-70);
  choose(cosineIndex);
  EXPECT_EQ(w->Panel2->text(), "cos x");
  EXPECT_EQ(w->sposta->minimum(), 0);
  EXPECT_EQ(w->sposta->maximum(), 180);
  EXPECT_EQ(w->sposta->value(), 25);
  EXPECT_EQ(text(1), " cos x = 0.90631 ");
  EXPECT_EQ(text(5), QString::fromUtf8(" x = 335° + k 360° "));
  EXPECT_EQ(solutionColumns(), 6);  // alpha < 90: six lines
  w->sposta->setValue(120);
  saveToGallery(w.data(), "trigonometry-equations-window-cos-120");
  w->sposta->setValue(0);
  saveToGallery(w.data(), "trigonometry-equations-window-cos-0");
  w->sposta->setValue(180);
  saveToGallery(w.data(), "trigonometry-equations-window-cos-180");
  w->sposta->setValue(90);
  saveToGallery(w.data(), "trigonometry-equations-window-cos-90");

  choose(tangentIndex);
  EXPECT_EQ(w->sposta->maximum(), 180);
  EXPECT_EQ(w->sposta->value(), 25);
  EXPECT_FALSE(shown(5));
  w->sposta->setValue(0);
  EXPECT_EQ(text(8), sym(" Kp"));
  saveToGallery(w.data(), "trigonometry-equations-window-tan-0");
  w->sposta->setValue(180);
  saveToGallery(w.data(), "trigonometry-equations-window-tan-180");
  w->sposta->setValue(120);  // the family of -60 degrees
  saveToGallery(w.data(), "trigonometry-equations-window-tan-120");

  choose(sineIndex);
  EXPECT_EQ(w->sposta->minimum(), -90);
  EXPECT_TRUE(shown(5));
  for (int a : {-90, 0, 90}) {
    w->sposta->setValue(a);
    saveToGallery(w.data(), QStringLiteral("trigonometry-equations-window-sin-%1").arg(a));
  }
}

TEST_F(TequaTest, CloseFreesTheGraphBitmap) {
  w->formactivate();
  EXPECT_EQ(w->graphBitmap().size(), QSize(510, 330));
  const int live = Tstrumento::liveBitmapCount();
  w->close();
  EXPECT_TRUE(toolClosed[kEqua]);
  EXPECT_EQ(Tstrumento::liveBitmapCount(), live - 1);
}

TEST_F(TequaTest, ANewSizeRedrawsAtTheSameAngle) {
  w->formactivate();
  w->sposta->setValue(40);
  w->resize(800, 600);
  EXPECT_EQ(w->graphBitmap().size(), QSize(400, 300));
  EXPECT_EQ(w->model.alpha(), 40);
  // The threshold of sin 40 at 150 - Round(60 sin 40) = 111, up to 19W/20.
  EXPECT_EQ(w->backingImage().pixelColor(750, 111), lime);
  EXPECT_EQ(w->Panel1->geometry(), QRect(398, 600 - barHeight - 300, 402, 300));
}
