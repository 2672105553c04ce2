#include "platform/timer.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "platform/application.h"

namespace platform {

namespace {

struct Clock {
  bool manual = false;
  long long ticks = 0;
  std::vector<WindowTimer*> timers;
  QTimer* real = nullptr;
  QElapsedTimer elapsed;
  long long realTicksDone = 0;
  bool idle = true;
};

Clock& clock() {
  static Clock c;
  return c;
}

bool anyEnabled() {
  for (WindowTimer* t : clock().timers)
    if (t->enabled() && t->interval() > 0) return true;
  return false;
}

void scheduleReal();

}  // namespace

// The tick source reaches into the timers; the helpers below are its own.
class TickDriver {
 public:
  static void run(long long elapsedTicks) {
    Clock& c = clock();
    c.ticks += elapsedTicks;
    // A timer's handler may create, stop or delete timers.
    std::vector<QPointer<WindowTimer>> due;
    for (WindowTimer* t : c.timers) due.emplace_back(t);
    for (const QPointer<WindowTimer>& t : due)
      if (!t.isNull()) callTick(t.data(), elapsedTicks);
  }
  static void callTick(WindowTimer* t, long long n);
};

namespace {

void onRealTimer() {
  Clock& c = clock();
  long long now =
      static_cast<long long>(std::floor(c.elapsed.nsecsElapsed() / 1e6 / TickSource::kTickMs));
  long long n = now - c.realTicksDone;
  if (n > 0) c.realTicksDone = now;
  // The next tick is due even while a handler shows a modal box.
  scheduleReal();
  if (n > 0) TickDriver::run(n);
}

void scheduleReal() {
  Clock& c = clock();
  if (c.manual || !anyEnabled()) {
    if (c.real != nullptr) c.real->stop();
    c.idle = true;
    return;
  }
  if (c.real == nullptr) {
    c.real = new QTimer();
    c.real->setSingleShot(true);
    c.real->setTimerType(Qt::PreciseTimer);
    QObject::connect(c.real, &QTimer::timeout, onRealTimer);
  }
  if (c.real->isActive()) return;
  if (!c.elapsed.isValid()) c.elapsed.start();
  double nowMs = c.elapsed.nsecsElapsed() / 1e6;
  // After an idle spell the ticks that passed unseen fire nothing.
  if (c.idle) {
    c.realTicksDone =
        std::max(c.realTicksDone, static_cast<long long>(std::floor(nowMs / TickSource::kTickMs)));
    c.idle = false;
  }
  double next = (c.realTicksDone + 1) * TickSource::kTickMs;
  int wait = std::max(0, static_cast<int>(std::ceil(next - nowMs)));
  c.real->start(wait);
}

}  // namespace

void TickDriver::callTick(WindowTimer* t, long long n) {
  t->tick(n);
}

void TickSource::setManual(bool manual) {
  clock().manual = manual;
  scheduleReal();
}

bool TickSource::manual() {
  return clock().manual;
}

void TickSource::advanceTicks(int n) {
  for (int i = 0; i < n; ++i) TickDriver::run(1);
}

long long TickSource::tickCount() {
  return clock().ticks;
}

int TickSource::ticksFor(int intervalMs) {
  if (intervalMs <= 0) return 0;
  // Whole ticks, rounded up: 64 ticks are exactly 1000 ms.
  long long scaled = static_cast<long long>(intervalMs) * 64;
  return static_cast<int>((scaled + 999) / 1000);
}

WindowTimer::WindowTimer(QObject* parent) : QObject(parent) {
  clock().timers.push_back(this);
}

WindowTimer::WindowTimer(int intervalMs, std::function<void()> onTimer, QObject* parent)
    : WindowTimer(parent) {
  interval_ = intervalMs;
  onTimer_ = std::move(onTimer);
}

WindowTimer::~WindowTimer() {
  auto& timers = clock().timers;
  timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void WindowTimer::setInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  restart();
}

void WindowTimer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  restart();
}

void WindowTimer::restart() {
  count_ = 0;
  startTick_ = clock().ticks;
  scheduleReal();
}

void WindowTimer::tick(long long elapsedTicks) {
  if (!enabled_ || interval_ <= 0) return;
  // A timer started by a handler of the tick in progress counts from the
  // next tick.
  if (startTick_ == clock().ticks) return;
  count_ += elapsedTicks;
  int every = TickSource::ticksFor(interval_);
  if (count_ < every) return;
  count_ = 0;
  // A handler still running (a message box of its own) is not entered
  // again; late ticks do not pile up.
  if (running_) return;
  ++fires_;
  QPointer<WindowTimer> self(this);
  running_ = true;
  std::exception_ptr error;
  try {
    emit timeout();
    if (!self.isNull() && onTimer_) {
      auto callback = onTimer_;  // the handler may replace or delete us
      callback();
    }
  } catch (...) {
    error = std::current_exception();
  }
  if (error) {
    // Stopped before the box shows: the box's own loop runs the ticks on.
    if (!self.isNull()) {
      setEnabled(false);
      if (onError_) {
        auto stopped = onError_;
        guarded(stopped);
      }
    }
    guarded([&] { std::rethrow_exception(error); });
  }
  if (!self.isNull()) running_ = false;
}

}  // namespace platform
