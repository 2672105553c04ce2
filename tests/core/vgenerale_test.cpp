/*
 * Checks that resetSharedState brings the shared globals back to their start values. The values
 * are checked after a first reset, then changed by muddle and checked again after a second, so
 * that a variable the reset forgets is caught. muddle and expectStartValues work as a pair: a
 * variable changed in one but missing from the other goes untested. A separate test fixes the
 * order of the scale steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/vgenerale.h"
#include "core/vgeneraleb.h"
#include "core/vgeneralestato.h"

namespace {

// Every shared variable away from its start value.
void muddle() {
  language = 3;
  showHints = false;
  toolClosed.fill(false);
  toolWidth = toolHeight = 900;
  barHeight = labelHeight = labelTop = 7;
  largeFonts = true;
  languageFileName = "cvrdeutsch.lng";
  splashTicks = 9;
  calcResult = 42;
  expressionText = "x";
  parseOk = true;
  variableMode = 3;
  errorText = "Sintax error";
  expressionSlots.fill("x@");
  xValue = yValue = 2;
  // About pi / 180, the factor from degrees to radians; the start value 1 leaves radians as they
  // are.
  angleFactor = 0.0174533f;
  pointDefined = true;
  showGrid = graphReady = graphChanged = showSymmetryCentre = true;
  symmetryKind = 4;
  dialogFirstActivation.fill(true);
  affineCoefTexts.fill("1");
  coefTexts.fill("1");
  arrowX.fill(1);
  arrowY.fill(1);
  symmetryCentreX = 10;
  symmetryCentreY = -5;
  symmetryImageReady = true;
  rotoOriginX = 1;
  rotoOriginY = -1;
  rotoAngle = 30;
  rotoNewAxes = rotoGraphChanged = rotoImageReady = true;
  affineCoefValues.fill(1);
  affineNewAxes = affineGrid = affineImageReady = true;
  showAxes = true;
  divisionCount = 20;
}

void expectStartValues() {
  // Settings of the run.
  EXPECT_EQ(language, 1);
  EXPECT_TRUE(showHints);
  // Tools are numbered from 1, so element 0 is not checked.
  for (int k = 1; k <= toolCount; ++k) EXPECT_TRUE(toolClosed[k]) << k;
  EXPECT_EQ(toolWidth, 445);
  EXPECT_EQ(toolHeight, 280);
  // muddle sets all three to 7, so a forgotten one leaves 7, 14 or 21 and the sum cannot cancel to
  // 0.
  EXPECT_EQ(barHeight + labelHeight + labelTop, 0);
  EXPECT_FALSE(largeFonts);
  EXPECT_TRUE(languageFileName.empty());
  EXPECT_EQ(splashTicks, 0);
  EXPECT_EQ(calcResult, 0);
  // The engine's interface: radians, nothing checked or compiled.
  EXPECT_TRUE(expressionText.empty());
  EXPECT_FALSE(parseOk);
  EXPECT_EQ(variableMode, 0);
  EXPECT_TRUE(errorText.empty());
  EXPECT_TRUE(std::all_of(expressionSlots.begin(), expressionSlots.end(),
                          [](const std::string& s) { return s.empty(); }));
  EXPECT_EQ(xValue, 0.0f);
  EXPECT_EQ(yValue, 0.0f);
  EXPECT_EQ(angleFactor, 1.0f);
  EXPECT_FALSE(pointDefined);
  // The plotting tools and their dialogs.
  EXPECT_FALSE(showGrid || graphReady || graphChanged || showSymmetryCentre);
  EXPECT_EQ(symmetryKind, 0);
  for (int k = 1; k <= 3; ++k) EXPECT_FALSE(dialogFirstActivation[k]) << k;
  for (const std::string& s : affineCoefTexts) EXPECT_TRUE(s.empty());
  for (const std::string& s : coefTexts) EXPECT_TRUE(s.empty());
  // Both arrays were filled with 1, so here too a leftover cannot cancel out.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(arrowX[k] + arrowY[k], 0.0f) << k;
  EXPECT_EQ(symmetryCentreX, 0);
  EXPECT_EQ(symmetryCentreY, 0);
  EXPECT_EQ(rotoOriginX, 0);
  EXPECT_EQ(rotoOriginY, 0);
  EXPECT_EQ(rotoAngle, 0);
  EXPECT_FALSE(symmetryImageReady || rotoNewAxes || rotoGraphChanged || rotoImageReady);
  for (float v : affineCoefValues) EXPECT_EQ(v, 0.0f);
  EXPECT_FALSE(affineNewAxes || affineGrid || affineImageReady);
  EXPECT_FALSE(showAxes);
  EXPECT_EQ(divisionCount, 0);
}

}  // namespace

TEST(SharedState, ScaleStepsAreTheComboItemsInOrder) {
  const Single expected[] = {10.0f, 5.0f, 2.0f, 1.0f, 0.5f, 0.2f, 0.1f};
  // An ASSERT, because the loop below would index past the shorter array if the sizes differed.
  ASSERT_EQ(scaleSteps.size(), std::size(expected));
  for (size_t k = 0; k < scaleSteps.size(); ++k) EXPECT_EQ(scaleSteps[k], expected[k]) << k;
}

TEST(SharedState, StartValuesAndAFreshStartRestoresThemAll) {
  // Earlier tests in the same program may have changed the globals, so the first check needs a
  // reset as well.
  resetSharedState();
  expectStartValues();
  muddle();
  resetSharedState();
  expectStartValues();
  // The coefficient values have no start value of their own beyond 0; the
  // solvers write theirs at creation.
  EXPECT_EQ(coefValueA + coefValueB + coefValueC, 0);
}
