/*
 * Turns each press of disegna into one curve on the backing picture. The model says which text
 * comes next; disegnaClick checks it, compiles it and draws it, then advances the model. The
 * function is curve 0 and its finished picture is kept, so that each partial sum is laid over a
 * fresh copy of it.
 */
#include "calculus/sviluppo.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include "calculus/fimmiserie.h"
#include "calculus/solrotazionemath.h"
#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "graphs/entrychecks.h"
#include "graphs/figurecanvas.h"
#include "graphs/plotcanvas.h"
#include "platform/canvas.h"
#include "platform/win1252.h"

namespace calculus {

QPointer<Tserie> serie;

Tserie::Tserie(QWidget* owner) : PlotTool(graphs::serieMember, owner) {
  serie = this;
  angleFactor = 1;
  model.create();
  if (graphs::checkText(model.seriesFunctionText, 1)) expressionSlots[0] = expressionText;
  // While parseOk is false disegnaClick ends in the error branch; model.accept sets it once all
  // the texts have passed.
  parseOk = false;

  addScaleCombos();
  addCentreUpDowns();
  addDrawButtons();
  addHelpButton();
  finishControls();
  functionPicture() = platform::makeBitmap(width(), height(), colours::black);
  useProgramCursor({aiuto, disegna, aggiorna});

  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(disegna, this, [this] { disegnaClick(); });
}

Tserie::~Tserie() {
  if (serie == this) serie = nullptr;
}

void Tserie::aggiornaClick() {
  model.newFunction();
  if (nuovaFunzione(new TImmiserie(this, model), model.seriesFunctionText)) Label1->show();
}

void Tserie::disegnaClick() {
  if (!window()) return;
  Radians radians;
  disegna->setEnabled(false);
  beginFullDrawing();  // scales, origin, pointer, grid and axes
  if (model.nextCurve > 0)
    graphs::drawPicture(*window(), functionPicture(), platform::CopyMode::Copy);
  Label1->setText(QStringLiteral("  y = ") + platform::fromWin1252(model.curveText()));
  Label1->show();
  // The curve's own text, checked again: another tool may have left a
  // formula of its own in the slot meanwhile.
  if (!parseOk || !graphs::checkText(model.curveText(), 1)) {
    parseOk = false;
    showError(true);
    update();
    return;
  }
  const CompiledFormula f = compileFormula(expressionText, 1);
  if (!f.ok()) {
    parseOk = false;
    showError(true);
    update();
    return;
  }
  Label2->hide();
  placeBottomBar();
  graphs::drawFigure(*window(), {seriesCurve(frame(), formulaEvaluator(f), model.nextCurve == 0)});
  // Taken before any partial sum is drawn, grid and axes included. Later presses copy it back
  // first, so one red curve never piles up on another.
  if (model.nextCurve == 0) functionPicture() = backingImage().copy();
  parseOk = true;
  // Reached after a successful drawing alone: a press that fails leaves nextCurve where it was.
  disegna->setEnabled(model.advance());
  update();
}

}  // namespace calculus
