/*
 * Edits a private copy of a series definition and offers it to the model only on OK. Data moves
 * two ways: readGrid pulls the typed cells and the name into entry_, and showEntry rebuilds the
 * widgets from entry_. A change of the term count must therefore read before it shows, or freshly
 * typed terms would be lost.
 */
#include "calculus/fimmiserie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "platform/win1252.h"

namespace calculus {

namespace {

constexpr int termsCaptionRow = 143;  // "Termini"
constexpr int termsHintRow = 187;     // "numero di termini"

}  // namespace

TImmiserie::TImmiserie(QWidget* owner, SeriesModel& model)
    : EntryDialog(owner, {"Immiserie", 901, 432, 479}), model_(model) {
  auto* y = new QLabel(QStringLiteral("y ="), this);
  y->setTextFormat(Qt::PlainText);
  y->setGeometry(12, 54, 28, 22);
  nome = makeFunctionEdit("nome", {40, 52, 290, 26});
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  for (const char* item : seriesChoiceNames()) ComboBox1->addItem(QString::fromLatin1(item));
  ComboBox1->setGeometry(12, 14, 200, 26);
  makeRetic(230, 16);
  ntermini = new QLineEdit(this);
  ntermini->setObjectName(QStringLiteral("ntermini"));
  ntermini->setReadOnly(true);
  ntermini->setGeometry(12, 90, 40, 24);
  ptermini = new QSpinBox(this);
  ptermini->setObjectName(QStringLiteral("ptermini"));
  ptermini->setRange(0, maxSeriesTerms);
  ptermini->setGeometry(54, 90, 40, 24);
  Label3 = new QLabel(this);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setTextFormat(Qt::PlainText);
  Label3->setGeometry(102, 92, 230, 20);
  StringGrid1 = new QTableWidget(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setColumnCount(2);
  StringGrid1->horizontalHeader()->hide();
  StringGrid1->verticalHeader()->hide();
  StringGrid1->verticalHeader()->setDefaultSectionSize(20);
  StringGrid1->setColumnWidth(0, 21 + 12);
  StringGrid1->setColumnWidth(1, 360);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setGeometry(12, 124, 408, 300);
  Label1->move(12, 440);

  // FormActivate's filling, once: coming back from help keeps what is typed.
  retic->setChecked(showGrid);
  retic->setText(tableText(captionTexts, 46));
  retic->adjustSize();
  setWindowTitle(tableText(captionTexts, 54));
  Label3->setText(tableText(hintTexts, termsHintRow) + QStringLiteral(" (max 20)"));
  useProgramCursor({BitBtn1, BitBtn2, BitBtn3});
  entry_.open(model_);
  {
    const QSignalBlocker block(ComboBox1);
    ComboBox1->setCurrentIndex(entry_.choice);
  }
  showEntry();

  // The handlers are connected after the first showEntry, so the initial filling cannot trigger
  // them. The name uses textEdited, which Qt emits for typing but not for setText, so later
  // refills do not write back into entry_.
  onChange(ComboBox1, this, [this] { ComboBox1Change(); });
  onChange(ptermini, this, [this] { pterminiClick(); });
  onSignal(nome, &QLineEdit::textEdited, this,
           [this] { entry_.name = platform::toWin1252(nome->text()); });
}

void TImmiserie::showEntry() {
  // While this is set readGrid returns at once, so a half-filled grid cannot be copied over the
  // entry.
  filling_ = true;
  nome->setReadOnly(entry_.nameReadOnly);
  nome->setText(platform::fromWin1252(entry_.name));
  {
    // Without the blocker a changed value would signal pterminiClick, which calls showEntry again
    // from inside itself.
    const QSignalBlocker block(ptermini);
    ptermini->setValue(entry_.count);
  }
  ntermini->setText(QString::number(entry_.count));
  StringGrid1->setRowCount(entry_.rows());
  auto cell = [](const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
  };
  // Row 0 is the heading, so term i sits in row i and in cells[i]. The table owns its items and
  // deletes the one that setItem replaces, so fresh items on every call do not leak.
  StringGrid1->setItem(0, 0, cell(QString(), false));
  StringGrid1->setItem(0, 1, cell(tableText(captionTexts, termsCaptionRow), false));
  for (int i = 1; i < entry_.rows(); ++i) {
    StringGrid1->setItem(i, 0, cell(platform::fromWin1252(termRowLabel(i)), false));
    StringGrid1->setItem(i, 1, cell(platform::fromWin1252(entry_.cells[i]), true));
  }
  filling_ = false;
}

void TImmiserie::readGrid() {
  if (filling_) return;
  // The loop stops at the last row or at maxSeriesTerms, whichever comes first; a row without an
  // item leaves its cell in the entry as it was.
  for (int i = 1; i < StringGrid1->rowCount() && i <= maxSeriesTerms; ++i)
    if (const QTableWidgetItem* item = StringGrid1->item(i, 1))
      entry_.cells[i] = platform::toWin1252(item->text());
  entry_.name = platform::toWin1252(nome->text());
}

// The grid is not read first here, unlike in pterminiClick: choose works on the entry as it
// stands, and showEntry then replaces what the widgets display.
void TImmiserie::ComboBox1Change() {
  entry_.choose(ComboBox1->currentIndex(), model_);
  showEntry();
}

void TImmiserie::pterminiClick() {
  readGrid();
  entry_.setCount(ptermini->value());
  showEntry();
}

void TImmiserie::BitBtn1Click() {
  readGrid();
  // The model reports through failedAt_ which partial sum failed. On a refusal accept() is not
  // called, and entry_ keeps what was typed for correction.
  if (model_.accept(entry_, &failedAt_)) {
    accept();
    return;
  }
  refuse(errorText);
}

}  // namespace calculus
