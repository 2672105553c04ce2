// A tool window of the combinatorics tools in a test: the shared state of
// a fresh run on a 1024 x 768 screen, manual timer ticks, no main window.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include "core/strumento.h"
#include "core/vgenerale.h"
#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/timer.h"

class CombinatoricsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    platform::setScreenSize(QSize(1024, 768));
    toolWidth = 1020;
    toolHeight = 660;
    const LayoutMetrics m = layoutMetricsFor(13);
    barHeight = m.barHeight;
    labelHeight = m.labelHeight;
    labelTop = m.labelTop;
    platform::TickSource::setManual(true);
  }
  void TearDown() override {
    platform::TickSource::setManual(false);
    platform::setScreenSize(QSize());
    resetSharedState();
  }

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
};
