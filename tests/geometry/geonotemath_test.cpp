/*
 * Checks the 47 lines of help text that noteLines returns for a language number. Numbers 0 to 2
 * are called with an empty file argument, while number 3 cuts its lines out of a loaded language
 * file.
 */
#include "geometry/geonotemath.h"

#include <gtest/gtest.h>

using namespace geometry;

namespace {

TEST(Notes, EnglishItalianFrench) {
  const std::vector<std::string> en = noteLines(1, {});
  ASSERT_EQ(en.size(), 47u);
  EXPECT_EQ(en[0], "");
  EXPECT_EQ(en[1], " 1.   Choice of the  simulation:");
  EXPECT_EQ(en[8], "         (only with Figure).");
  EXPECT_EQ(en[10], " 3.   Click on button \"new figure\" to choose the geometric");
  EXPECT_EQ(en[36], "                                     *");
  EXPECT_EQ(en[41], en[36]);
  EXPECT_EQ(en[46], "      saved.");
  const std::vector<std::string> it = noteLines(0, {});
  EXPECT_EQ(it[9], " ");
  EXPECT_EQ(it[24], " 8.   Cliccare sul tasto  \"inversa\" per partire la");
  const std::vector<std::string> fr = noteLines(2, {});
  EXPECT_EQ(fr[3], "         Axes - pour un changement de rep\xe8re.");  // Windows-1252
  EXPECT_EQ(fr[43], "13.   Avec le bouton \"superposer\" on peut superposer la ");
  // Every cell fits its 70 characters: nothing was cut.
  EXPECT_EQ(fr[22], "      la seconde simulation (dans le cas de succession).");
  EXPECT_EQ(noteTexts().cell(36, 3), en[36]);
  EXPECT_EQ(noteTexts().cell(1, 3), "");
}

TEST(Notes, FromALoadedLanguageFile) {
  std::vector<std::string> file(609);
  for (int i = 0; i < 609; ++i) file[i] = "ab|line " + std::to_string(i);
  // Line k comes from file entry 562 + k with its first three characters dropped: k = 1 gives
  // entry 563 and k = 46 gives entry 608, hence the 609 entries.
  const std::vector<std::string> lines = noteLines(3, file);
  ASSERT_EQ(lines.size(), 47u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "line 563");  // from the 4th character
  EXPECT_EQ(lines[46], "line 608");
  // A short file: the missing lines read as empty.
  file.resize(570);
  const std::vector<std::string> short_ = noteLines(3, file);
  EXPECT_EQ(short_[7], "line 569");
  EXPECT_EQ(short_[8], "");
  EXPECT_EQ(short_[46], "");
}

}  // namespace
