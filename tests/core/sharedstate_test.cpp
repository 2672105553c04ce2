#include "core/sharedstate.h"

#include <gtest/gtest.h>

#include "core/calcolatrice.h"
#include "core/configurazione.h"
#include "core/lingue.h"
#include "core/menutexts.h"
#include "core/strumento.h"
#include "core/texttables.h"
#include "core/vgenerale.h"
#include "core/vgeneraleb.h"
#include "core/vgeneralestato.h"

namespace {

int extraResets = 0;
int extraVariable = 0;
void resetExtra() {
  extraVariable = 0;
  ++extraResets;
}
// A unit of the test's own, registered as any unit does.
const SharedStateReset extraReset(resetExtra);

}  // namespace

// Every unit's shared variables, changed, come back with one call.
TEST(SharedState, OneCallResetsEveryUnit) {
  resetSharedState();
  calculatorMemory = 4.5L;
  calculatorMemoryText = " 4.5";
  coefValueA = 1;
  coefValueB = 2;
  coefValueC = 3;
  configRecord.hints = true;
  configRecord.language = 3;
  configRecord.fileName = "lingua.txt";
  languageLines = {"001Uno", "002Due"};
  hintTexts.setLoaded(0, "loaded");
  viewMode = 2;
  rotoAngle = 90;
  affineGrid = true;
  coefTexts[1] = "2x";
  expressionSlots[2] = "x+1";
  language = 3;
  calcResult = 7;
  extraVariable = 9;
  const int before = extraResets;

  resetSharedState();

  EXPECT_EQ(calculatorMemory, 0.0L);
  EXPECT_EQ(calculatorMemoryText, "");
  EXPECT_EQ(coefValueA, 0.0L);
  EXPECT_EQ(coefValueB, 0.0L);
  EXPECT_EQ(coefValueC, 0.0L);
  EXPECT_FALSE(configRecord.hints);
  EXPECT_EQ(configRecord.language, 1);
  EXPECT_EQ(configRecord.fileName, "");
  EXPECT_TRUE(languageLines.empty());
  EXPECT_EQ(hintTexts.cell(0, 3), "");
  EXPECT_EQ(viewMode, 0);
  EXPECT_EQ(rotoAngle, 0);
  EXPECT_FALSE(affineGrid);
  EXPECT_EQ(coefTexts[1], "");
  EXPECT_EQ(expressionSlots[2], "");
  EXPECT_EQ(language, 1);
  EXPECT_EQ(calcResult, 0.0L);
  EXPECT_EQ(extraVariable, 0);
  EXPECT_EQ(extraResets, before + 1);
}

// Each registered reset runs once per call, whatever the number of calls.
TEST(SharedState, EachResetRunsOncePerCall) {
  const int count = sharedStateResetCount();
  EXPECT_GE(count, 7);  // this test's, general, transformations, coefficients, calculator,
                        // configuration, languages, view mode
  const int before = extraResets;
  resetSharedState();
  resetSharedState();
  EXPECT_EQ(extraResets, before + 2);
  EXPECT_EQ(sharedStateResetCount(), count);
}
