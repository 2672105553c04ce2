#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/timer.h"

using platform::TickSource;
using platform::WindowTimer;

namespace {

class ManualTicks : public ::testing::Test {
 protected:
  void SetUp() override {
    TickSource::setManual(true);
    platform::resetServiceRecords();
  }
  void TearDown() override { TickSource::setManual(false); }
};

}  // namespace

TEST_F(ManualTicks, IntervalsRoundUpToWholeSystemTicks) {
  // 64 ticks a second: a tick is 15.625 ms.
  for (int ms : {1, 10, 15, 16, 31, 32, 35, 47, 100, 200, 1000}) {
    int ticks = static_cast<int>(std::ceil(ms / 15.625));
    EXPECT_EQ(TickSource::ticksFor(ms), ticks) << ms;
    WindowTimer timer;
    int fired = 0;
    timer.setOnTimer([&] { ++fired; });
    timer.setInterval(ms);
    timer.setEnabled(true);
    TickSource::advanceTicks(128);
    EXPECT_EQ(fired, 128 / ticks) << ms;
  }
}

TEST_F(ManualTicks, ThirtyFiveMillisecondsFireOnEveryThirdTick) {
  WindowTimer timer(35, nullptr);
  int fired = 0;
  timer.setOnTimer([&] { ++fired; });
  timer.start();
  TickSource::advanceTicks(2);
  EXPECT_EQ(fired, 0);
  TickSource::advanceTicks(1);
  EXPECT_EQ(fired, 1);
  TickSource::advanceTicks(6);
  EXPECT_EQ(fired, 3);
  // Disabling and enabling again restarts the count; enabling an enabled
  // timer or giving it its own interval again does not.
  TickSource::advanceTicks(2);
  timer.setEnabled(false);
  timer.setEnabled(true);
  TickSource::advanceTicks(2);
  EXPECT_EQ(fired, 3);
  TickSource::advanceTicks(1);
  EXPECT_EQ(fired, 4);
  TickSource::advanceTicks(2);
  timer.setEnabled(true);
  timer.setInterval(35);
  TickSource::advanceTicks(1);
  EXPECT_EQ(fired, 5);
  // A new interval restarts it: 47 ms are four ticks.
  TickSource::advanceTicks(2);
  timer.setInterval(47);
  TickSource::advanceTicks(3);
  EXPECT_EQ(fired, 5);
  TickSource::advanceTicks(1);
  EXPECT_EQ(fired, 6);
}

TEST_F(ManualTicks, DisabledOrZeroIntervalNeverFires) {
  WindowTimer off(1, nullptr), zero(0, nullptr);
  int fired = 0;
  off.setOnTimer([&] { ++fired; });
  zero.setOnTimer([&] { ++fired; });
  zero.start();
  TickSource::advanceTicks(100);
  EXPECT_EQ(fired, 0);
}

TEST_F(ManualTicks, HandlersMayStopOrDeleteTimers) {
  auto doomed = std::make_unique<WindowTimer>(1, nullptr);
  WindowTimer stopper(1, nullptr);
  int stopperFired = 0;
  stopper.setOnTimer([&] {
    ++stopperFired;
    stopper.stop();
    doomed.reset();
  });
  int doomedFired = 0;
  doomed->setOnTimer([&] { ++doomedFired; });
  stopper.start();
  doomed->start();
  TickSource::advanceTicks(5);
  EXPECT_EQ(stopperFired, 1);
  EXPECT_LE(doomedFired, 1);
  EXPECT_EQ(doomed, nullptr);
}

TEST_F(ManualTicks, AnErrorInAHandlerStopsTheTimerBeforeItsOneBox) {
  WindowTimer timer(1, [] { platform::raiseRuntimeError(platform::kFloatOverflow); });
  // What the tool sees when it puts its buttons back: the timer already
  // stopped, no box yet.
  bool enabledWhenStopped = true;
  std::size_t boxesWhenStopped = 99;
  timer.setOnError([&] {
    enabledWhenStopped = timer.enabled();
    boxesWhenStopped = platform::shownMessages().size();
  });
  platform::clearShownMessages();
  timer.start();
  TickSource::advanceTicks(10);
  EXPECT_EQ(platform::runtimeErrorCount(), 1);
  EXPECT_FALSE(timer.enabled());
  EXPECT_FALSE(enabledWhenStopped);
  EXPECT_EQ(boxesWhenStopped, 0u);
  ASSERT_EQ(platform::shownMessages().size(), 1u);
  EXPECT_EQ(platform::shownMessages().back().text, QString("Floating point overflow."));
  EXPECT_EQ(platform::shownMessages().back().kind, platform::MessageKind::Error);
  EXPECT_EQ(timer.fireCount(), 1);
  // Started again, it fires again (and stops again at its error).
  timer.start();
  TickSource::advanceTicks(3);
  EXPECT_EQ(timer.fireCount(), 2);
  EXPECT_EQ(platform::runtimeErrorCount(), 2);
}

TEST_F(ManualTicks, ATimerStartedByAHandlerCountsFromTheNextTick) {
  // Whichever order the two timers are served in, the second one misses the
  // tick whose handler started it.
  for (bool laterTimerFirst : {false, true}) {
    auto first = std::make_unique<WindowTimer>();
    auto second = std::make_unique<WindowTimer>(35, nullptr);
    WindowTimer* starter = first.get();
    WindowTimer* started = second.get();
    if (laterTimerFirst) std::swap(starter, started);
    started->setInterval(35);
    int fired = 0;
    started->setOnTimer([&] { ++fired; });
    starter->setInterval(1);
    starter->setOnTimer([&] {
      starter->stop();
      started->start();
    });
    starter->start();
    TickSource::advanceTicks(1);  // starts the 35 ms timer
    TickSource::advanceTicks(2);
    EXPECT_EQ(fired, 0) << laterTimerFirst;
    TickSource::advanceTicks(1);
    EXPECT_EQ(fired, 1) << laterTimerFirst;
  }
}
