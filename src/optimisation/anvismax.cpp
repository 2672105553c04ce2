/*
 * The window ties the model's numbers and pictures to the widgets. The up-down's value goes into
 * the model, which recomputes the angle and the texts; the labels are then rewritten and the
 * window painted. The two bitmaps depend on the client size and the fixed heights, not on the
 * distance, so a step reuses them and a resize makes them again.
 */
#include "optimisation/anvismax.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QResizeEvent>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "platform/fonts.h"
#include "platform/services.h"

namespace optimisation {

QPointer<Tvisione> visione;

Tvisione::Tvisione(QWidget* owner) : OptimisationWindow(kVisione, owner) {
  sposta = mainUpDown;
  // The model comes first: the up-down takes its range and position from it, and the label texts
  // written further down are its work too.
  model.create(W(), H(), platform::screenHeight());
  sposta->setRange(model.sposta.min, model.sposta.max);
  sposta->setValue(model.sposta.position);
  setHintRow(sposta, visioneSpostaHintRow);
  setHintRow(aiuto, visioneAiutoHintRow);
  aiuto->setAutoRaise(true);
  piatto = addPiatto({ToolBar1});

  // The box of the values.
  Panel3 = new QFrame(this);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel3->setAutoFillBackground(true);
  {
    QPalette p = Panel3->palette();
    p.setColor(QPalette::Window, colours::black);
    Panel3->setPalette(p);
  }
  Panel3->resize(visionePanel3Width, visionePanel3Height);
  Label2 = valueLabel("Label2", Colour::yellow, TextFont::symbol, Panel3);
  Label3 = valueLabel("Label3", Colour::white, TextFont::plain, Panel3);
  Label4 = valueLabel("Label4", Colour::white, TextFont::plain, Panel3);
  Label5 = valueLabel("Label5", Colour::white, TextFont::plain, Panel3);
  Label2->move(17, 20);
  Label3->move(18, 44);
  for (QLabel* l : {Label4, Label5}) l->setAlignment(Qt::AlignCenter);

  // The formula in the bottom bar, alpha in the Symbol font before it.
  Panel1 = makePlainLabel(sotto, "Panel1");
  Panel1->setAutoFillBackground(true);
  {
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, colours::black);
    p.setColor(QPalette::WindowText, colours::white);
    Panel1->setPalette(p);
  }
  Panel1->setFont(platform::toQFont(graphs::canvasFont(TextFont::bold, Colour::white)));
  Panel1->setText(QString::fromLatin1(visionePanel1));
  // The width is at least 220 and grows with the text; the bevel and the status line are placed
  // from the resulting right edge. The blanks that begin the text leave room for Label1.
  Panel1->setGeometry(24, labelTop, std::max(220, Panel1->sizeHint().width()), labelHeight);
  Label1 = valueLabel("Label1", Colour::white, TextFont::symbol, Panel1);
  setText(Label1, visioneLabel1);
  Label1->move(4, 1);
  barBevel("Bevel2", Panel1->x() + Panel1->width() + 8);
  statusLabelAt(Panel1->x() + Panel1->width() + 20);

  writeLabels();
  placePanel3();
  finishFrame();
  // Connected after the range and value are set, so that those settings do not start a recompute
  // while the labels are still missing.
  onChange(sposta, this, [this] { spostaClick(); });
  // The two bitmaps, once for the life of the window.
  drawBitmaps();
  FormPaint();
  // Until this is set, resizeEvent goes no further than the base class, since the labels and
  // bitmaps it works on may not exist yet.
  built_ = true;
}

void Tvisione::writeLabels() {
  setText(Label2, model.Label2);
  setText(Label3, model.Label3);
  setText(Label4, model.Label4);
  setText(Label5, model.Label5);
  // At least 65 wide, so that a short text is centred in the box by the alignment set in the
  // constructor.
  Label4->setGeometry(16, 76, std::max(65, Label4->width()), Label4->height());
  Label5->setGeometry(16, 108, std::max(65, Label5->width()), Label5->height());
}

void Tvisione::placePanel3() {
  const Point at = model.panel3At();
  Panel3->move(at.x, at.y);
}

void Tvisione::drawBitmaps() {
  drawInto(figureBitmap(), model.figureBitmap(measure()));
  drawInto(graphBitmap(), model.graphBitmap(measure()));
}

void Tvisione::FormPaint() {
  if (isClosing()) return;
  // The bitmaps go first: they cover the lines, the marker and the letter of the previous
  // position, and the new ones are drawn on top.
  drawBitmapsOnWindow();
  drawOnWindow(model.movingParts(measure()));
  showWindow();
}

void Tvisione::ricalcola() {
  if (isClosing()) return;
  model.spostaClick(sposta->value());
  writeLabels();
  FormPaint();
}

void Tvisione::resizeEvent(QResizeEvent* event) {
  OptimisationWindow::resizeEvent(event);
  // The model still holds the previous size here, so an event that brings no new size costs no
  // redrawing.
  if (!built_ || isClosing() || (W() == model.W && H() == model.H)) return;
  // The order matters: the pictures are computed from the model's size, so it must be updated
  // before the new bitmaps are drawn and the box is placed.
  model.resize(W(), H());
  makeBitmaps();
  drawBitmaps();
  placePanel3();
  // What the larger picture held outside the new bitmaps goes black.
  if (!backingImage().isNull()) backingImage().fill(colours::black);
  FormPaint();
}

}  // namespace optimisation
