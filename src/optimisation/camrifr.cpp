/*
 * Joins the refraction model to its controls: a control's value goes into the model, the model
 * recomputes texts and pictures, and the window shows them. A step of `presi` redraws the moving
 * parts over the stored bitmaps, while `aggiorna` rebuilds the bitmaps too, since the curve
 * depends on the speed in effect. The constructor fills the model first, because ranges, panel
 * texts and label places are read from it.
 */
#include "optimisation/camrifr.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "platform/win1252.h"

namespace optimisation {

QPointer<Tcrifra> crifra;

Tcrifra::Tcrifra(QWidget* owner) : OptimisationWindow(kCrifra, owner) {
  presi = mainUpDown;
  model.create(W(), H());
  // The range goes in before the value because a spin box clamps what it is given: at H = 600 the
  // model starts at 120, which the table's range 0..100 would cut to 100.
  presi->setRange(model.presi.min, model.presi.max);
  presi->setValue(model.presi.position);
  setHintRow(presi, crifraPresiHintRow);
  setHintRow(aiuto, crifraAiutoHintRow);

  veloci = readout("veloci", QString::number(model.pveloci.position), crifraVelociHintRow);
  pveloci = upDown("pveloci", crifraMinSpeed, crifraMaxSpeed, model.pveloci.position,
                   crifraVelociHintRow);
  aggiorna = toolButton("aggiorna", 3, crifraAggiornaHintRow);
  addToBar(veloci);
  addToBar(pveloci);
  addToBar(aggiorna);
  useProgramCursor({aggiorna, pveloci});

  Panel3 = barPanel("Panel3", crifraPanel3, 10, 150);
  barBevel("Bevel2", 169);
  Panel4 = barPanel("Panel4", model.Panel4, 180, 80);
  Panel5 = barPanel("Panel5", model.Panel5, 268, 90);
  Panel6 = barPanel("Panel6", model.Panel6, 368, 80);
  barBevel("Bevel3", 457);
  Panel7 = barPanel("Panel7", model.Panel7, 474, 190);
  barBevel("Bevel4", 675);
  statusLabelAt(680);

  // Made before the labels so that they lie above it: Qt stacks later siblings on top.
  Bevel1 = valueFrame();
  Label8 = valueLabel("Label8", Colour::white);
  Label9 = valueLabel("Label9", Colour::white);
  Label10 = valueLabel("Label10", Colour::white);
  Label11 = valueLabel("Label11", Colour::white);
  Label12 = valueLabel("Label12", Colour::aqua);
  Label17 = valueLabel("Label17", Colour::white);
  Label13 = valueLabel("Label13", Colour::fuchsia);
  Label14 = valueLabel("Label14", Colour::white);
  Label15 = valueLabel("Label15", Colour::yellow);
  writeLabels();
  const int h = measure().height("A", TextFont::bold) + 4;
  const auto l = model.layout(measure(), measure().width(model.Label8, TextFont::bold),
                              measure().width(model.Label11, TextFont::bold), h);
  placeValueLabels({Label8, Label9, Label10, Label11, Label12, Label17, Label13, Label14, Label15},
                   Bevel1, l);

  finishFrame();
  // Connected after the start values are set, so filling the controls does not count as a step and
  // Label14 keeps its first form.
  onChange(presi, this, [this] { presiClick(); });
  onChange(pveloci, this, [this] { pvelociClick(); });
  onClick(aggiorna, this, [this] { aggiornaClick(); });
  FormPaint();
}

void Tcrifra::writeLabels() {
  setText(Label8, model.Label8);
  setText(Label9, model.Label9);
  setText(Label10, model.Label10);
  setText(Label11, model.Label11);
  setText(Label12, model.Label12);
  setText(Label17, model.Label17);
  setText(Label13, model.Label13);
  setText(Label14, model.Label14);
  setText(Label15, model.Label15);
}

void Tcrifra::pvelociClick() {
  model.pvelociClick(pveloci->value());
  veloci->setText(QString::number(model.pveloci.position));
  Panel7->setText(platform::fromWin1252(model.Panel7));
  Panel7->resize(std::max(190, Panel7->sizeHint().width()), Panel7->height());
}

void Tcrifra::aggiornaClick() {
  model.aggiorna();
  writeLabels();
  FormPaint();
}

void Tcrifra::FormPaint() {
  if (isClosing()) return;
  paintBitmaps(model.figureBitmap(measure()), model.graphBitmap(measure()),
               model.movingParts(measure()));
}

void Tcrifra::ricalcola() {
  if (isClosing()) return;
  model.presiClick(presi->value());
  // Copies the bitmaps back first, which wipes the former path and marker; the model must already
  // hold the new ON.
  paintMovingParts(model.movingParts(measure()));
  writeLabels();
  showWindow();
}

}  // namespace optimisation
