/*
 * Drives the equation dialog on a caller's equation text and expression slot 0: a refused OK
 * followed by Cancel leaves both alone, while an accepted OK replaces both.
 */
#include "graphs/fimmizeri.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "core/vgenerale.h"

using namespace graphs;

TEST(EquationDialog, OkCutsAtTheEqualsSignCancelKeepsAll) {
  resetSharedState();
  DialogHintMemory hints;
  std::string equation = " ln x + x = 0 ";
  expressionSlots[0] = "ln x + x";
  {
    Timmizeri d(nullptr, equation, hints);
    EXPECT_EQ(d.nome->text(), QStringLiteral(" ln x + x = 0 "));
    // Nothing stands before the equals sign, so OK is refused and the reason appears in Label1.
    d.nome->setText(QStringLiteral("="));
    d.BitBtn1Click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Stringa vuota"));
    d.nome->setText(QStringLiteral("x^2-2"));
    d.reject();
  }
  EXPECT_EQ(equation, " ln x + x = 0 ");
  EXPECT_EQ(expressionSlots[0], "ln x + x");
  Timmizeri d(nullptr, equation, hints);
  d.nome->setText(QStringLiteral("x^2-2="));
  d.BitBtn1Click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(equation, " x^2-2 = 0 ");
  EXPECT_TRUE(parseOk);
  EXPECT_NE(expressionSlots[0], "ln x + x");
  resetSharedState();
}
