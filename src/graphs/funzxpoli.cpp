#include "graphs/funzxpoli.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include "core/vgeneralestato.h"
#include "graphs/immissione.h"
#include "graphs/mostratangente.h"
#include "graphs/plotcanvas.h"
#include "graphs/table.h"
#include "platform/hints.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace graphs {

std::string graphFunctionText = "x^3 + 2x^2 - x - 2";
DialogHintMemory fpoliDialogHints;
Tfpoli* fpoli = nullptr;

namespace {

constexpr int toolBarHeight = 30;

// A tool button with its image of the main window's ImageList1 (its short
// hint as text when the list has no such image).
QToolButton* toolButton(QWidget* parent, QHBoxLayout* row, const char* name, int image, int hintRow,
                        bool checkable = false) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setCheckable(checkable);
  const QString hint = platform::fromWin1252(hintTexts[hintRow]);
  platform::setHint(b, hint);
  const QIcon icon = imageListIcon(image);
  if (icon.isNull()) {
    b->setText(platform::shortHintOf(hint));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  } else {
    b->setIcon(icon);
    b->setIconSize(QSize(16, 16));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setAutoRaise(true);
  }
  row->addWidget(b);
  return b;
}

QComboBox* scaleCombo(QWidget* parent, QHBoxLayout* row, const char* name, int hintRow) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  for (const char* item : {"0.1", "0.2", "0.5", "1", "2", "5", "10"})
    c->addItem(QString::fromLatin1(item));
  c->setCurrentIndex(3);
  QPalette p = c->palette();
  p.setColor(QPalette::Base, Qt::black);
  p.setColor(QPalette::Button, Qt::black);
  p.setColor(QPalette::Text, Qt::white);
  p.setColor(QPalette::ButtonText, Qt::white);
  c->setPalette(p);
  QFont bold = c->font();
  bold.setBold(true);
  c->setFont(bold);
  platform::setHint(c, platform::fromWin1252(hintTexts[hintRow]));
  row->addWidget(c);
  return c;
}

QSpinBox* centreUpDown(QWidget* parent, QHBoxLayout* row, const char* name, int hintRow) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(-50, 50);
  s->setValue(0);
  QPalette p = s->palette();
  p.setColor(QPalette::Base, Qt::black);
  p.setColor(QPalette::Text, Qt::white);
  s->setPalette(p);
  // The read-out is not typed into.
  if (auto* edit = s->findChild<QLineEdit*>()) edit->setReadOnly(true);
  platform::setHint(s, platform::fromWin1252(hintTexts[hintRow]));
  row->addWidget(s);
  return s;
}

QLabel* barLabel(QWidget* parent, const char* name, QColor colour) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setTextFormat(Qt::PlainText);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, colour);
  l->setPalette(p);
  QFont bold = l->font();
  bold.setBold(true);
  l->setFont(bold);
  return l;
}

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

Tfpoli::Tfpoli(QWidget* owner) : Tstrumento(14, owner) {
  fpoli = this;
  setMouseTracking(true);
  variableMode = 1;
  angleFactor = 1;
  graphFunctionText = "x^3 + 2x^2 - x - 2";

  const int w = width(), h = height();

  // The tool bar.
  ToolBar1 = new QWidget(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setAutoFillBackground(true);
  ToolBar1->setGeometry(0, 0, w, toolBarHeight);
  auto* row = new QHBoxLayout(ToolBar1);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(3);
  attachPopup(ToolBar1);

  andamento = new QSlider(Qt::Horizontal, ToolBar1);
  andamento->setObjectName(QStringLiteral("andamento"));
  andamento->setRange(0, 299);
  andamento->setValue(150);
  andamento->setFixedWidth(110);
  platform::setHint(andamento, text(hintTexts, 1));
  row->addWidget(andamento);

  modulo = new QComboBox(ToolBar1);
  modulo->setObjectName(QStringLiteral("modulo"));
  for (const char* item : {" f(x)", " | f(x) |", " f'(x)", " f\"(x)"})
    modulo->addItem(QString::fromLatin1(item));
  modulo->setCurrentIndex(0);
  modulo->setEnabled(false);
  row->addWidget(modulo);

  cscalax = scaleCombo(ToolBar1, row, "cscalax", 97);
  cscalay = scaleCombo(ToolBar1, row, "cscalay", 98);
  pcx = centreUpDown(ToolBar1, row, "pcx", 99);
  pcy = centreUpDown(ToolBar1, row, "pcy", 100);
  // Images: the table, a magnifier, two overlapping squares, a pencil, a
  // new sheet and the help sign.
  tabella = toolButton(ToolBar1, row, "tabella", 6, 109);
  indicatore = toolButton(ToolBar1, row, "indicatore", 10, 69, true);
  sovra = toolButton(ToolBar1, row, "sovra", 4, 70, true);
  disegna = toolButton(ToolBar1, row, "disegna", 2, 22);
  aggiorna = toolButton(ToolBar1, row, "aggiorna", 3, 3);
  aiuto = toolButton(ToolBar1, row, "aiuto", 1, 4);
  row->addStretch(1);
  disegna->setEnabled(false);
  indicatore->setEnabled(false);

  // The bottom bar.
  const int bar = barHeight > 0 ? barHeight : 26;
  const int lh = labelHeight > 0 ? labelHeight : 18;
  sotto = new QWidget(this);
  sotto->setObjectName(QStringLiteral("sotto"));
  sotto->setAutoFillBackground(true);
  sotto->setGeometry(0, h - bar, w, bar);
  Label1 = barLabel(sotto, "Label1", Qt::yellow);
  Label2 = barLabel(sotto, "Label2", Qt::cyan);
  Label4 = barLabel(sotto, "Label4", Qt::black);
  QPalette dark = sotto->palette();
  dark.setColor(QPalette::Window, QColor(128, 128, 128));
  sotto->setPalette(dark);
  Progresso = new QProgressBar(sotto);
  Progresso->setObjectName(QStringLiteral("Progresso"));
  Progresso->setRange(0, 100);
  Progresso->setTextVisible(false);
  Progresso->setGeometry(w - 150 - 10, labelTop, 150, lh + 1);
  Label1->setGeometry(8, labelTop, 10, lh + 1);
  Label2->setGeometry(0, labelTop, 10, lh + 1);
  Label4->setGeometry(w / 2, labelTop, 10, lh + 1);
  Label1->hide();
  Label2->hide();
  Label4->hide();
  Progresso->hide();

  Timer1 = new platform::WindowTimer(
      300 - andamento->value(), [this] { Timer1Timer(); }, this);
  Timer2 = new platform::WindowTimer(
      1, [this] { Timer2Timer(); }, this);

  useProgramCursor(
      {aiuto, modulo, sovra, cscalax, cscalay, aggiorna, disegna, indicatore, andamento, tabella});

  frame_.clientWidth = w;
  frame_.clientHeight = h;
  frame_.unitaGriglia = platform::screenWidth() / 20;
  if (frame_.unitaGriglia < 1) frame_.unitaGriglia = 1;

  fpoliDialogHints.resetForTool();
  zeros_.clear();
  maxima_.clear();
  minima_.clear();
  inflections_.clear();

  // The pictures, black, of the client size.
  backingImage() = platform::makeBitmap(w, h, Qt::black);
  for (int i = 0; i < 5; ++i) bitmap(i) = platform::makeBitmap(w, h, Qt::black);
  window_ = std::make_unique<platform::Canvas>(&backingImage());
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

  connect(aggiorna, &QToolButton::clicked, this, [this] { aggiornaClick(); });
  connect(disegna, &QToolButton::clicked, this, [this] { disegnaClick(); });
  connect(sovra, &QToolButton::clicked, this, [this] { sovraClick(); });
  connect(tabella, &QToolButton::clicked, this, [this] { tabellaClick(); });
  connect(aiuto, &QToolButton::clicked, this, [this] { aiutoClick(); });
  connect(cscalax, &QComboBox::currentIndexChanged, this, [this] { cscalaxChange(); });
  connect(cscalay, &QComboBox::currentIndexChanged, this, [this] { cscalaxChange(); });
  connect(andamento, &QSlider::valueChanged, this, [this] { andamentoChange(); });
}

Tfpoli::~Tfpoli() {
  if (fpoli == this) fpoli = nullptr;
}

void Tfpoli::FormClose() {
  Timer1->stop();
  Timer2->stop();
  window_.reset();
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
  picture = backingImage().copy();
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
  return compileSlot(0);
}

void Tfpoli::placeBottomBar() {
  Label1->adjustSize();
  Label2->adjustSize();
  Label2->move(width() - Label2->width() - 10, Label2->y());
  Label4->adjustSize();
  Label4->move(width() / 2 - Label4->width() / 2, Label4->y());
}

void Tfpoli::showError(bool withBeep) {
  Label2->setText(platform::fromWin1252(errorText));
  if (withBeep) platform::beep();
  placeBottomBar();
  Label2->show();
}

// ---------------------------------------------------------------------------
// Handlers.

void Tfpoli::formactivate() {
  if (!window_) return;
  window_->font().color = colours::white;
  window_->setPenColor(colours::white);
  parseOk = false;
  frame_.centreX = pcx->value();
  frame_.centreY = pcy->value();
  frame_.computeOrigin();
  xValue = 0;
}

void Tfpoli::cscalaxChange() {
  graphDrawn_ = false;
}

void Tfpoli::sovraClick() {
  copyMode_ = sovra->isChecked() ? platform::CopyMode::Or : platform::CopyMode::Copy;
  windowChanged();
}

void Tfpoli::andamentoChange() {
  Timer1->setInterval(speedInterval(300, andamento->value()));
}

void Tfpoli::aggiornaClick() {
  Label1->hide();
  disegna->setEnabled(false);
  indicatore->setChecked(false);
  indicatore->setEnabled(false);
  sovra->setChecked(false);  // its click handler does not run
  {
    const QSignalBlocker block(modulo);
    modulo->setCurrentIndex(0);
  }
  modulo->setEnabled(false);

  if (!nuovaFunzione(new Timmissione(this, graphFunctionText, fpoliDialogHints))) return;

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
  graphDrawn_ = derivativeDone_ = secondDerivativeDone_ = false;
  for (QWidget* c : std::initializer_list<QWidget*>{disegna, cscalax, cscalay, pcx, pcy})
    c->setEnabled(true);
  Label1->setText(QStringLiteral("  y = ") + platform::fromWin1252(graphFunctionText) +
                  QStringLiteral("  "));
  placeBottomBar();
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
      if (graphDrawn_) drawAbs();
      break;
    case 2:
      if (graphDrawn_) drawFirstDerivative();
      break;
    case 3:
      if (graphDrawn_) drawSecondDerivativeGraph();
      break;
    default:
      break;
  }
}

void Tfpoli::drawF() {
  if (graphDrawn_) {
    showPicture(graphPicture());
    segnaGraficoVisibile(0);
    return;
  }
  platform::HourglassCursor hourglass;
  disegna->setEnabled(false);
  sampleDistance_ = 0;
  movePointer();
  Label1->show();
  modulo->setEnabled(true);

  frame_.readScales(cscalax->currentIndex(), cscalay->currentIndex());
  frame_.centreX = pcx->value();
  frame_.centreY = pcy->value();
  frame_.computeOrigin();
  for (QWidget* c : std::initializer_list<QWidget*>{cscalax, cscalay, pcx, pcy})
    c->setEnabled(false);

  windowChanged();
  disegnaAssi(*window_, frame_, showGrid);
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
  derivativePicture() = graphPicture().copy();
  derivativeCanvas_->setImage(&derivativePicture());
  secondDerivativePicture() = graphPicture().copy();
  combinedPicture() = graphPicture().copy();

  // When a run-time error ended the drawing, the search stops where it did.
  zeros_ = searchZeros(frame_, enginePreciseEvaluator(), g.end);
  endExpression();

  derivativeDone_ = secondDerivativeDone_ = false;
  graphDrawn_ = true;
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
  if (apriModale(dialog, dialog->BitBtn1) != QDialog::Accepted) return;

  DrawButtonGuard guard(disegna);
  maxima_.clear();
  minima_.clear();
  tangentPaused_ = false;
  movePointer();
  andamento->setValue(showTangent_ ? 180 : 299);
  andamento->setEnabled(showTangent_);
  sampleDistance_ = 0;
  Label1->show();
  modulo->setEnabled(true);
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

void Tfpoli::Timer1Timer() {
  if (tangentPaused_ || !window_) return;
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
  Timer1->stop();
  showPicture(derivativePicture());
  Progresso->hide();
  KeptExpression::Use use(animationExpression_);
  finishDerivative(animation_.end());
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
  tangentPaused_ = false;
  movePointer();
  sampleDistance_ = 0;
  inflections_.clear();
  Label1->show();
  modulo->setEnabled(true);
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
  window_->textOut(10, 50, text(captionTexts, 125));
  indicatore->setChecked(false);
  copyMode_ = platform::CopyMode::Copy;
  restorePicture();
}

void Tfpoli::FormMouseMove(int x, int y) {
  if (!window_) return;
  // mostraCoordinate: the read-out while the graph of f is drawn.
  if (!graphDrawn_) {
    Label4->hide();
    return;
  }
  Label4->setText(QString::fromStdString(coordinateText(frame_, x, y)));
  placeBottomBar();
  Label4->show();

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

void Tfpoli::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  FormMouseMove(p.x(), p.y());
}

void Tfpoli::mouseReleaseEvent(QMouseEvent* event) {
  // Only a click on the drawing itself: the tool bar and the bottom bar
  // (and the popup menu of the tool bar) are not the client area's.
  if (childAt(event->position().toPoint())) return;
  FormMouseUp();
}

}  // namespace graphs
