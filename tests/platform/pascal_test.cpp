#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/pascal.h"
#include "platform/runtimeerror.h"

using platform::RuntimeError;

TEST(Pascal, RoundTruncIntFrac) {
  struct Case {
    long double v;
    std::int64_t round, trunc;
  };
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
  EXPECT_NEAR(static_cast<double>(platform::Frac(-2.75L)), -0.75, 1e-15);
  EXPECT_NEAR(static_cast<double>(platform::Frac(3.25L)), 0.25, 1e-15);
}

TEST(Pascal, IntegerDivisionTruncatesTowardZero) {
  struct Case {
    std::int64_t a, b, div, mod;
  };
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
  EXPECT_EQ(platform::fixedCut(-10.0L, 2, 5), "-10.0");
  EXPECT_EQ(platform::cut(platform::Str(1.0L / 3), 7), " 3.3333");
}

TEST(Pascal, ACutOfDecimalsKeepsEveryDigitBeforeThePoint) {
  struct Case {
    long double v;
    int decimals, n;
    const char* text;
  };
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
  const Case cases[] = {
      {"1.5", 0, 1.5L}, {"  -2", 0, -2.0L},  {"+3", 0, 3.0L},       {".5", 0, 0.5L},
      {"5.", 0, 5.0L},  {"1e3", 0, 1000.0L}, {"2.5E-2", 0, 0.025L}, {"-0", 0, 0.0L},
      {"", 1, 0},       {"abc", 1, 0},       {"1,5", 2, 0},         {"2 ", 2, 0},
      {"-", 2, 0},      {" x", 2, 0},        {"1.2.3", 4, 0},       {"1e", 3, 0},
      {"1e+", 4, 0},    {"3pi", 2, 0},       {"1e99999", 8, 0},     {"--1", 2, 0},
  };
  for (const Case& k : cases) {
    long double v = 99;
    EXPECT_EQ(platform::Val(k.text, v), k.code) << k.text;
    EXPECT_EQ(v, k.value) << k.text;
  }
}
