#include "calculus/poligoni.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

#include "calculuswindow.h"
#include "core/colours.h"
#include "platform/hints.h"
#include "support/gallery.h"

using namespace calculus;

namespace {

class TpoliTest : public CalculusWindowTest<Tpoli> {
 protected:
  // Steps until the step that draws n sides has run.
  void stepTo(int n) {
    for (int guard = 0; guard < 300 && w->model.n <= n; ++guard) {
      const int before = w->model.n;
      w->continuaClick();
      if (before == n) break;
    }
  }
  QColor at(int x, int y) const { return w->backingImage().pixelColor(x, y); }
};

}  // namespace

TEST_F(TpoliTest, OpensOnTheCircleWithItsValuesHidden) {
  EXPECT_FALSE(toolClosed[16]);
  EXPECT_EQ(w->windowTitle(), "Inscribed and circumscribed polygon (perimeter)");
  EXPECT_EQ(w->tipo->count(), 3);
  EXPECT_EQ(w->tipo->itemText(2), "inscribed and circumscribed");
  EXPECT_EQ(w->panels.Panel5->text(), "R = 1");
  EXPECT_TRUE(w->panels.Panel5->isVisible());
  for (QWidget* p :
       {static_cast<QWidget*>(w->panels.Panel1), static_cast<QWidget*>(w->panels.Panel3),
        static_cast<QWidget*>(w->panels.Panel8)})
    EXPECT_FALSE(p->isVisible());
  // The first paint: black left half, the white circle of radius 1008 div 5
  // = 201 about (252, 300).
  EXPECT_EQ(w->model.r, 201);
  EXPECT_EQ(at(252, 99), colours::white);
  EXPECT_EQ(at(252, 300), colours::black);
  // Panel1 at (W div 2 + W div 20, 181); Panel8 ends W div 20 from the
  // right edge, at least 124 wide.
  EXPECT_EQ(w->panels.Panel1->pos(), QPoint(554, 181));
  EXPECT_EQ(w->panels.Panel8->y(), 213);
  EXPECT_EQ(w->panels.Panel8->x() + w->panels.Panel8->width(), 1008 - 50);
  EXPECT_GE(w->panels.Panel8->width(), 124);
  EXPECT_EQ(w->panels.Panel8->height(), labelHeight);
}

TEST_F(TpoliTest, StepsShowThePerimetersAndTheirDistanceFromTheCircle) {
  struct Case {
    int kind, n;
    const char *value, *difference;
  };
  // 2n sin(pi/n) and 2n tan(pi/n) against 6.2831853.
  const Case cases[] = {{0, 3, "5.1961522", "1.0870331"},  {0, 4, "5.6568542", "0.6263311"},
                        {0, 6, "6.0000000", "0.2831853"},  {0, 200, "6.2829270", "0.0002583"},
                        {1, 4, "8.0000000", "1.7168147"},  {1, 6, "6.9282031", "0.6450178"},
                        {1, 200, "6.2837019", "0.0005166"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    w->tipo->setCurrentIndex(c.kind);
    w->formactivate();
    stepTo(c.n);
    const bool circ = c.kind == 1;
    EXPECT_EQ(w->panels.Panel2->text(), QString::number(c.n) + " sides");
    EXPECT_TRUE(w->panels.Panel1->isVisible());
    ValuePanel* value = circ ? w->panels.Panel4 : w->panels.Panel3;
    ValuePanel* distance = circ ? w->panels.Panel8 : w->panels.Panel7;
    EXPECT_TRUE(value->isVisible());
    EXPECT_FALSE((circ ? w->panels.Panel3 : w->panels.Panel4)->isVisible());
    EXPECT_EQ(value->text(), QString(circ ? "2p\" = " : "2p' = ") + c.value);
    EXPECT_EQ(distance->text(), QString(circ ? "2p\" - 2p = " : "2p - 2p' = ") + c.difference);
  }
  // n stays at 200: the next step shows the same polygon.
  EXPECT_EQ(w->model.n, 200);
  w->continuaClick();
  EXPECT_EQ(w->panels.Panel4->text(), "2p\" = 6.2837019");
}

TEST_F(TpoliTest, EnterStepsAndAChangeOfKindStartsAgain) {
  press(Qt::Key_Return);
  EXPECT_EQ(w->model.n, 4);
  EXPECT_EQ(w->panels.Panel3->text(), "2p' = 5.1961522");
  // The yellow triangle: its top vertex at (252, 99), its side below.
  EXPECT_EQ(w->backingImage().pixelColor(252, 300 - 100), colours::yellow);  // spoke to V_0
  w->tipo->setCurrentIndex(1);  // resets: values hidden, circumscribed from 4 sides
  EXPECT_EQ(w->model.n, 4);
  EXPECT_FALSE(w->panels.Panel3->isVisible());
  EXPECT_FALSE(w->panels.Panel2->isVisible());
  EXPECT_TRUE(w->tipo->isEnabled());
  press(Qt::Key_Return);
  EXPECT_EQ(w->panels.Panel4->text(), "2p\" = 8.0000000");
  // A covered window keeps its drawing: a repaint shows the backing picture.
  EXPECT_GT(countColour(w->backingImage(), QRect(0, 0, 504, 600), colours::aqua), 100);
}

TEST_F(TpoliTest, BothPolygonsAtSixSides) {
  w->tipo->setCurrentIndex(2);
  stepTo(6);
  EXPECT_EQ(w->panels.Panel3->text(), "2p' = 6.0000000");
  EXPECT_EQ(w->panels.Panel8->text(), "2p\" - 2p = 0.6450178");
  EXPECT_EQ(w->backingImage().pixelColor(339, 250), colours::yellow);
  EXPECT_EQ(w->backingImage().pixelColor(426, 200), colours::aqua);
  saveToGallery(w.data(), "calculus-poli-both-6");
  // The long hint of continua goes to the bottom bar.
  platform::hintEntered(w->continua);
  EXPECT_EQ(w->sottoCaption->text(), " we can use Enter");
  w->close();
  EXPECT_TRUE(toolClosed[16]);
}
