// Counts and binomial coefficients at the edges, against values computed
// independently (Python's math.comb and math.perm): k = 0, k = n, k > n,
// n = 0, counts beyond the window's range, the Integer range's edge, and
// binomial coefficients of any size.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "combinatorics/combinatoriomath.h"
#include "combinatorics/triangolomath.h"
#include "platform/runtimeerror.h"

using namespace combinatorics;

TEST(CountResults, EdgesOfTheClassAndOfTheElements) {
  const struct {
    int kind, n, k;
    std::int32_t want;
  } cases[] = {
      // k = 0: the one empty grouping.
      {simpleDispositions, 3, 0, 1},
      {dispositionsWithRepetition, 3, 0, 1},
      {simpleCombinations, 5, 0, 1},
      {combinationsWithRepetition, 6, 0, 1},
      // k = n.
      {simpleDispositions, 5, 5, 120},
      {simpleCombinations, 6, 6, 1},
      {dispositionsWithRepetition, 4, 4, 256},
      {combinationsWithRepetition, 4, 4, 35},  // C(7, 4)
      // k > n: none without repetition; with repetition C(n + k - 1, k).
      {simpleDispositions, 3, 5, 0},
      {simpleCombinations, 3, 5, 0},
      {dispositionsWithRepetition, 2, 12, 4096},
      {combinationsWithRepetition, 2, 12, 13},
      {combinationsWithRepetition, 6, 9, 2002},
      // n = 0.
      {permutations, 0, 0, 1},
      {permutationsWithRepetition, 0, 0, 1},
      {simpleDispositions, 0, 1, 0},
      {dispositionsWithRepetition, 0, 3, 0},
      {combinationsWithRepetition, 0, 2, 0},
      {combinationsWithRepetition, 0, 0, 1},
      // n = 1.
      {permutations, 1, 7, 1},
      {dispositionsWithRepetition, 1, 9, 1},
      {combinationsWithRepetition, 1, 9, 1},
      // Beyond six elements, up to the Integer range.
      {permutations, 12, 0, 479001600},
      {simpleDispositions, 10, 5, 30240},
      {dispositionsWithRepetition, 12, 8, 429981696},
      {dispositionsWithRepetition, 46340, 2, 2147395600},
      {simpleCombinations, 20, 10, 184756},  // 20!/10! is beyond 32 bits, the count is not
      {simpleCombinations, 30, 15, 155117520},
      {simpleCombinations, 33, 16, 1166803110},
      {simpleCombinations, INT_MAX, 1, INT_MAX},
      {combinationsWithRepetition, 16, 16, 300540195},  // C(31, 16)
      // Negative: no grouping.
      {simpleCombinations, -1, 2, 0},
      {dispositionsWithRepetition, 3, -1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(arrangementCount(c.kind, c.n, c.k), c.want)
        << "kind " << c.kind << " n " << c.n << " k " << c.k;
}

TEST(CountResults, CountsBeyondTheIntegerRangeAreRunTimeErrors) {
  const struct {
    int kind, n, k;
  } cases[] = {
      {permutations, 13, 13},
      {permutationsWithRepetition, 10, 10},
      {dispositionsWithRepetition, 2, 31},
      {dispositionsWithRepetition, 6, INT_MAX},
      {simpleDispositions, INT_MAX, INT_MAX},
      {simpleCombinations, 34, 17},  // 2333606220
      {simpleCombinations, INT_MAX, INT_MAX / 2},
      {combinationsWithRepetition, INT_MAX, INT_MAX},
  };
  for (const auto& c : cases)
    EXPECT_THROW(arrangementCount(c.kind, c.n, c.k), platform::RuntimeError)
        << "kind " << c.kind << " n " << c.n << " k " << c.k;
  EXPECT_EQ(arrangementCount(dispositionsWithRepetition, 2, 30), 1 << 30);
  // A range through 0 is 0 at once, however long.
  EXPECT_EQ(productRange(-5, INT_MAX), 0);
  EXPECT_EQ(productRange(-4, -1), -6);
}

TEST(CountResults, BinomialCoefficientsOfAnySize) {
  EXPECT_EQ(binomialText(100, 50), "100891344545564193334812497256");
  EXPECT_EQ(binomialText(200, 100), "90548514656103281165404177077484163874504589675413336841320");
  const std::string big = binomialText(1000, 500);
  EXPECT_EQ(big.size(), 300u);
  EXPECT_EQ(big.substr(0, 20), "27028824094543656951");
  EXPECT_EQ(big.substr(290), "9821216320");
  EXPECT_EQ(binomialText(1000, 0), "1");
  EXPECT_EQ(binomialText(1000, 1000), "1");
  EXPECT_EQ(binomialText(1000, 999), "1000");
  EXPECT_EQ(binomialText(5, 6), "0");
  EXPECT_EQ(binomialText(5, -1), "0");
  EXPECT_EQ(binomialText(-3, 1), "0");
  // A coefficient of 10^9 and its neighbours cross a limb of the digits.
  EXPECT_EQ(binomialText(1000000000, 1), "1000000000");
  EXPECT_EQ(binomialText(44722, 2), "1000006281");  // 44722 * 44721 / 2
}

TEST(CountResults, ExpansionsOfLowDegrees) {
  EXPECT_EQ(expansionPlainText(expansionPieces(0, 0, true)), "     (a + b)^0 = 1");
  EXPECT_EQ(expansionPlainText(expansionPieces(3, 0, true)),
            "     (a + b)^3 = a^3 + 3a^2b + 3ab^2 + b^3");
  EXPECT_EQ(expansionPlainText(expansionPieces(5, 0, true)),
            "     (a + b)^5 = a^5 + 5a^4b + 10a^3b^2 + 10a^2b^3 + 5ab^4 + b^5");
  // The single term of (a + b)^99 of index 49 and the last one.
  EXPECT_EQ(expansionPlainText(expansionPieces(99, 49, false)),
            "     (a + b)^99 = " + std::string(49, '.') +
                " + 50445672272782096667406248628a^50b^49" + std::string(49, '.'));
  EXPECT_EQ(expansionPlainText(expansionPieces(99, 99, false)),
            "     (a + b)^99 = " + std::string(99, '.') + " + b^99");
}
