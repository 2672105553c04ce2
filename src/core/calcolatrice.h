// The calculator: a formula of constants built by keyboard or buttons,
// evaluated by the expression engine, with a memory and a switch between
// degrees and radians. CalculatorModel holds the behaviour; TCalcola is the
// modal dialog that shows it.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/programdialog.h"
#include "core/vgenerale.h"

// The text of a result: scientific with 23 characters from 1000000 in
// magnitude, a whole number when the fractional part is below 0.000001,
// otherwise 10 decimals.
std::string calculatorResultText(Extended value);

// The memory outlives the dialog (calcResult too, in vgenerale).
extern Extended calculatorMemory;
extern std::string calculatorMemoryText;  // the text last shown for the memory
void resetCalculator();                   // memory 0 and its text empty

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class CalculatorModel {
 public:
  // The formula being built and the text of the result field.
  const std::string& formula() const { return formula_; }
  void setFormula(std::string text) { formula_ = std::move(text); }
  const std::string& resultText() const { return resultText_; }
  // The memory's label: empty at each opening until M+, M- or CM.
  const std::string& memoryLabel() const { return memoryLabel_; }
  bool degrees() const { return degrees_; }
  // The angle mode's label: "Gradi" or "Radianti" in the current language.
  const std::string& modeText() const { return modeText_; }

  // Each activation of the dialog: degrees for the engine, constants only;
  // the mode buttons and the label show degrees.
  void activate();
  void setDegrees(bool degrees);

  // A formula button's text.
  void append(std::string_view text);
  // The button "=": appends "=" and evaluates the formula before it.
  // Returns false when the evaluation failed (the caller beeps).
  bool pressEquals();
  // The key "=": evaluates the text as it is; the editor then adds the "=".
  bool evaluate(const std::string& text);
  void clear();       // "C"
  void deleteLast();  // back-space
  // "M+" and "M-" (only while parseOk). A sum beyond the floating-point
  // range raises RuntimeError and leaves the memory as it was.
  void memoryAdd();
  void memorySubtract();
  void memoryClear();  // "CM"

 private:
  void changeMemory(Extended change);

  std::string formula_;
  std::string resultText_;
  std::string memoryLabel_;
  std::string modeText_;
  bool degrees_ = true;
};

// One button of the calculator's keypad.
struct CalculatorKey {
  const char* name;     // "Button25"
  const char* caption;  // UTF-8; in the Symbol font when symbolFont
  const char* appends;  // the formula's text; nullptr for the other buttons
  const char* hint;     // Italian in every language
  int row;
  int column;
  int rowSpan = 1;
  int columnSpan = 1;
  bool symbolFont = false;
};
// The 30 formula buttons and "=", "C", back-space, "M+", "M-", "CM": 36 in all.
const std::vector<CalculatorKey>& calculatorKeys();

class TCalcola : public ProgramDialog {
  Q_OBJECT
 public:
  explicit TCalcola(QWidget* owner);

  QLineEdit* nome;
  QLineEdit* erisultato;
  QLabel* risulta;
  QLabel* Label1;
  QToolButton* gradi;
  QToolButton* SpeedButton2;
  QPushButton* OKBtn;  // "Off"
  // BitBtn3 "?" (ProgramDialog's): the help topic.
  // A keypad button by its name ("Button15"); nullptr for an unknown name.
  QPushButton* key(const QString& name) const;

  void FormActivate();
  void gradiClick();
  // The one handler of every keypad button.
  void Button14Click(QAbstractButton* pressed);
  // A key typed in nome: "=" evaluates before the editor adds it.
  void nomeKeyPress(QChar typed);
  void BitBtn3Click();

  const CalculatorModel& model() const { return model_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void evaluateGuarded(const std::function<bool()>& evaluation);
  void showModel();
  void showAngleMode();

  CalculatorModel model_;
  std::vector<QPushButton*> keys_;
};
