// The calculus windows opened from the menu: the activation that comes with
// the opening and the first paint meet in the order the windows need.
#include <QAction>
#include <QComboBox>
#include <QToolButton>

#include "calculus/derivata.h"
#include "calculus/poligoni.h"
#include "calculus/trapezoidi.h"
#include "cvr_fixture.h"
#include "platform/services.h"

namespace {

template <class T>
T* openFromMenu(Tcalvorum* w, const char* item) {
  QApplication::processEvents();  // the frame at its size first
  w->menuItem(QLatin1String(item))->trigger();
  QApplication::processEvents();
  return qobject_cast<T*>(w->toolWindow(toolIndexOfMenuItem(QLatin1String(item))));
}

}  // namespace

TEST_F(MainWindowTest, TheStripsOpenOnTwoStripsWithTheirSums) {
  Tcalvorum* w = makeFrame();
  auto* trap = openFromMenu<calculus::Ttrap>(w, "Integrale1");
  ASSERT_NE(trap, nullptr);
  EXPECT_EQ(trap->model.n, 2);
  // The sums of the two strips drawn, not the reset's single strip.
  calculus::TrapModel expected;
  expected.create(trap->width(), trap->height(), platform::screenWidth());
  expected.reset(0, trap->width());
  expected.step(0, trap->width(), trap->height());
  EXPECT_EQ(trap->Panel3->text().toStdString(), expected.panels.lower);
  EXPECT_EQ(trap->Panel2->text().toStdString(), expected.panels.width);
  EXPECT_TRUE(trap->tipo->isEnabled());
  // Coming back from another window resets to one strip's sums.
  auto* poli = openFromMenu<calculus::Tpoli>(w, "Poligoni1");
  ASSERT_NE(poli, nullptr);
  poli->continuaClick();
  EXPECT_EQ(poli->model.n, 4);
  trap->bringToFront();
  QApplication::processEvents();
  EXPECT_FALSE(trap->tipo->isEnabled());
  poli->bringToFront();
  QApplication::processEvents();
  EXPECT_EQ(poli->model.n, 3);  // the perimeters reset on activation
  EXPECT_FALSE(poli->panels.Panel3->isVisible());
}

TEST_F(MainWindowTest, TheDerivativeOpensOnItsPicture) {
  Tcalvorum* w = makeFrame();
  auto* d = openFromMenu<calculus::Tderiv>(w, "Derivata1");
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->aggiorna->isEnabled());
  platform::TickSource::advanceTicks(2);
  EXPECT_FALSE(d->Timer1->enabled());
  EXPECT_TRUE(d->continua->isEnabled());
  d->continuaClick();
  EXPECT_TRUE(d->Panel3->isVisible());
  EXPECT_EQ(d->Panel8->text(), "x = 1.200000");
}
