// The binomial theorem: exact binomial coefficients, Pascal's triangle laid
// out in pixels, the pieces of the expansion line of (a + b)^n and the
// ordinal of the single term. Plain C++, no Qt.
#pragma once

#include <string>
#include <vector>

#include "core/vgenerale.h"

namespace combinatorics {

inline constexpr int minDegree = 2;
inline constexpr int maxFullDegree = 12;         // the triangle's last row
inline constexpr int maxCoefficientDegree = 99;  // a single term

// C(n, k) as exact decimal digits, however many ("0" unless 0 <= k <= n).
std::string binomialText(int n, int k);

// One text placed at a pixel (its top-left corner).
struct PlacedText {
  int x;
  int y;
  std::string text;
  bool operator==(const PlacedText&) const = default;
};

// Pascal's triangle from row 0 to row n, left-aligned: entry j of row r at
// x = 20 + 40 j, y = 100 + 20 r.
std::vector<PlacedText> triangleEntries(int n);

// A piece of the expansion line; an exponent is raised above the line.
struct LinePiece {
  std::string text;
  bool exponent;
  bool operator==(const LinePiece&) const = default;
};

// (a + b)^n = a^n + C(n, 1) a^(n-1) b + ... + b^n in the full mode; in the
// coefficient mode only the term of index k, every other term a dot.
// (a + b)^0 is 1.
std::vector<LinePiece> expansionPieces(int n, int k, bool fullMode);
// The pieces joined into one text, exponents written after a '^'.
std::string expansionPlainText(const std::vector<LinePiece>& pieces);

// Ordinate of the expansion line and top of the formula's title.
int expansionLineY(bool fullMode, int n, int clientHeight);
int formulaTitleTop(int n);
// Raised exponents stand this many pixels above the line.
inline constexpr int exponentRise = 6;

// The ordinal suffix of k: in English "st ", "nd ", "rd " and "th "; the
// degree sign and a blank in every other language.
std::string ordinalSuffix(int k, Byte lang);
// The single term's title: the index text, its suffix and "coefficient".
std::string coefficientTitle(const std::string& indexText, int k, Byte lang);

}  // namespace combinatorics
