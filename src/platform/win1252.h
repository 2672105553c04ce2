// The program's texts are Windows-1252 byte strings; Qt shows Unicode.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/win1252text.h"

namespace platform {

QString fromWin1252(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string toWin1252(const QString& text);

}  // namespace platform
