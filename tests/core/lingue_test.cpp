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
  EXPECT_EQ(fileExtension("a/b.c/x.lng"), ".lng");
  EXPECT_EQ(fileExtension("a.d/x"), "");
  EXPECT_EQ(fileExtension("x.LNG"), ".LNG");
  EXPECT_EQ(changeFileExtension("C:\\lingue\\cvrdeutsch.lng", ".bmp"),
            "C:\\lingue\\cvrdeutsch.bmp");
  EXPECT_EQ(changeFileExtension("a.d/x", ".bmp"), "a.d/x.bmp");
  EXPECT_EQ(fileNameWithoutPath("C:\\lingue\\cvrdeutsch.lng"), "cvrdeutsch.lng");
  EXPECT_EQ(fileNameWithoutPath("/tmp/a/b.lng"), "b.lng");
}

TEST(LanguageFileNames, LinesAreCountedAsAStringListCountsThem) {
  EXPECT_EQ(splitLines("").size(), 0u);
  EXPECT_EQ(splitLines("a").size(), 1u);
  EXPECT_EQ(splitLines("a\r\n").size(), 1u);
  EXPECT_EQ(splitLines("a\r\n\r\n").size(), 2u);
  EXPECT_EQ(splitLines("a\nb\rc\r\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
}

class LanguageFiles : public langtest::ScratchDirectory {};

TEST_F(LanguageFiles, RefusedFilesChangeNothing) {
  auto withLine82 = [](const std::string& text) {
    std::vector<std::string> lines = validLines("N");
    lines[82] = text;
    return joinLines(lines);
  };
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
    writeLanguageFile("first.lng", validLines("F"));
    ASSERT_EQ(acceptLanguageFile("first.lng"), LanguageFileStatus::accepted);
    const std::vector<std::string> linesBefore = languageLines;
    const std::string hintBefore = hintTexts.cell(0, 3);
    if (!c.content.isEmpty()) writeFile(c.name, c.content);
    EXPECT_EQ(acceptLanguageFile(c.name), c.status);
    if (c.status == LanguageFileStatus::accepted) {
      EXPECT_EQ(languageFileName, c.name);
      EXPECT_EQ(hintTexts.cell(0, 3), "N162");
      continue;
    }
    EXPECT_EQ(languageFileName, "first.lng");
    EXPECT_EQ(languageLines, linesBefore);
    EXPECT_EQ(hintTexts.cell(0, 3), hintBefore);
    EXPECT_EQ(mainMenuTexts.cell(0, 3), "F87");
    EXPECT_EQ(captionTexts.cell(0, 3), "354");  // "F354" less its first character
  }
}

TEST_F(LanguageFiles, LineRangesFillColumnThree) {
  std::vector<std::string> lines = validLines();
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
        EXPECT_EQ(table->cell(row, column).find("not read"), std::string::npos);
      }
    }
  }
  EXPECT_EQ(languageLineText(0), "L0");
  EXPECT_EQ(languageLineText(163), "");
  EXPECT_EQ(languageLineText(609), "");
}

TEST_F(LanguageFiles, SpanishLocaleWithoutItsFileStartsInEnglish) {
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
  const Case cases[] = {
      {3082, "cvrespañol.lng"}, {2070, "cvrportuguês.lng"}, {3079, "cvrdeutsch.lng"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8Name);
    resetSharedState();
    resetLanguageTables();
    {
      QFile file(QString::fromUtf8(c.utf8Name));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(joinLines(validLines()));
    }
    setLocale(c.localeId);
    chooseStartupLanguage();
    EXPECT_EQ(language, 3);
    EXPECT_EQ(platform::win1252ToUtf8(languageFileName), c.utf8Name);
    EXPECT_EQ(hintTexts.cell(5, 3), "L167");
    QFile::remove(QString::fromUtf8(c.utf8Name));
  }
}

}  // namespace

TEST(SystemLocale, ComesThroughThePlatformLayer) {
  setSystemLocaleSource({});
  platform::setSystemLocale({QStringLiteral("es"), QStringLiteral("ES")});
  EXPECT_EQ(systemLocaleId(), localeIdFromNames("es", "ES"));
  EXPECT_EQ(defaultLanguageForLocale(systemLocaleId()), 4);
  platform::setSystemLocale({QStringLiteral("de"), QStringLiteral("AT")});
  EXPECT_EQ(defaultLanguageForLocale(systemLocaleId()), 6);
  platform::setSystemLocale({});
}
