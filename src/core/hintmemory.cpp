/*
 * Keeps the view mode, picks a dialog's hint setting and turns tenths into text.
 */
#include "core/hintmemory.h"

#include "core/sharedstate.h"

Byte viewMode = 0;

namespace {
void resetViewMode() {
  viewMode = 0;
}
const SharedStateReset viewModeReset(resetViewMode);
}  // namespace

bool openingHintSetting(bool& firstOpeningFlag, bool stored) {
  if (firstOpeningFlag) {
    firstOpeningFlag = false;
    return showHints;
  }
  return stored;
}

namespace core {

std::string tenthsText(int position, int width) {
  const long long p = position;
  const long long a = p < 0 ? -p : p;
  // The sign is written apart because -7 / 10 is 0 and would lose it: -7 gives "-0.7".
  std::string s = (p < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
  if (width < 0) return s;
  const std::size_t whole = s.find('.');
  // Width 1 leaves "12" of "12.5", width 3 leaves "12.".
  return s.substr(0, std::max<std::size_t>(static_cast<std::size_t>(width), whole));
}

}  // namespace core
