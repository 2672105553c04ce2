// CurveDialog: the entry dialog of the curve tools, written once for the
// family; each member (graphs/curveentry.h) gives its fields, examples,
// options and help topic. The formulas of t (`nome`, `bis`) one per row,
// then t min and t max (`Edit1`, `Edit2`), the number of divisions d
// (read-out `Edit3`, up-down `UpDown1`) with its multiplier `molti`
// ("d x 1", "d x 10", "d x 100"), the options "reticolo" (`CheckBox1`,
// where the member has it) and "assi" (`CheckBox2`), the examples
// `esempi`, the error label and the OK, Cancel and Help column.
//
// Everything the user does stays in the dialog (CurveDialogModel): the
// checks while typing only check, an example only fills the dialog. An OK
// that passes writes the slots, the tool's stored texts and choices,
// divisionCount, showAxes and showGrid, and the result; a failing OK beeps,
// shows which fields failed and stays open. Cancel writes nothing.
//
//   auto* d = new Timmisdoppio(this, texts_, result);
//   if (apriModale(d) != QDialog::Accepted) return;  // d is freed here
//   model_.confirm(result.checked, result.d, result.multiplier);
#pragma once

#include <string>
#include <vector>

#include "graphs/curveentry.h"
#include "graphs/entrydialog.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QSpinBox;

namespace graphs {

// What a passing OK hands to the tool.
struct CurveDialogResult {
  std::vector<std::string> checked;  // the normalised texts the slots took, field order
  int d = 20;
  int multiplier = 10;
};

class CurveDialog : public EntryDialog {
  Q_OBJECT
 public:
  // stored: the tool's texts and choices, written by a passing OK; hints:
  // the tool's dialog hint memory.
  CurveDialog(QWidget* owner, const CurveDialogMember& member, CurveTexts& stored,
              CurveDialogResult& result, DialogHintMemory& hints);

  // The edits in field order.
  std::vector<FunctionEdit*> edits;
  FunctionEdit* nome = nullptr;   // x or r
  FunctionEdit* bis = nullptr;    // y, where the member has it
  FunctionEdit* Edit1 = nullptr;  // t min
  FunctionEdit* Edit2 = nullptr;  // t max
  QLineEdit* Edit3 = nullptr;     // d
  QSpinBox* UpDown1 = nullptr;
  QGroupBox* molti = nullptr;
  QButtonGroup* moltiItems = nullptr;  // the three items of molti
  QCheckBox* CheckBox1 = nullptr;      // "reticolo", where the member has it
  QCheckBox* CheckBox2 = nullptr;      // "assi"
  QComboBox* esempi = nullptr;

  // The OK: verificaCampi; closes with Accepted when every field passed.
  void BitBtn1Click() override;
  void UpDown1Click();
  void moltiClick();
  void esempiChange();

  // What the dialog holds now.
  const CurveDialogModel& model() const { return model_; }

 private:
  // verificaCampo of field i, run by every change of its edit.
  void fieldChange(int i);
  // The controls show the model (at the opening and after an example).
  void showModel();

  CurveDialogModel model_;
  CurveTexts& stored_;
  CurveDialogResult& result_;
  bool showing_ = false;  // the controls are being set from the model
};

}  // namespace graphs
