/*
 * Joins the inequality maths to the shared angle window, passing the model's function and angle to
 * it and its texts and pictures back.
 */
#include "trigonometry/disequatrig.h"

#include "core/colours.h"

namespace trigonometry {

QPointer<Tdisequatr> disequatr;

Tdisequatr::Tdisequatr(QWidget* owner)
    : AngleSolverWindow(kDisequatr, inequalityRanges, inequalityGraph(), colours::silver, owner) {
  makeResultLabels(inequalityLabels());
  finishAngleFrame();
}

SolverPicture Tdisequatr::picture(Redraw redraw) const {
  return inequalityPicture(frame(), model.functionIndex(), model.alpha(), redraw);
}

void Tdisequatr::showSolution() {
  const InequalityTexts t = inequalitySolution(model.functionIndex(), model.alpha());
  for (int n = 1; n < static_cast<int>(t.label.size()); ++n) {
    setLabel(n, t.label[static_cast<size_t>(n)]);
    // The first three labels show whatever their flags say; the others follow the flags.
    showLabel(n, n <= 3 || t.visible[static_cast<size_t>(n)]);
  }
}

}  // namespace trigonometry
