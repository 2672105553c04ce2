// The elementary trigonometric equations window: f(x) = f(alpha) for
// f = sin, cos or tan, alpha stepped by `sposta`; the circle with the two
// solution directions, the graph with the threshold and the solutions, the
// two families in degrees and as multiples of pi. The maths is in
// trigonometry/equatrigmath.h.
#pragma once

#include <QPointer>

#include "trigonometry/equatrigmath.h"
#include "trigonometry/solverwindow.h"

namespace trigonometry {

inline constexpr int kEqua = 6;  // toolClosed entry

class Tequa : public AngleSolverWindow {
  Q_OBJECT
 public:
  explicit Tequa(QWidget* owner);

 protected:
  SolverPicture picture(Redraw redraw) const override;
  void showSolution() override;
};

extern QPointer<Tequa> equa;

}  // namespace trigonometry
