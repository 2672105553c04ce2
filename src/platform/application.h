// The application object: events are dispatched through notify(), which
// catches every run-time error and std::exception raised inside an event
// handler, shows the error box and lets the program go on with the next
// event. No exception crosses a Qt event handler.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace platform {

class Application : public QApplication {
  Q_OBJECT
 public:
  Application(int& argc, char** argv);
  ~Application() override;
  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the error box for an exception caught at a dispatch.
void reportException(const std::exception& error);
void reportUnknownException();

// Runs a callback the way an event is dispatched: a run-time error inside it
// shows the error box and ends the callback. Returns false when it failed.
bool guarded(const std::function<void()>& callback);

}  // namespace platform
