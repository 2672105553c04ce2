// The Qt-free helpers of the tool skeleton (core/strumento.h) that the
// plain models share with the windows: the hint memory of a tool's
// dialogs, the tenths read-out of an up-down and the plane-transformation
// tool's view mode.
#pragma once

#include <string>

#include "core/vgenerale.h"

// The hints setting a dialog opens with: showHints while the first-opening
// flag is set (the flag is cleared), the stored setting afterwards.
bool openingHintSetting(bool& firstOpeningFlag, bool stored);

// memoriaSuggerimenti: the hint memory of a tool's dialogs. The tool's
// creation calls resetForTool(); a dialog takes openingSetting() when it is
// created and stores its MostraClick through store().
struct DialogHintMemory {
  bool stored = true;
  bool firstOpening = true;
  void resetForTool() {
    stored = showHints;
    firstOpening = true;
  }
  // The first opening after the reset takes showHints and clears the flag;
  // later openings take the stored setting.
  bool openingSetting() { return openingSetting(firstOpening); }
  // The same with a first-opening flag kept elsewhere (dialogFirstActivation).
  bool openingSetting(bool& firstOpeningFlag) const {
    return openingHintSetting(firstOpeningFlag, stored);
  }
};

namespace core {
// mostraDecimi's text: Position / 10 with one decimal place, no leading
// blanks, cut to width characters, whole digits kept ("0.7", "-1.5",
// "12.5"). A negative width cuts nothing.
std::string tenthsText(int position, int width);
}  // namespace core

// The plane-transformation tool's view mode (0 Figura, 1 Assi) of the last
// new figure, kept with the main window; the rotation dialog reads it too.
extern Byte viewMode;
