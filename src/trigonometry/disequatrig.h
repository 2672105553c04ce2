// The elementary trigonometric inequalities window: f(x) >= f(alpha) in
// aqua and f(x) < f(alpha) in yellow for f = sin, cos or tan, alpha stepped
// by `sposta`: the arcs on the circle, the two colours of the curve above
// and below the threshold, the sets in degrees and as multiples of pi. The
// maths is in trigonometry/disequatrigmath.h.
#pragma once

#include <QPointer>

#include "trigonometry/disequatrigmath.h"
#include "trigonometry/solverwindow.h"

namespace trigonometry {

inline constexpr int kDisequatr = 9;  // toolClosed entry

class Tdisequatr : public AngleSolverWindow {
  Q_OBJECT
 public:
  explicit Tdisequatr(QWidget* owner);

 protected:
  SolverPicture picture(Redraw redraw) const override;
  void showSolution() override;
};

extern QPointer<Tdisequatr> disequatr;

}  // namespace trigonometry
