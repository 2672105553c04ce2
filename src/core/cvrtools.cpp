// The tool windows that the main menu opens. Each line makes the window of
// tool k with the main window as owner and keeps it in the window variable
// of the tool's unit; a tool without a line keeps its menu item disabled.
#include "core/cvr.h"

// Tool units:

const std::vector<ToolFactoryEntry>& toolFactories() {
  static const std::vector<ToolFactoryEntry> factories = {
      // Tool windows built so far:
  };
  return factories;
}
