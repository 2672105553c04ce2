// Tintelinea: the length of the graph of y = f(x) over [a, b], a member of
// the strip tools (calculus/superficie.h).
#pragma once

#include "calculus/superficie.h"

namespace calculus {

class Tintelinea : public StripTool {
  Q_OBJECT
 public:
  explicit Tintelinea(QWidget* owner);
};

extern QPointer<Tintelinea> intelinea;

}  // namespace calculus
