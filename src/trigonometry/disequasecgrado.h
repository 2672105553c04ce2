// Tdisequasecondogrado: the second-degree trigonometric inequalities
// a f(x)^2 + b f(x) + c >= 0 and < 0, f = sin, cos or tan, on the window of
// the coefficient solvers (trigonometry/coefsolver.h): the set of t = f(x)
// and the x-intervals of each inequality, the graph of f over colour bands
// (blue where the expression is >= 0, red where it is < 0), the ring round
// the unit circle in aqua and red, and the root directions. The maths is in
// trigonometry/disequasecgradomath.h.
#pragma once

#include <QPointer>

#include "trigonometry/coefsolver.h"
#include "trigonometry/disequasecgradomath.h"

namespace trigonometry {

inline constexpr int kDisequasecondogrado = 29;  // toolClosed entry

class Tdisequasecondogrado : public CoefficientSolverWindow {
  Q_OBJECT
 public:
  explicit Tdisequasecondogrado(QWidget* owner);

  // solveInequality: the picture and the labels from the coefficients.
  void solveInequality();
  const QuadraticInequalityResult& result() const { return result_; }

  QImage& bandBitmap() { return bitmap(1); }
  QImage& compositeBitmap() { return bitmap(2); }
  QImage& ringBitmap() { return bitmap(3); }

 protected:
  void solve() override { solveInequality(); }
  void functionChosen() override;

 private:
  void showAngleIntervals();

  QuadraticInequalityResult result_;
};

extern QPointer<Tdisequasecondogrado> disequasecondogrado;

}  // namespace trigonometry
