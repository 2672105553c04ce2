// The main window: the splash, the frame, the menu and the window commands.
#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <set>

#include <QMdiArea>
#include <QPushButton>
#include "core/menutexts.h"
#include "core/riguardo.h"
#include "core/texttables.h"
#include "cvr_fixture.h"
#include "geometry/cubo.h"
#include "platform/win1252.h"

namespace {

// Horizontally the free space is halved and rounded down: (1024 - 445) / 2 gives 289. Vertically
// the expected values are five twelfths of the free height: (768 - 280) * 5 / 12 gives 203, where
// the exact middle would be 244.
TEST(Splash, PlacedSlightlyAboveTheMiddle) {
  EXPECT_EQ(splashPosition(1024, 768, 445, 280), QPoint(289, 203));
  EXPECT_EQ(splashPosition(800, 600, 445, 280), QPoint(177, 133));
  EXPECT_EQ(splashPosition(1920, 1080, 445, 280), QPoint(737, 333));
}

// Ticks are advanced by hand, so each stage is checked one tick before it is due and again on the
// tick itself. A change to a timer's interval or to the order in which the timers start shows up
// here.
TEST_F(MainWindowTest, SplashThenFrameAfterTheDesignedTicks) {
  Tcalvorum* w = make();
  EXPECT_EQ(w->pos(), QPoint(289, 203));
  EXPECT_EQ(w->size(), QSize(445, 280));
  EXPECT_EQ(w->Label1->text(), platform::fromWin1252(captionTexts[1]));
  EXPECT_EQ(w->menuWidget(), nullptr);  // no menu during the splash
  EXPECT_EQ(toolWidth, 445);
  EXPECT_EQ(toolHeight, 280);
  // Cursor 5 is the program's own pointer, its tip at the top right.
  EXPECT_EQ(screenCursor(programCursorId).shape(), Qt::BitmapCursor);
  EXPECT_EQ(screenCursor(programCursorId).hotSpot(), QPoint(30, 1));
  EXPECT_EQ(w->Imavvio->cursor().shape(), Qt::BlankCursor);

  // After 40 ticks the credits must still be hidden; the 41st shows them and ends Timer3.
  platform::TickSource::advanceTicks(ticksToCredits - 1);
  EXPECT_TRUE(w->Label2->isHidden());
  platform::TickSource::advanceTicks(1);
  EXPECT_FALSE(w->Label2->isHidden());
  EXPECT_FALSE(w->Label3->isHidden());
  EXPECT_EQ(w->Timer3, nullptr);

  // The frame comes with the 25th firing of Timer1, 75 ticks (1171.875 ms,
  // at least the designed 875) after the credits, and not one tick earlier.
  ASSERT_NE(w->Timer1, nullptr);
  // The guarded pointer becomes null if the timer is destroyed, so a splash that ends too early
  // fails the next assertion instead of reading a deleted object.
  QPointer<platform::WindowTimer> timer1 = w->Timer1;
  platform::TickSource::advanceTicks(ticksToFrame - ticksToCredits - 1);
  ASSERT_FALSE(timer1.isNull());
  EXPECT_EQ(timer1->fireCount(), 24);
  // 41 ticks up to the credits plus 24 firings of Timer1 make 65. Ticks between two firings are
  // not counted.
  EXPECT_EQ(splashTicks, 65);
  EXPECT_FALSE(w->splashEnded());
  EXPECT_FALSE(backgroundShown());
  platform::TickSource::advanceTicks(1);
  EXPECT_TRUE(w->splashEnded());
  EXPECT_GE((ticksToFrame - ticksToCredits) * platform::TickSource::kTickMs, 875.0);
  EXPECT_EQ(splashTicks, 66);
  EXPECT_EQ(w->menuWidget(), w->MainMenu1);
  EXPECT_EQ(w->Imavvio, nullptr);
  EXPECT_EQ(w->Timer1, nullptr);
  EXPECT_TRUE(backgroundShown());

  EXPECT_EQ(toolWidth, w->mdiArea()->width() - 4);
  EXPECT_EQ(toolHeight, w->mdiArea()->height() - 4);
  // The picture is three pixels taller than a tool window, here and after a resize.
  EXPECT_EQ(w->Imsfondo->geometry(), QRect(0, 0, toolWidth, toolHeight + 3));
  const int textHeight = QFontMetrics(w->font()).height();
  // The bar measures follow from the font. With a text height of 16 the bar is 32 high, the label
  // 20, and the label's top lies at (32 - 20) / 2 = 6.
  EXPECT_EQ(barHeight, 2 * textHeight);
  EXPECT_EQ(labelHeight, textHeight + 4);
  EXPECT_EQ(labelTop, (barHeight - labelHeight) / 2);
  // The pointer goes to the client's half width and tenth height taken as
  // screen coordinates.
  EXPECT_EQ(platform::lastCursorPos(),
            QPoint(w->mdiArea()->width() / 2, w->mdiArea()->height() / 10));

  // The tool size and the picture follow the client as the frame resizes
  // (as when a window manager maximises it after it is shown).
  w->showNormal();
  w->resize(700, 500);
  // The sizes are updated while the resize is handled, so pending events must run before they are
  // read.
  QApplication::processEvents();
  EXPECT_EQ(toolWidth, w->mdiArea()->width() - 4);
  EXPECT_EQ(toolHeight, w->mdiArea()->height() - 4);
  EXPECT_LT(toolHeight, 500);
  EXPECT_EQ(w->Imsfondo->geometry(), QRect(0, 0, toolWidth, toolHeight + 3));

  // Further ticks change nothing.
  platform::TickSource::advanceTicks(200);
  EXPECT_EQ(splashTicks, 66);
}

TEST_F(MainWindowTest, MenuCaptionsComeFromEveryRowOfTheTable) {
  Tcalvorum* w = makeFrame();
  // A multiset keeps duplicates, which a plain set would hide. A total of 74 with each row from 0
  // to 73 found once means that no row is missing, used twice or out of range.
  std::multiset<int> rows;
  for (const auto& c : w->captionedItems()) {
    rows.insert(c.row);
    EXPECT_EQ(c.item->text(), platform::fromWin1252(mainMenuTexts.cell(c.row, 1))) << c.row;
  }
  ASSERT_EQ(rows.size(), 74u);
  for (int r = 0; r < 74; ++r) EXPECT_EQ(rows.count(r), 1u) << r;

  for (const ToolRow& t : toolRows()) {
    QAction* item = w->menuItem(QLatin1String(t.menuItem));
    ASSERT_NE(item, nullptr) << t.menuItem;
    // An item can be chosen exactly when its tool has a factory, so a tool without one stays
    // visible in the table's check but disabled.
    EXPECT_EQ(item->isEnabled(), toolFactory(t.k) != nullptr) << t.menuItem;
  }
  EXPECT_FALSE(w->menuItem(QStringLiteral("altra"))->isVisible());
  EXPECT_FALSE(w->menuItem(QStringLiteral("Formeindeterminate1"))->isVisible());
  EXPECT_TRUE(w->Mostrasuggerimenti1->isChecked());
  EXPECT_FALSE(w->Linguapredefinita1->isChecked());
  EXPECT_EQ(w->menuItem(QStringLiteral("Precedente1"))->icon().cacheKey(),
            w->menuItem(QStringLiteral("Precedente1"))->icon().cacheKey());
  EXPECT_FALSE(w->menuItem(QStringLiteral("Guida1"))->icon().isNull());
  EXPECT_EQ(w->ImageList1().count(), builtInImageCount);
  for (int i = 0; i < builtInImageCount; ++i) EXPECT_FALSE(w->ImageList1().pixmap(i).isNull()) << i;
}

TEST_F(MainWindowTest, ChoosingAToolTwiceOpensOneWindow) {
  useTestTool(14);
  useTestTool(27);
  Tcalvorum* w = makeFrame();
  QAction* polinomi = w->menuItem(QStringLiteral("Polinomi1"));
  ASSERT_TRUE(polinomi->isEnabled());
  polinomi->trigger();
  Tstrumento* first = w->toolWindow(14);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(toolClosed[14]);
  w->menuItem(QStringLiteral("Esempi1"))->trigger();
  EXPECT_EQ(w->mdiArea()->activeSubWindow(), w->toolWindow(27)->subWindow());
  polinomi->trigger();  // to the front, not a second window
  EXPECT_EQ(w->openTools().size(), 2u);
  EXPECT_EQ(w->toolWindow(14), first);
  EXPECT_EQ(w->mdiArea()->activeSubWindow(), first->subWindow());

  // The entry and the lookup change at once, while the window object itself waits for a deferred
  // delete. That is why toolWindow is already null before flush.
  first->closeTool();
  EXPECT_TRUE(toolClosed[14]);
  EXPECT_EQ(w->toolWindow(14), nullptr);
  // No event loop runs between these lines, so the deferred deletes are delivered by hand before
  // the tool is opened again.
  flush();
  polinomi->trigger();
  ASSERT_NE(w->toolWindow(14), nullptr);
  EXPECT_EQ(w->openTools().size(), 2u);
}

TEST_F(MainWindowTest, ASubmenuWithNoEnabledItemIsDisabled) {
  Tcalvorum* w = makeFrame();
  QAction* limiti = w->menuItem(QStringLiteral("Limiti1"));
  ASSERT_NE(limiti, nullptr);
  // The three tools of the limits are built.
  for (const char* tool : {"Poligoni1", "Superficiepoligini1", "Numerolati1"})
    ASSERT_TRUE(w->menuItem(QLatin1String(tool))->isEnabled()) << tool;
  EXPECT_TRUE(limiti->isEnabled());
  // With none of them to choose the submenu is disabled itself.
  for (const char* tool : {"Poligoni1", "Superficiepoligini1", "Numerolati1"})
    w->menuItem(QLatin1String(tool))->setEnabled(false);
  // The state of a submenu is not recomputed when one of its items changes; this call has to
  // follow the changes, in both directions.
  w->updateSubmenus();
  EXPECT_FALSE(limiti->isEnabled());
  EXPECT_TRUE(w->menuItem(QStringLiteral("Lingua1"))->isEnabled());
  w->menuItem(QStringLiteral("Numerolati1"))->setEnabled(true);  // one of them again
  w->updateSubmenus();
  EXPECT_TRUE(limiti->isEnabled());
}

TEST_F(MainWindowTest, BackgroundHiddenUntilTheLastToolCloses) {
  useTestTool(3);
  useTestTool(21);
  Tcalvorum* w = makeFrame();
  EXPECT_TRUE(backgroundShown());
  w->apriStrumento(3);
  EXPECT_FALSE(backgroundShown());
  w->apriStrumento(21);
  w->toolWindow(3)->closeTool();
  // Tool 21 is still open, so the background must not come back yet.
  EXPECT_FALSE(backgroundShown());
  // Closing the surrounding window takes another way than closeTool, but must lead to the same
  // bookkeeping.
  w->toolWindow(21)->subWindow()->close();  // its close box
  EXPECT_TRUE(backgroundShown());
}

TEST_F(MainWindowTest, CloseAllClosesEveryToolAndShowsTheBackground) {
  for (int k : {1, 14, 36}) useTestTool(k);
  Tcalvorum* w = makeFrame();
  // Hidden by hand so that the command has something to restore even though no tool is open.
  w->hideBackground();
  w->menuItem(QStringLiteral("Chiudetutte1"))->trigger();  // nothing open
  EXPECT_TRUE(backgroundShown());

  for (int k : {1, 14, 36}) w->apriStrumento(k);
  EXPECT_EQ(w->openTools().size(), 3u);
  w->Chiudetutte1Click();
  EXPECT_TRUE(w->openTools().empty());
  // Entries run from 1 to toolCount, so the index is the tool number itself.
  for (int k = 1; k <= toolCount; ++k) EXPECT_TRUE(toolClosed[k]) << k;
  EXPECT_TRUE(backgroundShown());
  // The closed subwindows stay in the area's list until their deferred deletes are delivered.
  flush();
  EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
}

// A window that does not let itself close keeps its entry through "Chiude
// tutte"; the others close and set theirs.
class StubbornTool : public ShellTestTool {
 public:
  using ShellTestTool::ShellTestTool;

 protected:
  // Ignoring the event makes Qt refuse the close and leave the window open.
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

TEST_F(MainWindowTest, CloseAllNeverMarksAWindowStillOpenAsClosed) {
  useTestTool(3);
  // useTestTool would install the ordinary test window, so the factory is set directly. TearDown
  // then knows nothing of it, and the test must remove it itself.
  overrideToolFactory(21, [](QWidget* owner) { return new StubbornTool(21, owner); });
  Tcalvorum* w = makeFrame();
  w->apriStrumento(3);
  w->apriStrumento(21);
  w->Chiudetutte1Click();
  // Removed before the checks, because a failing ASSERT leaves the test at once and the override
  // would reach later tests.
  overrideToolFactory(21, nullptr);
  EXPECT_TRUE(toolClosed[3]);
  EXPECT_FALSE(toolClosed[21]);
  EXPECT_FALSE(backgroundShown());
  ASSERT_NE(w->toolWindow(21), nullptr);
  EXPECT_EQ(w->openTools().size(), 1u);
}

TEST_F(MainWindowTest, HintsItemSetsTheSettingForLaterWindows) {
  useTestTool(3);
  useTestTool(21);
  Tcalvorum* w = makeFrame();
  w->apriStrumento(3);
  w->Mostrasuggerimenti1->trigger();
  EXPECT_FALSE(showHints);
  EXPECT_FALSE(w->Mostrasuggerimenti1->isChecked());
  EXPECT_TRUE(w->toolWindow(3)->windowShowHint());  // open windows keep theirs
  w->apriStrumento(21);
  EXPECT_FALSE(w->toolWindow(21)->windowShowHint());
  // Calling the handler directly involves no toggling by Qt, so the check mark can be right only
  // if the handler sets it from showHints.
  w->Mostrasuggerimenti1Click();
  EXPECT_TRUE(showHints);
  EXPECT_TRUE(w->Mostrasuggerimenti1->isChecked());
}

TEST_F(MainWindowTest, ShellAddressesMinimiseOnlyWhenOpened) {
  Tcalvorum* w = makeFrame();
  // The shell hook now reports failure. The address is still recorded as requested, but the window
  // stays up and a message gives the user the address to use by hand.
  shellAnswer = false;
  w->menuItem(QStringLiteral("eMail1"))->trigger();
  ASSERT_EQ(platform::openedUrls().size(), 1u);
  EXPECT_EQ(platform::openedUrls()[0],
            QStringLiteral("mailto:") + QLatin1String(programEmailAddress));
  EXPECT_FALSE(w->isMinimized());
  ASSERT_EQ(platform::shownMessages().size(), 1u);
  EXPECT_TRUE(platform::shownMessages()[0].text.contains(QLatin1String(programEmailAddress)));

  shellAnswer = true;
  w->menuItem(QStringLiteral("Sito1"))->trigger();
  ASSERT_EQ(platform::openedUrls().size(), 2u);
  EXPECT_EQ(platform::openedUrls()[1], QLatin1String(programWebSite));
  // Still the one message from the failed attempt: success shows none.
  EXPECT_EQ(platform::shownMessages().size(), 1u);
  EXPECT_TRUE(w->windowState() & Qt::WindowMinimized);
}

TEST_F(MainWindowTest, HelpCommands) {
  Tcalvorum* w = makeFrame();
  w->menuItem(QStringLiteral("Guida1"))->trigger();
  ASSERT_EQ(platform::helpRequests().size(), 1u);
  EXPECT_EQ(platform::helpRequests()[0].kind, platform::HelpRequest::Kind::Contents);

  // F1 on a highlighted item opens its topic.
  QMenu* ambiente = w->menuOf(QStringLiteral("Ambiente1"));
  ASSERT_NE(ambiente, nullptr);
  // The highlighted item decides the topic, so it is set before the key is sent straight to the
  // menu.
  ambiente->setActiveAction(w->menuItem(QStringLiteral("Calcolatrice1")));
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(ambiente, &f1);
  ASSERT_EQ(platform::helpRequests().size(), 2u);
  EXPECT_EQ(platform::helpRequests()[1].kind, platform::HelpRequest::Kind::Topic);
  EXPECT_EQ(platform::helpRequests()[1].topic, 101);
}

TEST_F(MainWindowTest, WindowMenuListsTheOpenTools) {
  useTestTool(3);
  useTestTool(21);
  Tcalvorum* w = makeFrame();
  w->apriStrumento(3);
  w->apriStrumento(21);
  // The list is built when the menu is about to open. The signal is emitted by hand because the
  // test does not open the menu.
  emit w->Finestre1->aboutToShow();
  int listed = 0;
  for (QAction* a : w->Finestre1->actions())
    if (a->isCheckable()) ++listed;
  EXPECT_EQ(listed, 2);
  // A caption's "&" is shown, not taken as the item's key.
  w->toolWindow(21)->subWindow()->setWindowTitle(QStringLiteral("Seno & coseno"));
  emit w->Finestre1->aboutToShow();
  QStringList texts;
  for (QAction* a : w->Finestre1->actions())
    if (a->isCheckable()) texts << a->text();
  // The number is the item's key, marked by a single "&", and an "&" from the caption is doubled
  // so that Qt draws it as a character.
  EXPECT_EQ(texts, QStringList({QStringLiteral("&1 ") + w->toolWindow(3)->windowTitle(),
                                QStringLiteral("&2 Seno && coseno")}));
  // Tool 21 was opened last and is active, so one step back leads to tool 3.
  w->Precedente1Click();
  EXPECT_EQ(w->mdiArea()->activeSubWindow(), w->toolWindow(3)->subWindow());
  emit w->Finestre1->aboutToShow();  // built again, not added to
  listed = 0;
  for (QAction* a : w->Finestre1->actions())
    if (a->isCheckable()) ++listed;
  EXPECT_EQ(listed, 2);
}

TEST_F(MainWindowTest, ExitClosesTheMainWindow) {
  Tcalvorum* w = makeFrame();
  w->menuItem(QStringLiteral("Uscita1"))->trigger();
  // The object outlives its closing and is deleted in TearDown, so it can still be asked.
  EXPECT_FALSE(w->isVisible());
}

}  // namespace

namespace {

// Every tool the menu offers keeps the menu's contract: one window at
// (0, 0) with the tool size, its entry cleared while open, the background
// hidden while it is shown and back when it closes.
TEST_F(MainWindowTest, EveryBuiltToolKeepsTheMenusContract) {
  // Tools are opened and closed one after another in the same frame. Each round must leave no
  // window behind, or the count of one open tool and the background checks of the next round would
  // fail.
  Tcalvorum* w = makeFrame();
  for (const ToolFactoryEntry& entry : toolFactories()) {
    const int k = entry.k;
    SCOPED_TRACE(toolRow(k).className);
    QAction* item = w->menuItem(QLatin1String(toolRow(k).menuItem));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    Tstrumento* tool = w->toolWindow(k);
    ASSERT_NE(tool, nullptr);
    EXPECT_FALSE(toolClosed[k]);
    EXPECT_FALSE(backgroundShown());
    ASSERT_NE(tool->subWindow(), nullptr);
    EXPECT_EQ(tool->subWindow()->geometry(), QRect(0, 0, toolWidth, toolHeight));
    EXPECT_EQ(tool->windowTitle(), platform::fromWin1252(captionTexts[toolRow(k).captionRow]));
    // Choosing the item again must bring back the same object, not open another.
    item->trigger();
    EXPECT_EQ(w->openTools().size(), 1u);
    EXPECT_EQ(w->toolWindow(k), tool);
    tool->subWindow()->close();
    EXPECT_TRUE(toolClosed[k]);
    EXPECT_TRUE(backgroundShown());
    flush();
    EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
  }
}

}  // namespace

namespace {

TEST_F(MainWindowTest, LargeFontsAtOneHundredTwentyPixelsPerInch) {
  struct Case {
    int ppi;
    bool large;
  };
  // The flag is true at 120 exactly, not from 120 upwards: 144 leaves it false.
  for (const Case& c : {Case{96, false}, Case{120, true}, Case{144, false}}) {
    resetSharedState();
    platform::setPixelsPerInch(c.ppi);
    // make() overwrites the pointer without deleting the window, so the previous one is released
    // first. In the first round there is none, and deleting null does nothing.
    delete calvorum;
    make();
    EXPECT_EQ(largeFonts, c.large) << c.ppi;
  }
  // TearDown does not restore the resolution, so later tests depend on this line.
  platform::setPixelsPerInch(96);
}

TEST_F(MainWindowTest, SplashAndAboutBoxGiveOneVersion) {
  const QString version = QString::fromLatin1(programVersion);
  for (int locale : {1040, 1033, 1036}) {
    SCOPED_TRACE(locale);
    // The locale source reads this member whenever it is asked, so it must be set before the
    // window is made.
    localeId = locale;
    Tcalvorum* w = make();
    const QString splash = w->Label3->text();
    // The words before the number may change with the language; the test therefore compares the
    // ending, a space and the version.
    EXPECT_TRUE(splash.endsWith(QLatin1Char(' ') + version)) << splash.toStdString();
    {
      Tinfo about(nullptr);
      EXPECT_TRUE(about.Version->text().endsWith(QLatin1Char(' ') + version))
          << about.Version->text().toStdString();
    }
    delete calvorum;
    calvorum = nullptr;
  }
}

}  // namespace

TEST_F(MainWindowTest, RotationsInSpaceOpensTheCubeWindowReady) {
  Tcalvorum* w = makeFrame();
  QAction* item = w->menuItem(QStringLiteral("Rotazioninellospazio1"));
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  // The cast gives null if tool 35 is a window of another class, which the next line catches.
  auto* cube = qobject_cast<geometry::Tuncubo*>(w->toolWindow(35));
  ASSERT_NE(cube, nullptr);
  // The module's own pointer and the main window's list must name the same object.
  EXPECT_EQ(cube, geometry::uncubo.data());
  EXPECT_EQ(w->mdiArea()->activeSubWindow(), cube->subWindow());
  // The activation prepared the ready state.
  EXPECT_TRUE(cube->buttons[0]->isEnabled());
  EXPECT_TRUE(cube->barrasotto->isVisible());
  cube->closeTool();
  flush();
  EXPECT_TRUE(toolClosed[35]);
}
