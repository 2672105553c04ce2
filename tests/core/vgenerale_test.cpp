#include <gtest/gtest.h>

#include "core/vgenerale.h"
#include "core/vgeneraleb.h"

TEST(SharedState, StartValues) {
  resetSharedState();
  EXPECT_EQ(language, 1);
  EXPECT_TRUE(showHints);
  for (int k = 1; k <= toolCount; ++k) EXPECT_TRUE(toolClosed[k]) << k;
  EXPECT_EQ(toolWidth, 445);
  EXPECT_EQ(toolHeight, 280);
  EXPECT_FALSE(largeFonts);
  EXPECT_FALSE(showGrid);
  EXPECT_EQ(scaleSteps[0], 10.0f);
  EXPECT_EQ(scaleSteps[6], 0.1f);
  EXPECT_EQ(coefValueA, 0);
}
