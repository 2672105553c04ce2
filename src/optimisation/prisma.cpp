/*
 * Runs the prism window on top of a PrismModel. The constructor builds the controls from the
 * model's values; after that a step of the up-down goes to the model, then to the labels, then
 * into the off-screen figure bitmap and at last to the window. An activation repeats the drawing
 * without recomputing. FormPaint just transfers the bitmap, so the figure must have been drawn
 * into it before.
 */
#include "optimisation/prisma.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"

namespace optimisation {

QPointer<Tprism> prism;

namespace {

void colourText(QLabel* l, QColor c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

}  // namespace

Tprism::Tprism(QWidget* owner) : OptimisationWindow(kPrism, owner) {
  // The same control as the base's mainUpDown under a second name, not another up-down.
  presi = mainUpDown;
  // The range, the position and the texts below are read from the model, so it is created first.
  model.create(W(), H());
  presi->setRange(model.presi.min, model.presi.max);
  presi->setValue(model.presi.position);
  setHintRow(presi, prismPresiHintRow);
  setHintRow(aiuto, prismAiutoHintRow);

  // The read-only edit of the angle stands before its up-down.
  angolo = readout("angolo", QString::fromLatin1(model.angolo.c_str()), prismPresiHintRow);
  // Inserting before the first action of the bar puts the edit ahead of the up-down that the base
  // has added.
  ToolBar1->insertWidget(ToolBar1->actions().value(0), angolo);
  normale = toolButton("normale", 9, prismNormaleHintRow, true);
  addToBar(normale);
  useProgramCursor({normale});
  statusLabelAt(4);

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Raised);
  Bevel2 = new QFrame(this);
  Bevel2->setObjectName(QStringLiteral("Bevel2"));
  Bevel2->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  Label1 = valueLabel("Label1", Colour::black, TextFont::symbol);
  Label2 = valueLabel("Label2", Colour::black);
  Label3 = valueLabel("Label3", Colour::black);
  Label5 = valueLabel("Label5", Colour::black);
  Label7 = valueLabel("Label7", Colour::black, TextFont::symbol);
  Label8 = valueLabel("Label8", Colour::black);
  Label9 = valueLabel("Label9", Colour::black, TextFont::symbol);
  Label10 = valueLabel("Label10", Colour::black);
  Label11 = valueLabel("Label11", Colour::black, TextFont::symbol);
  setText(Label1, prismLabel1);
  setText(Label7, prismLabel7);
  setText(Label9, prismLabel9);
  setText(Label10, prismLabel10);
  setText(Label11, prismLabel11);
  writeLabels();
  // The design colour of the labels of d is black until the first step.
  colourText(Label7, colours::black);
  colourText(Label8, colours::black);
  const int h = measure().height("A", TextFont::bold) + 4;
  const auto l = model.layout(measure(), h);
  // The order must match that of Layout::labels, since the places are assigned by index.
  QLabel* labels[] = {Label1, Label2, Label3, Label5, Label7, Label8, Label9, Label10, Label11};
  for (std::size_t i = 0; i < l.labels.size(); ++i) place(labels[i], l.labels[i]);
  Bevel1->setGeometry(l.bevel1.left, l.bevel1.top, l.bevel1.width, l.bevel1.height);
  // The layout gives this line a height of 0, so its 2 pixels are set here.
  Bevel2->setGeometry(l.bevel2.left, l.bevel2.top, l.bevel2.width, 2);

  finishFrame(colours::silver);
  presi->setFocus(Qt::OtherFocusReason);  // its own arrow keys step it
  // Connected after the range and position are set, so that setting them cannot start presiClick
  // before the labels and bitmaps exist.
  onChange(presi, this, [this] { presiClick(); });
  // The picture of the first activation, also before the window is active.
  drawInto(figureBitmap(), model.figure(measure(), normale->isChecked(), false));
  FormPaint();
}

void Tprism::writeLabels() {
  angolo->setText(QString::fromLatin1(model.angolo.c_str()));
  setText(Label2, model.Label2);
  setText(Label3, model.Label3);
  setText(Label5, model.Label5);
  setText(Label8, model.Label8);
  const QColor d = model.dRed ? colours::red : colours::black;
  colourText(Label7, d);
  colourText(Label8, d);
}

void Tprism::formactivate() {
  if (isClosing()) return;
  runFullRedraw(
      this,
      [this] { drawInto(figureBitmap(), model.figure(measure(), normale->isChecked(), false)); },
      [this] { FormPaint(); });
}

void Tprism::presiClick() {
  if (isClosing()) return;
  // The model goes first: the labels and the figure both read the quantities it recomputes here.
  model.presiClick(presi->value());
  writeLabels();
  drawInto(figureBitmap(), model.figure(measure(), normale->isChecked(), true));
  FormPaint();
}

void Tprism::FormPaint() {
  drawBitmapsOnWindow();
  showWindow();
}

}  // namespace optimisation
