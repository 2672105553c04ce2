// The program's texts are Windows-1252 byte strings; Qt shows Unicode.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString fromWin1252(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string toWin1252(const QString& text);
std::string utf8ToWin1252(std::string_view utf8);
std::string win1252ToUtf8(std::string_view text);

}  // namespace platform
