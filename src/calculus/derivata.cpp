/*
 * Runs one window class for two tools, the derivative and the differential, told apart by a
 * constructor flag. The model holds the state and computes the figures; the window keeps a base
 * picture of its left five ninths and a backing picture that is shown. A reset draws the base, and
 * a step copies the base to the backing picture and draws its figure on top. Handlers that change
 * the model end by passing its state to the controls through showState().
 */
#include "calculus/derivata.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace calculus {

QPointer<Tderiv> deriv;

namespace {

constexpr int derivTool = 7;
constexpr int differenTool = 8;
// Four consecutive rows, 30 to 33, name the degrees, so the index in tipo is the row less 30; the
// hint rows 34 and 35 follow them.
constexpr int degreeRow = 30;  // hintTexts: first .. fourth
constexpr int degreeHintRow = 34;
constexpr int abscissaHintRow = 35;
constexpr int continueHintRow = 29;
constexpr int newDataHintRow = 3;
constexpr int helpHintRow = 4;

// Measures the labels in bold with the canvas's own text measure and hands the model plain
// numbers, so that reset() can lay out its figure without access to a font.
DerivMetrics measureTexts() {
  const graphs::CanvasMeasure m;
  const auto bold = graphs::TextFont::bold;
  DerivMetrics d;
  d.width2 = m.width("2", bold);
  d.widthAAAA = m.width("AAAA", bold);
  d.widthhh = m.width("hh", bold);
  d.widthaaa = m.width("aaa", bold);
  d.widthaaaa = m.width("aaaa", bold);
  d.widthaaaQuote = m.width("aaa'", bold);
  d.heightA = m.height("A", bold);
  d.height5 = m.height("5", bold);
  return d;
}

}  // namespace

Tderiv::Tderiv(QWidget* owner, bool differential)
    : Tstrumento(differential ? differenTool : derivTool, owner), model(differential) {
  using namespace colours;
  ControlBar bar = makeControlBar(this, {"ControlBar1", ControlBarLook::SilverToolBar});
  ControlBar1 = bar.bar;
  ToolBar1 = bar.toolBar;
  tipo = makeDarkCombo("tipo", 87);
  for (int i = 0; i < 4; ++i) tipo->addItem(tableText(hintTexts, degreeRow + i));
  // Set after the items are added, because the size hint depends on their texts; 87 is the least
  // width.
  tipo->setFixedWidth(std::max(87, tipo->sizeHint().width()));
  ascissa = makeReadout(nullptr, {"ascissa", "0.7", 25, true, abscissaHintRow});
  ascissa->setStyleSheet(
      QStringLiteral("QLineEdit { background: black; color: white; font-weight: bold; }"));
  // The 7 has to agree with the "0.7" given to ascissa above: the handler that rewrites that text
  // is connected at the end of the constructor and does not run for the starting value.
  pascissa =
      makeUpDown(nullptr, {"pascissa", 5, 12, 7, false, UpDownLook::Arrows, abscissaHintRow});
  continua = makeToolButton(nullptr, {"continua", 0, continueHintRow, false, true});
  aggiorna = makeToolButton(nullptr, {"aggiorna", 3, newDataHintRow, false, true});
  aiuto = makeToolButton(nullptr, {"aiuto", 1, helpHintRow, false, true});
  bar.add(tipo);
  ToolBar1->addSeparator();
  bar.add({ascissa, pascissa});
  ToolBar1->addSeparator();
  bar.add(continua);
  ToolBar1->addSeparator();
  bar.add(aggiorna);
  ToolBar1->addSeparator();
  bar.add(aiuto);
  bar.finish();
  attachPopup(ControlBar1);
  setHintRow(tipo, degreeHintRow);

  sotto = makeBottomBar(this, silver);
  sottoCaption = makeHintCaption(sotto);
  installHintHook(sottoCaption);
  sizeBottomBar(sotto, {});

  // The panels, as wide as their longest texts in the panels' font.
  platform::Font bold;
  bold.bold = true;
  // The metrics must come from the bold font, or the widths taken from these sample texts would be
  // too small for bold values.
  const QFontMetrics fm(platform::toQFont(bold));
  const int narrow = fm.horizontalAdvance(QStringLiteral("Dys=s1.12345678"));
  const int wide = fm.horizontalAdvance(QStringLiteral("Dys=s1.1234567812345"));
  Panel7 = new ValuePanel(this, "Panel7", yellow, narrow, Qt::AlignRight);
  Panel8 = new ValuePanel(this, "Panel8", aqua, narrow, Qt::AlignRight);
  Panel3 = new ValuePanel(this, "Panel3", white, wide, Qt::AlignRight);
  Panel4 = new ValuePanel(this, "Panel4", white, wide);
  Panel1 = new ValuePanel(this, "Panel1", olive, narrow);
  Panel2 = new ValuePanel(this, "Panel2", aqua, narrow);
  // Label1 .. Label4: the Deltas before "y" and "x".
  Panel7->addOverlay(QStringLiteral("D"), 0, false);
  Panel8->addOverlay(QStringLiteral("D"), 0, false);
  Panel3->addOverlay(QStringLiteral("D"), 0, false);
  Panel3->addOverlay(QStringLiteral("D"), 6, false);
  const DerivPanelTops tops = derivPanelTops(height(), labelHeight);
  const std::pair<ValuePanel*, int> placed[] = {{Panel7, tops.panel7}, {Panel8, tops.panel8},
                                                {Panel3, tops.panel3}, {Panel1, tops.panel1},
                                                {Panel2, tops.panel2}, {Panel4, tops.panel4}};
  for (auto [p, top] : placed)
    p->setGeometry(panelLeft(width(), p->width()), top, p->width(), labelHeight);

  Timer1 = new platform::WindowTimer(
      1, [this] { Timer1Timer(); }, this);
  // Kept off until formactivate() has drawn something to copy.
  Timer1->setEnabled(false);

  useProgramCursor({aiuto, continua, tipo, aggiorna, pascissa});
  useBackingPicture(black);
  placeBars(ControlBar1, sotto);

  model.create(platform::screenWidth());
  // With a width of 1920 the picture is 5 * 1920 / 9 = 1066 pixels wide, the fraction dropped; the
  // lower bound of 1 avoids an empty image in a tiny window.
  picture() = platform::makeBitmap(std::max(1, 5 * width() / 9), std::max(1, height()), black);
  // Chosen before the signals are connected, so tipoChange() does not run here; showState() then
  // gives the controls the model's first state.
  tipo->setCurrentIndex(1);
  showState();

  onChange(tipo, this, [this] { tipoChange(); });
  onChange(pascissa, this, [this] { pascissaClick(); });
  onClick(continua, this, [this] { continuaClick(); });
  onClick(aggiorna, this, [this] { formactivate(); });
  onClick(aiuto, this, [this] { aiutoClick(); });
}

Tderiv::~Tderiv() = default;

// Stops a copy still pending from formactivate(), which would otherwise come due after the window
// has closed.
void Tderiv::FormClose() {
  Timer1->setEnabled(false);
}

void Tderiv::barsPlaced() {
  if (sottoCaption) sottoCaption->setGeometry(sotto->rect());
}

// Copies the model's state to the panels and controls and decides nothing itself. The secant's
// four panels and the differential's two are shown by separate flags, so either group can be
// visible without the other.
void Tderiv::showState() {
  const DerivPanels& p = model.panels;
  Panel4->setValue(p.derivative);
  Panel7->setValue(p.dy);
  Panel8->setValue(p.dx);
  Panel3->setValue(p.slope);
  Panel1->setValue(p.differential);
  Panel2->setValue(p.increment);
  for (ValuePanel* s : {Panel3, Panel4, Panel7, Panel8}) s->setVisible(p.secantShown);
  for (ValuePanel* s : {Panel1, Panel2}) s->setVisible(p.differentialShown);
  tipo->setEnabled(model.tipoEnabled);
  continua->setEnabled(model.continuaEnabled);
  aggiorna->setEnabled(model.aggiornaEnabled);
}

// Starts the drawing again with the current degree and abscissa; the aggiorna button calls it too.
// The reset yields two figures: one for the base picture, kept for later steps, and one drawn
// straight on the backing picture.
void Tderiv::formactivate() {
  if (bitmapCount() == 0) return;  // closed
  const DerivModel::Drawing d =
      model.reset(tipo->currentIndex(), pascissa->value(), width(), height(), measureTexts());
  {
    // The inner block ends this canvas before the picture is read by the timer or by a step.
    platform::Canvas pic(&picture());
    drawOn(pic, d.picture);
  }
  drawOn(backingCanvas(), d.window);
  showState();
  update();
  Timer1->setEnabled(true);  // copies the picture a moment later
}

void Tderiv::Timer1Timer() {
  // Switching itself off first makes the timer fire once for each formactivate(). The copy starts
  // at the left edge and is five ninths wide, so what was drawn further right stays.
  Timer1->setEnabled(false);
  if (bitmapCount() == 0) return;
  backingCanvas().draw(0, 0, picture());
  update();
}

// Updates the model and the readout but draws nothing: the new abscissa enters the figure when
// formactivate() reads the control again.
void Tderiv::pascissaClick() {
  model.abscissaClick(pascissa->value());
  ascissa->setText(mostraDecimi(pascissa->value(), 3));
  showState();
}

// The model is told that the degree changed, not which one it is; formactivate() reads the index
// when it next redraws.
void Tderiv::tipoChange() {
  model.degreeChange();
  showState();
  setFocus();  // no control keeps the focus
}

void Tderiv::continuaClick() {
  if (bitmapCount() == 0) return;
  const DerivModel::Step s = model.step(width(), height());
  if (s.drawn) {
    // The base picture goes first to cover the previous step's figure. The new figure is drawn on
    // the backing picture alone, so the base stays free of steps.
    backingCanvas().draw(0, 0, picture());
    drawOn(backingCanvas(), s.figure);
    update();
  }
  showState();
}

void Tderiv::showEvent(QShowEvent* event) {
  Tstrumento::showEvent(event);
  if (opened_) return;
  // Set before the drawing, so that showing the window again keeps the steps already made.
  opened_ = true;
  // Opening activates the window; a window standing alone does it here.
  if (!subWindow()) platform::guarded([this] { formactivate(); });
}

void Tderiv::keyPressEvent(QKeyEvent* event) {
  if (isEnterKey(event->key()))
    platform::guarded([this] { continuaClick(); });
  else
    Tstrumento::keyPressEvent(event);
}

}  // namespace calculus
