// The main menu's captions, one row per menu item, and the name of the
// language loaded from a language file (written in Italian, English, French
// and in the language itself; all empty until a file is loaded).
#pragma once

#include "core/texttables.h"

extern TTextTable mainMenuTexts;      // 74 rows of 46 characters
extern TTextTable languageNameTexts;  // 1 row of 46 characters
