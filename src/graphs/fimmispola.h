// Timmispola: the entry dialog of the polar curves, the family's member
// with r(t), t min, t max (slots 0-2), the axes option and fifteen examples
// (graphs/curvedialog.h).
//
//   auto* d = new Timmispola(this, texts_, result);
//   if (apriModale(d) != QDialog::Accepted) return;
#pragma once

#include "graphs/curvedialog.h"

namespace graphs {

// The hint memory of the polar tool's dialog; the tool's creation resets it
// (resetForTool).
extern DialogHintMemory polarDialogHints;

class Timmispola : public CurveDialog {
  Q_OBJECT
 public:
  Timmispola(QWidget* owner, CurveTexts& stored, CurveDialogResult& result);
};

}  // namespace graphs
