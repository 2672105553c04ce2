// Tvmedio: the mean value of f over [a, b] and its rectangle, a member of
// the strip tools (calculus/superficie.h).
#pragma once

#include "calculus/superficie.h"

namespace calculus {

class Tvmedio : public StripTool {
  Q_OBJECT
 public:
  explicit Tvmedio(QWidget* owner);
};

extern QPointer<Tvmedio> vmedio;

}  // namespace calculus
