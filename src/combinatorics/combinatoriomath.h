// Counting and listing of dispositions, permutations and combinations of up
// to six elements: the counts, the lexicographic listing with its display
// limit, and the texts of the combinatorics window. Plain C++, no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/vgenerale.h"
#include "graphs/figure.h"

namespace combinatorics {

// The kinds, by the index of the kind combo box.
enum Kind : int {
  simpleDispositions = 0,
  dispositionsWithRepetition = 1,
  permutations = 2,
  permutationsWithRepetition = 3,
  simpleCombinations = 4,
  combinationsWithRepetition = 5,
};
inline constexpr int kindCount = 6;

inline constexpr int maxElements = 6;             // n is 1..6
inline constexpr int maxClassWithRepetition = 9;  // k is 1..9 with repetition
inline constexpr int listingCap = 190;            // never more groupings shown
inline constexpr int arrangementSlots = 720;      // 6!

// Kinds 1, 3 and 5 allow an element to appear more than once.
bool allowsRepeats(int kind);
// The two permutation kinds take k := n and hide the class controls.
bool usesClass(int kind);

// The class up-down's maximum: 9 for the kinds with repetition, n - 1 for
// the others (at least 1, so that n = 1 keeps a usable range).
int classMaximum(int kind, int n);
// k kept within the kind's bounds: 1..n for the simple kinds, 1..9 with
// repetition; the permutations take n.
int clampClass(int kind, int n, int k);

// (a + 1)(a + 2)...b, and 1 when a >= b, in checked 32-bit arithmetic: a
// product beyond the Integer range raises RuntimeError.
std::int32_t productRange(int a, int b);
// The number of groupings of n elements of class k, for any n, k >= 0 (the
// permutations take k = n): 1 for k = 0, 0 for a simple kind with k > n;
// a count beyond the Integer range raises RuntimeError. The window keeps k
// within the kind's bounds first (clampClass).
std::int32_t arrangementCount(int kind, int n, int k);

// Width of one list column in character units for class k; a k outside
// 1..9 leaves the previous width.
int columnWidthFor(int k, int previous);
// Number of list columns: the characters of a line over 2 * width - 1.
int listColumns(int charsPerLine, int columnWidth);
// Display limit: 13 rows (9 on screens narrower than 800) of the columns.
int displayLimit(int charsPerLine, int columnWidth, int screenWidth);

// Element symbols: row 0 letters, row 1 digits; index 1..6, index 0 empty.
inline constexpr int letterRow = 0;
inline constexpr int numberRow = 1;
const std::string& elementSymbol(int symbolRow, int index);

struct Listing {
  std::vector<std::string> groupings;  // in lexicographic order
  bool stopped = false;                // the display limit cut the listing
};

// Lists the groupings of the kind in lexicographic order of the symbol
// indices, the first place varying slowest. Kinds without repeats drop a
// candidate with a repeated element; the listing stops at the first
// candidate built after min(limit, 190) groupings have been accepted. n and
// k are kept within the window's bounds first (n 1..6, clampClass).
Listing listArrangements(int kind, int n, int k, int symbolRow, int limit);

// Texts of the window in a language (0 Italian, 1 English, 2 French, 3 the
// loaded language), from the shared hint table.
std::string kindName(int kind, Byte lang);
std::string formulaText(int kind, std::int32_t count, Byte lang);
// The panel that tells how many of the first groupings are shown.
std::string panelText(int kind, int shown, Byte lang);

using graphs::Rgb;
// Bullet colour of a letter A..F: white, yellow, fuchsia, green, aqua, red.
Rgb bulletColour(char letter);

}  // namespace combinatorics
