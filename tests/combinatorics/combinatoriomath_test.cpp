/*
 * Checks the counting, listing, layout and text functions of the combinatorics tool. Two
 * references are built here: closed formulas in 64-bit integers, and a plain enumeration of index
 * sequences. The listing test first holds the enumeration's size to the formula, then compares
 * listArrangements with the start of that enumeration, order included. classesOf supplies the k
 * values to both sweeps and so keeps the formulas inside their domain. The remaining tests pin
 * worked values for class bounds, columns, colours and wording.
 */
#include "combinatorics/combinatoriomath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win1252text.h"

using namespace combinatorics;

namespace {

// Needs 64 bits: combinations with repetition at n = 6, k = 9 take 14! = 87178291200, though the
// count itself is only 2002. Arguments below 2 give 1, which makes 0! right.
std::int64_t factorial(int m) {
  std::int64_t f = 1;
  for (int i = 2; i <= m; ++i) f *= i;
  return f;
}

std::int64_t power(int b, int e) {
  std::int64_t p = 1;
  for (int i = 0; i < e; ++i) p *= b;
  return p;
}

// Closed formulas of the six kinds.
std::int64_t closedCount(int kind, int n, int k) {
  // The kinds without repetition need k <= n. At n = 3, k = 5 factorial(-2) would return 1 and the
  // quotient would be 6 instead of 0.
  switch (kind) {
    case simpleDispositions:
      return factorial(n) / factorial(n - k);
    case dispositionsWithRepetition:
      return power(n, k);
    case permutations:
      return factorial(n);
    case permutationsWithRepetition:
      return power(n, n);
    case simpleCombinations:
      return factorial(n) / (factorial(k) * factorial(n - k));
    default:  // C(n + k - 1, k)
      return factorial(n + k - 1) / (factorial(k) * factorial(n - 1));
  }
}

// Every sequence of k indices 1..n, the first place varying slowest, kept
// when it fits the kind, written in the symbols of the row; at most `most`.
std::vector<std::string> bruteForce(int kind, int n, int k, int row, size_t most) {
  // Works like a counter with k digits running from 1 to n, starting at all ones. Places to the
  // right turn fastest, which yields the order the listing is compared with.
  std::vector<std::string> out;
  std::vector<int> seq(k, 1);
  while (true) {
    bool keep = true;
    for (int i = 0; i < k; ++i)
      for (int j = i + 1; j < k; ++j) {
        if (!allowsRepeats(kind) && seq[i] == seq[j]) keep = false;
        // Strictly rising indices keep one ordering of each set: 1 2 stays, 2 1 goes. With
        // repetition the test below lets equal neighbours through, so 1 1 stays too.
        if (kind == simpleCombinations && seq[i] >= seq[j]) keep = false;
        if (kind == combinationsWithRepetition && seq[i] > seq[j]) keep = false;
      }
    if (keep) {
      std::string s;
      for (int v : seq) s += static_cast<char>((row == 0 ? 'A' : '1') + v - 1);
      out.push_back(s);
      // Tested only after a push, so `most` must be at least 1 to cut anything. Without the cut, n
      // = 6 and k = 9 would walk through 10077696 sequences.
      if (out.size() == most) break;
    }
    // Carry step: trailing places already at n go back to 1 and the next one to the left rises.
    // With n = 3, 1 3 3 becomes 2 1 1; when every place is n, p ends at -1 and the walk is over.
    int p = k - 1;
    while (p >= 0 && seq[p] == n) seq[p--] = 1;
    if (p < 0) break;
    ++seq[p];
  }
  return out;
}

// A kind without a free class gets the single value n, the length of its groupings. Otherwise k
// stops at 9 with repetition and at n without.
std::vector<int> classesOf(int kind, int n) {
  if (!usesClass(kind)) return {n};
  std::vector<int> ks;
  const int hi = allowsRepeats(kind) ? 9 : n;
  for (int k = 1; k <= hi; ++k) ks.push_back(k);
  return ks;
}

}  // namespace

TEST(CombinatorioCount, MatchesClosedFormulasForEveryKindNAndK) {
  for (int kind = 0; kind < kindCount; ++kind)
    for (int n = 1; n <= maxElements; ++n)
      for (int k : classesOf(kind, n))
        EXPECT_EQ(arrangementCount(kind, n, k), closedCount(kind, n, k))
            << "kind " << kind << " n " << n << " k " << k;
}

TEST(CombinatorioCount, ProductRangeIsOneForEmptyRanges) {
  EXPECT_EQ(productRange(3, 3), 1);
  EXPECT_EQ(productRange(5, 2), 1);
  // The lower bound is excluded: (5, 14) multiplies 6 to 14.
  EXPECT_EQ(productRange(5, 14), 14 * 13 * 12 * 11 * 10 * 9 * 8 * 7 * 6);
}

TEST(CombinatorioClass, IsKeptWithinTheKindsBounds) {
  struct Case {
    int kind, n, k, want;
  };
  const Case cases[] = {
      {simpleDispositions, 3, 0, 1},
      {simpleDispositions, 3, 5, 3},
      {simpleCombinations, 3, 5, 3},
      {simpleCombinations, 1, 1, 1},
      {dispositionsWithRepetition, 2, 12, 9},
      {combinationsWithRepetition, 6, 0, 1},
      {permutations, 5, 2, 5},
      {permutationsWithRepetition, 4, 9, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clampClass(c.kind, c.n, c.k), c.want) << c.kind << " " << c.n << " " << c.k;
    // The window counts the kept class.
    EXPECT_EQ(arrangementCount(c.kind, c.n, clampClass(c.kind, c.n, c.k)),
              closedCount(c.kind, c.n, c.want));
  }
  // The class up-down: 1..9 with repetition, 1..n - 1 otherwise (never empty).
  EXPECT_EQ(classMaximum(dispositionsWithRepetition, 3), 9);
  EXPECT_EQ(classMaximum(combinationsWithRepetition, 1), 9);
  // The up-down stops at n - 1, while clampClass above still accepts k = n (3, 5 becomes 3). For n
  // = 1 the maximum is held at 1 rather than 0.
  EXPECT_EQ(classMaximum(simpleDispositions, 6), 5);
  EXPECT_EQ(classMaximum(simpleCombinations, 1), 1);
}

TEST(CombinatorioListing, MatchesBruteForceInOrderAndIsCutAtTheLimit) {
  for (int kind = 0; kind < kindCount; ++kind)
    for (int n = 1; n <= maxElements; ++n)
      for (int k : classesOf(kind, n)) {
        // Alternates the symbol row, so letters and digits both occur across the sweep.
        const int row = (n + k) % 2;
        const std::int64_t total = closedCount(kind, n, k);
        // 191 groupings are enough to see every cut; small cases are listed whole.
        const auto all = bruteForce(kind, n, k, row, 191);
        // Confirms the reference before it is used. For totals above 191 it shows only that at
        // least 191 groupings exist.
        ASSERT_EQ(static_cast<std::int64_t>(all.size()), std::min<std::int64_t>(total, 191));
        for (int limit : {0, 1, 7, 104, 190, 500}) {
          const auto got = listArrangements(kind, n, k, row, limit);
          // A limit above 190 gains nothing: 500 still lists at most 190, and 0 lists none.
          const size_t cap = std::min<size_t>(std::min(limit, 190), all.size());
          ASSERT_EQ(got.groupings.size(), cap)
              << "kind " << kind << " n " << n << " k " << k << " limit " << limit;
          EXPECT_TRUE(std::equal(got.groupings.begin(), got.groupings.end(), all.begin()));
          // A stop is recorded when groupings were left out; a listing that shows
          // every grouping stops only on a rejected candidate after the last one.
          if (cap < all.size()) {
            EXPECT_TRUE(got.stopped);
          } else if (kind != simpleDispositions && kind != permutations) {
            EXPECT_FALSE(got.stopped);
          }
        }
      }
}

TEST(CombinatorioListing, SmallCasesReadAsExpected) {
  using V = std::vector<std::string>;
  EXPECT_EQ(listArrangements(simpleDispositions, 3, 2, letterRow, 190).groupings,
            (V{"AB", "AC", "BA", "BC", "CA", "CB"}));
  EXPECT_EQ(listArrangements(simpleCombinations, 3, 2, letterRow, 190).groupings,
            (V{"AB", "AC", "BC"}));
  EXPECT_EQ(listArrangements(combinationsWithRepetition, 3, 2, numberRow, 190).groupings,
            (V{"11", "12", "13", "22", "23", "33"}));
  EXPECT_EQ(listArrangements(combinationsWithRepetition, 4, 1, letterRow, 190).groupings,
            (V{"A", "B", "C", "D"}));
  // The class passed is 1, yet the groupings have six letters: permutations take their length from
  // n.
  const auto perms = listArrangements(permutations, 6, 1, letterRow, 190);
  EXPECT_EQ(perms.groupings.size(), 190u);
  EXPECT_TRUE(perms.stopped);
  EXPECT_EQ(perms.groupings.front(), "ABCDEF");
  const auto big = listArrangements(dispositionsWithRepetition, 6, 9, letterRow, 190);
  EXPECT_EQ(big.groupings.size(), 190u);
  // Index 189 is the 190th grouping; its base 6 digits 5, 1, 3 count from A and give F, B, D after
  // six leading A's.
  EXPECT_EQ(big.groupings[189], "AAAAAAFBD");  // 189 = 5·36 + 1·6 + 3
}

TEST(CombinatorioLayout, ColumnWidthsAndDisplayLimit) {
  // Indexed by k, so the entry at 0 is a filler. Outside 1 to 9 the second argument comes back
  // unchanged.
  const int widths[] = {0, 4, 4, 4, 5, 8, 8, 8, 10, 10};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(columnWidthFor(k, 99), widths[k]) << k;
  EXPECT_EQ(columnWidthFor(0, 7), 7);
  EXPECT_EQ(columnWidthFor(10, 5), 5);
  // The factor 13 or 9 follows the last argument, and 22 or 5 follows the first two. A first
  // argument of 5 with columns of 10 leaves room for nothing.
  EXPECT_EQ(displayLimit(160, 4, 1024), 13 * 22);
  EXPECT_EQ(displayLimit(160, 4, 640), 9 * 22);
  EXPECT_EQ(displayLimit(100, 10, 1024), 13 * 5);
  EXPECT_EQ(displayLimit(5, 10, 1024), 0);
}

TEST(CombinatorioLayout, BulletColoursFollowTheLetters) {
  const Rgb want[] = {{255, 255, 255}, {255, 255, 0}, {255, 0, 255},
                      {0, 128, 0},     {0, 255, 255}, {255, 0, 0}};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bulletColour(static_cast<char>('A' + i)), want[i]) << i;
}

TEST(CombinatorioTexts, PanelAndFormulaPerLanguage) {
  // The literals are UTF-8 but the panel texts are Windows-1252, so accented letters need
  // converting before the comparison. Plain ASCII is the same in both.
  const auto w = [](const char* utf8) { return platform::utf8ToWin1252(utf8); };
  EXPECT_EQ(panelText(permutations, 190, 0), "le prime 190 permutazioni");
  EXPECT_EQ(panelText(permutations, 190, 1), "the first 190 permutations");
  EXPECT_EQ(panelText(permutations, 190, 2), w("les 190 premières permutations"));
  EXPECT_EQ(panelText(simpleDispositions, 104, 0), "le prime 104 disposizioni");
  EXPECT_EQ(panelText(simpleCombinations, 7, 2), w("les 7 premières combinaisons"));

  EXPECT_EQ(formulaText(permutations, 6, 1), "P  =  n!  =  6");
  EXPECT_EQ(formulaText(dispositionsWithRepetition, 10077696, 0), "D  =  N^K  =  10077696");
  EXPECT_EQ(formulaText(combinationsWithRepetition, 6, 1),
            "S  =  ((n + p - 1) * (n + p - 2) * ...* n) / p!  =  6");
  // The falling products end in their last factor N - K + 1.
  EXPECT_NE(formulaText(simpleDispositions, 6, 0).find("N - K + 1"), std::string::npos);
  EXPECT_NE(formulaText(simpleCombinations, 3, 0).find("N - K + 1"), std::string::npos);
  EXPECT_NE(formulaText(simpleCombinations, 3, 1).find("n - p + 1"), std::string::npos);
  EXPECT_NE(formulaText(simpleCombinations, 3, 2).find("n - p + 1"), std::string::npos);

  EXPECT_EQ(kindName(simpleDispositions, 0), "disposizioni semplici");
  // The trailing space belongs to the expected name.
  EXPECT_EQ(kindName(permutationsWithRepetition, 1), "permutations with repetition ");
}
