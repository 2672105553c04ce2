/*
 * Checks the calculations behind the binomial window without opening one: coefficients as digit
 * strings, places of the triangle's entries, pieces of the expansion line and ordinals in three
 * languages. Expected coefficients are built by add, row after row, so no number type limits their
 * size. Once checked, binomialText itself serves as the reference for the texts in the triangle.
 */
#include "combinatorics/triangolomath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win1252text.h"

using namespace combinatorics;

namespace {

// Decimal addition of two digit strings.
std::string add(const std::string& a, const std::string& b) {
  // Works from the last digit to the first, treating the shorter number as if it had leading
  // zeros. The loop goes on while a carry is left: 95 + 7 gives 2, then 0, then a final 1, so 102.
  std::string out;
  int carry = 0;
  for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
    int d = carry;
    if (i < a.size()) d += a[a.size() - 1 - i] - '0';
    if (i < b.size()) d += b[b.size() - 1 - i] - '0';
    out.insert(out.begin(), static_cast<char>('0' + d % 10));
    carry = d / 10;
  }
  return out;
}

}  // namespace

TEST(TriangoloCoefficients, ExactForEveryRowUpTo99) {
  // Pascal's rule in decimal strings, independent of the multiplicative formula.
  std::vector<std::string> row = {"1"};
  for (int n = 0; n <= maxCoefficientDegree; ++n) {
    for (int k = 0; k <= n; ++k) ASSERT_EQ(binomialText(n, k), row[k]) << n << " " << k;
    // Filling with "1" sets both ends of the new row, and the loop fills in only the places
    // between: 1 2 1 leads to 1 3 3 1.
    std::vector<std::string> next(n + 2, "1");
    for (int k = 1; k <= n; ++k) next[k] = add(row[k - 1], row[k]);
    row = next;
  }
  EXPECT_EQ(binomialText(99, 49), "50445672272782096667406248628");
  EXPECT_EQ(binomialText(99, 49).size(), 29u);
}

TEST(TriangoloTriangle, EntriesOfRowsTwoAndTwelve) {
  // Entry j of row r stands at x = 20 + 40 * j and y = 100 + 20 * r, listed row by row.
  const std::vector<PlacedText> two = {{20, 100, "1"}, {20, 120, "1"}, {60, 120, "1"},
                                       {20, 140, "1"}, {60, 140, "2"}, {100, 140, "1"}};
  EXPECT_EQ(triangleEntries(2), two);

  const auto twelve = triangleEntries(12);
  EXPECT_EQ(twelve.size(), 91u);  // rows 0..12 hold 1 + 2 + ... + 13 entries
  EXPECT_EQ(twelve.back(), (PlacedText{500, 340, "1"}));
  // Rows 0 to 11 hold 78 entries, so index 84 is entry 6 of row 12, and 20 + 6 * 40 = 260.
  EXPECT_EQ(twelve[78 + 6], (PlacedText{260, 340, "924"}));  // row 12 starts at entry 78
  for (const auto& e : twelve) {
    // Turns the position back into row and column, which ties each text to its place.
    const int r = (e.y - 100) / 20;
    const int j = (e.x - 20) / 40;
    EXPECT_EQ(e.text, binomialText(r, j));
  }
  // In the full mode the line is 80 below the last row at 340; otherwise it is a third of the
  // height, 600 / 3 = 200, whatever the degree.
  EXPECT_EQ(expansionLineY(true, 12, 600), 420);
  EXPECT_EQ(expansionLineY(false, 12, 600), 200);
  EXPECT_EQ(formulaTitleTop(2), 180);
}

TEST(TriangoloExpansion, FullAndSingleTermLines) {
  struct Case {
    int n, k;
    bool full;
    const char* want;
  };
  // The full line ignores k. In the single-term line k dots stand before the term and n - k - 1
  // after it, none when k = n: for n = 20 and k = 7 that is seven and twelve. Coefficients and
  // exponents of 1 are not written.
  const Case cases[] = {
      {2, 0, true, "     (a + b)^2 = a^2 + 2ab + b^2"},
      {4, 2, true, "     (a + b)^4 = a^4 + 4a^3b + 6a^2b^2 + 4ab^3 + b^4"},
      {4, 2, false, "     (a + b)^4 = .. + 6a^2b^2."},
      {4, 0, false, "     (a + b)^4 = a^4..."},
      {4, 4, false, "     (a + b)^4 = .... + b^4"},
      {4, 1, false, "     (a + b)^4 = . + 4a^3b.."},
      {20, 7, false, "     (a + b)^20 = ....... + 77520a^13b^7............"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(expansionPlainText(expansionPieces(c.n, c.k, c.full)), c.want) << c.n << " " << c.k;

  const auto pieces = expansionPieces(3, 1, true);
  // Must stop the test on failure, because the next lines read the first two pieces.
  ASSERT_GE(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], (LinePiece{"     (a + b)", false}));
  // The flag marks a raised exponent, which the plain text writes with a ^ in front.
  EXPECT_EQ(pieces[1], (LinePiece{"3", true}));
}

TEST(TriangoloOrdinals, EnglishSuffixesAndTheDegreeSign) {
  // 11, 12 and 13 take th although they end in 1, 2 and 3, while 21, 22 and 23 follow their last
  // digit. The blank at the end separates the suffix from the next word in the title.
  const std::pair<int, const char*> english[] = {{1, "st "},  {2, "nd "},  {3, "rd "},  {11, "th "},
                                                 {12, "th "}, {13, "th "}, {21, "st "}, {22, "nd "},
                                                 {23, "rd "}, {99, "th "}, {0, "th "}};
  for (const auto& [k, want] : english) EXPECT_EQ(ordinalSuffix(k, 1), want) << k;
  const std::string degree = platform::utf8ToWin1252("° ");
  for (int k : {1, 2, 11, 22, 99}) {
    EXPECT_EQ(ordinalSuffix(k, 0), degree);
    EXPECT_EQ(ordinalSuffix(k, 2), degree);
  }
  // The number is given as text for display and as an integer to choose the suffix.
  EXPECT_EQ(coefficientTitle("2", 2, 1), "2nd coefficient");
  EXPECT_EQ(coefficientTitle("7", 7, 0), platform::utf8ToWin1252("7° cofficiente"));
  EXPECT_EQ(coefficientTitle("13", 13, 2), platform::utf8ToWin1252("13° coefficient"));
}
