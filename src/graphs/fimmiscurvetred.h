// Timmiscurvetred: the entry dialog of the curves in space, the curve
// family's dialog (graphs/curvedialog.h) for the member of one coordinate
// kind (spaceDialog), with the coordinate combo `coordinatecb` under the
// fields. Choosing another kind closes the dialog with kindChanged; the
// tool opens it again on the new kind with that kind's first example (the
// z field "0" for kinds 1 and 2). Nothing is committed until an OK passes.
#pragma once

#include "graphs/curvedialog.h"

class QComboBox;

namespace graphs {

// The hint memory of the space-curve tool's dialog; the tool's creation
// resets it (resetForTool).
extern DialogHintMemory spaceDialogHints;

class Timmiscurvetred : public CurveDialog {
  Q_OBJECT
 public:
  // The result code of a change of kind (neither Accepted nor Rejected).
  static constexpr int kindChanged = 2;

  // kind: the coordinate kind shown, and the one chosen when the dialog
  // closes with kindChanged (the caller's copy); stored: the texts in the
  // kind's field order (spaceCurveTexts); firstExample: open with the
  // kind's example 0.
  Timmiscurvetred(QWidget* owner, int& kind, CurveTexts& stored, CurveDialogResult& result,
                  bool firstExample);

  QComboBox* coordinatecb = nullptr;

  void coordinatecbChange();

 private:
  int& kind_;
};

}  // namespace graphs
