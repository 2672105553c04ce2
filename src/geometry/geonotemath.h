// The notes of the plane transformations (Tnote): the list of the tool's
// commands in Italian, English and French, or the block of a loaded
// language file that holds them. Plain C++.
#pragma once

#include <string>
#include <vector>

#include "core/texttables.h"
#include "core/vgenerale.h"

namespace geometry {

inline constexpr int noteLineCount = 47;
// Lines of a language file that hold the notes (memo lines 1..46).
inline constexpr int noteFirstFileLine = 563;
inline constexpr int noteLastFileLine = 608;
inline constexpr int noteCaptionRow = 79;  // captionTexts: "Memo"
inline constexpr int notePanelRow = 80;    // "Sequenza dei comandi"

// 47 rows of 70 characters; column 3 holds only the two "*" lines.
const TTextTable& noteTexts();

// The memo's lines in a language (Windows-1252): the table's column for
// 0..2; for 3 an empty line 0 and the file's lines 563..608 from their 4th
// character, a line the file lacks read as empty.
std::vector<std::string> noteLines(Byte lang, const std::vector<std::string>& languageFileLines);

}  // namespace geometry
