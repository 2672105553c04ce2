// The partial sums of a power series approaching a function: the table of
// the six built-in functions with their Maclaurin terms (one column per
// choice, row 0 the function), the term texts, the partial sums as the
// concatenation of the first k terms, the dialog's editing copy with the
// grid's count rule, the OK that checks the function and the partial sums,
// the curves and the order in which disegna draws them. Plain C++, no Qt.
//
// A window calls:
//   create: model.create() (the built-in table, counts 8, 8, 5, 5, 6, 6, 8,
//     choice 1, function "e^x");
//   aggiorna: model.newFunction(); the dialog opens on a SeriesEntry
//     e.open(model); ComboBox1 e.choose(i, model), ptermini e.setCount(n),
//     a grid cell e.cells[i] := text; the OK model.accept(e) (errorText and
//     the failing partial sum when it fails); Cancel nothing;
//   disegna: Label1 "  y = " + model.curveText(); the slot model.nextCurve
//     compiled; seriesCurve(frame, f, model.nextCurve) drawn (yellow for
//     the function, red for a partial sum); then model.advance() tells
//     whether disegna stays enabled.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calculus/figurekind.h"
#include "core/vgenerale.h"
#include "graphs/plotting.h"

namespace calculus {

inline constexpr int seriesChoiceCount = 7;
inline constexpr int maxSeriesTerms = 20;

// ComboBox1's items.
const std::array<const char*, seriesChoiceCount>& seriesChoiceNames();

// The text of a term c x^p, c = num/den, appended to a partial sum: the
// first term as a blank and the term (" 1", " x"), each later one with its
// sign (" + x", " - 1/2 * x^2", " + 3/8 * x^2").
std::string termText(bool first, long num, long den, int power);

// column c: row 0 the function's text, rows 1..20 its terms.
using SeriesColumn = std::array<std::string, maxSeriesTerms + 1>;

// The row label of the grid: the number (at most 2 digits) and the degree
// sign (Windows-1252).
std::string termRowLabel(int i);

// The partial sums: entry 0 the function, entry k the first k terms.
std::vector<std::string> partialSums(const SeriesColumn& column, int n);

struct SeriesModel;

// What the dialog shows and edits; it reaches the model only on OK.
struct SeriesEntry {
  int choice = 1;
  int count = 8;
  std::string name;    // nome
  SeriesColumn cells;  // cells[i], i = 1..20 (cells[0] unused)
  bool nameReadOnly = true;

  // FormActivate's filling (once, when the dialog opens).
  void open(const SeriesModel& m);
  // ComboBox1Change.
  void choose(int c, const SeriesModel& m);
  // pterminiClick: rows that appear get " + 0"; rows that hide keep their text.
  void setCount(int n);
  int rows() const { return count + 1; }
};

struct SeriesModel {
  // Out of line: its many texts are not worth a constant evaluation.
  SeriesModel();

  std::array<SeriesColumn, seriesChoiceCount> seriesTerms{};
  std::array<Byte, seriesChoiceCount> termCounts{};
  Byte seriesChoice = 1;
  std::string seriesFunctionText = "e^x";
  std::array<std::string, maxSeriesTerms + 1> partialSumTexts{};
  int nextCurve = 0;

  void create();
  // aggiorna: the next drawing is the function's.
  void newFunction() { nextCurve = 0; }

  // The OK: stores the grid, then checks the function and each partial sum
  // in order (variable mode 1). When all pass, slot 0 takes the function,
  // slot k the partial sum with k terms, and true is returned; otherwise no
  // slot changes, errorText tells why and failedAt is the function (0) or
  // the first partial sum that failed.
  bool accept(const SeriesEntry& e, int* failedAt = nullptr);

  // Label1's text after "  y = " for the next curve.
  const std::string& curveText() const;
  // After a drawing: the next curve; true while one is left to draw.
  bool advance();
};

// The curve of a compiled function (already in pixels per unit by the
// frame): sampled from the left edge (the first sample only fills the
// previous values) to the right edge every 0.5 / unitaGriglia, joined by
// the continuity rule (lower bound -3 heights, centred on pcy).
Shape seriesCurve(const graphs::PlotFrame& frame, const graphs::Evaluator& f, bool function);

}  // namespace calculus
