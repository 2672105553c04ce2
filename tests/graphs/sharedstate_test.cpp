#include <gtest/gtest.h>

#include "core/vgenerale.h"
#include "graphs/funzxpoli.h"

// The function graph's own shared state goes back with every other unit's.
TEST(GraphSharedState, FunctionTextAndDialogHintsReset) {
  graphs::graphFunctionText = "sin x";
  graphs::fpoliDialogHints.stored = false;
  graphs::fpoliDialogHints.firstOpening = false;
  coefTexts[0] = "3";
  resetSharedState();
  EXPECT_EQ(graphs::graphFunctionText, "x^3 + 2x^2 - x - 2");
  EXPECT_TRUE(graphs::fpoliDialogHints.stored);
  EXPECT_TRUE(graphs::fpoliDialogHints.firstOpening);
  EXPECT_EQ(coefTexts[0], "");
}
