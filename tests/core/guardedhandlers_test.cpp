/*
 * Checks that handlers attached with onClick and onChange may throw without the exception leaving
 * the widget's signal. The fixture wraps a failing action in a handler that counts its runs, and a
 * hook answers each message box with Ok, so no box waits for a user. The tests then read the
 * recorded messages and the error count, which outlive a single test and are therefore reset
 * before and after each one.
 */
#include "core/guardedhandlers.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <stdexcept>

#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "support/hooks.h"

namespace {

class GuardedHandlers : public ::testing::Test {
 protected:
  void SetUp() override { platform::resetServiceRecords(); }
  void TearDown() override { platform::resetServiceRecords(); }

  // A handler that fails while `failing` holds and counts its runs.
  std::function<void()> handler(std::function<void()> fail) {
    return [this, fail] {
      // Counted before the throw, so a failed run counts too: one failing and one good click give
      // 2.
      ++runs;
      if (failing) fail();
    };
  }

  ScopedMessageHook boxes{[](const platform::MessageRequest&) { return platform::Ok; }};
  QWidget window;
  int runs = 0;
  bool failing = true;
};

}  // namespace

TEST_F(GuardedHandlers, AThrowingClickShowsOneBoxAndTheButtonWorksAfter) {
  auto* b = new QToolButton(&window);
  onClick(b, &window, handler([] { platform::raiseRuntimeError(platform::kFloatOverflow); }));
  // Nothing leaves the click: the box is shown, the handler ends there.
  EXPECT_NO_THROW(b->click());
  EXPECT_EQ(platform::runtimeErrorCount(), 1);
  ASSERT_EQ(platform::shownMessages().size(), 1u);
  EXPECT_EQ(platform::shownMessages()[0].text, QStringLiteral("Floating point overflow."));
  EXPECT_EQ(platform::shownMessages()[0].kind, platform::MessageKind::Error);
  failing = false;
  b->click();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(platform::runtimeErrorCount(), 1);
  EXPECT_EQ(platform::shownMessages().size(), 1u);
}

TEST_F(GuardedHandlers, UpDownsCombosAndOtherErrorsAreGuardedAlike) {
  auto* updown = new QSpinBox(&window);
  updown->setRange(0, 10);
  auto* combo = new QComboBox(&window);
  combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  onChange(updown, &window,
           handler([] { platform::raiseRuntimeError(platform::kRangeCheckError); }));
  onChange(combo, &window,
           handler([] { throw std::out_of_range("List index out of bounds (7)"); }));
  // Qt signals a change only when the value differs, so each step moves: the spin box goes 0, 3, 4
  // and the combo box 0, 2, 1, which makes four runs.
  EXPECT_NO_THROW(updown->setValue(3));
  EXPECT_NO_THROW(combo->setCurrentIndex(2));
  EXPECT_EQ(platform::runtimeErrorCount(), 2);
  ASSERT_EQ(platform::shownMessages().size(), 2u);
  EXPECT_EQ(platform::shownMessages()[0].text, QStringLiteral("Range check error."));
  EXPECT_EQ(platform::shownMessages()[1].text, QStringLiteral("List index out of bounds (7)"));
  failing = false;
  updown->setValue(4);
  combo->setCurrentIndex(1);
  EXPECT_EQ(runs, 4);
  EXPECT_EQ(platform::runtimeErrorCount(), 2);
}

TEST_F(GuardedHandlers, TheConnectionEndsWithItsContext) {
  auto* b = new QToolButton(&window);
  {
    // Destroyed at the end of the block while the button lives on, so the click below finds no
    // connection.
    QObject context;
    onClick(b, &context, [this] { ++runs; });
  }
  b->click();
  EXPECT_EQ(runs, 0);
}
