// Tequasecondogrado: the second-degree trigonometric equations
// a f(x)^2 + b f(x) + c = 0, f = sin, cos or tan, on the window of the
// coefficient solvers (trigonometry/coefsolver.h): each root t with its
// families of solutions in degrees and as fractions of pi, and its
// construction on the unit circle and on the graph of f. The maths is in
// trigonometry/equasecgradomath.h.
#pragma once

#include <QPointer>

#include "trigonometry/coefsolver.h"
#include "trigonometry/equasecgradomath.h"

namespace trigonometry {

inline constexpr int kEquasecondogrado = 28;  // toolClosed entry

class Tequasecondogrado : public CoefficientSolverWindow {
  Q_OBJECT
 public:
  explicit Tequasecondogrado(QWidget* owner);

  // solveQuadraticTrig: the picture and the labels from the coefficients.
  void solveQuadraticTrig();
  const QuadraticEquationResult& result() const { return result_; }

 protected:
  void solve() override { solveQuadraticTrig(); }
  void functionChosen() override;

 private:
  void showSolution();

  QuadraticEquationResult result_;
};

extern QPointer<Tequasecondogrado> equasecondogrado;

}  // namespace trigonometry
