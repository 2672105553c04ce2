// The entry dialogs of the curve tools (parametric, polar, later the space
// curves): fields checked while typing, the d up-down with its multiplier,
// the axes and grid options, the examples, and what the OK commits. Plain
// C++ over graphs/entrychecks.h: Cancel is the model dropped unread.
#pragma once

#include <string>
#include <vector>

#include "core/vgenerale.h"

class TTextTable;

namespace graphs {

struct CurveField {
  Byte mode = 2;  // 2: a formula of t; 0: a constant
  int slot = 0;
  std::string fragment;       // after the prefix when the field fails at OK
  const char* editName = "";  // the dialog's edit: "nome", "bis", "Edit1"
  const char* label = "";     // the label before it, the same in every language
};

struct CurveExample {
  std::vector<std::string> texts;  // one per field
  int d = 20;
};

// A member of the family: its fields, its examples and their names' table.
struct CurveDialogMember {
  std::vector<CurveField> fields;
  std::vector<CurveExample> examples;
  const TTextTable* names = nullptr;
  bool hasGrid = false;             // the "reticolo" check box
  std::vector<std::string> labels;  // the tool's formula labels: "x = ", "y = " / "r = "
  const char* dialogName = "";      // the dialog's object name
  int helpTopic = 0;                // its help button's topic
};
// Timmisdoppio: x, y, tmin, tmax in slots 0-3, ten examples, help 902.
const CurveDialogMember& paraDialog();
// Timmispola: r, tmin, tmax in slots 0-2, fifteen examples, help 903.
const CurveDialogMember& polaDialog();

// What the tool keeps from one opening of its dialog to the next.
struct CurveTexts {
  std::vector<std::string> texts;  // as typed, one per field
  int multiplierIndex = 1;         // "d x 10"
  int exampleIndex = 0;
};
CurveTexts paraDefaults();  // "3 * cos (2t + pi/3)", "3 * sin t", "0", "2 pi"
CurveTexts polaDefaults();  // "3/cos(t - pi/3)", "- pi/2 + pi/3", "pi/2 + pi/3"

// The tool's formula labels (Label1, Label3): each prefix and the formula
// as typed.
std::vector<std::string> curveLabels(const CurveDialogMember& member, const CurveTexts& texts);

class CurveDialogModel {
 public:
  // The dialog opens: texts from the tool, d from divisionCount, the
  // options from showAxes and showGrid; every field checked.
  CurveDialogModel(const CurveDialogMember& member, const CurveTexts& stored);

  // OnChange of field i: checked silently (nothing is written outside the
  // dialog); hides the error label.
  void edit(int field, const std::string& text);
  void setD(int position);  // clamped to 1..100
  void setMultiplierItem(int item);
  void setAxes(bool on) { axes_ = on; }
  void setGrid(bool on) { grid_ = on; }
  // An example: its texts (each field checked), its d, "d x 10".
  void chooseExample(int item);
  std::vector<std::string> exampleNames() const;

  // OK: every field checked again; graphReady cleared. When all pass, the
  // slots take the normalised texts, `stored` the dialog's texts and
  // choices, divisionCount, showAxes and showGrid the dialog's, and parseOk
  // stays true; otherwise nothing is written (graphReady is left as it
  // was, so that a Cancel after a failed OK commits nothing either),
  // errorShown() and errorText() hold row 154's prefix and the failing
  // fields' fragments, and the window beeps.
  bool ok(CurveTexts& stored);

  // After a passing OK: the normalised texts the slots took, in field order
  // (what the tool's confirm takes).
  const std::vector<std::string>& checked() const { return checked_; }

  const std::string& text(int field) const { return texts_.texts[field]; }
  bool fieldOk(int field) const { return fieldOk_[field]; }
  int d() const { return d_; }
  int multiplier() const;
  int multiplierItem() const { return texts_.multiplierIndex; }
  int exampleIndex() const { return texts_.exampleIndex; }
  bool axes() const { return axes_; }
  bool grid() const { return grid_; }
  bool errorShown() const { return errorShown_; }
  const std::string& errorText() const { return error_; }

 private:
  const CurveDialogMember& member_;
  CurveTexts texts_;
  std::vector<bool> fieldOk_;
  int d_ = 20;
  bool axes_ = true;
  bool grid_ = false;
  bool errorShown_ = false;
  std::string error_;
  std::vector<std::string> checked_;
};

}  // namespace graphs
