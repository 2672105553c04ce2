/*
 * Runs the window for second-degree trigonometric equations. Each drawing reads the three
 * coefficients, solves the equation into result_, paints the circle and graph backgrounds with one
 * construction per root on top, and then fills the labels from the same result_. The solving and
 * the geometry are done by solveQuadraticTrig and rootPicture of the maths unit.
 */
#include "trigonometry/equasecgrado.h"

#include "core/texttables.h"
#include "core/vgenerale.h"
#include "trigonometry/solverfigure.h"

namespace trigonometry {

namespace {

constexpr int outOfRangeRow = 72;
constexpr int everyXRow = 24;
constexpr int noXRow = 25;

// Equations of the second degree in sin, cos or tan: steps of 0.01 from
// -9 to 9, of 0.1 from the tenth click of a held arrow.
const CoefficientWindowDesign equationDesign{
    kEquasecondogrado, {-900, 900, {{10, 0, 0}}}, {"4", "-2 * (sqrt(3) + sqrt(2))", "sqrt(6)"}};

}  // namespace

QPointer<Tequasecondogrado> equasecondogrado;

Tequasecondogrado::Tequasecondogrado(QWidget* owner)
    : CoefficientSolverWindow(equationDesign, owner) {
  // The labels must exist before showSolution writes to them by number at the end of this
  // constructor.
  makeResultLabels(quadraticEquationLabels());
  showEquation(quadraticEquationText(sineIndex));
  finishCoefficientFrame();
  // The labels as for t1 = t2 = 0 until the first drawing.
  result_ = trigonometry::solveQuadraticTrig(sineIndex, 1, 0, 0, {});
  showSolution();
}

void Tequasecondogrado::functionChosen() {
  showEquation(quadraticEquationText(functionKind()));
}

void Tequasecondogrado::solveQuadraticTrig() {
  const auto [a, b, c] = coefficients();
  // The qualified name is needed: inside the class the plain one would find this member, which
  // takes no arguments.
  result_ = trigonometry::solveQuadraticTrig(
      functionKind(), a, b, c, {hintTexts[outOfRangeRow], hintTexts[everyXRow], hintTexts[noXRow]});
  const SolverFrame f = frame();
  const CircleBackground background = circleBackground(f);
  // The graph goes down before the figure, because the root marks reach across into the graph half
  // and must lie over it.
  copyToForm(graphBitmap(), background.graph);
  graphs::Figure figure;
  const graphs::Colour black = graphs::Colour::black;
  figure.push_back(
      graphs::rectangleShape(black, black, {background.background.left, background.background.top},
                             {background.background.right, background.background.bottom}));
  addLines(figure, background.axes);
  addArcs(figure, {background.circle});
  for (const RootConstruction& root : result_.constructions) {
    const RootPicture p = rootPicture(f, functionKind(), root);
    addLines(figure, p.rays);
    addArcs(figure, p.arcs);
    addLines(figure, p.marks);
  }
  drawOnForm(figure);
  showSolution();
}

void Tequasecondogrado::showSolution() {
  // All fourteen are written each time, so a text the new result leaves empty also clears the old
  // one.
  for (int n = 1; n <= 14; ++n) setLabel(n, result_.labels[static_cast<size_t>(n)]);
  for (int n : {5, 9, 10, 12, 13, 14}) showLabel(n, result_.secondFamilies);
}

}  // namespace trigonometry
