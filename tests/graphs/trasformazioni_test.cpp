/*
 * Exercises the dialog for the six coefficients of the linear map, which are kept as typed texts
 * beside their parsed values. OK parses the fields: if some fail it lists their names and stores
 * nothing, otherwise it stores texts and values and drops the ready picture when a text differs.
 * Parsing must leave expressionSlots and the compiled function as they were, because the drawing
 * code and other tools depend on them.
 */
#include "graphs/trasformazioni.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/enginefunction.h"
#include "graphs/entrychecks.h"

using namespace graphs;

namespace {

class LinearDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    // Order a, b, c, a', b', c': this is x' = 2x, y' = y. Texts and values must describe the same
    // map.
    affineCoefTexts = {"0", "2", "0", "0", "0", "1"};
    affineCoefValues = {0, 2, 0, 0, 0, 1};
    affineImageReady = true;
  }
  void TearDown() override { resetSharedState(); }
};

}  // namespace

TEST_F(LinearDialog, CancelKeepsWhatItFoundAndSlotsStayAlone) {
  expressionSlots[2] = "-pi";  // another tool's tmin
  std::string stored;
  // Compiles x^2 before the dialog parses anything, so the last check can expect 3 to give 9.
  ASSERT_TRUE(verificaFunzione("x^2", 1, 0, stored));
  ASSERT_TRUE(compileSlot(0));
  {
    Ttrasforma d(nullptr);
    EXPECT_EQ(d.edits[1]->text(), QStringLiteral("2"));
    d.edits[1]->setText(QStringLiteral("sqrt(9)"));
    EXPECT_TRUE(d.fieldOk()[1]);
    EXPECT_FLOAT_EQ(d.typed().c[1], 3);
    d.grid->setChecked(true);
    d.reject();
  }
  EXPECT_EQ(affineCoefTexts[1], "2");
  EXPECT_FLOAT_EQ(affineCoefValues[1], 2);
  EXPECT_FALSE(affineGrid);
  EXPECT_TRUE(affineImageReady);
  EXPECT_EQ(expressionSlots[2], "-pi");
  // The function compiled for a drawing still evaluates as before.
  EXPECT_FLOAT_EQ(evaluateAt(3).value, 9);
}

TEST_F(LinearDialog, OkListsTheFailingCoefficientsOrStoresAll) {
  Ttrasforma d(nullptr);
  d.edits[0]->setText(QString());
  d.edits[5]->setText(QStringLiteral("2+*"));
  d.BitBtn1Click();
  EXPECT_NE(d.result(), QDialog::Accepted);
  EXPECT_TRUE(d.Label1->isVisibleTo(&d));
  EXPECT_EQ(d.Label1->text(), QStringLiteral("Errore in:  a  c'  "));
  EXPECT_FALSE(parseOk);
  EXPECT_EQ(affineCoefTexts[0], "0");  // nothing stored yet
  d.edits[0]->setText(QStringLiteral("1/2"));
  EXPECT_FALSE(d.Label1->isVisibleTo(&d));     // a change hides the error
  d.edits[5]->setText(QStringLiteral("1.0"));  // the same value, another text
  d.BitBtn1Click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(parseOk);
  EXPECT_FALSE(affineImageReady);
  EXPECT_EQ(affineCoefTexts[5], "1.0");
  EXPECT_FLOAT_EQ(affineCoefValues[0], 0.5f);
}

TEST_F(LinearDialog, RetypingTheSameTextsKeepsThePicture) {
  Ttrasforma d(nullptr);
  // The detour through 5 leaves no trace: OK compares the final texts with the stored ones, not
  // whether a field was edited.
  d.edits[2]->setText(QStringLiteral("5"));
  d.edits[2]->setText(QStringLiteral("0"));
  d.BitBtn1Click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(affineImageReady);
}
