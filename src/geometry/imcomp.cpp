/*
 * Builds the component dialog around its own form, read from the model, so that edits reach the
 * model only when OK commits them. The arrows change the form's fields and a radio click changes
 * which of them are enabled; both then repaint the widgets from the form. The form must be filled
 * before the rows are built, because binding a row shows its field at once.
 */
#include "geometry/imcomp.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/guardedhandlers.h"
#include "platform/win1252.h"

namespace geometry {

Tcompo::Tcompo(QWidget* owner, CartesModel& model, DialogHintMemory& hints)
    : ProgramDialog(owner, {"compo", 346, 384}), model_(model) {
  form = openCompo(model);
  const VectorDialogTexts t = compoTexts();
  auto q = [](const std::string& s) { return platform::fromWin1252(s); };
  setWindowTitle(q(t.caption));
  addButtonColumn({250});
  BitBtn3->hide();
  setHelpTopic(822);
  QFont bold = font();
  bold.setBold(true);
  bold.setPixelSize(11);
  setFont(bold);

  tipodati = new QGroupBox(q(t.kindCaption), this);
  tipodati->setObjectName(QStringLiteral("tipodati"));
  tipodati->setGeometry(12, 8, 226, 74);
  auto* col = new QVBoxLayout(tipodati);
  for (int i = 0; i < 2; ++i) {
    auto* b = new QRadioButton(q(t.kinds[static_cast<std::size_t>(i)]), tipodati);
    kinds[static_cast<std::size_t>(i)] = b;
    col->addWidget(b);
    onClick(b, this, [this, i] { tipodatiClick(i); });
  }
  kinds[form.dataKind == 0 ? 0 : 1]->setChecked(true);

  auto group = [&](const std::string& caption, int top) {
    auto* l = new QLabel(q(caption), this);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(16, top, 220, 18);
  };
  group(t.firstVector, 96);
  group(t.secondVector, 240);
  buildVectorRows(this, {{"xv1f", "xv2f"}, {"yv1f", "yv2f"}, "Vx =", "Vy =", {120, 264}, 130}, form,
                  t, updowns, x, y, modulus, angle);
  useProgramCursor({x[0].updown, y[0].updown, x[1].updown, y[1].updown});
  bindHintMemory(hints);
  Mostra->setText(q(t.showHintsItem));
}

// Repaints both vectors whole, since a change of kind flips the enabled state of all eight fields
// while their positions stay.
void Tcompo::refresh() {
  for (std::size_t i = 0; i < 2; ++i)
    for (VectorField* f : {&x[i], &y[i], &modulus[i], &angle[i]}) f->refresh();
}

void Tcompo::tipodatiClick(int kind) {
  form.chooseKind(kind);
  refresh();
}

// Commits before accept, so the model is up to date when the dialog closes with its accepted
// result.
void Tcompo::BitBtn1Click() {
  commitCompo(form, model_);
  accept();
}

}  // namespace geometry
