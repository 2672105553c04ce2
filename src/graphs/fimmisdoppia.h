// Timmisdoppio: the entry dialog of the parametric curves, the family's
// member with x(t), y(t), t min, t max (slots 0-3), the grid and axes
// options and ten examples (graphs/curvedialog.h). Its hints live in
// parametricDialogHints (graphs/funzpara.h).
//
//   auto* d = new Timmisdoppio(this, texts_, result);
//   if (apriModale(d) != QDialog::Accepted) return;
#pragma once

#include "graphs/curvedialog.h"

namespace graphs {

class Timmisdoppio : public CurveDialog {
  Q_OBJECT
 public:
  Timmisdoppio(QWidget* owner, CurveTexts& stored, CurveDialogResult& result);
};

}  // namespace graphs
