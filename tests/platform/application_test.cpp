/*
 * Checks the platform layer under the tools: errors turned into message boxes, hints passed from
 * controls to a handler, and services that record requests during tests. An error is caught at
 * event dispatch or by guarded(), counted, and shown unless a box is already open. These records
 * and the hint handler are shared by the whole program, so tests reset the records before counting
 * and remove a handler that refers to their own variables.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QTimer>
#include <QToolTip>

#include "platform/application.h"
#include "platform/help.h"
#include "platform/hints.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "support/hooks.h"

namespace {

// Fails in two ways, chosen by the event type: with the platform's own error and with a standard
// exception. The dispatch has to catch both.
class Failing : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) platform::raiseRuntimeError(platform::kInvalidFloatOperation);
    if (e->type() == QEvent::User + 1) throw std::out_of_range("vector index");
    return QObject::event(e);
  }
};

}  // namespace

TEST(Application, RuntimeErrorsAreCaughtAtTheDispatch) {
  platform::resetServiceRecords();
  Failing target;
  QEvent user(QEvent::User);
  // sendEvent calls the receiver at once, while the posted event below passes through the queue,
  // so both routes are covered.
  EXPECT_NO_THROW(QCoreApplication::sendEvent(&target, &user));
  // The queue takes ownership of a posted event and deletes it, hence the new; the one sent
  // directly can live on the stack.
  QCoreApplication::postEvent(&target, new QEvent(QEvent::Type(QEvent::User + 1)));
  bool ranAfter = false;
  QTimer::singleShot(0, [&] { ranAfter = true; });
  // Two passes give the zero timer a turn even if the first is spent on the posted event.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(ranAfter);  // the program goes on
  ASSERT_EQ(platform::shownMessages().size(), 2u);
  EXPECT_EQ(platform::shownMessages()[0].text, QString("Invalid floating point operation."));
  // The exception's own text gets a full stop on its way to the box.
  EXPECT_EQ(platform::shownMessages()[1].text, QString("vector index."));
  EXPECT_EQ(platform::runtimeErrorCount(), 2);
}

TEST(Application, GuardedCallbacks) {
  platform::resetServiceRecords();
  // guarded() tells whether the callback ran to its end; after an error it returns false, with the
  // error already counted and shown.
  EXPECT_TRUE(platform::guarded([] {}));
  EXPECT_FALSE(platform::guarded([] { platform::raiseRuntimeError(platform::kFloatOverflow); }));
  EXPECT_EQ(platform::runtimeErrorCount(), 1);
  // A text that ends in a closing bracket gets no full stop.
  EXPECT_FALSE(platform::guarded([] { platform::raiseListIndexError(609); }));
  ASSERT_EQ(platform::shownMessages().size(), 2u);
  EXPECT_EQ(platform::shownMessages()[1].text, QString("List index out of bounds (609)"));
}

TEST(Application, ErrorBoxesDoNotStack) {
  platform::resetServiceRecords();
  // A box that, while open, meets another error (a timer of the tool).
  {
    // The hook runs while the first box counts as open, so the error raised inside it arrives at
    // the moment under test.
    ScopedMessageHook box([](const platform::MessageRequest&) {
      platform::showRuntimeError("second");
      return static_cast<int>(platform::Ok);
    });
    platform::showRuntimeError("first");
  }
  // Both errors are counted, but the second opens no box: one message is recorded, and it is the
  // first.
  EXPECT_EQ(platform::runtimeErrorCount(), 2);
  ASSERT_EQ(platform::shownMessages().size(), 1u);
  EXPECT_EQ(platform::shownMessages()[0].text, QString("first."));
}

TEST(Hints, ToolTipLongHintAndShowHint) {
  QWidget window;
  QLabel* inner = new QLabel(&window);
  QLabel* plain = new QLabel(&window);
  platform::setHint(&window, "Window|The whole window");
  // The part before the bar becomes the tool tip, and the part after it is what the handler
  // receives.
  platform::setHint(inner, "Draw|Draws the graph of the function");
  EXPECT_EQ(inner->toolTip(), QString("Draw"));
  QString received;
  platform::setHintHandler([&](const QString& h) { received = h; });
  platform::hintEntered(inner);
  EXPECT_EQ(received, QString("Draws the graph of the function"));
  platform::hintEntered(plain);  // no hint of its own: the window's
  EXPECT_EQ(received, QString("The whole window"));
  // The handler refers to a local variable, so it must be removed before the test ends.
  platform::setHintHandler(nullptr);
  EXPECT_FALSE(platform::hasHintHandler());

  EXPECT_TRUE(platform::showHint(inner));
  platform::setShowHint(&window, false);
  EXPECT_FALSE(platform::showHint(inner));
  // A control's own setting wins over its window's, so inner shows its hint again while plain,
  // which has none, still follows the window.
  platform::setShowHint(inner, true);
  EXPECT_TRUE(platform::showHint(inner));
  EXPECT_FALSE(platform::showHint(plain));
  // A tool tip that looks like markup is still shown as it stands.
  platform::setHint(plain, "<b>x</b>|");
  // Qt would take such a text for rich text and show a bold x, so the tag must not be in the tip
  // unescaped.
  EXPECT_FALSE(plain->toolTip().contains("<b>"));
}

TEST(Services, TestsSeeAFixedScreenAndRecordedRequests) {
  // Fixed values keep results that depend on the screen the same on every machine.
  EXPECT_EQ(platform::screenSize(), QSize(1024, 768));
  EXPECT_EQ(platform::pixelsPerInch(), 96);
  platform::resetServiceRecords();
  platform::beep();
  platform::setCursorPos(10, 20);
  EXPECT_EQ(platform::beepCount(), 1);
  EXPECT_EQ(platform::lastCursorPos(), QPoint(10, 20));
  // The request succeeds and is recorded, which is what the next check looks at.
  EXPECT_TRUE(platform::openUrl("mailto:info@example.org"));
  ASSERT_EQ(platform::openedUrls().size(), 1u);
  {
    // The hourglass lasts as long as this object, so leaving the block must bring back the
    // ordinary cursor.
    platform::HourglassCursor wait;
    EXPECT_TRUE(platform::hourglass());
  }
  EXPECT_FALSE(platform::hourglass());

  int topic = -1;
  ScopedHelpHandler help([&](const platform::HelpRequest& r) { topic = r.topic; });
  // The help file is set before the topic is opened, since the recorded request carries the file's
  // name along with the topic.
  platform::setHelpFile("English.hlp");
  platform::openHelpTopic(14);
  EXPECT_EQ(topic, 14);
  EXPECT_EQ(platform::helpRequests().back().file, QString("English.hlp"));
}

TEST(Hints, PointerEventsReachTheHandlerAndShowHintGatesTheToolTip) {
  QWidget window;
  window.resize(200, 100);
  QLabel* label = new QLabel(QStringLiteral("x"), &window);
  label->setGeometry(10, 10, 50, 20);
  window.show();
  platform::setHint(label, "Draw|Draws the graph of the function");
  QString received = "none";
  platform::setHintHandler([&](const QString& h) { received = h; });
  // The label stands at (10, 10), so its local point (5, 5) is (15, 15) in the window.
  QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
  QCoreApplication::sendEvent(label, &enter);
  EXPECT_EQ(received, QString("Draws the graph of the function"));
  platform::setHintHandler(nullptr);

  // Off first: a tip once shown fades out only after a while.
  for (bool show : {false, true}) {
    // Set on the window and not on the label, which has no setting of its own and follows its
    // parent.
    platform::setShowHint(&window, show);
    // Sending the help event directly asks for the tip at once, without waiting for the pointer to
    // rest.
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(label, &tip);
    EXPECT_EQ(QToolTip::isVisible(), show) << show;
    if (show) {
      EXPECT_EQ(QToolTip::text(), QString("Draw"));
    }
  }
  // Takes the tip down, so that it is not still visible when another test asks.
  QToolTip::hideText();
}
