// The differential dy = y'(x0) dx beside the increment of the same power
// functions and secants as the derivative's window: that window with the
// differential shown.
#pragma once

#include <QPointer>

#include "calculus/derivata.h"

namespace calculus {

class Tdifferen : public Tderiv {
  Q_OBJECT
 public:
  explicit Tdifferen(QWidget* owner) : Tderiv(owner, true) {}
};

extern QPointer<Tdifferen> differen;

}  // namespace calculus
