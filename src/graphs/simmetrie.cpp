/*
 * Lets the user choose a symmetry and its centre or axis, and keeps the choice in the shared
 * symmetry state. The radio button ids are the kind numbers, which tiposimClick turns into enabled
 * or disabled coordinates. FormActivate loads the stored state, from the constructor and at each
 * window activation. BitBtn1Click compares the shown values with the stored ones before it
 * overwrites them.
 */
#include "graphs/simmetrie.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/vgenerale.h"
#include "core/vgeneralestato.h"
#include "core/windowbuilders.h"
#include "graphs/funzxpoli.h"
#include "platform/hints.h"

namespace graphs {

namespace {

QLabel* label(QWidget* parent, const char* text, int x, int y) {
  QLabel* l = makePlainLabel(parent);
  l->setText(QString::fromLatin1(text));
  l->move(x, y);
  return l;
}

}  // namespace

Tsimm::Tsimm(QWidget* owner) : ProgramDialog(owner, {"simm", 330, 196}) {
  setHelpTopic(907);
  setModal(true);
  setWindowTitle(QStringLiteral(" Simmetrie"));

  tiposim = new QGroupBox(this);
  tiposim->setObjectName(QStringLiteral("tiposim"));
  tiposim->setGeometry(10, 8, 110, 150);
  platform::setHint(tiposim, QStringLiteral("tipo di simmetria"));
  auto* column = new QVBoxLayout(tiposim);
  kinds = new QButtonGroup(this);
  const char* items[] = {"P (x, y)", "x = cost", "y = cost", "y = x", "y = -x"};
  // The index becomes the button id and so the stored kind; the order of the items must match the
  // cases of symmetricImage, symmetryMark and centreControlsFor. For example \"y = x\" is 3, the
  // case that swaps X and Y.
  for (int i = 0; i < 5; ++i) {
    auto* b = new QRadioButton(QString::fromLatin1(items[i]), tiposim);
    column->addWidget(b);
    kinds->addButton(b, i);
    onClick(b, this, [this] { tiposimClick(); });
  }

  label(this, "x = ", 132, 22);
  Edit1 = makeReadout(this, {"Edit1", "0", 34});
  Edit1->move(160, 18);
  xzero = makeUpDown(this, {"xzero", -10, 10, 0});
  xzero->move(196, 18);
  platform::setHint(xzero, QStringLiteral("Xo"));
  label(this, "y =", 132, 58);
  Edit2 = makeReadout(this, {"Edit2", "0", 34});
  Edit2->move(160, 54);
  yzero = makeUpDown(this, {"yzero", -5, 5, 0});
  yzero->move(196, 54);
  platform::setHint(yzero, QStringLiteral("Yo"));
  onChange(xzero, this, [this] { Edit1->setText(QString::number(xzero->value())); });
  onChange(yzero, this, [this] { Edit2->setText(QString::number(yzero->value())); });

  centrasse = new QCheckBox(this);
  centrasse->setObjectName(QStringLiteral("centrasse"));
  centrasse->setGeometry(10, 166, 230, 22);

  addButtonColumn({240});
  bindHintMemory(fpoliDialogHints, &dialogFirstActivation[3]);
  useProgramCursor({xzero, yzero, tiposim, centrasse});
  FormActivate();
}

void Tsimm::FormActivate() {
  centrasse->setChecked(showSymmetryCentre);
  // A stored kind above 4 falls back to 0, since the button group returns null for an id it does
  // not hold and the next line would dereference it.
  const int kind = symmetryKind <= 4 ? symmetryKind : 0;
  kinds->button(kind)->setChecked(true);
  xzero->setValue(symmetryCentreX);
  yzero->setValue(symmetryCentreY);
  Edit1->setText(QString::number(xzero->value()));
  Edit2->setText(QString::number(yzero->value()));
  centrasse->setText(tableText(captionTexts, 138));
  // Checking a button from code emits no click, so the coordinates are enabled or disabled here
  // for the kind just loaded.
  tiposimClick();
}

bool Tsimm::event(QEvent* e) {
  const bool r = ProgramDialog::event(e);
  if (e->type() == QEvent::WindowActivate) FormActivate();
  return r;
}

void Tsimm::tiposimClick() {
  // With kind 1 only x can be changed, with kind 2 only y. A disabled up-down keeps its value, and
  // shown() still returns it.
  const CentreControls c = centreControlsFor(kinds->checkedId());
  Edit1->setEnabled(c.x);
  xzero->setEnabled(c.x);
  Edit2->setEnabled(c.y);
  yzero->setEnabled(c.y);
}

SymmetryParams Tsimm::shown() const {
  return {kinds->checkedId(), xzero->value(), yzero->value(), centrasse->isChecked()};
}

void Tsimm::BitBtn1Click() {
  const SymmetryParams p = shown();
  // This has to precede the stores: currentSymmetry() reads the variables assigned below, and a
  // later comparison would find no difference.
  symmetryImageReady = !symmetryChanged(p, currentSymmetry(), graphChanged);
  showSymmetryCentre = p.mark;
  symmetryKind = static_cast<Byte>(p.kind);
  // The ranges of the up-downs, -10 to 10 and -5 to 5, fit in eight signed bits.
  symmetryCentreX = static_cast<std::int8_t>(p.a);
  symmetryCentreY = static_cast<std::int8_t>(p.b);
  accept();
}

}  // namespace graphs
