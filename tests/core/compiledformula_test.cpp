// Compiled programs as values: a slot compiled again is found in the cache
// with the same outcome as a fresh compilation, a formula compiled apart
// leaves the engine's interface as it was, and compiling reads nothing of
// the caller's state.
#include "core/compiledformula.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/engineprogram.h"
#include "core/vgenerale.h"
#include "engine_fixture.h"

namespace {

using enginetest::Outcome;

class CompiledPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    angleFactor = 1;
  }
  void TearDown() override { engine::forceForm(engine::Form::Automatic); }
};

// What a caller sees after compiling a slot, and the values at a few
// samples.
struct SlotOutcome {
  bool ok = false;
  std::string error;
  std::vector<std::string> tokens;
  int count = 0;
  std::vector<Outcome> values;

  bool operator==(const SlotOutcome&) const = default;
};

const Single kSamples[] = {-2.5f, -1, -0.0f, 0, 0.5f, 3};

SlotOutcome compileAndRun(Byte slot, const std::string& text, Byte mode) {
  expressionSlots[slot] = text;
  variableMode = mode;
  parseOk = true;
  errorText = "before";
  SlotOutcome out;
  out.ok = compileExpressionSlot(slot);
  out.error = errorText;
  out.tokens = tokenArray;
  out.count = tokenCountPlusOne;
  for (Single x : kSamples) {
    xValue = x;
    yValue = 2 * x;
    out.values.push_back(enginetest::evaluateOn(true));
  }
  return out;
}

struct Case {
  const char* text;
  Byte mode;
};
const Case kCases[] = {
    {"x^2+1", 1}, {"x^2+1", 3},  {"2*3+1", 0}, {"sx*ox", 1},    {"(x", 1},         {"x)", 1},
    {"x^", 1},    {"(2+).5", 0}, {"l(x)", 1},  {"x*y-y^3", 3},  {"x+16777217", 1}, {"x*20", 1},
    {"1/0", 0},   {"r(0-x)", 1}, {"2^3^2", 0}, {"ex/(x-1)", 1},
};

// The same text compiled again, in another slot after other formulas: the
// same tokens, outcome and values as a compilation from an empty cache.
TEST_F(CompiledPrograms, TheCacheGivesWhatAFreshCompilationGives) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.text) + " mode " + std::to_string(c.mode));
    // A failing text leaves the tokens of the compilation before it.
    compileAndRun(5, "x-7", 1);
    engine::clearCompileCache();
    const SlotOutcome fresh = compileAndRun(3, c.text, c.mode);
    compileAndRun(6, "sx", 1);
    compileAndRun(4, "x-7", 1);
    const SlotOutcome again = compileAndRun(7, c.text, c.mode);
    EXPECT_EQ(again, fresh);
    // Once more in the same slot, which now ends in end marks.
    compileAndRun(4, "x-7", 1);
    variableMode = c.mode;
    parseOk = true;
    EXPECT_EQ(compileExpressionSlot(7), fresh.ok);
    EXPECT_EQ(tokenArray, fresh.tokens);
    EXPECT_EQ(expressionSlots[7], std::string(c.text) + "@@");
  }
}

// A slot whose text changes between two compilations compiles the new text.
TEST_F(CompiledPrograms, ARewrittenSlotCompilesItsNewText) {
  expressionSlots[0] = "x^2";
  variableMode = 1;
  parseOk = true;
  ASSERT_TRUE(compileExpressionSlot(0));
  xValue = 3;
  EXPECT_EQ(evaluatePostfix(valStack), 9.0f);
  expressionSlots[0] = "x^3";
  parseOk = true;
  ASSERT_TRUE(compileExpressionSlot(0));
  EXPECT_EQ(evaluatePostfix(valStack), 27.0f);
  EXPECT_EQ(tokenArray, (std::vector<std::string>{"", "^", "3", "x"}));
  // A text that begins as the cached one and goes on.
  expressionSlots[0] = "x^2@";
  parseOk = true;
  ASSERT_TRUE(compileExpressionSlot(0));
  EXPECT_EQ(evaluatePostfix(valStack), 9.0f);
  expressionSlots[0] = "x^2+x";
  parseOk = true;
  ASSERT_TRUE(compileExpressionSlot(0));
  EXPECT_EQ(evaluatePostfix(valStack), 12.0f);
}

// A formula of its own changes nothing the engine's interface shows.
TEST_F(CompiledPrograms, AFormulaOfItsOwnLeavesTheSlotsAndTheCompiledExpression) {
  expressionSlots[2] = "x+100";
  variableMode = 1;
  parseOk = true;
  ASSERT_TRUE(compileExpressionSlot(2));
  const std::vector<std::string> tokens = tokenArray;
  const engine::Program* compiled = &engine::program();
  parseOk = false;
  errorText = "Division by 0";

  const CompiledFormula f = compileFormula("x^2-1", 1);
  const CompiledFormula bad = compileFormula("(x", 1);
  EXPECT_TRUE(f.ok());
  EXPECT_FALSE(bad.ok());
  EXPECT_EQ(expressionSlots[2], "x+100@");
  EXPECT_EQ(tokenArray, tokens);
  EXPECT_EQ(&engine::program(), compiled);
  EXPECT_FALSE(parseOk);
  EXPECT_EQ(errorText, "Division by 0");
  EXPECT_EQ(opStack->op, '@');

  EXPECT_EQ(f.at(3), 8.0f);
  EXPECT_TRUE(parseOk);
  xValue = 3;
  EXPECT_EQ(evaluatePostfix(valStack), 103.0f);
  variableMode = 0;
  EXPECT_EQ(bad.evaluate(), 0.0f);
  EXPECT_FALSE(parseOk);
  EXPECT_EQ(errorText, "Sintax error");
  // Mode 0 failures stand, as in the calculator.
  const CompiledFormula division = compileFormula("1/(x-3)", 0);
  EXPECT_EQ(division.at(3), 0.0f);
  EXPECT_FALSE(parseOk);
  EXPECT_EQ(errorText, "Division by 0");
  EXPECT_FALSE(pointDefined);
}

// The whole polynomial's value at zero is computed when it is compiled;
// a caller's failed calculation (parseOk false) must not change it, on the
// slot path or when a program is rebuilt from its tokens.
TEST_F(CompiledPrograms, CompilingReadsNoStateOfTheCaller) {
  struct Zero {
    const char* text;
    Single x;
    std::uint32_t bits;  // the Extended result, computed by hand
  };
  const Zero cases[] = {
      {"x+16777217", 0.0f, std::bit_cast<std::uint32_t>(16777216.0f)},
      {"x*20", -0.0f, std::bit_cast<std::uint32_t>(-0.0f)},
      {"x*20", 0.0f, 0u},
      {"x^2-x", -0.0f, 0u},  // +0 - (-0) is +0
  };
  for (const Zero& c : cases) {
    SCOPED_TRACE(c.text);
    for (int path = 0; path < 3; ++path) {
      engine::clearCompileCache();
      parseOk = false;  // as the calculator leaves it after "1/0="
      errorText = "Division by 0";
      xValue = 7;
      if (path == 0) {
        const CompiledFormula f = compileFormula(c.text, 1);
        ASSERT_TRUE(f.ok());
        engine::setCurrentProgram(f.program());
      } else if (path == 1) {
        expressionSlots[1] = c.text;
        parseOk = true;
        ASSERT_TRUE(compileExpressionSlot(1));
        parseOk = false;
        const std::vector<std::string> tokens = tokenArray;
        engine::compileTokens();
        EXPECT_EQ(tokenArray, tokens);
      } else {
        expressionSlots[1] = c.text;
        parseOk = true;
        ASSERT_TRUE(compileExpressionSlot(1));
      }
      EXPECT_EQ(engine::program().form, engine::Form::Polynomial);
      xValue = c.x;
      variableMode = 1;
      const Outcome out = enginetest::evaluateOn(true);
      EXPECT_EQ(out.bits, c.bits) << "path " << path;
      EXPECT_EQ(out, enginetest::evaluateOn(false)) << "path " << path;
    }
  }
}

// A formula of a million characters goes through the checking chain, the
// compiler and the evaluator (each step runs in time linear in the text).
TEST_F(CompiledPrograms, AMillionCharacterFormula) {
  std::string typed;
  while (typed.size() < 1000000) typed += "2x+Sin(x)-abs(X)^2+ 3,5(x-1)-";
  typed += "x";
  ASSERT_EQ(enginetest::runEntryChain(typed, 1).ok, true) << errorText;
  const std::string checked = expressionText;
  EXPECT_EQ(checked.substr(0, 30), "2*x+s(x)-h(x)^2+3.5*(x-1)-2*x+");
  const CompiledFormula f = compileFormula(checked, 1);
  ASSERT_TRUE(f.ok());
  engine::setCurrentProgram(f.program());
  xValue = 0.75f;
  EXPECT_EQ(enginetest::evaluateOn(true), enginetest::evaluateOn(false));
  // Minus signs nested a quarter of a million deep: each one is an
  // operation on the value inside.
  std::string nested;
  for (int k = 0; k < 250000; ++k) nested += "-(";
  nested += "x";
  nested.append(250000, ')');
  ASSERT_TRUE(enginetest::runEntryChain(nested, 1).ok);
  EXPECT_EQ(expressionText.substr(0, 6), "0-(0-(");
  const CompiledFormula minus = compileFormula(expressionText, 1);
  ASSERT_TRUE(minus.ok());
  EXPECT_EQ(minus.at(0.5f), 0.5f);
  // The calculator's field has no length limit either.
  const std::string sum = [] {
    std::string t = "1";
    while (t.size() < 1000000) t += "+1";
    return t;
  }();
  ASSERT_TRUE(enginetest::runEntryChain(sum, 0).ok);
  const CompiledFormula total = compileFormula(expressionText, 0);
  ASSERT_TRUE(total.ok());
  EXPECT_EQ(total.evaluate(), 500001.0f);
}

}  // namespace
