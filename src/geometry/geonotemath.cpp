/*
 * Supplies the lines of a numbered list of instructions in one of several languages. Languages 0
 * to 2 come from a built-in table that noteTexts builds once and noteLines reads by column. Higher
 * language numbers bypass the table and take consecutive lines of a language file that the caller
 * has already loaded. Either way the caller gets exactly noteLineCount lines.
 */
#include "geometry/geonotemath.h"

namespace geometry {

// The table is a function-local static, built by the lambda on the first call and shared by later
// ones; C++ runs this initialisation once even with several threads. Callers get a const
// reference, so changes such as the setCell calls belong inside the lambda.
const TTextTable& noteTexts() {
  static const TTextTable table = [] {
    // The rows run in parallel across Italian, English and French, and a row index is a memo line
    // number. Where one language needs fewer lines for an instruction, its cell is left empty
    // instead of shifting the rows below: row 19 has Italian and French text but an empty English
    // cell. A row added or removed here must be matched in noteLineCount, which bounds the loops
    // of noteLines.
    TTextTable t(
        70, {
                {"", "", ""},
                {" 1.   Scelta della simulazione:", " 1.   Choice of the  simulation:",
                 " 1.   Choix de la simulation:"},
                {"         Figura - per una trasformazione geometrica,",
                 "         Figure - for a geometric transformation",
                 "         Figure - pour une transformation géométrique"},
                {"         Assi - per un cambiamento di coordinate.",
                 "         Axes - for a change of coordinates.",
                 "         Axes - pour un changement de repère."},
                {"", "", ""},
                {" 2.   Scelta del numero di trasformazioni:",
                 " 2.   Choice of the number of transformations:",
                 " 2.   Choix du numéro de transformations:"},
                {"         1 - per una sola simulazione,", "         1 - for only a transformation",
                 "         1 - pour une seule transformation"},
                {"         2 - per due simulazioni in sequenza (solo con Figura).",
                 "         2 - for two transformations in succession",
                 "         2 - pour deux transformations in succession"},
                {"", "         (only with Figure).", "               (seulement avec Figure)."},
                {" ", "", ""},
                {" 3.   Cliccare sul tasto \"nuova figura\" per la scelta della figura",
                 " 3.   Click on button \"new figure\" to choose the geometric",
                 " 3.   Cliquer sur le bouton \"nouvelle figure\" pour le choix de la"},
                {"      geometrica.", "      figure.", "      figure géométrique."},
                {"", "", ""},
                {" 4.   Scelta della trasformazione.", " 4.   Choice of the transformation.",
                 " 4.   Choix de la transformation."},
                {"", "", ""},
                {" 5.   Scelta della seconda trasformazione",
                 " 5.   Choice of the second transformation",
                 " 5.   Choix de la deuxième transformation"},
                {"      (nel caso della sequenza).", "      (in the case of succession).",
                 "      (dans le cas de succession)."},
                {"", "", ""},
                {" 6.   Cliccare sul tasto \"continua\" per far partire",
                 " 6.   Click on button \"continue\" to start the simulation.",
                 " 6.   Clique sur le bouton \"continuer\" pour faire partir"},
                {"      la simulazione.", "", "      la simulation."},
                {"", "", ""},
                {" 7.   Cliccare sul tasto \"continua\" per far partire",
                 " 7.   Click on button \"continue\" to start the second",
                 " 7.   Cliquer sur le bouton \"continuer\" pour faire partir"},
                {"      la seconda simulazione (nel caso di sequenza).",
                 "      simulation (in the case of succession).",
                 "      la seconde simulation (dans le cas de succession)."},
                {"", "", ""},
                {" 8.   Cliccare sul tasto  \"inversa\" per partire la",
                 " 8.   Click on button \"inverse\" to start the inverse ",
                 " 8.   Cliquer sur le bouton \"inverse\" faire partir"},
                {"      simulazione inversa (nel caso della sequenza).",
                 "      simulation (in the case of succession).",
                 "      la simulation inverse  (dans le cas de succession)."},
                {"", "", ""},
                {" 9.   Cliccare sul tasto \"continua\" per far partire",
                 " 9.   Click on button \"continue\" to start the simulation.",
                 " 9.   Clique sur le bouton \"continuer\" pour faire partir"},
                {"      la simulazione.", "", "      la simulation."},
                {"", "", ""},
                {"10.   Cliccare sul tasto \"continua\" per far partire",
                 "10.   Click on button \"continue\" to start the second",
                 "10.   Cliquer sur le bouton \"continuer\" pour faire partir"},
                {"      la seconda simulazione (nel caso di sequenza).",
                 "      simulation (in the case of succession).",
                 "      la seconde simulation (dans le cas de succession)."},
                {"", "", ""},
                {"11.   Cliccare sul tasto \"tabella\" per vedere i dati delle",
                 "11.   Click  on button \"table\" to see transformations data.",
                 "11.   Cliquer sur le bouton \"table\" pour voir les données"},
                {"      trasformazioni.", "", "      des transformations."},
                {"", "", ""},
                {"                                     *", "                                     *",
                 "                                     *"},
                {"", "", ""},
                {"12.   Cliccare sul tasto \"pulisci lo schermo\" per ripetere",
                 "12.   Click on button \"clear screen\" to repeat the simulations",
                 "12.   Cliquer sur le bouton \"nettoyer l'écran\" pour répéter"},
                {"      le simulazioni senza cambiare la figura geometrica.",
                 "      without change the geometric figure.",
                 "      les simulations sans changer la figure géométrique."},
                {"", "", ""},
                {"                                     *", "                                     *",
                 "                                     *"},
                {"", "", ""},
                {"13.   Col tasto \"sovrapposizione\" si possono sovrapporre",
                 "13.   With button \"superimpose\" we can superimpose the last",
                 "13.   Avec le bouton \"superposer\" on peut superposer la "},
                {"      l'ultima trasformazione geometrica e l'ultimo ",
                 "      geometric transformation with the last change",
                 "      dernière transformation géométrique avec le dernier"},
                {"      cambiamento di coordinate che il programma ha",
                 "      of coordinates that the program has automatically",
                 "      changement de repère qui le logiciel a sauvegardé"},
                {"      memorizzato automaticamente.", "      saved.", "      automatiquement."},
            });
    // The initialiser gives columns 0 to 2, so column 3 is filled separately by index. Rows 36 and
    // 41 are the ones that hold the star in the other columns; inserting a row above them means
    // moving both indexes.
    t.setCell(36, 3, "                                     *");
    t.setCell(41, 3, "                                     *");
    return t;
  }();
  return table;
}

// Both branches fill a vector that starts as noteLineCount empty strings, so a line that is not
// assigned stays empty and the length does not change.
std::vector<std::string> noteLines(Byte lang, const std::vector<std::string>& languageFileLines) {
  std::vector<std::string> lines(noteLineCount);
  if (lang <= 2) {
    for (int i = 0; i < noteLineCount; ++i)
      lines[static_cast<std::size_t>(i)] = noteTexts().cell(i, lang);
    return lines;
  }
  for (int i = 1; i < noteLineCount; ++i) {
    const std::size_t line = static_cast<std::size_t>(noteFirstFileLine + i - 1);
    // The index test comes first because a short file must not be read past its end. The length
    // test guards substr(3), which throws when its start lies beyond the text; a line of three
    // characters or fewer gives an empty memo line.
    if (line < languageFileLines.size() && languageFileLines[line].size() > 3)
      lines[static_cast<std::size_t>(i)] = languageFileLines[line].substr(3);
  }
  return lines;
}

}  // namespace geometry
