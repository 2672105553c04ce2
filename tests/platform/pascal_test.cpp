/*
 * Pins down the numeric rules of the Pascal-style helpers: rounding, truncation, integer division,
 * range errors, number formatting and parsing. Most tests run a table of inputs with literal
 * results. The rounding tests instead feed one shared table to the double, float and long double
 * overloads and demand the same integer or the same failure from them. Failed conversions raise
 * RuntimeError, whereas Val reports a position through its return code.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "platform/pascal.h"
#include "platform/runtimeerror.h"

using platform::RuntimeError;

TEST(Pascal, RoundTruncIntFrac) {
  struct Case {
    long double v;
    std::int64_t round, trunc;
  };
  // Exact halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. Trunc just
  // drops the fraction, so -2.6 gives -2 while Round gives -3.
  const Case cases[] = {
      {0.5L, 0, 0},    {1.5L, 2, 1},
      {2.5L, 2, 2},    {3.5L, 4, 3},
      {-0.5L, 0, 0},   {-1.5L, -2, -1},
      {-2.5L, -2, -2}, {2.4999L, 2, 2},
      {-2.6L, -3, -2}, {1e15L + 0.5L, 1000000000000000, 1000000000000000},
      {7.0L, 7, 7},    {-0.49L, 0, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(platform::Round(k.v), k.round) << static_cast<double>(k.v);
    EXPECT_EQ(platform::Trunc(k.v), k.trunc) << static_cast<double>(k.v);
    EXPECT_EQ(platform::Int(k.v), static_cast<long double>(k.trunc));
  }
  // Frac keeps the sign of its argument, so that Int and Frac add up to it: -2 + -0.75 = -2.75.
  EXPECT_NEAR(static_cast<double>(platform::Frac(-2.75L)), -0.75, 1e-15);
  EXPECT_NEAR(static_cast<double>(platform::Frac(3.25L)), 0.25, 1e-15);
}

namespace {

// The outcome of a rounding: the integer, or nothing when it raised.
template <typename T>
std::optional<std::int64_t> roundedOrRaised(T v) {
  try {
    return platform::Round(v);
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

// The same for RoundInt, which has the narrower int range and so raises for values that Round
// still accepts.
template <typename T>
std::optional<int> roundedIntOrRaised(T v) {
  try {
    return platform::RoundInt(v);
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

// Halves, their neighbours on either side, the edges of the ranges where
// every double is whole (2^52, 2^53) or no integer holds the value (2^31,
// 2^63), and values that no conversion can take.
std::vector<double> roundingTable() {
  std::vector<double> table;
  const double inf = std::numeric_limits<double>::infinity();
  auto withNeighbours = [&](double v) {
    for (double s : {v, -v}) {
      table.push_back(s);
      table.push_back(std::nextafter(s, inf));
      table.push_back(std::nextafter(s, -inf));
    }
  };
  for (double base : {0.0, 1.0, 2.0, 3.0, 10.0, 1023.0, 1e6, 2147483647.0, 2147483648.0, 1e15})
    withNeighbours(base + 0.5);
  // 9007199254740993 is 2^53 + 1, which a double cannot hold; the literal becomes 2^53. The
  // neighbours of the largest double include infinity.
  for (double v : {0.0, 0.25, 0.75, 1.0, 1e-300, 4503599627370496.0, 4503599627370497.0,
                   9007199254740992.0, 9007199254740993.0, 2147483647.0, 2147483648.0,
                   -2147483648.0, 4611686018427387904.0, 9223372036854775808.0, 1e19, 1e300,
                   std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()})
    withNeighbours(v);
  table.push_back(inf);
  table.push_back(-inf);
  table.push_back(std::numeric_limits<double>::quiet_NaN());
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(12);
  std::uniform_real_distribution<double> spread(-3e6, 3e6);
  for (int i = 0; i < 2000; ++i) table.push_back(spread(random));
  // A whole number plus 0.5 is an exact tie, which the plain random values above would hardly ever
  // hit.
  for (int i = 0; i < 2000; ++i) table.push_back(std::round(spread(random)) + 0.5);
  return table;
}

}  // namespace

// A Single or a double rounds in double: the same integers as the Extended
// rounding, and the same errors.
TEST(Pascal, RoundingInDoubleMatchesExtended) {
  // This is the largest double below 0.5. Adding 0.5 and taking the floor would give 1, because
  // the sum itself rounds up to 1.
  EXPECT_EQ(platform::Round(0.49999999999999994), 0);
  EXPECT_EQ(platform::Round(2.5), 2);
  EXPECT_EQ(platform::Round(-3.5), -4);
  // At 2^52 + 1 doubles are whole numbers, and adding 0.5 would already move the value to the next
  // even one. The float 8388609 below is the same case at 2^23 + 1.
  EXPECT_EQ(platform::Round(4503599627370497.0), 4503599627370497);
  EXPECT_EQ(platform::Round(2.5f), 2);
  EXPECT_EQ(platform::Round(8388609.0f), 8388609);
  // The range applies to the rounded result: this tie goes to the even -2147483648, which fits,
  // while 2147483647.5 goes to 2147483648, which does not.
  EXPECT_EQ(platform::RoundInt(-2147483648.5), -2147483648);
  EXPECT_THROW(platform::RoundInt(2147483647.5), RuntimeError);
  EXPECT_THROW(platform::Round(9223372036854775808.0), RuntimeError);
  EXPECT_EQ(platform::Round(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
  for (double v : roundingTable()) {
    const auto extended = static_cast<long double>(v);
    EXPECT_EQ(roundedOrRaised(v), roundedOrRaised(extended)) << v;
    EXPECT_EQ(roundedIntOrRaised(v), roundedIntOrRaised(extended)) << v;
    const auto single = static_cast<float>(v);
    // Widening a float to long double is exact, so both overloads see the same number and any
    // difference comes from the rounding.
    EXPECT_EQ(roundedOrRaised(single), roundedOrRaised(static_cast<long double>(single))) << v;
    EXPECT_EQ(roundedIntOrRaised(single), roundedIntOrRaised(static_cast<long double>(single)))
        << v;
  }
}

// Like nearbyint, both follow the rounding mode in force.
TEST(Pascal, RoundingInDoubleFollowsTheRoundingMode) {
  // Built before the mode changes, since the arithmetic that makes the table would otherwise
  // depend on the mode itself.
  const std::vector<double> table = roundingTable();
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(mode), 0);
    for (double v : table) {
      const auto extended = static_cast<long double>(v);
      EXPECT_EQ(roundedOrRaised(v), roundedOrRaised(extended)) << v << " mode " << mode;
    }
    // The mode belongs to the thread, not to this test, so it has to go back to nearest before
    // anything else computes.
    std::fesetround(FE_TONEAREST);
  }
}

TEST(Pascal, IntegerDivisionTruncatesTowardZero) {
  struct Case {
    std::int64_t a, b, div, mod;
  };
  // The remainder takes the sign of the dividend, so that a = b * div + mod holds: -7 = 2 * -3 +
  // -1 and 7 = -2 * -3 + 1.
  for (Case k : {Case{7, 2, 3, 1}, Case{-7, 2, -3, -1}, Case{7, -2, -3, 1}, Case{-7, -2, 3, -1},
                 Case{1023, 20, 51, 3}, Case{-1, 20, 0, -1}}) {
    EXPECT_EQ(platform::Div(k.a, k.b), k.div) << k.a << " div " << k.b;
    EXPECT_EQ(platform::Mod(k.a, k.b), k.mod) << k.a << " mod " << k.b;
  }
  EXPECT_THROW(platform::Div(1, 0), RuntimeError);
}

TEST(Pascal, ConversionsThatCannotHoldTheValueRaise) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  EXPECT_THROW(platform::Round(nan), RuntimeError);
  EXPECT_THROW(platform::Round(inf), RuntimeError);
  EXPECT_THROW(platform::Round(1e19L), RuntimeError);
  EXPECT_THROW(platform::Trunc(-inf), RuntimeError);
  EXPECT_THROW(platform::RoundInt(3e9L), RuntimeError);
  // The smallest int is still in range. It is written as a difference because 2147483648 by itself
  // does not fit an int.
  EXPECT_EQ(platform::RoundInt(-2147483648.0L), -2147483647 - 1);
  EXPECT_THROW(platform::checkedInt(std::int64_t{1} << 31), RuntimeError);
  EXPECT_THROW(platform::toSingle(1e39L), RuntimeError);
  EXPECT_THROW(platform::toSingle(nan), RuntimeError);
  EXPECT_EQ(platform::toSingle(0.1L), 0.1f);
}

TEST(Pascal, StrFormats) {
  struct Case {
    long double v;
    int width, decimals;  // decimals < 0: Str(v:w); width < 0: Str(v)
    const char* text;
  };
  // The width is a minimum: short text is padded on the left, long text is not cut. Fixed decimals
  // round halves away from zero, so 2.5 gives "3" where Round gives 2. In exponent form the width
  // also sets the digits: 12 leaves three decimals and 14 leaves five, at least one stays even for
  // width 3, and past the digit limit blanks fill the rest.
  const Case cases[] = {
      {1.5L, 1, 2, "1.50"},
      {-1.5L, 1, 2, "-1.50"},
      {3.14159L, 8, 3, "   3.142"},
      {123.456L, 1, 1, "123.5"},
      {0.125L, 1, 2, "0.13"},  // an exact half rounds away from zero
      {2.5L, 1, 0, "3"},
      {-2.5L, 1, 0, "-3"},
      {0.004L, 1, 2, "0.00"},
      {9.996L, 1, 2, "10.00"},
      {1e20L, 1, 0, "100000000000000000000"},
      {0.0L, 5, 1, "  0.0"},
      {-1234.5678L, 12, 2, "    -1234.57"},
      {1e6L, -1, 0, " 1.00000000000000E+0006"},
      {-1e6L, -1, 0, "-1.00000000000000E+0006"},
      {0.0L, -1, 0, " 0.00000000000000E+0000"},
      {1.5e-5L, -1, 0, " 1.50000000000000E-0005"},
      {0.1f, -1, 0, " 1.00000001490116E-0001"},  // a Single's digits
      {9.9999999999999999e9L, -1, 0, " 1.00000000000000E+0010"},
      {1.5L, 10, -1, " 1.5E+0000"},
      {1.5L, 3, -1, " 1.5E+0000"},
      {12345.678L, 12, -1, " 1.235E+0004"},
      {-12345.678L, 14, -1, "-1.23457E+0004"},
      {1.0L, 30, -1, "     1.00000000000000000E+0000"},
  };
  for (const Case& k : cases) {
    std::string got = k.width < 0      ? platform::Str(k.v)
                      : k.decimals < 0 ? platform::Str(k.v, k.width)
                                       : platform::Str(k.v, k.width, k.decimals);
    EXPECT_EQ(got, k.text) << static_cast<double>(k.v) << ":" << k.width << ":" << k.decimals;
  }
}

TEST(Pascal, IntegersAndCuts) {
  EXPECT_EQ(platform::StrInt(42, 5), "   42");
  EXPECT_EQ(platform::StrInt(-7), "-7");
  EXPECT_EQ(platform::Str(-7), "-7");  // an integer, not a real
  EXPECT_EQ(platform::Str(42, 4), "  42");
  EXPECT_EQ(platform::cut("abcdef", 3), "abc");
  EXPECT_EQ(platform::cut("ab", 5), "ab");
  EXPECT_EQ(platform::cut("ab", 0), "");
  // The usual shown value: 2 decimals, cut to 5 characters.
  EXPECT_EQ(platform::fixedCut(-1.5L, 2, 5), "-1.50");
  EXPECT_EQ(platform::fixedCut(10.0L, 2, 5), "10.00");
  // The text "-10.00" has six characters, so the cut costs it the last decimal.
  EXPECT_EQ(platform::fixedCut(-10.0L, 2, 5), "-10.0");
  // The cut falls before the exponent, so the text no longer shows that the value was 0.33333.
  EXPECT_EQ(platform::cut(platform::Str(1.0L / 3), 7), " 3.3333");
}

TEST(Pascal, ACutOfDecimalsKeepsEveryDigitBeforeThePoint) {
  struct Case {
    long double v;
    int decimals, n;
    const char* text;
  };
  // The limit n applies to decimals alone: -12345.68 cut to 4 would be "-123", but the whole part
  // stays. Decimals are dropped without rounding, and a point that falls within the limit remains,
  // as in "123.".
  for (const Case& k : {Case{-0.000369L, 6, 8, "-0.00036"}, Case{45.123456L, 6, 8, "45.12345"},
                        Case{1080, 0, 3, "1080"}, Case{-12345.678L, 2, 4, "-12345"},
                        Case{123.45L, 2, 4, "123."}, Case{2.5L, 1, 10, "2.5"}}) {
    EXPECT_EQ(platform::fixedCutDecimals(k.v, k.decimals, k.n), k.text);
  }
}

TEST(Pascal, ValReadsADecimalNumberOrTheFirstBadPosition) {
  struct Case {
    const char* text;
    int code;
    long double value;
  };
  // A code of 0 means success; otherwise it is the position of the first bad character, counted
  // from 1. Text that ends too early gives one past its end, so "1e" gives 3, and so does a value
  // too large to hold: "1e99999" gives 8. Leading blanks are accepted, trailing ones are not.
  const Case cases[] = {
      {"1.5", 0, 1.5L}, {"  -2", 0, -2.0L},  {"+3", 0, 3.0L},       {".5", 0, 0.5L},
      {"5.", 0, 5.0L},  {"1e3", 0, 1000.0L}, {"2.5E-2", 0, 0.025L}, {"-0", 0, 0.0L},
      {"", 1, 0},       {"abc", 1, 0},       {"1,5", 2, 0},         {"2 ", 2, 0},
      {"-", 2, 0},      {" x", 2, 0},        {"1.2.3", 4, 0},       {"1e", 3, 0},
      {"1e+", 4, 0},    {"3pi", 2, 0},       {"1e99999", 8, 0},     {"--1", 2, 0},
  };
  for (const Case& k : cases) {
    // Starting from 99 shows that a failed read sets the value to 0 and does not leave it
    // untouched.
    long double v = 99;
    EXPECT_EQ(platform::Val(k.text, v), k.code) << k.text;
    EXPECT_EQ(v, k.value) << k.text;
  }
}
