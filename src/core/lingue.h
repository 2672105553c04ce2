// The interface language: the default from the system locale, the language
// files that fill column 3 of the text tables, and the lines of the file in
// use.
//
// A language file is a Windows-1252 text of exactly 609 lines whose line 82
// has "m" as its 5th character. Each line's text starts at its 4th
// character; fixed line ranges fill the tables.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/vgenerale.h"

class QWidget;

inline constexpr int languageFileLineCount = 609;
inline constexpr int languageCheckLine = 82;
inline constexpr int aboutTextLineCount = 82;  // lines 0..81: the about box's text
inline constexpr int languageFileNameCapacity = 250;
// The most a language file can hold: 609 lines of the longest text a table
// takes (80 characters after the 3 of the line's number, with its line
// break), four times over. A larger file is refused before it is read.
inline constexpr long long languageFileMaxBytes = 4LL * languageFileLineCount * (3 + 80 + 2);

// The lines of the language file in use (Windows-1252), read by the about
// box and the notes of the plane transformations while language is 3.
extern std::vector<std::string> languageLines;
// The text of a line of languageLines (from its 4th character); empty for a
// line that does not exist.
std::string languageLineText(int line);

// Language for a Windows locale identifier: 0 Italian, 1 English, 2 French,
// 4 Spanish, 5 Portuguese, 6 German (the last three pick a default file).
Byte defaultLanguageForLocale(int localeId);
// The default language file of language 4, 5 or 6 (Windows-1252); empty for
// any other.
std::string defaultLanguageFileName(Byte languageValue);

// The system's locale identifier, computed from Qt's system locale; tests
// replace the source with setSystemLocaleSource (an empty function restores
// the system's).
int systemLocaleId();
void setSystemLocaleSource(std::function<int()> source);
// The Windows locale identifier of a language and territory pair
// ("es", "ES" gives 3082); 0 for a language the program does not know.
int localeIdFromNames(std::string_view languageCode, std::string_view territoryCode);

// "x.lng" gives ".lng": from the last point of the last path component.
std::string fileExtension(std::string_view path);
// The name with its extension replaced: the flag picture of "a/b.lng" is "a/b.bmp".
std::string changeFileExtension(std::string_view path, std::string_view extension);
// The name without its folders.
std::string fileNameWithoutPath(std::string_view path);

// Splits a text into lines as a string list does: a line ends at CR LF, LF
// or CR; a final line break adds no empty line.
std::vector<std::string> splitLines(std::string_view text);

enum class LanguageFileStatus {
  accepted,
  wrongExtension,
  cannotOpen,
  wrongLineCount,
  badCheckLine,
  notAFile,           // a folder, a device, a pipe: never opened
  tooLarge,           // larger than a language file can be: never read
  blankMenuCaptions,  // a caption of the main menu would be blank
  nameTooLong         // the path is longer than 250 characters
};

struct LanguageFile {
  LanguageFileStatus status = LanguageFileStatus::cannotOpen;
  std::vector<std::string> lines;  // filled when accepted
  bool accepted() const { return status == LanguageFileStatus::accepted; }
};

// Checks the rules on lines already read: 609 lines, the check line, and
// no main-menu caption (lines 87 to 160) left blank.
LanguageFileStatus checkLanguageLines(const std::vector<std::string>& lines);
// Reads and checks a file. The path is the file system's name of the file
// (UTF-8), as languageFileName holds it. Only a regular file of at most
// languageFileMaxBytes is opened and read.
LanguageFile readLanguageFile(const std::string& path);

// Copies the line ranges into column 3 of the tables (the loaded language's
// name into all four cells of its one-row table); each text is cut to its
// cell's capacity, and the captions lose their first character.
void loadLanguageTables(const std::vector<std::string>& lines);

// The start-up step after the configuration was read: a language above 2
// loads its file (the default file of 4, 5 and 6, the configured file of any
// other); on success languageLines and the tables are filled and language
// becomes 3, otherwise language becomes 1. Returns whether a file was loaded.
bool loadStartupLanguage();

// The language steps of the main window's creation: the default from the
// system locale, the configuration file, then the language file when the
// language needs one. Afterwards language is 0, 1, 2 or 3.
void chooseStartupLanguage();

// The command that loads another language file: the path (the file
// system's name, UTF-8; refused when over 250 characters) is accepted when
// its file passes every rule; then it becomes languageFileName, its lines
// languageLines and its texts column 3 of the tables. A refused file
// changes nothing. The language itself is left to the caller.
LanguageFileStatus acceptLanguageFile(const std::string& path);

// Empties column 3 of every table, the loaded language's name and
// languageLines (tests start afresh with it).
void resetLanguageTables();

// OpenDialog1 of the command: a file of the filter "Textfile (*.lng)", the
// default extension "lng"; nothing when the user cancels. Tests answer
// through setLanguageFileChooser (an empty function restores the dialog).
using LanguageFileChooser = std::function<std::optional<QString>(QWidget* owner)>;
void setLanguageFileChooser(LanguageFileChooser chooser);
std::optional<QString> chooseLanguageFile(QWidget* owner);

// The message given once at closing when the language could not be saved:
// its file's name is longer than the configuration record holds, or
// (unstorable) it has characters that the record's code page cannot hold.
std::string languageNotSavedText(bool unstorable = false);
