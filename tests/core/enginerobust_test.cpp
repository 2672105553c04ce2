// The checking chain, the compiler and the evaluator on random and hostile
// texts: nothing but a run-time error escapes, every step keeps its
// promises about the shared state, and the double path of the evaluator
// agrees with the Extended one even on texts no user would type.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/engineprogram.h"
#include "core/vgenerale.h"
#include "engine_fixture.h"
#include "platform/runtimeerror.h"

namespace {

using enginetest::kPi;

// The characters the compiler reads after the chain.
bool inInternalAlphabet(char c) {
  // strchr also matches the terminator of the string it searches, so without the test for 0 a NUL
  // would pass as an allowed character. The cast on 0xEC is needed where char is signed: there the
  // byte is negative and would never equal the int 236.
  return c != 0 && (std::strchr("#()*+,-./0123456789^abcdefghiloprsxy", c) != nullptr ||
                    c == static_cast<char>(0xEC));
}

using enginetest::Outcome;

// Draws all its texts and numbers from one seeded generator, so the same seed and the same order
// of calls repeat a run on the same build. An extra draw anywhere shifts everything that follows
// it. A text is built by gluing strings, with no promise that it is a valid formula.
class Hostile {
 public:
  explicit Hostile(unsigned seed) : rng_(seed) {}
  // Gives 0 to n - 1, so n must be at least 1; with 0 the distribution would get an upper bound
  // below its lower one.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // Any bytes at all, the upper half of the code page and NUL included.
  std::string bytes(int maxLength) {
    // The + 1 makes maxLength itself reachable, and a draw of 0 yields the empty text.
    std::string t(pick(maxLength + 1), '\0');
    for (char& c : t) c = static_cast<char>(pick(256));
    return t;
  }

  // Pieces that the chain knows, glued at random: names in every case,
  // operators, brackets, blanks, the comma, huge and odd numbers.
  std::string pieces(int count) {
    // Both brackets stand twice in the table, which doubles their chance against the other pieces.
    // Neighbours can merge into something new: "1" followed by "e2" reads as 1e2.
    static const char* const parts[] = {"x",
                                        "X",
                                        "t",
                                        "T",
                                        "y",
                                        "Y",
                                        "sin",
                                        "SIN",
                                        "cos",
                                        "arcsin",
                                        "ARCCOS",
                                        "arctan",
                                        "exp",
                                        "EXP-",
                                        "exp-",
                                        "ln",
                                        "log",
                                        "abs",
                                        "sqrt",
                                        "rad",
                                        "pi",
                                        "e",
                                        "E",
                                        "\xEC",
                                        "(",
                                        "(",
                                        ")",
                                        ")",
                                        "+",
                                        "-",
                                        "*",
                                        "/",
                                        "^",
                                        "^-",
                                        ",",
                                        ".",
                                        " ",
                                        "0",
                                        "1",
                                        "2",
                                        "9",
                                        "1e999",
                                        "2.e9999",
                                        "1e-999",
                                        "9e4931",
                                        "1e4933",
                                        "00000000000000000000000000001",
                                        "99999999999999999999999999",
                                        "e2",
                                        "2.5",
                                        "3,5",
                                        "++",
                                        "--",
                                        "**",
                                        "^^",
                                        "#",
                                        "@",
                                        "i",
                                        "\xE9",
                                        "\xFF",
                                        "\x80",
                                        "A",
                                        "z"};
    std::string t;
    for (int k = 0; k < count; ++k) t += parts[pick(std::size(parts))];
    return t;
  }

  // A formula as a user types it for the mode, in mixed case and spacing,
  // then damaged by a few random edits now and then.
  std::string formula(Byte mode, int depth) {
    std::string t = expression(mode, depth);
    // Two texts in three stay as generated; the third gets one to three edits.
    const int edits = pick(3) == 0 ? 1 + pick(3) : 0;
    // An erase can empty the text, and pick must not be called with a size of 0, so the loop ends
    // there even when edits remain.
    for (int k = 0; k < edits && !t.empty(); ++k) {
      // The position always falls on an existing character, which keeps erase, insert and the
      // overwrite in range. An inserted piece therefore lands before some character, never after
      // the last one.
      const int at = pick(static_cast<int>(t.size()));
      switch (pick(3)) {
        case 0:
          t.erase(at, 1);
          break;
        case 1:
          t.insert(at, pieces(1));
          break;
        default:
          t[at] = static_cast<char>(pick(256));
      }
    }
    return t;
  }

  // A random sample value, the extremes of Single included.
  Single value() {
    // Each numbered case has one chance in ten and the default takes the other four, so about four
    // samples in ten are ordinary values between -10 and 10.
    switch (pick(10)) {
      case 0:
        return 0;
      case 1:
        return FLT_MAX;
      case 2:
        return -FLT_MAX;
      case 3:
        return FLT_MIN / 4;  // a denormal
      case 4:
        // Whole numbers from -3 to 3, which hit zeros and poles exactly, where a random fraction
        // would hardly ever land.
        return static_cast<Single>(pick(7) - 3);
      case 5:
        return std::uniform_real_distribution<Single>(-3000, 3000)(rng_);
      default:
        return std::uniform_real_distribution<Single>(-10, 10)(rng_);
    }
  }

 private:
  std::string variable(Byte mode) {
    // The row is the mode, which must be 0 to 3. Only the last row mixes x and y.
    static const char* const byMode[4][3] = {
        {"pi", "e", "2"}, {"x", "X", "x"}, {"t", "T", "t"}, {"x", "y", "Y"}};
    return byMode[mode][pick(3)];
  }
  std::string number() {
    static const char* const numbers[] = {"0",   "1",    "2",    "3",     "10",      "0.5",
                                          "3,5", ".5",   "2.",   "1e3",   "2.5e-3",  "20",
                                          "19",  "2500", "2801", "1e999", "2.e9999", "\xEC"};
    return numbers[pick(std::size(numbers))];
  }
  std::string expression(Byte mode, int depth) {
    std::string t = term(mode, depth);
    // One to three terms are joined. The depth goes on unchanged to each of them, because only
    // factor lowers it.
    for (int k = pick(3); k > 0; --k) {
      static const char* const ops[] = {"+", "-", "*", "/", " + ", " - ", "^", "^-"};
      t += ops[pick(std::size(ops))] + term(mode, depth);
    }
    return t;
  }
  std::string term(Byte mode, int depth) {
    std::string sign = pick(5) == 0 ? (pick(2) ? "-" : "+") : "";
    std::string t = sign + factor(mode, depth);
    // Two numbers side by side simply become a longer one: "2" and "10" give 210, whereas "2" and
    // "x" give the product 2x.
    if (pick(4) == 0) t += factor(mode, depth);  // an implicit product
    return t;
  }
  std::string factor(Byte mode, int depth) {
    // At depth 0 only the first two choices remain, and neither recurses. Each bracket or function
    // below passes on depth - 1, so the recursion is sure to end.
    const int choice = pick(depth <= 0 ? 2 : 5);
    if (choice == 0) return number();
    if (choice == 1) return mode == 0 ? number() : variable(mode);
    if (choice == 2) return "(" + expression(mode, depth - 1) + ")";
    static const char* const functions[] = {"sin", "COS",  "Exp", "exp-",   "ln",     "log",
                                            "abs", "sqrt", "rad", "arcsin", "ARCCOS", "arctan"};
    const std::string f = functions[pick(std::size(functions))];
    // One function in three is written without brackets, as in "sin x". What follows may itself be
    // a function, which gives chains such as "sin COS x".
    if (pick(3) == 0) return f + " " + factor(mode, depth - 1);
    return f + "(" + expression(mode, depth - 1) + ")";
  }

  std::mt19937 rng_;
};

// The calling protocol of an entry field; the outcome of each step.
bool runChain(const std::string& typed, Byte mode) {
  // Only the verdict is returned. The converted text and the message are left in the shared
  // expressionText and errorText, where road reads them, so nothing may overwrite these in
  // between.
  return enginetest::runEntryChain(typed, mode).ok;
}

using enginetest::compileSlot;

Outcome evaluate(bool fast) {
  return enginetest::evaluateOn(fast);
}

// Each test starts from reset shared state and sends its texts through road. Assertions inside
// road leave only road itself, so each loop has to ask HasFatalFailure before it goes on to the
// next text.
class EngineRobust : public ::testing::Test {
 protected:
  void SetUp() override { resetSharedState(); }
  void TearDown() override {
    // Set by hand so that the next test starts with the fast path on, whatever position this one
    // left the switch in.
    engine::fastPathEnabled = true;
    resetSharedState();
  }

  // The whole road of a typed text in one mode: chain, slot, compile and a
  // few evaluations on both paths. Fails the test at the first broken
  // promise; any exception other than a run-time error escapes the test.
  void road(const std::string& typed, Byte mode, Hostile& h, int samples = 3) {
    SCOPED_TRACE(::testing::Message() << "mode " << int(mode) << " text '" << typed << "'");
    const bool passed = runChain(typed, mode);
    ASSERT_LE(errorText.size(), 60u);
    if (!passed) {
      // A refusal is a valid end of the road, provided that it comes with a message.
      ASSERT_FALSE(errorText.empty());
      return;
    }
    ++passed_;
    ASSERT_FALSE(expressionText.empty());
    for (char c : expressionText) ASSERT_TRUE(inInternalAlphabet(c)) << int(c & 0xFF);
    // The mark is not part of what the chain delivers; compiling adds it to the slot afterwards,
    // as the test on slot 20 shows.
    ASSERT_EQ(expressionText.find('@'), std::string::npos);
    // Slots 0 to 20 are used. The draw comes from the caller's generator, so the slot and the
    // samples also influence which texts come next.
    const Byte slot = static_cast<Byte>(h.pick(21));
    expressionSlots[slot] = expressionText;
    if (!compileSlot(slot, mode)) {
      // The compiler may still turn down a text that the chain let through, but only with this
      // message, spelled exactly so.
      ASSERT_EQ(errorText, "Sintax error");
      return;
    }
    ++compiled_;
    // The counter runs one ahead of the tokens, so 2 means that at least one token was stored.
    ASSERT_GE(tokenCountPlusOne, 2);
    for (int k = 0; k < samples; ++k) {
      xValue = h.value();
      yValue = h.value();
      angleFactor = h.pick(2) ? static_cast<Single>(kPi / 180) : 1.0f;
      // Both runs see the same x, y and angle factor, set just above. The whole Outcome is
      // compared, so the paths must agree on failures and messages as well as on the number.
      const Outcome reference = evaluate(false);
      const Outcome fast = evaluate(true);
      ASSERT_EQ(fast, reference) << "x=" << xValue << " y=" << yValue << " factor=" << angleFactor;
      ASSERT_LE(reference.error.size(), 60u);
      // Counted before the check for a thrown error, so evaluated_ includes samples that ended in
      // one.
      ++evaluated_;
      if (reference.threw) continue;
      if (mode > 0) {
        ASSERT_TRUE(reference.ok);  // plotting goes on after a failed point
      } else {
        // In mode 0 there is no next point to go on to, so an undefined result makes the whole
        // evaluation fail.
        ASSERT_EQ(reference.ok, reference.defined);
      }
      if (!reference.defined) {
        // Comparing the bits is stricter than comparing with 0: a negative zero equals 0 as a
        // number, but its sign bit is set and it would fail here.
        ASSERT_EQ(reference.bits, 0u);
        ASSERT_FALSE(reference.error.empty());
      } else {
        ASSERT_TRUE(std::isfinite(std::bit_cast<Single>(reference.bits)));
      }
    }
  }

  // The test framework builds a new fixture for each test, so these start at 0 and add up over all
  // the texts of one test. Minimums set on them show that random input gets past the first
  // refusal.
  long passed_ = 0, compiled_ = 0, evaluated_ = 0;
};

}  // namespace

TEST_F(EngineRobust, RandomBytesInEveryMode) {
  Hostile h(101);
  for (int n = 0; n < 20000; ++n) {
    // Every tenth text may reach 400 bytes, the others 24.
    road(h.bytes(n % 10 == 0 ? 400 : 24), static_cast<Byte>(n % 4), h);
    if (HasFatalFailure()) return;
  }
}

TEST_F(EngineRobust, RandomPiecesInEveryMode) {
  Hostile h(202);
  for (int n = 0; n < 12000; ++n) {
    road(h.pieces(1 + h.pick(n % 20 == 0 ? 150 : 12)), static_cast<Byte>(n % 4), h);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(compiled_, 300);  // the pieces reach the compiler
}

TEST_F(EngineRobust, RandomFormulasInEveryMode) {
  Hostile h(505);
  for (int n = 0; n < 20000; ++n) {
    const Byte mode = static_cast<Byte>(n % 4);
    // The depth is 1 to 4, so brackets and functions are possible in every formula before any
    // edits.
    road(h.formula(mode, 1 + h.pick(4)), mode, h, 4);
    if (HasFatalFailure()) return;
  }
  // With 20000 texts of 4 samples each, 80000 evaluations are the most possible; the test asks for
  // more than an eighth of them.
  EXPECT_GT(evaluated_, 10000);
}

TEST_F(EngineRobust, HugeAndOddNumbers) {
  Hostile h(303);
  // Some literals are split in two because a hex escape swallows every hex digit after it: "\xEC5"
  // would be read as one oversized character instead of the byte EC and a 5.
  const char* const texts[] = {"1e999",
                               "2.e9999",
                               "1e4932",
                               "1.2e4932",
                               "1e99999",
                               "1e-99999",
                               "1e-4950",
                               "-1e999",
                               "1e999*0",
                               "1e999-1e999",
                               "1e4000*1e4000",
                               "1e4000/1e-4000",
                               "1e999^2",
                               "2.e9999^0",
                               "0^1e999",
                               "1e999x",
                               "x/1e-999",
                               "exp(1e999)",
                               "ln(1e999)",
                               "sin(1e999)",
                               "cos(1e4932)",
                               "abs(-1e4932)",
                               "sqrt(1e4932)",
                               "arctan(1e4932)",
                               "1e",
                               "1e+",
                               "1e-",
                               "e+",
                               "..",
                               "1..2",
                               ".e5",
                               "e.5",
                               "1.e.5",
                               "ee",
                               "1ee2",
                               "2pi3",
                               "x.5",
                               ".x",
                               "1,2,3",
                               "\xEC\xEC",
                               "\xEC"
                               "5",
                               "5\xEC",
                               "\xEC"
                               "e2",
                               "99999999999999999999999"};
  for (const char* t : texts)
    for (Byte mode = 0; mode < 4; ++mode) {
      road(t, mode, h, 6);
      if (HasFatalFailure()) return;
    }
}

TEST_F(EngineRobust, LongAndDeepTexts) {
  Hostile h(404);
  auto repeat = [](const std::string& s, int n) {
    std::string t;
    for (int k = 0; k < n; ++k) t += s;
    return t;
  };
  // Nesting, chains of operators and sheer length are each driven into the thousands, balanced and
  // unbalanced. A text may be refused or compiled, since road accepts both; what must not happen
  // is a crash, a foreign exception or a broken promise.
  const std::vector<std::string> texts = {
      repeat("(", 5000) + "x" + repeat(")", 5000),
      repeat("(", 5000) + "x",
      "x" + repeat(")", 5000),
      repeat("-(", 3000) + "x" + repeat(")", 3000),
      repeat("sin", 3000) + "x",
      repeat("sin(", 2000) + "x" + repeat(")", 2000),
      repeat("1+", 6000) + "1",
      repeat("x*", 6000) + "x",
      repeat("2^", 3000) + "2",
      repeat("x^-", 2000) + "x",
      repeat("exp-", 2000) + "x",
      repeat("x", 10000),
      repeat("2x", 5000),
      repeat("(x)", 5000),
      repeat("(-x)", 3000),
      repeat("9", 10000),
      repeat(" ", 10000),
      repeat(",", 10000) + "1",
      repeat("+", 10000) + "1",
      "1" + repeat("++", 5000) + "1",
      repeat("^", 10000),
      repeat("e", 10000),
      repeat("pi", 5000),
      repeat("\xEC", 10000),
      repeat("@", 1000) + "1",
      "1" + repeat("@", 1000),
  };
  for (const std::string& t : texts)
    for (Byte mode = 0; mode < 4; ++mode) {
      road(t, mode, h, 2);
      if (HasFatalFailure()) return;
    }
}

TEST_F(EngineRobust, ASlotCompiledManyTimesKeepsItsFormula) {
  ASSERT_TRUE(runChain("x^3 + 2x^2 - x - 2", 1));
  expressionSlots[20] = expressionText;
  for (int n = 0; n < 2000; ++n) ASSERT_TRUE(compileSlot(20, 1));
  // The chain has removed the blanks and written out the product in 2x^2. Each compilation then
  // adds one '@' to the slot, and the formula in front must survive all 2000.
  EXPECT_EQ(expressionSlots[20], "x^3+2*x^2-x-2" + std::string(2000, '@'));
  xValue = 2;
  // At x = 2 the terms are 8 + 8 - 2 - 2 = 12.
  EXPECT_EQ(evaluatePostfix(valStack), 12);
}

TEST_F(EngineRobust, EvaluationWithoutACompilationFails) {
  // A fresh run, and a run after a compilation that failed, hold no program.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (Byte mode : {0, 1}) {
      variableMode = mode;
      // Forced to true so that the failure expected below cannot come from this flag.
      parseOk = true;
      // Starts away from 0, so the check on v proves that the call really returned 0.
      Single v = 1;
      EXPECT_NO_THROW(v = evaluatePostfix(valStack));
      EXPECT_EQ(v, 0);
      EXPECT_FALSE(pointDefined);
    }
    // Written straight into the slot, past the chain, which leaves the open bracket for the
    // compiler to refuse. The second round then evaluates after that failure.
    expressionSlots[0] = "(x";
    EXPECT_FALSE(compileSlot(0, 1));
  }
}

TEST_F(EngineRobust, OperatorsOnExtremeOperands) {
  // Every operator and function on the edges of Extended: only numbers,
  // failures or run-time errors come out, never anything else.
  const Extended big = std::numeric_limits<Extended>::max();
  const Extended values[] = {0.0L,
                             -0.0L,
                             1.0L,
                             -1.0L,
                             1e-4950L,
                             big,
                             -big,
                             std::numeric_limits<Extended>::infinity(),
                             -std::numeric_limits<Extended>::infinity(),
                             std::numeric_limits<Extended>::quiet_NaN(),
                             2500.1L,
                             -2800.1L,
                             19.999999L,
                             20.0L,
                             0.5L,
                             1.0L / 3};
  // 18 operators, 16 values on either side and 2 angle factors make 9216 calls.
  for (char op : std::string("+-*/^#abcdfghilors"))
    for (Extended left : values)
      for (Extended right : values) {
        for (Single factor : {1.0f, static_cast<Single>(kPi / 180)}) {
          angleFactor = factor;
          // Both are cleared before each call, so that one combination's failure or message is not
          // taken for the next one's.
          parseOk = true;
          errorText.clear();
          // The inner catch lets run-time errors pass as a legal outcome; an exception of any
          // other type goes on to the macro and fails the test.
          EXPECT_NO_THROW({
            try {
              (void)applyOperator(op, left, right);
            } catch (const platform::RuntimeError&) {
            }
          }) << op
             << " " << static_cast<double>(left) << " " << static_cast<double>(right);
          EXPECT_LE(errorText.size(), 60u);
        }
      }
}
