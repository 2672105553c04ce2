/*
 * Builds the about box Tinfo in different languages and drives it with synthetic mouse events,
 * checking its texts, its layout and the behaviour of its link. The texts depend on the globals
 * language and languageLines, which must be set before the box is constructed. Beeps and opened
 * addresses are read back from the platform layer's records, which the fixture clears before each
 * test.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QWidget>

#include "core/lingue.h"
#include "core/riguardo.h"
#include "core/vgenerale.h"
#include "lingue_fixture.h"
#include "platform/services.h"
#include "support/gallery.h"
#include "support/hooks.h"

namespace {

// Delivers the event straight to the widget and returns when it has been handled, so no event loop
// or real pointer is needed. The button counts as held during a press but not during a release or
// a move.
void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button = Qt::NoButton) {
  const QPointF at(2, 2);
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
  QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

class AboutBox : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    resetLanguageTables();
    platform::resetServiceRecords();
  }
  void TearDown() override {
    resetSharedState();
    resetLanguageTables();
  }
  // While a test runs, this hook answers requests to the shell with success.
  ScopedShellHook shell_{[](const QString&) { return true; }};
};

TEST_F(AboutBox, TextsOfEachBuiltInLanguage) {
  struct Case {
    Byte language;
    const char* title;
    const char* visit;
    const char* gallery;
  };
  const Case cases[] = {
      {0, "C A L V O R A", "Visitate il sito :", "about-italian"},
      {1, "C A L V O R A N", "Visit the site:", "about-english"},
      {2, "C A L V O R A N E", "Visitez le site:", "about-french"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gallery);
    language = c.language;
    Tinfo box(nullptr);
    EXPECT_EQ(box.ProductName->text(), QString::fromUtf8(c.title));
    EXPECT_EQ(box.Label3->text(), QString::fromUtf8(c.visit));
    const QStringList memo = box.Memo1->toPlainText().split('\n');
    EXPECT_EQ(memo.size(), aboutTextRowCount);
    EXPECT_FALSE(memo.front().isEmpty());
    for (QLabel* label :
         {box.ProductName, box.Version, box.Label1, box.Label2, box.Label3, box.Label4}) {
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    // The title block's labels stand in the middle of their panel.
    EXPECT_LE(std::abs(box.ProductName->x() * 2 + box.ProductName->width() - box.Panel1->width()),
              1);
    // The link's two centred lines leave room for the label at their left:
    // a line beside it starts a few pixels after its text ends.
    const QRect visit = box.Label3->geometry();
    for (QLabel* centred : {box.Label1, box.Label4}) {
      const QRect line = centred->geometry();
      // A line wholly above or below the label cannot run into it, so the gap is measured only
      // where the two share some height.
      if (line.bottom() < visit.top() || line.top() > visit.bottom()) continue;
      EXPECT_GE(line.left() - (visit.left() + visit.width()), 4)
          << centred->objectName().toStdString();
    }
    saveToGallery(&box, c.gallery);
  }
}

TEST_F(AboutBox, ALoadedLanguageShowsTheFilesFirstLines) {
  std::vector<std::string> lines = langtest::validLines();
  // The markup must appear as typed, which shows that the memo takes file text as plain text; only
  // the three-character prefix goes.
  lines[0] = "000<b>not bold</b>";
  languageLines = lines;
  language = 3;
  Tinfo box(nullptr);
  const QStringList memo = box.Memo1->toPlainText().split('\n');
  ASSERT_EQ(memo.size(), aboutTextRowCount);
  EXPECT_EQ(memo[0], "<b>not bold</b>");
  for (int i = 1; i < 82; ++i) EXPECT_EQ(memo[i], QString("L%1").arg(i));
  EXPECT_EQ(memo[82].toStdString(), aboutTexts().cell(82, 1));
}

TEST_F(AboutBox, TheLinkUnderlinesUntilThePointerReachesTheBackground) {
  Tinfo box(nullptr);
  EXPECT_FALSE(box.Label1->font().underline());
  sendMouse(box.Label1, QEvent::MouseMove);
  EXPECT_TRUE(box.Label1->font().underline());
  EXPECT_TRUE(box.Label1->font().bold());
  // Moving onto the panel keeps the underline; it goes when the box itself receives the move. Bold
  // stays throughout.
  sendMouse(box.Panel2, QEvent::MouseMove);
  EXPECT_TRUE(box.Label1->font().underline());
  sendMouse(&box, QEvent::MouseMove);
  EXPECT_FALSE(box.Label1->font().underline());
  EXPECT_TRUE(box.Label1->font().bold());
}

TEST_F(AboutBox, PressesBeepExceptOnTheLink) {
  Tinfo box(nullptr);
  struct Case {
    QWidget* target;
    int beeps;
  };
  // The memo is pressed through its viewport, since that is the widget of a scrolling text area
  // that receives the mouse.
  const Case cases[] = {{&box, 1},
                        {box.Panel1, 1},
                        {box.Panel2, 1},
                        {box.Memo1->viewport(), 1},
                        {box.ProductName, 1},
                        {box.Label1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target->objectName().toStdString());
    platform::resetBeepCount();
    sendMouse(c.target, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(platform::beepCount(), c.beeps);
  }
}

TEST_F(AboutBox, TheLinkOpensTheSiteAndMinimisesTheMainWindow) {
  QWidget owner;
  owner.show();
  Tinfo box(&owner);
  // Press and release are both sent, as in a full click, and the single recorded address shows
  // that the pair opens the site once.
  sendMouse(box.Label1, QEvent::MouseButtonPress, Qt::LeftButton);
  sendMouse(box.Label1, QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_EQ(box.result(), QDialog::Accepted);
  ASSERT_EQ(platform::openedUrls().size(), 1u);
  EXPECT_EQ(platform::openedUrls().front(), QString::fromLatin1(programWebSite));
  EXPECT_TRUE(owner.windowState() & Qt::WindowMinimized);
}

}  // namespace
