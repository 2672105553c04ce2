/*
 * Runs the windows of the inscribed-figure problems: the record given to the constructor sets up
 * the model, the value labels and the bottom bar, and the five subclasses differ only in that
 * record. A change of the up-down goes through ricalcola(), which hands the position to the model,
 * writes the labels it computed and repaints. Painting has two layers: the graph bitmap, redrawn
 * on activation or resize, and over it the figure and the marker, drawn afresh by FormPaint(). The
 * constructor must fill the model before it writes labels or paints.
 */
#include "optimisation/inscribed.h"

#include <QFrame>
#include <QLabel>
#include <QResizeEvent>
#include <QSpinBox>
#include <QToolButton>
#include <cstring>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/windowbuilders.h"
#include "optimisation/qusuqumath.h"
#include "optimisation/retinscrittomath.h"
#include "optimisation/rettangolomath.h"
#include "optimisation/trainscrittomath.h"
#include "optimisation/trinscrittomath.h"
#include "platform/services.h"

namespace optimisation {

QPointer<Tretinsc> retinsc;
QPointer<Ttrinsc> trinsc;
QPointer<Ttrainsc> trainsc;
QPointer<Trettang> rettang;
QPointer<Tquinqu> quinqu;

Tretinsc::Tretinsc(QWidget* owner) : InscribedWindow(retinscrittoProblem(), owner) {}
Ttrinsc::Ttrinsc(QWidget* owner) : InscribedWindow(trinscrittoProblem(), owner) {}
Ttrainsc::Ttrainsc(QWidget* owner) : InscribedWindow(trainscrittoProblem(), owner) {}
Trettang::Trettang(QWidget* owner) : InscribedWindow(rettangoloProblem(), owner) {}
Tquinqu::Tquinqu(QWidget* owner) : InscribedWindow(qusuquProblem(), owner) {}

namespace {

// The widget filled with its background and its text in the given colour.
void fill(QWidget* w, QColor background, QColor text) {
  paintWindow(w, background, text);
  w->setAutoFillBackground(true);
}

}  // namespace

// The model keeps a pointer to the record, so the record must outlive the window.
InscribedWindow::InscribedWindow(const InscribedProblem& problem, QWidget* owner)
    : OptimisationWindow(problem.k, owner), model(problem) {
  sposta = mainUpDown;
  setHintRow(sposta, problem.spostaHintRow);
  setHintRow(aiuto, inscribedAiutoHintRow);
  model.create(W(), H(), platform::screenWidth());
  // The range goes in before the value, because QSpinBox clamps a value to the range it has at
  // that moment.
  sposta->setRange(model.sposta.min, model.sposta.max);
  sposta->setValue(model.sposta.position);

  // The bottom bar: the two formulas and the status label, or the status
  // in the bar itself.
  const FormulaBar& bar = problem.bar;
  if (bar.panel1) {
    Panel1 = barPanel("Panel1", bar.panel1, bar.panel1Left, bar.panel1Width);
    fill(Panel1, colours::black, colours::lime);
    barBevel("Bevel2", bar.bevel2Left);
    Panel2 = barPanel("Panel2", bar.panel2, bar.panel2Left, bar.panel2Width);
    fill(Panel2, colours::black, colours::aqua);
    barBevel("Bevel1", bar.bevel1Left);
  }
  // The label must exist before finishFrame(), which installs the hint hook only when statusLine
  // is set.
  statusLabelAt(bar.statusLeft);

  // The black panel under the control bar.
  Panel3 = new QFrame(this);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setFrameStyle(QFrame::NoFrame);
  fill(Panel3, colours::black, colours::black);

  // The panel of values.
  valuePanel = new QFrame(this);
  valuePanel->setObjectName(QString::fromLatin1(problem.valuePanel));
  valuePanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  valuePanel->setLineWidth(2);
  fill(valuePanel, colours::silver, colours::black);
  valuePanel->resize(inscribedPanelWidth, problem.panelHeight);
  for (const InscribedLabel& l : problem.labels) {
    QLabel* label = valueLabel(l.name, l.colour, TextFont::bold, valuePanel);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    labels.push_back(label);
  }
  writeLabels();

  // The bars get their height and place here, and placePanels() needs them for the top of Panel3.
  finishFrame();
  placePanels();
  // Connected after the setValue() above, so that filling in the first position does not start a
  // recompute while the labels are still missing.
  onChange(sposta, this, [this] { spostaClick(); });
  FormPaint();
  built_ = true;
}

QLabel* InscribedWindow::label(const char* name) const {
  const auto& rows = model.problem->labels;
  for (std::size_t i = 0; i < rows.size() && i < labels.size(); ++i)
    if (std::strcmp(rows[i].name, name) == 0) return labels[i];
  return nullptr;
}

void InscribedWindow::writeLabels() {
  const auto& rows = model.problem->labels;
  for (std::size_t i = 0; i < labels.size() && i < model.labels.size(); ++i) {
    // setText() shrinks the label to its text, so place() has to follow it to bring back the
    // minimum width of 65 or 81.
    setText(labels[i], model.labels[i]);
    const InscribedLabel& l = rows[i];
    place(labels[i], {l.left, l.top, l.wide ? inscribedWideLabelWidth : inscribedLabelWidth, 0});
  }
}

void InscribedWindow::placePanels() {
  const Point at = model.valuePanelAt();
  valuePanel->move(at.x, at.y);
  const Rect& r = model.problem->panel3;
  Panel3->setGeometry(r.left, barrasotto->y() + barrasotto->height(), r.width, r.height);
}

void InscribedWindow::drawGraphBitmap() {
  drawInto(graphBitmap(), model.graphBitmap(measure()));
}

void InscribedWindow::FormActivate() {
  if (isClosing()) return;
  if (frame().staticDrawing == StaticDrawing::FirstActivation)
    activatePendingRedraw(
        firstActivation_, this, [this] { drawGraphBitmap(); }, nullptr);
  else
    drawGraphBitmap();
  // FormPaint puts the graph bitmap on the window, beside the cleared half.
  drawOnWindow(model.clearFigureHalf());
  FormPaint();
}

void InscribedWindow::FormPaint() {
  if (isClosing()) return;
  // The fresh copy of the graph bitmap wipes the old marker, so it must come before the model's
  // picture.
  drawBitmapsOnWindow();
  drawOnWindow(model.paint(measure()));
  showWindow();
}

void InscribedWindow::ricalcola() {
  if (isClosing()) return;
  model.spostaClick(sposta->value());
  writeLabels();
  FormPaint();
}

void InscribedWindow::resizeEvent(QResizeEvent* event) {
  OptimisationWindow::resizeEvent(event);
  // built_ stays false until the constructor ends, so a resize during it does not touch panels
  // that do not exist yet.
  if (!built_ || isClosing() || (W() == model.W && H() == model.H)) return;
  model.resize(W(), H());
  // The new bitmaps are black, so the graph has to be drawn again at once.
  makeBitmaps();
  drawGraphBitmap();
  placePanels();
  // What the larger picture held outside the new drawing goes black.
  if (!backingImage().isNull()) backingImage().fill(colours::black);
  FormPaint();
}

}  // namespace optimisation
