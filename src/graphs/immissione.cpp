/*
 * Builds the one-function entry dialog from its record: the constructor places the frame, label
 * and edit, then hands the edit to the EntryDialog base together with the mode, slot and stored
 * text it belongs to.
 */
#include "graphs/immissione.h"

#include <QFrame>
#include <QLabel>

#include "core/guardedhandlers.h"

namespace graphs {

Timmissione::Timmissione(QWidget* owner, std::string& storedText, DialogHintMemory& hints,
                         const OneFunctionEntry& entry)
    : EntryDialog(owner, {entry.name, entry.helpTopic, 404, 162}) {
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(8, 8, 300, 146);
  // Goes to the bottom of the stacking order, so that it cannot cover controls that already exist.
  bevel->lower();
  auto* y = new QLabel(QStringLiteral("y ="), this);
  y->setTextFormat(Qt::PlainText);
  y->setGeometry(18, 34, 28, 22);
  nome = makeFunctionEdit(entry.editName, {46, 32, 252, 26});
  if (entry.typingHidesError)
    onSignal(nome, &QLineEdit::textEdited, this, [this] { nascondiErrore(); });
  if (entry.grid) makeRetic(18, 72);
  Label1->move(18, 110);
  addField({nome, entry.mode, entry.slot, &storedText});

  preparaDialogo(hints, nullptr, entry.hints);
}

}  // namespace graphs
