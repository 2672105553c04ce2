/*
 * Builds the texts of a series' partial sums and the curve that is drawn for each. The built-in
 * coefficients become term texts, which are joined into sums; SeriesEntry holds an editable copy
 * of one column, and accept writes it back, checks every sum and fills the shared expression
 * slots. After that nextCurve walks through the sums, and seriesCurve turns the compiled one into
 * segments. create must run before the other methods, because the constructor leaves the tables
 * empty.
 */
#include "calculus/sviluppomath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calculus/solrotazionemath.h"
#include "graphs/entrychecks.h"

namespace calculus {

namespace {

// The term num/den * x^power; the sign is carried by num.
struct Term {
  long num, den;
  int power;
};

struct BuiltIn {
  const char* function;
  std::vector<Term> terms;
};

const std::array<BuiltIn, seriesChoiceCount>& builtIns() {
  // The order is shared with seriesChoiceNames and with the termCounts set in create, so a new row
  // must go into all three at the same index. Entry 0 is blank: it is the choice whose function
  // the user types.
  static const std::array<BuiltIn, seriesChoiceCount> table = {{
      {"", {}},
      {"e^x",
       {{1, 1, 0},
        {1, 1, 1},
        {1, 2, 2},
        {1, 6, 3},
        {1, 24, 4},
        {1, 120, 5},
        {1, 720, 6},
        {1, 5040, 7}}},
      {"sin x", {{1, 1, 1}, {-1, 6, 3}, {1, 120, 5}, {-1, 5040, 7}, {1, 362880, 9}}},
      {"cos x", {{1, 1, 0}, {-1, 2, 2}, {1, 24, 4}, {-1, 720, 6}, {1, 40320, 8}}},
      {"(1 + x)^(1/2)", {{1, 1, 0}, {1, 2, 1}, {-1, 8, 2}, {1, 16, 3}, {-5, 128, 4}, {7, 256, 5}}},
      {"1/(1 + x)^(1/2)",
       {{1, 1, 0}, {-1, 2, 1}, {3, 8, 2}, {-5, 16, 3}, {35, 128, 4}, {-63, 256, 5}}},
      {"ln(1 + x)",
       {{1, 1, 1},
        {-1, 2, 2},
        {1, 3, 3},
        {-1, 4, 4},
        {1, 5, 5},
        {-1, 6, 6},
        {1, 7, 7},
        {-1, 8, 8}}},
  }};
  return table;
}

// Euclid's algorithm on the absolute values, for example (6, 4), (4, 2), (2, 0), giving 2. The
// result is never 0, even for two zeros, so termText can divide by it.
long gcd(long a, long b) {
  a = std::labs(a);
  b = std::labs(b);
  while (b != 0) {
    const long t = a % b;
    a = b;
    b = t;
  }
  return a == 0 ? 1 : a;
}

}  // namespace

const std::array<const char*, seriesChoiceCount>& seriesChoiceNames() {
  static const std::array<const char*, seriesChoiceCount> names = {
      "f(x)", "e^x", "sin x", "cos x", "(1 + x)^(1/2)", "1/(1 + x)^(1/2)", "ln (1 + x)"};
  return names;
}

// The sign is moved to the numerator and the fraction reduced before any text is made. So (false,
// -2, 4, 2) becomes -1/2 and yields " - 1/2 * x^2". A coefficient of 1 is dropped in front of x
// but kept for power 0, where it is the whole term.
std::string termText(bool first, long num, long den, int power) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const long g = gcd(num, den);
  num /= g;
  den /= g;
  const bool negative = num < 0;
  const long n = std::labs(num);
  std::string coefficient = std::to_string(n);
  if (den != 1) coefficient += "/" + std::to_string(den);
  std::string body;
  if (power == 0) {
    body = coefficient;
  } else {
    body = (n == 1 && den == 1) ? "x" : coefficient + " * x";
    if (power >= 2) body += "^" + std::to_string(power);
  }
  if (first) return negative ? " -" + body : " " + body;
  return std::string(negative ? " - " : " + ") + body;
}

std::string termRowLabel(int i) {
  return std::to_string(std::clamp(i, 0, 99)) + "\xB0";
}

// Each term brings its own blank and sign, so plain concatenation gives a valid formula: for e^x
// the entries are "e^x", " 1", " 1 + x", " 1 + x + 1/2 * x^2". Row 0 is never part of the running
// text.
std::vector<std::string> partialSums(const SeriesColumn& column, int n) {
  n = std::clamp(n, 0, maxSeriesTerms);
  std::vector<std::string> sums;
  sums.reserve(static_cast<std::size_t>(n) + 1);
  sums.push_back(column[0]);
  std::string running;
  for (int k = 1; k <= n; ++k) {
    running += column[k];
    sums.push_back(running);
  }
  return sums;
}

void SeriesEntry::open(const SeriesModel& m) {
  choose(m.seriesChoice, m);
}

// Loads a fresh copy of the column, so edits made under the previous choice are dropped unless
// they were accepted. Row 0 moves to name, and the name can be edited for choice 0 alone.
void SeriesEntry::choose(int c, const SeriesModel& m) {
  choice = std::clamp(c, 0, seriesChoiceCount - 1);
  nameReadOnly = choice != 0;
  count = m.termCounts[choice];
  name = m.seriesTerms[choice][0];
  cells = m.seriesTerms[choice];
  cells[0].clear();
}

void SeriesEntry::setCount(int n) {
  n = std::clamp(n, 0, maxSeriesTerms);
  // Going from 5 rows to 3 and back to 4 overwrites row 4 with " + 0": a hidden row's text
  // survives until the row appears again.
  for (int i = count + 1; i <= n; ++i) cells[i] = " + 0";
  count = n;
}

SeriesModel::SeriesModel() = default;

void SeriesModel::create() {
  for (auto& column : seriesTerms) column.fill({});
  const auto& table = builtIns();
  for (int c = 0; c < seriesChoiceCount; ++c) {
    seriesTerms[c][0] = table[c].function;
    for (std::size_t i = 0; i < table[c].terms.size(); ++i) {
      const Term& t = table[c].terms[i];
      // Shifted by one because row 0 holds the function.
      seriesTerms[c][i + 1] = termText(i == 0, t.num, t.den, t.power);
    }
  }
  // These match the number of built-in terms, except for choice 0, which starts with 8 empty rows.
  termCounts = {8, 8, 5, 5, 6, 6, 8};
  seriesChoice = 1;
  seriesFunctionText = "e^x";
  partialSumTexts.fill({});
  partialSumTexts[0] = "e^x";
  nextCurve = 0;
}

bool SeriesModel::accept(const SeriesEntry& e, int* failedAt) {
  const int c = std::clamp(e.choice, 0, seriesChoiceCount - 1);
  // Every OK stores the grid first: the next opening shows these terms.
  seriesChoice = static_cast<Byte>(c);
  termCounts[c] = static_cast<Byte>(std::clamp(e.count, 0, maxSeriesTerms));
  seriesTerms[c][0] = e.name;
  for (int i = 1; i <= maxSeriesTerms; ++i) seriesTerms[c][i] = e.cells[i];

  // Two passes keep the slots consistent: the first checks every sum and sets its expressionText
  // aside, since the next check replaces it; the second writes the slots once nothing can fail.
  // With 8 terms that is 9 texts, the function included.
  const std::vector<std::string> sums = partialSums(seriesTerms[c], termCounts[c]);
  std::vector<std::string> normalised(sums.size());
  for (std::size_t k = 0; k < sums.size(); ++k) {
    if (!graphs::checkText(sums[k], 1)) {
      if (failedAt) *failedAt = static_cast<int>(k);
      parseOk = false;
      return false;
    }
    normalised[k] = expressionText;
  }
  for (std::size_t k = 0; k < sums.size(); ++k) {
    // Slots above the term count keep their earlier contents; advance stops before they are drawn.
    expressionSlots[k] = normalised[k];
    partialSumTexts[k] = sums[k];
  }
  seriesFunctionText = e.name;
  parseOk = true;
  if (failedAt) *failedAt = -1;
  return true;
}

// After the last curve nextCurve is one past the term count, up to 21, so the clamp keeps the
// index inside the array.
const std::string& SeriesModel::curveText() const {
  return partialSumTexts[std::clamp(nextCurve, 0, maxSeriesTerms)];
}

// With 8 terms curves 0 to 8 are drawn; the ninth call makes nextCurve 9 and returns false.
bool SeriesModel::advance() {
  ++nextCurve;
  return nextCurve <= termCounts[seriesChoice];
}

Shape seriesCurve(const graphs::PlotFrame& fr, const graphs::Evaluator& f, bool function) {
  Shape s;
  s.kind = Shape::Kind::segments;
  s.pen = function ? Colour::yellow : Colour::red;
  // The x of the window's left edge: with originX 400 and scalaX 40 it is -10.
  const double x0 = -double(fr.originX) / fr.scalaX;
  const Sampling sm =
      sampling(x0, double(fr.clientWidth - fr.originX) / fr.scalaX, 0.5 / fr.unitaGriglia);
  if (sm.count == 0) return s;
  const Single shift = fr.centreShift();
  graphs::Continuity c;
  {
    const graphs::Sample first = f(static_cast<Single>(x0));
    c.prime(static_cast<Single>(x0 * fr.scalaX), first.value * fr.scalaY);
  }
  for (long i = 1; i < sm.count; ++i) {
    const double x = sm.at(i);
    const graphs::Sample v = f(static_cast<Single>(x));
    const Single X = static_cast<Single>(x * fr.scalaX);
    const Single V = v.value * fr.scalaY;
    if (c.test(V, v.ok, fr.clientHeight, -3, shift)) {
      s.points.push_back(fr.screen(c.prevX, c.prevV));
      s.points.push_back(fr.screen(X, V));
    }
    // Done for rejected samples too, so the next segment starts from the direct neighbour and
    // never bridges a gap.
    c.advance(X, V);
  }
  return s;
}

}  // namespace calculus
