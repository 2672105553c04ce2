// CurveTool: the windows of the animated curves (the parametric and polar
// curves, and the curves in space), one sample per timer tick. What they
// share is written here once: their timers (1 ms, so one sample at every
// 15.625 ms tick), the progress bar `progressivo`, the messages of `Label2`
// right-aligned 10 pixels from the right edge, the pointer moved above the
// drawing when a run starts, the segment of each tick drawn with the run's
// pen (only its rectangle repainted), the beep at the end, the stop at an
// undefined sample, the stop at a run-time error (one error box, by the
// timer), and the abandon when the window is deactivated. The curve itself
// comes from the member's model (graphs/curvefamily.h: CurveRun).
//
//   Timer1 = addCurveTimer([this] { Timer1Timer(); });
//   ...disegnaClick: if (s.started) beginRun(Timer1, s.divisions);
//   ...Timer1Timer:
//     switch (showTick(Timer1, model.tick(width(), height()), colours::yellow)) {
//       case RunEnd::finished: ... the picture saved
//       case RunEnd::stopped: showStop(...)
//     }
#pragma once

#include <QColor>
#include <functional>
#include <string>
#include <vector>

#include "graphs/curvefamily.h"
#include "graphs/plottool.h"

class QLabel;
class QProgressBar;
class QString;

namespace platform {
class WindowTimer;
}

namespace graphs {

class CurveTool : public PlotTool {
  Q_OBJECT
 public:
  // The plotting tools' Progresso, named as this family names it.
  QProgressBar* progressivo = nullptr;

  // Whether one of the window's curve timers runs.
  bool running() const;

  // FormDeactivate: every timer disabled and abandonRuns(): the drawing is
  // never resumed; disegna stays as the run left it (disabled).
  void FormDeactivate() override;
  // FormActivate: formactivate, then activateModel with the client size.
  void FormActivate() override;

 protected:
  CurveTool(const PlotMember& member, QWidget* owner);

  // After finishControls: the bottom bar of the family: progressivo, the
  // formula label Label1 and the read-out Label4 in white.
  void finishCurveControls();
  // A formula label shown with its text centred in 3/2 of the width of
  // "  " and the text.
  static void showFormula(QLabel* label, const QString& text);

  // A timer of the family: interval 1 ms, disabled. A run-time error in a
  // tick disables it and shows one box; before the box the progress bar is
  // hidden and runFailed(timer) runs.
  platform::WindowTimer* addCurveTimer(std::function<void()> onTick);

  // The start of a run: the pointer above the drawing, progressivo shown
  // from 0 to `divisions` at 0, Label2 hidden, the timer enabled.
  void beginRun(platform::WindowTimer* timer, int divisions);

  // What one tick gave, shown: its segment drawn with the pen, the progress
  // bar's position. At the end of the run (RunEnd::finished) the run is
  // closed: progress bar hidden, endExpression, disegna enabled, the timer
  // disabled, a beep; the member then saves its picture and sets its flags.
  // At an undefined sample (RunEnd::stopped) the timer is disabled and
  // stopRun shows `stopText`; disegna stays disabled.
  enum class RunEnd { none, finished, stopped };
  RunEnd showTick(platform::WindowTimer* timer, const CurveTick& tick, QColor pen,
                  const std::string& stopText);

  // The stop of a run: a beep, the progress bar hidden, `text` in Label2
  // (and in errorText).
  void stopRun(const std::string& text);
  // Label2 shows a message, right-aligned; with a beep when asked.
  void showMessage(const std::string& text, bool withBeep);

  // Every timer of the family disabled, the progress bar hidden (a
  // confirmed dialog, the window's close).
  void stopTimers();

  virtual void abandonRuns() {}
  // The window was activated: the member's model takes the client size.
  virtual void activateModel(int /*clientWidth*/, int /*clientHeight*/) {}
  // A run-time error stopped this timer's run (the model's run is stopped
  // already; the member gives back what it needs).
  virtual void runFailed(platform::WindowTimer* /*timer*/) {}
  void FormClose() override;

 private:
  std::vector<platform::WindowTimer*> timers_;
};

}  // namespace graphs
