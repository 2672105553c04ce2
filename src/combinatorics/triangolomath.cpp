/*
 * Works out the coefficients of a power of a + b and turns the power into lists of texts that a
 * caller can draw or join. binomialText supplies the numbers for both the triangle and the
 * expansion. Nothing is stored between calls.
 */
#include "combinatorics/triangolomath.h"

#include <algorithm>

#include "core/texttables.h"

namespace combinatorics {

namespace {

constexpr int coefficientWordRow = 152;

// Takes the digits from the low end and turns them round: 495 is gathered as "594". The value must
// not be negative, as the loop would then yield an empty text.
std::string int128Text(__int128 v) {
  if (v == 0) return "0";
  std::string digits;
  while (v > 0) {
    digits += static_cast<char>('0' + static_cast<int>(v % 10));
    v /= 10;
  }
  std::reverse(digits.begin(), digits.end());
  return digits;
}

}  // namespace

std::string binomialText(int n, int k) {
  if (n < 0 || k < 0 || k > n) return "0";
  // By symmetry the shorter side is enough: C(12, 9) runs as C(12, 3) through 12, 66 and 220.
  k = std::min(k, n - k);
  // C(n, j + 1) = C(n, j) (n - j) / (j + 1) stays exact; the largest
  // intermediate, C(99, 49) x 99, holds in 128 bits.
  __int128 c = 1;
  for (int j = 0; j < k; ++j) c = c * (n - j) / (j + 1);
  return int128Text(c);
}

std::vector<PlacedText> triangleEntries(int n) {
  std::vector<PlacedText> out;
  out.push_back({20, 100, "1"});
  for (int r = 1; r <= n; ++r) {
    const int y = 20 * r + 100;
    out.push_back({20, y, "1"});
    // Row 4 gets 4, 6 and 4 at x = 60, 100 and 140, between the two ones.
    for (int j = 1; j <= r - 1; ++j) out.push_back({40 * j + 20, y, binomialText(r, j)});
    out.push_back({40 * r + 20, y, "1"});
  }
  return out;
}

std::vector<LinePiece> expansionPieces(int n, int k, bool fullMode) {
  std::vector<LinePiece> out;
  auto text = [&](std::string t) { out.push_back({std::move(t), false}); };
  auto exponent = [&](int e) {
    std::string t = std::to_string(e);
    if (t.size() > 3) t.resize(3);
    out.push_back({t, true});
  };
  text("     (a + b)");
  exponent(n);
  if (fullMode || k == 0) {
    text(" = a");
    exponent(n);
  } else {
    text(" = ");
    text(".");
  }
  for (int q = 1; q <= n - 1; ++q) {
    if (fullMode || q == k) {
      text(" + " + binomialText(n, q) + "a");
      // An exponent of 1 is left out: degree 3 reads a^3 + 3a^2b + 3ab^2 + b^3.
      if (n - q >= 2) exponent(n - q);
      text("b");
      if (q >= 2) exponent(q);
    } else {
      text(".");
    }
  }
  if (fullMode || k == n) {
    text(" + b");
    exponent(n);
  }
  return out;
}

std::string expansionPlainText(const std::vector<LinePiece>& pieces) {
  std::string s;
  for (const auto& p : pieces) s += (p.exponent ? "^" : "") + p.text;
  return s;
}

int expansionLineY(bool fullMode, int n, int clientHeight) {
  return fullMode ? 20 * n + 180 : clientHeight / 3;
}

int formulaTitleTop(int n) {
  return 20 * n + 140;
}

std::string ordinalSuffix(int k, Byte lang) {
  if (lang != 1) return "\xB0 ";  // the degree sign (Windows-1252) and a blank
  // 11, 12 and 13 take "th" despite their last digit, while 21 goes on to the switch and takes
  // "st".
  const int lastTwo = k % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return "th ";
  switch (k % 10) {
    case 1:
      return "st ";
    case 2:
      return "nd ";
    case 3:
      return "rd ";
    default:
      return "th ";
  }
}

std::string coefficientTitle(const std::string& indexText, int k, Byte lang) {
  return indexText + ordinalSuffix(k, lang) + hintTexts.cell(coefficientWordRow, lang);
}

}  // namespace combinatorics
