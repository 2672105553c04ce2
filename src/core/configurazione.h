// The configuration file "Calvorix.cfg": one binary record of 203 bytes
// with the hints setting, the interface language and the language file in
// use. It is read while the main window is created and written when it
// closes, only when a kept setting changed or the language is to be saved.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/vgenerale.h"

inline constexpr std::size_t configRecordSize = 203;
inline constexpr std::size_t configNameCapacity = 200;
inline constexpr const char* configFileName = "Calvorix.cfg";

// Offset 0: hints (0 false, anything else true; 1 when written).
// Offset 1: language. Offset 2: length of the name (0 to 200).
// Offset 3: 200 bytes of the language file's name (Windows-1252).
struct TConfigRecord {
  bool hints = false;
  Byte language = 1;
  std::string fileName;  // at most 200 characters
};

using ConfigBytes = std::array<unsigned char, configRecordSize>;

ConfigBytes encodeConfigRecord(const TConfigRecord& record);
// The record held by the first 203 bytes; nothing when there are fewer.
// A length byte above 200 reads the 200 bytes that the record holds.
std::optional<TConfigRecord> decodeConfigRecord(std::string_view bytes);

// The record in memory for the whole run.
extern TConfigRecord configRecord;
void resetConfigRecord();  // hints false, language 1, empty name

// Reads the file into `configRecord` and takes over showHints, language and
// languageFileName from it. A missing, unreadable or short file keeps the
// settings and records the current hints and language instead.
// Returns whether a record was read.
bool readConfiguration(const std::string& path = configFileName);

struct ConfigWriteOutcome {
  bool written = false;         // the file now holds the record
  bool failed = false;          // it had to be written and could not be
  bool nameTooLong = false;     // the language was not saved: its file's name does not fit
  bool nameUnstorable = false;  // nor when the name has characters Windows-1252 lacks
};

// The record's spelling (Windows-1252) of a language file's path as the
// file system gives it (UTF-8); nothing when the code page cannot hold it.
std::optional<std::string> configRecordName(const std::string& path);
// The temporary file a save writes before it renames it over the file.
std::string configTemporaryName(const std::string& path);

// What the main window does when it closes. With saveLanguage the current
// language and (for a loaded language) its file name go into the record;
// a name longer than the record holds is not cut: the language part of the
// record is kept as it was and nameTooLong reports it; so for a name that
// Windows-1252 cannot spell (nameUnstorable). Without saveLanguage and with
// the hints unchanged nothing is written. The file is replaced through a
// temporary file, so a failure never leaves a damaged record; a temporary
// file that a killed save left is removed first.
ConfigWriteOutcome writeConfiguration(bool saveLanguage, const std::string& path = configFileName);
