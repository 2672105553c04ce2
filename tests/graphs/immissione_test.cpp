#include "graphs/immissione.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include "core/vgenerale.h"
#include "platform/hints.h"
#include "support/hooks.h"

using namespace graphs;

namespace {

// A sibling of the graph tool's dialog, as a later tool declares it: its
// own slot, no grid box, the edit `nomea` whose typing hides the error,
// and no hints toggle.
constexpr OneFunctionEntry siblingEntry{"immissionef",          "nomea", 1, 1, 909, false,
                                        {.attachPopup = false}, true};

class OneFunctionDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    for (auto& s : expressionSlots) s.clear();
    memory.resetForTool();
  }
  void TearDown() override { resetSharedState(); }

  DialogHintMemory memory;
  ModalAnswers modals;
};

}  // namespace

TEST_F(OneFunctionDialogs, ASiblingIsAnInstanceWithItsOwnRecord) {
  std::string text = "x";
  expressionSlots[0] = "zero";
  int result = -1;
  answerModal<Timmissione>([&](Timmissione* d) {
    EXPECT_EQ(d->objectName(), QStringLiteral("immissionef"));
    EXPECT_EQ(d->nome->objectName(), QStringLiteral("nomea"));
    EXPECT_EQ(d->retic, nullptr);
    EXPECT_EQ(d->helpTopic(), 909);
    EXPECT_NE(d->contextMenuPolicy(), Qt::CustomContextMenu);  // no toggle
    EXPECT_EQ(d->nome->text(), QStringLiteral("x"));
    d->nome->clear();
    d->BitBtn1Click();
    EXPECT_TRUE(d->Label1->isVisibleTo(d));
    for (QChar c : QStringLiteral("2x")) {  // typing hides the error
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(d->nome, &key);
    }
    EXPECT_FALSE(d->Label1->isVisibleTo(d));
    d->BitBtn1Click();
    result = d->result();
  });
  const bool taken = nuovaFunzione(new Timmissione(nullptr, text, memory, siblingEntry));
  EXPECT_TRUE(taken);
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(text, "2x");
  EXPECT_EQ(expressionSlots[1], "2*x");
  EXPECT_EQ(expressionSlots[0], "zero");  // the graph tool's slot is not its
}
