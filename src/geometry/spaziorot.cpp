/*
 * Builds the dialog's controls in code and keeps a CuborotForm between them and the caller's
 * settings. The constructor makes three like rows, loads the form from the settings, shows it, and
 * connects the signals last. From then on a handler changes the form, and the sense handlers let
 * showForm bring the controls back in line with it. The settings are held by reference, so they
 * have to outlive the dialog; BitBtn1Click is where they are written.
 */
#include "geometry/spaziorot.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include "core/guardedhandlers.h"
#include "core/windowbuilders.h"
#include "platform/hints.h"
#include "platform/win1252.h"

namespace geometry {

namespace {

QString text(const std::string& win1252) {
  return platform::fromWin1252(win1252);
}

const char* const groupNames[] = {"prima", "seconda", "terza"};
const char* const editNames[] = {"eprima", "eseconda", "eterza"};
const char* const upDownNames[] = {"pprima", "pseconda", "pterza"};

}  // namespace

Tcuborot::Tcuborot(QWidget* owner, RotationSettings& settings, DialogHintMemory& hints)
    : ProgramDialog(owner, {"cuborot", 312, 301}), settings_(settings) {
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  const CuborotTexts t = cuborotTexts(language);
  setWindowTitle(text(t.caption));

  auto* bevel = new QFrame(this);
  bevel->setObjectName(QStringLiteral("Bevel1"));
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(8, 8, 208, 285);

  const QIcon clockwiseIcon = svgIcon(QStringLiteral(":/images/ruotaoraria.svg"));
  const QIcon anticlockwiseIcon = svgIcon(QStringLiteral(":/images/ruotaantioraria.svg"));
  std::vector<QWidget*> cursorControls;
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Rows start at 14, 107 and 200; the last group ends at 286, inside the bevel's lower edge at
    // 293.
    const int top = 14 + 93 * i;
    QGroupBox* g = groups[k] = new QGroupBox(text(t.rotationTitles[k]), this);
    g->setObjectName(QString::fromLatin1(groupNames[i]));
    g->setGeometry(16, top, 110, 86);
    axisGroups_[k] = new QButtonGroup(this);
    for (int j = 0; j < 3; ++j) {
      auto* r = new QRadioButton(text(t.axisItems[static_cast<std::size_t>(j)]), g);
      r->setGeometry(8, 18 + 21 * j, 96, 20);
      // The id is the axis number itself, so checkedId() can go into axisItem unchanged.
      axisGroups_[k]->addButton(r, j);
      axisItems[k][static_cast<std::size_t>(j)] = r;
    }
    QLineEdit* e = edits[k] = makeReadout(this, {editNames[i], "0", 26});
    e->setStyleSheet(
        QStringLiteral("QLineEdit { background: black; color: white; font-weight: bold; }"));
    e->setAlignment(Qt::AlignCenter);
    e->setGeometry(134, top + 34, 26, 22);
    QSpinBox* u = updowns[k] = makeUpDown(this, {upDownNames[i], 0, 3, 0, true});
    u->move(160, top + 34);
    u->resize(u->width(), 22);
    platform::setHint(e, text(t.turnsHint));
    platform::setHint(u, text(t.turnsHint));

    QToolButton* d = clockwise[k] = new QToolButton(this);
    d->setObjectName(QStringLiteral("rota%1d").arg(i + 1));
    QToolButton* s = anticlockwise[k] = new QToolButton(this);
    s->setObjectName(QStringLiteral("rota%1s").arg(i + 1));
    d->setIcon(clockwiseIcon);
    s->setIcon(anticlockwiseIcon);
    for (QToolButton* b : {d, s}) {
      // They are not an exclusive pair in Qt, because both may be up; the form keeps them from
      // both being down.
      b->setCheckable(true);
      // A button down shows sunken and lighter, one up raised.
      b->setStyleSheet(QStringLiteral(
          "QToolButton { background: #c0c0c0; border: 2px outset #e0e0e0; }"
          "QToolButton:checked { background: #ffffff; border: 2px inset #808080; }"));
      b->setIconSize(QSize(16, 16));
      b->resize(28, 26);
    }
    d->move(180, top + 14);
    s->move(180, top + 46);
    platform::setHint(d, text(t.clockwiseHint));
    platform::setHint(s, text(t.anticlockwiseHint));
    cursorControls.insert(cursorControls.end(), {u, d, s});
  }
  addButtonColumn({224, 16, 40});
  setHelpTopic(rotationDialogHelpTopic);
  for (QWidget* c : cursorControls) c->setCursor(screenCursor(programCursorId));
  bindHintMemory(hints);

  // The current settings.
  form_.load(settings_);
  // This has to stay ahead of the connections, or filling the up-downs would already run
  // turnsClick.
  showForm();

  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    onChange(updowns[k], this, [this, i] { turnsClick(i); });
    onClick(clockwise[k], this, [this, i] { clockwiseClick(i); });
    onClick(anticlockwise[k], this, [this, i] { anticlockwiseClick(i); });
    // idClicked comes from a user's click and not from setChecked, so showForm doesn't set it off;
    // max turns the -1 of a group with nothing checked into 0.
    onSignal(axisGroups_[k], &QButtonGroup::idClicked, this,
             [this, k] { form_.rotations[k].axisItem = std::max(0, axisGroups_[k]->checkedId()); });
  }
}

void Tcuborot::showForm() {
  for (std::size_t k = 0; k < 3; ++k) {
    const RotationControls& r = form_.rotations[k];
    axisItems[k][static_cast<std::size_t>(std::clamp(r.axisItem, 0, 2))]->setChecked(true);
    // When the value does change, turnsClick writes the same number back into the form, so the
    // round trip ends there.
    if (updowns[k]->value() != r.turns) updowns[k]->setValue(r.turns);
    edits[k]->setText(QString::number(r.turns));
    clockwise[k]->setChecked(r.clockwiseDown);
    anticlockwise[k]->setChecked(r.anticlockwiseDown);
  }
}

void Tcuborot::turnsClick(int i) {
  const auto k = static_cast<std::size_t>(i);
  form_.rotations[k].turns = updowns[k]->value();
  edits[k]->setText(QString::number(form_.rotations[k].turns));
}

// Qt has already toggled the clicked button; the form toggles its own flag, and showForm then
// releases the partner. With anticlockwise down, a click here leaves clockwiseDown true and the
// other false.
void Tcuborot::clockwiseClick(int i) {
  form_.clickClockwise(i);
  showForm();
}

void Tcuborot::anticlockwiseClick(int i) {
  form_.clickAnticlockwise(i);
  showForm();
}

void Tcuborot::BitBtn1Click() {
  // The settings are stored before accept() ends the dialog, so they are ready when the caller
  // goes on.
  settings_ = form_.accepted();
  accept();
}

}  // namespace geometry
