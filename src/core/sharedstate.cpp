#include "core/sharedstate.h"

#include <vector>

#include "core/vgenerale.h"

namespace {

// Built on first use, so that a unit initialised before this one can
// register its reset.
std::vector<SharedStateReset::Function>& resets() {
  static std::vector<SharedStateReset::Function> list;
  return list;
}

}  // namespace

SharedStateReset::SharedStateReset(Function reset) {
  if (reset != nullptr) resets().push_back(reset);
}

int sharedStateResetCount() {
  return static_cast<int>(resets().size());
}

void resetSharedState() {
  for (SharedStateReset::Function reset : resets()) reset();
}
