/*
 * Defines the program-wide variables and one function, resetGeneralState, that writes their start
 * values. A static object runs that function before main(), and the same function is registered so
 * that resetSharedState() can repeat it. A new variable therefore needs its start value in the
 * function as well as at its definition, or a reset leaves the old value standing.
 */
#include "core/vgenerale.h"

#include "core/engineprogram.h"
#include "core/sharedstate.h"

Byte language = 1;
bool showHints = true;
std::array<bool, toolCount + 1> toolClosed{};
int toolWidth = 445;
int toolHeight = 280;
int barHeight = 0;
int labelHeight = 0;
int labelTop = 0;
bool largeFonts = false;
std::string languageFileName;
Byte splashTicks = 0;

Extended calcResult = 0;

// The engine's interface variables live here, before the initialization
// below, so that they exist when it runs.
std::string expressionText;
bool parseOk = false;
Byte variableMode = 0;
std::string errorText;
std::array<std::string, 21> expressionSlots;
Single xValue = 0;
Single yValue = 0;
Single angleFactor = 1;
bool pointDefined = false;
TOpNode* opStack = nullptr;
s* outList = nullptr;
TValueNode* valStack = nullptr;
std::vector<std::string> tokenArray;
int tokenCountPlusOne = 0;

const std::array<Single, 7> scaleSteps = {10.0f, 5.0f, 2.0f, 1.0f, 0.5f, 0.2f, 0.1f};
bool showGrid = false;
bool graphReady = false;
bool graphChanged = false;
bool showSymmetryCentre = false;
Byte symmetryKind = 0;
std::array<bool, 4> dialogFirstActivation{};
std::array<std::string, 6> affineCoefTexts;
std::array<std::string, 3> coefTexts;

std::array<Single, 4> arrowX{};
std::array<Single, 4> arrowY{};

namespace {

// The variables above, and the engine's own, back to their start values.
void resetGeneralState() {
  language = 1;
  showHints = true;
  // The definition leaves the entries false, so this fill is what marks the tools closed at the
  // start. It writes 46 entries, 0 to 45, though entry 0 is no tool's.
  toolClosed.fill(true);
  toolWidth = 445;
  toolHeight = 280;
  barHeight = labelHeight = labelTop = 0;
  largeFonts = false;
  languageFileName.clear();
  splashTicks = 0;
  calcResult = 0;
  showGrid = graphReady = graphChanged = showSymmetryCentre = false;
  symmetryKind = 0;
  dialogFirstActivation.fill(false);
  for (auto& s : affineCoefTexts) s.clear();
  for (auto& s : coefTexts) s.clear();
  arrowX.fill(0);
  arrowY.fill(0);
  expressionText.clear();
  parseOk = false;
  variableMode = 0;
  errorText.clear();
  for (auto& slot : expressionSlots) slot.clear();
  xValue = yValue = 0;
  angleFactor = 1;
  pointDefined = false;
  resetEngineState();
}

// The start values before main(), and again at every resetSharedState().
struct Initialization {
  // Run-time initializers in one source file run in the order of the definitions, so this object
  // has to stay below the variables it writes to.
  Initialization() { resetGeneralState(); }
} initialization;
const SharedStateReset generalReset(resetGeneralState);

}  // namespace
