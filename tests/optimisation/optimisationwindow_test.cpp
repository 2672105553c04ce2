// What the maximum-and-minimum windows share: the hint hook across two
// open tools, the error of a step and the bitmaps' lifetime.
#include "optimisation/optimisationwindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>

#include "optimisation/anvismax.h"
#include "optimisation/camrifl.h"
#include "optimisation/camrifr.h"
#include "optimisation/prisma.h"
#include "platform/hints.h"
#include "support/hooks.h"
#include "support/toolwindow.h"

using namespace optimisation;

namespace {

class FrameWindows : public ToolDesktopTest {};

// A frame window whose recompute fails.
class Failing : public Tcrifle {
 public:
  explicit Failing(QWidget* owner) : Tcrifle(owner) {}
  // Counts before it throws, so runs includes the failed attempts and can be compared with the
  // number of boxes.
  void ricalcola() override {
    ++runs;
    throw std::runtime_error("Overflow");
  }
  int runs = 0;
};

}  // namespace

TEST_F(FrameWindows, TheLaterToolReceivesTheHintsAndKeepsThemWhenTheEarlierCloses) {
  // A QPointer becomes null when its window is destroyed, so the deletes at the end do nothing for
  // a window that is already gone.
  QPointer<Tcrifle> first = new Tcrifle(nullptr);
  QPointer<Tvisione> second = new Tvisione(nullptr);
  EXPECT_EQ(first->statusLine->objectName(), "Label1");
  EXPECT_EQ(second->statusLine->objectName(), "Label6");
  QLabel control;
  // The part after the bar is the long hint, the one that goes to the status line.
  platform::setHint(&control, QStringLiteral("nuovo|disegna"));
  platform::hintEntered(&control);
  EXPECT_EQ(second->statusLine->text(), "disegna");
  EXPECT_TRUE(first->statusLine->text().isEmpty());
  first->close();
  // Closing the earlier tool must leave the hook alone, since the later one owns it by then.
  EXPECT_EQ(hintHookOwner(), second.data());
  // A different text shows that the hint was delivered again and is not left over from before the
  // close.
  platform::setHint(&control, QStringLiteral("nuovo|ancora"));
  platform::hintEntered(&control);
  EXPECT_EQ(second->statusLine->text(), "ancora");
  second->close();
  EXPECT_FALSE(platform::hasHintHandler());
  // Deferred deletions wait for the event loop, so they are delivered here by hand before the
  // pointers are used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete first.data();
  delete second.data();
}

TEST_F(FrameWindows, EachToolHasItsRowOfTheFrame) {
  struct Case {
    int k;
    const char* upDown;
    const char* status;
    int bitmaps;
  };
  // The prism has one bitmap because it draws no graph; the others keep a figure and a graph.
  for (const Case& c : {Case{kVisione, "sposta", "Label6", 2}, Case{kCrifle, "presi", "Label1", 2},
                        Case{kCrifra, "presi", "Label1", 2}, Case{kPrism, "presi", "sotto", 1}}) {
    std::unique_ptr<OptimisationWindow> w;
    if (c.k == kVisione) w = std::make_unique<Tvisione>(nullptr);
    if (c.k == kCrifle) w = std::make_unique<Tcrifle>(nullptr);
    if (c.k == kCrifra) w = std::make_unique<Tcrifra>(nullptr);
    if (c.k == kPrism) w = std::make_unique<Tprism>(nullptr);
    EXPECT_EQ(w->mainUpDown->objectName(), c.upDown) << c.k;
    EXPECT_EQ(w->statusLine->objectName(), c.status) << c.k;
    EXPECT_EQ(w->bitmapCount(), c.bitmaps) << c.k;
    EXPECT_FALSE(toolClosed[c.k]);
    // The figure takes half the width and the full height of the 1020 x 660 desktop.
    EXPECT_EQ(w->figureBitmap().size(), QSize(510, 660)) << c.k;
    EXPECT_EQ(hintHookOwner(), w.get());
    w->close();
    EXPECT_TRUE(toolClosed[c.k]);
    // The window object still exists after close(), so the released bitmap can be seen as a null
    // image.
    EXPECT_TRUE(w->figureBitmap().isNull());
  }
}

TEST_F(FrameWindows, AnErrorInAStepShowsOneBox) {
  int boxes = 0;
  // The hook answers Ok in place of a user, so no box waits for a click.
  ScopedMessageHook hook([&](const platform::MessageRequest&) {
    ++boxes;
    return platform::Ok;
  });
  Failing w(nullptr);
  w.show();
  QKeyEvent e(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &e);
  EXPECT_EQ(boxes, 1);
  // One key press must lead to one recompute. A key handler that recalculated in addition to the
  // spin box's change signal would give two runs and two boxes.
  EXPECT_EQ(w.runs, 1);
  // The value has to differ from the present one, as a spin box signals only a change.
  w.presi->setValue(200);
  EXPECT_EQ(boxes, 2);
  EXPECT_EQ(w.runs, 2);
}
