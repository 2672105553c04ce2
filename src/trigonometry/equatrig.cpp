/*
 * Joins the shared angle window to the equation maths: the model's function index and angle go to
 * equationPicture for the drawing and to equationSolution for the texts. Labels 7 and 10 hold a
 * fixed prefix set once at construction, so showSolution only shows or hides them.
 */
#include "trigonometry/equatrig.h"

#include "core/colours.h"

namespace trigonometry {

QPointer<Tequa> equa;

Tequa::Tequa(QWidget* owner)
    : AngleSolverWindow(kEqua, equationRanges, equationGraph(), colours::silver, owner) {
  makeResultLabels(equationLabels());
  setLabel(7, equationFamilyPrefix);
  setLabel(10, equationFamilyPrefix);
  finishAngleFrame();
}

SolverPicture Tequa::picture(Redraw redraw) const {
  return equationPicture(frame(), model.functionIndex(), model.alpha(), redraw);
}

void Tequa::showSolution() {
  const EquationTexts t = equationSolution(model.functionIndex(), model.alpha());
  setLabel(1, t.label1);
  setLabel(2, t.label2);
  setLabel(8, t.label8);
  setLabel(5, t.label5);
  setLabel(9, t.label9);
  for (int n : {5, 9, 10}) showLabel(n, t.secondFamilyVisible);
  for (int n : {7, 8}) showLabel(n, t.firstFamilyPiVisible);
}

}  // namespace trigonometry
