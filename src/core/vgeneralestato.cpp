/*
 * Defines the transformation dialogs' shared state and registers the function that restores it.
 * Each start value stands twice, at the definition and in resetTransformationState, and the two
 * must agree.
 */
#include "core/vgeneralestato.h"

#include "core/sharedstate.h"

// Constant-initialised, so that they hold their start values before any
// unit's initialization runs.
constinit std::int8_t symmetryCentreX = 0;
constinit std::int8_t symmetryCentreY = 0;
constinit bool symmetryImageReady = false;
constinit std::int8_t rotoOriginX = 0;
constinit std::int8_t rotoOriginY = 0;
constinit int rotoAngle = 0;
constinit bool rotoNewAxes = false;
constinit bool rotoGraphChanged = false;
constinit bool rotoImageReady = false;
constinit std::array<float, 6> affineCoefValues{};
constinit bool affineNewAxes = false;
constinit bool affineGrid = false;
constinit bool affineImageReady = false;
constinit bool showAxes = false;
constinit int divisionCount = 0;

void resetTransformationState() {
  symmetryCentreX = symmetryCentreY = 0;
  symmetryImageReady = false;
  rotoOriginX = rotoOriginY = 0;
  rotoAngle = 0;
  rotoNewAxes = rotoGraphChanged = rotoImageReady = false;
  // Six zeros are not the identity: x' = a + b x + c y then sends every point to the origin. The
  // matching affineCoefTexts are cleared by resetGeneralState, not here.
  affineCoefValues.fill(0);
  affineNewAxes = affineGrid = affineImageReady = false;
  showAxes = false;
  divisionCount = 0;
}

namespace {
const SharedStateReset transformationReset(resetTransformationState);
}  // namespace
