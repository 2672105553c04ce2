/*
 * Draws a curve in a window and then the solid it sweeps when turned about an axis, in stages set
 * apart by clicks and timers. disegna draws the curve and enables continua; continua evaluates the
 * two ends, draws the meridians and starts one of two timers; secondStage draws the rest once the
 * model's tick allows. kept_ carries the compiled function from continua to that last stage. The
 * shared flag parseOk doubles as a gate: a click on either button that finds it false just sets it
 * again.
 */
#include "calculus/solrotazione.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

#include "calculus/fimmisolidi.h"
#include "core/guardedhandlers.h"
#include "core/sharedstate.h"
#include "graphs/entrychecks.h"
#include "graphs/figurecanvas.h"
#include "graphs/plotcanvas.h"
#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace calculus {

QPointer<Tsolidirot> solidirot;
DialogHintMemory solidiDialogHints;

namespace {

const SharedStateReset solidiReset([] { solidiDialogHints = DialogHintMemory{}; });

constexpr ToolButtonSpec sovraButton{"sovra", 4, 70, true, true};
constexpr ToolButtonSpec continuaButton{"continua", 0, 12, false, true};

// A text checked and compiled in a mode; not ok when either fails.
CompiledFormula compiled(const std::string& text, Byte mode) {
  // checkText leaves the checked text in expressionText, which compileFormula then reads, so the
  // two calls must stay together in this order.
  if (!graphs::checkText(text, mode)) return {};
  return compileFormula(expressionText, mode);
}

// An end evaluated (mode 0).
graphs::Sample endValue(const std::string& text) {
  const CompiledFormula c = compiled(text, 0);
  if (!c.ok()) return {};
  // Evaluation reports failure through these shared flags, so they are raised first, or an earlier
  // failure would be taken for this one.
  parseOk = true;
  pointDefined = true;
  const Single v = c.evaluate();
  return {v, parseOk && pointDefined};
}

}  // namespace

Tsolidirot::Tsolidirot(QWidget* owner) : PlotTool(graphs::solidirotMember, owner) {
  solidirot = this;
  angleFactor = 1;
  variableMode = 1;
  model.create(platform::screenWidth());
  for (int i = 0; i < 3; ++i) {
    const std::string& t = i == 0   ? model.solidFunctionText
                           : i == 1 ? model.lowerEndText
                                    : model.upperEndText;
    // Slot 0 takes the function, slots 1 and 2 the ends; a text that fails the check leaves its
    // slot alone.
    if (graphs::checkText(t, i == 0 ? 1 : 0)) expressionSlots[i] = expressionText;
  }
  variableMode = 1;
  parseOk = false;

  addScaleCombos();
  sovra = makeToolButton(ToolBar1, sovraButton);
  continua = makeToolButton(ToolBar1, continuaButton);
  controlBar().add({sovra, continua});
  addDrawButtons();
  addHelpButton();
  finishControls();
  continua->setEnabled(false);
  Label1->setText(platform::fromWin1252(model.label1Text()));

  Timer1 = new platform::WindowTimer(
      500, [this] { Timer1Timer(); }, this);
  Timer2 = new platform::WindowTimer(
      500, [this] { Timer2Timer(); }, this);
  Timer1->setEnabled(false);
  Timer2->setEnabled(false);
  for (platform::WindowTimer* t : {Timer1, Timer2})
    t->setOnError([this] {
      continua->setEnabled(false);
      Progresso->hide();
    });

  useProgramCursor({cscalax, cscalay, sovra, continua, disegna, aggiorna, aiuto});
  solidiDialogHints.resetForTool();

  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(disegna, this, [this] { disegnaClick(); });
  onClick(continua, this, [this] { continuaClick(); });
}

Tsolidirot::~Tsolidirot() {
  // A newer window may have taken the pointer over, and must not lose it here.
  if (solidirot == this) solidirot = nullptr;
}

void Tsolidirot::FormActivate() {
  formactivate();  // parseOk cleared
  model.activate(width(), height());
}

void Tsolidirot::FormClose() {
  // Stopped first, so that no tick draws on a window that is closing.
  Timer1->stop();
  Timer2->stop();
  PlotTool::FormClose();
}

void Tsolidirot::aggiornaClick() {
  if (nuovaFunzione(new TImsolidi(this, model, solidiDialogHints), model.solidFunctionText)) {
    model.confirm();
    Label1->show();
  }
}

void Tsolidirot::disegnaClick() {
  if (!window()) return;
  if (!parseOk) {
    parseOk = true;  // after an activation: nothing drawn, armed again
    return;
  }
  Radians radians;
  graphs::movePointerAboveDrawing(width());
  disegna->setEnabled(false);
  const CompiledFormula f = compiled(model.solidFunctionText, 1);
  if (!f.ok()) {
    showError(true);
    parseOk = true;
    return;
  }
  const bool overlay = sovra->isChecked();
  Label2->hide();
  Progresso->setValue(0);
  Progresso->show();
  const SolidModel::Stage s =
      model.curve(formulaEvaluator(f), width(), height(), cscalax->currentIndex(),
                  cscalay->currentIndex(), overlay);
  // The frame holds the origin and scales that curve has just set, so the axes come after that
  // call, and before the figure that lies over them.
  if (!overlay) graphs::disegnaAssi(*window(), model.frame(), false);
  graphs::drawFigure(*window(), s.figure);
  Progresso->setValue(s.progress);
  Progresso->hide();
  update();
  continua->setEnabled(true);
  parseOk = true;
}

void Tsolidirot::continuaClick() {
  model.timerTicks = 0;
  model.ringCount = 0;
  continua->setEnabled(false);
  if (!window()) return;
  if (!parseOk) {
    parseOk = true;
    return;
  }
  Radians radians;
  graphs::movePointerAboveDrawing(width());
  Label2->hide();
  // Each step runs if the one before succeeded, so a failure at any point leaves kept_ empty and
  // ends the click before a timer starts.
  const graphs::Sample x1 = endValue(model.lowerEndText);
  const graphs::Sample x2 = x1.ok ? endValue(model.upperEndText) : graphs::Sample{};
  kept_ = x2.ok ? compiled(model.solidFunctionText, 1) : CompiledFormula{};
  if (!kept_.ok()) {
    parseOk = true;
    return;
  }
  const SolidModel::Stage s = model.meridians(formulaEvaluator(kept_), x1, x2, width(), height());
  graphs::drawFigure(*window(), s.figure);
  showLabel2();
  update();
  if (s.timer == 1) Timer1->setEnabled(true);
  if (s.timer == 2) Timer2->setEnabled(true);
  parseOk = true;
}

void Tsolidirot::secondStage(platform::WindowTimer* timer) {
  if (!model.tick()) return;
  // Switched off before drawing, so the stage is not drawn again at the next tick.
  timer->setEnabled(false);
  continua->setEnabled(false);
  if (!window() || !kept_.ok()) return;
  Radians radians;
  const SolidModel::Stage s = model.secondStage(formulaEvaluator(kept_));
  graphs::drawFigure(*window(), s.figure);
  showLabel2();
  Progresso->hide();
  update();
}

void Tsolidirot::showLabel2() {
  if (!model.label2Shown) return;
  Label2->setText(platform::fromWin1252(model.label2Text));
  // The width must be fitted before the move, which puts the label's right edge at the middle of
  // sotto: 800 wide with a label of 180 gives left 220.
  Label2->adjustSize();
  Label2->move(sotto->width() / 2 - Label2->width(), Label2->y());
  Label2->show();
}

}  // namespace calculus
