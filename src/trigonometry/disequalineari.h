// The linear trigonometric inequalities window: a sin x + b cos x + c >= 0
// and < 0, the twin of the linear equations window (equalineari.h): the
// graph aqua where the expression is positive and red elsewhere, the unit
// circle aqua where it is not negative and red where it is negative, the
// chord of the line b X + a Y + c = 0, and the two solution sets in degrees
// with their period. The maths is in trigonometry/disequalinearimath.h.
#pragma once

#include <QPointer>

#include "trigonometry/coefsolver.h"
#include "trigonometry/disequalinearimath.h"

namespace trigonometry {

inline constexpr int kDisequalineari = 31;  // toolClosed entry

class Tdisequazionilineari : public CoefficientSolverWindow {
  Q_OBJECT
 public:
  explicit Tdisequazionilineari(QWidget* owner);

  const LinearSolution& solution() const { return solution_; }

 protected:
  // solveInequality: the coloured graph and circle, the chord and marks,
  // the two sets.
  void solve() override;
  void drawStaticPicture() override;

 private:
  void drawGraphAndCircle();
  void showAngleIntervals();

  LinearSolution solution_;
};

extern QPointer<Tdisequazionilineari> disequazionilineari;

}  // namespace trigonometry
