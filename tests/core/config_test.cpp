/*
 * Plays starts and closings of the program against a settings file in a scratch folder. A start
 * resets the shared variables, the settings record and the language tables before choosing the
 * language, so what survives from one start to the next is what lies on disk. A closing calls
 * writeConfiguration, and the tests compare its outcome and the bytes of the file. Truncated,
 * overlong and random files and a path that cannot be written are covered too.
 */
#include <QByteArray>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "core/configurazione.h"
#include "core/lingue.h"
#include "lingue_fixture.h"

namespace {

using langtest::fileExists;
using langtest::readFile;
using langtest::validLines;
using langtest::writeFile;
using langtest::writeLanguageFile;

// Builds the 203 bytes of a settings file: hints, language, name length, then room for 200 name
// characters padded with zeros. "de.lng" puts 6 in byte 2 and its characters in bytes 3 to 8. The
// name must not exceed 200 characters, as nothing here cuts it.
QByteArray recordBytes(Byte hints, Byte languageValue, const std::string& name) {
  QByteArray bytes(203, '\0');
  bytes[0] = static_cast<char>(hints);
  bytes[1] = static_cast<char>(languageValue);
  bytes[2] = static_cast<char>(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) bytes[3 + static_cast<int>(i)] = name[i];
  return bytes;
}

// A start of the program as far as the settings go.
void start() {
  // The resets must come before the choice of language, or values left by the previous run could
  // hide what the file says.
  resetSharedState();
  resetConfigRecord();
  resetLanguageTables();
  chooseStartupLanguage();
}

struct Stored {
  Byte hints;
  Byte language;
  std::string name;
};

// One run: prepare the files, start, act as the user, close, and start again if a file was
// expected. Without a stored record the file must stay as it was, and nextLanguage and nextHints
// are not looked at.
struct Scenario {
  const char* title;
  int locale;
  std::function<void()> prepare;  // files present before the start
  Byte startLanguage;
  bool startHints;
  std::function<void()> run;  // what the user does before closing
  bool saveLanguage;
  std::optional<Stored> stored;  // the file after closing; nothing: not written
  bool nameTooLong = false;
  Byte nextLanguage = 0;  // the next start, when the file was written
  bool nextHints = false;
};

class ConfigScenarios : public langtest::ScratchDirectory {};

TEST_F(ConfigScenarios, StartAndCloseAsTheSettingsSay) {
  // 201 + 4 = 205 characters, five more than the record can hold.
  const std::string longName = std::string(201, 'a') + ".lng";
  // Saving is skipped when nothing differs in the end, as with the hints switched twice. When
  // hints change but the language is not to be saved, the record gets language 4, and the next
  // start chooses as if none were stored. A name that does not fit is replaced by language 1 with
  // an empty name.
  const Scenario scenarios[] = {
      {"no file, hints switched off", 3082, [] {}, 1, true, [] { showHints = false; }, false,
       Stored{0, 4, ""}, false, 1, false},
      {"hints switched twice", 1033, [] {}, 1, true,
       [] {
         showHints = !showHints;
         showHints = !showHints;
       },
       false, std::nullopt},
      {"French saved", 1033, [] {}, 1, true, [] { language = 2; }, true, Stored{1, 2, ""}, false, 2,
       true},
      {"loaded language saved", 1033, [] { writeLanguageFile("de.lng", validLines()); }, 1, true,
       [] {
         ASSERT_EQ(acceptLanguageFile("de.lng"), LanguageFileStatus::accepted);
         language = 3;
       },
       true, Stored{1, 3, "de.lng"}, false, 3, true},
      {"file of 10 bytes", 1036, [] { writeFile(configFileName, QByteArray(10, '\0')); }, 2, true,
       [] {}, false, std::nullopt},
      {"stored language 7 with a valid file", 1033,
       [] {
         writeLanguageFile("de.lng", validLines());
         writeFile(configFileName, recordBytes(1, 7, "de.lng"));
       },
       3, true, [] {}, false, std::nullopt},
      {"stored language 7 without a name", 1040,
       [] { writeFile(configFileName, recordBytes(0, 7, "")); }, 1, false, [] {}, false,
       std::nullopt},
      {"file name longer than the record", 1033,
       [longName] { writeLanguageFile(longName, validLines()); }, 1, true,
       [longName] {
         ASSERT_EQ(acceptLanguageFile(longName), LanguageFileStatus::accepted);
         language = 3;
       },
       true, Stored{1, 1, ""}, true, 1, true},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.title);
    // A file left by the previous scenario would otherwise decide this start.
    QFile::remove(configFileName);
    setLocale(s.locale);
    s.prepare();
    const QByteArray before = readFile(configFileName);
    start();
    EXPECT_EQ(language, s.startLanguage);
    EXPECT_EQ(showHints, s.startHints);
    s.run();
    const ConfigWriteOutcome outcome = writeConfiguration(s.saveLanguage);
    EXPECT_EQ(outcome.nameTooLong, s.nameTooLong);
    EXPECT_FALSE(outcome.failed);
    const QByteArray after = readFile(configFileName);
    if (!s.stored) {
      EXPECT_FALSE(outcome.written);
      EXPECT_EQ(after, before);
      continue;
    }
    EXPECT_TRUE(outcome.written);
    ASSERT_EQ(after.size(), 203);
    EXPECT_EQ(static_cast<Byte>(after[0]), s.stored->hints);
    EXPECT_EQ(static_cast<Byte>(after[1]), s.stored->language);
    EXPECT_EQ(static_cast<Byte>(after[2]), s.stored->name.size());
    EXPECT_EQ(after.mid(3, static_cast<int>(s.stored->name.size())).toStdString(), s.stored->name);
    // This start reads the record just written, under the same locale.
    start();
    EXPECT_EQ(language, s.nextLanguage);
    EXPECT_EQ(showHints, s.nextHints);
  }
}

TEST_F(ConfigScenarios, DamagedFilesNeverStopTheStart) {
  setLocale(1036);
  // The cut record asks for language 0 and no hints. Getting 2 and true instead shows that a file
  // shorter than 203 bytes is ignored as a whole.
  for (int size : {0, 10, 202}) {
    SCOPED_TRACE(size);
    writeFile(configFileName, recordBytes(0, 0, "").left(size));
    start();
    EXPECT_EQ(language, 2);
    EXPECT_TRUE(showHints);
  }
  // Bytes after the first 203 do no harm: the record is still read, so language 0 wins over the
  // locale's 2.
  for (int size : {203, 300}) {
    SCOPED_TRACE(size);
    writeFile(configFileName, recordBytes(9, 0, "") + QByteArray(size - 203, 'x'));
    start();
    EXPECT_EQ(language, 0);
    EXPECT_TRUE(showHints);  // any value but 0 is true
    EXPECT_EQ(configRecord.fileName, "");
  }
  // The fixed seed repeats the same files on each run, so a failure can be reproduced.
  std::mt19937 random(20261221);
  for (int round = 0; round < 200; ++round) {
    QByteArray bytes(static_cast<int>(random() % 400), '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    // Half of the rounds claim a name of 255 characters, more than the 200 there is room for.
    if (round % 2 == 0 && bytes.size() > 3) bytes[2] = static_cast<char>(0xFF);
    writeFile(configFileName, bytes);
    start();
    EXPECT_LE(language, 2);
    EXPECT_LE(configRecord.fileName.size(), 200u);
  }
}

TEST_F(ConfigScenarios, AFileThatCannotBeWrittenIsReportedAndLeftAlone) {
  writeFile(configFileName, recordBytes(1, 2, ""));
  start();
  showHints = false;
  // The changed hints make a write necessary, and the folder in the path does not exist, so
  // opening the file fails.
  const ConfigWriteOutcome outcome = writeConfiguration(false, "missing-folder/Calvorix.cfg");
  EXPECT_TRUE(outcome.failed);
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(readFile(configFileName), recordBytes(1, 2, ""));
}

}  // namespace
