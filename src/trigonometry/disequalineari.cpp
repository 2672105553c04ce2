/*
 * Runs the window for a sin x + b cos x + c >= 0 and < 0 on top of the shared coefficient window.
 * The constructor solves once and fills in the sets without drawing; after that solve() does the
 * whole work: solution, graph and circle, chord and marks, then the texts. solution_ links these
 * steps, so it has to be computed from the current coefficients before the marks or the sets are
 * shown.
 */
#include "trigonometry/disequalineari.h"

#include <QLabel>

#include "core/colours.h"
#include "core/texttables.h"
#include "trigonometry/equalineari.h"

namespace trigonometry {

QPointer<Tdisequazionilineari> disequazionilineari;

namespace {

constexpr int sinWordRow = 23;   // "sen", "sin", "sin"
constexpr int wholeSetRow = 24;  // "R"
constexpr int emptySetRow = 25;  // "Ø"

// Positions are hundredths, from -90.00 to 90.00; the steps grow to 0.05, 0.10 and 0.20 at the
// 10th, 25th and 50th click.
const CoefficientWindowDesign design{
    kDisequalineari, {-9000, 9000, {{5, 10, 20}}}, {"-sqrt(3)", "1", "-1"}, false};

// The first number of each row is the one setLabel uses: 2 and 4 carry the fixed captions, 8 and
// 11 the solution sets below them.
const std::vector<LabelDesign>& labels() {
  static const std::vector<LabelDesign> l = {
      {2, 88, 57, 257, Colour::aqua, false, false, Colour::black, 16, true},
      {8, 88, 74, 257, Colour::aqua, false, false, Colour::black, 16, true},
      {4, 88, 144, 265, Colour::red, false, false, Colour::white, 16, true},
      {11, 88, 161, 265, Colour::red, false, false, Colour::white, 16, true},
  };
  return l;
}

}  // namespace

Tdisequazionilineari::Tdisequazionilineari(QWidget* owner)
    : CoefficientSolverWindow(design, owner) {
  makeResultLabels(labels());
  setLabel(2, "a sin x + b cos x + c >= 0");
  setLabel(4, "a sin x + b cos x + c < 0");
  Panel2->hide();  // the sets stand in the result panel
  finishCoefficientFrame();
  const auto [a, b, c] = coefficients();
  solution_ = solveLinearTrig(a, b, c, true);
  showAngleIntervals();
}

void Tdisequazionilineari::drawStaticPicture() {
  // Nothing before solve, which draws the graph with its title.
}

void Tdisequazionilineari::drawGraphAndCircle() {
  const auto [a, b, c] = coefficients();
  // The title shows the coefficients as they stand in the edits, while the numbers decide which
  // terms appear.
  const std::string title =
      linearInequalityTitle(coefficientEditText(0), coefficientEditText(1), coefficientEditText(2),
                            a, b, c, hintTexts[sinWordRow]);
  drawLinearBitmap(*this, graphBitmap(), title, signedCurve(frame(), a, b, c));
  const SolverFrame f = frame();
  // The graph is composed in its bitmap and then copied, whereas the circle goes straight onto the
  // form.
  copyToForm(graphBitmap(), {0, 0, f.graphWidth(), f.graphHeight(), f.graphLeft(), 0});
  drawOnForm(signedCircle(f, a, b, c));
}

void Tdisequazionilineari::solve() {
  const auto [a, b, c] = coefficients();
  solution_ = solveLinearTrig(a, b, c, true);
  drawGraphAndCircle();
  // With a and b both 0 the expression is the constant c, and there is no line to draw a chord of.
  if (a != 0 || b != 0) drawOnForm(inequalityChordAndMarks(frame(), a, b, c, solution_));
  showAngleIntervals();
}

void Tdisequazionilineari::showAngleIntervals() {
  const auto [a, b, c] = coefficients();
  const LinearInequalityTexts t =
      linearInequalitySets(a, b, c, solution_, hintTexts[wholeSetRow], hintTexts[emptySetRow]);
  setLabel(8, t.label8);
  setLabel(11, t.label11);
}

}  // namespace trigonometry
