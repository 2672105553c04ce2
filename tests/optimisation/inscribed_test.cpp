// The windows of the inscribed-figure problems on a 1024 x 768 screen, in
// their 1020 x 660 client: opened, activated, stepped to the optimum and
// to the ends of the range.
#include "optimisation/inscribed.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

#include "optimisation/qusuqumath.h"
#include "platform/hints.h"
#include "support/gallery.h"
#include "support/toolwindow.h"

using namespace optimisation;

namespace {

const QColor white(255, 255, 255);
const QColor lime(0, 255, 0);
const QColor aqua(0, 255, 255);

// What each window shows, from its design and closed forms.
struct Expected {
  // Middle part of the saved picture's name; gallery() puts it between "optimisation-" and
  // "-window-".
  const char* gallery;
  const char* title;
  // Values of the spin box, not always the number on the label: the square in a square starts at
  // 25 and shows x = 153, because 128 is added.
  int min, max, start, optimum;
  // True where Up and Down step the value, false where Right and Left do.
  bool vertical;
  const char* statusName;
  // Latin-1 text, since \xB0 is the degree sign; compare it through QString::fromLatin1, as the
  // default conversion from char* expects UTF-8.
  const char* variableLabel;  // at the start
  const char* sLabel;         // "S = " at the optimum
  const char* formulaP;       // the bottom bar's Panel1, or nullptr
};

// Declared without a body, so a window type listed in Windows but lacking its own specialisation
// fails to link instead of running with empty data.
template <class W>
Expected expected();
template <>
Expected expected<Tretinsc>() {
  // The area comes from the rounded sides: 204 cos 45 = 144.2 gives 144, and 144 x 144 = 20736.
  return {"rectangle-in-a-circle",
          "Rectangle inscribed in a circumference",
          0,
          90,
          25,
          45,
          true,
          "Label8",
          "x = 25\xB0",
          "S = 20736",
          "P   =  4 r  (sin x  + cos x)"};
}
template <>
Expected expected<Ttrinsc>() {
  return {"triangle-in-a-circle",
          "Triangle inscribed in a circumference",
          0,
          90,
          4,
          30,
          true,
          "Label9",
          "x = 4\xB0",
          "S = 54162",
          "P   =  4 r  (cos x  + sin x cos x)"};
}
template <>
Expected expected<Ttrainsc>() {
  return {"trapezium-in-a-semicircle",
          "Trapezium inscribed in a semi-circumference",
          0,
          90,
          4,
          60,
          true,
          "Label9",
          "x = 4\xB0",
          "S = 54162",
          "P   =  2 r  (1 + 2  sin x/2  + cos x)"};
}
template <>
Expected expected<Trettang>() {
  // The range begins below zero, so a negative base is accepted. The optimum is the square: 128 x
  // 128 = 16384.
  return {"rectangle-of-given-perimeter",
          "Rectangle of given perimeter",
          -50,
          256,
          25,
          128,
          false,
          "sotto",
          "b = 25",
          "S = 16384",
          nullptr};
}
template <>
Expected expected<Tquinqu>() {
  // The optimum 0 puts the inner vertices at the midpoints, where the rounded side 181 gives 181 x
  // 181 = 32761.
  return {"square-in-a-square",
          "Square inscribed in a square",
          -128,
          128,
          25,
          0,
          false,
          "sotto",
          "x = 153",
          "S = 32761",
          nullptr};
}

template <class W>
class InscribedWindows : public ToolWindowTest<W> {
 protected:
  void key(int k) {
    // The event can live on the stack because sendEvent delivers it before returning and does not
    // take ownership.
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(this->w.data(), &e);
  }
  // The topmost row, in the graph half, where the colour shows.
  int topOf(QColor colour) {
    const QImage& img = this->w->backingImage();
    // Rows form the outer loop, so the first match is the topmost; -1 means the colour is absent.
    for (int y = 0; y < 330; ++y)
      for (int x = 512; x < 1020; ++x)
        if (img.pixelColor(x, y) == colour) return y;
    return -1;
  }
  QString gallery(const char* what) {
    return QStringLiteral("optimisation-%1-window-%2")
        .arg(QLatin1String(expected<W>().gallery), QLatin1String(what));
  }
};

using Windows = ::testing::Types<Tretinsc, Ttrinsc, Ttrainsc, Trettang, Tquinqu>;
// Runs each TYPED_TEST below once for each of the five window types.
TYPED_TEST_SUITE(InscribedWindows, Windows);

}  // namespace

TYPED_TEST(InscribedWindows, OpenWithTheirDesignAndDrawTheGraphAtTheActivation) {
  const Expected e = expected<TypeParam>();
  auto& w = this->w;
  EXPECT_EQ(w->windowTitle(), e.title);
  EXPECT_EQ(w->sposta->minimum(), e.min);
  EXPECT_EQ(w->sposta->maximum(), e.max);
  EXPECT_EQ(w->sposta->value(), e.start);
  EXPECT_EQ(w->statusLine->objectName(), e.statusName);
  // Only the angle problems have a formula bar, so a null formulaP also tells the two kinds of
  // window apart.
  const bool angle = e.formulaP != nullptr;
  // The variable is the first label, except in the square in a square, where the fixed side l
  // comes first.
  EXPECT_EQ(w->labels[angle ? 0 : (w->model.problem->k == kQuinqu ? 1 : 0)]->text(),
            QString::fromLatin1(e.variableLabel));
  if (angle) {
    ASSERT_NE(w->Panel1, nullptr);
    EXPECT_EQ(w->Panel1->text(), QString::fromLatin1(e.formulaP));
  } else {
    EXPECT_EQ(w->Panel1, nullptr);
  }
  // The panel of values centred on (3W div 4, 3H div 4).
  EXPECT_EQ(w->valuePanel->x(), 765 - 56);
  EXPECT_EQ(w->valuePanel->y(), 495 - w->model.problem->panelHeight / 2);
  EXPECT_EQ(w->valuePanel->width(), 113);
  EXPECT_EQ(w->graphBitmap().size(), QSize(510, 330));

  // Before the activation the graph is black; the figure is there.
  EXPECT_EQ(this->topOf(lime), -1);
  // The rectangle leaves out the border of the left half, so its white pixels cannot satisfy the
  // count on their own.
  EXPECT_GT(countColour(w->backingImage(), QRect(1, 1, 508, 658), white), 200);
  w->FormActivate();
  EXPECT_GT(this->topOf(lime), 0);
  EXPECT_GT(this->topOf(aqua), 0);
  saveToGallery(w.data(), this->gallery("start"));
}

TYPED_TEST(InscribedWindows, TheMarkerStandsUnderTheTopOrBottomOfTheCurvesAtTheOptimum) {
  const Expected e = expected<TypeParam>();
  auto& w = this->w;
  w->FormActivate();
  w->sposta->setValue(e.optimum);
  EXPECT_EQ(w->labels.back()->text(), QString::fromLatin1(e.sLabel));
  // Searches the labels by text, because the position of S' differs from problem to problem.
  const bool sameText = [&] {
    for (QLabel* l : w->labels)
      if (l->text() == QStringLiteral("S' = 0")) return true;
    return false;
  }();
  EXPECT_TRUE(sameText);
  // The white marker from its top down to the axis at its x.
  const QImage& img = w->backingImage();
  // Read after setValue, since the marker's column follows the current position.
  const int x = w->model.markerX();
  // The axis is at row 9 x 660 / 20 = 297, so this samples the row just above it.
  EXPECT_EQ(img.pixelColor(x, (9 * 660) / 20 - 1), white);
  EXPECT_EQ(img.pixelColor(x, 660 / w->frame().markerTopDivisor + 1), white);
  saveToGallery(w.data(), this->gallery("optimum"));
}

TYPED_TEST(InscribedWindows, TheirKeysStepWithinTheRangeAndRedraw) {
  const Expected e = expected<TypeParam>();
  auto& w = this->w;
  const int plus = e.vertical ? Qt::Key_Up : Qt::Key_Right;
  const int minus = e.vertical ? Qt::Key_Down : Qt::Key_Left;
  // An arrow from the other pair, which must leave the value alone.
  const int other = e.vertical ? Qt::Key_Right : Qt::Key_Up;
  this->key(plus);
  EXPECT_EQ(w->sposta->value(), e.start + 1);
  // The model must follow the spin box, because the labels and the figure are computed from it.
  EXPECT_EQ(w->model.v, e.start + 1);
  this->key(other);
  EXPECT_EQ(w->sposta->value(), e.start + 1);
  w->sposta->setValue(e.max);
  // Kept to show that a step past the end leaves the last label unchanged.
  const QString last = w->labels.back()->text();
  this->key(plus);
  EXPECT_EQ(w->sposta->value(), e.max);
  EXPECT_EQ(w->labels.back()->text(), last);
  w->sposta->setValue(e.min);
  this->key(minus);
  EXPECT_EQ(w->sposta->value(), e.min);
  EXPECT_EQ(w->model.v, e.min);
  // Nothing earlier in this test activates the window, and the graph stays black until then, so
  // the saved picture needs this call.
  w->FormActivate();
  saveToGallery(w.data(), this->gallery("least"));
}

TYPED_TEST(InscribedWindows, AResizeDrawsTheGraphAtTheNewSize) {
  auto& w = this->w;
  w->FormActivate();
  w->resize(800, 600);
  EXPECT_EQ(w->graphBitmap().size(), QSize(400, 300));
  // 600 is 3 x 800 / 4, the panel's new centre.
  EXPECT_EQ(w->valuePanel->x(), 600 - 56);
  // The frame of the figure half at its new right edge.
  EXPECT_EQ(w->backingImage().pixelColor(399, 20), white);
  // Lime in the new graph area shows that the curve was redrawn after the resize, with no second
  // activation.
  EXPECT_GT(countColour(w->backingImage(), QRect(402, 0, 398, 300), lime), 50);
}

// A plain TEST has no fixture, so it opens and closes the tool desktop itself.
TEST(InscribedWindow, TheHintsGoToTheStatusLine) {
  StandInMainWindow host;
  openToolDesktop(host);
  {
    Tquinqu w(nullptr);
    QLabel control;
    // The bar separates two parts of the hint; the status line shows the one after it.
    platform::setHint(&control, QStringLiteral("sposta|or use the keys"));
    platform::hintEntered(&control);
    EXPECT_EQ(w.statusLine->text(), "or use the keys");
  }
  closeToolDesktop();
}
