/*
 * Fills a modal dialog from the shared roto-translation state and writes it back on OK. The
 * constructor builds three pairs of read-out and up-down, wires each up-down to its read-out, then
 * calls FormActivate to load the stored values. Every later window activation loads them again, so
 * values not yet confirmed are replaced. BitBtn1Click reads the controls through shown(), sets
 * rotoImageReady and only then stores.
 */
#include "graphs/rototrasl.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "core/windowbuilders.h"
#include "graphs/funzpara.h"
#include "platform/hints.h"

namespace graphs {

namespace {

QLabel* label(QWidget* parent, const QString& text, int x, int y) {
  QLabel* l = makePlainLabel(parent);
  l->setText(text);
  l->move(x, y);
  return l;
}

}  // namespace

Trota::Trota(QWidget* owner) : ProgramDialog(owner, {"rota", 300, 160}) {
  setHelpTopic(910);
  setModal(true);

  label(this, QStringLiteral("O'x = "), 12, 22);
  orix = makeReadout(this, {"orix", "0", 34});
  orix->move(56, 18);
  porix = makeUpDown(this, {"porix", -5, 5, 0});
  porix->move(92, 18);
  platform::setHint(porix, QStringLiteral("ascissa di O'"));
  label(this, QStringLiteral("O'y ="), 12, 58);
  oriy = makeReadout(this, {"oriy", "0", 34});
  oriy->move(56, 54);
  poriy = makeUpDown(this, {"poriy", -5, 5, 0});
  poriy->move(92, 54);
  platform::setHint(poriy, QStringLiteral("ordinata di o'"));
  // The letter a of the Symbol font shows alpha.
  label(this, QStringLiteral("\u03b1\u00b0 = "), 12, 94);
  edangolo = makeReadout(this, {"edangolo", "0", 40});
  edangolo->move(56, 90);
  // The angle stays within 0 to 359, so a full turn is held as 0.
  pangolo = makeUpDown(this, {"pangolo", 0, 359, 0, true});
  pangolo->move(98, 90);
  platform::setHint(pangolo, QStringLiteral("angolo di rotazione"));
  onChange(porix, this, [this] { orix->setText(QString::number(porix->value())); });
  onChange(poriy, this, [this] { oriy->setText(QString::number(poriy->value())); });
  onChange(pangolo, this, [this] { edangolo->setText(QString::number(pangolo->value())); });

  nassi = new QCheckBox(this);
  nassi->setObjectName(QStringLiteral("nassi"));
  nassi->setGeometry(12, 126, 180, 22);

  addButtonColumn({210});
  bindHintMemory(parametricDialogHints, &dialogFirstActivation[2]);
  useProgramCursor({porix, poriy, pangolo, nassi});
  FormActivate();
}

void Trota::FormActivate() {
  nassi->setChecked(rotoNewAxes);
  porix->setValue(rotoOriginX);
  poriy->setValue(rotoOriginY);
  pangolo->setValue(rotoAngle);
  // The read-outs are written directly because a QSpinBox set to the value it already has reports
  // no change, and the handlers would not run.
  orix->setText(QString::number(porix->value()));
  oriy->setText(QString::number(poriy->value()));
  edangolo->setText(QString::number(pangolo->value()));
  setWindowTitle(tableText(captionTexts, 139));
  nassi->setText(tableText(captionTexts, 140));
}

bool Trota::event(QEvent* e) {
  // The base class handles the event first; the controls are then reloaded whatever it returned.
  const bool r = ProgramDialog::event(e);
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return r;
}

RotoParams Trota::shown() const {
  return {porix->value(), poriy->value(), pangolo->value(), nassi->isChecked()};
}

void Trota::BitBtn1Click() {
  const RotoParams p = shown();
  // The comparison must come before the assignments below: currentRoto() reads the same variables,
  // and after them it would always equal p.
  rotoImageReady = !rotoChanged(p, currentRoto(), rotoGraphChanged);
  rotoNewAxes = p.newAxes;
  // The up-downs keep the origin within -5 to 5, so the narrowing to eight bits loses nothing.
  rotoOriginX = static_cast<std::int8_t>(p.originX);
  rotoOriginY = static_cast<std::int8_t>(p.originY);
  rotoAngle = p.angle;
  accept();
}

}  // namespace graphs
