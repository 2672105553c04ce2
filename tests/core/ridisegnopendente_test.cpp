#include "core/ridisegnopendente.h"

#include <gtest/gtest.h>

using core::RedrawPending;

TEST(RedrawPending, OneFullRedrawPerRequest) {
  RedrawPending r;  // set at creation
  EXPECT_TRUE(r.pending());
  EXPECT_FALSE(r.drawnOnce());
  EXPECT_TRUE(r.activate());
  EXPECT_FALSE(r.pending());
  EXPECT_TRUE(r.drawnOnce());
  // Later activations (the window turned to again) draw nothing new.
  EXPECT_FALSE(r.activate());
  EXPECT_FALSE(r.activate());
  // New data: the next activation rebuilds the picture, once.
  r.request();
  r.request();
  EXPECT_TRUE(r.activate());
  EXPECT_FALSE(r.activate());
  EXPECT_TRUE(r.drawnOnce());
}

TEST(RedrawPending, PointerGoesToTheClientSizeAsScreenPoint) {
  EXPECT_EQ(RedrawPending::pointerTarget(1020, 705), (core::ScreenPoint{510, 70}));
  EXPECT_EQ(RedrawPending::pointerTarget(9, 9), (core::ScreenPoint{4, 0}));
}
