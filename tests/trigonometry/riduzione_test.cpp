/*
 * Drives the reduction window and the associated-arc window through their own widgets, then
 * compares label texts, model values and pixels of the backing image with what the angle calls
 * for. The reduction window needs two presses, one that locks the angle and draws it and one that
 * reduces it and frees the controls, while the associated-arc window does both in a single press.
 * Expected pixels come from trigonometry done here, not from the windows' model, so an error in
 * the model's drawing cannot hide in the expectation. The label texts expected after a press are
 * English, with "sin" rather than "sen".
 */
#include "trigonometry/riduzione.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>

#include "support/gallery.h"
#include "support/toolwindow.h"
#include "trigonometry/associati.h"

using namespace trigonometry;

namespace {

const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);
const QColor red(255, 0, 0);
const QColor fuchsia(255, 0, 255);
const QColor gray(128, 128, 128);

// Under the default rounding mode nearbyint takes a tie to the even neighbour, so 2.5 gives 2
// where std::round would give 3; a different rule could shift an expected pixel by one.
int rounded(double v) {
  return static_cast<int>(std::nearbyint(v));
}

// The point of an angle on the window's circle, by its own computation.
QPoint pointOf(const DiscFrame& f, int degrees, double fraction = 1.0) {
  // The circle is centred in the left half of the window, at a quarter of its width, and y is
  // subtracted because image rows grow downwards. With a radius of 204, 30 degrees gives 177 to
  // the right and 102 up.
  const double a = degrees * M_PI / 180;
  return {f.width / 4 + rounded(f.radius * fraction * std::cos(a)),
          f.height / 2 - rounded(f.radius * fraction * std::sin(a))};
}

class TriduciTest : public ToolWindowTest<Triduci> {
 protected:
  // Labels are numbered from 1 in these tests but stored from 0, so label(4) reads labels[3].
  // Direct uses of w->labels[2] therefore mean label 3.
  QString label(int i) const { return w->labels[static_cast<std::size_t>(i - 1)]->text(); }
  QRect leftHalf() const { return QRect(0, 0, w->width() / 2, w->height()); }
};

}  // namespace

// Before any press the window shows the disc and its axes without an angle. Labels 4 and 6 still
// hold "sen" and "tag", which the first press replaces.
TEST_F(TriduciTest, OpensOnTheFrameWithTheDesignTexts) {
  EXPECT_FALSE(toolClosed[riduciTool]);
  EXPECT_TRUE(w->framePainted());
  EXPECT_EQ(w->angolo->text(), "150");
  EXPECT_EQ(w->pangolo->value(), 150);
  EXPECT_EQ(w->quadrante->itemText(1), "1st octant");
  EXPECT_EQ(label(1), QString::fromUtf8("alfa = 150°"));
  EXPECT_EQ(label(2), QString::fromUtf8("alfa = 30°       1st quadrant"));
  EXPECT_EQ(label(4), "sen (150)");
  EXPECT_EQ(label(6), "tag (150)");
  EXPECT_FALSE(w->labels[2]->isVisibleTo(w));
  // The strip under the tool bar, half the window wide.
  EXPECT_EQ(w->Panel1->geometry(),
            QRect(0, w->ToolBar1->y() + w->ToolBar1->height(), w->width() / 2, 33));
  const DiscFrame f = w->model().frame;
  EXPECT_EQ(f.radius, 1024 / 5);
  // The circle through (W/4 + R, H/2 ± a few): white; the axes gray.
  const QImage& img = w->backingImage();
  EXPECT_GT(countColour(img, QRect(f.width / 4 + f.radius - 2, f.height / 2 - 10, 4, 20), white),
            0);
  // Halfway along the positive x axis the bare axis must show; once an angle is reduced, its red
  // cosine covers this stretch.
  EXPECT_EQ(img.pixelColor(f.width / 4 + f.radius / 2, f.height / 2), gray);
  EXPECT_EQ(countColour(img, leftHalf(), yellow), 0);
}

TEST_F(TriduciTest, TwoPressesLockThenReduceAndDraw) {
  const DiscFrame f = w->model().frame;
  w->tracciaClick();
  EXPECT_FALSE(w->pangolo->isEnabled());
  EXPECT_FALSE(w->quadrante->isEnabled());
  EXPECT_EQ(label(4), "sin (150)");
  EXPECT_EQ(label(6), "tan (150)");
  EXPECT_EQ(label(2), QString::fromUtf8("alfa = 30°       1st quadrant"));  // kept
  const QImage& img = w->backingImage();
  // The sine of 150 in yellow on the y axis, 2 pixels wide, half-way up.
  EXPECT_EQ(img.pixelColor(f.width / 4, f.height / 2 - f.radius / 4), yellow);
  // Red belongs to the reduced angle, which the first press does not draw yet.
  EXPECT_EQ(countColour(img, leftHalf(), red), 0);
  // Locked: the up-down is disabled, the model ignores a step.
  w->pangolo->setValue(151);
  // Disabling the spin box does not stop setValue from code, so this checks the model's own lock.
  // The next press must still reduce 150, not 151.
  EXPECT_EQ(w->model().alpha, 150);

  w->tracciaClick();
  EXPECT_TRUE(w->pangolo->isEnabled());
  EXPECT_TRUE(w->quadrante->isEnabled());
  EXPECT_EQ(label(4), "sin (150)  =  sin (30)");
  EXPECT_EQ(label(5), "cos (150)  =  - cos (30)");
  EXPECT_EQ(label(6), "tan (150)  =  - tan (30)");
  // The reduced angle: its cosine red along the x axis to Round(R cos 30).
  const QPoint p30 = pointOf(f, 30);
  // The image is held by reference, so it now shows the second press. The cosine of 30 is 177
  // pixels long at radius 204, and its midpoint lies about 88 right of the centre.
  EXPECT_EQ(img.pixelColor((f.width / 4 + p30.x()) / 2, f.height / 2), red);
  // This is the same pixel that was yellow after the first press, 51 above the centre: the sines
  // of 150 and 30 are equal, and the reduced one is drawn on top.
  EXPECT_EQ(img.pixelColor(f.width / 4, (f.height / 2 + p30.y()) / 2), fuchsia);
  saveToGallery(w.data(), "trigonometry-riduci-150");
}

// In octant mode 300 becomes 360 - 300 = 60, which is over 45, so it becomes 90 - 60 = 30 and sine
// and cosine change places.
TEST_F(TriduciTest, TheOctantAndTheWrap) {
  const DiscFrame f = w->model().frame;
  w->pangolo->setValue(300);
  EXPECT_EQ(w->angolo->text(), "300");
  w->quadrante->setCurrentIndex(1);
  w->tracciaClick();
  w->tracciaClick();
  EXPECT_TRUE(w->labels[2]->isVisibleTo(w));
  EXPECT_EQ(label(2), QString::fromUtf8("alfa = 60°       1st quadrant"));
  EXPECT_EQ(label(3), QString::fromUtf8("alfa = 30°       1st octant"));
  EXPECT_EQ(label(5), "cos (300)  =    sin (30)");
  const QImage& img = w->backingImage();
  const QPoint p30 = pointOf(f, 30);
  EXPECT_EQ(img.pixelColor((f.width / 4 + p30.x()) / 2, f.height / 2), red);
  saveToGallery(w.data(), "trigonometry-riduci-300-octant");

  // Back to the quadrant: Label3 hides at the next reduction.
  w->quadrante->setCurrentIndex(0);
  // The first press just locks the new choice; label 3 is hidden by the second, which does the
  // reduction.
  w->tracciaClick();
  w->tracciaClick();
  EXPECT_FALSE(w->labels[2]->isVisibleTo(w));

  // The angle runs from 91 to 359, and a step past either end comes out at the other. Box, text
  // and model must agree after the wrap.
  w->pangolo->setValue(359);
  w->pangolo->stepUp();
  EXPECT_EQ(w->pangolo->value(), 91);
  EXPECT_EQ(w->model().alpha, 91);
  EXPECT_EQ(w->angolo->text(), "91");
  w->pangolo->stepDown();
  EXPECT_EQ(w->model().alpha, 359);
}

TEST_F(TriduciTest, ACoveringWindowLeavesTheAnglesAndCloseMarksItClosed) {
  w->tracciaClick();
  // A value copy, so later painting in the window cannot change it.
  const QImage before = w->backingImage();
  w->hide();
  w->show();
  EXPECT_EQ(w->backingImage(), before);
  EXPECT_EQ(w->bitmapCount(), 0);
  w->close();
  EXPECT_TRUE(toolClosed[riduciTool]);
  // The deferred deletion waits in the event queue, and no event loop runs here to deliver it.
  // Once it is sent, w is null and must not be dereferenced.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

namespace {

class TarchiTest : public ToolWindowTest<Tarchi> {
 protected:
  QString label(int i) const { return w->labels[static_cast<std::size_t>(i - 1)]->text(); }
};

const QString alpha = QString(QChar(0x03B1));

}  // namespace

TEST_F(TarchiTest, DrawsTheAngleAndItsArcWithTheIdentities) {
  EXPECT_FALSE(toolClosed[archiTool]);
  EXPECT_EQ(w->quadrante->count(), 8);
  EXPECT_TRUE(w->quadrante->itemText(7).contains(alpha));
  EXPECT_EQ(label(1), QString::fromUtf8(" ") + alpha + QString::fromUtf8("  =  50°"));
  EXPECT_TRUE(label(4).isEmpty());
  EXPECT_EQ(w->sotto->height(), barHeight);
  const DiscFrame f = w->model().frame;
  EXPECT_EQ(f.axisTop, w->height() / 10);

  // One press draws both the angle and its arc; there is no locked state to leave.
  w->tracciaClick();
  EXPECT_EQ(label(4), "sin (40)  =    cos (50)");
  EXPECT_EQ(label(5), "cos (40)  =    sin (50)");
  EXPECT_EQ(label(6), "tan (40)  =    cotan (50)");
  EXPECT_TRUE(label(2).endsWith(QString::fromUtf8("=  40°")));
  const QImage& img = w->backingImage();
  // alpha: cosine white, sine yellow; the arc of 40: cosine fuchsia, sine red.
  const QPoint p40 = pointOf(f, 40);
  const QPoint p50 = pointOf(f, 50);
  // At radius 204 the red sine of 40 ends 131 above the axis and the yellow sine of 50 goes on to
  // 156, so yellow is visible just between those two heights.
  EXPECT_EQ(img.pixelColor(f.width / 4, (p40.y() + p50.y()) / 2), yellow);
  EXPECT_EQ(img.pixelColor(f.width / 4, (f.height / 2 + p40.y()) / 2), red);
  saveToGallery(w.data(), "trigonometry-archi-50-item0");

  w->quadrante->setCurrentIndex(7);
  w->tracciaClick();
  EXPECT_EQ(label(4), "sin (-50)  =  - sin (50)");
  EXPECT_EQ(label(5), "cos (-50)  =    cos (50)");
  EXPECT_EQ(label(6), "tan (-50)  =  - tan (50)");
  // The sine of -50 in red below the axis; the angle's sine above it again.
  const QPoint pm50 = pointOf(f, -50);
  EXPECT_EQ(img.pixelColor(f.width / 4, (f.height / 2 + pm50.y()) / 2), red);
  // About 58 above the axis, where the arc of 40 had left red. Yellow here shows that the earlier
  // arc was cleared.
  EXPECT_EQ(img.pixelColor(f.width / 4, (f.height / 2 + p50.y()) / 2 + 20), yellow);
  saveToGallery(w.data(), "trigonometry-archi-50-item7");

  // Every press clears the disc: nothing of -50 is left after 0.
  w->quadrante->setCurrentIndex(0);
  w->pangolo->setValue(90);
  // Here the angle runs from 0 to 90, so a step up from 90 gives 0.
  w->pangolo->stepUp();
  EXPECT_EQ(w->model().alpha, 0);
  w->tracciaClick();
  EXPECT_EQ(label(4), "sin (90)  =    cos (0)");
  // The sine of 90 points up, so red below the axis could only be left over from -50. Counting
  // starts 4 rows down to keep clear of strokes on the axis itself.
  EXPECT_EQ(countColour(img, QRect(0, f.height / 2 + 4, w->width() / 2, f.radius), red), 0);
}
