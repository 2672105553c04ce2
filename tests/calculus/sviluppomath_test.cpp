/*
 * Checks the tables, entry grid and drawing order behind the series window without any dialog. A
 * SeriesModel is filled by create(), a SeriesEntry opens on it as an editable copy, and accept()
 * writes the entry back and checks each partial sum. Accepted sums go to expression slots, from
 * which newFunction() and advance() step through the curves. The slots, errorText and parseOk live
 * outside the model, so they carry over from one check to the next.
 */
#include "calculus/sviluppomath.h"

#include <gtest/gtest.h>

#include "calculus/solrotazionemath.h"
#include "graphs/entrychecks.h"

namespace calculus {
namespace {

SeriesModel created() {
  SeriesModel m;
  m.create();
  return m;
}

Single valueAt(const std::string& text, Single x) {
  EXPECT_TRUE(graphs::checkText(text, 1)) << text;
  // The formula is compiled from the shared expressionText, not from the argument, so checkText
  // has to run first to put the text there.
  return formulaEvaluator(compileFormula(expressionText, 1))(x).value;
}

TEST(SeriesTable, TermTextsAndPartialSumsOfEveryBuiltInChoice) {
  const SeriesModel m = created();
  // The partial sums at x = 0.5 from the exact Maclaurin coefficients
  // (python3, fractions).
  struct Case {
    int choice;
    const char* function;
    int count;
    std::vector<double> sums;
  } cases[] = {
      {1, "e^x", 8, {1, 1.5, 1.625, 1.6458333, 1.6484375, 1.6486979, 1.6487196, 1.6487212}},
      {2, "sin x", 5, {0.5, 0.4791667, 0.4794271, 0.4794255, 0.4794255}},
      {3, "cos x", 5, {1, 0.875, 0.8776042, 0.8775825, 0.8775826}},
      {4, "(1 + x)^(1/2)", 6, {1, 1.25, 1.21875, 1.2265625, 1.2241211, 1.2249756}},
      {5, "1/(1 + x)^(1/2)", 6, {1, 0.75, 0.84375, 0.8046875, 0.8217773, 0.8140869}},
      {6,
       "ln(1 + x)",
       8,
       {0.5, 0.375, 0.4166667, 0.4010417, 0.4072917, 0.4046875, 0.4058036, 0.4053153}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    EXPECT_EQ(m.seriesTerms[c.choice][0], c.function);
    EXPECT_EQ(m.termCounts[c.choice], c.count);
    EXPECT_EQ(m.seriesTerms[c.choice][c.count + 1], "");
    // In a term row entry 0 is the function, entries 1 to count are the terms, and the one after
    // is empty. sums[k] joins the first k terms, hence the shift by one against the expected list:
    // for sine at 0.5, sums[2] is 0.5 - 0.125 / 6 = 0.4791667.
    const std::vector<std::string> sums = partialSums(m.seriesTerms[c.choice], c.count);
    ASSERT_EQ(sums.size(), c.sums.size() + 1);
    for (std::size_t k = 1; k < sums.size(); ++k)
      EXPECT_NEAR(valueAt(sums[k], 0.5f), c.sums[k - 1], 2e-6) << sums[k];
  }
  EXPECT_EQ(partialSums(m.seriesTerms[1], 3)[3], " 1 + x + 1/2 * x^2");
  EXPECT_EQ(m.seriesTerms[2][2], " - 1/6 * x^3");
  EXPECT_EQ(m.seriesTerms[4][2], " + 1/2 * x");
  EXPECT_EQ(m.seriesTerms[5][3], " + 3/8 * x^2");
  EXPECT_EQ(m.seriesTerms[5][5], " + 35/128 * x^4");
  EXPECT_EQ(m.seriesTerms[2][1], " x");
  EXPECT_EQ(m.seriesTerms[0][0], "");
  EXPECT_EQ(m.seriesChoice, 1);
  EXPECT_EQ(m.termCounts[0], 8);
  // The negative denominator also moves its sign to the front of the term.
  EXPECT_EQ(termText(false, 4, -8, 1), " - 1/2 * x");  // reduced
  EXPECT_EQ(termRowLabel(7), "7\xB0");
}

TEST(SeriesEntryGrid, RaisingAddsZeroTermsAndLoweringKeepsTheHiddenTexts) {
  const SeriesModel m = created();
  SeriesEntry e;
  e.open(m);
  EXPECT_EQ(e.choice, 1);
  // One heading row plus eight terms.
  EXPECT_EQ(e.rows(), 9);
  EXPECT_TRUE(e.nameReadOnly);
  e.setCount(9);
  EXPECT_EQ(e.cells[9], " + 0");
  e.setCount(3);
  EXPECT_EQ(e.rows(), 4);
  // Hidden cells keep their text, so raising the count again could bring the terms back.
  EXPECT_EQ(e.cells[5], " + 1/24 * x^4");
  e.choose(0, m);
  EXPECT_FALSE(e.nameReadOnly);
  EXPECT_EQ(e.count, 8);
  EXPECT_EQ(e.name, "");
}

TEST(SeriesAccept, ChecksEveryPartialSumIntoItsSlot) {
  SeriesModel m = created();
  SeriesEntry e;
  e.open(m);
  e.setCount(9);  // a ninth term " + 0"
  // Starting from 99 shows that a success really writes -1.
  int failed = 99;
  ASSERT_TRUE(m.accept(e, &failed));
  EXPECT_EQ(failed, -1);
  EXPECT_EQ(m.termCounts[1], 9);
  EXPECT_EQ(m.partialSumTexts[0], "e^x");
  EXPECT_EQ(m.partialSumTexts[3], " 1 + x + 1/2 * x^2");
  EXPECT_NE(expressionSlots[9], "");
  // The drawings: the function, then the sums with 1 .. 9 terms.
  m.newFunction();
  EXPECT_EQ(m.curveText(), "e^x");
  int enabled = 0;
  while (m.advance()) ++enabled;
  // Nine sums follow the function, so advance() succeeds nine times and nextCurve stops at 10, one
  // past the last sum.
  EXPECT_EQ(enabled, 9);
  EXPECT_EQ(m.nextCurve, 10);
}

TEST(SeriesAccept, FailuresLeaveTheSlotsAndNameThePartialSum) {
  SeriesModel m = created();
  // A marker that no series produces: if a failed accept wrote to the slot, the comparison below
  // would notice, even with texts left by an earlier test.
  const std::string slot1 = expressionSlots[1] = "kept@";
  SeriesEntry e;
  e.open(m);
  e.choose(0, m);
  e.name = "x";
  int failed = -1;
  EXPECT_FALSE(m.accept(e, &failed));
  EXPECT_EQ(failed, 1);  // the first partial sum is empty
  EXPECT_EQ(errorText, "Stringa vuota");
  EXPECT_EQ(expressionSlots[1], slot1);
  EXPECT_EQ(m.seriesChoice, 0);  // an OK stores the grid

  e.choose(1, m);
  e.cells[3] = " + 1/2 * * x^2";
  EXPECT_FALSE(m.accept(e, &failed));
  EXPECT_EQ(failed, 3);
  EXPECT_FALSE(parseOk);
  // The faulty term is stored in the model all the same, so a failed accept is not a rollback of
  // the grid.
  EXPECT_EQ(m.seriesTerms[1][3], " + 1/2 * * x^2");
  EXPECT_EQ(m.seriesFunctionText, "e^x");
}

TEST(SeriesCurve, YellowFunctionAndRedSums) {
  graphs::PlotFrame fr;
  fr.clientWidth = 800;
  fr.clientHeight = 600;
  fr.unitaGriglia = 96;
  fr.readScales(3, 3);
  fr.computeOrigin();
  const auto f = [](Single x) { return graphs::Sample{x, true}; };
  const Shape s = seriesCurve(fr, f, true);
  EXPECT_EQ(s.pen, Colour::yellow);
  ASSERT_FALSE(s.points.empty());
  // With y = x the left edge lies 400 pixels from the centre, so the point falls 400 below row
  // 300. Row 700 is outside the client and is kept unclipped.
  EXPECT_EQ(s.points.front(), (Point{0, 700}));
  EXPECT_EQ(seriesCurve(fr, f, false).pen, Colour::red);
}

}  // namespace
}  // namespace calculus
