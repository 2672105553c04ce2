/*
 * Keeps exceptions raised in event handlers and callbacks from leaving the dispatch. notify wraps
 * Qt's own dispatch and guarded wraps a plain callback; both pass what they catch to the report
 * functions, which show an error box.
 */
#include "platform/application.h"

#include "platform/hints.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  installHintFilter();
}

Application::~Application() = default;

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    reportException(error);
  } catch (...) {
    reportUnknownException();
  }
  // After a failure the event counts as not handled.
  return false;
}

void reportException(const std::exception& error) {
  QString text = QString::fromUtf8(error.what());
  // An exception without a text still gets a message.
  if (text.isEmpty()) text = QStringLiteral("Run-time error");
  showRuntimeError(text);
}

void reportUnknownException() {
  showRuntimeError(QStringLiteral("Run-time error"));
}

bool guarded(const std::function<void()>& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    reportException(error);
  } catch (...) {
    reportUnknownException();
  }
  return false;
}

}  // namespace platform
