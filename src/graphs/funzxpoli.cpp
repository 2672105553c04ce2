#include "graphs/funzxpoli.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/sharedstate.h"
#include "core/tabletext.h"
#include "core/vgeneralestato.h"
#include "graphs/entrychecks.h"
#include "graphs/immissione.h"
#include "graphs/mostratangente.h"
#include "graphs/plotcanvas.h"
#include "graphs/table.h"
#include "platform/application.h"
#include "platform/hints.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace graphs {

std::string graphFunctionText = "x^3 + 2x^2 - x - 2";
DialogHintMemory fpoliDialogHints;

namespace {
void resetGraphTool() {
  graphFunctionText = "x^3 + 2x^2 - x - 2";
  fpoliDialogHints = DialogHintMemory{};
}
const SharedStateReset graphToolReset(resetGraphTool);
}  // namespace

Tfpoli* fpoli = nullptr;

namespace {

// Images of ImageList1 and hint rows of the tool's own buttons: the table,
// a magnifier, two overlapping squares.
constexpr ToolButtonSpec tabellaButton{"tabella", 6, 109, false, true};
constexpr ToolButtonSpec indicatoreButton{"indicatore", 10, 69, true, true};
constexpr ToolButtonSpec sovraButton{"sovra", 4, 70, true, true};
constexpr int speedHintRow = 1;
constexpr int pauseCaptionRow = 125;

// Gives the draw button back when a derivative drawing ends without its
// picture (a failed compilation, a run-time error): the pictures made
// before stay reachable and the drawing can be asked for again.
class DrawButtonGuard {
 public:
  explicit DrawButtonGuard(QToolButton* button) : button_(button) {}
  ~DrawButtonGuard() {
    if (button_) button_->setEnabled(true);
  }
  DrawButtonGuard(const DrawButtonGuard&) = delete;
  DrawButtonGuard& operator=(const DrawButtonGuard&) = delete;
  // The drawing goes on (the tangent runs) or has enabled the button itself.
  void release() { button_ = nullptr; }

 private:
  QToolButton* button_;
};

}  // namespace

Tfpoli::Tfpoli(QWidget* owner) : PlotTool(fpoliMember, owner) {
  fpoli = this;
  variableMode = 1;
  angleFactor = 1;
  graphFunctionText = "x^3 + 2x^2 - x - 2";

  const int w = width(), h = height();

  // The tool bar.
  andamento = new QSlider(Qt::Horizontal, ToolBar1);
  andamento->setObjectName(QStringLiteral("andamento"));
  andamento->setRange(0, 299);
  andamento->setValue(150);
  andamento->setFixedWidth(110);
  platform::setHint(andamento, tableText(hintTexts, speedHintRow));
  controlBar().add(andamento);

  modulo = new QComboBox(ToolBar1);
  modulo->setObjectName(QStringLiteral("modulo"));
  for (const char* item : {" f(x)", " | f(x) |", " f'(x)", " f\"(x)"})
    modulo->addItem(QString::fromLatin1(item));
  modulo->setCurrentIndex(0);
  modulo->setEnabled(false);
  controlBar().add(modulo);

  addScaleCombos();
  addCentreUpDowns();
  tabella = makeToolButton(ToolBar1, tabellaButton);
  indicatore = makeToolButton(ToolBar1, indicatoreButton);
  sovra = makeToolButton(ToolBar1, sovraButton);
  controlBar().add({tabella, indicatore, sovra});
  addDrawButtons();
  addHelpButton();
  indicatore->setEnabled(false);
  finishControls();
  window_ = window();

  Timer1 = new platform::WindowTimer(
      300 - andamento->value(), [this] { Timer1Timer(); }, this);
  Timer1->setOnError([this] { animationStopped(); });
  Timer2 = new platform::WindowTimer(
      1, [this] { Timer2Timer(); }, this);

  useProgramCursor(
      {aiuto, modulo, sovra, cscalax, cscalay, aggiorna, disegna, indicatore, andamento, tabella});

  fpoliDialogHints.resetForTool();
  zeros_.clear();
  maxima_.clear();
  minima_.clear();
  inflections_.clear();

  // The saved pictures, black, of the client size.
  for (int i = 0; i < 5; ++i) bitmap(i) = platform::makeBitmap(w, h, colours::black);
  derivativeCanvas_ = std::make_unique<platform::Canvas>(&derivativePicture());
  {
    platform::Canvas abs(&absPicture());
    abs.setPenColor(colours::aqua);
  }

  // The shared state of the transformation dialogs.
  showGrid = false;
  rotoNewAxes = false;
  showSymmetryCentre = false;
  symmetryKind = 0;
  affineCoefTexts = {"0", "2", "0", "0", "0", "1"};
  dialogFirstActivation.fill(true);

  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(disegna, this, [this] { disegnaClick(); });
  onClick(sovra, this, [this] { sovraClick(); });
  onClick(tabella, this, [this] { tabellaClick(); });
  onChange(andamento, this, [this] { andamentoChange(); });
}

Tfpoli::~Tfpoli() {
  if (fpoli == this) fpoli = nullptr;
}

void Tfpoli::FormClose() {
  Timer1->stop();
  Timer2->stop();
  PlotTool::FormClose();
  window_ = nullptr;
  derivativeCanvas_.reset();
  if (fpoli == this) fpoli = nullptr;
}

// ---------------------------------------------------------------------------
// Pictures.

void Tfpoli::showPicture(const QImage& picture) {
  windowChanged();
  drawPicture(*window_, picture, copyMode_);
  update();
}

void Tfpoli::copyWindowInto(QImage& picture) {
  picture = backingImage();
}

void Tfpoli::orInto(QImage& target, const QImage& source) {
  platform::Canvas c(&target);
  drawPicture(c, source, platform::CopyMode::Or);
}

void Tfpoli::segnaGraficoVisibile(int k) {
  if (!sovra->isChecked()) graphShown_.fill(false);
  graphShown_[k] = true;
}

void Tfpoli::restorePicture() {
  windowChanged();
  if (bothDerivativesShown_) {
    drawPicture(*window_, combinedPicture(), copyMode_);
  } else {
    if (graphShown_[2]) drawPicture(*window_, derivativePicture(), copyMode_);
    if (graphShown_[3]) drawPicture(*window_, secondDerivativePicture(), copyMode_);
  }
  update();
}

void Tfpoli::movePointer() {
  movePointerAboveDrawing(width());
}

void Tfpoli::stopAnimation() {
  if (!Timer1->enabled()) return;
  Timer1->stop();
  Progresso->hide();
}

bool Tfpoli::compile() {
  // f is the function's own text, checked again as its dialog checked it:
  // another tool may have left a formula of its own in slot 0 meanwhile.
  // (A compilation still runs only while parseOk holds.)
  if (parseOk) {
    if (checkText(graphFunctionText, 1)) expressionSlots[0] = expressionText;
    parseOk = true;
  }
  return compileSlot(0);
}

// ---------------------------------------------------------------------------
// Handlers.

void Tfpoli::sovraClick() {
  copyMode_ = sovra->isChecked() ? platform::CopyMode::Or : platform::CopyMode::Copy;
  windowChanged();
}

void Tfpoli::andamentoChange() {
  Timer1->setInterval(speedInterval(300, andamento->value()));
}

void Tfpoli::aggiornaClick() {
  nuovaFunzione(new Timmissione(this, graphFunctionText, fpoliDialogHints), graphFunctionText);
}

void Tfpoli::prepareNewFunction() {
  indicatore->setChecked(false);
  indicatore->setEnabled(false);
  sovra->setChecked(false);  // its click handler does not run
  {
    const QSignalBlocker block(modulo);
    modulo->setCurrentIndex(0);
  }
  modulo->setEnabled(false);
}

void Tfpoli::confirmNewFunction() {
  // A tangent still running belongs to the old function: it must not go on
  // drawing into the pictures of the new one.
  stopAnimation();
  tangentPaused_ = false;
  zeros_.clear();
  maxima_.clear();
  minima_.clear();
  inflections_.clear();
  bothDerivativesShown_ = false;
  graphShown_.fill(false);
  derivativeDone_ = secondDerivativeDone_ = false;
}

void Tfpoli::disegnaClick() {
  if (!window_) return;
  indicatore->setChecked(false);
  zeros_.count = 0;
  switch (modulo->currentIndex()) {
    case 0:
      drawF();
      break;
    case 1:
      if (graphDrawn()) drawAbs();
      break;
    case 2:
      if (graphDrawn()) drawFirstDerivative();
      break;
    case 3:
      if (graphDrawn()) drawSecondDerivativeGraph();
      break;
    default:
      break;
  }
}

void Tfpoli::drawF() {
  if (graphDrawn()) {
    showPicture(graphPicture());
    segnaGraficoVisibile(0);
    return;
  }
  Radians radians;
  platform::HourglassCursor hourglass;
  disegna->setEnabled(false);
  sampleDistance_ = 0;
  Label1->show();
  modulo->setEnabled(true);

  windowChanged();
  beginFullDrawing();  // scales, origin, pointer, grid and axes
  zeros_.clear();
  copyWindowInto(absPicture());

  if (!compile()) {
    showError(true);
    update();
    return;
  }

  Progresso->setValue(0);
  Progresso->show();
  Label2->hide();
  const Evaluator f = engineEvaluator();
  const GraphDrawing g = drawGraph(frame_, f);
  window_->setPenColor(colours::yellow);
  drawSegments(*window_, g.f);
  {
    platform::Canvas abs(&absPicture());
    abs.setPenColor(colours::aqua);
    drawSegments(abs, g.absF);
  }
  Progresso->setValue(100);
  Progresso->hide();

  copyWindowInto(graphPicture());
  derivativePicture() = graphPicture();
  derivativeCanvas_->setImage(&derivativePicture());
  secondDerivativePicture() = graphPicture();
  combinedPicture() = graphPicture();

  // When a run-time error ended the drawing, the search stops where it did.
  zeros_ = searchZeros(frame_, enginePreciseEvaluator(), g.end);
  endExpression();

  derivativeDone_ = secondDerivativeDone_ = false;
  setPictureValid(true);
  disegna->setEnabled(true);
  segnaGraficoVisibile(0);
  update();
  if (g.failed()) platform::showRuntimeError(QString::fromStdString(g.error));
}

void Tfpoli::drawAbs() {
  segnaGraficoVisibile(1);
  showPicture(absPicture());
}

void Tfpoli::drawFirstDerivative() {
  if (graphShown_[3] && sovra->isChecked()) bothDerivativesShown_ = true;
  showPicture(derivativePicture());
  if (derivativeDone_) {
    segnaGraficoVisibile(2);
    return;
  }
  disegna->setEnabled(false);
  indicatore->setChecked(false);
  indicatore->setEnabled(false);
  auto* dialog = new Tmtangente(this, showTangent_, fpoliDialogHints);
  useProgramCursor({dialog->BitBtn1, dialog->BitBtn2});
  // Cancel: disegna and indicatore stay disabled until a new function.
  if (apriModale(dialog) != QDialog::Accepted) return;

  Radians radians;
  DrawButtonGuard guard(disegna);
  maxima_.clear();
  minima_.clear();
  prepareDerivativeDrawing();
  andamento->setValue(showTangent_ ? 180 : 299);
  andamento->setEnabled(showTangent_);
  if (!compile()) {
    showError(false);
    return;
  }
  derivativeCanvas_->setPenColor(colours::lime);
  const Evaluator f = engineEvaluator();

  if (showTangent_) {
    window_->setPenColor(colours::red);
    Progresso->setValue(0);
    Progresso->show();
    // The animation keeps its own compiled form: other tools may compile
    // their formulas while it runs.
    animationExpression_.capture();
    animation_.start(frame_, f);
    Timer1->start();
    guard.release();  // the end of the animation enables it
    return;
  }

  platform::HourglassCursor hourglass;
  window_->setPenColor(colours::lime);
  const CurveDrawing d = drawDerivative(frame_, f);
  drawSegments(*window_, d.segments);
  copyWindowInto(derivativePicture());
  derivativeCanvas_->setImage(&derivativePicture());
  finishDerivative(d.end);
  if (d.failed()) platform::showRuntimeError(QString::fromStdString(d.error));
}

// The end of an f' drawing, animated or not: the picture joins the
// combined one, the extrema are searched over the interval drawn.
void Tfpoli::finishDerivative(Single end) {
  orInto(combinedPicture(), derivativePicture());
  const Extrema e = searchExtrema(frame_, enginePreciseEvaluator(), end);
  maxima_ = e.maxima;
  minima_ = e.minima;
  endExpression();
  derivativeDone_ = true;
  disegna->setEnabled(true);
  indicatore->setEnabled(true);
  segnaGraficoVisibile(2);
  update();
}

void Tfpoli::prepareDerivativeDrawing() {
  tangentPaused_ = false;
  movePointer();
  sampleDistance_ = 0;
  Label1->show();
  modulo->setEnabled(true);
}

void Tfpoli::Timer1Timer() {
  if (tangentPaused_ || !window_) return;
  Radians radians;
  TangentAnimation::Tick t;
  {
    KeptExpression::Use use(animationExpression_);
    t = animation_.tick(engineEvaluator());
  }
  if (t.ended) {
    endAnimation();
    if (!t.error.empty()) platform::showRuntimeError(QString::fromStdString(t.error));
    return;
  }
  if (t.jumpSpeed) andamento->setValue(299);
  Label4->setText(QString::fromStdString(t.readout));
  Label4->show();
  placeBottomBar();
  if (t.draw) {
    // The f' picture erases the previous tangent.
    if (tickRegionValid_)
      drawPicture(*window_, derivativePicture(), copyMode_, tickRegion_);
    else
      drawPicture(*window_, derivativePicture(), copyMode_);
    drawSegment(*derivativeCanvas_, t.derivative);
    window_->setPenColor(colours::red);
    drawSegment(*window_, t.tangent);
    tickRegion_ = segmentBounds(t.tangent) | segmentBounds(t.derivative);
    tickRegionValid_ = true;
  }
  sampleDistance_ += 1.0f / static_cast<Single>(frame_.unitaGriglia);
  Progresso->setValue(t.progress);
  update();
}

void Tfpoli::endAnimation() {
  Radians radians;
  Timer1->stop();
  showPicture(derivativePicture());
  Progresso->hide();
  KeptExpression::Use use(animationExpression_);
  finishDerivative(animation_.end());
}

void Tfpoli::animationStopped() {
  // The timer is already stopped; the f' picture stays unfinished, so the
  // next f' drawing starts again.
  Progresso->hide();
  andamento->setEnabled(true);
  disegna->setEnabled(true);
  indicatore->setEnabled(true);
  if (window_) showPicture(derivativePicture());
}

void Tfpoli::drawSecondDerivativeGraph() {
  if (graphShown_[2] && sovra->isChecked()) bothDerivativesShown_ = true;
  showPicture(secondDerivativePicture());
  if (secondDerivativeDone_) {
    segnaGraficoVisibile(3);
    return;
  }
  disegna->setEnabled(false);
  indicatore->setChecked(false);
  indicatore->setEnabled(false);
  Radians radians;
  inflections_.clear();
  prepareDerivativeDrawing();
  DrawButtonGuard guard(disegna);
  if (!compile()) {
    showError(false);
    return;
  }
  platform::HourglassCursor hourglass;
  const PreciseEvaluator f = enginePreciseEvaluator();
  window_->setPenColor(colours::fuchsia);
  drawSegments(*window_, drawSecondDerivative(frame_, f).segments);
  copyWindowInto(secondDerivativePicture());
  orInto(combinedPicture(), secondDerivativePicture());
  inflections_ = searchInflections(frame_, f);
  endExpression();
  secondDerivativeDone_ = true;
  indicatore->setEnabled(true);
  disegna->setEnabled(true);
  segnaGraficoVisibile(3);
  update();
}

void Tfpoli::tabellaClick() {
  copyWindowInto(combinedPicture());
  auto* dialog = new Ttabellina(this, zeros_, maxima_, minima_, inflections_);
  apriModale(dialog, dialog->BitBtn1);
  timer2Count_ = 0;
  Timer2->start();
}

void Tfpoli::Timer2Timer() {
  if (timer2Count_ > 1) {
    Timer2->stop();
    showPicture(combinedPicture());
  }
  ++timer2Count_;
}

void Tfpoli::FormMouseUp() {
  if (!window_) return;
  tangentPaused_ = !tangentPaused_;
  windowChanged();
  window_->font().color = tangentPaused_ ? colours::white : colours::black;
  window_->textOut(10, 50, tableText(captionTexts, pauseCaptionRow));
  indicatore->setChecked(false);
  copyMode_ = platform::CopyMode::Copy;
  restorePicture();
}

void Tfpoli::FormMouseMove(int x, int y) {
  if (!window_) return;
  // mostraCoordinate: the read-out while the graph of f is drawn.
  if (!mostraCoordinate(x, y)) return;

  // The indicator line over the derivatives.
  if (graphShown_[0] || graphShown_[1] || !(graphShown_[2] || graphShown_[3]) ||
      !indicatore->isChecked())
    return;
  copyMode_ = platform::CopyMode::Copy;
  restorePicture();
  windowChanged();
  const bool hit = indicatorHit(frame_, x, maxima_, minima_, inflections_);
  window_->setPenColor(hit ? colours::red : colours::gray);
  window_->moveTo(x, 0);
  window_->lineTo(x, height());
  update();
}

void Tfpoli::mouseReleaseEvent(QMouseEvent* event) {
  // Only a click on the drawing itself: the tool bar and the bottom bar
  // (and the popup menu of the tool bar) are not the client area's.
  if (childAt(event->position().toPoint())) return;
  platform::guarded([this] { FormMouseUp(); });
}

}  // namespace graphs
