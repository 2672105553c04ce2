/*
 * Runs the window that draws f and then its transformed images, saving each result as a picture. A
 * confirmed function must first be drawn as a graph, which fills picture 0 and keeps the compiled
 * form in f_; only then does disegnaClick open a transformation dialog and pass to drawImage.
 * model_ decides whether a saved picture can be shown again or the curve must be swept afresh. The
 * numeric value of TrasfMode serves as both the row of modulo and the picture index, so the three
 * must keep the same order.
 */
#include "graphs/funztrasf.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/sharedstate.h"
#include "core/tabletext.h"
#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "graphs/entrychecks.h"
#include "graphs/figurecanvas.h"
#include "graphs/fimmitrasf.h"
#include "graphs/plotcanvas.h"
#include "graphs/rototrasl.h"
#include "graphs/simmetrie.h"
#include "graphs/trasformazioni.h"
#include "platform/application.h"
#include "platform/services.h"
#include "platform/win1252.h"

namespace graphs {

std::string ftrasfText = trasfDefaultFunction;
DialogHintMemory ftrasfDialogHints;
Tftrasf* ftrasf = nullptr;

namespace {

// Restores the text and the dialog hints but not ftrasf, which follows the life of the window
// through its constructor, FormClose and destructor.
void resetTrasf() {
  ftrasfText = trasfDefaultFunction;
  ftrasfDialogHints = DialogHintMemory{};
}
const SharedStateReset trasfReset(resetTrasf);

constexpr ToolButtonSpec sovraButton{"sovra", 4, 70, true, true};

QColor penOf(TrasfMode mode) {
  return qColour(trasfPen(mode));
}

}  // namespace

Tftrasf::Tftrasf(QWidget* owner) : PlotTool(ftrasfMember, owner) {
  ftrasf = this;
  variableMode = 1;
  angleFactor = 1;
  ftrasfText = trasfDefaultFunction;
  // The slot holds the checked default the dialog shows.
  if (checkText(ftrasfText, 1)) expressionSlots[0] = expressionText;
  // Cleared even when the check above succeeds, so drawGraphOfF does not recheck the text until
  // parseOk has been set again.
  parseOk = false;

  modulo = new QComboBox(ToolBar1);
  modulo->setObjectName(QStringLiteral("modulo"));
  modulo->addItem(QStringLiteral(" f(x)"));
  // Rows 35, 36 and 37 become items 1, 2 and 3, which disegnaClick casts to symmetry, roto and
  // affine.
  for (int row : {35, 36, 37}) modulo->addItem(tableText(captionTexts, row));
  modulo->setCurrentIndex(0);
  // Disabled until drawGraphOfF runs, because an image needs the graph of f first.
  modulo->setEnabled(false);
  controlBar().add(modulo);
  addScaleCombos();
  addCentreUpDowns();
  sovra = makeToolButton(ToolBar1, sovraButton);
  controlBar().add(sovra);
  addDrawButtons();
  addHelpButton();
  finishControls();
  useProgramCursor({aiuto, modulo, sovra, cscalax, cscalay, aggiorna, disegna});

  showGrid = false;
  ftrasfDialogHints.resetForTool();
  // The transformation state at this tool's defaults.
  graphChanged = true;
  rotoGraphChanged = true;
  symmetryImageReady = rotoImageReady = affineImageReady = false;
  affineGrid = rotoNewAxes = affineNewAxes = showSymmetryCentre = false;
  symmetryKind = 0;
  // The texts and the values below state the same six coefficients and must be changed together.
  affineCoefTexts = {"0", "2", "0", "0", "0", "1"};
  affineCoefValues = {0, 2, 0, 0, 0, 1};
  rotoOriginX = 1;
  rotoOriginY = -1;
  rotoAngle = 30;
  dialogFirstActivation.fill(true);
  // One black picture for each TrasfMode, 0 for the graph and 1 to 3 for the images.
  for (int i = 0; i < 4; ++i) bitmap(i) = platform::makeBitmap(width(), height(), colours::black);

  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(disegna, this, [this] { disegnaClick(); });
  onClick(sovra, this, [this] { sovraClick(); });
  // A new scale makes picture 0 stale. Clearing curveReady forces a redraw at the next " f(x)" and
  // also blocks the images until then; their records are cleared by graphDrawn.
  for (QComboBox* c : {cscalax, cscalay}) onChange(c, this, [this] { model_.curveReady = false; });
  // Keeps the bar 10 pixels from the right edge: a 150 pixel bar in an 800 pixel window starts at
  // 640.
  Progresso->move(width() - Progresso->width() - 10, Progresso->y());
}

// The test leaves ftrasf alone when it already points to another window.
Tftrasf::~Tftrasf() {
  if (ftrasf == this) ftrasf = nullptr;
}

void Tftrasf::FormClose() {
  PlotTool::FormClose();
  if (ftrasf == this) ftrasf = nullptr;
}

// The mode applies to saved pictures shown from now on; what is already on the window is not
// redrawn.
void Tftrasf::sovraClick() {
  copyMode_ = sovra->isChecked() ? platform::CopyMode::Or : platform::CopyMode::Copy;
}

void Tftrasf::aggiornaClick() {
  // After Cancel the draw button stays disabled until a function is
  // confirmed.
  nuovaFunzione(new Timmissione(this, ftrasfText, ftrasfDialogHints, immitrasfEntry), ftrasfText);
}

void Tftrasf::prepareNewFunction() {
  // The return to " f(x)" is made by the program, so it must not reach handlers meant for a choice
  // by the user.
  const QSignalBlocker block(modulo);
  modulo->setCurrentIndex(0);
  modulo->setEnabled(false);
}

void Tftrasf::confirmNewFunction() {
  graphChanged = true;
  rotoGraphChanged = true;
  symmetryImageReady = affineImageReady = false;
  // Slot 0 must already hold the checked text here, since the image records are compared against
  // it.
  model_.confirmed(expressionSlots[0]);
  // An empty f_ makes disegnaClick refuse images until the graph of the new function has been
  // captured.
  f_ = KeptExpression{};
}

void Tftrasf::showSaved(int picture) {
  drawPicture(*window(), bitmap(picture), copyMode_);
  update();
}

void Tftrasf::progress(int position) {
  Progresso->setValue(position);
}

void Tftrasf::disegnaClick() {
  if (!window()) return;
  const auto mode = static_cast<TrasfMode>(modulo->currentIndex());
  if (mode == TrasfMode::graph) {
    drawGraphOfF();
    return;
  }
  // Images are swept with the function kept from the graph, so both the graph and its compiled
  // form are required.
  if (!model_.curveReady || f_.empty()) return;
  int result = QDialog::Rejected;
  switch (mode) {
    case TrasfMode::symmetry:
      result = apriModale(new Tsimm(this));
      break;
    case TrasfMode::roto:
      result = apriModale(new Trota(this));
      break;
    default:
      result = apriModale(new Ttrasforma(this));
      break;
  }
  // The dialog sets the parameters that drawImage reads through currentSymmetry, currentRoto or
  // currentAffine; without OK nothing is redrawn.
  if (result != QDialog::Accepted) return;
  drawImage(mode);
}

void Tftrasf::drawGraphOfF() {
  if (model_.curveReady) {
    showSaved(0);
    return;
  }
  Radians radians;
  platform::HourglassCursor hourglass;
  Label1->show();
  modulo->setEnabled(true);
  beginFullDrawing();  // scales, origin, pointer, grid and axes
  // f is the function's own text, checked again: another tool may have left
  // a formula of its own in slot 0 (a compilation runs only while parseOk
  // holds).
  if (parseOk) {
    if (checkText(ftrasfText, 1)) expressionSlots[0] = expressionText;
    parseOk = true;
  }
  // Returning here leaves curveReady false, so the failed drawing is not offered later as a saved
  // picture.
  if (!compileSlot(0)) {
    showError(true);
    update();
    return;
  }
  // Captured straight after the compilation, before another tool can replace the compiled form;
  // drawImage reuses it without compiling again.
  f_.capture();
  Progresso->setValue(0);
  Progresso->show();
  Label2->hide();
  CurveDrawing d;
  {
    KeptExpression::Use use(f_);
    d = drawTrasfGraph(frame_, engineEvaluator(), [this](int p) { progress(p); });
  }
  window()->setPenColor(colours::yellow);
  drawSegments(*window(), d.segments);
  Progresso->hide();
  endExpression();
  bitmap(0) = backingImage();
  // Reached after a run-time error too: the part of the curve drawn so far becomes picture 0 and
  // images of f are allowed.
  model_.graphDrawn();
  setPictureValid(true);
  update();
  // The message comes last, when the picture is saved, the bar hidden and the window updated.
  if (d.failed()) platform::showRuntimeError(QString::fromStdString(d.error));
}

void Tftrasf::drawImage(TrasfMode mode) {
  const int picture = static_cast<int>(mode);
  // The same parameters and the same function as in the last drawing of this mode bring back its
  // picture without a sweep.
  if (model_.imageReady(mode)) {
    showSaved(picture);
    return;
  }
  Radians radians;
  platform::HourglassCursor hourglass;
  movePointerAboveDrawing(width());
  disegna->setEnabled(false);
  Preparation prep;
  switch (mode) {
    case TrasfMode::symmetry:
      prep = symmetryPreparation(frame_, currentSymmetry());
      graphChanged = false;
      break;
    case TrasfMode::roto:
      prep = rotoPreparation(frame_, currentRoto());
      rotoGraphChanged = false;
      break;
    default:
      prep = affinePreparation(frame_, currentAffine());
      break;
  }
  // Plain axes go down before the figure, so a symmetry mark or an affine grid lies over them.
  // They are skipped when the figure brings its own axes.
  if (prep.plainAxes) disegnaAssi(*window(), frame_, showGrid);
  drawFigure(*window(), prep.figure);
  Label2->hide();
  Progresso->setValue(0);
  Progresso->show();
  const auto hook = [this](int p) { progress(p); };
  CurveDrawing d;
  {
    // The function of the graph, whatever another tool compiled meanwhile.
    KeptExpression::Use use(f_);
    const Evaluator f = engineEvaluator();
    switch (mode) {
      case TrasfMode::symmetry:
        d = drawSymmetricImage(frame_, currentSymmetry(), f, hook);
        break;
      case TrasfMode::roto:
        d = drawRotoImage(frame_, currentRoto(), f, hook);
        break;
      default:
        d = drawAffineImage(frame_, currentAffine(), f, hook);
        break;
    }
  }
  // Set after the preparation figure, so the image gets the pen of its mode whatever the figure
  // used.
  window()->setPenColor(penOf(mode));
  drawSegments(*window(), d.segments);
  Progresso->hide();
  disegna->setEnabled(true);
  parseOk = true;
  bitmap(picture) = backingImage();
  // Records the parameters just used, after the picture is stored, so a match in imageReady refers
  // to a picture that exists.
  model_.imageDrawn(mode);
  switch (mode) {
    case TrasfMode::symmetry:
      symmetryImageReady = true;
      break;
    case TrasfMode::roto:
      rotoImageReady = true;
      break;
    default:
      affineImageReady = true;
      break;
  }
  update();
  if (d.failed()) platform::showRuntimeError(QString::fromStdString(d.error));
}

}  // namespace graphs
