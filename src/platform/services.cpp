/*
 * Puts desktop effects such as the bell, the pointer, dialogs and links behind free functions that
 * share one process-wide state. A request is counted or recorded first; then an installed hook
 * answers it, or else Qt carries it out. Values fixed by a setter, such as the screen size, win
 * over what Qt reports. Many functions also work without an application object, falling back to a
 * fixed answer or to recording alone.
 */
#include "platform/services.h"

#include <QLocale>

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

struct State {
  int beeps = 0;
  QPoint cursorPos;
  int cursorMoves = 0;
  std::function<void(QPoint)> cursorHook;
  // A default QSize is -1 x -1, which isEmpty() counts as empty, so screenSize() asks the real
  // screen until a size is fixed.
  QSize screen;
  int ppi = 0;  // 0: the screen's own
  int hourglassDepth = 0;
  QString title = QStringLiteral("Calvora");
  MessageHook messageHook;
  std::vector<MessageRequest> messages;
  bool errorBoxOpen = false;
  int runtimeErrors = 0;
  ModalHook modalHook;
  int modals = 0;
  ShellHook shellHook;
  std::vector<QString> urls;
};

// Built on the first call, so code running during static initialisation elsewhere can already use
// it.
State& state() {
  static State s;
  return s;
}

}  // namespace

void beep() {
  ++state().beeps;
  if (qApp != nullptr) QApplication::beep();
}
int beepCount() {
  return state().beeps;
}
void resetBeepCount() {
  state().beeps = 0;
}

void setCursorPos(int x, int y) {
  State& s = state();
  s.cursorPos = QPoint(x, y);
  ++s.cursorMoves;
  if (s.cursorHook)
    s.cursorHook(s.cursorPos);
  else if (qApp != nullptr)
    QCursor::setPos(s.cursorPos);
}
QPoint lastCursorPos() {
  return state().cursorPos;
}
int cursorMoveCount() {
  return state().cursorMoves;
}
std::function<void(QPoint)> setCursorPosHook(std::function<void(QPoint)> hook) {
  // Hands back the old hook so that the caller can restore it; an empty hook lets the real pointer
  // move again.
  return std::exchange(state().cursorHook, std::move(hook));
}

QSize screenSize() {
  if (!state().screen.isEmpty()) return state().screen;
  if (qApp != nullptr) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
  }
  return QSize(1024, 768);
}
int screenWidth() {
  return screenSize().width();
}
int screenHeight() {
  return screenSize().height();
}
void setScreenSize(QSize size) {
  state().screen = size;
}
int pixelsPerInch() {
  if (state().ppi > 0) return state().ppi;
  if (qApp != nullptr) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const qreal dpi = screen->logicalDotsPerInch();
      // A reported 120.4 gives 120; a value outside 48 to 480, such as 30, falls through to 96.
      if (dpi >= 48 && dpi <= 480) return qRound(dpi);
    }
  }
  return 96;
}
void setPixelsPerInch(int ppi) {
  state().ppi = std::max(ppi, 0);
}

void setHourglass(bool on) {
  State& s = state();
  if (on) {
    // Qt stacks override cursors, so only the step from 0 to 1 pushes one. Two nested "on" calls
    // reach depth 2, and the second "off" restores the cursor; an "off" at depth 0 is ignored.
    if (s.hourglassDepth++ == 0 && qApp != nullptr)
      QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else if (s.hourglassDepth > 0) {
    if (--s.hourglassDepth == 0 && qApp != nullptr) QApplication::restoreOverrideCursor();
  }
}
bool hourglass() {
  return state().hourglassDepth > 0;
}

void setApplicationTitle(const QString& title) {
  state().title = title;
}
QString applicationTitle() {
  return state().title;
}

MessageHook setMessageHook(MessageHook hook) {
  return std::exchange(state().messageHook, std::move(hook));
}

int messageBox(const QString& text, MessageKind kind, int buttons, const QString& title) {
  State& s = state();
  MessageRequest request{title.isEmpty() ? s.title : title, text, kind, buttons};
  // Recorded before anything answers, so a hook already finds its own request in shownMessages().
  s.messages.push_back(request);
  if (s.messageHook) return s.messageHook(request);
  // No widget can exist without an application, so the most cautious button offered is the answer:
  // Yes | No gives No, and Cancel wins over both.
  if (qApp == nullptr) return buttons & Cancel ? Cancel : (buttons & No ? No : Ok);
  QMessageBox box;
  box.setWindowTitle(request.title);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  switch (kind) {
    case MessageKind::Information:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case MessageKind::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageKind::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case MessageKind::Confirmation:
      box.setIcon(QMessageBox::Question);
      break;
  }
  QMessageBox::StandardButtons qt;
  if (buttons & Ok) qt |= QMessageBox::Ok;
  if (buttons & Cancel) qt |= QMessageBox::Cancel;
  if (buttons & Yes) qt |= QMessageBox::Yes;
  if (buttons & No) qt |= QMessageBox::No;
  // A mask with none of the four buttons still gets an OK button.
  if (qt == QMessageBox::NoButton) qt = QMessageBox::Ok;
  box.setStandardButtons(qt);
  // Qt's button values differ from MessageButton's, so the result is translated back.
  switch (box.exec()) {
    case QMessageBox::Cancel:
      return Cancel;
    case QMessageBox::Yes:
      return Yes;
    case QMessageBox::No:
      return No;
    case QMessageBox::Ok:
      return Ok;
    default:
      return buttons & Cancel ? Cancel : (buttons & No ? No : Ok);
  }
}

void showMessage(const QString& text) {
  messageBox(text);
}

// Refers to the live list: later boxes extend it and clearShownMessages() empties it, so copy it
// to keep a snapshot.
const std::vector<MessageRequest>& shownMessages() {
  return state().messages;
}
void clearShownMessages() {
  state().messages.clear();
}

void showRuntimeError(const QString& text) {
  State& s = state();
  ++s.runtimeErrors;
  // The box runs its own event loop: a timer that keeps failing must not
  // stack up boxes.
  if (s.errorBoxOpen) return;
  s.errorBoxOpen = true;
  // Clears the flag on every way out, also when a message hook throws; a flag left set would keep
  // all later error boxes from showing.
  struct Reset {
    ~Reset() { state().errorBoxOpen = false; }
  } reset;
  // The box ends the message with a full stop unless it ends in a sign
  // that sorts up to '.' (a closing bracket, say).
  QString shown = text;
  // The 'w' of "overflow" sorts above '.', so a stop is added; a final '.' is not above itself and
  // is not doubled.
  if (!shown.isEmpty() && shown.back() > QLatin1Char('.')) shown += QLatin1Char('.');
  messageBox(shown, MessageKind::Error, Ok);
}
int runtimeErrorCount() {
  return state().runtimeErrors;
}

ModalHook setModalHook(ModalHook hook) {
  return std::exchange(state().modalHook, std::move(hook));
}

int execModal(QDialog* dialog) {
  if (dialog == nullptr) return 0;
  State& s = state();
  ++s.modals;
  if (!s.modalHook) return dialog->exec();
  // The hook answers: the dialog is up (shown, not in a loop of its own)
  // while it runs.
  QPointer<QDialog> d(dialog);
  // Running a copy keeps the function alive if the stored one is replaced during the call.
  ModalHook hook = s.modalHook;  // the hook may install another
  // A dialog used before may still hold its last result.
  d->setResult(0);
  d->show();
  hook(d.data());
  // The hook may have deleted the dialog; QPointer is then null, and 0 equals QDialog::Rejected.
  if (d.isNull()) return 0;
  // A dialog the hook has already closed is hidden and keeps the result it was closed with.
  if (d->isVisible()) d->done(QDialog::Rejected);
  return d->result();
}

int modalCount() {
  return state().modals;
}

ShellHook setShellHook(ShellHook hook) {
  return std::exchange(state().shellHook, std::move(hook));
}
bool openUrl(const QString& url) {
  State& s = state();
  // Recorded even when the address then fails to open.
  s.urls.push_back(url);
  if (s.shellHook) return s.shellHook(url);
  if (qApp == nullptr) return false;
  return QDesktopServices::openUrl(QUrl(url));
}
const std::vector<QString>& openedUrls() {
  return state().urls;
}
void clearOpenedUrls() {
  state().urls.clear();
}

// Leaves the hooks, the title, the fixed screen size and pixels per inch, and the hourglass depth
// as they are.
void resetServiceRecords() {
  State& s = state();
  s.beeps = 0;
  s.cursorMoves = 0;
  s.cursorPos = QPoint();
  s.messages.clear();
  s.runtimeErrors = 0;
  s.modals = 0;
  s.urls.clear();
}

namespace {
SystemLocale& fixedLocale() {
  static SystemLocale locale;
  return locale;
}
}  // namespace

SystemLocale systemLocale() {
  // The language alone decides: a fixed territory with an empty language is ignored.
  if (!fixedLocale().language.isEmpty()) return fixedLocale();
  const QLocale locale = QLocale::system();
  return {QLocale::languageToCode(locale.language()), QLocale::territoryToCode(locale.territory())};
}

void setSystemLocale(const SystemLocale& locale) {
  fixedLocale() = locale;
}

}  // namespace platform
