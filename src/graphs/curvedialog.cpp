/*
 * Builds the curve entry dialog from a CurveDialogMember, which decides the fields, the optional
 * grid box and the examples, and passes what the user does to model_. Each handler writes one
 * widget's value into the model, while showModel copies the whole model back into the widgets,
 * with showing_ raised so that this does not count as typing. OK compares the edits with the model
 * once more and lets the model check them. Only when that succeeds is the result written and the
 * dialog accepted; otherwise the error is shown and the dialog stays open.
 */
#include "graphs/curvedialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <cstring>

#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "platform/hints.h"
#include "platform/win1252.h"

namespace graphs {

namespace {

// Row numbers in two shared text tables: inserting or moving a row there changes the text shown
// here.
constexpr int gridCaptionRow = 46;    // captionTexts: "reticolo"
constexpr int axesCaptionRow = 86;    // hintTexts: "assi"
constexpr int examplesHintRow = 101;  // hintTexts: "esempi di curve"
const char* const incrementHint = "incr = (t max - t min)/d";
// The position in this list is also the button's id in moltiItems, which the model takes as its
// multiplier item.
const char* const multiplierItems[] = {"d x 1", "d x 10", "d x 100"};

// The layout: the fields and options inside a bevel on the left, the
// buttons in a column on the right, the error label under the bevel.
constexpr int left = 18;
constexpr int panelRight = 340;
constexpr int rowStep = 32;
constexpr int editHeight = 26;
constexpr int clientWidth = 440;

// Fields with a mode other than 0 take a row each; the constructor makes the same test, so the two
// must change together.
int formulaCount(const CurveDialogMember& m) {
  int n = 0;
  for (const CurveField& f : m.fields)
    if (f.mode != 0) ++n;
  return n;
}

// The bevel's bottom: formula rows, the t row, the d row, the options row
// and the examples row.
int panelBottom(const CurveDialogMember& m) {
  // With two formula fields: 14 + 64 + 40 + 40 + 32 + 26 + 10 = 226, and the client height is then
  // 266.
  return 14 + rowStep * formulaCount(m) + 40 + 40 + 32 + editHeight + 10;
}

int clientHeight(const CurveDialogMember& m) {
  return panelBottom(m) + 40;
}

// Sized before it is moved, because the centring uses the final height: a label 16 high stands 5
// pixels below y.
QLabel* fixedLabel(QWidget* parent, const char* text, int x, int y) {
  QLabel* l = makePlainLabel(parent);
  l->setText(QString::fromLatin1(text));
  l->adjustSize();
  l->move(x, y + (editHeight - l->height()) / 2);
  return l;
}

}  // namespace

CurveDialog::CurveDialog(QWidget* owner, const CurveDialogMember& member, CurveTexts& stored,
                         CurveDialogResult& result, DialogHintMemory& hints)
    : EntryDialog(owner, {member.dialogName, member.helpTopic, clientWidth, clientHeight(member)}),
      model_(member, stored),
      stored_(stored),
      result_(result) {
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  bevel->setGeometry(8, 8, panelRight + 10 - 8, panelBottom(member) - 8);
  bevel->lower();

  // The formulas one per row, then the constants side by side.
  int y = 14;
  int column = 0;
  const int half = (panelRight - left) / 2;
  // Taken from the count and not from y, so a constant listed before a formula still lands under
  // all the formula rows.
  const int constantRow = 14 + rowStep * formulaCount(member);
  for (int i = 0; i < static_cast<int>(member.fields.size()); ++i) {
    const CurveField& f = member.fields[i];
    FunctionEdit* edit = nullptr;
    if (f.mode != 0) {
      fixedLabel(this, f.label, left, y);
      edit = makeFunctionEdit(f.editName, {58, y, panelRight - 58, editHeight});
      y += rowStep;
    } else {
      // half is 161, so the constants start at 18 and 187, and the second one's edit ends at 247 +
      // 93 = 340, which is panelRight. The row holds two constants.
      const int x = left + column * (half + 8);
      fixedLabel(this, f.label, x, constantRow);
      edit = makeFunctionEdit(f.editName, {x + 60, constantRow, half - 68, editHeight});
      ++column;
    }
    edits.push_back(edit);
    if (std::strcmp(f.editName, "nome") == 0) nome = edit;
    if (std::strcmp(f.editName, "bis") == 0) bis = edit;
    if (std::strcmp(f.editName, "Edit1") == 0) Edit1 = edit;
    if (std::strcmp(f.editName, "Edit2") == 0) Edit2 = edit;
    // The index i is the same in member.fields, edits and the model, so edits must get exactly one
    // entry per field, in order.
    onSignal(edit, &QLineEdit::textChanged, this, [this, i] { fieldChange(i); });
  }

  // d, its up-down and the multiplier.
  const int dRow = constantRow + 40;
  fixedLabel(this, "d = ", left, dRow);
  Edit3 = makeReadout(this, {"Edit3", "20", 40});
  Edit3->setGeometry(46, dRow, 40, editHeight);
  UpDown1 = makeUpDown(this, {"UpDown1", 1, 100, 20});
  UpDown1->setGeometry(88, dRow, 18, editHeight);
  platform::setHint(Edit3, QString::fromLatin1(incrementHint));
  platform::setHint(UpDown1, QString::fromLatin1(incrementHint));
  molti = new QGroupBox(this);
  molti->setObjectName(QStringLiteral("molti"));
  molti->setGeometry(124, dRow - 8, panelRight - 124, 42);
  auto* row = new QHBoxLayout(molti);
  row->setContentsMargins(8, 2, 8, 2);
  moltiItems = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(QString::fromLatin1(multiplierItems[i]), molti);
    row->addWidget(b);
    moltiItems->addButton(b, i);
    onClick(b, this, [this] { moltiClick(); });
  }

  // The options.
  const int optionsRow = dRow + 40;
  // Without a grid box the axes box takes its place at the left.
  int optionX = left;
  if (member.hasGrid) {
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->move(optionX, optionsRow);
    onClick(CheckBox1, this, [this] { model_.setGrid(CheckBox1->isChecked()); });
    optionX = 124;
  }
  CheckBox2 = new QCheckBox(this);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox2->move(optionX, optionsRow);
  onClick(CheckBox2, this, [this] { model_.setAxes(CheckBox2->isChecked()); });

  // The examples.
  esempi = new QComboBox(this);
  esempi->setObjectName(QStringLiteral("esempi"));
  esempi->setGeometry(left, optionsRow + 32, panelRight - left, editHeight);
  esempi->setMaxVisibleItems(15);

  Label1->move(left, panelBottom(member) + 8);

  preparaDialogo(hints);
  useProgramCursor({UpDown1});
  if (CheckBox1) useProgramCursor({CheckBox1});
  if (CheckBox1) {
    CheckBox1->setText(tableText(captionTexts, gridCaptionRow));
    CheckBox1->adjustSize();
  }
  CheckBox2->setText(tableText(hintTexts, axesCaptionRow));
  CheckBox2->adjustSize();
  platform::setHint(esempi, tableText(hintTexts, examplesHintRow));
  // Item i must be example i, since the list's index goes to the model unchanged. Without names
  // the list stays empty.
  if (member.names)
    for (int i = 0; i < static_cast<int>(member.examples.size()); ++i)
      esempi->addItem(tableText(*member.names, i));
  // The edits are already connected here, so the first filling relies on showing_ to keep
  // fieldChange out.
  showModel();

  // The keyboard goes from the fields to the options, then to the buttons;
  // the dialog opens on the first field.
  std::vector<QWidget*> order(edits.begin(), edits.end());
  order.push_back(UpDown1);
  for (QAbstractButton* item : moltiItems->buttons()) order.push_back(item);
  if (CheckBox1) order.push_back(CheckBox1);
  order.insert(order.end(), {CheckBox2, esempi, BitBtn1, BitBtn2, BitBtn3});
  for (std::size_t i = 1; i < order.size(); ++i)
    if (order[i - 1] && order[i]) setTabOrder(order[i - 1], order[i]);
  // Every member needs a field whose edit is named "nome", because the pointer is used here
  // untested.
  nome->setFocus();

  // Connected last, so that filling the list and setting the first values reach neither handler.
  onChange(UpDown1, this, [this] { UpDown1Click(); });
  onChange(esempi, this, [this] { esempiChange(); });
}

// Setting a text or a value emits the same signals as the user's input, hence the flag around the
// whole copy. A setter added here belongs between its two assignments.
void CurveDialog::showModel() {
  showing_ = true;
  for (int i = 0; i < static_cast<int>(edits.size()); ++i)
    edits[i]->setText(platform::fromWin1252(model_.text(i)));
  UpDown1->setValue(model_.d());
  Edit3->setText(QString::number(model_.d()));
  // An item outside 0 to 2 has no button, and the choice then stays as it was.
  if (QAbstractButton* b = moltiItems->button(model_.multiplierItem())) b->setChecked(true);
  if (CheckBox1) CheckBox1->setChecked(model_.grid());
  CheckBox2->setChecked(model_.axes());
  esempi->setCurrentIndex(model_.exampleIndex());
  showing_ = false;
}

void CurveDialog::fieldChange(int i) {
  if (showing_) return;
  nascondiErrore();
  model_.edit(i, platform::toWin1252(edits[i]->text()));
}

void CurveDialog::UpDown1Click() {
  if (showing_) return;
  model_.setD(UpDown1->value());
  Edit3->setText(QString::number(model_.d()));
}

void CurveDialog::moltiClick() {
  model_.setMultiplierItem(moltiItems->checkedId());
}

// The model takes the example first; showModel then replaces the contents of all the fields with
// it.
void CurveDialog::esempiChange() {
  if (showing_) return;
  nascondiErrore();
  model_.chooseExample(esempi->currentIndex());
  showModel();
}

void CurveDialog::BitBtn1Click() {
  // The edits as they stand (an edit changed without its signal too).
  for (int i = 0; i < static_cast<int>(edits.size()); ++i) {
    const std::string typed = platform::toWin1252(edits[i]->text());
    // Only a differing text is passed on, so a field already in step causes no further edit in the
    // model.
    if (typed != model_.text(i)) model_.edit(i, typed);
  }
  if (!model_.ok(stored_)) {
    // Lifts the fixed size that an earlier refusal may have left, so that the new text is not held
    // to the old width and height.
    Label1->setWordWrap(false);
    Label1->setMinimumSize(0, 0);
    Label1->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    refuse(model_.errorText());
    // A longer text (a loaded language's) wraps under the bevel, and the
    // dialog grows to show it whole.
    const int room = width() - 2 * left;
    // At the width of 440 the room is 440 - 36 = 404 pixels.
    if (Label1->width() > room) {
      Label1->setWordWrap(true);
      Label1->setFixedWidth(room);
      Label1->setFixedHeight(Label1->heightForWidth(room));
      // bottom() is the label's last pixel row, so adding 9 leaves 8 rows free beneath it. The
      // maximum keeps the dialog from shrinking after a shorter text.
      setFixedHeight(std::max(height(), Label1->geometry().bottom() + 9));
    }
    return;
  }
  // Written before accept(), so the result is complete when the dialog reports its acceptance; a
  // refused entry leaves it untouched.
  result_ = CurveDialogResult{model_.checked(), model_.d(), model_.multiplier()};
  accept();
}

}  // namespace graphs
