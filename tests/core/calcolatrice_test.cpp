/*
 * Checks how the calculator turns numbers into text and how its model reacts to the buttons. A
 * test feeds text in through append, setFormula or evaluate, starts the calculation, then reads
 * resultText, formula and memoryLabel. Part of the state lives outside the model, in shared
 * variables such as angleFactor, parseOk, calcResult and calculatorMemory, so the fixture resets
 * them and activates the model before each of its tests.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>

#include "core/calcolatrice.h"
#include "core/vgenerale.h"
#include "platform/runtimeerror.h"

namespace {

TEST(CalculatorResultText, FormatsOfTheResult) {
  struct Case {
    Extended value;
    const char* text;
  };
  // A value very close to a whole number loses its decimals: 2.0000005 gives "2", while 2.000002
  // keeps ten decimals. 999999.5 is still written plainly, but 1000000 takes the exponent form,
  // where a positive number has a space in the place of the minus sign. Float literals carry
  // single-precision digits, hence 0.3333333433 for a third.
  const Case cases[] = {
      {5, "5"},
      {-2, "-2"},
      {0, "0"},
      {-0.0L, "0"},
      {1.0f / 3.0f, "0.3333333433"},
      {-2.5, "-2.5000000000"},
      {2.0000005L, "2"},
      {2.000002L, "2.0000020000"},
      {-3.0000004L, "-3"},
      {999999.5f, "999999.5000000000"},
      {999999, "999999"},
      {1000000, " 1.00000000000000E+0006"},
      {-1000000, "-1.00000000000000E+0006"},
      {1234567.125f, " 1.23456712500000E+0006"},
      {3.4e38f, " 3.39999995214436E+0038"},
      {0.5f, "0.5000000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(calculatorResultText(c.value), c.text) << (double)c.value;
}

class Calculator : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    resetCalculator();
    model.activate();
  }
  // Builds the formula through the buttons' texts, then presses "=".
  std::string press(const std::string& formula) {
    // The "=" of the last press stays in the formula, so without this the new text would be
    // appended behind it and fail.
    model.clear();
    model.append(formula);
    model.pressEquals();
    return model.resultText();
  }
  CalculatorModel model;
};

TEST_F(Calculator, ResultsAndErrors) {
  struct Case {
    bool degrees;
    const char* formula;
    const char* shown;
    bool ok;
  };
  const Case cases[] = {
      {true, "2+3", "5", true},
      {true, "1/3", "0.3333333433", true},
      {true, "0-2.5", "-2.5000000000", true},
      {true, "0-2", "-2", true},
      {true, "10^6", " 1.00000000000000E+0006", true},
      {true, "0-10^6", "-1.00000000000000E+0006", true},
      {true, "sin(30)", "0.5000000000", true},
      {true, "arcsin(1)", "90", true},
      {true, "cos(60)+sin(90)", "1.5000000000", true},
      {false, "arccos(-1)", "3.1415927410", true},
      {false, "sin(pi/2)", "1", true},
      {true, "2pi", "6.2831854820", true},
      {true, "sqrt(16)+abs(-3)", "7", true},
      {true, "x+1", "Sintax error", false},
      {true, "1/0", "Division by 0", false},
      {true, "ln(0)", "Log of a numer <= 0", false},
      {true, "2^20", "Overflow", false},
      {true, "(2+3", "Sintax error", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    model.setDegrees(c.degrees);
    model.clear();
    model.append(c.formula);
    EXPECT_EQ(model.pressEquals(), c.ok);
    EXPECT_EQ(model.resultText(), c.shown);
    // The "=" is kept after a failure as well as after a success.
    EXPECT_EQ(model.formula(), std::string(c.formula) + "=");
  }
}

TEST_F(Calculator, DegreesAndRadians) {
  // The quotient is computed in double and rounded once to Single, because the comparison below is
  // exact.
  const Single degree = static_cast<Single>(3.14159265358979323846 / 180);
  EXPECT_EQ(angleFactor, degree);
  EXPECT_TRUE(model.degrees());
  EXPECT_EQ(model.modeText(), hintTexts[5]);
  model.setDegrees(false);
  EXPECT_EQ(angleFactor, 1.0f);
  EXPECT_EQ(model.modeText(), hintTexts[6]);
  // A new activation computes in degrees again, and its mode says so.
  model.activate();
  EXPECT_EQ(angleFactor, degree);
  EXPECT_TRUE(model.degrees());
  EXPECT_EQ(model.modeText(), hintTexts[5]);
  EXPECT_EQ(variableMode, 0);
}

TEST_F(Calculator, TheKeyEvaluatesTheTextAsItIs) {
  EXPECT_TRUE(model.evaluate("6*7"));
  EXPECT_EQ(model.resultText(), "42");
  // A second "=" without clearing fails.
  model.setFormula("6*7=");
  // The press adds its own "=" to the one already there, so the text evaluated is no longer a
  // plain formula.
  EXPECT_FALSE(model.pressEquals());
  EXPECT_EQ(model.resultText(), "Sintax error");
  EXPECT_EQ(model.formula(), "6*7==");
}

TEST_F(Calculator, EmptyInputShowsThePreviousMessage) {
  press("1/0");
  EXPECT_EQ(press(""), "Division by 0");
  EXPECT_FALSE(parseOk);
}

TEST_F(Calculator, EditingButtons) {
  model.append("12");
  model.append("sin");
  // One character goes, not the whole "sin" that a single button added.
  model.deleteLast();
  EXPECT_EQ(model.formula(), "12si");
  model.pressEquals();
  model.clear();
  EXPECT_EQ(model.formula(), "");
  EXPECT_EQ(model.resultText(), "");
  model.deleteLast();
  EXPECT_EQ(model.formula(), "");
}

TEST_F(Calculator, MemoryOutlivesTheDialogButNotItsLabel) {
  press("2+3");
  model.memoryAdd();
  EXPECT_EQ(model.memoryLabel(), "5");
  press("1/0");
  model.memoryAdd();  // after a failure nothing changes
  EXPECT_EQ(model.memoryLabel(), "5");
  press("1/4");
  model.memorySubtract();
  EXPECT_EQ(model.memoryLabel(), "4.7500000000");

  // A second model stands for the dialog opened again: its label starts empty, but the shared
  // memory still holds 5 - 0.25 = 4.75.
  CalculatorModel reopened;
  reopened.activate();
  EXPECT_EQ(reopened.memoryLabel(), "");
  EXPECT_EQ(calculatorMemory, 4.75L);
  // 1000000 + 4.75 passes the limit for plain notation, so the label changes to the exponent form.
  reopened.append("10^6");
  reopened.pressEquals();
  reopened.memoryAdd();
  EXPECT_EQ(reopened.memoryLabel(), " 1.00000475000000E+0006");
  reopened.memoryClear();
  EXPECT_EQ(reopened.memoryLabel(), "");
  EXPECT_EQ(calculatorMemory, 0.0L);
}

TEST_F(Calculator, AMemoryBeyondTheRangeIsARunTimeErrorAndKeepsItsValue) {
  parseOk = true;
  // The result is planted directly, since the memory buttons read parseOk and calcResult. Adding
  // the largest Extended twice overflows.
  calcResult = std::numeric_limits<Extended>::max();
  model.memoryAdd();
  EXPECT_THROW(model.memoryAdd(), platform::RuntimeError);
  EXPECT_EQ(calculatorMemory, std::numeric_limits<Extended>::max());
  calcResult = -calcResult;
  EXPECT_THROW(model.memorySubtract(), platform::RuntimeError);
  // The memory still holds the maximum, so adding its negative gives exactly 0. The label then
  // reads "0"; it is memoryClear that empties it.
  model.memoryAdd();
  EXPECT_EQ(calculatorMemory, 0.0L);
  EXPECT_EQ(model.memoryLabel(), "0");
}

}  // namespace
