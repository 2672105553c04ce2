/*
 * Joins the polar curve model to its window. The dialog's accepted texts go through confirmCurve,
 * which arms the model; disegnaClick starts a run and draws its background, and each Timer1 tick
 * then asks the model for one sample and shows it. The draw button is disabled while a start is
 * attempted and given back if that start fails.
 */
#include "graphs/funzpola.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/texttables.h"
#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/curvedialog.h"
#include "graphs/figurecanvas.h"
#include "graphs/fimmispola.h"
#include "platform/runtimeerror.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace graphs {

Tfpola* fpola = nullptr;

Tfpola::Tfpola(QWidget* owner) : CurveTool(fpolaMember, owner) {
  fpola = this;
  model_.create(platform::screenWidth());
  model_.activate(width(), height());
  texts_ = polaDefaults();
  polarDialogHints.resetForTool();

  addScaleCombos();
  addDrawButtons();
  addHelpButton();
  finishControls();
  finishCurveControls();
  useProgramCursor({aiuto, aggiorna, disegna, cscalax, cscalay});
  Label1->setText(QStringLiteral("r = ") + platform::fromWin1252(texts_.texts[0]));

  Timer1 = addCurveTimer([this] { Timer1Timer(); });

  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(disegna, this, [this] { disegnaClick(); });
  // The y combo is shown but not read; either combo clears graphReady.
  for (QComboBox* c : {cscalax, cscalay}) onChange(c, this, [this] { model_.scaleChanged(); });
}

Tfpola::~Tfpola() {
  // The pointer is cleared only while it still names this window, so a later window's pointer
  // survives. FormClose makes the same test.
  if (fpola == this) fpola = nullptr;
}

void Tfpola::FormClose() {
  CurveTool::FormClose();
  if (fpola == this) fpola = nullptr;
}

void Tfpola::aggiornaClick() {
  // Cancel leaves the controls and a drawing under way as they were, but
  // nothing is drawn anew until a confirmation (as after an activation).
  CurveDialogResult result;
  if (apriModale(new Timmispola(this, texts_, result)) != QDialog::Accepted) {
    model_.cancelled();
    return;
  }
  confirmCurve(result.checked, result.d, result.multiplier);
}

void Tfpola::confirmCurve(const std::vector<std::string>& checked, int d, int multiplier) {
  stopTimers();
  Label1->hide();
  Label2->hide();
  std::array<std::string, 3> texts;
  // Copies at most three texts; if fewer arrive, the rest stay empty.
  for (std::size_t i = 0; i < texts.size() && i < checked.size(); ++i) texts[i] = checked[i];
  model_.confirm(texts, d, multiplier);
  disegna->setEnabled(true);
  // The label shows the text kept in texts_, while the model receives the checked one.
  showFormula(Label1, QStringLiteral("r = ") + platform::fromWin1252(texts_.texts[0]));
}

// The draw button goes off first, and both ways of failing, an exception or a Start that did not
// start, turn it on again.
void Tfpola::disegnaClick() {
  if (!window() || !model_.armed()) return;  // nothing confirmed since the last activation
  PlotTool::Radians radians;
  pointDefined = true;
  disegna->setEnabled(false);
  Label1->show();
  Label2->hide();
  PolaModel::Start s;
  try {
    s = model_.startCurve(cscalax->currentIndex(), width(), height(), showAxes);
  } catch (const platform::RuntimeError&) {
    // tmin or tmax beyond Single: one box, and the draw button back.
    disegna->setEnabled(true);
    throw;
  }
  // Drawn before the result is examined, so whatever figure came back is shown even with a failure
  // message.
  drawFigure(*window(), s.figure);
  update();
  if (!s.started) {
    disegna->setEnabled(true);
    showMessage(s.failure, true);
    return;
  }
  variableMode = 2;
  beginRun(Timer1, model_.run().divisions());
}

void Tfpola::Timer1Timer() {
  PlotTool::Radians radians;
  showTick(Timer1, model_.tick(width(), height()), colours::yellow, hintTexts[156]);
}

void Tfpola::runFailed(platform::WindowTimer*) {
  // The text is also left in the shared errorText, not just shown.
  errorText = hintTexts[156];
  showMessage(errorText, false);
}

}  // namespace graphs
