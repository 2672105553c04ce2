/*
 * Drives the symmetry and roto-translation dialogs through their widgets and checks what reaches
 * the shared variables. A dialog fills its controls from those variables when built; BitBtn1Click
 * stores them back and leaves the image-ready flag true only if nothing differs and no new graph
 * is pending, while reject stores nothing. The blocks inside a test run on the same state, so a
 * later one depends on what an earlier one stored.
 */
#include "graphs/simmetrie.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/rototrasl.h"

using namespace graphs;

namespace {

class TransformDialogs : public ::testing::Test {
 protected:
  // The dialogs work on globals, so both ends reset them and no test inherits another's settings.
  void SetUp() override { resetSharedState(); }
  void TearDown() override { resetSharedState(); }
};

}  // namespace

TEST_F(TransformDialogs, SymmetryOkTellsWhetherThePictureStands) {
  symmetryKind = 1;
  symmetryCentreX = 3;
  symmetryCentreY = -2;
  graphChanged = false;
  {
    Tsimm d(nullptr);
    EXPECT_EQ(d.kinds->checkedId(), 1);
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("3"));
    // "x = cost" needs only x: y is disabled but keeps its value.
    EXPECT_TRUE(d.xzero->isEnabled());
    EXPECT_FALSE(d.yzero->isEnabled());
    EXPECT_EQ(d.yzero->value(), -2);
    d.BitBtn1Click();  // nothing changed
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(symmetryImageReady);
  }
  {
    Tsimm d(nullptr);
    d.centrasse->setChecked(true);  // only the mark: a change
    d.BitBtn1Click();
    EXPECT_FALSE(symmetryImageReady);
    EXPECT_TRUE(showSymmetryCentre);
  }
  {
    Tsimm d(nullptr);
    // click() also emits the clicked signal, unlike setChecked; kind 0 needs both coordinates.
    d.kinds->button(0)->click();
    EXPECT_TRUE(d.yzero->isEnabled());
    d.xzero->setValue(-10);
    d.reject();  // Cancel stores nothing
  }
  EXPECT_EQ(symmetryKind, 1);
  EXPECT_EQ(symmetryCentreX, 3);
  graphChanged = true;  // a new function: drawn again though nothing else changed
  // The mark is already stored as shown, so graphChanged alone makes the picture stale here.
  Tsimm d(nullptr);
  d.BitBtn1Click();
  EXPECT_FALSE(symmetryImageReady);
}

TEST_F(TransformDialogs, RotoTranslationOkAndTheWrappingAngle) {
  rotoOriginX = 1;
  rotoOriginY = -1;
  rotoAngle = 359;
  rotoGraphChanged = false;
  {
    Trota d(nullptr);
    EXPECT_EQ(d.edangolo->text(), QStringLiteral("359"));
    // 359 + 1 wraps to 0, and the step back restores 359, so OK finds nothing changed.
    d.pangolo->stepBy(1);
    EXPECT_EQ(d.pangolo->value(), 0);
    EXPECT_EQ(d.edangolo->text(), QStringLiteral("0"));
    d.pangolo->stepBy(-1);
    d.BitBtn1Click();
    EXPECT_TRUE(rotoImageReady);
  }
  {
    Trota d(nullptr);
    d.nassi->setChecked(true);
    d.porix->setValue(5);
    d.reject();
  }
  EXPECT_FALSE(rotoNewAxes);
  EXPECT_EQ(rotoOriginX, 1);
  Trota d(nullptr);
  d.nassi->setChecked(true);
  d.BitBtn1Click();
  EXPECT_FALSE(rotoImageReady);
  EXPECT_TRUE(rotoNewAxes);
  EXPECT_EQ(rotoAngle, 359);
}
