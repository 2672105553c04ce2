#include "calculus/lpoligoni.h"

#include <QComboBox>

#include "calculuswindow.h"
#include "core/colours.h"
#include "support/gallery.h"

using namespace calculus;

namespace {

class TlatipoliTest : public CalculusWindowTest<Tlatipoli> {
 protected:
  void find(int kind, int tolerance) {
    if (w->tipo->currentIndex() != kind) w->tipo->setCurrentIndex(kind);
    w->ComboBox1->setCurrentIndex(tolerance);
    w->aggiornaClick();
  }
};

}  // namespace

TEST_F(TlatipoliTest, TheLeastNumberOfSidesForEachTolerance) {
  EXPECT_EQ(w->windowTitle(), "Number of sides");
  ASSERT_EQ(w->ComboBox1->count(), 9);
  EXPECT_EQ(w->ComboBox1->itemText(1), QString::fromUtf8("\u03b5 = 0,05"));
  // The least n with 2 pi - 2n sin(pi/n), or 2n tan(pi/n) - 2 pi, below e.
  const int inscribed[] = {11, 15, 33, 46, 102, 144, 322, 455, 1017};
  const int circumscribed[] = {15, 21, 46, 65, 144, 204, 455, 643, 1438};
  for (int i = 0; i < 9; ++i) {
    find(0, i);
    EXPECT_EQ(w->model.n, inscribed[i]) << i;
    find(1, i);
    EXPECT_EQ(w->model.n, circumscribed[i]) << i;
    EXPECT_EQ(w->panels.Panel2->text(), QString::number(circumscribed[i]) + " sides");
  }
  // The difference shown comes from the Single perimeter and 6.2831853.
  EXPECT_EQ(w->panels.Panel8->text(), "2p\" - 2p = 0.0000102");
}

TEST_F(TlatipoliTest, PanelsOfTheSearchAndOfTheOtherKind) {
  find(0, 0);
  EXPECT_EQ(w->panels.Panel3->text(), "2p' = 6.1981163");
  EXPECT_EQ(w->panels.Panel7->text(), "2p - 2p' = 0.0850690");
  EXPECT_TRUE(w->panels.Panel3->isVisible());
  // A change of kind hides every panel; the next search shows its own and
  // the tolerance alone hides nothing.
  w->tipo->setCurrentIndex(1);
  EXPECT_FALSE(w->panels.Panel3->isVisible());
  EXPECT_FALSE(w->panels.Panel1->isVisible());
  w->ComboBox1->setCurrentIndex(1);
  w->aggiornaClick();
  EXPECT_EQ(w->panels.Panel4->text(), "2p\" = 6.3304815");
  EXPECT_EQ(w->panels.Panel8->text(), "2p\" - 2p = 0.0472962");
  EXPECT_TRUE(w->panels.Panel4->isVisible());
  EXPECT_FALSE(w->panels.Panel3->isVisible());
  w->ComboBox1->setCurrentIndex(2);
  EXPECT_TRUE(w->panels.Panel4->isVisible());
  // No Enter here.
  press(Qt::Key_Return);
  EXPECT_EQ(w->model.n, 21);
  EXPECT_EQ(w->panels.Panel8->text(), "2p\" - 2p = 0.0472962");
}

TEST_F(TlatipoliTest, CircumscribedForOneTenth) {
  EXPECT_EQ(w->backingImage().pixelColor(252, 99), colours::white);  // the first paint
  find(1, 0);
  EXPECT_EQ(w->model.n, 15);
  EXPECT_EQ(w->backingImage().pixelColor(252, 99), colours::aqua);  // the top side touches
  saveToGallery(w.data(), "calculus-latipoli-circumscribed-0.1");
}
