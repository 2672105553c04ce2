#include <gtest/gtest.h>

#include "core/engineprogram.h"
#include "core/vgenerale.h"
#include "graphs/enginefunction.h"
#include "graphs/entrychecks.h"

using namespace graphs;

namespace {

class EngineGlue : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    for (auto& s : expressionSlots) s.clear();
    angleFactor = 1;
  }
};

}  // namespace

TEST_F(EngineGlue, OneFunctionOkStoresTypedAndNormalisedTexts) {
  std::string stored = "old";
  expressionSlots[0] = "x";
  EXPECT_FALSE(verificaFunzione("", 1, 0, stored));
  EXPECT_EQ(errorText, "Stringa vuota");
  EXPECT_EQ(stored, "");
  EXPECT_EQ(expressionSlots[0], "x");  // the slot keeps its text

  ASSERT_TRUE(verificaFunzione("x^3 + 2x^2 - x - 2", 1, 0, stored));
  EXPECT_TRUE(parseOk);
  EXPECT_EQ(stored, "x^3 + 2x^2 - x - 2");
  EXPECT_NE(expressionSlots[0].find("2*x"), std::string::npos) << expressionSlots[0];
  ASSERT_TRUE(compileSlot(0));
  const struct { Single x, y; } cases[] = {{2, 12}, {-1, 0}, {0, -2}, {0.5f, -1.875f}};
  for (const auto& c : cases) {
    const Sample s = evaluateAt(c.x);
    EXPECT_TRUE(s.ok);
    EXPECT_FLOAT_EQ(s.value, c.y) << c.x;
  }
}

TEST_F(EngineGlue, FieldChecksAreSilentAndTheOkListsTheFailures) {
  std::string a, b;
  bool okA = false, okB = false;
  expressionSlots[0] = "old";
  verificaCampo("sin t", 2, okA);
  EXPECT_TRUE(okA);
  EXPECT_EQ(expressionSlots[0], "old");  // typing writes no slot
  EXPECT_FALSE(parseOk);                 // a field check never leaves parseOk set
  std::vector<EntryField> fields = {{"2t", 2, 0, &a, &okA, " in: x "},
                                    {"", 2, 1, &b, &okB, " in: y "}};
  std::string message;
  graphReady = true;
  EXPECT_FALSE(verificaCampi(fields, " Syntax error", message));
  EXPECT_EQ(message, " Syntax error in: y ");
  EXPECT_FALSE(graphReady);
  EXPECT_FALSE(parseOk);
  // A failing OK writes nothing: Cancel after it leaves every slot and text.
  EXPECT_EQ(expressionSlots[0], "old");
  EXPECT_EQ(a, "");
  fields[1].typed = "t^2";
  EXPECT_TRUE(verificaCampi(fields, " Syntax error", message));
  EXPECT_TRUE(parseOk);
  EXPECT_EQ(a, "2t");
  EXPECT_EQ(b, "t^2");
  // The engine's normalised texts (its variable is x in every mode).
  EXPECT_EQ(expressionSlots[0], "2*x");
  EXPECT_EQ(expressionSlots[1], "x^2");
}

TEST_F(EngineGlue, CoefficientsEvaluateAtOnce) {
  std::string stored;
  bool ok = false;
  Single v = 0;
  valutaCoefficiente("2*3+1", stored, ok, v);
  EXPECT_TRUE(ok);
  EXPECT_FLOAT_EQ(v, 7);
  EXPECT_FALSE(parseOk);
  valutaCoefficiente("1/0", stored, ok, v);
  EXPECT_FALSE(ok);
  EXPECT_EQ(errorText, "Division by 0");
  valutaCoefficiente("", stored, ok, v, "Void string");
  EXPECT_FALSE(ok);
  EXPECT_EQ(errorText, "Void string");
}

// Slot 2 holds another tool's formula (an interval end, a curve's tmin, a
// partial sum): a coefficient evaluated meanwhile leaves the slot, the
// tokens and the compiled program as they were.
TEST_F(EngineGlue, ACoefficientLeavesAnotherToolsFormulaAlone) {
  std::string stored;
  ASSERT_TRUE(verificaFunzione("x^2-1", 1, 2, stored));
  ASSERT_TRUE(compileSlot(2));
  const std::string slot = expressionSlots[2];
  const std::vector<std::string> tokens = tokenArray;
  const int count = tokenCountPlusOne;
  const auto program = engine::currentProgram();
  bool ok = false;
  Single v = 0;
  for (const char* coefficient : {"2*3+1", "1/0", "(2"}) {
    valutaCoefficiente(coefficient, stored, ok, v);
    EXPECT_EQ(expressionSlots[2], slot);
    EXPECT_EQ(tokenArray, tokens);
    EXPECT_EQ(tokenCountPlusOne, count);
    EXPECT_EQ(engine::currentProgram(), program);
    variableMode = 1;
    EXPECT_FLOAT_EQ(evaluateAt(3).value, 8);
  }
  valutaCoefficiente("2*3+1", stored, ok, v);
  EXPECT_FLOAT_EQ(v, 7);
}

TEST_F(EngineGlue, KeptExpressionSurvivesAnotherCompilation) {
  std::string stored;
  ASSERT_TRUE(verificaFunzione("x^2", 1, 0, stored));
  ASSERT_TRUE(compileSlot(0));
  KeptExpression kept;
  kept.capture();
  // Another tool confirms and compiles a different formula in the same slot.
  ASSERT_TRUE(verificaFunzione("x+100", 1, 0, stored));
  ASSERT_TRUE(compileSlot(0));
  {
    KeptExpression::Use use(kept);
    EXPECT_FLOAT_EQ(evaluateAt(3).value, 9);
  }
  // The other tool's compilation is back.
  EXPECT_FLOAT_EQ(evaluateAt(3).value, 103);
}
