/*
 * Picks the interface language and fills the text tables from a language file. At start-up the
 * system locale gives a language number, the configuration is read after it, and a number above 2
 * leads to a file. Both ways in, at start-up and by command, pass through readLanguageFile, which
 * hands out lines only when every check has passed; only then are languageLines and the tables
 * replaced. The globals language, languageFileName and languageLines carry the state between these
 * steps. Two replaceable functions stand in for the system locale and the file dialog.
 */
#include "core/lingue.h"
#include "platform/services.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <utility>

#include "core/configurazione.h"
#include "core/menutexts.h"
#include "core/sharedstate.h"
#include "core/texttables.h"
#include "platform/win1252.h"

std::vector<std::string> languageLines;

namespace {

// Text of a line from its 4th character.
std::string_view lineText(std::string_view line) {
  // The result is a view into the caller's line, so it must not outlive that line. Lines of up to
  // 3 characters give an empty text.
  return line.size() > 3 ? line.substr(3) : std::string_view();
}

// The lines of the main menu's captions.
constexpr int firstMenuLine = 87;
constexpr int menuLineCount = 74;

LanguageFileChooser& fileChooser() {
  static LanguageFileChooser chooser;
  return chooser;
}

// Kept inside a function so that it is built at the first call, whichever file's start-up code
// asks first. An empty function means the system's own locale.
std::function<int()>& localeSource() {
  static std::function<int()> source;
  return source;
}

// The subLanguage goes into the bits above the lowest ten of the identifier, the primary number of
// KnownLanguage into the lowest ten.
struct Territory {
  std::string_view code;
  int subLanguage;
};

struct KnownLanguage {
  std::string_view code;
  int primary;
  std::vector<Territory> territories;
};

const std::vector<KnownLanguage>& knownLanguages() {
  static const std::vector<KnownLanguage> languages = {
      {"de", 0x07, {{"DE", 1}, {"CH", 2}, {"AT", 3}, {"LU", 4}, {"LI", 5}}},
      {"en",
       0x09,
       {{"US", 1},
        {"GB", 2},
        {"AU", 3},
        {"CA", 4},
        {"NZ", 5},
        {"IE", 6},
        {"ZA", 7},
        {"JM", 8},
        {"029", 9},
        {"BZ", 10},
        {"TT", 11},
        {"ZW", 12},
        {"PH", 13},
        {"IN", 16},
        {"MY", 17},
        {"SG", 18}}},
      {"es", 0x0A, {{"ES", 3},  {"MX", 2},  {"GT", 4},  {"CR", 5},  {"PA", 6},
                    {"DO", 7},  {"VE", 8},  {"CO", 9},  {"PE", 10}, {"AR", 11},
                    {"EC", 12}, {"CL", 13}, {"UY", 14}, {"PY", 15}, {"BO", 16},
                    {"SV", 17}, {"HN", 18}, {"NI", 19}, {"PR", 20}, {"US", 21}}},
      {"fr", 0x0C, {{"FR", 1}, {"BE", 2}, {"CA", 3}, {"CH", 4}, {"LU", 5}, {"MC", 6}}},
      {"it", 0x10, {{"IT", 1}, {"CH", 2}}},
      {"pt", 0x16, {{"BR", 1}, {"PT", 2}}},
  };
  return languages;
}

}  // namespace

std::string languageLineText(int line) {
  if (line < 0 || line >= static_cast<int>(languageLines.size())) return {};
  return std::string(lineText(languageLines[line]));
}

// Identifiers are 1024 times the sublanguage plus the primary number: 2064 is 2 * 1024 + 16,
// Italian in Switzerland. Whatever matches no case and is not Spanish, 0 included, gives English.
Byte defaultLanguageForLocale(int localeId) {
  switch (localeId) {
    case 1031:
    case 2055:
    case 3079:
    case 4103:
    case 5127:
      return 6;
    case 1033:
    case 2057:
    case 3081:
    case 4105:
    case 5129:
    case 6153:
    case 7177:
      return 1;
    case 1036:
    case 2060:
    case 3084:
    case 4108:
    case 5132:
      return 2;
    case 1040:
    case 2064:
      return 0;
    case 1046:
    case 2070:
      return 5;
    default:
      break;
  }
  // The Spanish identifiers lie 1024 apart from 1034 on, so a remainder test replaces twenty
  // cases: 3082 - 1034 = 2048 is a multiple of 1024 and gives 4.
  if (localeId >= 1034 && localeId <= 20490 && (localeId - 1034) % 1024 == 0) return 4;
  return 1;
}

// The accented letters are single Windows-1252 bytes, so loadStartupLanguage converts the name to
// UTF-8 before it is used as a path. A hex escape runs on through following hex digits; here "o"
// and "s" end it.
std::string defaultLanguageFileName(Byte languageValue) {
  switch (languageValue) {
    case 4:
      return "cvrespa\xF1ol.lng";
    case 5:
      return "cvrportugu\xEAs.lng";
    case 6:
      return "cvrdeutsch.lng";
    default:
      return {};
  }
}

int localeIdFromNames(std::string_view languageCode, std::string_view territoryCode) {
  for (const KnownLanguage& known : knownLanguages()) {
    if (known.code != languageCode) continue;
    // A territory that is not in the list keeps sublanguage 1. "fr" with "CH" gives 4 << 10 | 12 =
    // 4108; "fr" with an unlisted territory gives 1036.
    int subLanguage = 1;
    for (const Territory& territory : known.territories) {
      if (territory.code == territoryCode) subLanguage = territory.subLanguage;
    }
    return subLanguage << 10 | known.primary;
  }
  return 0;
}

int systemLocaleId() {
  if (localeSource()) return localeSource()();
  const platform::SystemLocale locale = platform::systemLocale();
  return localeIdFromNames(locale.language.toStdString(), locale.territory.toStdString());
}

void setSystemLocaleSource(std::function<int()> source) {
  localeSource() = std::move(source);
}

std::string fileExtension(std::string_view path) {
  // Separators are searched together with the point, so a point in a folder's name does not count:
  // in "a.b/c" the last hit is the slash and the extension is empty.
  const std::size_t point = path.find_last_of(".\\/:");
  if (point == std::string_view::npos || path[point] != '.') return {};
  return std::string(path.substr(point));
}

std::string changeFileExtension(std::string_view path, std::string_view extension) {
  const std::size_t point = path.find_last_of(".\\/:");
  std::string result(path);
  // Without an extension nothing is cut and the new one is just added: "a.b/c" with ".bmp" gives
  // "a.b/c.bmp".
  if (point != std::string_view::npos && path[point] == '.') result.resize(point);
  return result + std::string(extension);
}

std::string fileNameWithoutPath(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/:");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    // CR LF counts as one break, while LF CR counts as two. The bound is tested first because a CR
    // may be the last character of the text.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

LanguageFileStatus checkLanguageLines(const std::vector<std::string>& lines) {
  // The count comes first: the indexed reads below, and those of loadLanguageTables, rely on 609
  // lines being there.
  if (static_cast<int>(lines.size()) != languageFileLineCount) {
    return LanguageFileStatus::wrongLineCount;
  }
  const std::string& check = lines[languageCheckLine];
  if (check.size() < 5 || check[4] != 'm') return LanguageFileStatus::badCheckLine;
  // A blank caption would leave an item of the main menu without a name
  // (and, saved as the default language, at every later start).
  for (int line = firstMenuLine; line < firstMenuLine + menuLineCount; ++line) {
    // The caption is judged after the cut to the table's capacity, since text beyond it would not
    // be shown. A mnemonic mark "&" or a no-break space (0xA0) alone counts as blank.
    const std::string_view caption = lineText(lines[line]).substr(0, mainMenuTexts.capacity());
    if (caption.find_first_not_of(" \t&\x0B\x0C\xA0") == std::string_view::npos)
      return LanguageFileStatus::blankMenuCaptions;
  }
  return LanguageFileStatus::accepted;
}

LanguageFile readLanguageFile(const std::string& path) {
  LanguageFile result;
  const QString name = QString::fromStdString(path);
  // The length is counted in QString's UTF-16 units, not in UTF-8 bytes, so an accented letter
  // such as "ñ" counts once.
  if (name.size() > languageFileNameCapacity) {
    result.status = LanguageFileStatus::nameTooLong;
    return result;
  }
  // The comparison is case-sensitive: "x.LNG" is refused.
  if (fileExtension(path) != ".lng") {
    result.status = LanguageFileStatus::wrongExtension;
    return result;
  }
  // What the name leads to is looked at before anything is opened: a pipe
  // would block the program, a device never end.
  const QFileInfo info(name);
  if (!info.exists()) {
    result.status = LanguageFileStatus::cannotOpen;
    return result;
  }
  if (!info.isFile()) {
    result.status = LanguageFileStatus::notAFile;
    return result;
  }
  if (info.size() > languageFileMaxBytes) {
    result.status = LanguageFileStatus::tooLarge;
    return result;
  }
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) {
    result.status = LanguageFileStatus::cannotOpen;
    return result;
  }
  // A file that grew since it was looked at is read no further than a
  // language file can be.
  const QByteArray data = file.read(languageFileMaxBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    result.status = LanguageFileStatus::cannotOpen;
    return result;
  }
  // The limit is 4 * 609 * 85 = 207060 bytes. One byte more was asked for, so a file of exactly
  // the limit passes and a longer one shows itself here.
  if (data.size() > languageFileMaxBytes) {
    result.status = LanguageFileStatus::tooLarge;
    return result;
  }
  std::vector<std::string> lines = splitLines(std::string_view(data.constData(), data.size()));
  result.status = checkLanguageLines(lines);
  if (result.accepted()) result.lines = std::move(lines);
  return result;
}

void loadLanguageTables(const std::vector<std::string>& lines) {
  if (checkLanguageLines(lines) != LanguageFileStatus::accepted) return;
  struct Range {
    TTextTable* table;
    int firstLine;
    int count;
  };
  const Range ranges[] = {
      {&mainMenuTexts, firstMenuLine, menuLineCount},
      {&hintTexts, 162, 191},
      {&captionTexts, 354, 145},
      {&examples3DCartesian, 500, 8},
      {&examples3DSpherical, 509, 8},
      {&examples3DCylindrical, 518, 8},
      {&examplesParametric, 527, 10},
      {&examplesPolar, 539, 15},
      {&examplesSurface, 555, 8},
  };
  for (const Range& range : ranges) {
    const int rows = std::min(range.count, range.table->rowCount());
    for (int row = 0; row < rows; ++row) {
      range.table->setLoaded(row, lineText(lines[range.firstLine + row]));
    }
  }
  // Runs after the copy loop has refilled the captions, so each load drops one character from
  // fresh text. An empty cell is kept apart because substr(1) of an empty string throws.
  for (int row = 0; row < captionTexts.rowCount(); ++row) {
    const std::string& cell = captionTexts.cell(row, 3);
    captionTexts.setLoaded(row, cell.empty() ? std::string() : cell.substr(1));
  }
  for (int column = 0; column < 4; ++column) {
    languageNameTexts.setCell(0, column, lineText(lines[83 + column]));
  }
}

bool loadStartupLanguage() {
  if (language <= 2) return false;
  // Languages 4 to 6 replace the configured file name by their default one; 3 keeps the configured
  // name.
  if (language >= 4 && language <= 6)
    languageFileName = platform::win1252ToUtf8(defaultLanguageFileName(language));
  LanguageFile file = readLanguageFile(languageFileName);
  if (!file.accepted()) {
    // Falls back to the built-in English texts; languageLines and the tables have not been touched
    // at this point.
    language = 1;
    return false;
  }
  languageLines = std::move(file.lines);
  loadLanguageTables(languageLines);
  language = 3;
  return true;
}

void chooseStartupLanguage() {
  // The locale's default has to be set before the configuration is read; set later, it would
  // overwrite a language found there.
  language = defaultLanguageForLocale(systemLocaleId());
  readConfiguration();
  loadStartupLanguage();
}

LanguageFileStatus acceptLanguageFile(const std::string& path) {
  LanguageFile file = readLanguageFile(path);
  // Returning before the first assignment keeps the previous file's name, lines and texts together
  // when the new file is refused.
  if (!file.accepted()) return file.status;
  languageFileName = path;
  languageLines = std::move(file.lines);
  loadLanguageTables(languageLines);
  return LanguageFileStatus::accepted;
}

void resetLanguageTables() {
  for (TTextTable* table :
       {&mainMenuTexts, &hintTexts, &captionTexts, &examples3DCartesian, &examples3DSpherical,
        &examples3DCylindrical, &examplesParametric, &examplesPolar, &examplesSurface}) {
    table->clearLoaded();
  }
  for (int column = 0; column < 4; ++column) languageNameTexts.setCell(0, column, "");
  languageLines.clear();
}

namespace {
const SharedStateReset languageReset(resetLanguageTables);
}  // namespace

void setLanguageFileChooser(LanguageFileChooser chooser) {
  fileChooser() = std::move(chooser);
}

std::optional<QString> chooseLanguageFile(QWidget* owner) {
  if (fileChooser()) return fileChooser()(owner);
  QFileDialog OpenDialog1(owner);
  OpenDialog1.setObjectName("OpenDialog1");
  OpenDialog1.setNameFilter(QStringLiteral("Textfile (*.lng)"));
  OpenDialog1.setDefaultSuffix(QStringLiteral("lng"));
  OpenDialog1.setFileMode(QFileDialog::ExistingFile);
  OpenDialog1.setAcceptMode(QFileDialog::AcceptOpen);
  // An accepted dialog with an empty selection is treated like a cancelled one, so front() below
  // has an element to return.
  if (OpenDialog1.exec() != QDialog::Accepted || OpenDialog1.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return OpenDialog1.selectedFiles().front();
}

std::string languageNotSavedText(bool unstorable) {
  static const TTextTable text(
      120,
      {{"La lingua non è stata salvata: il nome del suo file supera i 200 caratteri.",
        "The language was not saved: the name of its file is longer than 200 characters.",
        "La langue n'a pas été enregistrée : le nom de son fichier dépasse 200 caractères."},
       {"La lingua non è stata salvata: il nome del suo file ha caratteri che la configurazione "
        "non può contenere.",
        "The language was not saved: the name of its file has characters that the configuration "
        "cannot hold.",
        "La langue n'a pas été enregistrée : le nom de son fichier a des caractères que la "
        "configuration ne peut pas contenir."}});
  // The table has texts for languages 0 to 2 only; with a loaded language (3) the message comes in
  // English.
  return text.cell(unstorable ? 1 : 0, language <= 2 ? language : 1);
}
