/*
 * Drives the dialog for three space rotations through its real widgets and checks what it loads,
 * how its fields react and what it leaves behind. The settings and the hint memory belong to the
 * fixture and outlive the dialogs: OK writes the settings back, Cancel does not, and a hint toggle
 * is kept without either. A second dialog opened on the same objects therefore shows what the
 * first one stored.
 */
#include "geometry/spaziorot.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "support/gallery.h"
#include "support/toolwindow.h"

using namespace geometry;

namespace {

class TcuborotTest : public ToolDesktopTest {
 protected:
  void SetUp() override {
    ToolDesktopTest::SetUp();
    hints.resetForTool();
  }
  RotationSettings settings;
  DialogHintMemory hints;
};

}  // namespace

// Starts from settings that differ per row, so a value loaded into the wrong row or sense shows up
// at once.
TEST_F(TcuborotTest, LoadsTheSettingsAndOkWritesThemBack) {
  settings.axis = {axisY, axisZ, axisX};
  settings.quarterTurns = {0, 3, 1};
  settings.clockwise = {true, false, true};
  Tcuborot d(nullptr, settings, hints);
  EXPECT_TRUE(d.axisItems[0][1]->isChecked());
  EXPECT_TRUE(d.axisItems[1][2]->isChecked());
  EXPECT_EQ(d.updowns[1]->value(), 3);
  EXPECT_EQ(d.edits[1]->text(), "3");
  EXPECT_FALSE(d.clockwise[1]->isChecked());
  EXPECT_TRUE(d.anticlockwise[1]->isChecked());

  // The up-downs wrap: above 3 comes 0, below 0 comes 3.
  d.updowns[1]->stepBy(1);
  EXPECT_EQ(d.edits[1]->text(), "0");
  d.updowns[0]->stepBy(-1);
  EXPECT_EQ(d.edits[0]->text(), "3");
  // A down sense button clicked goes up: both up means anticlockwise.
  d.clockwise[2]->click();
  EXPECT_FALSE(d.clockwise[2]->isChecked());
  EXPECT_FALSE(d.anticlockwise[2]->isChecked());
  // An up one goes down and its partner up.
  d.clockwise[1]->click();
  EXPECT_TRUE(d.clockwise[1]->isChecked());
  EXPECT_FALSE(d.anticlockwise[1]->isChecked());
  d.axisItems[2][1]->click();
  d.BitBtn1->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // Row by row: 0 stepped down gives 3, 3 stepped up gives 0, and 1 was not touched.
  EXPECT_EQ(settings.quarterTurns, (std::array<Byte, 3>{3, 0, 1}));
  EXPECT_EQ(settings.axis, (std::array<Byte, 3>{axisY, axisZ, axisY}));
  EXPECT_EQ(settings.clockwise, (std::array<bool, 3>{true, true, false}));
}

// Touches turns, sense and axis before cancelling, so a field written early to the settings would
// break the comparison with the copy.
TEST_F(TcuborotTest, CancelKeepsTheSettings) {
  const RotationSettings before = settings;
  Tcuborot d(nullptr, settings, hints);
  d.updowns[0]->stepBy(1);
  d.anticlockwise[0]->click();
  d.axisItems[0][2]->click();
  d.BitBtn2->click();
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(settings, before);
  Tcuborot again(nullptr, settings, hints);
  // 2 is the default number of turns; the cancelled step would have left 3 here.
  EXPECT_EQ(again.updowns[0]->value(), 2);
  EXPECT_TRUE(again.clockwise[0]->isChecked());
}

TEST_F(TcuborotTest, TextsInEachLanguageAndTheHintMemory) {
  const char* const thirds[] = {"III rotazione", "3rd rotation", "3\xc2\xb0 rotation"};
  for (Byte lang = 0; lang < 3; ++lang) {
    language = lang;
    Tcuborot d(nullptr, settings, hints);
    EXPECT_EQ(d.groups[2]->title(), QString::fromUtf8(thirds[lang]));
    EXPECT_EQ(d.helpTopic(), 809);
    saveToGallery(&d, QStringLiteral("cuborot-dialog-%1").arg(lang));
  }
  // The loop leaves the language at 2, so it is put back before the next dialogs open.
  language = 0;
  // The first opening took showHints; a toggle is kept for the next one.
  Tcuborot d(nullptr, settings, hints);
  const bool shown = d.Mostra->isChecked();
  d.MostraClick();
  Tcuborot next(nullptr, settings, hints);
  EXPECT_EQ(next.Mostra->isChecked(), !shown);
}
