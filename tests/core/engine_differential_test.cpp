// The double path of the evaluator against the Extended computation: over
// many random formulas and inputs both give the same Single bit for bit,
// the same failure and the same run-time errors.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/engineprogram.h"
#include "core/vgenerale.h"
#include "engine_fixture.h"
#include "platform/runtimeerror.h"

namespace {

using enginetest::kPi;
using enginetest::Outcome;

// Sets the path for one evaluation of whatever was compiled last, at the current xValue, yValue
// and angleFactor. evaluateOn clears parseOk and errorText first and switches the fast path back
// on afterwards, so two runs in a row don't affect each other.
Outcome run(bool fast) {
  return enginetest::evaluateOn(fast);
}

// The token list evaluated as it stands, one token at a time, with a plain
// value stack: the behaviour that both compiled paths must reproduce.
Outcome interpretTokens() {
  Outcome out;
  // The same clean start that evaluateOn gives the compiled paths; without it an error left by the
  // previous sample would end the loop below before the first token.
  parseOk = true;
  errorText.clear();
  pointDefined = true;
  std::vector<long double> stack;
  // A pop from an empty stack reports failure twice: parseOk drops, which ends the token loop, and
  // the false return stops the caller from using an operand that was never set.
  auto pop = [&stack](long double& v) {
    if (stack.empty()) {
      setParseError(2);
      return false;
    }
    v = stack.back();
    stack.pop_back();
    return true;
  };
  try {
    // The tokens lie in reverse: the first postfix token is at tokenCountPlusOne - 1 and the last
    // at 1. For 2+3 the count is 4, and the loop reads 2 at index 3, 3 at index 2 and + at index
    // 1. Testing parseOk on each turn keeps the first failure and its message.
    for (int k = tokenCountPlusOne - 1; k >= 1 && parseOk; --k) {
      const std::string& token = tokenArray[k];
      long double value;
      // Numbers are tried first because the constant branches further down look at the first
      // character alone. The token e2, which counts as the number 0, would otherwise be taken for
      // the constant e.
      if (engine::convertNumber(token, value)) {
        // A constant out of range throws when it is reached, even if a later product with 0 would
        // hide it. A failure in an earlier token wins, since the loop has then ended.
        if (!std::isfinite(value)) throw platform::RuntimeError("Floating point overflow");
        stack.push_back(value);
      } else if (token.size() == 1 && std::strchr("#*+-/^", token[0]) != nullptr) {
        long double left, right;
        // The right operand is on top, so it comes off first: 12-3 pops 3, then 12. If the first
        // pop fails, the second is skipped and nothing is pushed.
        if (pop(right) && pop(left)) stack.push_back(applyOperator(token[0], left, right));
      } else if (token.size() == 1 && std::strchr("abcdfghilors", token[0]) != nullptr) {
        long double arg;
        // One-operand functions share applyOperator with the binary operators; the 0 fills the
        // place of the missing right operand.
        if (pop(arg)) stack.push_back(applyOperator(token[0], arg, 0));
      } else if (token[0] == 'e') {
        stack.push_back(2.71828182845904523536028747135266250L);
      } else if (token[0] == 'p') {
        stack.push_back(kPi);
      } else if (token[0] == 'x') {
        stack.push_back(xValue);
      } else if (token[0] == 'y') {
        stack.push_back(yValue);
      } else if (token[0] == static_cast<char>(0xEC)) {
        stack.push_back(1e20L);
      }
    }
    // A list that leaves no value is the same failure as a missing operand. Surplus values are no
    // failure here: the top one is the result.
    if (parseOk && stack.empty()) setParseError(2);
    if (parseOk) {
      // Intermediate values keep the long double range and the overflow test waits for this
      // narrowing: 1e20*1e20 is a fine intermediate value, but as a result 1e40 exceeds the
      // largest Single, about 3.4e38, and throws.
      const Single v = static_cast<Single>(stack.back());
      if (std::isinf(v)) throw platform::RuntimeError("Floating point overflow");
      // Outcomes compare bit patterns, so +0 and -0 count as different and two equal NaN patterns
      // as the same, neither of which a float comparison would give.
      out.bits = std::bit_cast<std::uint32_t>(v);
    }
  } catch (const platform::RuntimeError&) {
    out.threw = true;
  }
  // A failed point yields zero bits and is marked undefined. In modes above 0 parseOk is raised
  // again so that plotting can go on to the next sample, while errorText keeps the reason; in mode
  // 0 the failure stays visible in ok.
  if (!out.threw && !parseOk) {
    pointDefined = false;
    out.bits = 0;
    if (variableMode > 0) parseOk = true;
  }
  out.ok = parseOk;
  out.defined = pointDefined;
  out.error = errorText;
  return out;
}

// More rounds by hand: CALVORA_DIFFERENTIAL_ROUNDS=10 multiplies the work.
int rounds() {
  const char* text = std::getenv("CALVORA_DIFFERENTIAL_ROUNDS");
  const int n = text != nullptr ? std::atoi(text) : 1;
  // atoi gives 0 for text that is no number, so such values and negative ones fall back to one
  // round. Zero rounds would leave the loops empty and fail the minimum counts at the end of the
  // tests.
  return n > 0 ? n : 1;
}

// Draws random formulas in the internal notation and random inputs from one generator. Because
// both share it, an added or removed draw anywhere shifts the formulas and samples that follow.
class FormulaMaker {
 public:
  explicit FormulaMaker(unsigned seed) : rng_(seed) {}

  std::string make(int depth) {
    // At depth 0 the draw is 0, 1 or 2 and gives an operand, which ends the recursion. Above that,
    // three draws in ten give an operand, three a binary operator and four a function.
    const int choice = pick(depth <= 0 ? 3 : 10);
    if (choice < 3) return operand();
    if (choice < 6) {
      static const char ops[] = "+-*/^#";
      const char op = ops[pick(6)];
      // Parentheses around both sides keep the drawn tree intact whatever the precedence of op;
      // without them a sum under a product would be regrouped.
      return "(" + make(depth - 1) + ")" + op + "(" + make(depth - 1) + ")";
    }
    static const char functions[] = "abcdfghilors";
    return std::string(1, functions[pick(12)]) + "(" + make(depth - 1) + ")";
  }

  Single input() {
    switch (pick(8)) {
      case 0:
        // Whole numbers from -5 to 5.
        return static_cast<Single>(pick(11) - 5);  // whole numbers, zero, one
      case 1:
        // Multiples of 1/8 from -0.5 to 0.5, which a Single holds exactly.
        return static_cast<Single>(pick(9) - 4) / 8;  // exact halves and quarters
      case 2:
        return std::uniform_real_distribution<Single>(-1, 1)(rng_);
      case 3:
        // Wide enough to pass 2500 and -2800, where the exponential and the powers start to report
        // overflow, so failures are compared as well as values.
        return std::uniform_real_distribution<Single>(-3000, 3000)(rng_);
      case 4:
        // The Singles next to 1 on either side, 1 + 2^-23 and 1 - 2^-24, where logarithms and
        // differences from 1 lose the most digits.
        return std::nextafter(1.0f, pick(2) ? 2.0f : 0.0f);
      default:
        return std::uniform_real_distribution<Single>(-10, 10)(rng_);
    }
  }

  // Uniform over 0 to n - 1, as the distribution includes both bounds; n must be at least 1.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

 private:
  std::string operand() {
    // Repeated entries act as weights: x is 3 of the 21 entries and y is 2. The rest includes odd
    // spellings such as .5 and 2.e1, and sizes at the edge: 1e30 fits a Single but its square does
    // not, and 1e5000 overflows on conversion.
    static const char* const constants[] = {"x", "x",    "x",   "y",   "y",    "e",      "p",
                                            "2", "3",    "0.5", "0.1", "20",   "2500.1", "1.5",
                                            "0", "\xEC", ".5",  "e2",  "2.e1", "1e30",   "1e5000"};
    if (pick(4) == 0) {
      // The fraction isn't padded, so the draws 7 and 5 give 7.5 and not 7.005.
      return std::to_string(pick(100)) + "." + std::to_string(pick(1000));
    }
    return constants[pick(std::size(constants))];
  }

  std::mt19937 rng_;
};

bool compile(const std::string& text, Byte mode) {
  return enginetest::compileText(text, mode);
}

// gtest's fatal assertions need a void function and leave just that function, so a mismatch ends
// this helper and the calling test must look at HasFatalFailure itself. The count goes back
// through compared.
void compareOver(const std::string& text, FormulaMaker& maker, int samples, long& compared) {
  // The two modes differ in how a failure ends: mode 0 leaves parseOk false, mode 3 raises it
  // again and marks the point undefined. A text that doesn't compile in a mode is skipped, not
  // counted.
  for (Byte mode : {0, 3}) {
    if (!compile(text, mode)) continue;
    for (int k = 0; k < samples; ++k) {
      xValue = maker.input();
      yValue = maker.input();
      // About a third of the samples work in degrees. The factor can change between samples
      // without a new compilation because it is read at evaluation.
      angleFactor = maker.pick(3) == 0 ? static_cast<Single>(kPi / 180) : 1.0f;
      const Outcome tokens = interpretTokens();
      const Outcome reference = run(false);
      const Outcome fast = run(true);
      ++compared;
      // The order of the two checks tells where a mismatch lies: here the Extended path departs
      // from the plain token interpreter, while a failure of the next check alone puts the
      // difference in the double path.
      ASSERT_EQ(reference, tokens) << "'" << text << "' mode " << int(mode) << " x=" << xValue
                                   << " y=" << yValue << " factor=" << angleFactor;
      ASSERT_EQ(fast, reference) << "'" << text << "' mode " << int(mode) << " x=" << xValue
                                 << " y=" << yValue << " factor=" << angleFactor;
    }
  }
}

TEST(EngineDifferential, RandomFormulasGiveTheExtendedResults) {
  resetSharedState();
  FormulaMaker maker(20261221);
  long compared = 0;
  // The counters are global and keep growing across tests, so they start from zero here for the
  // share checked at the end.
  engine::fastEvaluations = engine::extendedEvaluations = 0;
  for (int n = 0; n < 4000 * rounds(); ++n) {
    compareOver(maker.make(1 + maker.pick(4)), maker, 20, compared);
    if (HasFatalFailure()) return;
  }
  // At most 4000 * 2 * 20 = 160000 comparisons per round. The floor leaves room for texts that
  // don't compile, yet fails if so many were skipped that the test proves little.
  EXPECT_GT(compared, 100000);
  // Ordinary formulas take the double path most of the time.
  EXPECT_GT(engine::fastEvaluations, compared / 4);
}

// Written in the internal notation, as they go to the compiler without the checking chain: c is
// the exponential, f the exponential of the negated argument, o the cosine, and a#b is 1/a^b. Two
// tests run over this table.
const char* const kPlottingFormulas[] = {
    // the benchmark's formulas, then each function and power
    "x^3+2*x^2-x-2",
    "s(x)*o(y)+x^2",
    "c(0-x^2)",
    "r(h(x))+l(x+2)",
    "(0-8)^(1/3)*x",
    "x#2",
    "fx",
    "g(x)",
    "b(x/10)",
    "d(x/10)",
    "a(x)",
    "i(x)",
    "x^0.5",
    "x^(1/3)",
    "x^y",
    "1/(x-1)",
    "(x-1)*(x+1)/(x-1)",
    "c(x*250)",
    "x^19.5",
    "x#(0-y)",
    "2500^x",
    "s(x*1000000)",
    // polynomials and sums of terms
    "x^3-3*x^2+3*x-1",
    "(x+1)^4-x^4",
    "e^x-c(x)",
    "p*x^2",
    "y-2*x^3+x^4/7-x/3+y*x",
    "y-2/x+x/y",
    "1-x^2-y^3*2",
    // a zero whose sign a doubtful factor decides; a product below double
    "0*s(x*1e30)",
    "0*c(x)*s(x*1e30)-0",
    "x*c(0-700)*c(0-700)+s(x)",
    // identities of functions alone, which cancel to their rounding noise
    "l(x*3)-l(x)-l(x*3/x)",
    "g(x*7)-g(x)-g(x*7/x)",
    "r(x*3)*r(x*3)-r(x*9)*r(x)",
    "s(x)*s(x)+o(x)*o(x)-o(x-x)",
    "c(x)*c(x*3)-c(x*2)*c(x*2)",
    "c(x)*c(0-x)-c(x-x)",
};

TEST(EngineDifferential, PlottingFormulasOverTheirSamples) {
  resetSharedState();
  FormulaMaker maker(7);
  long compared = 0;
  std::mt19937 rng(3);
  engine::fastEvaluations = engine::extendedEvaluations = 0;
  for (const char* text : kPlottingFormulas) {
    for (Byte mode : {0, 1, 3}) {
      if (!compile(text, mode)) continue;
      for (int k = 0; k < 4000 * rounds(); ++k) {
        // Plot samples, whole numbers and the neighbours of notable points.
        const int kind = k % 4;
        // In one round k / 4 runs from 0 to 999, so x goes from -10 to 9.98 in steps of 0.02; k =
        // 2000 gives 500 and x = 0. More rounds carry the sweep on past 10.
        if (kind == 0) xValue = -10 + 20.0f * (k / 4) / 1000;
        // Whole numbers from -20 to 20, over and over.
        if (kind == 1) xValue = static_cast<Single>(k / 4 % 41 - 20);
        if (kind == 2) {
          // One step above or below -2, -1, 0, 1 or 2. For k = 10 the centre is 10 / 4 % 5 - 2 = 0
          // and bit 8 is set, so x is the smallest positive Single.
          xValue = std::nextafter(static_cast<Single>(k / 4 % 5 - 2), (k & 8) ? 10.0f : -10.0f);
        }
        if (kind == 3) xValue = std::uniform_real_distribution<Single>(-3, 3)(rng);
        // y stays for a few samples, as over a row of a surface.
        if (k % 8 == 0) yValue = std::uniform_real_distribution<Single>(-2, 2)(rng);
        // 7 has no common factor with the cycles of 4 and 8 used for x and y, so degrees meet
        // every kind of sample.
        angleFactor = k % 7 == 0 ? static_cast<Single>(kPi / 180) : 1.0f;
        const Outcome tokens = interpretTokens();
        const Outcome reference = run(false);
        const Outcome fast = run(true);
        ++compared;
        ASSERT_EQ(reference, tokens) << "'" << text << "' x=" << xValue << " y=" << yValue;
        ASSERT_EQ(fast, reference) << "'" << text << "' x=" << xValue << " y=" << yValue;
      }
    }
  }
  EXPECT_GT(compared, 100000);
  EXPECT_GT(engine::fastEvaluations, compared / 2);
}

// Each form of the double path in turn, where a program admits it, with
// each way of dispatching: whatever form the compiler would choose, every
// one gives the Extended results.
TEST(EngineDifferential, EachFormAndEachDispatchGiveTheExtendedResults) {
  using engine::Form;
  resetSharedState();
  struct Reset {
    // A fatal assertion leaves the test early, so the destructor puts the global switches back;
    // otherwise later tests would run with the last forced form.
    ~Reset() {
      engine::forceForm(Form::Automatic);
      engine::portableDispatch = false;
    }
  } reset;
  for (Form form : {Form::Polynomial, Form::Relative, Form::Chain, Form::Bounded}) {
    for (bool portable : {false, true}) {
      SCOPED_TRACE("form " + std::to_string(static_cast<int>(form)) +
                   (portable ? " portable" : " threaded"));
      // Both switches are set before anything is compiled in this pass, since the form is a
      // property of the compiled program.
      engine::forceForm(form);
      engine::portableDispatch = portable;
      // The seed depends on the form but not on the dispatch, so both dispatches of a form start
      // from the same random sequence.
      FormulaMaker maker(99 + static_cast<unsigned>(form));
      long compared = 0;
      int inForm = 0;
      auto check = [&](const std::string& text, int samples) {
        for (Byte mode : {0, 1, 3}) {
          if (!compile(text, mode)) continue;
          // A program that doesn't admit the forced form takes another one. It is still compared,
          // but doesn't count as evidence for this form.
          if (engine::program().form == form) ++inForm;
          for (int k = 0; k < samples; ++k) {
            // Odd samples sweep from -10 to 10 and even ones are random. With 300 samples k = 1
            // gives about -9.93 and k = 299 about 9.93.
            xValue = k % 2 == 0 ? maker.input() : -10 + 20.0f * static_cast<Single>(k) / samples;
            if (k % 8 == 0) yValue = maker.input();
            angleFactor = k % 5 == 0 ? static_cast<Single>(kPi / 180) : 1.0f;
            const Outcome reference = run(false);
            const Outcome fast = run(true);
            ++compared;
            ASSERT_EQ(fast, reference) << "'" << text << "' mode " << int(mode) << " x=" << xValue
                                       << " y=" << yValue << " factor=" << angleFactor;
          }
        }
      };
      for (const char* text : kPlottingFormulas) {
        check(text, 300);
        if (HasFatalFailure()) return;
      }
      for (int n = 0; n < 500 * rounds(); ++n) {
        check(maker.make(1 + maker.pick(4)), 10);
        if (HasFatalFailure()) return;
      }
      EXPECT_GT(compared, 20000);
      // Without this floor the test would pass even if forcing had no effect and the form never
      // ran.
      EXPECT_GT(inForm, 10);
    }
  }
}

}  // namespace

// Sums and products of the variables and constants, with small powers:
// formulas whose double path carries one magnitude instead of a bound per
// value. Samples near the roots, where the terms cancel, are the hard cases.
TEST(EngineDifferential, PolynomialsNearTheirRoots) {
  resetSharedState();
  std::mt19937 rng(1221);
  auto coefficient = [&] {
    static const char* const cs[] = {"1", "2", "3", "0.5", "1.1", "7", "0.001", "123.456", "2.5"};
    return std::string(cs[rng() % std::size(cs)]);
  };
  long compared = 0;
  int relativePrograms = 0;
  for (int n = 0; n < 300 * rounds(); ++n) {
    std::string text;
    // Two to six terms, each a coefficient with an optional power of x or y and an optional
    // divisor, as in 2*x^3/7-0.5*y.
    const int terms = 2 + static_cast<int>(rng() % 5);
    for (int t = 0; t < terms; ++t) {
      if (t > 0) text += (rng() % 2) ? "+" : "-";
      text += coefficient();
      const int power = static_cast<int>(rng() % 5);
      // Power 0 leaves a bare constant, and power 1 writes the variable without an exponent.
      if (power > 0) text += "*" + std::string(rng() % 4 == 0 ? "y" : "x");
      if (power > 1) text += "^" + std::to_string(power);
      if (rng() % 4 == 0) text += "/" + coefficient();
    }
    if (!compile(text, 3)) continue;
    if (engine::program().relative) ++relativePrograms;
    for (int k = 0; k < 200; ++k) {
      // Around 1, -1, 2 and small values, where such sums often cancel.
      const float centres[] = {1.0f, -1.0f, 2.0f, 0.0f, 0.5f, -3.0f};
      const float centre = centres[rng() % std::size(centres)];
      // Spreads from 1 down to 2^-23, so samples lie from far off a centre to within a few Singles
      // of it.
      const float spread = std::ldexp(1.0f, -static_cast<int>(rng() % 24));
      // The bracket runs from -1 to 1 in steps of 0.001. A draw of 1500 gives 0.5; with centre 1
      // and spread 2^-10 that is x = 1 + 2^-11.
      xValue = centre + spread * (static_cast<float>(rng() % 2001) / 1000.0f - 1.0f);
      yValue = centres[rng() % std::size(centres)];
      const Outcome reference = run(false);
      const Outcome fast = run(true);
      ++compared;
      ASSERT_EQ(fast, reference) << "'" << text << "' x=" << xValue << " y=" << yValue;
    }
  }
  EXPECT_GT(compared, 30000);
  // Shows that the relative form was really compiled for at least a third of the formulas of one
  // round.
  EXPECT_GT(relativePrograms, 100);
}

// Formulas of one variable built from sums, differences, products,
// quotients, whole powers and minus signs, which the double path computes
// as polynomials: random trees over all inputs, and products of factors
// sampled near their roots, where everything cancels.
TEST(EngineDifferential, PolynomialsOfOneVariable) {
  resetSharedState();
  std::mt19937 rng(2112);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  static const char* const constants[] = {"1",   "2",    "3",       "0.5", "1.1",   "7",
                                          "0.1", "1e30", "123.456", "2.5", "0.001", "0"};
  // A std::function because the lambda calls itself by name. The depth falls by one at each call,
  // and at 0 the choice is limited to x or a constant.
  std::function<std::string(int)> tree = [&](int depth) -> std::string {
    const int choice = pick(depth <= 0 ? 2 : 9);
    if (choice == 0) return "x";
    if (choice == 1) return constants[pick(std::size(constants))];
    // The internal notation has no unary minus, so a negation is written as a difference from 0.
    if (choice == 2) return "(0-(" + tree(depth - 1) + "))";
    if (choice == 3) return "(" + tree(depth - 1) + ")^" + std::to_string(1 + pick(14));
    // The constants include 0, so division by zero turns up among the samples too.
    if (choice == 4) return "(" + tree(depth - 1) + ")/" + constants[pick(std::size(constants))];
    // A rare sine, one node in 27 above the leaves, breaks up a polynomial so that mixed programs
    // are compared as well. When the second draw fails, the node becomes a binary operator.
    if (choice == 5 && pick(3) == 0) return "s(" + tree(depth - 1) + ")";
    // The doubled star makes a product twice as likely as a sum or a difference.
    static const char ops[] = "+-**";
    return "(" + tree(depth - 1) + ")" + ops[pick(4)] + "(" + tree(depth - 1) + ")";
  };
  long compared = 0, polynomials = 0;
  engine::fastEvaluations = engine::extendedEvaluations = 0;
  // Compares both paths at 60 inputs drawn near the given centres, at special values and over -10
  // to 10. As a lambda it returns alone on a fatal failure, so the loop below tests for one.
  auto check = [&](const std::string& text, const std::vector<float>& centres) {
    if (!compile(text, 1)) return;
    if (engine::program().whole != nullptr) ++polynomials;
    for (int k = 0; k < 60; ++k) {
      const float centre = centres[rng() % centres.size()];
      const int kind = pick(4);
      if (kind == 0) {
        xValue = centre;
      } else if (kind == 1) {
        xValue = centre + std::ldexp(1.0f, -pick(24)) * (static_cast<float>(pick(2001)) / 1000 - 1);
      } else if (kind == 2) {
        // Signed zeros, values around the limits 2500 and -2800 for the base of a power, a
        // subnormal (1e-40) and values near the ends of the Single range.
        static const float specials[] = {0.0f,   -0.0f,   2500.0f, 2499.9f, -2800.0f, 2600.0f,
                                         1e-30f, -1e-30f, 1e30f,   -3e38f,  1e-40f,   65536.0f};
        xValue = specials[pick(std::size(specials))];
      } else {
        xValue = std::uniform_real_distribution<float>(-10, 10)(rng);
      }
      const Outcome reference = run(false);
      const Outcome fast = run(true);
      ++compared;
      ASSERT_EQ(fast, reference) << "'" << text << "' x=" << xValue;
    }
  };
  for (int n = 0; n < 400 * rounds(); ++n) {
    check(tree(1 + pick(4)), {0.0f, 1.0f, -1.0f, 2.0f, 0.5f});
    if (HasFatalFailure()) return;
    // (x - r1) (x - r2) ... in a written and a partly expanded form.
    static const float roots[] = {1.0f, -2.0f, 0.5f, 3.0f, -0.1f, 1.1f};
    // Same order as roots: the index picks the number to sample around and the text to write, so
    // the two lists must change together. Negative roots are written as differences from 0.
    static const char* const rootTexts[] = {"1", "(0-2)", "0.5", "3", "(0-0.1)", "1.1"};
    std::string product, expanded;
    std::vector<float> centres;
    const int factors = 2 + pick(4);
    for (int f = 0; f < factors; ++f) {
      const int r = pick(std::size(roots));
      centres.push_back(roots[r]);
      const std::string factor = std::string("(x-") + rootTexts[r] + ")";
      product += (f > 0 ? "*" : "") + factor;
      // Multiplies the text so far, E, by (x - r) as E*x - E*r. Roots 1 and 3 give
      // ((x-1))*x-((x-1))*3. E is copied twice each time, so five factors hold 16 copies of the
      // first one.
      expanded = f == 0 ? factor : "(" + expanded + ")*x-(" + expanded + ")*" + rootTexts[r];
    }
    check(product, centres);
    check(expanded, centres);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(compared, 50000);
  EXPECT_GT(polynomials, 400);
  // Near the roots the Extended path decides; elsewhere the double one.
  EXPECT_GT(engine::fastEvaluations, compared / 2) << engine::extendedEvaluations;
}

// The enclosures that the plotting searches take from the double path:
// where a whole polynomial gives one, its interval holds the Extended
// value, and the Extended evaluation succeeds.
TEST(EngineDifferential, EnclosuresHoldTheExtendedValue) {
  resetSharedState();
  std::mt19937 rng(4242);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  static const char* const constants[] = {"1", "2", "3", "0.5", "1.1", "7", "0.1", "123.456", "0"};
  std::function<std::string(int)> tree = [&](int depth) -> std::string {
    const int choice = pick(depth <= 0 ? 2 : 7);
    if (choice == 0) return "x";
    if (choice == 1) return constants[pick(std::size(constants))];
    if (choice == 2) return "(0-(" + tree(depth - 1) + "))";
    if (choice == 3) return "(" + tree(depth - 1) + ")^" + std::to_string(1 + pick(6));
    if (choice == 4) return "(" + tree(depth - 1) + ")/" + constants[pick(std::size(constants))];
    static const char ops[] = "+-*";
    return "(" + tree(depth - 1) + ")" + ops[pick(3)] + "(" + tree(depth - 1) + ")";
  };
  long enclosed = 0;
  for (int n = 0; n < 400 * rounds(); ++n) {
    const std::string text = tree(1 + pick(4));
    if (!compile(text, 1)) continue;
    for (int k = 0; k < 40; ++k) {
      // A third of the inputs are multiples of 1/64 between -15.625 and 15.625, exact in a Single;
      // the others reach 3000 either way, past the power limits.
      xValue = pick(3) == 0 ? static_cast<Single>(pick(2001) - 1000) / 64
                            : std::uniform_real_distribution<float>(-3000, 3000)(rng);
      double value = 0, width = 0;
      const bool has = engine::evaluateEnclosed(engine::program(), value, width);
      // Whatever the enclosure left in the error state is cleared, so that the checks below judge
      // the Extended evaluation alone.
      parseOk = true;
      errorText.clear();
      Extended exact = 0;
      bool threw = false;
      try {
        exact = engine::evaluateExtended(engine::program());
      } catch (const platform::RuntimeError&) {
        threw = true;
      }
      // No enclosure means no promise: the Extended evaluation may then fail or throw without
      // breaking anything.
      if (!has) continue;
      ++enclosed;
      ASSERT_FALSE(threw) << "'" << text << "' x=" << xValue;
      ASSERT_TRUE(parseOk) << "'" << text << "' x=" << xValue;
      ASSERT_GE(width, 0);
      // The width is measured to either side of value: 2 with width 0.5 admits 1.5 to 2.5, ends
      // included, and width 0 demands equality. The difference is taken in Extended so that
      // rounding to double can't hide a miss.
      ASSERT_LE(std::fabs(exact - static_cast<Extended>(value)), static_cast<Extended>(width))
          << "'" << text << "' x=" << xValue;
    }
  }
  // One round has at most 16000 samples; the floor keeps the test from passing because enclosures
  // are hardly ever given.
  EXPECT_GT(enclosed, 5000);
}
