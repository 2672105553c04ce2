/*
 * Counts and lists groupings by two independent routes, so a count does not depend on how many
 * groupings are shown. arrangementCount picks a closed formula per kind and computes it in wider
 * types, raising a runtime error when the result leaves 32 bits. listArrangements first brings n
 * and k into range, then a single-use Lister walks nested place counters, turns each candidate
 * into text and stops at the display limit. The remaining functions work out that limit from the
 * line width and build the window's texts and bullet colours from the kind and language.
 */
#include "combinatorics/combinatoriomath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/texttables.h"
#include "platform/runtimeerror.h"

namespace combinatorics {

namespace {

// Rows of hintTexts: the three first... rows each start a run of six indexed by kind, so the
// table's order must follow the Kind values.
constexpr int firstKindRow = 36;
constexpr int panelWordRow = 49;
constexpr int firstPanelKindRow = 50;
constexpr int firstFormulaRow = 76;

std::int32_t checkedProduct(std::int64_t a, std::int64_t b) {
  const std::int64_t p = a * b;
  if (p > std::numeric_limits<std::int32_t>::max() || p < std::numeric_limits<std::int32_t>::min())
    platform::raiseRuntimeError("Integer overflow");
  return static_cast<std::int32_t>(p);
}

// n^k as e^(k ln n), rounded to the nearest integer (halves to even); 0^0
// is 1 and 0^k is 0.
std::int32_t roundedPower(int n, int k) {
  // Zero is settled first because ln 0 is minus infinity and would spoil the exponential.
  if (n == 0) return k == 0 ? 1 : 0;
  const long double v =
      std::exp(static_cast<long double>(k) * std::log(static_cast<long double>(n)));
  const long double r = std::nearbyint(v);
  // Written as a negated comparison so that a NaN raises the error too, not just a value that is
  // too large.
  if (!(r <= std::numeric_limits<std::int32_t>::max())) platform::raiseRuntimeError("Overflow");
  return static_cast<std::int32_t>(r);
}

// C(m, j) for 0 <= j <= m, exact: the product of the falling factors over
// j! would overflow long before the coefficient does (C(20, 10) = 184756).
// C(m, i + 1) = C(m, i) (m - i) / (i + 1) grows with i up to m / 2, so a
// partial value beyond the Integer range means the coefficient is too.
std::int32_t binomial(std::int64_t m, std::int64_t j) {
  // The shorter side gives the same coefficient in fewer steps: C(14, 9) becomes C(14, 5), through
  // 14, 91, 364, 1001, 2002. Multiplying before dividing keeps each division exact.
  j = std::min(j, m - j);
  std::int64_t c = 1;
  for (std::int64_t i = 0; i < j; ++i) {
    // c <= 2^31 - 1 and m - i < 2^32: the product stays within 64 bits.
    c = c * (m - i) / (i + 1);
    if (c > std::numeric_limits<std::int32_t>::max())
      platform::raiseRuntimeError("Integer overflow");
  }
  return static_cast<std::int32_t>(c);
}

// The recursive listing: one place per level, place k first (the leftmost
// character), place 1 last.
class Lister {
 public:
  Lister(int kind, int n, int k, int symbolRow, int limit)
      : kind_(kind), n_(n), k_(k), symbolRow_(symbolRow), limit_(limit) {}

  // Call once per object: counters and slots are not reset. Slots count from 1, hence the offset
  // when copying.
  Listing run() {
    if (k_ == 1)
      enumerateLastPlace();
    else
      enumerateLevel(k_);
    Listing out;
    out.groupings.assign(arrangements_.begin() + 1, arrangements_.begin() + 1 + shownCount_);
    out.stopped = stopListing_;
    return out;
  }

 private:
  void enumerateLevel(int place) {
    int s = 1;
    int e = n_;
    if (kind_ == simpleCombinations) {
      s = placeCounters_[place + 1] + 1;
      // Leaves enough larger elements for the places to the right: with n = 4 and k = 3, place 3
      // stops at 2, place 2 at 3 and place 1 at 4. As k <= n, the range is never empty, which the
      // do loop needs.
      e = n_ - place + 1;
    } else if (kind_ == combinationsWithRepetition && place < k_) {
      // The leftmost place is excluded because the counter above it is 0, which would start it on
      // the empty symbol.
      s = placeCounters_[place + 1];
    }
    placeCounters_[place] = s;
    do {
      if (place > 2)
        enumerateLevel(place - 1);
      else
        enumerateLastPlace();
      // Unwinds every level at once after the last place has hit the limit.
      if (stopListing_) return;
      ++placeCounters_[place];
    } while (placeCounters_[place] <= e);
  }

  void enumerateLastPlace() {
    int s = 1;
    if (kind_ == simpleCombinations)
      s = placeCounters_[2] + 1;
    else if (kind_ == combinationsWithRepetition)
      s = k_ > 1 ? placeCounters_[2] : 1;
    const int e = n_;
    placeCounters_[1] = s;
    do {
      arrangementValid_ = true;
      std::string& slot = arrangements_[nextSlot_];
      slot.clear();
      // Places above k still hold 0 and add an empty symbol, so the text comes out k characters
      // long.
      for (int place = 9; place >= 1; --place)
        slot += elementSymbol(symbolRow_, placeCounters_[place]);
      if (slot.size() > 9) slot.resize(9);
      if (!allowsRepeats(kind_)) rejectRepeats(slot);
      // Tested after the candidate is built, so one slot past the limit gets written; a limit of 0
      // stops at the first candidate with nothing shown.
      if (nextSlot_ > limit_ || nextSlot_ > listingCap) {
        stopListing_ = true;
        return;
      }
      // A rejected candidate leaves nextSlot_ alone, and the next one overwrites its slot.
      if (arrangementValid_) {
        shownCount_ = nextSlot_;
        ++nextSlot_;
      }
      ++placeCounters_[1];
    } while (placeCounters_[1] <= e);
  }

  void rejectRepeats(std::string& text) {
    const int len = static_cast<int>(text.size());
    // Comparing characters is enough because each element symbol is exactly one character.
    for (int i = 0; i + 1 < k_ && i < len; ++i)
      for (int j = i + 1; j < k_ && j < len; ++j)
        if (text[i] == text[j]) arrangementValid_ = false;
    if (!arrangementValid_) text.clear();
  }

  int kind_, n_, k_, symbolRow_, limit_;
  // Places 1..9; entry 10 stays 0 so that the first place of a class of 9
  // reads a zero counter above it.
  std::array<int, 11> placeCounters_{};
  // Slot 0 stays unused, 1 to 190 hold groupings, and 191 takes the candidate that triggers the
  // stop.
  std::array<std::string, listingCap + 2> arrangements_;
  int nextSlot_ = 1;
  int shownCount_ = 0;
  bool arrangementValid_ = true;
  bool stopListing_ = false;
};

}  // namespace

bool allowsRepeats(int kind) {
  return kind == dispositionsWithRepetition || kind == permutationsWithRepetition ||
         kind == combinationsWithRepetition;
}

bool usesClass(int kind) {
  return kind != permutations && kind != permutationsWithRepetition;
}

int classMaximum(int kind, int n) {
  if (kind == dispositionsWithRepetition || kind == combinationsWithRepetition)
    return maxClassWithRepetition;
  return std::max(n - 1, 1);
}

int clampClass(int kind, int n, int k) {
  if (!usesClass(kind)) return n;
  const int hi = allowsRepeats(kind) ? maxClassWithRepetition : n;
  // The inner maximum keeps the upper bound from falling below 1, since std::clamp is undefined
  // when its bounds cross.
  return std::clamp(k, 1, std::max(hi, 1));
}

std::int32_t productRange(int a, int b) {
  if (a >= b) return 1;
  if (a < 0 && b >= 0) return 0;  // a factor is 0
  std::int32_t p = 1;
  // The 64-bit index can step past the largest int b without overflowing.
  for (std::int64_t i = static_cast<std::int64_t>(a) + 1; i <= b; ++i) p = checkedProduct(p, i);
  return p;
}

std::int32_t arrangementCount(int kind, int n, int k) {
  if (n < 0 || k < 0) return 0;
  if (!usesClass(kind)) k = n;
  // No grouping of more than n different elements.
  if (!allowsRepeats(kind) && k > n) return 0;
  switch (kind) {
    case simpleDispositions:
      // For n = 5 and k = 3 this is 3 * 4 * 5 = 60.
      return productRange(n - k, n);
    case dispositionsWithRepetition:
      return roundedPower(n, k);
    case permutations:
      return productRange(1, n);
    case permutationsWithRepetition:
      return roundedPower(n, n);
    case simpleCombinations:
      return binomial(n, k);
    case combinationsWithRepetition:
      // With n = 0 the formula below would ask for C(k - 1, k), outside binomial's precondition.
      if (n == 0) return k == 0 ? 1 : 0;
      return binomial(static_cast<std::int64_t>(n) + k - 1, k);
    default:
      return 0;
  }
}

int columnWidthFor(int k, int previous) {
  if (k >= 1 && k <= 3) return 4;
  if (k == 4) return 5;
  if (k >= 5 && k <= 7) return 8;
  if (k >= 8 && k <= 9) return 10;
  return previous;
}

int listColumns(int charsPerLine, int columnWidth) {
  // Integer division drops a partial column: 80 characters at width 4 give 80 / 7 = 11 columns, so
  // displayLimit allows 143 groupings on 13 rows.
  return columnWidth > 0 ? charsPerLine / (2 * columnWidth - 1) : 0;
}

int displayLimit(int charsPerLine, int columnWidth, int screenWidth) {
  const int rows = screenWidth < 800 ? 9 : 13;
  return rows * listColumns(charsPerLine, columnWidth);
}

const std::string& elementSymbol(int symbolRow, int index) {
  static const std::array<std::array<std::string, 7>, 2> symbols = {{
      {"", "A", "B", "C", "D", "E", "F"},
      {"", "1", "2", "3", "4", "5", "6"},
  }};
  static const std::string none;
  // Returns a reference, so the fallback must be static as well.
  if (symbolRow < 0 || symbolRow > 1 || index < 0 || index > 6) return none;
  return symbols[symbolRow][index];
}

Listing listArrangements(int kind, int n, int k, int symbolRow, int limit) {
  n = std::clamp(n, 1, maxElements);
  k = clampClass(kind, n, k);
  return Lister(kind, n, k, symbolRow, limit).run();
}

std::string kindName(int kind, Byte lang) {
  return hintTexts.cell(firstKindRow + kind, lang);
}

std::string formulaText(int kind, std::int32_t count, Byte lang) {
  std::string number = std::to_string(count);
  if (number.size() > 15) number.resize(15);
  return hintTexts.cell(firstFormulaRow + kind, lang) + number;
}

std::string panelText(int kind, int shown, Byte lang) {
  const std::string number = std::to_string(shown);
  const std::string& word = hintTexts.cell(panelWordRow, lang);
  const std::string& plural = hintTexts.cell(firstPanelKindRow + kind, lang);
  // French puts the number between the article and the adjective:
  // "les 190 premières permutations".
  if (lang == 2 && word.rfind("les ", 0) == 0)
    return "les " + number + " " + word.substr(4) + " " + plural;
  return word + " " + number + " " + plural;
}

Rgb bulletColour(char letter) {
  using graphs::Colour;
  static constexpr std::array<Colour, 6> colours = {Colour::white, Colour::yellow, Colour::fuchsia,
                                                    Colour::green, Colour::aqua,   Colour::red};
  // Letters past F wrap round. A character below A leaves a negative remainder, corrected next:
  // '1' gives -16 % 6 = -4, then 2, fuchsia.
  int i = (static_cast<unsigned char>(letter) - 65) % 6;
  if (i < 0) i += 6;
  return graphs::rgb(colours[static_cast<std::size_t>(i)]);
}

}  // namespace combinatorics
