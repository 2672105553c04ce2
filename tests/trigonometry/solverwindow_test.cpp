// The solver-window frame with a member of its own: a coefficient bar that
// shows from the start while ToolBar1 waits for the first full redraw, and
// the redraw rule run once per request.
#include "trigonometry/solverwindow.h"

#include <QSpinBox>
#include <QToolBar>

#include "core/colours.h"
#include "support/toolwindow.h"

using namespace trigonometry;

namespace {

class CoefficientMember : public SolverWindow {
 public:
  explicit CoefficientMember(QWidget* owner) : SolverWindow(28, colours::silver, owner) {
    ToolBar3 = addMemberToolBar("ToolBar3");
    pa = new QSpinBox;
    ToolBar3->addWidget(pa);
    finishFrame();
  }
  QToolBar* ToolBar3 = nullptr;
  QSpinBox* pa = nullptr;
  core::RedrawPending flag;
  int full = 0;
  int light = 0;
  void aggiornaClick() override {
    flag.request();
    formactivate();
  }

 protected:
  bool takePendingRedraw() override { return flag.activate(); }
  void fullRedraw() override {
    ++full;
    drawGraph(coefficientGraph(), sineIndex);
  }
  void lightRedraw() override { ++light; }
};

class SolverFrameWindowTest : public ToolWindowTest<CoefficientMember> {};

}  // namespace

TEST_F(SolverFrameWindowTest, AMemberBarShowsFromTheStartAndTheRedrawRunsOncePerRequest) {
  EXPECT_TRUE(w->ToolBar3->isVisibleTo(w.data()));
  EXPECT_FALSE(w->ToolBar1->isVisibleTo(w.data()));
  EXPECT_LT(w->ToolBar3->x(), w->ToolBar1->x());
  w->formactivate();
  w->formactivate();
  EXPECT_EQ(w->full, 1);
  EXPECT_EQ(w->light, 1);
  EXPECT_TRUE(w->ToolBar1->isVisibleTo(w.data()));
  EXPECT_EQ(w->graphBitmap().size(), QSize(510, 330));
  w->aggiornaClick();
  EXPECT_EQ(w->full, 2);
  EXPECT_EQ(w->light, 2);
}
