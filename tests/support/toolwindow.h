// A tool window in a test: the shared state of a fresh run on a 1024 x 768
// screen, manual timer ticks, and a stand-in main window that offers
// ImageList1 (no client area: the window stands on its own); pixel
// counters for its pictures.
//
//   class TcombinaTest : public ToolWindowTest<Tcombina> {};
//   TEST_F(TcombinaTest, ...) { w->aggiornaClick(); countColour(w->backingImage(), r, yellow); }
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

// Pixels of a colour inside a rectangle of an image, and the others.
int countColour(const QImage& image, const QRect& r, QColor colour);
int countNot(const QImage& image, const QRect& r, QColor colour);

class ToolDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override { openToolDesktop(host); }
  void TearDown() override { closeToolDesktop(); }

  StandInMainWindow host;
};

// One open window of type W at a time; open() makes a fresh one.
template <class W>
class ToolWindowTest : public ToolDesktopTest {
 protected:
  void SetUp() override {
    ToolDesktopTest::SetUp();
    open();
  }
  void TearDown() override {
    delete w.data();
    ToolDesktopTest::TearDown();
  }
  void open() {
    delete w.data();
    w = new W(nullptr);
    w->show();
  }

  QPointer<W> w;
};
