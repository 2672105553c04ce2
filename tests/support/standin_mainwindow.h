// A stand-in for the main window, for tests of a tool window on its own:
// the program's ImageList1, no client area, and the background picture's
// state as the tools leave it.
#pragma once

#include "core/strumento.h"
#include "core/vgenerale.h"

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
