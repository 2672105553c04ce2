#include "core/programdialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "core/vgenerale.h"
#include "platform/help.h"
#include "platform/hints.h"
#include "platform/services.h"
#include "platform/win1252.h"
#include "support/hooks.h"

namespace {

// A dialog of the program, as a later tool's would be: the full column and
// the hint memory of its tool.
class SampleDialog : public ProgramDialog {
 public:
  SampleDialog(DialogHintMemory& memory, HintMemoryUse use = {})
      : ProgramDialog(nullptr, {"sample", 300, 150}) {
    setHelpTopic(907);
    addButtonColumn({210});
    bindHintMemory(memory, nullptr, use);
  }
  void BitBtn1Click() override {
    ++oks;
    accept();
  }
  int oks = 0;
};

class ProgramDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    platform::clearHelpRequests();
    showHints = true;
    memory.resetForTool();
  }
  void TearDown() override { resetSharedState(); }

  // Opens a dialog as the tools do and returns whether it showed hints.
  bool openAndSee(HintMemoryUse use, const std::function<void(SampleDialog*)>& act) {
    bool shown = false;
    answerModal<SampleDialog>([&](SampleDialog* d) {
      shown = platform::showHint(d);
      act(d);
    });
    apriModale(new SampleDialog(memory, use));
    return shown;
  }

  DialogHintMemory memory;
  ModalAnswers modals;
};

}  // namespace

TEST_F(ProgramDialogs, TheColumnHasItsButtonsHintsAndResults) {
  int result = -1;
  int oks = 0;
  answerModal<SampleDialog>([&](SampleDialog* d) {
    EXPECT_EQ(d->size(), QSize(300, 150));
    ASSERT_TRUE(d->BitBtn1 && d->BitBtn2 && d->BitBtn3);
    EXPECT_EQ(d->BitBtn1->geometry(), QRect(210, 12, 80, 28));
    EXPECT_EQ(d->BitBtn3->geometry(), QRect(210, 84, 80, 28));
    EXPECT_EQ(platform::hint(d->BitBtn1), platform::fromWin1252(hintTexts[75]));
    EXPECT_EQ(platform::hint(d->BitBtn2), platform::fromWin1252(hintTexts[74]));
    EXPECT_TRUE(d->BitBtn1->isDefault());
    d->BitBtn3->click();
    d->BitBtn1->click();
    oks = d->oks;
  });
  result = apriModale(new SampleDialog(memory));
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(oks, 1);
  ASSERT_EQ(platform::helpRequests().size(), 1u);
  EXPECT_EQ(platform::helpRequests()[0].topic, 907);

  answerModal<SampleDialog>([](SampleDialog* d) { d->BitBtn2->click(); });
  EXPECT_EQ(apriModale(new SampleDialog(memory)), QDialog::Rejected);
}

TEST_F(ProgramDialogs, HintsFollowTheToolsMemory) {
  // The first opening takes showHints; a toggle is stored for the next.
  EXPECT_TRUE(openAndSee({}, [](SampleDialog* d) {
    d->MostraClick();
    EXPECT_FALSE(d->Mostra->isChecked());
  }));
  EXPECT_FALSE(openAndSee({}, [](SampleDialog*) {}));
  // A dialog whose toggle is not stored: the next opening is as before.
  EXPECT_FALSE(openAndSee({.storeToggle = false}, [](SampleDialog* d) { d->MostraClick(); }));
  EXPECT_FALSE(openAndSee({}, [](SampleDialog*) {}));
  // The tool made again starts from showHints.
  memory.resetForTool();
  EXPECT_TRUE(openAndSee({}, [](SampleDialog*) {}));
}
