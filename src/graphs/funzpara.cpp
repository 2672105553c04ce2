/*
 * Runs the window of the parametric curves: a confirmed dialog feeds the model, the draw button
 * starts a run, and a timer shows one sample at a time. disegnaClick follows the choice in modulo,
 * either to the curve itself or to one of its three images, which need a completed curve. A
 * finished run stores the backing image in the picture numbered like its mode, and showSaved puts
 * it back when the model says it still holds. disegna is disabled while a run is being started,
 * and modulo is enabled only once a curve has been begun.
 */
#include "graphs/funzpara.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/sharedstate.h"
#include "core/tabletext.h"
#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/curvedialog.h"
#include "graphs/figurecanvas.h"
#include "graphs/fimmisdoppia.h"
#include "graphs/plotcanvas.h"
#include "graphs/rototrasl.h"
#include "graphs/simmetrie.h"
#include "graphs/trasformazioni.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace graphs {

DialogHintMemory parametricDialogHints;
Tfpara* fpara = nullptr;

namespace {

void resetPara() {
  parametricDialogHints = DialogHintMemory{};
}
const SharedStateReset paraReset(resetPara);

constexpr ToolButtonSpec sovraButton{"sovra", 4, 70, true, true};
constexpr int symmetryItemRow = 35;  // captionTexts: "simmetrie", "roto-traslazioni", "affinità"
constexpr int pictureCount = 4;

// The pens of the transforms of functions, but the linear image in aqua.
Colour penOf(TrasfMode mode) {
  // Only the affine mode departs from the pens trasfPen gives.
  return mode == TrasfMode::affine ? Colour::aqua : trasfPen(mode);
}

}  // namespace

Tfpara::Tfpara(QWidget* owner) : CurveTool(fparaMember, owner) {
  fpara = this;
  model_.create(platform::screenWidth());
  model_.activate(width(), height());
  texts_ = paraDefaults();
  parametricDialogHints.resetForTool();

  modulo = new QComboBox(ToolBar1);
  modulo->setObjectName(QStringLiteral("modulo"));
  modulo->addItem(QStringLiteral(" f(t)"));
  // Rows 35, 36 and 37 become items 1, 2 and 3. disegnaClick casts the item index to TrasfMode, so
  // the order of the items has to match that of the modes.
  for (int row = symmetryItemRow; row < symmetryItemRow + 3; ++row)
    modulo->addItem(tableText(captionTexts, row));
  modulo->setCurrentIndex(0);
  // There is nothing to transform yet; drawCurve enables the choice and confirmCurve disables it
  // again.
  modulo->setEnabled(false);
  controlBar().add(modulo);
  addScaleCombos();
  sovra = makeToolButton(ToolBar1, sovraButton);
  controlBar().add(sovra);
  addDrawButtons();
  addHelpButton();
  finishControls();
  finishCurveControls();
  useProgramCursor({aiuto, modulo, aggiorna, disegna, cscalax, cscalay, sovra});

  // The bottom bar: the second formula in white beside the first.
  Label3 = makeBarLabel(sotto, "Label3", colours::white);
  Label3->setGeometry(Label1->geometry());
  Label3->hide();
  Label1->setText(QStringLiteral("x = ") + platform::fromWin1252(texts_.texts[0]));
  Label3->setText(QStringLiteral("y = ") + platform::fromWin1252(texts_.texts[1]));

  Timer1 = addCurveTimer([this] { Timer1Timer(); });
  Timer2 = addCurveTimer([this] { imageTimer(TrasfMode::symmetry); });
  Timer3 = addCurveTimer([this] { imageTimer(TrasfMode::roto); });
  Timer4 = addCurveTimer([this] { imageTimer(TrasfMode::affine); });

  // One black picture for the curve and one for each image, indexed by the mode's number.
  for (int i = 0; i < pictureCount; ++i)
    bitmap(i) = platform::makeBitmap(width(), height(), colours::black);

  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(disegna, this, [this] { disegnaClick(); });
  onClick(sovra, this, [this] { sovraClick(); });
  for (QComboBox* c : {cscalax, cscalay}) onChange(c, this, [this] { model_.scaleChanged(); });
}

Tfpara::~Tfpara() {
  // The pointer is cleared only if it still refers to this window, so that the end of an older
  // window cannot wipe out a newer one. FormClose makes the same check because closing can come
  // before destruction.
  if (fpara == this) fpara = nullptr;
}

void Tfpara::FormClose() {
  CurveTool::FormClose();
  if (fpara == this) fpara = nullptr;
}

void Tfpara::sovraClick() {
  // The mode matters when showSaved puts a picture back: Or merges it with what is already drawn,
  // the black background adding nothing, while Copy replaces the contents.
  copyMode_ = sovra->isChecked() ? platform::CopyMode::Or : platform::CopyMode::Copy;
}

void Tfpara::aggiornaClick() {
  // Cancel leaves the controls and a drawing under way as they were, but
  // nothing is drawn anew until a confirmation (as after an activation).
  CurveDialogResult result;
  // The dialog fills result by reference, so it is read only after the modal call has returned
  // with an acceptance.
  if (apriModale(new Timmisdoppio(this, texts_, result)) != QDialog::Accepted) {
    model_.cancelled();
    return;
  }
  confirmCurve(result.checked, result.d, result.multiplier);
}

void Tfpara::showFormulaLabels() {
  showFormula(Label1, QStringLiteral("x = ") + platform::fromWin1252(texts_.texts[0]));
  // Label3 is placed from the width of Label1, so the first formula has to be set before this
  // line. With Label1 at 10 and 90 wide, Label3 starts at 120.
  Label3->move(Label1->x() + Label1->width() + 20, Label1->y());
  showFormula(Label3, QStringLiteral("y = ") + platform::fromWin1252(texts_.texts[1]));
}

void Tfpara::confirmCurve(const std::vector<std::string>& checked, int d, int multiplier) {
  // A drawing still running stops.
  stopTimers();
  disegna->setEnabled(false);
  for (QLabel* l : {Label1, Label2, Label3}) l->hide();
  std::array<std::string, 4> texts;
  // Missing texts stay empty and surplus ones are ignored.
  for (std::size_t i = 0; i < texts.size() && i < checked.size(); ++i) texts[i] = checked[i];
  model_.confirm(texts, d, multiplier);
  {
    // The return to the plain curve is made by the program, so the combo's change signal is held
    // back.
    const QSignalBlocker block(modulo);
    modulo->setCurrentIndex(0);
  }
  modulo->setEnabled(false);
  disegna->setEnabled(true);
  graphReady = false;
  showFormulaLabels();
}

void Tfpara::showSaved(int picture) {
  if (!window()) return;
  drawPicture(*window(), bitmap(picture), copyMode_);
  update();
}

platform::WindowTimer* Tfpara::timerOf(TrasfMode mode) const {
  switch (mode) {
    case TrasfMode::symmetry:
      return Timer2;
    case TrasfMode::roto:
      return Timer3;
    case TrasfMode::affine:
      return Timer4;
    case TrasfMode::graph:
      break;
  }
  // The graph mode, and a value outside the listed ones, gets the curve's timer.
  return Timer1;
}

void Tfpara::disegnaClick() {
  if (!window()) return;
  // The flag is shared, so a failure left by an earlier evaluation is cleared before a new
  // drawing.
  pointDefined = true;
  const auto mode = static_cast<TrasfMode>(modulo->currentIndex());
  if (mode == TrasfMode::graph)
    drawCurve();
  else
    drawImage(mode);
}

void Tfpara::drawCurve() {
  PlotTool::Radians radians;
  // The model answers in one of four ways: show the saved picture, do nothing, draw the figure and
  // report a failure, or draw the figure and run.
  const ParaModel::Start s = model_.startCurve(cscalax->currentIndex(), cscalay->currentIndex(),
                                               width(), height(), showAxes, showGrid);
  if (s.showPicture) {
    showSaved(0);
    return;
  }
  if (s.figure.empty()) return;  // nothing confirmed since the last activation
  disegna->setEnabled(false);
  modulo->setEnabled(true);
  Label1->show();
  Label3->show();
  Label2->hide();
  Label4->hide();
  drawFigure(*window(), s.figure);
  update();
  // The figure is already on the window at this point, so the message appears with the axes, and
  // the button is given back for another attempt.
  if (!s.started) {
    disegna->setEnabled(true);
    showMessage(s.failure, true);
    return;
  }
  variableMode = 2;
  beginRun(Timer1, model_.record().ends.divisions);
}

void Tfpara::Timer1Timer() {
  PlotTool::Radians radians;
  const CurveTick k = model_.tickCurve(width(), height());
  // Only a run that reaches its end is stored; one that stops earlier leaves the previous picture
  // in place.
  if (showTick(Timer1, k, colours::yellow, ParaModel::undefinedText()) == RunEnd::finished)
    bitmap(0) = backingImage();
}

void Tfpara::drawImage(TrasfMode mode) {
  // modulo is already enabled while the curve is being drawn or after it has failed, so
  // completeness is checked here.
  if (!model_.curveComplete()) return;
  int result = QDialog::Rejected;
  switch (mode) {
    case TrasfMode::symmetry:
      result = apriModale(new Tsimm(this));
      break;
    case TrasfMode::roto:
      result = apriModale(new Trota(this));
      break;
    default:
      variableMode = 0;
      result = apriModale(new Ttrasforma(this));
      break;
  }
  // The window is tested again because the modal dialog ran in between.
  if (result != QDialog::Accepted || !window()) return;
  // This is asked after the dialog, since its settings decide whether the saved image still
  // matches.
  if (model_.imageReady(mode)) {
    showSaved(static_cast<int>(mode));
    return;
  }
  PlotTool::Radians radians;
  disegna->setEnabled(false);
  const Preparation prep = model_.imagePreparation(mode);
  // The plain axes go first so that the prepared figure lies over them.
  if (prep.plainAxes) disegnaAssi(*window(), model_.frame(), showGrid);
  drawFigure(*window(), prep.figure);
  window()->setBrush({colours::black, platform::BrushStyle::Solid});
  update();
  Label2->hide();
  Label4->hide();
  // When the image cannot start, the preparation stays on the window and the draw button is given
  // back.
  if (!model_.startImage(ParaModel::imageWindow(mode), model_.imageRule(mode))) {
    disegna->setEnabled(true);
    return;
  }
  variableMode = mode == TrasfMode::affine ? 0 : 2;
  beginRun(timerOf(mode), model_.record().ends.divisions);
}

void Tfpara::imageTimer(TrasfMode mode) {
  PlotTool::Radians radians;
  platform::WindowTimer* timer = timerOf(mode);
  const CurveTick k = model_.tickImage(width(), height());
  if (showTick(timer, k, qColour(penOf(mode)), ParaModel::undefinedText()) != RunEnd::finished)
    return;
  // The picture is stored before the model is told that the image is drawn, as from then on
  // drawImage may show it instead of running again.
  bitmap(static_cast<int>(mode)) = backingImage();
  model_.imageDrawn(mode);
}

void Tfpara::runFailed(platform::WindowTimer* timer) {
  // The curve stops as at an undefined sample (disegna stays disabled
  // until a new confirmation); an image gives the draw button back.
  if (timer == Timer1) {
    errorText = ParaModel::undefinedText();
    showMessage(errorText, false);
  } else {
    disegna->setEnabled(true);
  }
}

void Tfpara::FormMouseMove(int x, int y) {
  const std::optional<std::string> r = model_.readout(x, y);
  if (!r) {
    Label4->hide();
    return;
  }
  // The text is set before the bar is laid out, and the label appears only after that, already in
  // its place.
  Label4->setText(QString::fromStdString(*r));
  placeBottomBar();
  Label4->show();
}

}  // namespace graphs
