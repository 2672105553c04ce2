// The desktop's services in one place each, so that tests can observe or
// set them: the beep, moving the mouse pointer, the screen size, the pixels
// per inch, the hourglass cursor, message boxes, opening a web page or an
// e-mail address, and the application's title.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

namespace platform {

// MessageBeep: sounds the bell and counts.
void beep();
int beepCount();
void resetBeepCount();

// SetCursorPos, in screen coordinates. With a hook installed the hook gets
// the point instead of the real pointer moving.
void setCursorPos(int x, int y);
QPoint lastCursorPos();
int cursorMoveCount();
std::function<void(QPoint)> setCursorPosHook(std::function<void(QPoint)> hook);

// The screen's size: the primary screen's, unless a test fixed it.
QSize screenSize();
int screenWidth();
int screenHeight();
void setScreenSize(QSize size);  // an empty size goes back to the real one
// Logical pixels per inch: the primary screen's (96 without one), unless a
// test fixed it (120 is "large fonts").
int pixelsPerInch();
void setPixelsPerInch(int ppi);  // 0 goes back to the screen's own

// The system's locale as ISO codes ("es", "ES"), read from the desktop
// unless a test fixed it.
struct SystemLocale {
  QString language;
  QString territory;
};
SystemLocale systemLocale();
void setSystemLocale(const SystemLocale& locale);  // empty codes go back to the real one

// The hourglass cursor of long drawings, application-wide. Nested calls
// count: the cursor goes back when every "on" has had its "off".
void setHourglass(bool on);
bool hourglass();
class HourglassCursor {
 public:
  HourglassCursor() { setHourglass(true); }
  ~HourglassCursor() { setHourglass(false); }
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;
};

// The application's title: the caption of message boxes.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// Message boxes. The text is always shown as plain text.
enum class MessageKind { Information, Warning, Error, Confirmation };
enum MessageButton : int { Ok = 1, Cancel = 2, Yes = 4, No = 8 };
struct MessageRequest {
  QString title;
  QString text;
  MessageKind kind = MessageKind::Information;
  int buttons = Ok;
};
// A hook answers instead of a modal box (it returns the button pressed).
using MessageHook = std::function<int(const MessageRequest&)>;
// Returns the hook it replaced.
MessageHook setMessageHook(MessageHook hook);
// Shows a modal box (or asks the hook); returns the button pressed.
int messageBox(const QString& text, MessageKind kind = MessageKind::Information, int buttons = Ok,
               const QString& title = QString());
// ShowMessage: the text, an OK button, the application's title.
void showMessage(const QString& text);
// Every box shown since the last clear (kept also when a hook answers).
const std::vector<MessageRequest>& shownMessages();
void clearShownMessages();
// The error box of a run-time error: the text with a full stop added
// ("Floating point overflow."). While one is open, further errors are
// counted but show no second box.
void showRuntimeError(const QString& text);
int runtimeErrorCount();

// Modal dialogs: execModal shows the dialog modally and returns its result.
// With a hook installed the dialog is shown without a modal loop, the hook
// answers it at once (it presses the dialog's buttons, say) and a dialog
// still open afterwards is closed with Rejected; tests answer dialogs so.
using ModalHook = std::function<void(QDialog* dialog)>;
// Returns the hook it replaced.
ModalHook setModalHook(ModalHook hook);
int execModal(QDialog* dialog);
// Dialogs shown since the last reset (kept also when a hook answers).
int modalCount();

// Opens a web page or a "mailto:" address with the desktop's handler;
// returns whether it could. A hook answers instead in tests.
using ShellHook = std::function<bool(const QString& url)>;
ShellHook setShellHook(ShellHook hook);
bool openUrl(const QString& url);
// The addresses asked for since the last clear.
const std::vector<QString>& openedUrls();
void clearOpenedUrls();

// Sets every observable back: counters, recorded messages and addresses.
void resetServiceRecords();

}  // namespace platform
