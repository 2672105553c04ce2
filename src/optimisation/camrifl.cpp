/*
 * The constructor creates the model, copies its range and texts into the up-down, the bar and the
 * value labels, and paints the window in full. After that, each change of the up-down passes
 * through the model and renews the moving parts and the value labels. The bitmaps are not computed
 * again on a step, because neither depends on the position of O.
 */
#include "optimisation/camrifl.h"

#include <QFrame>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"

namespace optimisation {

QPointer<Tcrifle> crifle;

Tcrifle::Tcrifle(QWidget* owner) : OptimisationWindow(kCrifle, owner) {
  presi = mainUpDown;
  setHintRow(presi, criflePresiHintRow);
  setHintRow(aiuto, crifleAiutoHintRow);

  model.create(W(), H());
  presi->setRange(model.presi.min, model.presi.max);
  presi->setValue(model.presi.position);

  // The bottom bar: the formula and the data, the status line.
  Panel3 = barPanel("Panel3", criflePanel3, 10, 125);
  barBevel("Bevel2", 144);
  // These three texts hold lengths that the model fixes in create(), so writeLabels() leaves them
  // out.
  Panel4 = barPanel("Panel4", model.Panel4, 160, 80);
  Panel5 = barPanel("Panel5", model.Panel5, 247, 80);
  Panel6 = barPanel("Panel6", model.Panel6, 334, 80);
  barBevel("Bevel3", 424);
  Panel7 = barPanel("Panel7", criflePanel7, 437, 80);
  Panel8 = barPanel("Panel8", criflePanel8, 524, 80);
  barBevel("Bevel4", 614);
  statusLabelAt(624);

  // The value labels inside their raised frame.
  Bevel1 = valueFrame();
  Label8 = valueLabel("Label8", Colour::white);
  Label9 = valueLabel("Label9", Colour::white);
  Label10 = valueLabel("Label10", Colour::white);
  Label11 = valueLabel("Label11", Colour::white);
  Label12 = valueLabel("Label12", Colour::aqua);
  Label13 = valueLabel("Label13", Colour::fuchsia);
  Label14 = valueLabel("Label14", Colour::white);
  Label15 = valueLabel("Label15", Colour::yellow);
  writeLabels();
  const int h = measure().height("A", TextFont::bold) + 4;
  // The places are worked out once, from the widths of the starting texts of Label8 and Label11;
  // later steps change the texts and do not call the layout again.
  const auto l = model.layout(measure(), measure().width(model.Label8, TextFont::bold),
                              measure().width(model.Label11, TextFont::bold), h);
  placeValueLabels({Label8, Label9, Label10, Label11, Label12, Label13, Label14, Label15}, Bevel1,
                   l);

  finishFrame();
  // Connected after setValue, so the starting position does not count as a step and the labels
  // keep their first form.
  onChange(presi, this, [this] { presiClick(); });
  FormPaint();
}

void Tcrifle::writeLabels() {
  setText(Label8, model.Label8);
  setText(Label9, model.Label9);
  setText(Label10, model.Label10);
  setText(Label11, model.Label11);
  setText(Label12, model.Label12);
  setText(Label13, model.Label13);
  setText(Label14, model.Label14);
  setText(Label15, model.Label15);
}

void Tcrifle::FormPaint() {
  if (isClosing()) return;
  paintBitmaps(model.figureBitmap(measure()), model.graphBitmap(measure()),
               model.movingParts(measure()));
}

void Tcrifle::ricalcola() {
  if (isClosing()) return;
  // The model must move first, since both the moving parts and the label texts are read from it;
  // the window is shown last, when all of them agree.
  model.presiClick(presi->value());
  paintMovingParts(model.movingParts(measure()));
  writeLabels();
  showWindow();
}

}  // namespace optimisation
