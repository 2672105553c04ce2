// Windows-1252 byte strings and UTF-8, without Qt: the text tables are
// written in UTF-8 and kept as the program's Windows-1252 bytes.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Characters that Windows-1252 cannot hold, and each byte of a malformed
// sequence, become '?'.
std::string utf8ToWin1252(std::string_view utf8);
std::string win1252ToUtf8(std::string_view text);

}  // namespace platform
