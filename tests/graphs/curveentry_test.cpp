/*
 * Exercises the logic of the curve entry dialogs with no widgets. A CurveDialogModel is built from
 * a dialog's description and a set of stored texts, then changed through its setters. A successful
 * ok writes the stored texts, the expression slots and the shared options; dropping the model
 * without it amounts to Cancel. Since these are globals, each test begins with createTool.
 */
#include "graphs/curveentry.h"

#include <gtest/gtest.h>

#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/funzparamath.h"

namespace graphs {
namespace {

// The dialog as the parametric tool opens it after its creation.
void createTool() {
  // The reset must precede the creation, whose effect on the shared state is what the tests rely
  // on, such as d at 20 and the axes on. The model itself is discarded.
  resetSharedState();
  ParaModel().create(1920);
}

TEST(CurveDialog, OkCommitsTextsSlotsAndOptions) {
  createTool();
  CurveTexts stored = paraDefaults();
  CurveDialogModel dlg(paraDialog(), stored);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(dlg.fieldOk(i));
  EXPECT_EQ(dlg.d(), 20);
  dlg.edit(0, "2t^2");
  dlg.setD(7);
  dlg.setMultiplierItem(2);
  dlg.setAxes(false);
  dlg.setGrid(true);
  ASSERT_TRUE(dlg.ok(stored));
  EXPECT_EQ(stored.texts[0], "2t^2");
  EXPECT_EQ(curveLabels(paraDialog(), stored),
            (std::vector<std::string>{"x = 2t^2", "y = 3 * sin t"}));
  EXPECT_EQ(stored.multiplierIndex, 2);
  EXPECT_EQ(dlg.multiplier(), 100);
  EXPECT_EQ(divisionCount, 7);
  EXPECT_FALSE(showAxes);
  EXPECT_TRUE(showGrid);
  EXPECT_TRUE(parseOk);
  EXPECT_FALSE(graphReady);
  EXPECT_EQ(dlg.checked()[0], expressionSlots[0]);
  // "2t^2" was typed without a product sign, so the one found here was added when the text was
  // normalised.
  EXPECT_NE(expressionSlots[0].find('*'), std::string::npos);
}

TEST(CurveDialog, CancelCommitsNothing) {
  createTool();
  expressionSlots[0] = "before";
  CurveTexts stored = paraDefaults();
  {
    CurveDialogModel dlg(paraDialog(), stored);
    dlg.edit(0, "t^3");
    dlg.setD(3);
    dlg.setAxes(false);
    dlg.chooseExample(3);
  }
  EXPECT_EQ(stored.texts[0], "3 * cos (2t + pi/3)");
  EXPECT_EQ(expressionSlots[0], "before");
  EXPECT_EQ(divisionCount, 20);
  EXPECT_TRUE(showAxes);
}

TEST(CurveDialog, FailingFieldsAreListed) {
  createTool();
  CurveTexts stored = paraDefaults();
  CurveDialogModel dlg(paraDialog(), stored);
  dlg.edit(0, "3 * cos(");
  dlg.edit(2, "");
  EXPECT_FALSE(dlg.errorShown());  // silent while typing
  // Set just before the failing ok, so that a change made by it would show.
  graphReady = true;
  EXPECT_FALSE(dlg.ok(stored));
  EXPECT_TRUE(graphReady);  // a failed OK, then Cancel, leaves it too
  EXPECT_TRUE(dlg.errorShown());
  EXPECT_EQ(dlg.errorText(), " Syntax error in: x  in: min ");
  EXPECT_EQ(stored.texts[0], "3 * cos (2t + pi/3)");
  // Any edit hides the message, even though min is still empty and a new ok would fail.
  dlg.edit(0, "t");
  EXPECT_FALSE(dlg.errorShown());
}

TEST(CurveDialog, Examples) {
  createTool();
  CurveDialogModel para(paraDialog(), paraDefaults());
  EXPECT_EQ(para.exampleNames().size(), 10u);
  EXPECT_EQ(para.exampleNames()[1], "cycloid");
  // Moved off item 1 so that the example's return to it can be seen.
  para.setMultiplierItem(0);
  para.chooseExample(3);
  EXPECT_EQ(para.text(0), "3 * t/(1 + t^3)");
  EXPECT_EQ(para.d(), 50);
  EXPECT_EQ(para.multiplierItem(), 1);
  EXPECT_EQ(para.exampleIndex(), 3);
  CurveDialogModel pola(polaDialog(), polaDefaults());
  ASSERT_EQ(pola.exampleNames().size(), 15u);
  EXPECT_EQ(pola.exampleNames()[14], "lituus");
  // Every example passes its checks (decimal commas included).
  for (int i = 0; i < 15; ++i) {
    pola.chooseExample(i);
    for (int f = 0; f < 3; ++f) EXPECT_TRUE(pola.fieldOk(f)) << i << " " << f;
  }
  for (int i = 0; i < 10; ++i) {
    para.chooseExample(i);
    for (int f = 0; f < 4; ++f) EXPECT_TRUE(para.fieldOk(f)) << i << " " << f;
  }
}

}  // namespace
}  // namespace graphs
