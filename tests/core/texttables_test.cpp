/*
 * Pins down the built-in text tables and the rule that picks a text by the global language.
 * Columns 0 to 2 hold the Italian, English and French texts and column 3 the texts loaded at run
 * time; table[row] reads the column that language names, while cell(row, column) ignores language.
 * The tables and language are globals that outlive a test, so the fixture resets them around the
 * tests that use them. The splitting of a hint at its bar needs no shared state and is tested
 * without the fixture.
 */
#include "core/texttables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/menutexts.h"
#include "core/vgenerale.h"

namespace {

// Both TearDown and the truncation test walk this list, so a table missing here would keep its
// loaded texts for the next test and never be tried with an overlong one.
std::vector<TTextTable*> allTables() {
  return {&hintTexts,           &captionTexts,          &examples3DCartesian,
          &examples3DSpherical, &examples3DCylindrical, &examplesPolar,
          &examplesSurface,     &examplesParametric,    &mainMenuTexts,
          &languageNameTexts};
}

class TextTables : public ::testing::Test {
 protected:
  void SetUp() override { resetSharedState(); }
  // LoadedTextsAreCutToTheCapacity ends with texts still in column 3. Without this clearing,
  // RowCountsAndCapacities would fail on its empty column 3 whenever it ran later.
  void TearDown() override {
    for (TTextTable* table : allTables()) table->clearLoaded();
    resetSharedState();
  }
};

struct Shape {
  const char* name;
  const TTextTable* table;
  int rows;
  int capacity;
};

TEST_F(TextTables, RowCountsAndCapacities) {
  const Shape shapes[] = {
      {"hintTexts", &hintTexts, 191, 80},
      {"captionTexts", &captionTexts, 145, 60},
      {"examples3DCartesian", &examples3DCartesian, 8, 25},
      {"examples3DSpherical", &examples3DSpherical, 8, 25},
      {"examples3DCylindrical", &examples3DCylindrical, 8, 25},
      {"examplesPolar", &examplesPolar, 15, 25},
      {"examplesSurface", &examplesSurface, 8, 30},
      {"examplesParametric", &examplesParametric, 10, 34},
      {"mainMenuTexts", &mainMenuTexts, 74, 46},
      {"languageNameTexts", &languageNameTexts, 1, 46},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.table->rowCount(), s.rows);
    EXPECT_EQ(s.table->capacity(), s.capacity);
    for (int row = 0; row < s.table->rowCount(); ++row) {
      for (int column = 0; column < 3; ++column) {
        // The capacity is an inclusive limit: a text of exactly that many bytes still fits.
        EXPECT_LE(static_cast<int>(s.table->cell(row, column).size()), s.capacity)
            << row << "/" << column;
      }
      EXPECT_EQ(s.table->cell(row, 3), "") << row;  // nothing loaded yet
    }
  }
}

// The spherical and cylindrical examples are left out of the first loop because they end in empty
// rows; they get their own check below.
TEST_F(TextTables, EveryBuiltInTextIsPresent) {
  // Only the Italian translation credit and the unused example rows are empty.
  for (const TTextTable* table : {&hintTexts, &captionTexts, &mainMenuTexts, &examples3DCartesian,
                                  &examplesPolar, &examplesSurface, &examplesParametric}) {
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int column = 0; column < 3; ++column) {
        if (table == &captionTexts && row == 97 && column == 0) continue;
        EXPECT_FALSE(table->cell(row, column).empty()) << row << "/" << column;
      }
    }
  }
  EXPECT_EQ(captionTexts.cell(97, 0), "");
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Comparing empty() with the row test checks both directions: spherical rows 0 to 3 must
      // have a text and 4 to 7 must not, while the cylindrical texts run up to row 5.
      EXPECT_EQ(examples3DSpherical.cell(row, column).empty(), row >= 4) << row;
      EXPECT_EQ(examples3DCylindrical.cell(row, column).empty(), row >= 6) << row;
    }
  }
  for (int column = 0; column < 4; ++column) EXPECT_EQ(languageNameTexts.cell(0, column), "");
}

TEST_F(TextTables, LookupFollowsTheLanguage) {
  struct Case {
    const TTextTable* table;
    int row;
    const char* texts[3];
  };
  // The literal with \xE9 is split before its last letter because a hex escape takes in every hex
  // digit that follows. Unsplit, the final e would join the escape and give a value too large for
  // a char.
  const Case cases[] = {
      {&captionTexts, 32, {"Calcolatrice", "Calculator", "Calculatrice"}},
      {&captionTexts, 68, {"C A L V O R A", "C A L V O R A N", "C A L V O R A N E"}},
      {&hintTexts, 23, {"sen", "sin", "sin"}},
      {&mainMenuTexts, 7, {"&Esci", "E&xit", "&Quitter"}},
      {&examplesPolar,
       10,
       {"rhodonea", "rose",
        "rhodonn\xE9"
        "e"}},
  };
  for (const Case& c : cases) {
    for (int lang = 0; lang < 3; ++lang) {
      language = static_cast<Byte>(lang);
      EXPECT_EQ((*c.table)[c.row], c.texts[lang]) << c.row << " in language " << lang;
    }
    // Language 3 selects the loaded column, which is empty here, and the lookup does not fall back
    // to a built-in text.
    language = 3;
    EXPECT_EQ((*c.table)[c.row], "") << c.row;
  }
}

TEST_F(TextTables, ExactTextsInWindows1252) {
  struct Case {
    const TTextTable* table;
    int row;
    int column;
    std::string text;
  };
  // Leading, trailing and doubled spaces are part of the expected texts, since the comparison is
  // exact. Literals are split only where a hex digit follows the escape, as in \xEF before "de";
  // in "premi\xE8res" the r already ends it.
  const Case cases[] = {
      {&hintTexts, 1, 0, "velocit\xE0 d'esecuzione|"},
      {&hintTexts, 19, 0, "1\xB0 quadrante"},
      {&hintTexts, 25, 1, "\xD8"},
      {&hintTexts, 39, 1, "permutations with repetition "},
      {&hintTexts, 41, 2, "combinaisons avec remise"},
      {&hintTexts, 44, 2, "couleurs"},
      {&hintTexts, 49, 2, "les premi\xE8res"},
      {&hintTexts, 63, 2, "changer les dimensions| ou utiliser les touches de direction"},
      {&hintTexts, 64, 2, "changer les dimensions| ou utiliser les touches   <-- -->"},
      {&hintTexts, 127, 2, "nombre de faces"},
      {&hintTexts, 47, 0, "Numero di elementi      n = "},
      {&hintTexts, 56, 0, "Classe                        k = "},
      {&hintTexts, 59, 1, "speed in the second medium"},
      {&hintTexts, 62, 2, "d\xE9placer les sommets| ou utiliser les touches  <-- -->"},
      {&hintTexts, 72, 2, " hors de l'intervalle"},
      {&hintTexts, 85, 2,
       "coordonn\xE9"
       "es sph\xE9riques"},
      {&hintTexts, 148, 2, "toujours"},
      {&hintTexts, 154, 1, " Syntax error"},
      {&hintTexts, 189, 0, "incrementodell'estremo superiore /10"},
      {&captionTexts, 1, 2, "CALVORENE"},
      {&captionTexts, 27, 2,
       "Diagrammes en coordonn\xE9"
       "es sph\xE9riques"},
      {&captionTexts, 88, 2, "3\xB0 rotation"},
      {&captionTexts, 90, 0, "        y"},
      {&captionTexts, 90, 1, "y      "},
      {&captionTexts, 98, 0, "Il programma non pu\xF2 aprire il file"},
      {&captionTexts, 106, 2, "Visitez le site:"},
      {&captionTexts, 113, 0, "\xB0 retta col mouse"},
      {&captionTexts, 113, 2, "\xB0 droite avec la souris"},
      {&captionTexts, 119, 2,
       "composantes hors de l'\xE9"
       "cran"},
      {&captionTexts, 123, 1, "Calvoran"},
      {&mainMenuTexts, 8, 2, "F&en\xEAtres"},
      {&mainMenuTexts, 12, 0, "   ?   "},
      {&mainMenuTexts, 36, 1, "Square inscribed in a square"},
      {&mainMenuTexts, 49, 2, "&In\xE9quations du &second degr\xE9"},
      {&examples3DCartesian, 2, 2,
       "sol\xE9no\xEF"
       "de torique"},
      {&examples3DSpherical, 3, 1, "Viviani's curve"},
      {&examples3DCylindrical, 5, 0, "spirale conica di Pappo"},
      {&examplesSurface, 0, 2,
       "ellipso\xEF"
       "de "},
      {&examplesSurface, 2, 1, "hyperbolic paraboloid "},
      {&examplesParametric, 8, 0, "quadratrice di Abadank-Abakanowicz"},
      {&examplesParametric, 8, 2, "quadratrice d'Abadank-Abakanowicz"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.table->cell(c.row, c.column), c.text) << c.row << "/" << c.column;
  }
}

// The last factor of a falling product of K terms is N - K + 1: for N = 5 and K = 2 it is 4,
// giving 5 * 4 = 20.
TEST_F(TextTables, FallingProductsEndInNMinusKPlusOne) {
  EXPECT_EQ(hintTexts.cell(76, 0), "D  =  N * (N - 1) * (N - 2) * .... * (N - K + 1)  =  ");
  EXPECT_EQ(hintTexts.cell(76, 1), "A  =  n!/(n - p)!  =  ");
  EXPECT_EQ(hintTexts.cell(76, 2), "P  =  n!/(n - p)!  =  ");
  EXPECT_EQ(hintTexts.cell(80, 0), "C  =  (N * (N - 1) * (N - 2) * ...* (N - K + 1)) / K!  =  ");
  EXPECT_EQ(hintTexts.cell(80, 1), "C  =  (n * (n - 1) * (n - 2) * ...* (n - p + 1)) / p!  =  ");
  EXPECT_EQ(hintTexts.cell(80, 2), "C  =  (n * (n - 1) * (n - 2) * ...* (n - p + 1)) / p!  =  ");
  // Every formula of the combinatorics tool balances its parentheses.
  for (int row = 76; row <= 81; ++row) {
    for (int column = 0; column < 3; ++column) {
      int depth = 0;
      for (char ch : hintTexts.cell(row, column)) {
        // The running depth must be checked at each character as well as at the end, because ")("
        // also ends at 0 but drops to -1 on the way.
        depth += ch == '(' ? 1 : ch == ')' ? -1 : 0;
        EXPECT_GE(depth, 0) << row << "/" << column;
      }
      EXPECT_EQ(depth, 0) << row << "/" << column;
    }
  }
}

TEST_F(TextTables, FrenchHintsSplitLikeTheItalian) {
  for (int row = 0; row < hintTexts.rowCount(); ++row) {
    // Only the presence of a bar is compared, not its place. It matters because a hint without one
    // yields its whole text as both the short and the long part. The English column is not
    // compared.
    const bool italianBar = hintTexts.cell(row, 0).find('|') != std::string::npos;
    const bool frenchBar = hintTexts.cell(row, 2).find('|') != std::string::npos;
    EXPECT_EQ(frenchBar, italianBar) << row;
  }
}

TEST(HintSplit, ShortAndLongParts) {
  struct Case {
    const char* hint;
    const char* shortPart;
    const char* longPart;
  };
  // The first bar alone splits, so "a|b|c" gives "a" and "b|c". A hint with no bar is returned
  // whole for both parts, whereas a bar at the end leaves the long part empty rather than
  // repeating the short one.
  const Case cases[] = {
      {"pausa|", "pausa", ""},
      {"Gradi", "Gradi", "Gradi"},
      {"continua| si pu\xF2 usare Invio", "continua", " si pu\xF2 usare Invio"},
      {"|solo lungo", "", "solo lungo"},
      {"a|b|c", "a", "b|c"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shortHint(c.hint), c.shortPart) << c.hint;
    EXPECT_EQ(longHint(c.hint), c.longPart) << c.hint;
  }
}

TEST_F(TextTables, LoadedTextsAreCutToTheCapacity) {
  // Longer than the largest capacity, 80 in hintTexts, so that even this table has to cut it.
  const std::string longText(100, 'x');
  for (TTextTable* table : allTables()) {
    // The last row is the highest index setLoaded accepts; for languageNameTexts, with its single
    // row, that is 0.
    const int last = table->rowCount() - 1;
    table->setLoaded(last, longText);
    EXPECT_EQ(table->cell(last, 3), std::string(static_cast<size_t>(table->capacity()), 'x'));
  }
  // Exactly the capacity of captionTexts, so nothing may be cut.
  const std::string exact(60, 'y');
  captionTexts.setLoaded(0, exact);
  EXPECT_EQ(captionTexts.cell(0, 3), exact);
  hintTexts.setLoaded(0, "Casa|");
  language = 3;
  EXPECT_EQ(hintTexts[0], "Casa|");
  EXPECT_EQ(captionTexts[0], exact);
  language = 0;
  EXPECT_EQ(hintTexts[0], "pausa|");  // the built-in columns stay as they are

  hintTexts.setLoaded(-1, "fuori");  // rows outside the table are ignored
  hintTexts.setLoaded(191, "fuori");
  EXPECT_EQ(hintTexts.rowCount(), 191);
  // Reading past the last row gives an empty text, and the ignored writes above have not made the
  // table grow.
  EXPECT_EQ(hintTexts.cell(191, 0), "");

  hintTexts.clearLoaded();
  EXPECT_EQ(hintTexts.cell(0, 3), "");
}

// setCell can write the built-in columns too, unlike setLoaded, which fills column 3.
TEST_F(TextTables, LoadedLanguageNameFillsEveryColumn) {
  const char* names[] = {"Spagnolo", "Spanish", "Espagnol", "Espa\xF1ol"};
  for (int column = 0; column < 4; ++column) languageNameTexts.setCell(0, column, names[column]);
  // Column 4 does not exist; the loop below shows that this write leaves the four names untouched.
  languageNameTexts.setCell(0, 4, "fuori");
  for (int lang = 0; lang < 4; ++lang) {
    language = static_cast<Byte>(lang);
    EXPECT_EQ(languageNameTexts[0], names[lang]);
  }
  // The capacity holds for the built-in columns as well: 50 letters are cut to 46.
  languageNameTexts.setCell(0, 1, std::string(50, 'z'));
  EXPECT_EQ(languageNameTexts.cell(0, 1), std::string(46, 'z'));
  // Emptied by hand because EveryBuiltInTextIsPresent expects these four cells empty, whatever the
  // order of the tests.
  for (int column = 0; column < 4; ++column) languageNameTexts.setCell(0, column, "");
}

}  // namespace
