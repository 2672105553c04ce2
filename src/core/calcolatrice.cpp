/*
 * A calculator in two layers: CalculatorModel holds the formula, the result, the angle mode and
 * the memory line without touching a widget, and TCalcola shows them. A key of the keypad copies
 * the edit field into the model, lets the model act and writes the formula back; showModel then
 * refreshes the rest. A typed '=' takes a shorter way that evaluates the field's text and leaves
 * the model's formula alone. The memory itself lives in globals, outside both classes.
 */
#include "core/calcolatrice.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/colours.h"
#include "core/compiledformula.h"
#include "core/guardedhandlers.h"
#include "core/sharedstate.h"
#include "core/strumento.h"
#include "core/tabletext.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/help.h"
#include "platform/hints.h"
#include "platform/pascal.h"
#include "platform/services.h"
#include "platform/win1252.h"

// Globals, so the stored number outlives a single dialog. The number and its text are changed
// together; the text is empty after a reset or the CM key.
Extended calculatorMemory = 0;
std::string calculatorMemoryText;

void resetCalculator() {
  calculatorMemory = 0;
  calculatorMemoryText.clear();
}

namespace {
const SharedStateReset calculatorReset(resetCalculator);
}  // namespace

std::string calculatorResultText(Extended value) {
  // NaN has to be tested first: it compares false with everything and would fall through to the
  // last line.
  if (std::isnan(value)) return " Nan";
  if (std::isinf(value)) return value > 0 ? " +Inf" : " -Inf";
  if (std::fabs(value) >= 1000000) return platform::Str(value);
  // A fraction below a millionth is dropped from the display: 5.0000004 shows as 5 and 0.0000004
  // as 0, though the model keeps the exact number. Other values get ten decimals, so 2.5 shows as
  // 2.5000000000.
  if (std::fabs(platform::Frac(value)) < 0.000001L) return platform::StrInt(platform::Round(value));
  return platform::Str(value, 0, 10);
}

void CalculatorModel::activate() {
  // Every activation computes in degrees, and says so.
  setDegrees(true);
  variableMode = 0;
}

void CalculatorModel::setDegrees(bool degrees) {
  degrees_ = degrees;
  if (degrees) {
    // The factor from degrees to radians: 90 times it is about 1.5708. The cast narrows it to
    // single precision, about seven digits.
    angleFactor = static_cast<Single>(std::numbers::pi / 180);
    modeText_ = hintTexts[5];
  } else {
    angleFactor = 1;
    modeText_ = hintTexts[6];
  }
}

void CalculatorModel::append(std::string_view text) {
  formula_ += text;
}

bool CalculatorModel::pressEquals() {
  // Copied before the sign is added, so "2+3" is evaluated while the formula shown becomes "2+3=".
  const std::string text = formula_;
  formula_ += '=';
  return evaluate(text);
}

// Returns false for a text that is not understood and shows errorText as the result; a run-time
// error leaves as an exception instead. calcResult is written on success alone, so after a failure
// it still holds an older number, and parseOk tells whether it may be used.
bool CalculatorModel::evaluate(const std::string& text) {
  parseOk = true;
  expressionText = text;
  if (expressionText.empty()) parseOk = false;
  if (!runCheckingChain()) {
    resultText_ = errorText;
    return false;
  }
  // A program of its own: the slots and the expression a tool compiled stay
  // as they were.
  const CompiledFormula formula = compileFormula(expressionText, variableMode);
  if (!formula.ok()) {
    setParseError(2);
  } else {
    try {
      calcResult = formula.evaluate();
    } catch (...) {
      // A run-time error ends the evaluation: the memory keys must not take
      // the previous result for this one.
      parseOk = false;
      // The exception passes on before resultText_ is set, so the text of the evaluation before
      // this one stays in place.
      throw;
    }
  }
  const bool ok = parseOk;
  resultText_ = ok ? calculatorResultText(calcResult) : errorText;
  return ok;
}

// calcResult and parseOk are left as they are, so M+ after C still adds the last result.
void CalculatorModel::clear() {
  formula_.clear();
  resultText_.clear();
}

void CalculatorModel::deleteLast() {
  // pop_back on an empty string is undefined. The dialog supplies Windows-1252 text, one byte to a
  // character, so removing a byte removes a whole character.
  if (!formula_.empty()) formula_.pop_back();
}

void CalculatorModel::memoryAdd() {
  changeMemory(calcResult);
}

void CalculatorModel::memorySubtract() {
  changeMemory(-calcResult);
}

void CalculatorModel::changeMemory(Extended change) {
  // After a failed evaluation calcResult is out of date, so M+ and M- do nothing.
  if (!parseOk) return;
  // A sum beyond the floating-point range is a run-time error: the memory
  // keeps its value.
  calculatorMemory = platform::checkFinite(calculatorMemory + change);
  calculatorMemoryText = memoryLabel_ = calculatorResultText(calculatorMemory);
}

// Empties the memory line, whereas a memory brought to zero by M- shows "0".
void CalculatorModel::memoryClear() {
  calculatorMemory = 0;
  calculatorMemoryText.clear();
  memoryLabel_.clear();
}

// ---------------------------------------------------------------------------
// The dialog.

namespace {

constexpr int calculatorHelpTopic = 101;
constexpr int keyWidth = 41;
constexpr int keyHeight = 32;
// The steps leave 3 pixels between columns and 4 between rows. The last column ends at 8 + 5 * 44
// + 41 = 269, within the window's width of 281.
constexpr int keyStepX = 44;
constexpr int keyStepY = 36;
constexpr int keypadTop = 128;

QString qt(const std::string& win1252) {
  return platform::fromWin1252(win1252);
}

}  // namespace

// An entry holds the object name, caption, appended text, hint, row and column, then the optional
// spans and the Symbol font flag. The appended text may differ from the caption: the ÷ key adds
// "/". A null there marks a command, which Button14Click recognises by the object name, so
// renaming such a key means changing that method too. The table is built on the first call and
// stays put, so pointers into it remain valid.
const std::vector<CalculatorKey>& calculatorKeys() {
  static const std::vector<CalculatorKey> keys = {
      {"Button25", "sin", "sin", "seno", 0, 0},
      {"Button26", "cos", "cos", "coseno", 0, 1},
      {"Button16", "arcsin", "arcsin", "arcoseno", 0, 2},
      {"Button30", "arccos", "arccos", "arcocoseno", 0, 3},
      {"Button31", "arctan", "arctan", "arcotangente", 0, 4},
      {"Button29", "abs", "abs", "valore assoluto", 0, 5},
      {"Button23", "log", "log", "logaritmo decimale", 1, 0},
      {"Button24", "ln", "ln", "logaritmo naturale", 1, 1},
      {"Button27", "exp", "exp", "esponenziale", 1, 2},
      {"BitBtn1", "\u221A", "sqrt", "radice quadrata", 1, 3},
      {"Button28", "e", "e", "numero di Nepero", 1, 4},
      {"Button19", "p", "pi", "pi greco", 1, 5, 1, 1, true},
      {"Button20", "(", "(", "apre la parentesi", 2, 0},
      {"Button21", ")", ")", "chiude la parentesi", 2, 1},
      {"Button22", "^", "^", "potenza", 2, 2},
      {"BitBtn2", "\u2190", nullptr, "cancella l'ultimo carattere", 2, 3},
      {"Button18", "C", nullptr, "cancella tutto", 2, 4},
      {"Button35", "CM", nullptr, "azzera la memoria", 2, 5},
      {"Button8", "7", "7", "sette", 3, 0},
      {"Button9", "8", "8", "otto", 3, 1},
      {"Button10", "9", "9", "nove", 3, 2},
      {"Button11", "\u00F7", "/", "diviso", 3, 3},
      {"Button33", "M+", nullptr, "aggiunge il risultato alla memoria", 3, 4},
      {"Button34", "M-", nullptr, "toglie il risultato dalla memoria", 3, 5},
      {"Button5", "4", "4", "quattro", 4, 0},
      {"Button6", "5", "5", "cinque", 4, 1},
      {"Button7", "6", "6", "sei", 4, 2},
      {"Button12", "\u00D7", "*", "per", 4, 3},
      {"Button15", "=", nullptr, "risultato", 4, 4, 2, 2},
      {"Button2", "1", "1", "uno", 5, 0},
      {"Button3", "2", "2", "due", 5, 1},
      {"Button4", "3", "3", "tre", 5, 2},
      {"Button13", "-", "-", "meno", 5, 3},
      {"Button1", "0", "0", "zero", 6, 0},
      {"Button17", ".", ".", "punto decimale", 6, 1},
      {"Button14", "+", "+", "più", 6, 2},
  };
  return keys;
}

TCalcola::TCalcola(QWidget* owner)
    : ProgramDialog(owner, {"Calcola", 281, 404, colours::silver,
                            dialogWindowFlags | Qt::WindowStaysOnTopHint}) {
  setHelpTopic(calculatorHelpTopic);
  const QFont normal = platform::designFont("MS Sans Serif", 8);
  setFont(normal);

  nome = new QLineEdit(this);
  nome->setObjectName("nome");
  nome->setGeometry(8, 8, 265, 24);
  // Lifts QLineEdit's default limit of 32767 characters.
  nome->setMaxLength(std::numeric_limits<int>::max());
  // The filter sees a key press before the field does; nomeKeyPress depends on that order.
  nome->installEventFilter(this);

  erisultato = new QLineEdit(this);
  erisultato->setObjectName("erisultato");
  erisultato->setGeometry(8, 38, 265, 24);
  erisultato->setReadOnly(true);
  erisultato->setFocusPolicy(Qt::NoFocus);
  QPalette blackOnWhite = erisultato->palette();
  blackOnWhite.setColor(QPalette::Base, Qt::black);
  blackOnWhite.setColor(QPalette::Text, Qt::white);
  erisultato->setPalette(blackOnWhite);
  erisultato->setFont(platform::designFont("MS Sans Serif", 10, true));

  risulta = new QLabel(this);
  risulta->setObjectName("risulta");
  risulta->setTextFormat(Qt::PlainText);
  risulta->setGeometry(8, 70, 120, 20);
  QPalette blue = risulta->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  risulta->setPalette(blue);
  risulta->setFont(platform::designFont("MS Sans Serif", 8, true));

  gradi = new QToolButton(this);
  gradi->setObjectName("gradi");
  gradi->setGeometry(8 + 3 * keyStepX, 68, keyWidth, 24);
  gradi->setFont(platform::designFont("Symbol", 10));
  gradi->setText(platform::displayText(QStringLiteral("Symbol"), QString::fromUtf8("a\u00B0")));
  SpeedButton2 = new QToolButton(this);
  SpeedButton2->setObjectName("SpeedButton2");
  SpeedButton2->setGeometry(8 + 4 * keyStepX, 68, keyWidth, 24);
  SpeedButton2->setText(QStringLiteral("rad"));
  auto* modes = new QButtonGroup(this);
  // Checking one button releases the other, so gradiClick can read the mode from gradi alone,
  // whichever was pressed.
  modes->setExclusive(true);
  // The mode that is on shows pressed in: sunken and darker.
  const QString modeLook = QStringLiteral(
      "QToolButton { background: #c0c0c0; color: black; border: 2px outset #e8e8e8; }"
      "QToolButton:checked { background: #808080; color: white; border: 2px inset #404040; }");
  for (QToolButton* b : {gradi, SpeedButton2}) {
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(modeLook);
    b->setCheckable(true);
    modes->addButton(b);
    onClick(b, this, [this] { gradiClick(); });
  }
  gradi->setChecked(true);
  platform::setHint(gradi, QStringLiteral("gradi"));
  platform::setHint(SpeedButton2, QStringLiteral("radianti"));

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);
  Label1->setGeometry(8, 98, 265, 22);
  Label1->setAutoFillBackground(true);
  QPalette navy = Label1->palette();
  navy.setColor(QPalette::Window, colours::navy);
  navy.setColor(QPalette::WindowText, Qt::white);
  Label1->setPalette(navy);
  Label1->setFont(platform::designFont("MS Sans Serif", 8, true));

  for (const CalculatorKey& k : calculatorKeys()) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(k.name));
    // In a dialog push buttons are auto-default; switched off here so that Enter goes to OKBtn,
    // the default button.
    button->setAutoDefault(false);
    // A click leaves the keyboard in the formula.
    button->setFocusPolicy(Qt::NoFocus);
    // A span adds whole steps, so a large key also covers the gaps: "=" at row 4, column 4 with
    // spans of 2 stands at 184, 272 and measures 85 by 68.
    button->setGeometry(8 + k.column * keyStepX, keypadTop + k.row * keyStepY,
                        keyWidth + (k.columnSpan - 1) * keyStepX,
                        keyHeight + (k.rowSpan - 1) * keyStepY);
    const QString caption = QString::fromUtf8(k.caption);
    // In the Symbol font the letter p is drawn as the Greek pi, so this caption needs that font
    // and its own conversion.
    if (k.symbolFont) {
      button->setFont(platform::designFont("Symbol", 10));
      button->setText(platform::symbolText(caption));
    } else {
      button->setText(caption);
    }
    platform::setHint(button, QString::fromUtf8(k.hint));
    onClick(button, this, [this, button] { Button14Click(button); });
    // The dialog owns the buttons as their parent; keys_ just serves the search by name in key().
    keys_.push_back(button);
  }

  // The table's last row ends at column 2. Help takes column 3, and the Off button columns 4 and 5
  // below the "=" key.
  addDialogButton(DialogButton::Help,
                  QRect(8 + 3 * keyStepX, keypadTop + 6 * keyStepY, keyWidth, keyHeight));
  BitBtn3->setText(QStringLiteral("?"));
  BitBtn3->setAutoDefault(false);
  BitBtn3->setFocusPolicy(Qt::NoFocus);
  platform::setHint(BitBtn3, QStringLiteral("guida"));

  OKBtn = new QPushButton(QStringLiteral("Off"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  OKBtn->setGeometry(8 + 4 * keyStepX, keypadTop + 6 * keyStepY, keyWidth + keyStepX, keyHeight);
  platform::setHint(OKBtn, QStringLiteral("spegne la calcolatrice"));
  onClick(OKBtn, this, [this] { accept(); });

  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  onSignal(help, &QShortcut::activated, this, [this] { BitBtn3Click(); });

  // Runs after the last button has been created, so the keypad, the mode buttons, Help and Off are
  // all found.
  for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
    b->setCursor(screenCursor(programCursorId));
  }

  // FormCreate.
  setWindowTitle(tableText(captionTexts, 32));
}

// Returns null for an unknown name, and also for Help and Off, which are not in keys_.
QPushButton* TCalcola::key(const QString& name) const {
  for (QPushButton* button : keys_) {
    if (button->objectName() == name) return button;
  }
  return nullptr;
}

// Reached from both showEvent and changeEvent, so it may run twice when the dialog opens; the
// second run sets the same state again. Radians chosen earlier are lost when the user leaves the
// window and comes back.
void TCalcola::FormActivate() {
  nome->setFocus();
  model_.activate();
  showModel();
}

void TCalcola::gradiClick() {
  model_.setDegrees(gradi->isChecked());
  showModel();
}

void TCalcola::showAngleMode() {
  // The two mode buttons and the label show the mode the engine uses.
  gradi->setChecked(model_.degrees());
  SpeedButton2->setChecked(!model_.degrees());
  risulta->setText(qt(model_.modeText()));
}

void TCalcola::Button14Click(QAbstractButton* pressed) {
  if (!pressed) return;
  const QString name = pressed->objectName();
  const CalculatorKey* found = nullptr;
  for (const CalculatorKey& k : calculatorKeys()) {
    if (name == QLatin1String(k.name)) found = &k;
  }
  if (!found) return;
  // The user may have typed in the field since the last key, so the model takes its text first.
  // Keys then add at the end, wherever the cursor stands.
  model_.setFormula(platform::toWin1252(nome->text()));
  if (found->appends) {
    model_.append(found->appends);
  } else if (name == QLatin1String("Button15")) {
    evaluateGuarded([this] { return model_.pressEquals(); });
  } else if (name == QLatin1String("Button18")) {
    model_.clear();
  } else if (name == QLatin1String("BitBtn2")) {
    model_.deleteLast();
  } else if (name == QLatin1String("Button33")) {
    // Guarded because a sum out of range raises an error in changeMemory.
    platform::guarded([this] { model_.memoryAdd(); });
  } else if (name == QLatin1String("Button34")) {
    platform::guarded([this] { model_.memorySubtract(); });
  } else if (name == QLatin1String("Button35")) {
    model_.memoryClear();
  }
  nome->setText(qt(model_.formula()));
  showModel();
}

void TCalcola::nomeKeyPress(QChar typed) {
  if (typed != QLatin1Char('=')) return;
  // The key press is handled before the field inserts its character, so this text does not yet
  // contain the '=' just typed.
  const std::string text = platform::toWin1252(nome->text());
  evaluateGuarded([this, text] { return model_.evaluate(text); });
  showModel();
}

void TCalcola::BitBtn3Click() {
  platform::openHelpTopic(calculatorHelpTopic);
}

void TCalcola::evaluateGuarded(const std::function<bool()>& evaluation) {
  // Starts as true so that an evaluation ended by an exception does not beep; the beep marks a
  // formula that was refused.
  bool ok = true;
  platform::guarded([&] { ok = evaluation(); });
  if (!ok) platform::beep();
}

void TCalcola::showModel() {
  erisultato->setText(qt(model_.resultText()));
  Label1->setText(qt(model_.memoryLabel()));
  showAngleMode();
}

bool TCalcola::eventFilter(QObject* watched, QEvent* event) {
  if (watched == nome && event->type() == QEvent::KeyPress) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    // Keys such as the arrows carry no text and are skipped. The event still goes on to the field,
    // so the typed character appears there.
    if (typed.size() == 1) nomeKeyPress(typed.front());
  }
  return QDialog::eventFilter(watched, event);
}

void TCalcola::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // ActivationChange comes on losing the activation as well as on gaining it; isActiveWindow picks
  // out the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TCalcola::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}
