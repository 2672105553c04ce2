// The elementary solvers opened from the menu: the activation that comes
// with the opening runs the full redraw at 25 degrees, once.
#include <QAction>
#include <QLabel>
#include <QSpinBox>
#include <QToolBar>

#include "core/vgeneraleb.h"
#include "cvr_fixture.h"
#include "trigonometry/disequa.h"
#include "trigonometry/disequalineari.h"
#include "trigonometry/disequasecgrado.h"
#include "trigonometry/disequatrig.h"
#include "trigonometry/equalineari.h"
#include "trigonometry/equasecgrado.h"
#include "trigonometry/equatrig.h"

namespace {

// The cast gives null when no window is open for the item or when it is of another class, so each
// caller asserts on the result before using it. The item must name an existing menu entry, since
// the action is used unchecked.
template <class T>
T* openFromMenu(Tcalvorum* w, const char* item) {
  QApplication::processEvents();
  QAction* a = w->menuItem(QLatin1String(item));
  // A disabled action ignores trigger(), which would show up later only as a null window; this
  // check names the item at fault.
  EXPECT_TRUE(a->isEnabled()) << item;
  a->trigger();
  QApplication::processEvents();
  return qobject_cast<T*>(w->toolWindow(toolIndexOfMenuItem(QLatin1String(item))));
}

}  // namespace

TEST_F(MainWindowTest, TheElementarySolversOpenDrawnAt25) {
  Tcalvorum* w = makeFrame();
  auto* equa = openFromMenu<trigonometry::Tequa>(w, "Equazionielementari1");
  ASSERT_NE(equa, nullptr);
  EXPECT_EQ(equa, trigonometry::equa.data());
  // Nothing pending means that the redraw had already run when openFromMenu returned.
  EXPECT_FALSE(equa->model.redraw().pending());
  EXPECT_TRUE(equa->ToolBar1->isVisibleTo(equa));
  EXPECT_EQ(equa->sposta->value(), 25);
  auto* disequa = openFromMenu<trigonometry::Tdisequatr>(w, "Disequazionielementari1");
  ASSERT_NE(disequa, nullptr);
  EXPECT_FALSE(disequa->model.redraw().pending());
  // Coming back to the first window only shows its picture again.
  equa->sposta->setValue(40);
  // 40 differs from the opening value 25, so an activation that started the window afresh would
  // show in the two checks below.
  equa->bringToFront();
  QApplication::processEvents();
  EXPECT_EQ(equa->sposta->value(), 40);
  EXPECT_EQ(equa->model.alpha(), 40);
}

// The linear solvers share a, b, c: a click in one is seen by the next run
// of the other. The algebraic inequalities keep their own.
TEST_F(MainWindowTest, TheLinearSolversAndTheInequalitiesOpenDrawn) {
  Tcalvorum* w = makeFrame();
  auto* equations = openFromMenu<trigonometry::Tequazionilineari>(w, "Equazionilineari1");
  ASSERT_NE(equations, nullptr);
  EXPECT_FALSE(equations->redraw().pending());
  EXPECT_TRUE(equations->ToolBar1->isVisibleTo(equations));
  auto* inequalities = openFromMenu<trigonometry::Tdisequazionilineari>(w, "Disequazionilineari1");
  ASSERT_NE(inequalities, nullptr);
  EXPECT_FALSE(inequalities->redraw().pending());
  // The spin boxes count in hundredths: -50 becomes -0.5.
  inequalities->pc->setValue(-50);
  EXPECT_EQ(coefValueC, -0.5L);
  equations->pa->setValue(101);
  // The discriminant is a² + b² - c², here 1.0201 + 2.25 - 0.25 = 3.0201. The 0.25 comes from the
  // -0.5 set in the other window, which this run picked up when a changed.
  EXPECT_EQ(equations->solution().discriminant, 1.01L * 1.01L + 2.25L - 0.25L);

  auto* algebra = openFromMenu<trigonometry::Tdisequazioni>(w, "Disequazioni1");
  ASSERT_NE(algebra, nullptr);
  QApplication::processEvents();
  EXPECT_TRUE(algebra->Label2->isVisibleTo(algebra));
  algebra->pa->setValue(200);
  // Still the 101 entered in the equations window; a write from the algebraic window would have
  // made it 2.
  EXPECT_EQ(coefValueA, 1.01L);
}

TEST_F(MainWindowTest, TheQuadraticEquationsOpenDrawnWithTheStartCoefficients) {
  Tcalvorum* w = makeFrame();
  auto* equa = openFromMenu<trigonometry::Tequasecondogrado>(w, "Equazionidi2secondogrado1");
  ASSERT_NE(equa, nullptr);
  EXPECT_EQ(equa, trigonometry::equasecondogrado.data());
  EXPECT_FALSE(equa->redraw().pending());
  EXPECT_TRUE(equa->ToolBar1->isVisibleTo(equa));
  EXPECT_EQ(equa->result().constructions.size(), 2u);
}

TEST_F(MainWindowTest, TwoCoefficientSolversShareTheCoefficientsTheLastCreationWrote) {
  Tcalvorum* w = makeFrame();
  auto* equa = openFromMenu<trigonometry::Tequasecondogrado>(w, "Equazionidi2secondogrado1");
  ASSERT_NE(equa, nullptr);
  // Moves a away from 1, so that the reset by the second window can be seen below.
  equa->pa->setValue(300);
  EXPECT_EQ(coefValueA, 3.0L);
  auto* disequa = openFromMenu<trigonometry::Tdisequasecondogrado>(w, "Disquazionidisecondogrado1");
  ASSERT_NE(disequa, nullptr);
  EXPECT_FALSE(disequa->redraw().pending());
  EXPECT_EQ(coefValueA, 1.0L);  // the new window's creation
  // The solution lies outside the roots 0.5 and 1. As a sine never exceeds 1, the upper part
  // shrinks from sin x >= 1 to the single value 1.
  EXPECT_EQ(disequa->result().labels[2], "sin x <= 0.50   U   sin x = 1.00");
}
