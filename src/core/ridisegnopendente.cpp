/*
 * Consumes a requested full redraw once and computes its pointer position, (400, 60) for an 800 by
 * 600 window.
 */
#include "core/ridisegnopendente.h"

namespace core {

bool RedrawPending::activate() {
  if (!ridisegnoPendente_) return false;
  ridisegnoPendente_ = false;
  drawnOnce_ = true;
  return true;
}

ScreenPoint RedrawPending::pointerTarget(int clientWidth, int clientHeight) {
  return {clientWidth / 2, clientHeight / 10};
}

}  // namespace core
