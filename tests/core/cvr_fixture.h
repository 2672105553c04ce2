// The main window under test: a fresh window in an empty working folder,
// with the screen, the locale and the timer ticks fixed by the test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <memory>

#include "core/configurazione.h"
#include "core/cvr.h"
#include "core/lingue.h"
#include "core/vgenerale.h"
#include "platform/help.h"
#include "platform/hints.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "support/hooks.h"

// A small tool window: a bottom bar and a label.
class ShellTestTool : public Tstrumento {
 public:
  ShellTestTool(int k, QWidget* owner) : Tstrumento(k, owner) {
    sotto = new QLabel(this);
    sizeBottomBar(sotto, {});
  }
  QLabel* sotto;
};

class MainWindowTest : public ::testing::Test {
 protected:
  // Ticks to the credits (Timer3 fires on every tick: the 41st) and to the
  // frame (25 firings of Timer1, which fires on every third tick, 35 ms
  // against 15.625, and counts from the tick after the one that started it).
  static constexpr int ticksToCredits = 41;
  static constexpr int ticksToFrame = ticksToCredits + 25 * 3;

  void SetUp() override {
    previousFolder_ = QDir::currentPath();
    ASSERT_TRUE(folder_.isValid());
    QDir::setCurrent(folder_.path());
    resetSharedState();
    resetConfigRecord();
    resetLanguageTables();
    setSystemLocaleSource([this] { return localeId; });
    useTestScreen();
    platform::TickSource::setManual(true);
    platform::resetServiceRecords();
    platform::clearHelpRequests();
  }

  void TearDown() override {
    delete calvorum;
    calvorum = nullptr;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int k : overridden_) overrideToolFactory(k, nullptr);
    platform::setHintHandler(nullptr);
    platform::TickSource::setManual(false);
    useTestScreen();
    setSystemLocaleSource({});
    resetLanguageTables();
    resetSharedState();
    QDir::setCurrent(previousFolder_);
  }

  Tcalvorum* make() {
    calvorum = new Tcalvorum;
    calvorum->show();
    return calvorum;
  }
  Tcalvorum* makeFrame() {
    make();
    platform::TickSource::advanceTicks(ticksToFrame);
    return calvorum;
  }
  // Tool k opens the small test window.
  void useTestTool(int k) {
    overrideToolFactory(k, [k](QWidget* owner) { return new ShellTestTool(k, owner); });
    overridden_.push_back(k);
  }
  static void flush() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static bool backgroundShown() { return calvorum && !calvorum->Imsfondo->isHidden(); }

  int localeId = 1033;
  bool shellAnswer = true;
  ScopedShellHook shell_{[this](const QString&) { return shellAnswer; }};
  ScopedMessageHook boxes_{[](const platform::MessageRequest&) { return int(platform::Ok); }};

 private:
  QTemporaryDir folder_;
  QString previousFolder_;
  std::vector<int> overridden_;
};
