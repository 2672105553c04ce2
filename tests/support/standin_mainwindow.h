// A stand-in for the main window, for tests of a tool window on its own:
// the program's ImageList1, no client area, and the background picture's
// state as the tools leave it.
#pragma once

#include "core/strumento.h"
#include "core/vgenerale.h"
#include "platform/timer.h"
#include "support/hooks.h"

class StandInMainWindow : public MainWindowHost {
 public:
  StandInMainWindow() { images.loadBuiltIn(); }
  void hideBackground() override { background = false; }
  void showBackgroundIfIdle() override {
    for (int k = 1; k <= toolCount; ++k)
      if (!toolClosed[k]) return;
    background = true;
  }
  TImageList& ImageList1() override { return images; }
  QMdiArea* mdiArea() override { return nullptr; }
  QWidget* frame() override { return nullptr; }

  TImageList images;
  bool background = true;
};

// A fresh run for one tool window: start values, manual timer ticks, the
// stand-in as main window, and the tool size and bar metrics of the tests'
// 1024 x 768 desktop (13-pixel font).
inline void openToolDesktop(StandInMainWindow& host) {
  resetSharedState();
  useTestScreen();
  platform::TickSource::setManual(true);
  setMainWindow(&host);
  toolWidth = 1020;
  toolHeight = 660;
  const LayoutMetrics m = layoutMetricsFor(13);
  barHeight = m.barHeight;
  labelHeight = m.labelHeight;
  labelTop = m.labelTop;
}

inline void closeToolDesktop() {
  setMainWindow(nullptr);
  platform::TickSource::setManual(false);
  useTestScreen();
  resetSharedState();
}
