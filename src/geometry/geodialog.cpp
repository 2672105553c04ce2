/*
 * Builds the dialogs in which a geometric figure or transformation is set up, each as a set of Qt
 * controls mirroring a plain form object. A constructor opens the form from the shared GeoState,
 * creates the controls, fills them with showForm and then connects the handlers. A user's change
 * goes from the control into the form, and showForm writes the form back, so dependent rows
 * follow. The OK handlers pass the form to the state before closing the dialog. GeoDialog supplies
 * the common rows, labels and radio groups, and makeKindDialog picks the dialog for a
 * transformation kind.
 */
#include "geometry/geodialog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "geometry/geotrasflin.h"
#include "platform/hints.h"
#include "platform/win1252.h"

namespace geometry {

namespace {

// The form and text tables hold Windows-1252 bytes, so they pass through here before any control
// shows them; typed text goes back through toWin1252.
QString text(const std::string& win1252) {
  return platform::fromWin1252(win1252);
}

// White on black; a disabled read-out is gray on the face.
QPalette readoutPalette(QPalette p) {
  // Active and Inactive are set separately because setColor without a group would change Disabled
  // too. With both set alike, the read-outs keep their look when the window loses the activation.
  p.setColor(QPalette::Active, QPalette::Base, colours::black);
  p.setColor(QPalette::Inactive, QPalette::Base, colours::black);
  p.setColor(QPalette::Active, QPalette::Text, colours::white);
  p.setColor(QPalette::Inactive, QPalette::Text, colours::white);
  p.setColor(QPalette::Disabled, QPalette::Base, colours::silver);
  p.setColor(QPalette::Disabled, QPalette::Text, colours::gray);
  return p;
}

// A null control is skipped, so callers may pass optional controls.
void setHints(QWidget* control, const std::string& hint) {
  if (control) platform::setHint(control, text(hint));
}

}  // namespace

// The dialog keeps a reference to the state, not a copy: the state must outlive it.
GeoDialog::GeoDialog(QWidget* owner, GeoState& state, const DialogSpec& design, int helpTopic)
    : ProgramDialog(owner, design), state_(state) {
  setHelpTopic(helpTopic);
  setModal(true);
}

void GeoDialog::bindGeoHints(bool shown) {
  // The form has taken its opening setting (openingHints); the memory only
  // carries it and the toggle.
  hints_.stored = shown;
  firstOpening_ = false;
  bindHintMemory(hints_, &firstOpening_);
  // The hint setting goes to the shared state as soon as Mostra is triggered, without waiting for
  // OK, so it also survives a cancelled dialog.
  onTrigger(Mostra, this, [this] { state_.geoDialogHints = hints_.stored; });
}

// Builds an edit and an up-down that touch: the up-down starts at the edit's right border and both
// are 22 pixels high. The row is filled from the field before it is returned, so a caller that
// connects handlers afterwards gets no call for the initial value.
NumberRow GeoDialog::makeNumberRow(const char* editName, const char* updownName,
                                   const NumberField& field, QPoint at, int editWidth) {
  NumberRow row;
  row.edit = makeReadout(this, {editName, "", editWidth, true, field.hintRow});
  row.edit->setPalette(readoutPalette(row.edit->palette()));
  QFont bold = row.edit->font();
  bold.setBold(true);
  row.edit->setFont(bold);
  row.edit->setAlignment(Qt::AlignRight);
  row.edit->move(at);
  row.edit->setFixedHeight(22);
  row.updown = makeUpDown(this, {updownName, field.min, field.max, field.position, field.wraps,
                                 UpDownLook::Arrows, field.hintRow});
  row.updown->setFixedHeight(22);
  row.updown->move(at.x() + editWidth, at.y());
  row.updown->setCursor(screenCursor(programCursorId));
  showRow(row, field);
  return row;
}

void GeoDialog::showRow(const NumberRow& row, const NumberField& field) {
  {
    // Without the blocker, setValue would emit a change, whose handler calls showForm and thus
    // comes back here in the middle of a refresh.
    const QSignalBlocker block(row.updown);
    row.updown->setValue(field.position);
  }
  // An editable edit that has the focus is left alone, since rewriting its text would move the
  // cursor under the user's typing. Read-only edits are refreshed even with the focus.
  if (!row.edit->hasFocus() || row.edit->isReadOnly()) row.edit->setText(text(field.text()));
  row.edit->setEnabled(field.enabled);
  row.updown->setEnabled(field.enabled);
}

// The button ids are the item indices from 0, so checkedId() can go straight to the form and the
// form's choice can look up its button. The new group and the buttons are handed back through the
// last two parameters; both belong to the box and are deleted with it.
QGroupBox* GeoDialog::makeRadioGroup(const char* name, const QRect& place, const QString& caption,
                                     const std::vector<std::string>& items, QButtonGroup*& group,
                                     std::vector<QRadioButton*>& buttons) {
  auto* box = new QGroupBox(caption, this);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(place);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setSpacing(0);
  group = new QButtonGroup(box);
  buttons.clear();
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(text(items[i]), box);
    group->addButton(b, static_cast<int>(i));
    layout->addWidget(b);
    buttons.push_back(b);
  }
  return box;
}

QLabel* GeoDialog::makeLabel(const QString& t, QPoint at) {
  QLabel* l = makePlainLabel(this);
  l->setText(t);
  l->adjustSize();
  // Centres the label on a 22-pixel row: a label 16 high in a row at 14 is placed at 17.
  l->move(at.x(), at.y() + (22 - l->height()) / 2);
  return l;
}

// ---------------------------------------------------------------------------
// The figure dialog.

Tcoordinate::Tcoordinate(QWidget* owner, GeoState& state)
    : GeoDialog(owner, state, {"coordinate", 540, 244}, coordinateHelpTopic),
      form_(openCoordinateDialog(state)) {
  const CoordinateTexts t = coordinateTexts();
  setWindowTitle(text(t.caption));
  tipo = makeRadioGroup("tipo", {10, 8, 222, 146}, text(t.typeCaption),
                        {t.typeItems.begin(), t.typeItems.end()}, tipoGroup, tipoItems);
  static const char* const xNames[4][2] = {
      {"xa", "pxa"}, {"xb", "pxb"}, {"xc", "pxc"}, {"xd", "pxd"}};
  static const char* const yNames[4][2] = {
      {"ya", "pya"}, {"yb", "pyb"}, {"yc", "pyc"}, {"yd", "pyd"}};
  // Rows start at 14, 44, 74 and 104, and the radius follows as a fifth row at 134. Labels and
  // hints alternate x and y: vertex 2 uses entries 4 and 5, and entry 8 is left for the radius.
  for (int v = 0; v < 4; ++v) {
    const int top = 14 + 30 * v;
    makeLabel(text(t.labels[2 * v]), {244, top});
    px[v] = makeNumberRow(xNames[v][0], xNames[v][1], form_.x[v], {280, top});
    makeLabel(text(t.labels[2 * v + 1]), {346, top});
    py[v] = makeNumberRow(yNames[v][0], yNames[v][1], form_.y[v], {382, top});
    setHints(px[v].edit, t.hints[2 * v]);
    setHints(px[v].updown, t.hints[2 * v]);
    setHints(py[v].edit, t.hints[2 * v + 1]);
    setHints(py[v].updown, t.hints[2 * v + 1]);
  }
  makeLabel(text(t.labels[8]), {244, 134});
  praggio = makeNumberRow("raggio", "praggio", form_.radius, {280, 134});
  // The radius can be typed as well as stepped, hence its extra handlers below and the focus test
  // in showRow.
  praggio.edit->setReadOnly(false);
  setHints(praggio.edit, t.hints[8]);
  setHints(praggio.updown, t.hints[8]);
  pulizia = new QCheckBox(text(t.clearCaption), this);
  pulizia->setObjectName(QStringLiteral("pulizia"));
  pulizia->move(14, 170);
  pulizia->adjustSize();
  addButtonColumn({452, 12, 38});
  bindGeoHints(form_.showHints);
  std::vector<QWidget*> cursored{BitBtn1, BitBtn2, BitBtn3, pulizia};
  for (int v = 0; v < 4; ++v) {
    cursored.push_back(px[v].updown);
    cursored.push_back(py[v].updown);
  }
  for (QWidget* c : cursored) c->setCursor(screenCursor(programCursorId));
  showForm();

  // idClicked comes from clicks and not from setChecked, so showForm can check a button without
  // starting this handler again.
  onSignal(tipoGroup, &QButtonGroup::idClicked, this,
           [this] { tipoClick(tipoGroup->checkedId()); });
  for (int v = 0; v < 4; ++v) {
    onChange(px[v].updown, this, [this, v] {
      form_.x[v].set(px[v].updown->value());
      showForm();
    });
    onChange(py[v].updown, this, [this, v] {
      form_.y[v].set(py[v].updown->value());
      showForm();
    });
  }
  // The text is set directly because showRow would skip the edit while it has the focus, leaving
  // the old number beside the moved up-down.
  onChange(praggio.updown, this, [this] {
    form_.radius.set(praggio.updown->value());
    praggio.edit->setText(text(form_.radius.text()));
  });
  onSignal(praggio.edit, &QLineEdit::textEdited, this, [this] {
    form_.typeRadius(platform::toWin1252(praggio.edit->text()));
    // While the user types, the up-down follows silently. Otherwise its change handler would
    // replace the half-typed text with the form's own.
    const QSignalBlocker block(praggio.updown);
    praggio.updown->setValue(form_.radius.position);
  });
  // On Enter or loss of focus, the typed text gives way to the form's rendering of the radius, so
  // the edit and the form agree again.
  onSignal(praggio.edit, &QLineEdit::editingFinished, this,
           [this] { praggio.edit->setText(text(form_.radius.text())); });
  onClick(pulizia, this, [this] { form_.clearScreen = pulizia->isChecked(); });
}

void Tcoordinate::showForm() {
  // button() returns null for an id that is not in the group; the checked button then stays as it
  // was.
  if (QAbstractButton* b = tipoGroup->button(form_.type)) b->setChecked(true);
  for (int v = 0; v < 4; ++v) {
    // Works on copies: the vertex's rowEnabled flag decides what is shown, while the enabled flags
    // inside the form stay untouched.
    NumberField x = form_.x[v], y = form_.y[v];
    x.enabled = y.enabled = form_.rowEnabled[v];
    showRow(px[v], x);
    showRow(py[v], y);
  }
  // The up-down of the radius stays enabled; its edit follows the figure.
  showRow(praggio, form_.radius);
  // Must come after showRow, which has just set both controls from the field's single enabled
  // flag.
  praggio.edit->setEnabled(form_.radiusEnabled);
  praggio.updown->setEnabled(true);
  pulizia->setChecked(form_.clearScreen);
}

void Tcoordinate::tipoClick(int item) {
  form_.clickType(item);
  showForm();
}

// The form is stored in the state before accept() closes the dialog, so code that runs on
// acceptance finds the new values.
void Tcoordinate::BitBtn1Click() {
  form_.clearScreen = pulizia->isChecked();
  acceptCoordinateDialog(form_, state_);
  accept();
}

// ---------------------------------------------------------------------------
// The parameter dialogs.

namespace {

// The object names and smallest size of one parameter dialog. A null checkName means that no check
// box is made. rowNames follows the order of the form's fields and needs an entry for each, since
// the constructor indexes it by field number.
struct MemberLook {
  const char* name;
  int clientWidth;
  int clientHeight;
  std::vector<std::array<const char*, 2>> rowNames;
  const char* checkName;
  const char* radioName;
};

// The table is indexed by the enum's value without a range check, so its order must match
// ParamDialog. It is static, so the returned reference stays valid.
const MemberLook& memberLook(ParamDialog dialog) {
  static const std::array<MemberLook, 6> looks{{
      {"geotrasla", 400, 150, {{"orix", "porix"}, {"oriy", "poriy"}}, "vettore", nullptr},
      {"georota",
       400,
       150,
       {{"orix", "porix"}, {"oriy", "poriy"}, {"edangolo", "pangolo"}},
       "raggic",
       nullptr},
      {"geosim",
       540,
       224,
       {{"xzero", "pxzero"}, {"yzero", "pyzero"}, {"angolo", "pangolo"}, {"qu", "pqu"}},
       "centrasse",
       "tiposim"},
      {"geomot",
       530,
       150,
       {{"xo", "pxo"}, {"yo", "pyo"}, {"edangolo", "pangolo"}},
       "centro",
       "segno"},
      {"dilatazioni", 330, 120, {{"dilx", "pdilx"}, {"dily", "pdily"}}, nullptr, nullptr},
      {"inclinazioni", 400, 150, {{"dily", "pdily"}}, nullptr, "sceltasse"},
  }};
  return looks[static_cast<std::size_t>(dialog)];
}

// The hint's short part: the label written before a row.
QString shortHint(const std::string& hint) {
  return platform::shortHintOf(text(hint));
}

}  // namespace

Tgeoparam::Tgeoparam(QWidget* owner, GeoState& state, ParamDialog which)
    : GeoDialog(
          owner, state,
          {memberLook(which).name, memberLook(which).clientWidth, memberLook(which).clientHeight},
          paramDialogSpec(which).helpTopic),
      form_(openParamDialog(which, state)) {
  const MemberLook& look = memberLook(which);
  const ParamTexts t = paramTexts(which);
  setWindowTitle(text(t.caption));
  // The rows: a label, then the read-out with its up-down; the labels'
  // column is as wide as their longest text.
  const bool labelled = !t.labels.empty();
  // The symmetry dialog has its radio group at the left, covering x from 8 to 158, so its rows
  // start beyond it.
  const int left = which == ParamDialog::symmetry ? 170 : 12;
  int labelWidth = 0;
  for (std::size_t i = 0; i < form_.fields.size(); ++i)
    labelWidth = std::max(
        labelWidth,
        fontMetrics().horizontalAdvance(labelled ? text(t.labels[i]) : shortHint(t.fieldHints[i])));
  // The last hint belongs to the slope read-out, which is not among the form's fields; its label
  // must fit the column too.
  if (which == ParamDialog::symmetry)
    labelWidth =
        std::max(labelWidth, fontMetrics().horizontalAdvance(shortHint(t.fieldHints.back())));
  const int rowX = left + labelWidth + 10;
  // Room for the homothety's radio group, which ends at rowX + 80 + 150, that is rowX + 70 + 160.
  const int extra = which == ParamDialog::homothety ? 160 : 0;
  // The width grows only when the labels need it. For a homothety with labels 200 wide, rowX is
  // 222 and the width 222 + 70 + 160 + 16 + 92 = 560 instead of 530; the button column then starts
  // at 468.
  const int clientWidth = std::max(look.clientWidth, rowX + 70 + extra + 16 + 92);
  setFixedSize(clientWidth, look.clientHeight);
  // Half of the widening goes to the left, so the dialog keeps its centre: 30 extra pixels move it
  // by 15.
  move(pos().x() - (clientWidth - look.clientWidth) / 2, pos().y());
  addButtonColumn({clientWidth - 92, 12, 38});
  for (std::size_t i = 0; i < form_.fields.size(); ++i) {
    const int top = 12 + 30 * static_cast<int>(i);
    QString label = labelled ? text(t.labels[i]) : shortHint(t.fieldHints[i]);
    // This row's place is left empty for Label3, whose text comes from the form and is renewed at
    // each showForm.
    if (which == ParamDialog::homothety && i == homothetyRatioField) label.clear();
    QLabel* l = makeLabel(label, {left, top});
    l->setMaximumWidth(rowX - left - 4);
    rows.push_back(
        makeNumberRow(look.rowNames[i][0], look.rowNames[i][1], form_.fields[i], {rowX, top}));
  }
  if (which == ParamDialog::homothety) {
    Label3 = makeLabel(QString(), {rowX - 40, 12 + 30 * homothetyRatioField});
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFixedWidth(38);
  }
  if (which == ParamDialog::symmetry) {
    Edit3 = makeReadout(this, {"Edit3", "", 56, true, 140});
    Edit3->setPalette(readoutPalette(Edit3->palette()));
    QFont bold = Edit3->font();
    bold.setBold(true);
    Edit3->setFont(bold);
    Edit3->setFixedHeight(22);
    // The fifth row, below the four fields of the symmetry.
    const int top = 12 + 30 * 4;
    makeLabel(shortHint(t.fieldHints.back()), {left, top})->setMaximumWidth(rowX - left - 4);
    Edit3->move(rowX, top);
  }
  // The first free height under the rows: two rows give 72, which puts the check box at 76. The
  // symmetry's box is instead tied to the bottom edge, at 224 - 30 = 194.
  const int belowRows = 12 + 30 * static_cast<int>(form_.fields.size() + (Edit3 ? 1 : 0));
  if (look.checkName) {
    check = new QCheckBox(text(t.checkCaption), this);
    check->setObjectName(QString::fromLatin1(look.checkName));
    check->move(12, which == ParamDialog::symmetry ? look.clientHeight - 30 : belowRows + 4);
    check->adjustSize();
    check->setCursor(screenCursor(programCursorId));
  }
  // Dialogs that fall to the default have no radio group; showForm and the connections below test
  // the group pointers for that reason.
  switch (which) {
    case ParamDialog::symmetry:
      radio = makeRadioGroup(look.radioName, {8, 6, 150, 150}, text(t.radioCaption), t.radioItems,
                             radioGroup, radioItems);
      setHints(radio, t.radioHint);
      radio->setCursor(screenCursor(programCursorId));
      break;
    case ParamDialog::homothety:
      radio = makeRadioGroup(look.radioName, {rowX + 80, 8, 150, 60}, QString(), t.radioItems,
                             radioGroup, radioItems);
      break;
    case ParamDialog::shear:
      radio = makeRadioGroup(look.radioName, {12, 48, 110, 60}, text(t.radioCaption), t.radioItems,
                             radioGroup, radioItems);
      sign = makeRadioGroup("segnokappa", {132, 48, 150, 60}, QString(), t.signItems, signGroup,
                            signItems);
      break;
    default:
      break;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    setHints(rows[i].edit, t.fieldHints[i]);
    setHints(rows[i].updown, t.fieldHints[i]);
  }
  bindGeoHints(form_.showHints);
  useProgramCursor({BitBtn1, BitBtn2, BitBtn3});
  showForm();

  // The index is captured by value, as the handlers run long after the loop has ended.
  for (std::size_t i = 0; i < rows.size(); ++i)
    onChange(rows[i].updown, this, [this, i] { fieldClick(static_cast<int>(i)); });
  if (check) onClick(check, this, [this] { form_.check = check->isChecked(); });
  if (radioGroup)
    onSignal(radioGroup, &QButtonGroup::idClicked, this,
             [this] { chooseItem(radioGroup->checkedId()); });
  if (signGroup)
    onSignal(signGroup, &QButtonGroup::idClicked, this,
             [this] { chooseSign(signGroup->checkedId()); });
}

// Safe to call from the handlers: showRow blocks the up-downs' signals, and setChecked emits no
// click.
void Tgeoparam::showForm() {
  for (std::size_t i = 0; i < rows.size(); ++i) showRow(rows[i], form_.fields[i]);
  if (check) check->setChecked(form_.check);
  if (radioGroup)
    if (QAbstractButton* b = radioGroup->button(form_.choice)) b->setChecked(true);
  if (signGroup)
    if (QAbstractButton* b = signGroup->button(form_.signChoice)) b->setChecked(true);
  if (Edit3) {
    Edit3->setText(text(form_.slopeText));
    // The slope has no enabled flag of its own and follows the angle's row.
    Edit3->setEnabled(form_.fields[symmetryAngleField].enabled);
  }
  if (Label3) Label3->setText(text(form_.kLabel));
}

void Tgeoparam::fieldClick(int i) {
  if (i < 0 || i >= static_cast<int>(rows.size())) return;
  NumberField& f = form_.fields[static_cast<std::size_t>(i)];
  // The up-down has already moved (and wrapped); the form follows it.
  const int delta = rows[static_cast<std::size_t>(i)].updown->value() - f.position;
  // Only a difference from the form counts as a click. The new position is stored first, so that
  // form_.click already sees it, and the 0 adds no further step. A wrap from maximum to minimum is
  // simply a large negative delta.
  if (delta != 0) {
    f.set(rows[static_cast<std::size_t>(i)].updown->value());
    form_.click(i, 0);
  }
  showForm();
}

// The whole form is shown again, because a choice may affect more than its own buttons.
void Tgeoparam::chooseItem(int item) {
  form_.choose(item);
  showForm();
}

void Tgeoparam::chooseSign(int item) {
  form_.chooseSign(item);
  showForm();
}

void Tgeoparam::BitBtn1Click() {
  // The scaling and shear dialogs have no check box, hence the test.
  if (check) form_.check = check->isChecked();
  acceptParamDialog(form_, state_);
  accept();
}

// Each call constructs a new dialog working on the given state. An unknown kind gives null, which
// the caller must test before using the result.
ProgramDialog* makeKindDialog(int kind, QWidget* owner, GeoState& state) {
  switch (kind) {
    case kindTranslation:
      return new Tgeotrasla(owner, state);
    case kindRotation:
      return new Tgeorota(owner, state);
    case kindSymmetry:
      return new Tgeosim(owner, state);
    case kindHomothety:
      return new Tgeomot(owner, state);
    case kindScaling:
      return new Tdilatazioni(owner, state);
    case kindShear:
      return new Tinclinazioni(owner, state);
    case kindMatrix:
      return new Taffina(owner, state);
    default:
      return nullptr;
  }
}

}  // namespace geometry
