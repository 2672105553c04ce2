/*
 * Gives the curve tools their shared window side: formula labels, progress bar, messages and the
 * timers that drive a drawing. addCurveTimer registers a timer, beginRun prepares the bar and
 * starts it, and showTick turns each CurveTick into a drawn segment or the end of the run.
 * finishCurveControls must come before beginRun, which uses the bar without testing it.
 */
#include "graphs/curvetool.h"

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/vgenerale.h"
#include "graphs/plotcanvas.h"
#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace graphs {

namespace {

// One sample at every tick: the shortest interval.
constexpr int curveTimerInterval = 1;

}  // namespace

CurveTool::CurveTool(const PlotMember& member, QWidget* owner) : PlotTool(member, owner) {}

void CurveTool::finishCurveControls() {
  progressivo = Progresso;
  progressivo->setObjectName(QStringLiteral("progressivo"));
  // A range of 0 to 0 would make Qt show a busy indicator, so the range is never empty; beginRun
  // keeps to this too.
  progressivo->setRange(0, 1);
  progressivo->hide();
  for (QLabel* l : {Label1, Label4}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colours::white);
    l->setPalette(p);
  }
}

void CurveTool::showFormula(QLabel* label, const QString& text) {
  const QFontMetrics fm(label->font());
  label->setText(text);
  label->setAlignment(Qt::AlignCenter);
  // One and a half times the width of the text with two spaces before it: 100 pixels of text give
  // a label of 150.
  label->resize(3 * fm.horizontalAdvance(QStringLiteral("  ") + text) / 2, label->height());
  label->show();
}

// Timers must be made here, because running, stopTimers and the form handlers reach them only
// through timers_.
platform::WindowTimer* CurveTool::addCurveTimer(std::function<void()> onTick) {
  auto* t = new platform::WindowTimer(curveTimerInterval, std::move(onTick), this);
  t->setOnError([this, t] {
    // An error thrown while sampling skips showTick, so the bar is hidden here.
    if (progressivo) progressivo->hide();
    runFailed(t);
  });
  timers_.push_back(t);
  return t;
}

bool CurveTool::running() const {
  for (const platform::WindowTimer* t : timers_)
    if (t->enabled()) return true;
  return false;
}

// The CurveRun must be started before the first tick arrives; otherwise that tick is idle and
// showTick stops the timer.
void CurveTool::beginRun(platform::WindowTimer* timer, int divisions) {
  movePointerAboveDrawing(width());
  progressivo->setRange(0, std::max(divisions, 1));
  progressivo->setValue(0);
  progressivo->show();
  Label2->hide();
  timer->start();
}

CurveTool::RunEnd CurveTool::showTick(platform::WindowTimer* timer, const CurveTick& tick,
                                      QColor pen, const std::string& stopText) {
  switch (tick.kind) {
    case CurveTick::Kind::sample:
      if (tick.segment && window()) {
        window()->setPenColor(pen);
        window()->setPenWidth(1);
        drawSegment(*window(), *tick.segment);
        // Only the segment's surroundings are repainted, one pixel wider on each side to take in
        // the pen.
        update(segmentBounds(*tick.segment).adjusted(-1, -1, 1, 1));
      }
      // The last sample reports one more than the divisions, 201 of 200, so it is capped at the
      // bar's maximum.
      progressivo->setValue(std::min(tick.progress, progressivo->maximum()));
      return RunEnd::none;
    case CurveTick::Kind::finished:
      progressivo->hide();
      endExpression();
      disegna->setEnabled(true);
      timer->stop();
      platform::beep();
      return RunEnd::finished;
    case CurveTick::Kind::stopped:
      timer->stop();
      stopRun(stopText);
      return RunEnd::stopped;
    case CurveTick::Kind::idle:
      // The run was stopped or abandoned meanwhile: this timer has nothing
      // to draw.
      timer->stop();
      break;
  }
  return RunEnd::none;
}

void CurveTool::stopRun(const std::string& text) {
  progressivo->hide();
  errorText = text;
  showMessage(text, true);
}

void CurveTool::showMessage(const std::string& text, bool withBeep) {
  if (withBeep) platform::beep();
  Label2->setText(platform::fromWin1252(text));
  placeBottomBar();
  Label2->show();
}

// Stops the ticking but leaves the runs' own state alone, unlike FormDeactivate, which also
// abandons them.
void CurveTool::stopTimers() {
  for (platform::WindowTimer* t : timers_) t->stop();
  if (progressivo) progressivo->hide();
}

void CurveTool::FormDeactivate() {
  for (platform::WindowTimer* t : timers_) t->stop();
  abandonRuns();
}

void CurveTool::FormActivate() {
  formactivate();
  activateModel(width(), height());
}

void CurveTool::FormClose() {
  // Stopped before the base class closes the form, so no tick draws into a closing window.
  for (platform::WindowTimer* t : timers_) t->stop();
  PlotTool::FormClose();
}

}  // namespace graphs
