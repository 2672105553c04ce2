// The tool-window skeleton, exercised with a small tool window of its own
// inside a stand-in for the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/strumento.h"
#include "core/vgenerale.h"
#include "platform/help.h"
#include "platform/hints.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

// Qt's own way of typing a key through the shortcut map (as its test
// library does).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text = QString(),
                                               bool autorep = false, ushort count = 1);

namespace {

// The main window as the tools see it: a client area and the background's
// state, with a record of the calls.
class FakeFrame : public QWidget, public MainWindowHost {
 public:
  FakeFrame() {
    area = new QMdiArea(this);
    area->resize(900, 700);
    resize(900, 700);
    // The images are loaded before a tool can ask for them through ImageList1.
    images.loadBuiltIn();
  }
  void hideBackground() override {
    background = false;
    ++hideCalls;
  }
  // Shows the background only if the entries 1 to toolCount are all closed; entry 0 is not used. A
  // closing tool must therefore mark its own entry before this call. The call is counted even when
  // an open tool keeps the background hidden.
  void showBackgroundIfIdle() override {
    ++idleCalls;
    for (int k = 1; k <= toolCount; ++k)
      if (!toolClosed[k]) return;
    background = true;
  }
  TImageList& ImageList1() override { return images; }
  QMdiArea* mdiArea() override { return area; }
  QWidget* frame() override { return this; }

  QMdiArea* area;
  TImageList images;
  bool background = true;
  int hideCalls = 0;
  int idleCalls = 0;
};

// A small tool: a bottom bar with a panel and a label, an up-down and the
// record of its activations and recomputations.
class TestTool : public Tstrumento {
 public:
  // Takes the number of any tool, so one class can stand for any row of the table and receive that
  // row's caption, bitmaps, help topic and hook.
  TestTool(int k, QWidget* owner) : Tstrumento(k, owner) {
    sotto = new QLabel(this);
    Panel1 = new QLabel(this);
    Label1 = new QLabel(this);
    // The top of 0 and height of 5 differ from the bar's metrics, so the expected values can come
    // only from sizeBottomBar.
    Panel1->setGeometry(10, 0, 80, 5);
    Label1->move(120, 0);
    sizeBottomBar(sotto, {Panel1}, {Label1});
    if (row().hintHook) installHintHook(Label1);
    // Recorded inside the constructor to show that the client size is already final while a tool
    // lays itself out.
    createdClientSize = size();
  }
  using Tstrumento::addPiatto;
  void FormActivate() override { ++activations; }
  void FormDeactivate() override { ++deactivations; }
  // Records whether the tool still counts as open while its own closing code runs. The field
  // starts as true, so a false value also proves that this method was called.
  void FormClose() override { entryAtOwnClose = toolClosed[k()]; }

  QLabel* sotto;
  QLabel* Panel1;
  QLabel* Label1;
  QSize createdClientSize;
  int activations = 0;
  int deactivations = 0;
  bool entryAtOwnClose = true;
};

class Skeleton : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSharedState();
    // The measures are set after the reset, which could otherwise undo them. 26, 17 and 4 are the
    // values that belong to a text height of 13.
    toolWidth = 600;
    toolHeight = 400;
    barHeight = 26;
    labelHeight = 17;
    labelTop = 4;
    frame = std::make_unique<FakeFrame>();
    frame->show();
    // Tools reach the main window through this global, so it must be set before the first one
    // opens.
    setMainWindow(frame.get());
    platform::clearHelpRequests();
    platform::setHintHandler(nullptr);
  }
  void TearDown() override {
    // The order matters: tools close while the frame is still registered, their postponed
    // deletions run, and then the frame is unregistered and destroyed. A tool closing later would
    // call a frame that is gone.
    for (QMdiSubWindow* s : frame->area->subWindowList()) s->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setMainWindow(nullptr);
    frame.reset();
    resetSharedState();
  }
  // The caller does not own the result: a closed tool is deleted at the next flush, after which
  // the pointer must not be used.
  TestTool* open(int k) {
    auto* t = new TestTool(k, frame.get());
    t->showTool();
    return t;
  }
  // Runs the postponed deletions by hand, since no event loop does so between the steps of a test.
  static void flush() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  std::unique_ptr<FakeFrame> frame;
};

TEST(ToolTable, RowsOfTheFortyFiveTools) {
  const auto& rows = toolRows();
  // Sets drop duplicates, so a size of 45 proves that no two rows share a class name or a menu
  // item.
  std::set<std::string> classes, items;
  int hookTools = 0;
  for (int i = 0; i < toolCount; ++i) {
    // The array counts from 0 and the tools from 1, so a row out of place would give its tool the
    // caption and help of another.
    EXPECT_EQ(rows[i].k, i + 1);
    classes.insert(rows[i].className);
    items.insert(rows[i].menuItem);
    if (rows[i].hintHook) ++hookTools;
  }
  EXPECT_EQ(classes.size(), 45u);
  EXPECT_EQ(items.size(), 45u);
  EXPECT_EQ(hookTools, 15);

  struct Case {
    int k;
    const char* className;
    const char* menuItem;
    int help;
    int captionRow;
    int bitmaps;
  };
  const Case cases[] = {
      {1, "Tvisione", "Angolodivisionemassima1", 501, 16, 2},
      {14, "Tfpoli", "Polinomi1", 601, 25, 5},
      {15, "Tlatipoli", "Numerolati1", 4013, 11, 0},
      {27, "Tcombina", "Esempi1", 701, 31, 0},
      {36, "Tbinomio", "TriangolodiTartaglia1", 702, 92, 0},
      {43, "Tftrasf", "Trasformatedifunzioni1", 608, 130, 4},
      {45, "Tintelinea", "Lunghezzalinea1", 409, 144, 1},
  };
  for (const Case& c : cases) {
    const ToolRow& r = toolRow(c.k);
    EXPECT_STREQ(r.className, c.className);
    EXPECT_STREQ(r.menuItem, c.menuItem);
    EXPECT_EQ(r.helpTopic, c.help) << c.k;
    EXPECT_EQ(r.captionRow, c.captionRow) << c.k;
    EXPECT_EQ(r.bitmapCount, c.bitmaps) << c.k;
    EXPECT_EQ(toolIndexOfMenuItem(QLatin1String(c.menuItem)), c.k);
  }
  // A menu item that belongs to no tool gives 0, which is not a tool number.
  EXPECT_EQ(toolIndexOfMenuItem(QStringLiteral("Calcolatrice1")), 0);
}

TEST(ToolFamilies, LayoutMetricsFromTheTextHeight) {
  struct Case {
    int textHeight, bar, label, top;
  };
  // The bar is twice the text height, a label is 4 more than the text, and its top is half the
  // space left, rounded down. For 13 that is 26, 17 and (26 - 17) / 2 = 4.
  for (const Case& c : {Case{13, 26, 17, 4}, Case{16, 32, 20, 6}, Case{11, 22, 15, 3}}) {
    const LayoutMetrics m = layoutMetricsFor(c.textHeight);
    EXPECT_EQ(m.barHeight, c.bar) << c.textHeight;
    EXPECT_EQ(m.labelHeight, c.label) << c.textHeight;
    EXPECT_EQ(m.labelTop, c.top) << c.textHeight;
  }
}

TEST(ToolFamilies, ArrowKeysStepWithinTheRange) {
  struct Case {
    int key;
    ArrowKeys keys;
    int position, min, max, expected;
  };
  // Each tool listens to one pair of arrows, and the other pair leaves the position alone. A step
  // that would pass a limit stays at it.
  const Case cases[] = {
      {Qt::Key_Right, ArrowKeys::RightLeft, 5, 1, 10, 6},
      {Qt::Key_Left, ArrowKeys::RightLeft, 5, 1, 10, 4},
      {Qt::Key_Right, ArrowKeys::RightLeft, 10, 1, 10, 10},  // at the top
      {Qt::Key_Left, ArrowKeys::RightLeft, 1, 1, 10, 1},     // at the bottom
      {Qt::Key_Up, ArrowKeys::RightLeft, 5, 1, 10, 5},       // not this tool's key
      {Qt::Key_Up, ArrowKeys::UpDown, 20, 20, 80, 21},
      {Qt::Key_Down, ArrowKeys::UpDown, 20, 20, 80, 20},
      {Qt::Key_Up, ArrowKeys::UpDown, 80, 20, 80, 80},
      {Qt::Key_Right, ArrowKeys::UpDown, 50, 20, 80, 50},
      {Qt::Key_A, ArrowKeys::UpDown, 50, 20, 80, 50},
  };
  for (const Case& c : cases)
    EXPECT_EQ(arrowKeyPosition(c.key, c.keys, c.position, c.min, c.max), c.expected)
        << c.key << " at " << c.position;

  // At the limit the key leaves the position and still recomputes.
  QSpinBox updown;
  updown.setRange(20, 80);
  updown.setValue(80);
  int recomputed = 0;
  FormKeyDown(Qt::Key_Up, ArrowKeys::UpDown, &updown, [&] { ++recomputed; });
  EXPECT_EQ(updown.value(), 80);
  FormKeyDown(Qt::Key_Down, ArrowKeys::UpDown, &updown, [&] { ++recomputed; });
  EXPECT_EQ(updown.value(), 79);
  // The space bar moves nothing and still recomputes, so the count reaches 3 although the value
  // changed once.
  FormKeyDown(Qt::Key_Space, ArrowKeys::UpDown, &updown, [&] { ++recomputed; });
  EXPECT_EQ(updown.value(), 79);
  EXPECT_EQ(recomputed, 3);
}

TEST(ToolFamilies, TenthsAndSpeeds) {
  struct Case {
    int position, width;
    const char* text;
  };
  // The position counts tenths and the text is cut to the given width, not rounded: -125 would be
  // "-12.5" and keeps four characters, "-12.", while 12345 loses its point and decimal.
  for (const Case& c :
       {Case{7, 3, "0.7"}, Case{12, 3, "1.2"}, Case{0, 4, "0.0"}, Case{-5, 4, "-0.5"},
        Case{125, 4, "12.5"}, Case{-125, 4, "-12."}, Case{12345, 4, "1234"}})
    EXPECT_EQ(mostraDecimi(c.position, c.width).toStdString(), c.text) << c.position;

  // The interval is the first number less the track bar's position, so moving the bar up shortens
  // the interval and speeds up the animation.
  EXPECT_EQ(speedInterval(300, 100), 200);  // the function graphs' track bar
  EXPECT_EQ(speedInterval(200, 195), 5);
  EXPECT_EQ(speedInterval(200, 5), 195);
  platform::WindowTimer a, b;
  // One call gives the same interval, 200 - 150 = 50, to every timer in the list.
  cambiaVelocita({&a, &b}, 200, 150);
  EXPECT_EQ(a.interval(), 50);
  EXPECT_EQ(b.interval(), 50);
  EXPECT_TRUE(isEnterKey(13));
  EXPECT_FALSE(isEnterKey(' '));
}

TEST(ToolFamilies, ModalDialogIsFreedWithTheProgramCursorOnOk) {
  registerScreenCursor(programCursorId, QCursor(Qt::CrossCursor));
  QPointer<QDialog> dialog = new QDialog;
  QPointer<QPushButton> ok = new QPushButton(dialog);
  // The modal call does not return until the dialog ends, so the acceptance is queued beforehand
  // and runs once the dialog's event loop has started.
  QTimer::singleShot(0, dialog, [d = dialog.data()] { d->accept(); });
  EXPECT_EQ(apriModale(dialog, ok), QDialog::Accepted);
  // These pointers turn null when their object is deleted, which makes the release visible; the
  // button goes with the dialog, its parent.
  EXPECT_TRUE(dialog.isNull());
  EXPECT_TRUE(ok.isNull());
  EXPECT_EQ(screenCursor(programCursorId).shape(), Qt::CrossCursor);
  EXPECT_EQ(screenCursor(6).shape(), Qt::ArrowCursor);  // nobody registers 6
}

TEST_F(Skeleton, CreationStepsOfATool) {
  // Set before opening, because the window takes its own hint setting from this global as it is
  // created.
  showHints = false;
  TestTool* t = open(7);
  EXPECT_FALSE(toolClosed[7]);
  ASSERT_NE(t->subWindow(), nullptr);
  EXPECT_EQ(t->subWindow()->geometry(), QRect(0, 0, 600, 400));
  // The client size is known while the tool's constructor runs.
  EXPECT_EQ(t->createdClientSize, t->size());
  // The sub-window measures 600 with its frame, so the client area must be narrower; the exact
  // loss depends on the style and only bounds are checked.
  EXPECT_LT(t->createdClientSize.width(), 600);
  EXPECT_GT(t->createdClientSize.width(), 500);
  EXPECT_EQ(t->windowTitle(), platform::fromWin1252(captionTexts[13]));
  EXPECT_FALSE(t->windowShowHint());
  EXPECT_FALSE(t->mostra()->isChecked());
  EXPECT_EQ(t->bitmapCount(), 1);
  EXPECT_EQ(t->sotto->height(), 26);
  // The bar sets a panel's top and height and leaves its left edge and width as the tool gave
  // them.
  EXPECT_EQ(t->Panel1->geometry(), QRect(10, 4, 80, 17));
  EXPECT_EQ(t->Label1->y(), 4);
  // FormShow hid the background.
  EXPECT_FALSE(frame->background);
  EXPECT_GE(frame->hideCalls, 1);
}

TEST_F(Skeleton, CloseSetsTheEntryFreesBitmapsAndTheWindow) {
  // Other live bitmaps may exist, so the count is compared with its starting value. Five rounds
  // would show a loss that adds up.
  const int before = Tstrumento::liveBitmapCount();
  for (int round = 0; round < 5; ++round) {
    TestTool* t = open(14);
    EXPECT_EQ(t->bitmapCount(), 5);
    EXPECT_EQ(Tstrumento::liveBitmapCount(), before + 5);
    QPointer<QMdiSubWindow> sub = t->subWindow();
    QPointer<TestTool> window = t;
    const int idle = frame->idleCalls;
    // The deletion is postponed, so the tool can still be read until the flush below.
    t->closeTool();
    EXPECT_TRUE(toolClosed[14]);
    EXPECT_FALSE(t->entryAtOwnClose);  // its own part ran before the entry was set
    // Exactly one call: closing the sub-window and the tool inside it must not be reported twice.
    EXPECT_EQ(frame->idleCalls, idle + 1);
    EXPECT_TRUE(frame->background);
    EXPECT_EQ(Tstrumento::liveBitmapCount(), before);
    flush();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(sub.isNull());
  }
  EXPECT_TRUE(frame->area->subWindowList().isEmpty());
}

TEST_F(Skeleton, ClosingBySubWindowOrWidgetIsOneClose) {
  TestTool* a = open(3);
  QPointer<QMdiSubWindow> sub = a->subWindow();
  const int idle = frame->idleCalls;
  // Closing the inner widget must also take its sub-window away, or an empty frame would stay in
  // the client area, and must still count as one close.
  a->close();  // the widget itself, as a program would
  EXPECT_EQ(frame->idleCalls, idle + 1);
  flush();
  EXPECT_TRUE(sub.isNull());
}

TEST_F(Skeleton, BackgroundStaysHiddenUntilTheLastToolCloses) {
  TestTool* a = open(3);
  TestTool* b = open(21);
  // The first close asks for the background too, but the entry of tool 21 is still open.
  a->closeTool();
  EXPECT_FALSE(frame->background);
  b->closeTool();
  EXPECT_TRUE(frame->background);
}

TEST_F(Skeleton, HintsItemTogglesOnlyItsWindow) {
  TestTool* a = open(3);
  ASSERT_TRUE(a->windowShowHint());
  // Triggering the item and calling the method are separate ways in, and after either one the
  // check mark must agree with the window's setting.
  a->mostra()->trigger();  // from the popup menu
  EXPECT_FALSE(a->windowShowHint());
  EXPECT_FALSE(a->mostra()->isChecked());
  a->mostraClick();  // from code
  EXPECT_TRUE(a->windowShowHint());
  EXPECT_TRUE(a->mostra()->isChecked());
  a->mostraClick();
  // The window's own setting is off now while the program-wide one is still on, so the next tool
  // opens with hints.
  EXPECT_TRUE(showHints);
  TestTool* b = open(21);
  EXPECT_TRUE(b->windowShowHint());
  EXPECT_TRUE(b->mostra()->isChecked());
  EXPECT_FALSE(a->windowShowHint());
}

TEST_F(Skeleton, HintHookGoesToTheLaterToolAndEndsWithIt) {
  TestTool* first = open(1);   // hook in Label6 of the tool: here its label
  TestTool* second = open(4);  // a later hook tool
  EXPECT_EQ(hintHookOwner(), second);
  QLabel control;
  // A hint holds a short and a long part divided by a bar; the long part after the bar is what
  // appears in the label.
  platform::setHint(&control, QStringLiteral("pausa|ferma l'animazione"));
  platform::hintEntered(&control);
  EXPECT_EQ(second->Label1->text(), QStringLiteral("ferma l'animazione"));
  EXPECT_TRUE(first->Label1->text().isEmpty());
  second->closeTool();
  // Closing the owner removes the handler and does not hand it back to the earlier tool, so the
  // first label stays empty.
  EXPECT_FALSE(platform::hasHintHandler());
  EXPECT_EQ(hintHookOwner(), nullptr);
  platform::hintEntered(&control);
  EXPECT_TRUE(first->Label1->text().isEmpty());
  // A tool without a hook leaves the handler alone.
  TestTool* third = open(1);
  open(3);
  // Tool 3 has no hook in its row, so opening it last does not take the handler from tool 1.
  EXPECT_EQ(hintHookOwner(), third);
}

TEST_F(Skeleton, HelpButtonOpensTheToolsTopic) {
  TestTool* t = open(15);
  t->aiutoClick();
  ASSERT_EQ(platform::helpRequests().size(), 1u);
  EXPECT_EQ(platform::helpRequests()[0].kind, platform::HelpRequest::Kind::Topic);
  EXPECT_EQ(platform::helpRequests()[0].topic, 4013);
}

// A key typed as the keyboard types it: shortcuts first, then the focus.
bool typeKey(int key) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  // A key used up by a shortcut is not sent on to the widget, so one key press cannot act twice.
  if (qt_sendShortcutOverrideEvent(focus, 0, key, Qt::NoModifier)) return true;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(focus, &press);
  return true;
}

TEST_F(Skeleton, F1OpensTheTopicOfTheToolThatHasTheKeyboard) {
  // A focus widget exists only in an active window, so the frame is activated and the pending
  // events are handled before the tools open.
  frame->activateWindow();
  QApplication::processEvents();
  TestTool* first = open(15);
  auto* field = new QLineEdit(first);
  field->show();
  TestTool* second = open(16);
  QApplication::processEvents();
  // A window opened from the menu has the keyboard at once.
  ASSERT_TRUE(QApplication::focusWidget());
  EXPECT_TRUE(second->isAncestorOf(QApplication::focusWidget()) ||
              QApplication::focusWidget() == second);
  ASSERT_TRUE(typeKey(Qt::Key_F1));
  ASSERT_EQ(platform::helpRequests().size(), 1u);
  EXPECT_EQ(platform::helpRequests()[0].topic, 4011);

  // A control inside the window has the keyboard: F1 still opens the topic.
  second->bringToFront();
  // The first window is made active before its field asks for the focus, so that the field
  // receives the keyboard and F1 follows it to tool 15.
  frame->area->setActiveSubWindow(first->subWindow());
  field->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), field);
  ASSERT_TRUE(typeKey(Qt::Key_F1));
  // Requests add up in the record, so the second one is read at index 1.
  ASSERT_EQ(platform::helpRequests().size(), 2u);
  EXPECT_EQ(platform::helpRequests()[1].topic, 4013);
}

TEST_F(Skeleton, ActivationAndDeactivationInsideTheFrame) {
  TestTool* a = open(10);
  EXPECT_EQ(a->activations, 1);
  TestTool* b = open(11);
  // Opening a second tool takes the activation from the first, with one call on each side; going
  // back to the first adds one more to each.
  EXPECT_EQ(a->deactivations, 1);
  EXPECT_EQ(b->activations, 1);
  frame->area->setActiveSubWindow(a->subWindow());
  EXPECT_EQ(a->activations, 2);
  EXPECT_EQ(b->deactivations, 1);
}

TEST_F(Skeleton, FlatLookOfTheToolBars) {
  TestTool* t = open(23);
  auto* bar = new QToolBar(t);
  bar->addAction(QStringLiteral("a"));
  QAction* item = t->addPiatto({bar});
  auto* button = bar->findChild<QToolButton*>();
  ASSERT_NE(button, nullptr);
  // The starting look is taken as found, so the checks hold for either one. The item's mark and
  // the buttons must agree before and after the toggle.
  const bool flat = button->autoRaise();
  EXPECT_EQ(item->isChecked(), flat);
  item->trigger();
  EXPECT_EQ(button->autoRaise(), !flat);
  EXPECT_EQ(item->isChecked(), !flat);
}

TEST(DialogHints, SharedMemoryResetWhenTheToolReopens) {
  resetSharedState();
  DialogHintMemory memory;
  // Copies the program-wide setting into the memory, so the reset of the globals above must come
  // first.
  memory.resetForTool();  // the tool's creation, hints on
  QDialog first, second;
  QAction mostraFirst(nullptr), mostraSecond(nullptr);
  applyDialogHints(&first, &mostraFirst, memory.openingSetting());
  EXPECT_TRUE(platform::showHint(&first));
  // Passing the address of the stored value is what makes the toggle last; the second dialog below
  // then opens with hints off.
  MostraClick(&first, &mostraFirst, &memory.stored);  // off in one dialog
  EXPECT_FALSE(platform::showHint(&first));
  EXPECT_FALSE(mostraFirst.isChecked());
  // Every later opening of any dialog of the tool starts with hints off.
  applyDialogHints(&second, &mostraSecond, memory.openingSetting());
  EXPECT_FALSE(platform::showHint(&second));
  EXPECT_FALSE(mostraSecond.isChecked());
  // A dialog with its first-opening flag elsewhere takes showHints once.
  bool firstActivation = true;
  // With the flag set, the program-wide setting is returned and the flag cleared. The next call
  // finds it clear and returns the stored value, which is still off.
  EXPECT_TRUE(memory.openingSetting(firstActivation));
  EXPECT_FALSE(firstActivation);
  EXPECT_FALSE(memory.openingSetting(firstActivation));
  // The tool opened again starts from the program-wide setting.
  memory.resetForTool();
  applyDialogHints(&second, &mostraSecond, memory.openingSetting());
  EXPECT_TRUE(platform::showHint(&second));
  // A toggle that stores nothing lasts for that opening only.
  MostraClick(&second, &mostraSecond, nullptr);
  // With no place to store it, the toggle changes the dialog alone and the memory still answers
  // with hints on.
  EXPECT_FALSE(platform::showHint(&second));
  EXPECT_TRUE(memory.openingSetting());
}

}  // namespace

TEST(ToolFamilies, PendingRedrawRunsOnceWithThePointerMovedAndTheHourglass) {
  std::vector<QPoint> moves;
  // The hook records where the pointer would go. The former hook is kept and put back at the end,
  // since this one refers to a local list.
  auto saved = platform::setCursorPosHook([&](QPoint p) { moves.push_back(p); });
  QWidget window;
  window.resize(1020, 660);
  core::RedrawPending flag;
  std::vector<std::string> steps;
  auto full = [&] { steps.push_back(platform::hourglass() ? "full, hourglass" : "full"); };
  auto light = [&] { steps.push_back(platform::hourglass() ? "light, hourglass" : "light"); };

  EXPECT_TRUE(activatePendingRedraw(flag, &window, full, light));
  // The full drawing runs under the hourglass and the light one after the cursor has been
  // restored, in that order.
  EXPECT_EQ(steps, (std::vector<std::string>{"full, hourglass", "light"}));
  // The pointer goes to half the width and a tenth of the height: 1020 / 2 = 510 and 660 / 10 =
  // 66.
  EXPECT_EQ(moves, (std::vector<QPoint>{QPoint(510, 66)}));
  EXPECT_FALSE(platform::hourglass());
  // Clear: an activation does nothing.
  EXPECT_FALSE(activatePendingRedraw(flag, &window, full, light));
  EXPECT_EQ(steps.size(), 2u);
  // New data: the next activation draws again; an error in the drawing
  // still gives the cursor back.
  flag.request();
  EXPECT_THROW(activatePendingRedraw(
                   flag, &window, [] { throw std::runtime_error("x"); }, light),
               std::runtime_error);
  EXPECT_FALSE(platform::hourglass());
  // The request is spent even though the drawing failed, so the next activation does not try it
  // again unless new data ask for it.
  EXPECT_FALSE(flag.pending());
  platform::setCursorPosHook(std::move(saved));
}
