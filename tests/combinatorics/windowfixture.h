// A tool window of the combinatorics tools in a test: the shared state of
// a fresh run on a 1024 x 768 screen, manual timer ticks, and a stand-in
// main window that offers ImageList1 (no client area: the window stands on
// its own).
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRect>

#include "core/strumento.h"
#include "core/vgenerale.h"
#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "support/standin_mainwindow.h"

class CombinatoricsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { openToolDesktop(host); }
  void TearDown() override { closeToolDesktop(); }

  // Pixels of a colour inside a rectangle of an image.
  static int countColour(const QImage& image, const QRect& r, QColor colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (image.valid(x, y) && QColor(image.pixel(x, y)).rgb() == colour.rgb()) ++n;
    return n;
  }
  static int countNot(const QImage& image, const QRect& r, QColor colour) {
    return r.width() * r.height() - countColour(image, r, colour);
  }

  StandInMainWindow host;
};

// One open window of type W at a time; open() makes a fresh one.
template <class W>
class ToolWindowTest : public CombinatoricsWindowTest {
 protected:
  void SetUp() override {
    CombinatoricsWindowTest::SetUp();
    open();
  }
  void TearDown() override {
    delete w.data();
    CombinatoricsWindowTest::TearDown();
  }
  void open() {
    delete w.data();
    w = new W(nullptr);
    w->show();
  }

  QPointer<W> w;
};
