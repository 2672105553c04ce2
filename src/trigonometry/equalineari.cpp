/*
 * Runs the window for a sin x + b cos x + c = 0. The constructor solves the initial coefficients
 * and fills only the labels; solve() reads the coefficients again, redraws the graph bitmap,
 * copies it to the form and draws the circle and construction over it. solution_ links the solving
 * to both the drawing and the labels, so it must be renewed before either.
 */
#include "trigonometry/equalineari.h"

#include <algorithm>

#include "core/colours.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"

namespace trigonometry {

QPointer<Tequazionilineari> equazionilineari;

namespace {

// The initial coefficients give x = -120 and x = 0, up to whole turns.
const CoefficientWindowDesign design{
    kEqualineari, {-9000, 9000, {{5, 10, 0}}}, {"-sqrt(3)", "1", "-1"}, false};

const std::vector<LabelDesign>& labels() {
  static const std::vector<LabelDesign> l = {
      {2, 152, 57, 145, Colour::aqua},       {7, 152, 73, 32, Colour::aqua},
      {8, 184, 73, 113, Colour::aqua, true}, {4, 152, 144, 145, Colour::lime},
      {6, 152, 160, 32, Colour::lime},       {11, 184, 160, 113, Colour::lime, true},
  };
  return l;
}

}  // namespace

void drawLinearBitmap(CoefficientSolverWindow& window, QImage& bitmap, const std::string& title,
                      const graphs::Figure& curve) {
  const SolverFrame f = window.frame();
  // Made anew on each call so that it follows the window's size; the lower bound of 1 keeps an
  // empty graph area from asking for an image without pixels.
  bitmap = platform::makeBitmap(std::max(1, f.graphWidth()), std::max(1, f.graphHeight()),
                                colours::black);
  // The width has to be measured in the bold font for the title to come out centred.
  const int titleWidth = graphs::CanvasMeasure().width(title, graphs::TextFont::bold);
  platform::Canvas c(&bitmap);
  graphs::drawFigure(c, linearGraphFrame(f, title, titleWidth));
  graphs::drawFigure(c, curve);
}

Tequazionilineari::Tequazionilineari(QWidget* owner) : CoefficientSolverWindow(design, owner) {
  makeResultLabels(labels());
  showEquation("a sin x + b cos x + c = 0");
  finishCoefficientFrame();
  const auto [a, b, c] = coefficients();
  solution_ = solveLinearTrig(a, b, c);
  showSolution();
}

void Tequazionilineari::drawStaticPicture() {
  // Nothing before solve, which draws the graph of the coefficients.
}

void Tequazionilineari::drawLinearGraph() {
  const auto [a, b, c] = coefficients();
  const std::vector<graphs::Point> curve = linearCurve(frame(), a, b);
  graphs::Figure figure;
  // The curve is empty when a and b are both 0; the frame and title are still drawn.
  if (!curve.empty()) figure.push_back(graphs::polylineShape(graphs::Colour::white, curve));
  drawLinearBitmap(*this, graphBitmap(),
                   linearGraphTitle(coefficientEditText(0), coefficientEditText(1)), figure);
}

void Tequazionilineari::solve() {
  const auto [a, b, c] = coefficients();
  solution_ = solveLinearTrig(a, b, c);
  drawLinearGraph();
  const SolverFrame f = frame();
  // The copy must precede drawOnForm, because the construction puts the level and the solution
  // marks on top of the graph.
  copyToForm(graphBitmap(), {0, 0, f.graphWidth(), f.graphHeight(), f.graphLeft(), 0});
  // Starts with a black rectangle over the left half, which wipes the previous chord, radii and
  // arcs.
  graphs::Figure figure = circleHalf(f, true);
  if (a != 0 || b != 0) {
    const graphs::Figure construction = linearConstruction(f, a, b, c, solution_);
    figure.insert(figure.end(), construction.begin(), construction.end());
  }
  drawOnForm(figure);
  showSolution();
}

// Sets all six labels every time: texts left empty, as the second family is when x1 equals x2,
// clear what the last run wrote.
void Tequazionilineari::showSolution() {
  const LinearEquationTexts t = linearEquationTexts(solution_);
  setLabel(2, t.label2);
  setLabel(7, t.label7);
  setLabel(8, t.label8);
  setLabel(4, t.label4);
  setLabel(6, t.label6);
  setLabel(11, t.label11);
}

}  // namespace trigonometry
