/*
 * Exercises the path from a locale to a loaded language file: locale ids become a language number,
 * path and line helpers prepare a file name and its text, and acceptLanguageFile checks the file
 * before filling column 3 of the shared text tables. chooseStartupLanguage runs the same load from
 * the saved configuration or the locale, and writeConfiguration saves the choice for the next
 * start. The tables, language, languageLines and languageFileName are globals, so loops over cases
 * reset them before a load. A refused load is judged by comparing these globals with their earlier
 * values.
 */
#include <QByteArray>
#include <QFile>
#include <string>
#include <vector>

#include "core/lingue.h"
#include "core/menutexts.h"
#include "core/texttables.h"
#include "lingue_fixture.h"
#include "platform/services.h"

namespace {

using langtest::joinLines;
using langtest::validLines;
using langtest::writeFile;
using langtest::writeLanguageFile;

TEST(LanguageSelection, DefaultLanguageOfALocale) {
  struct Case {
    int localeId;
    Byte language;
  };
  // An id is 1024 times the territory part plus the language part, and the rows stand on both
  // sides of the last territory accepted. 5127 is 5 * 1024 + 7 and gives 6, while 6151 is 6 * 1024
  // + 7 and falls back to 1. Zero, a negative id and 1024, which has no language part, fall back
  // to 1 as well.
  const Case cases[] = {
      {1031, 6}, {2055, 6}, {5127, 6}, {6151, 1},  {1033, 1},  {7177, 1},  {8201, 1},
      {1034, 4}, {2058, 4}, {3082, 4}, {19466, 4}, {20490, 4}, {21514, 1}, {1035, 1},
      {1036, 2}, {5132, 2}, {6156, 1}, {1040, 0},  {2064, 0},  {3088, 1},  {1046, 5},
      {2070, 5}, {3094, 1}, {0, 1},    {-1034, 1}, {1024, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(defaultLanguageForLocale(c.localeId), c.language) << c.localeId;
  }
}

TEST(LanguageSelection, LocaleIdentifierOfLanguageAndTerritory) {
  struct Case {
    const char* language;
    const char* territory;
    int id;
  };
  // The same arithmetic in the other direction: es with MX is 2 * 1024 + 10 = 2058. An Italian
  // territory without a row of its own, SM, takes the id of IT, and a language outside the table
  // gives 0, which the test above maps to language 1.
  const Case cases[] = {
      {"es", "ES", 3082}, {"es", "MX", 2058}, {"es", "PR", 20490}, {"de", "AT", 3079},
      {"de", "DE", 1031}, {"pt", "PT", 2070}, {"pt", "BR", 1046},  {"en", "US", 1033},
      {"en", "GB", 2057}, {"fr", "CA", 3084}, {"it", "CH", 2064},  {"it", "IT", 1040},
      {"it", "SM", 1040}, {"ja", "JP", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(localeIdFromNames(c.language, c.territory), c.id) << c.language << "_" << c.territory;
  }
}

TEST(LanguageFileNames, ExtensionsAndPaths) {
  // The search for the dot stops at the last folder separator, so the dot of a folder name is not
  // taken for an extension. The case of the letters is kept, which is what lets a later check tell
  // .LNG from .lng.
  EXPECT_EQ(fileExtension("a/b.c/x.lng"), ".lng");
  EXPECT_EQ(fileExtension("a.d/x"), "");
  EXPECT_EQ(fileExtension("x.LNG"), ".LNG");
  EXPECT_EQ(changeFileExtension("C:\\lingue\\cvrdeutsch.lng", ".bmp"),
            "C:\\lingue\\cvrdeutsch.bmp");
  // With no extension to replace, the new one is appended; cutting at the last dot of the whole
  // path would give a.bmp instead.
  EXPECT_EQ(changeFileExtension("a.d/x", ".bmp"), "a.d/x.bmp");
  EXPECT_EQ(fileNameWithoutPath("C:\\lingue\\cvrdeutsch.lng"), "cvrdeutsch.lng");
  EXPECT_EQ(fileNameWithoutPath("/tmp/a/b.lng"), "b.lng");
}

TEST(LanguageFileNames, LinesAreCountedAsAStringListCountsThem) {
  // A line break ends a line and does not open another: "a" with one break is one line, and a
  // second break adds one empty line. The exact line count demanded of a language file rests on
  // this rule.
  EXPECT_EQ(splitLines("").size(), 0u);
  EXPECT_EQ(splitLines("a").size(), 1u);
  EXPECT_EQ(splitLines("a\r\n").size(), 1u);
  EXPECT_EQ(splitLines("a\r\n\r\n").size(), 2u);
  // The three kinds of break may be mixed in one text, and a carriage return followed by a line
  // feed counts as one break, or an empty string would appear between c and d.
  EXPECT_EQ(splitLines("a\nb\rc\r\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
}

class LanguageFiles : public langtest::ScratchDirectory {};

TEST_F(LanguageFiles, RefusedFilesChangeNothing) {
  auto withLine82 = [](const std::string& text) {
    std::vector<std::string> lines = validLines("N");
    lines[82] = text;
    return joinLines(lines);
  };
  // Cuts or lengthens the valid 609 lines to the wanted count; 610 gets one added line, and 609
  // leaves the text as it is.
  auto withCount = [](int count) {
    std::vector<std::string> lines = validLines("N");
    lines.resize(static_cast<std::size_t>(count), "000extra");
    return joinLines(lines);
  };
  struct Case {
    const char* name;
    QByteArray content;  // nothing is written when empty
    LanguageFileStatus status;
  };
  const Case cases[] = {
      {"x.LNG", withCount(609), LanguageFileStatus::wrongExtension},
      {"x.lngx", withCount(609), LanguageFileStatus::wrongExtension},
      {"lng", withCount(609), LanguageFileStatus::wrongExtension},
      {"missing.lng", {}, LanguageFileStatus::cannotOpen},
      {"608.lng", withCount(608), LanguageFileStatus::wrongLineCount},
      {"610.lng", withCount(610), LanguageFileStatus::wrongLineCount},
      {"empty-end.lng", withCount(609) + "\r\n", LanguageFileStatus::wrongLineCount},
      {"capital.lng", withLine82("    M"), LanguageFileStatus::badCheckLine},
      {"short82.lng", withLine82("abcm"), LanguageFileStatus::badCheckLine},
      {"lower.lng", withLine82("    m"), LanguageFileStatus::accepted},
      {"lf.lng", withCount(609).replace("\r\n", "\n"), LanguageFileStatus::accepted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetLanguageTables();
    // A first valid file is loaded before each case, so that a refusal has loaded texts it could
    // damage. With empty tables a partial load would be harder to tell from no load.
    writeLanguageFile("first.lng", validLines("F"));
    ASSERT_EQ(acceptLanguageFile("first.lng"), LanguageFileStatus::accepted);
    const std::vector<std::string> linesBefore = languageLines;
    const std::string hintBefore = hintTexts.cell(0, 3);
    // The missing.lng row has no content, so no file is made and opening it must fail.
    if (!c.content.isEmpty()) writeFile(c.name, c.content);
    EXPECT_EQ(acceptLanguageFile(c.name), c.status);
    if (c.status == LanguageFileStatus::accepted) {
      EXPECT_EQ(languageFileName, c.name);
      EXPECT_EQ(hintTexts.cell(0, 3), "N162");
      continue;
    }
    // Name, raw lines and tables are checked separately, since a load that stored one of them
    // before finishing its checks would leave a mixture of two languages.
    EXPECT_EQ(languageFileName, "first.lng");
    EXPECT_EQ(languageLines, linesBefore);
    EXPECT_EQ(hintTexts.cell(0, 3), hintBefore);
    EXPECT_EQ(mainMenuTexts.cell(0, 3), "F87");
    EXPECT_EQ(captionTexts.cell(0, 3), "354");  // "F354" less its first character
  }
}

TEST_F(LanguageFiles, LineRangesFillColumnThree) {
  std::vector<std::string> lines = validLines();
  // The first three characters of a line are a prefix that is dropped on loading. Captions lose
  // one character more, so the same "123Casa" becomes Casa as a hint and asa as a caption.
  lines[162] = "123Casa";
  lines[354] = "123Casa";
  lines[163] = "12";  // shorter than its prefix
  lines[164] = "123" + std::string(100, 'h');
  lines[355] = "123" + std::string(30, 'a') + std::string(40, 'b');
  lines[537] = "123not read";
  lines[83] = "123Tedesco";
  lines[86] = "123Deutsch";
  writeLanguageFile("de.lng", lines);
  ASSERT_EQ(acceptLanguageFile("de.lng"), LanguageFileStatus::accepted);

  EXPECT_EQ(hintTexts.cell(0, 3), "Casa");
  EXPECT_EQ(captionTexts.cell(0, 3), "asa");
  EXPECT_EQ(hintTexts.cell(1, 3), "");
  // Hints are cut to 80 characters after the prefix is dropped, so 20 of the 100 are lost.
  EXPECT_EQ(hintTexts.cell(2, 3), std::string(80, 'h'));
  // Cut to 60 characters, then the first one dropped.
  EXPECT_EQ(captionTexts.cell(1, 3), std::string(29, 'a') + std::string(30, 'b'));
  EXPECT_EQ(languageNameTexts.cell(0, 0), "Tedesco");
  EXPECT_EQ(languageNameTexts.cell(0, 1), "L84");
  EXPECT_EQ(languageNameTexts.cell(0, 2), "L85");
  EXPECT_EQ(languageNameTexts.cell(0, 3), "Deutsch");

  struct Range {
    const TTextTable* table;
    int firstLine;
    int rows;
  };
  // The hint and caption ranges start at 165 and 356 because the lines just before them were
  // altered above and have their own expectations.
  const Range ranges[] = {
      {&mainMenuTexts, 87, 74},       {&hintTexts, 165, 188},
      {&captionTexts, 356, 143},      {&examples3DCartesian, 500, 8},
      {&examples3DSpherical, 509, 8}, {&examples3DCylindrical, 518, 8},
      {&examplesParametric, 527, 10}, {&examplesPolar, 539, 15},
      {&examplesSurface, 555, 8},
  };
  for (const Range& r : ranges) {
    const int firstRow = r.table->rowCount() - r.rows;
    for (int i = 0; i < r.rows; ++i) {
      const std::string text = "L" + std::to_string(r.firstLine + i);
      const std::string expected = r.table == &captionTexts ? text.substr(1) : text;
      EXPECT_EQ(r.table->cell(firstRow + i, 3), expected) << "line " << r.firstLine + i;
    }
  }
  for (const TTextTable* table : {&mainMenuTexts, &hintTexts, &captionTexts, &examplesParametric,
                                  &examplesPolar, &languageNameTexts}) {
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int column = 0; column < 4; ++column) {
        // Column 3 is not enough here: a line from a gap could also have been written over a
        // built-in language.
        EXPECT_EQ(table->cell(row, column).find("not read"), std::string::npos);
      }
    }
  }
  // Reading a raw line drops the prefix too. A line shorter than its prefix and an index one past
  // the last line, 609, both give an empty text.
  EXPECT_EQ(languageLineText(0), "L0");
  EXPECT_EQ(languageLineText(163), "");
  EXPECT_EQ(languageLineText(609), "");
}

TEST_F(LanguageFiles, SpanishLocaleWithoutItsFileStartsInEnglish) {
  // The locale must be set before the start is simulated. 3082 leads to language 4, whose file is
  // absent from the folder, so the choice falls back to 1 and column 3 stays empty.
  setLocale(3082);
  chooseStartupLanguage();
  EXPECT_EQ(language, 1);
  EXPECT_TRUE(languageLines.empty());
  EXPECT_EQ(hintTexts.cell(5, 3), "");
}

TEST_F(LanguageFiles, DefaultFilesOfTheLocalesAreLoadedAtStart) {
  struct Case {
    int localeId;
    const char* utf8Name;
  };
  // The three ids lead to languages 4, 5 and 6, but after a successful load language is 3, the
  // number that stands for a loaded file.
  const Case cases[] = {
      {3082, "cvrespañol.lng"}, {2070, "cvrportuguês.lng"}, {3079, "cvrdeutsch.lng"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8Name);
    // Without both resets, texts loaded for the previous locale could satisfy the expectations of
    // this one.
    resetSharedState();
    resetLanguageTables();
    {
      // The file object lives in a block of its own, so it is closed and its buffer written out
      // before the start reads the file.
      QFile file(QString::fromUtf8(c.utf8Name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(joinLines(validLines()));
    }
    setLocale(c.localeId);
    chooseStartupLanguage();
    EXPECT_EQ(language, 3);
    EXPECT_EQ(languageFileName, c.utf8Name);
    EXPECT_EQ(hintTexts.cell(5, 3), "L167");
    QFile::remove(QString::fromUtf8(c.utf8Name));
  }
}

}  // namespace

TEST(SystemLocale, ComesThroughThePlatformLayer) {
  // The locale source is set to an empty one first, and the ids below then follow what the
  // platform layer is given.
  setSystemLocaleSource({});
  platform::setSystemLocale({QStringLiteral("es"), QStringLiteral("ES")});
  EXPECT_EQ(systemLocaleId(), localeIdFromNames("es", "ES"));
  EXPECT_EQ(defaultLanguageForLocale(systemLocaleId()), 4);
  platform::setSystemLocale({QStringLiteral("de"), QStringLiteral("AT")});
  EXPECT_EQ(defaultLanguageForLocale(systemLocaleId()), 6);
  // The platform's locale outlives the test, so the one set here is cleared for those that follow.
  platform::setSystemLocale({});
}

// ---------------------------------------------------------------------------
// Hostile files: whatever a name leads to, the program is never stopped, and
// a refused file changes nothing.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>

namespace {

// Runs the work; when it has not ended after a few seconds (a read that
// blocks on a pipe), a writer opens the pipes so that the read ends, and the
// work counts as blocked.
class Watchdog {
 public:
  explicit Watchdog(std::vector<std::string> pipes) : pipes_(std::move(pipes)) {}
  // The work runs on the calling thread while a second thread waits up to 8 seconds for its end.
  // The result is true when that time ran out, even if the work then finished after being
  // released.
  bool blocked(const std::function<void()>& work) {
    bool done = false, unblocked = false;
    std::mutex m;
    std::condition_variable cv;
    std::thread guard([&] {
      std::unique_lock lock(m);
      // The condition is tested before waiting as well, so work that ends before this thread
      // starts to wait is not missed.
      if (cv.wait_for(lock, std::chrono::seconds(8), [&] { return done; })) return;
      unblocked = true;
      for (const std::string& pipe : pipes_) {
        // Opening the writing end releases a reader waiting for a writer, and closing it at once
        // gives that reader an end of file. Without the non-blocking flag this open would itself
        // wait when nobody reads.
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
      }
    });
    work();
    {
      std::lock_guard lock(m);
      done = true;
    }
    cv.notify_all();
    // The guard writes the result, so it must have ended before the result is read.
    guard.join();
    return unblocked;
  }

 private:
  std::vector<std::string> pipes_;
};

class HostileLanguageFiles : public langtest::ScratchDirectory {
 protected:
  std::string path(const QString& name) const {
    return QDir::current().absoluteFilePath(name).toStdString();
  }
  // A valid file at the path (UTF-8), with its lines' tag.
  void writeValid(const std::string& utf8Path, const std::vector<std::string>& lines) {
    QFile file(QString::fromStdString(utf8Path));
    // A failed ASSERT leaves this helper and not the test that called it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(joinLines(lines));
  }
  // Builds the bytes of a saved configuration that names a default language file. The name must
  // already be in Windows-1252, since it goes into the record unchanged.
  static QByteArray record(Byte languageValue, const std::string& win1252Name) {
    TConfigRecord r;
    r.hints = true;
    r.language = languageValue;
    r.fileName = win1252Name;
    const ConfigBytes bytes = encodeConfigRecord(r);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
};

TEST_F(HostileLanguageFiles, EachIsRefusedOrLoadedAsItDeservesAndTheStartIsNeverBlocked) {
  // Opening a pipe for reading normally waits until a writer appears, so a loader that opened it
  // without looking at its type first would hang here.
  const std::string fifo = path("pipe.lng");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The link leads to a device that yields zero bytes without end; reading it to the end would not
  // finish.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("zero.lng")));
  ASSERT_TRUE(QDir().mkdir(QStringLiteral("folder.lng")));
  {
    // The fixed seed gives the same bytes in each run, and 2 MiB is beyond the size allowed, so
    // the content is not what refuses the file.
    std::mt19937 random(2);
    QByteArray bytes(2 * 1024 * 1024, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    writeFile("random.lng", bytes);
  }
  {
    std::vector<std::string> blank = validLines("B");
    // The 74 menu lines, 87 to 160, keep their prefix and lose their caption.
    for (int line = 87; line < 87 + 74; ++line) blank[line] = "000";
    writeLanguageFile("blank.lng", blank);
    std::vector<std::string> oneBlank = validLines("B");
    oneBlank[87 + 40] = "040 &  ";  // the graphs menu: only blanks and its mnemonic sign
    writeLanguageFile("oneblank.lng", oneBlank);
  }
  // A file just within the size a language file can have is read.
  {
    std::vector<std::string> big = validLines("W");
    for (std::string& line : big)
      if (line.size() < 83) line += std::string(83 - line.size(), 'w');
    ASSERT_LE(joinLines(big).size(), languageFileMaxBytes);
    writeLanguageFile("big.lng", big);
  }
  // Folders whose names Windows-1252 cannot spell, and one it can.
  const std::string cyrillic = path(QString::fromUtf8("языки/рус.lng"));
  ASSERT_TRUE(QDir().mkdir(QString::fromUtf8("языки")));
  writeValid(cyrillic, validLines("R"));
  const std::string accented = path(QString::fromUtf8("lingue è/français.lng"));
  ASSERT_TRUE(QDir().mkdir(QString::fromUtf8("lingue è")));
  writeValid(accented, validLines("A"));
  // A path of more than 250 characters that leads to a valid file.
  QString deep = QDir::currentPath();
  // Each pass adds a slash and 60 letters, so the path passes 260 characters wherever the scratch
  // folder lies, while each added folder name stays short enough for the file system.
  while (deep.size() <= 260) {
    deep += QLatin1Char('/') + QString(60, QLatin1Char('d'));
    ASSERT_TRUE(QDir().mkpath(deep));
  }
  const std::string tooLong = (deep + QStringLiteral("/long.lng")).toStdString();
  writeValid(tooLong, validLines("T"));

  struct Case {
    std::string path;
    LanguageFileStatus status;
    const char* loadedMenu;  // column 3 of the menu's first row when accepted
  };
  const std::vector<Case> cases = {
      {fifo, LanguageFileStatus::notAFile, nullptr},
      {path("zero.lng"), LanguageFileStatus::notAFile, nullptr},
      {path("folder.lng"), LanguageFileStatus::notAFile, nullptr},
      {path("random.lng"), LanguageFileStatus::tooLarge, nullptr},
      {path("blank.lng"), LanguageFileStatus::blankMenuCaptions, nullptr},
      {path("oneblank.lng"), LanguageFileStatus::blankMenuCaptions, nullptr},
      {tooLong, LanguageFileStatus::nameTooLong, nullptr},
      {path("big.lng"), LanguageFileStatus::accepted, "W87"},
      {cyrillic, LanguageFileStatus::accepted, "R87"},
      {accented, LanguageFileStatus::accepted, "A87"},
  };
  Watchdog watchdog({fifo});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The command: a refused file changes nothing.
    resetLanguageTables();
    // A marker name that no case uses shows whether a refused file touched the variable.
    languageFileName = "before.lng";
    LanguageFileStatus status{};
    EXPECT_FALSE(watchdog.blocked([&] { status = acceptLanguageFile(c.path); }));
    EXPECT_EQ(status, c.status);
    if (c.loadedMenu) {
      EXPECT_EQ(languageFileName, c.path);  // as the file system gives it
      // The captions of big.lng are padded with w after the number, so the first three characters
      // are compared.
      EXPECT_EQ(mainMenuTexts.cell(0, 3).substr(0, 3), c.loadedMenu);
    } else {
      EXPECT_EQ(languageFileName, "before.lng");
      EXPECT_TRUE(languageLines.empty());
      EXPECT_EQ(mainMenuTexts.cell(0, 3), "");
      EXPECT_EQ(hintTexts.cell(0, 3), "");
    }

    // The start with the file as the saved default language: a refused file
    // leaves the built-in language; none blocks.
    const std::optional<std::string> stored = configRecordName(c.path);
    // The start can be tried only with a name the record can hold. The Cyrillic path has no
    // Windows-1252 spelling and ends its case here.
    if (!stored || stored->size() > configNameCapacity) continue;
    resetSharedState();
    resetConfigRecord();
    resetLanguageTables();
    // The record must be on disk, and the memory reset, before the start is simulated, because the
    // name is to come from the file and not from the load above.
    writeFile(configFileName, record(3, *stored));
    EXPECT_FALSE(watchdog.blocked([] { chooseStartupLanguage(); }));
    EXPECT_EQ(language, c.loadedMenu ? 3 : 1);
    if (c.loadedMenu) {
      EXPECT_EQ(languageFileName, c.path);
    } else {
      EXPECT_TRUE(languageLines.empty());
      EXPECT_EQ(mainMenuTexts.cell(0, 3), "");
    }
  }
}

TEST_F(HostileLanguageFiles, OnlyWhatTheRecordCanSpellIsSavedAsTheDefault) {
  struct Case {
    const char* utf8Folder;
    bool stored;
  };
  const Case cases[] = {{"lingue è", true}, {"языки", false}, {"語", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8Folder);
    resetSharedState();
    resetConfigRecord();
    resetLanguageTables();
    // A record left by the previous case would still hold its language and name, and the cases
    // that store nothing expect the initial ones.
    QFile::remove(configFileName);
    const std::string file = path(QString::fromUtf8(c.utf8Folder) + QStringLiteral("/l.lng"));
    ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(c.utf8Folder)));
    writeValid(file, validLines("S"));
    ASSERT_EQ(acceptLanguageFile(file), LanguageFileStatus::accepted);
    // Accepting a file does not stand in for choosing it: the test sets 3 itself, so that the save
    // finds a loaded language as the current one.
    language = 3;
    const ConfigWriteOutcome outcome = writeConfiguration(true);
    EXPECT_TRUE(outcome.written);
    // An unspellable name does not stop the save: the record is written all the same, and the
    // outcome reports that the name was left out.
    EXPECT_EQ(outcome.nameUnstorable, !c.stored);
    const QByteArray saved = langtest::readFile(configFileName);
    // Byte 1 holds the language, byte 2 the length of the name, and the name starts at byte 3,
    // which leaves 200 bytes for it.
    ASSERT_EQ(saved.size(), 203);
    if (!c.stored) {
      // The language part of the record is left as it was.
      EXPECT_EQ(saved[1], 1);
      EXPECT_EQ(saved[2], 0);
      continue;
    }
    // Stored in Windows-1252, and the next start finds the file again.
    EXPECT_EQ(saved[1], 3);
    EXPECT_EQ(saved.mid(3, saved[2]).toStdString(), platform::utf8ToWin1252(file));
    // Memory is cleared but the file stays, so what follows can come only from the saved record.
    resetSharedState();
    resetLanguageTables();
    chooseStartupLanguage();
    EXPECT_EQ(language, 3);
    EXPECT_EQ(languageFileName, file);
    EXPECT_EQ(hintTexts.cell(0, 3), "S162");
  }
}

TEST_F(HostileLanguageFiles, AStaleTemporaryFileOfAKilledSaveIsRemovedAtTheNextSave) {
  for (const char* stale : {"Calvorix.cfg.tmp", "Calvorix.cfg.Ab12Cd"}) {
    SCOPED_TRACE(stale);
    writeFile(stale, QByteArray(57, 'x'));
    // Hints are set to the opposite of the saved record in each pass, so that there is a
    // difference to write.
    showHints = !configRecord.hints;  // a change to save
    const ConfigWriteOutcome outcome = writeConfiguration(false);
    EXPECT_TRUE(outcome.written);
    EXPECT_FALSE(QFile::exists(QString::fromLatin1(stale)));
    EXPECT_EQ(langtest::readFile(configFileName).size(), 203);
    // The listing also shows that the save leaves no temporary file of its own behind.
    EXPECT_EQ(QDir::current().entryList(QDir::Files), QStringList{QStringLiteral("Calvorix.cfg")});
  }
  // Another file of the folder is never touched.
  writeFile("Calvorix.cfg.keep.me", QByteArray("mine"));
  // The kept file shares its beginning with the stale ones, so the removal cannot go by that
  // beginning alone.
  showHints = !configRecord.hints;
  EXPECT_TRUE(writeConfiguration(false).written);
  EXPECT_TRUE(QFile::exists(QStringLiteral("Calvorix.cfg.keep.me")));
}

}  // namespace
