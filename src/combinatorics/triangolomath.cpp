/*
 * Turns a degree n and a term index k into the texts and pixel positions needed to draw Pascal's
 * triangle and the expansion of (a + b)^n. The coefficients come from binomialText, which works on
 * a vector of nine-digit limbs that grows as needed; triangleEntries and expansionPieces call it
 * for the inner terms and write the outer ones directly. The functions keep no state between
 * calls, so their order is free.
 */
#include "combinatorics/triangolomath.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/texttables.h"

namespace combinatorics {

namespace {

constexpr int coefficientWordRow = 152;

// A whole number in base 10^9, least significant limb first.
using Limbs = std::vector<std::uint32_t>;
constexpr std::uint64_t limbBase = 1000000000;

void multiply(Limbs& v, std::uint32_t m) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : v) {
    // A limb is below 10^9 and m below 2^32, so x stays under about 4.3 * 10^18 and fits 64 bits.
    const std::uint64_t x = static_cast<std::uint64_t>(limb) * m + carry;
    limb = static_cast<std::uint32_t>(x % limbBase);
    carry = x / limbBase;
  }
  while (carry > 0) {
    v.push_back(static_cast<std::uint32_t>(carry % limbBase));
    carry /= limbBase;
  }
}

// v / d, the division being exact.
void divide(Limbs& v, std::uint32_t d) {
  std::uint64_t rest = 0;
  for (std::size_t i = v.size(); i-- > 0;) {
    // The rest carried down is below d, so x / d is below 10^9 and fits one limb.
    const std::uint64_t x = rest * limbBase + v[i];
    v[i] = static_cast<std::uint32_t>(x / d);
    rest = x % d;
  }
  while (v.size() > 1 && v.back() == 0) v.pop_back();
}

std::string limbsText(const Limbs& v) {
  std::string text = std::to_string(v.back());
  for (std::size_t i = v.size() - 1; i-- > 0;) {
    const std::string limb = std::to_string(v[i]);
    // Lower limbs need their leading zeros: {5, 1} gives "1" and then "000000005".
    text += std::string(9 - limb.size(), '0') + limb;
  }
  return text;
}

}  // namespace

std::string binomialText(int n, int k) {
  if (n < 0 || k < 0 || k > n) return "0";
  // C(n, k) = C(n, n - k), so the shorter way is taken: C(99, 97) needs 2 rounds instead of 97.
  k = std::min(k, n - k);
  // C(n, j + 1) = C(n, j) (n - j) / (j + 1), each quotient exact, in as
  // many digits as the coefficient needs.
  Limbs c{1};
  for (int j = 0; j < k; ++j) {
    // Multiplying must come first. For C(5, 2), c goes 1, 5, 20, 10; halving the 5 before
    // multiplying by 4 would lose the remainder.
    multiply(c, static_cast<std::uint32_t>(n - j));
    divide(c, static_cast<std::uint32_t>(j + 1));
  }
  return limbsText(c);
}

std::vector<PlacedText> triangleEntries(int n) {
  std::vector<PlacedText> out;
  out.push_back({20, 100, "1"});
  for (int r = 1; r <= n; ++r) {
    const int y = 20 * r + 100;
    out.push_back({20, y, "1"});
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
  if (n == 0) {  // one term, a^0 = 1, not a^0 + b^0
    text(" = 1");
    return out;
  }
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
      // An exponent of 1 is left out: n = 3 gives a^3 + 3a^2b + 3ab^2 + b^3.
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
  // 11, 12 and 13 take "th", also in 111, while 21 takes "st".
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
