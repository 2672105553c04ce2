// Program-wide state shared by the windows: settings of the run, layout
// metrics of the tool windows, the expression engine's interface and the
// state that the plotting tools share with their dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/texttables.h"

using Byte = std::uint8_t;
using Single = float;
using Extended = long double;

inline constexpr int toolCount = 45;

// Settings and bookkeeping of the run.
extern Byte language;    // 0 Italian, 1 English, 2 French, 3 loaded file
extern bool showHints;
extern std::array<bool, toolCount + 1> toolClosed;  // entries 1..45
extern int toolWidth;
extern int toolHeight;
extern int barHeight;
extern int labelHeight;
extern int labelTop;
extern bool largeFonts;
extern std::string languageFileName;  // at most 250 characters
extern Byte splashTicks;

// The calculator's last result.
extern Extended calcResult;

// Shared state of the plotting tools and their dialogs.
extern const std::array<Single, 7> scaleSteps;
extern bool showGrid;
extern bool graphReady;
extern bool graphChanged;
extern bool showSymmetryCentre;
extern Byte symmetryKind;
extern std::array<bool, 4> dialogFirstActivation;  // entries 1..3
extern std::array<std::string, 6> affineCoefTexts;
extern std::array<std::string, 3> coefTexts;

// Arrow geometry of the vector tools.
extern std::array<Single, 4> arrowX;
extern std::array<Single, 4> arrowY;

// The unit's initialization: every variable back to its start value.
// It runs once before main(); tests call it to start afresh.
void resetSharedState();
