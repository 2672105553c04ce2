/*
 * Runs the window that draws the graph of f for an equation f(x) = 0. A confirmed equation goes
 * into the shared texts and the model, which marks the picture stale; the draw button then builds
 * a new frame, compiles slot 0, plots the curve and saves the result as bitmap 0. Until something
 * makes it stale again, the same button only copies that bitmap back. Scale changes and clicks
 * just alter the model, so they show at the next drawing.
 */
#include "graphs/funzeri.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/sharedstate.h"
#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/enginefunction.h"
#include "graphs/entrychecks.h"
#include "graphs/fimmizeri.h"
#include "graphs/plotcanvas.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/win1252.h"

namespace graphs {

std::string zeriEquationText = zeriDefaultEquation;
std::string zeriFunctionText = "ln x + x";
DialogHintMemory fzeriDialogHints;
Tfzeri* fzeri = nullptr;

namespace {
void resetZeri() {
  zeriEquationText = zeriDefaultEquation;
  zeriFunctionText = "ln x + x";
  fzeriDialogHints = DialogHintMemory{};
}
const SharedStateReset zeriReset(resetZeri);
}  // namespace

Tfzeri::Tfzeri(QWidget* owner) : PlotTool(fzeriMember, owner) {
  fzeri = this;
  variableMode = 1;
  angleFactor = 1;
  zeriEquationText = zeriDefaultEquation;
  zeriFunctionText = "ln x + x";
  // The slot holds the checked default the label shows.
  if (checkText(zeriFunctionText, 1)) expressionSlots[0] = expressionText;
  parseOk = false;

  addScaleCombos();
  addDrawButtons();
  addHelpButton();
  finishControls();
  // The connections made so far between the combo and this window are dropped, so a new scale
  // marks the picture stale through scaleChange and runs nothing else here.
  disconnect(cscalax, nullptr, this, nullptr);
  onChange(cscalax, this, [this] { scaleChange(); });
  useProgramCursor({aiuto, cscalax, aggiorna, disegna});

  showGrid = false;
  fzeriDialogHints.resetForTool();
  // The shared state of the transform tools.
  graphChanged = true;
  rotoGraphChanged = true;
  affineCoefTexts = {"0", "2", "0", "0", "0", "1"};
  affineCoefValues = {0, 2, 0, 0, 0, 1};
  bitmap(0) = platform::makeBitmap(width(), height(), colours::black);

  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(disegna, this, [this] { disegnaClick(); });
}

Tfzeri::~Tfzeri() {
  // A newer window may already have taken the pointer, and then it must stay.
  if (fzeri == this) fzeri = nullptr;
}

void Tfzeri::FormClose() {
  PlotTool::FormClose();
  if (fzeri == this) fzeri = nullptr;
}

void Tfzeri::scaleChange() {
  model_.scaleChanged(cscalax->currentIndex());
  setPictureValid(false);
}

void Tfzeri::aggiornaClick() {
  std::string equation = zeriEquationText;
  auto* d = new Timmizeri(this, equation, fzeriDialogHints);
  // Cancel changes nothing: the origin, the picture, the label, the button.
  if (!graphs::nuovaFunzione(d)) return;
  zeriEquationText = equation;
  // The label adds 1 character before f and 5 after it: " ln x + x = 0 " has 14, so 8 are taken
  // from index 1, giving "ln x + x".
  zeriFunctionText = equation.substr(1, equation.size() - 6);  // " " + f + " = 0 "
  model_.equationText = equation;
  model_.confirm(width(), height());
  setPictureValid(false);
  graphChanged = true;
  rotoGraphChanged = true;
  disegna->setEnabled(true);
  Label1->setText(platform::fromWin1252(zeriEquationText));
  Label1->hide();
  placeBottomBar();
}

void Tfzeri::disegnaClick() {
  if (!window()) return;
  if (model_.pictureValid) {
    drawPicture(*window(), bitmap(0), platform::CopyMode::Copy);
    update();
    return;
  }
  Radians radians;
  platform::HourglassCursor hourglass;
  movePointerAboveDrawing(width());
  Label1->show();
  // The frame is kept because mouse moves are read against it until the next drawing.
  frame_ = model_.frame(width(), height(), unitaGriglia());
  disegnaAssi(*window(), frame_, showGrid);
  // The equation's own function, checked again: another tool may have left
  // a formula of its own in slot 0 (a compilation runs only while parseOk
  // holds).
  if (parseOk) {
    if (checkText(zeriFunctionText, 1)) expressionSlots[0] = expressionText;
    parseOk = true;
  }
  if (!compileSlot(0)) {
    showError(false);
    update();
    return;
  }
  Label2->hide();
  const CurveDrawing d = drawEquation(frame_, engineEvaluator());
  window()->setPenColor(colours::yellow);
  drawSegments(*window(), d.segments);
  endExpression();
  bitmap(0) = backingImage();
  model_.drawn();
  setPictureValid(true);
  update();
  // The message comes last: the part of the curve before the error is already drawn, saved and
  // marked valid, so a second click shows it without evaluating again.
  if (d.failed()) platform::showRuntimeError(QString::fromStdString(d.error));
}

void Tfzeri::FormMouseMove(int x, int y) {
  // Needed for the pointer it records, which click uses later; the read-out it returns is not used
  // here.
  model_.mouseMove(x, y, frame_);
  mostraCoordinate(x, y);
}

void Tfzeri::FormClick() {
  model_.click(width());
  setPictureValid(false);
}

void Tfzeri::mousePressEvent(QMouseEvent* event) {
  PlotTool::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) platform::guarded([this] { FormClick(); });
}

}  // namespace graphs
