// Window timers. Ticks never come faster than the system tick the program
// was designed on, 15.625 ms (64 a second): an interval is rounded up to a
// whole number of ticks (1 ms fires on every tick, 35 ms on every third).
// All timers share one tick source; tests switch it to manual and advance it
// without waiting for the clock.
#pragma once

#include <QObject>
#include <functional>

namespace platform {

class TickDriver;

class TickSource {
 public:
  static constexpr double kTickMs = 15.625;

  // Manual ticks: nothing fires until advanceTicks(). Otherwise a real clock
  // drives the ticks while some timer is enabled.
  static void setManual(bool manual);
  static bool manual();
  // Runs n ticks now, firing the timers that are due (manual mode only).
  static void advanceTicks(int n);
  // Ticks run since the start of the process.
  static long long tickCount();
  // The number of ticks between two firings of a timer of this interval.
  static int ticksFor(int intervalMs);
};

// A window timer: fires onTimer every interval while enabled. A new timer
// is disabled, with an interval of 1000 ms. Changing the interval or
// enabling a disabled timer restarts the count; setting the value it
// already has changes nothing. An interval of 0 never fires. A timer never
// fires again while its own onTimer is still running.
//
// A run-time error inside onTimer stops the timer: it is disabled, then
// onError runs (the tool puts its buttons back as when its animation ends),
// then the error box shows, once. Without that an animation that keeps
// failing would show a new box after each one the user closes.
//
//   Timer1 = new platform::WindowTimer(100, [this] { Timer1Timer(); }, this);
//   Timer1->setOnError([this] { animationStopped(); });
class WindowTimer : public QObject {
  Q_OBJECT
 public:
  explicit WindowTimer(QObject* parent = nullptr);
  WindowTimer(int intervalMs, std::function<void()> onTimer, QObject* parent = nullptr);
  ~WindowTimer() override;

  void setInterval(int ms);
  int interval() const { return interval_; }
  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  void start() { setEnabled(true); }
  void stop() { setEnabled(false); }
  void setOnTimer(std::function<void()> onTimer) { onTimer_ = std::move(onTimer); }
  // Runs after a run-time error has disabled the timer, before its box.
  void setOnError(std::function<void()> onError) { onError_ = std::move(onError); }
  // How many times the timer has fired.
  long long fireCount() const { return fires_; }

 signals:
  void timeout();

 private:
  friend class TickDriver;
  void tick(long long elapsedTicks);
  void restart();  // counts from the current tick
  int interval_ = 1000;
  bool enabled_ = false;
  bool running_ = false;
  long long count_ = 0;
  long long startTick_ = -1;  // the tick at which it was (re)started
  long long fires_ = 0;
  std::function<void()> onTimer_;
  std::function<void()> onError_;
};

}  // namespace platform
