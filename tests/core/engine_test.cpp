/*
 * Checks the expression engine stage by stage against written-out results: typed text is rewritten
 * into a one-letter notation, compiled from a slot into postfix tokens, and evaluated at given
 * variables and angle factor. The stages pass their data through globals such as parseOk,
 * errorText, variableMode and tokenArray, so the fixture resets them before each test and the
 * table tests often do so again per case. A compilation must come before an evaluation, which
 * works on the tokens stored last. Failures end in one of three ways: an error in mode 0, a
 * skipped point in the plotting modes, or a RuntimeError when a number leaves its range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/vgenerale.h"
#include "engine_fixture.h"
#include "platform/runtimeerror.h"

namespace {

using enginetest::kPi;
// Narrowed to Single, the type angleFactor is set with, so results in degrees carry its rounding
// and are compared with a tolerance.
const Single kDegrees = static_cast<Single>(kPi / 180);

using enginetest::ChainOutcome;

// The calling protocol of an entry field.
ChainOutcome runChain(const std::string& typed, Byte mode) {
  // The outcome holds copies of the text and the message, so later calls on the globals don't
  // change it.
  return enginetest::runEntryChain(typed, mode);
}

// Compiles `text` (internal notation) from slot 0; true when it compiled.
bool compile(const std::string& text, Byte mode = 0, Byte slot = 0) {
  // Overwrites the slot and sets variableMode and parseOk before compiling; angleFactor stays as
  // the test left it.
  return enginetest::compileText(text, mode, slot);
}

// Unlike evaluateOn, it leaves parseOk and errorText as they stand and lets a RuntimeError
// through. After a failure in mode 0 a new compile or a reset is what raises or clears parseOk.
Single evaluate(Single x = 0, Single y = 0) {
  xValue = x;
  yValue = y;
  return evaluatePostfix(valStack);
}

class Engine : public ::testing::Test {
 protected:
  void SetUp() override { resetSharedState(); }
};

TEST_F(Engine, StartValues) {
  // The reset leaves parseOk false, so code that calls the stages directly has to raise it first,
  // as the compile helpers do.
  EXPECT_FALSE(parseOk);
  EXPECT_EQ(variableMode, 0);
  EXPECT_EQ(angleFactor, 1.0f);
  EXPECT_FALSE(pointDefined);
  EXPECT_EQ(tokenCountPlusOne, 0);
  for (const auto& slot : expressionSlots) EXPECT_TRUE(slot.empty());
}

// The mode decides which variables a text may use: none in mode 0, x in mode 1, t in mode 2
// (rewritten to x), x and y in mode 3.
TEST_F(Engine, ChainRewritesAndRejects) {
  struct Case {
    Byte mode;
    std::string typed;
    std::optional<std::string> expected;  // none: rejected with "Sintax error"
  };
  // A single byte, built with a cast because 0xEC doesn't fit a signed char. It stands for the
  // constant 1e20.
  const std::string igrave(1, static_cast<char>(0xEC));
  // Rewriting includes inserting products, turning a decimal comma into a point and folding a
  // minus into the operator before it: 3,5x becomes 3.5*x and x^-2 becomes x#2. Some results
  // depend on position: a capital Y passes inside x+2Y+1 but is rejected as the last character.
  const std::vector<Case> cases = {
      {1, "x^3 + 2x^2 - x - 2", "x^3+2*x^2-x-2"},
      {1, "sin x", "sx"},
      {1, "2(x+1)", "2*(x+1)"},
      {1, "(x+1)(x-1)", "(x+1)*(x-1)"},
      {1, "-x", "0-x"},
      {1, "+x", "0+x"},
      {1, "(-x)", "(0-x)"},
      {1, "3,5x", "3.5*x"},
      {1, "2*+x", "2*x"},
      {1, "2++3", "2+3"},
      {1, "2*-x", std::nullopt},
      {1, "2*++3", std::nullopt},
      {1, "x^-2", "x#2"},
      {1, "exp-x", "fx"},
      {1, "exp(-x)", "c(0-x)"},
      {1, "EXP(x)", "c(x)"},
      {1, "Abs(x)+Ln(x)+log(x)+sqrt(x)+rad(x)+cos(x)", "h(x)+l(x)+g(x)+r(x)+r(x)+o(x)"},
      {1, "arcsin(x)", std::nullopt},
      {1, "arctan(x)", std::nullopt},
      {1, "s-x", std::nullopt},
      {1, "x)", "x)"},  // left to the compiler
      {1, "2x", "2*x"},
      {1, "xpi", "x*p"},
      {1, "x2", "x*2"},
      {1, "2.(x)", "2.*(x)"},
      {1, ")(x", ")*(x"},
      {1, "e2", "e2"},  // 'e' may precede a digit
      {1, "2e", "2*e"},
      {1, "2" + igrave, "2" + igrave},
      {1, "tan(x)", std::nullopt},
      {1, "y", std::nullopt},
      {0, "ARCSIN(1)", "b(1)"},
      {0, "arccos(0)+arctan(1)", "d(0)+a(1)"},
      {0, "x+1", std::nullopt},
      {0, "2pi", "2*p"},
      {0, "sqrt 2", "r2"},
      {0, "rad 2", "r2"},
      {2, "2t", "2*x"},
      {2, "2T", std::nullopt},
      {2, "2x", std::nullopt},
      {2, "sin t", "sx"},
      {3, "xy", "x*y"},
      {3, "x+2Y+1", "x+2*y+1"},
      {3, "2Y", std::nullopt},
      {3, "2y", "2*y"},
      {1, "   ", std::nullopt},
      {1, "2(", std::nullopt},
      {1, "2+", std::nullopt},
      {1, "2,", std::nullopt},
      {1, "2.", std::nullopt},
      {1, "2q", std::nullopt},
      {1, "2+ ", "2+"},  // fails only when compiled
      {1, "(-x)*(-x)*(-x)*(-x)", "(0-x)*(0-x)*(0-x)*(0-x)"},
      {1, "x(x)(x)(x)(x)", "x*(x)*(x)*(x)*(x)"},
      {1, "2$", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("mode ") + std::to_string(c.mode) + " '" + c.typed + "'");
    const ChainOutcome out = runChain(c.typed, c.mode);
    if (c.expected) {
      EXPECT_TRUE(out.ok) << out.error;
      EXPECT_EQ(out.text, *c.expected);
      // An accepted text must also leave no message behind from an earlier case, as the cases
      // share the globals without a reset.
      EXPECT_EQ(out.error, "");
    } else {
      EXPECT_FALSE(out.ok);
      EXPECT_EQ(out.error, "Sintax error");
    }
  }
}

TEST_F(Engine, EmptyTextKeepsTheCallersMessage) {
  const ChainOutcome out = runChain("", 1);
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.error, "Stringa vuota");
  expressionText.clear();
  parseOk = true;
  // errorText still holds the caller's message here, so the empty text expected below means that
  // checkLastChar replaces it when entered with parseOk true. The chain above, entered with
  // parseOk false, left it alone.
  checkLastChar();
  EXPECT_FALSE(parseOk);
  EXPECT_EQ(errorText, "");
}

TEST_F(Engine, LongCalculatorInputIsCheckedWhole) {
  std::string typed;
  // 400 characters, well past 255. The leading minus gets a 0 in front, and 200 times -1.5 is -300
  // with no rounding on the way.
  for (int k = 0; k < 200; ++k) typed += "-x";
  const ChainOutcome out = runChain(typed, 1);
  ASSERT_TRUE(out.ok);
  EXPECT_EQ(out.text, "0" + typed);
  ASSERT_TRUE(compile(out.text, 1));
  EXPECT_EQ(evaluate(1.5f), -300.0f);
}

TEST_F(Engine, SumOfOneDigitNumbersBeyondOneHundredFiftyTokens) {
  std::string text = "1";
  // 127 additions of two characters after the first digit make 255 characters, and as each
  // character is a token, 255 tokens: 128 numbers and 127 plus signs. The count holds one more,
  // 256.
  for (int k = 1; k < 128; ++k) text += "+" + std::to_string(k % 10);
  ASSERT_EQ(text.size(), 255u);
  ASSERT_TRUE(compile(text));
  EXPECT_EQ(tokenCountPlusOne, 256);
  int sum = 1;
  // Twelve full runs of digits give 540, the last eight 28, and the leading 1 makes 569, which a
  // Single holds exactly.
  for (int k = 1; k < 128; ++k) sum += k % 10;
  EXPECT_EQ(evaluate(), static_cast<Single>(sum));
  EXPECT_TRUE(parseOk);
}

TEST_F(Engine, TokensInPostfixOrderFromTheLastEntry) {
  // Without parentheses a function takes the whole power after it, so this is the sine of x^2,
  // while in sx*2 the sine takes x alone.
  ASSERT_TRUE(compile("sx^2+12.5*y", 3));
  // Postfix: x 2 ^ s 12.5 y * +
  const std::vector<std::string> postfix = {"x", "2", "^", "s", "12.5", "y", "*", "+"};
  ASSERT_EQ(tokenCountPlusOne, static_cast<int>(postfix.size()) + 1);
  for (std::size_t k = 0; k < postfix.size(); ++k) {
    // With 8 tokens the count is 9: the first postfix token is at index 8 and the final + at index
    // 1.
    EXPECT_EQ(tokenArray[tokenCountPlusOne - 1 - k], postfix[k]) << k;
  }
}

TEST_F(Engine, OperandRunKeepsTwentyCharacters) {
  ASSERT_TRUE(compile("1234567890123456789012345"));
  // The digits past the twentieth are dropped, not kept as magnitude: the value is about 1.2e19
  // instead of 1.2e24.
  EXPECT_EQ(tokenArray[1], "12345678901234567890");
  EXPECT_EQ(evaluate(), 12345678901234567890.0f);
}

TEST_F(Engine, Values) {
  struct Case {
    const char* text;
    Byte mode;
    Single x, y;
    long double expected;
  };
  // Widened from the Singles that the evaluator receives. Starting from 1.3L would shift the
  // expected values by about 5e-8 before any function is applied.
  const long double x1 = 1.3f, x2 = -0.7f;
  // The table below keeps a pointer into this string, so it has to outlive the loop.
  const std::string igrave(1, static_cast<char>(0xEC));
  // Conventions worth knowing before a change: powers group to the right, so 2^3^2 is 2^9 = 512;
  // a#b is 1/a^b; a negative base takes an odd root such as 1/3; a zero base gives 0 even for
  // exponent 0; i cuts towards zero, so -0.7 gives 0 and not -1.
  const std::vector<Case> cases = {
      {"x^3+2*x^2-x-2", 1, 2, 0, 12},
      {"x^3+2*x^2-x-2", 1, -1, 0, 0},
      {"2^3^2", 0, 0, 0, 512},
      {"0-2^2", 0, 0, 0, -4},
      {"s(x)*2", 1, 1.3f, 0, 2 * std::sin(x1)},
      {"sx^2", 1, 1.3f, 0, std::sin(x1 * x1)},
      {"sx*2", 1, 1.3f, 0, 2 * std::sin(x1)},
      {"(0-8)^(1/3)", 0, 0, 0, -2},
      {"(0-8)#(1/3)", 0, 0, 0, -0.5L},
      {"(0-2)^3", 0, 0, 0, -8},
      {"(0-2)^2", 0, 0, 0, 4},
      {"(0-2)#3", 0, 0, 0, -0.125L},
      {"0^0", 0, 0, 0, 0},
      {"0^(0-2)", 0, 0, 0, 0},
      {"2^19", 0, 0, 0, 524288},
      {"2#19", 0, 0, 0, 1.0L / 524288},
      {"2500^2", 0, 0, 0, 6250000},
      {"(0-2800)^2", 0, 0, 0, 7840000},
      {"2^0.5", 0, 0, 0, std::sqrt(2.0L)},
      {"x^y", 3, 1.3f, -0.7f, std::pow(x1, x2)},
      {"12-3-4", 0, 0, 0, 5},
      {"64/4/2", 0, 0, 0, 8},
      {"2+3*4", 0, 0, 0, 14},
      {"(2+3)*4", 0, 0, 0, 20},
      {"c(x)", 1, 1.3f, 0, std::exp(x1)},
      {"fx", 1, 1.3f, 0, std::exp(-x1)},
      {"g(x)", 1, 1.3f, 0, std::log10(x1)},
      {"l(x)", 1, 1.3f, 0, std::log(x1)},
      {"h(x)", 1, -0.7f, 0, 0.7f},
      {"i(x)", 1, -0.7f, 0, 0},
      {"i(2.9)", 0, 0, 0, 2},
      {"r(x)", 1, 1.3f, 0, std::sqrt(x1)},
      {"o(x)", 1, 1.3f, 0, std::cos(x1)},
      {"a(x)", 1, 1.3f, 0, std::atan(x1)},
      {"b(x)", 1, -0.7f, 0, std::asin(x2)},
      {"d(x)", 1, -0.7f, 0, std::acos(x2)},
      {"d(0-1)", 0, 0, 0, kPi},
      {"b(0-1)", 0, 0, 0, -kPi / 2},
      {"d(1)", 0, 0, 0, 0},
      {"p", 0, 0, 0, kPi},
      {"e", 0, 0, 0, std::exp(1.0L)},
      {igrave.c_str(), 0, 0, 0, 1e20L},
      {"e2", 0, 0, 0, 0},
      {".5", 0, 0, 0, 0.5L},
      {".", 0, 0, 0, 0},
      {"2.", 0, 0, 0, 2},
      {"2.e3", 0, 0, 0, 2000},
      {"x+y", 3, 1.3f, -0.7f, x1 + x2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "' x=" + std::to_string(c.x));
    resetSharedState();
    ASSERT_TRUE(compile(c.text, c.mode)) << errorText;
    const Single v = evaluate(c.x, c.y);
    EXPECT_TRUE(parseOk);
    EXPECT_TRUE(pointDefined);
    // Allows four units in the last place, since the expected values come from the standard
    // library and not from the engine's own functions.
    EXPECT_FLOAT_EQ(v, static_cast<Single>(c.expected));
  }
}

// Compared without tolerance. 1/3 has no exact binary form, yet the cube root of -8 must still
// round to exactly -2.
TEST_F(Engine, ExactValuesAreExact) {
  const std::vector<std::pair<const char*, Single>> cases = {
      {"2^19", 524288.0f}, {"2500^2", 6250000.0f}, {"(0-8)^(1/3)", -2.0f}, {"2^3^2", 512.0f}};
  for (const auto& [text, expected] : cases) {
    ASSERT_TRUE(compile(text));
    EXPECT_EQ(evaluate(), expected) << text;
  }
}

TEST_F(Engine, SignsOfZero) {
  // 0 - 0 is +0; a zero base gives +0 for every exponent.
  ASSERT_TRUE(compile("0-x", 1));
  EXPECT_FALSE(std::signbit(evaluate(0)));
  EXPECT_EQ(evaluate(-0.0f), 0.0f);
  // Equality treats both zeros alike, so the sign bit is tested apart from the value.
  EXPECT_FALSE(std::signbit(evaluate(-0.0f)));
  ASSERT_TRUE(compile("x^3", 1));
  // Ordinary multiplication would give -0 for the cube of -0; the engine's rule for a zero base
  // gives +0.
  EXPECT_FALSE(std::signbit(evaluate(-0.0f)));
  ASSERT_TRUE(compile("x*(0-1)", 1));
  // A product keeps the usual sign rule, so 0 times -1 is -0.
  EXPECT_TRUE(std::signbit(evaluate(0)));
}

// The factor multiplies the argument of sine and cosine and divides the result of the inverse
// functions: s(30) takes the sine of 30 * pi / 180, and b(1) is pi/2 divided by pi/180, or 90.
TEST_F(Engine, AnglesInDegrees) {
  struct Case {
    const char* text;
    Single expected;
  };
  const std::vector<Case> degrees = {{"s(30)", 0.5f}, {"o(60)", 0.5f}, {"b(1)", 90},
                                     {"d(0-1)", 180}, {"d(0)", 90},    {"a(1)", 45},
                                     {"b(0.5)", 30},  {"d(0.5)", 60}};
  for (const Case& c : degrees) {
    resetSharedState();
    // Set after the reset, which puts the factor back to 1.
    angleFactor = kDegrees;
    ASSERT_TRUE(compile(c.text));
    EXPECT_FLOAT_EQ(evaluate(), c.expected) << c.text;
  }
  // The factor is read at each evaluation, not at the compilation.
  resetSharedState();
  ASSERT_TRUE(compile("s(90)"));
  angleFactor = kDegrees;
  EXPECT_FLOAT_EQ(evaluate(), 1.0f);
  angleFactor = 1;
  EXPECT_FLOAT_EQ(evaluate(), static_cast<Single>(std::sin(90.0L)));
}

TEST_F(Engine, FailuresInModeZero) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The limits sit at exponent 20, at 2500.1 upwards and at -2800.1 downwards, for bases as well
  // as for arguments of c. f negates its argument, so its limits change sides. In (2+).5 the plus
  // finds one value on the stack: the text compiles and fails when evaluated.
  const std::vector<Case> cases = {
      {"(0-8)^0.5", "Immaginary values"},
      {"(0-8)^(1/4)", "Immaginary values"},
      {"2^20", "Overflow"},
      {"2#20", "Overflow"},
      {"2501^2", "Overflow"},
      {"2500.1^2", "Overflow"},
      {"(0-2801)^2", "Overflow"},
      {"(0-2800.1)^2", "Overflow"},
      {"2501#2", "Overflow"},
      {"c(2501)", "Overflow"},
      {"c(2500.1)", "Overflow"},
      {"c(0-2800.1)", "Overflow"},
      {"f(2800.1)", "Overflow"},
      {"f(0-2500.1)", "Overflow"},
      {"1/0", "Division by 0"},
      {"1/(0-0)", "Division by 0"},
      {"g(0)", "Log of a numer <= 0"},
      {"l(0-1)", "Log of a numer <= 0"},
      {"r(0-1)", "Immaginary numer"},
      {"b(2)", "arcsinus or arcosinus out of range"},
      {"d(0-1.5)", "arcsinus or arcosinus out of range"},
      {"(2+).5", "Sintax error"},
      {"1/0+l(0-1)", "Division by 0"},  // the first failure stands
      {"l(0-1)+1/0", "Log of a numer <= 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    resetSharedState();
    ASSERT_TRUE(compile(c.text)) << errorText;
    // A failed evaluation returns 0, so the value alone can't tell failure from a true zero;
    // parseOk, pointDefined and the message do.
    EXPECT_EQ(evaluate(), 0.0f);
    EXPECT_FALSE(parseOk);
    EXPECT_FALSE(pointDefined);
    EXPECT_EQ(errorText, c.error);
  }
}

TEST_F(Engine, ThresholdsJustInside) {
  // The counterparts of the overflow cases, a hundredth or less inside the limits. e^-2800 is far
  // too small for a Single and becomes 0 without an error, and e^88, about 1.65e38, still lies
  // below the largest Single.
  const std::vector<std::pair<const char*, long double>> cases = {
      {"2500.09^2", 2500.09L * 2500.09L},
      {"(0-2800.09)^2", 2800.09L * 2800.09L},
      {"2^19.99", std::pow(2.0L, 19.99L)},
      {"2#19.99", std::pow(2.0L, -19.99L)},
      {"c(0-2800)", 0},
      {"f(2800)", 0},
      {"c(88)", std::exp(88.0L)},
  };
  for (const auto& [text, expected] : cases) {
    resetSharedState();
    ASSERT_TRUE(compile(text));
    EXPECT_FLOAT_EQ(evaluate(), static_cast<Single>(expected)) << text;
    EXPECT_TRUE(parseOk) << text << ": " << errorText;
  }
}

TEST_F(Engine, PlottingModesSkipTheSample) {
  // In these modes a failure spoils one point, not the plot: the value is 0, pointDefined is false
  // and parseOk is true again, with the reason left in errorText.
  for (Byte mode : {1, 2, 3}) {
    resetSharedState();
    ASSERT_TRUE(compile("l(x)", mode));
    EXPECT_EQ(evaluate(-1), 0.0f);
    EXPECT_TRUE(parseOk);
    EXPECT_FALSE(pointDefined);
    EXPECT_EQ(errorText, "Log of a numer <= 0");
    // The next sample is defined again.
    EXPECT_FLOAT_EQ(evaluate(2), static_cast<Single>(std::log(2.0L)));
    EXPECT_TRUE(pointDefined);
  }
  resetSharedState();
  // The compiler takes x in mode 0, though the checking chain rejects it there, so the same
  // formula can show the other outcome: parseOk stays false.
  ASSERT_TRUE(compile("l(x)", 0));
  variableMode = 0;
  EXPECT_EQ(evaluate(-1), 0.0f);
  EXPECT_FALSE(parseOk);
  EXPECT_FALSE(pointDefined);
}

TEST_F(Engine, BeyondTheRangeOfSingleIsARunTimeError) {
  // These pass the limits that give an "Overflow" message, but their results don't fit. 10^57 and
  // e^2500 are valid Extended values that fail when narrowed to Single, while 2^100000 and e^12500
  // exceed Extended itself.
  const std::vector<const char*> cases = {"c(2500)",
                                          "c(2500.09)",
                                          "f(0-2500)",
                                          "c(100)",
                                          "10^19*10^19*10^19",
                                          "2#(0-100000)",
                                          "c(2500)*c(2500)*c(2500)*c(2500)*c(2500)"};
  for (const char* text : cases) {
    resetSharedState();
    ASSERT_TRUE(compile(text));
    EXPECT_THROW(evaluate(), platform::RuntimeError) << text;
  }
  // A number beyond the range of Extended is a number all the same: it
  // compiles, and its conversion overflows.
  for (const char* text : {"1e5000", "1/1e5000", "0*1e5000"}) {
    resetSharedState();
    ASSERT_TRUE(compile(text)) << text;
    EXPECT_THROW(evaluate(), platform::RuntimeError) << text;
  }
  resetSharedState();
  // In postfix order the division comes before the large constant, so the evaluation has failed
  // before the conversion that would throw.
  ASSERT_TRUE(compile("1/0+1e5000"));
  EXPECT_EQ(evaluate(), 0.0f);
  EXPECT_EQ(errorText, "Division by 0");  // the first failure stands
  // Just inside the range of Single.
  ASSERT_TRUE(compile("c(88)"));
  EXPECT_NO_THROW(evaluate());
}

TEST_F(Engine, CompilationFailures) {
  EXPECT_FALSE(compile("x^", 1));
  // Both tokens, x and ^, are stored before the check finds the missing operand, so the count is 3
  // after a failed compilation and doesn't prove that the tokens are usable.
  EXPECT_EQ(tokenCountPlusOne, 3);
  EXPECT_EQ(errorText, "Sintax error");
  EXPECT_FALSE(compile("(x", 1));
  EXPECT_EQ(errorText, "Sintax error");
  EXPECT_FALSE(compile("x)", 1));
  EXPECT_EQ(errorText, "Sintax error");
  EXPECT_FALSE(compile("2+", 1));
  // The checking chain lets a digit next to this constant pass, as the table of rewrites shows; it
  // is the compiler that refuses it.
  EXPECT_FALSE(compile("2" + std::string(1, static_cast<char>(0xEC)) + "+3", 1));
  EXPECT_FALSE(compile("xx", 1));  // a glued run is no operand
  EXPECT_TRUE(compile("(2+).5", 0));
}

TEST_F(Engine, SlotKeepsItsEndMarks) {
  expressionSlots[4] = "x^2+1";
  for (int k = 0; k < 5; ++k) {
    variableMode = 1;
    // The steps of a compilation by hand, in their required order: open the slot, convert to
    // postfix, store the tokens, check them. checkPostfix returns true when it finds an error,
    // hence ASSERT_FALSE.
    beginExpression(4);
    toPostfix(opStack, outList, expressionSlots[4]);
    ASSERT_TRUE(parseOk);
    storeTokens(outList);
    ASSERT_FALSE(checkPostfix());
    EXPECT_EQ(tokenCountPlusOne, 6);
    EXPECT_EQ(evaluate(3), 10.0f);
  }
  // Every conversion appends an end mark to the slot's own text, so five passes leave five.
  // Reading must stop at the first one: the token count and the value 10 were the same in each
  // pass.
  EXPECT_EQ(expressionSlots[4], "x^2+1@@@@@");
  endExpression();
  // The working stack is released by endExpression, once for the five passes.
  EXPECT_EQ(opStack, nullptr);
}

TEST_F(Engine, ValueStack) {
  pushValue(valStack, 1.5L);
  pushValue(valStack, 2.5L);
  // Raised by hand, as the reset leaves it false and the first two pops must be seen not to lower
  // it.
  parseOk = true;
  EXPECT_EQ(popValue(valStack), 2.5L);
  EXPECT_EQ(popValue(valStack), 1.5L);
  EXPECT_TRUE(parseOk);
  // A pop from the empty stack returns 0 and doesn't throw; the failure shows in parseOk and
  // errorText.
  EXPECT_EQ(popValue(valStack), 0.0L);
  EXPECT_FALSE(parseOk);
  EXPECT_EQ(errorText, "Sintax error");
}

TEST_F(Engine, AngleTexts) {
  struct Case {
    long double radians;
    const char *degrees, *minutes, *seconds;
  };
  // Degrees and minutes are cut to whole numbers and seconds are rounded: 1 radian is 57.2958
  // degrees, the rest is 17.75 minutes, and the rest of that 44.8 seconds, shown as 45. The texts
  // are then cut to three characters for degrees and two for the others, so -17 minutes shows as
  // -1.
  const std::vector<Case> cases = {
      {1, "57", "17", "45"},
      {0.5L, "28", "38", "52"},
      {kPi, "180", "0", "0"},
      {0, "0", "0", "0"},
      {20, "114", "54", "56"},  // 1145 degrees 54' 56": cut to three characters
      // 10 degrees 59' 59.9": the seconds round up to 60.
      {kPi / 180 * (10 + 59.0L / 60 + 59.9L / 3600), "10", "59", "60"},
      // Negative angles: the texts keep the sign and are cut.
      {-1, "-57", "-1", "-4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<double>(c.radians)));
    EXPECT_EQ(degreesText(c.radians), c.degrees);
    EXPECT_EQ(minutesText(c.radians), c.minutes);
    EXPECT_EQ(secondsText(c.radians), c.seconds);
  }
  // About 5.7e31 degrees is reported as a run-time error and not as a text cut to three
  // characters.
  EXPECT_THROW(degreesText(1e30L), platform::RuntimeError);
}

}  // namespace
