/*
 * Holds the program's wording in memory as tables of four-column rows and hands out one cell at a
 * time. The built-in columns are converted from UTF-8 to Windows-1252 while the global tables are
 * constructed, so later reads need no conversion. Reads go through a bounds-checked lookup, with
 * the shared language value choosing the column, while the setters change cells in place and cut
 * the text to the table's capacity. Text from a language file goes into the last column, which is
 * cleared between files so that no old wording survives. Two helpers split a hint into its short
 * and long halves.
 */
#include "core/texttables.h"

#include "core/vgenerale.h"
#include "platform/win1252text.h"

namespace {

// Stands in for a cell that does not exist. The lookup returns a reference, so it needs a string
// that outlives the call; a local or temporary one would leave the caller with a dangling
// reference. Being const and shared by all tables, it can't pick up text from one failed lookup
// and show it in another. It is defined above the tables, so within this file it is constructed
// before them and destroyed after them.
const std::string emptyText;

}  // namespace

// Builds a table whose number of rows is fixed by the list; no function in this file adds or
// removes rows later. A row's position in the list is its only key, so inserting or removing one
// in the middle shifts the number of each row after it, for callers and for loaded texts alike.
// New rows belong at the end. The capacity is only stored here: the built-in texts are kept whole,
// whatever their length, and the limit takes effect in setLoaded and setCell.
TTextTable::TTextTable(int capacity, std::initializer_list<BuiltIn> rows) : capacity_(capacity) {
  // The final size is known, so one allocation is enough and the rows, four strings each, are not
  // moved while the vector grows. This matters most for a long list such as hintTexts with its 191
  // rows. It reserves room only: the table still has no rows until the loop adds them.
  rows_.reserve(rows.size());
  // Rows are added in list order, which makes the trailing number beside each entry below the
  // index that callers pass. The tables are global objects, so this loop runs during static
  // initialisation. The order across source files is not fixed there, so the conversion must not
  // depend on a global object of another file, and another file's global must not read a table in
  // its own constructor.
  for (const BuiltIn& row : rows) {
    // The order of the four values defines the column numbers used everywhere else: 0 Italian, 1
    // English, 2 French, 3 loaded. Swapping two of them would swap languages without any compile
    // error. The literals must reach the conversion as UTF-8, so this source file has to stay in
    // that encoding. For example, the French word "Théorème" enters as 10 bytes and is stored as
    // 8, since é and è each shrink from two bytes to one.
    rows_.push_back({platform::utf8ToWin1252(row.italian), platform::utf8ToWin1252(row.english),
                     platform::utf8ToWin1252(row.french), std::string()});
  }
}

// Makes a table of blank rows, with all four cells of each row empty, to be filled afterwards
// through setCell or setLoaded. The count has to be right from the start, because those setters
// ignore rows past the end instead of growing the table. A negative count is turned into zero
// before the cast to size_t; cast directly, -1 would become a huge size and the vector would
// throw. A table with zero rows is valid: reads give empty text and writes do nothing.
TTextTable::TTextTable(int capacity, int rowCount)
    : capacity_(capacity), rows_(static_cast<size_t>(rowCount > 0 ? rowCount : 0)) {}

// The usual way to read a text, used by tableText as table[row]. It picks the column from the
// shared language value and leaves the checks to cell, so a bad row, or a language outside 0 to 3,
// gives empty text and not a crash. With hintTexts, row 75 reads "conferma" when language is 0 and
// "OK" when it is 1 or 2.
const std::string& TTextTable::operator[](int row) const {
  // The language is read anew on each call and is not remembered by the table, so a change of
  // language shows at the next lookup. Text fetched earlier does not follow: a reference obtained
  // while language was 0 still points to the Italian cell, and a label already filled keeps its
  // wording until it is set again. With language 3, a row that has no loaded text comes back
  // empty, with no fallback to a built-in column.
  return cell(row, language);
}

// Reads a given column whatever the current language is; for example captionTexts.cell(24, 2) is
// "Prisme" even while the program shows Italian. The result is a reference into the table, not a
// copy, so a later setCell, setLoaded or clearLoaded on that cell changes what the reference
// shows. Callers that need the old text after such a change must copy it first. The bytes are
// Windows-1252 and need converting before they are used as Unicode text.
const std::string& TTextTable::cell(int row, int column) const {
  // Both indexes are checked before the casts below, since a negative int turned into size_t would
  // become an enormous index. The upper limit for the column is 3 itself, as the loaded text is
  // the fourth cell. Tracing captionTexts, which has 145 rows: row 144 passes, while row 145
  // equals rowCount() and gets the shared empty string. A caller can't tell a bad index from a
  // cell that is really empty.
  if (row < 0 || row >= rowCount() || column < 0 || column > 3) return emptyText;
  // Plain unchecked indexing is enough here because the test above has already excluded anything
  // outside the row and column ranges. If a fifth column were ever added, the literal 3 in that
  // test, and in setCell, would have to change with it, or the new cell could never be reached.
  return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// Stores one text of the loaded language, touching only the fourth cell, so the built-in languages
// stay available to switch back to. It does not change the current language: the text shows
// through operator[] only while language is 3. Calling it twice for the same row keeps the later
// text. The caller passes Windows-1252 bytes, as no conversion is done here.
void TTextTable::setLoaded(int row, std::string_view win1252Text) {
  // A language file may hold more entries than the table has rows, so a surplus index is dropped
  // silently and loading can carry on with the next entry. The table is never enlarged to fit. For
  // examplesSurface, with 8 rows, index 7 is stored and index 8 is ignored.
  if (row < 0 || row >= rowCount()) return;
  // The length limit counts bytes, which in Windows-1252 are also characters, so the cut can't
  // split an accented letter as it could in UTF-8. Text of exactly the capacity fits: with
  // capacity 25, a text of 25 characters is kept and one of 30 loses its last five. A shorter or
  // empty text is taken whole, because substr clamps the count. The new string owns its bytes, so
  // the caller's buffer may be reused as soon as the call returns.
  rows_[static_cast<size_t>(row)][3] =
      std::string(win1252Text.substr(0, static_cast<size_t>(capacity_)));
}

// Writes any one of the four columns, which suits a table built from a row count alone, where the
// first three columns start blank too. With column 3 it has the same effect as setLoaded. With
// columns 0 to 2 on a built-in table it replaces the original wording for the rest of the run, as
// no copy of that wording is kept and clearLoaded does not bring it back.
void TTextTable::setCell(int row, int column, std::string_view win1252Text) {
  // This is the same range test as in cell, so the positions that read as empty for being out of
  // range are the ones where a write is dropped. The two must stay in step: if this one were
  // looser, the indexing below would run past the row. The caller gets no sign that the text was
  // refused, so a wrong index shows up only as missing text.
  if (row < 0 || row >= rowCount() || column < 0 || column > 3) return;
  // The cut applies to every column here, unlike the constructor, which keeps its texts whole.
  // Copying a built-in text through this call can therefore shorten it if it is longer than the
  // target table's capacity. The temporary string is complete before the old cell is replaced, so
  // the view may even point into the very cell being written.
  rows_[static_cast<size_t>(row)][static_cast<size_t>(column)] =
      std::string(win1252Text.substr(0, static_cast<size_t>(capacity_)));
}

// Empties the loaded language before another file is read. The step is needed because setLoaded
// changes only the rows it is given: if the first file filled rows 0 to 9 and the next one only
// rows 0 to 5, rows 6 to 9 would otherwise still show the first file's language. The built-in
// columns are not touched.
void TTextTable::clearLoaded() {
  // The loop takes each row by reference; by value it would clear copies and leave the table as it
  // was. Only the text goes, not the cell, so the number of rows stays the same and the next load
  // can write to the same indexes. References handed out earlier for column 3 stay valid but now
  // read as empty. While language is 3, lookups give empty text until new texts are stored.
  for (auto& row : rows_) row[3].clear();
}

// Gives the part of a hint before the bar, the short form. Together with longHint it lets one
// table cell carry two texts: row 29 of hintTexts in English, "continue| we can use Enter", yields
// "continue" here and the rest there. The result is a new string in the same encoding as the
// input, so a table cell still has to be converted from Windows-1252 before it is shown.
std::string shortHint(std::string_view hint) {
  // Only the first bar separates the two parts; any later one stays inside the long text. A plain
  // byte search is right for Windows-1252, where each character is a single byte and no accented
  // letter can contain the code of the bar.
  const size_t bar = hint.find('|');
  // A hint without a bar, such as "Gradi", is its own short form, so the whole text is returned.
  // The npos case is spelled out to match longHint, where it is essential. If the bar comes first,
  // the short part has length zero and the result is empty. The bar itself is not included, as bar
  // counts the characters before it.
  return std::string(bar == std::string_view::npos ? hint : hint.substr(0, bar));
}

// Gives the part of a hint after the bar, the long form. Spaces after the bar are kept, so
// "continue| we can use Enter" yields " we can use Enter" with its leading space. A hint that ends
// in a bar, such as "pause|", has a short form but an empty long one; that is what the closing bar
// in many rows of hintTexts achieves, and dropping it would change the result.
std::string longHint(std::string_view hint) {
  // The search must find the same bar as in shortHint, so that the two parts join up without
  // overlap or loss. Searching from the end instead would differ for text with two bars: "a|b|c"
  // has to split into "a" and "b|c", not leave "b" out of both parts.
  const size_t bar = hint.find('|');
  // Without a bar the same text serves as both forms, so "Gradi" is returned here as well. The
  // npos test can't be left out: npos + 1 wraps round to 0, so the result would be right only by
  // that accident of unsigned arithmetic. With the bar in last place, bar + 1 equals the length,
  // which substr accepts as a start and answers with an empty string, without throwing.
  return std::string(bar == std::string_view::npos ? hint : hint.substr(bar + 1));
}

// The built-in texts: Italian, English and French; the loaded language's
// column starts empty.

TTextTable hintTexts(
    80,
    {
        {"pausa|", "pause|", "pause|"},                                           // 0
        {"velocità d'esecuzione|", "execution speed|", "vitesse d'exécution|"},   // 1
        {"via|", "start|", "départ|"},                                            // 2
        {"nuovo|", "new|", "nouveau|"},                                           // 3
        {"guida|", "help|", "aide|"},                                             // 4
        {"Gradi", "Degrees", "Degrés"},                                           // 5
        {"Radianti", "Radians", "Radians"},                                       // 6
        {"numero di funzioni|", "number of functions|", "nombre de fonctions|"},  // 7
        {"prima funzione", "first function", "première fonction"},                // 8
        {"seconda funzione", "second function", "deuxième fonction"},             // 9
        {"normale|", "normal|", "normal|"},                                       // 10
        {"passo a passo|", "step by step|", "pas à pas|"},                        // 11
        {"continua|", "continue|", "continuer|"},                                 // 12
        {"seno", "sinus", "sinus"},                                               // 13
        {"coseno", "cosinus", "cosinus"},                                         // 14
        {"tangente", "tangent", "tangente"},                                      // 15
        {"cosecante", "cosecant", "cosécante"},                                   // 16
        {"secante", "secant", "sécante"},                                         // 17
        {"cotangente", "cotangent", "cotangente"},                                // 18
        {"1° quadrante", "1st quadrant", "1er quadrant"},                         // 19
        {"1° ottante", "1st octant", "1er octant"},                               // 20
        {"angolo", "angle", "angle"},                                             // 21
        {"disegna", "draw", "tracer"},                                            // 22
        {"sen", "sin", "sin"},                                                    // 23
        {"R", "R", "R"},                                                          // 24
        {"Ø", "Ø", "Ø"},                                                          // 25
        {"inscritto", "inscribed", "inscrit"},                                    // 26
        {"circoscritto", "circumscribed", "circonscrit"},                         // 27
        {"inscritto e circoscritto", "inscribed and circumscribed",
         "inscrit et circonscrit"},  // 28
        {"continua| si può usare Invio", "continue| we can use Enter",
         "continuer| on peut utiliser Entrée"},                                    // 29
        {"primo", "first", "premier"},                                             // 30
        {"secondo", "second", "deuxième"},                                         // 31
        {"terzo", "third", "troisième"},                                           // 32
        {"quarto", "fourth", "quatrième"},                                         // 33
        {"grado del polinomio", "degree of the polynomial", "degré du polynôme"},  // 34
        {"ascissa", "abscissa", "abscisse"},                                       // 35
        {"disposizioni semplici", "permutations", "arrangements"},                 // 36
        {"disposizioni con ripetizione", "permutations with repetition",
         "arrangements avec remise"},                      // 37
        {"permutazioni", "permutations", "permutations"},  // 38
        {"permutazioni con ripetizione", "permutations with repetition ",
         "permutations avec remise"},                               // 39
        {"combinazioni semplici", "combinations", "combinaisons"},  // 40
        {"combinazioni con ripetizione", "combinations with repetition",
         "combinaisons avec remise"},                            // 41
        {"lettere", "letters", "lettres"},                       // 42
        {"numeri", "numbers", "nombres"},                        // 43
        {"colori", "colours", "couleurs"},                       // 44
        {"elementi", "objects", "objets"},                       // 45
        {"classe", "r", "p"},                                    // 46
        {"Numero di elementi      n = ", "n = ", "n = "},        // 47
        {"numero di elementi", "n", "n"},                        // 48
        {"le prime", "the first", "les premières"},              // 49
        {"disposizioni", "permutations", "arrangements"},        // 50
        {"disposizioni", "permutations", "arrangements"},        // 51
        {"permutazioni", "permutations", "permutations"},        // 52
        {"permutazioni", "permutations", "permutations"},        // 53
        {"combinazioni", "combinations", "combinaisons"},        // 54
        {"combinazioni", "combinations", "combinaisons"},        // 55
        {"Classe                        k = ", "r = ", "p = "},  // 56
        {"sposta punto d'osservazione|si possono usare i tasti <-- -->",
         "move the view point|we can use the keys <-- -->",
         "déplacer le point d'observation|on peut utiliser les touches <-- -->"},  // 57
        {"per spostare il punto di incidenza O|o usare i tasti direzionali",
         "to move the incidence point O|or use arrow keys ",
         "pour déplacer le point d'incidence O|ou utiliser les touches de direction"},  // 58
        {"velocità del 2° mezzo|", "speed in the second medium",
         "vitesse dans le second milieu|"},  // 59
        {"angolo d'incidenza| si possono usare i tasti direzionali",
         "angle of incidence| we can use arrow keys",
         "angle d'incidence| on peut utiliser les touches de direction"},  // 60
        {"normali", "normals", "normales"},                                // 61
        {"sposta vertici|  o usare i tasti  <-- -->", "move vertex| or use keys  <-- -->",
         "déplacer les sommets| ou utiliser les touches  <-- -->"},  // 62
        {"varia dimensioni| si possono usare i tasti direzionali",
         "change dimensions|  we can use arrow keys",
         "changer les dimensions| ou utiliser les touches de direction"},  // 63
        {"varia le dimensioni|  si possono usare i tasti  <-- -->",
         "change dimensions|  we can use the keys   <-- -->",
         "changer les dimensions| ou utiliser les touches   <-- -->"},  // 64
        {"scala x", "x scale", "échelle x"},                            // 65
        {"scala y", "y scale", "échelle y"},                            // 66
        {"ascissa del centro dello schermo", "abscissa of the centre of the screen",
         "abscisse du centre de l'écran"},  // 67
        {"ordinata del centro dello schermo", "ordinate of the centre of the screen",
         "ordonnée du centre de l'écran"},                                                     // 68
        {"indicatore", "indicator", "indicateur"},                                             // 69
        {"sovrapporre i grafici", "superimpose diagrams", "superposer les graphiques"},        // 70
        {"elimina linee nascoste", "remove the hidden lines", "éliminer les lignes cachées"},  // 71
        {" fuori intervallo", " out of range", " hors de l'intervalle"},                       // 72
        {"immissione dati", "data enter", "entrer les données"},                               // 73
        {"annulla", "cancel", "annuler"},                                                      // 74
        {"conferma", "OK", "OK"},                                                              // 75
        {"D  =  N * (N - 1) * (N - 2) * .... * (N - K + 1)  =  ", "A  =  n!/(n - p)!  =  ",
         "P  =  n!/(n - p)!  =  "},                              // 76
        {"D  =  N^K  =  ", "L  =  n^p  =  ", "P  =  n^p  =  "},  // 77
        {"P  =  N!  =  ", "P  =  n!  =  ", "P  =  n!  =  "},     // 78
        {"P  =  N^N  =  ", "P  =  n^n  =  ", "P  =  n^n  =  "},  // 79
        {"C  =  (N * (N - 1) * (N - 2) * ...* (N - K + 1)) / K!  =  ",
         "C  =  (n * (n - 1) * (n - 2) * ...* (n - p + 1)) / p!  =  ",
         "C  =  (n * (n - 1) * (n - 2) * ...* (n - p + 1)) / p!  =  "},  // 80
        {"C  =  ((N + K - 1) * (N + K - 2) * ...* N) / K!  =  ",
         "S  =  ((n + p - 1) * (n + p - 2) * ...* n) / p!  =  ",
         "C  =  ((n + p - 1) * (n + p - 2) * ...* n) / p!  =  "},                           // 81
        {"funzione", "function", "fonction"},                                               // 82
        {"coordinate cartesiane", "Cartesian coordinates", "coordonnées cartésiennes"},     // 83
        {"coordinate cilindriche", "cylindrical coordinates", "coordonnées cylindriques"},  // 84
        {"coordinate polari", "polar coordinates", "coordonnées sphériques"},               // 85
        {"assi", "axes", "axes"},                                                           // 86
        {"traslazione", "translation", "translation"},                                      // 87
        {"rotazione", "rotation", "rotation"},                                              // 88
        {"simmetria", "symmetry", "symétrie"},                                              // 89
        {"omotetia", "homothetia", "homothétie"},                                           // 90
        {"dilatazione", "scaling", "dilatation"},                                           // 91
        {"inclinazione", "shear", "inclinaison"},                                           // 92
        {"con matrici", "with matrices", "avec des matrices"},                              // 93
        {"Figura", "Figure", "Figure"},                                                     // 94
        {"Assi", "Frame", "Axes"},                                                          // 95
        {"Gradi", "Degrees", "Degrés"},                                                     // 96
        {"scala x", "x-scale", "échelle x"},                                                // 97
        {"scala y", "y-scale", "échelle y"},                                                // 98
        {"ascissa del centro dello schermo", "abscissa of centre of the screen",
         "abscisse du centre de l'écran"},  // 99
        {"ordinata del centro dello schermo", "ordinate of centre of the screen",
         "ordonnée du centre de l'écran"},                                        // 100
        {"esempi di curve", "examples of curves", "exemples de courbes"},         // 101
        {"esempi di superfici", "examples of surfaces", "exemples de surfaces"},  // 102
        {"nuovi assi", "new axes", "nouveaux axes"},                              // 103
        {"disegna", "trace", "tracer"},                                           // 104
        {"punto di vista", "view point", "point de vue"},                         // 105
        {"numero di trasformazioni", "number of transformations",
         "nombre de transformations"},                                 // 106
        {"riduce le figure", "zoom out", "réduire les figures"},       // 107
        {"pulisce lo schermo", "clear screen", "effacer l'écran"},     // 108
        {"tabella", "table", "tableau"},                               // 109
        {"continua", "continue", "continuer"},                         // 110
        {"nuova figura", "new figure", "nouvelle figure"},             // 111
        {"istruzioni", "directions", "instructions"},                  // 112
        {"sequenza inversa", "inverse sequence", "séquence inverse"},  // 113
        {"conferma", "OK", "OK"},                                      // 114
        {"annulla", "cancel", "annuler"},                              // 115
        {"ascissa di A", "abscissa of A", "abscisse de A"},            // 116
        {"ordinata di A", "ordinate of A", "ordonnée de A"},           // 117
        {"ascissa di B", "abscissa of B", "abscisse de B"},            // 118
        {"ordinata di B", "ordinate of B", "ordonnée de B"},           // 119
        {"ascissa di C", "abscissa of C", "abscisse de C"},            // 120
        {"ordinata di C", "ordinate of C", "ordonnée de C"},           // 121
        {"ascissa di D", "abscissa of D", "abscisse de D"},            // 122
        {"ordinata di D", "ordinate of D", "ordonnée de D"},           // 123
        {"raggio", "radius", "rayon"},                                 // 124
        {"oraria", "clockwise", "horaire"},                            // 125
        {"antioraria", "anti-clockwise", "anti-horaire"},              // 126
        {"numero facce", "number of faces", "nombre de faces"},        // 127
        {"coefficiente di dilatazione lungo x", "scale x factor",
         "coefficient de dilatation selon x"},  // 128
        {"coefficiente di dilatazione lungo y", "scale y factor",
         "coefficient de dilatation selon y"},  // 129
        {"ascissa del centro dell'omotetia", "abscissa of the centre of the homothetia",
         "abscisse du centre de l'homothétie"},  // 130
        {"ordinata del centro dell'omotetia", "ordinate of the centre of the homothetia",
         "ordonnée du centre de l'homothétie"},                              // 131
        {"rapporto", "ratio", "rapport"},                                    // 132
        {"angolo di rotazione", " angle of rotation", "angle de rotation"},  // 133
        {"ascissa del centro di rotazione", "abscissa of the centre of rotation",
         "abscisse du centre de rotation"},  // 134
        {"ordinata del centro di rotazione", "ordinate of the centre of rotation",
         "ordonnée du centre de rotation"},  // 135
        {"traccia arco ed angolo di rotazione", "trace arc and angle of rotation",
         "tracer l'arc et l'angle de rotation"},  // 136
        {"ascissa del centro di simmetria", "abscissa of the centre of symmetry",
         "abscisse du centre de symétrie"},  // 137
        {"ordinata del centro di simmetria", "ordinate of the centre of symmetry",
         "ordonnée du centre de symétrie"},  // 138
        {"inclinazione sull'asse x", "inclination on the x axis",
         "inclinaison sur l'axe x"},                                                // 139
        {"coefficiente angolare", "angular coefficient", "coefficient directeur"},  // 140
        {"intersezione con l'asse y", "intersection with the y-axis",
         "ordonnée à l'origine"},                                                            // 141
        {"traslazione lungo x", "x translation", "translation selon x"},                     // 142
        {"traslazione lungo y", "y translation", "translation selon y"},                     // 143
        {"generica", "generic", "quelconque"},                                               // 144
        {"galileiane", "Galilean", "galiléennes"},                                           // 145
        {"di Lorentz", "of Lorentz", "de Lorentz"},                                          // 146
        {"per", "for", "pour"},                                                              // 147
        {"sempre", "always", "toujours"},                                                    // 148
        {"mai", "never", "jamais"},                                                          // 149
        {"tipo di simmetria", "type of symmetry", "type de symétrie"},                       // 150
        {"grado", "degree", "degré"},                                                        // 151
        {"cofficiente", "coefficient", "coefficient"},                                       // 152
        {"disegna inversa", "draw inverse", "tracer la réciproque"},                         // 153
        {"Errore di sintassi", " Syntax error", "Erreur de syntaxe"},                        // 154
        {"Errore in tmin o tmax", "Error in tmin or tmax", "Erreur dans tmin ou tmax"},      // 155
        {"Errore", "Error", "Erreur"},                                                       // 156
        {"risultante", "resultant", "résultante"},                                           // 157
        {"prodotto vettoriale", "vector product", "produit vectoriel"},                      // 158
        {"mouse", "mouse", "souris"},                                                        // 159
        {"finestra di dialogo", "dialog box", "boîte de dialogue"},                          // 160
        {"Sequenza delle operazioni", "Operations sequence", "Séquence des opérations"},     // 161
        {"icona", "icon", "icône"},                                                          // 162
        {"normale", "normal", "normale"},                                                    // 163
        {"ingrandita", "enlarged", "agrandie"},                                              // 164
        {"triangolo", "triangle", "triangle"},                                               // 165
        {"parallelogramma", "parallelogram", "parallélogramme"},                             // 166
        {"componenti", "components", "composantes"},                                         // 167
        {"differenza", "difference", "différence"},                                          // 168
        {"modulo", "magnitude", "norme"},                                                    // 169
        {"angolo", "angle", "angle"},                                                        // 170
        {"Dati dei vettori", "Vector data", "Données des vecteurs"},                         // 171
        {"I vettore", "First Vector", "Premier vecteur"},                                    // 172
        {"II vettore", "Second vector", "Deuxième vecteur"},                                 // 173
        {"Inclinazione delle rette", "Slope of straight lines", "Inclinaison des droites"},  // 174
        {"componente x", "x component", "composante x"},                                     // 175
        {"componente y", "y component", "composante y"},                                     // 176
        {"ascissa dell'origine", "asbcissa of the origine", "abscisse de l'origine"},        // 177
        {"ordinata dell'origine", "ordinate of origin", "ordonnée de l'origine"},            // 178
        {"stesso origine", "same origin", "même origine"},                                   // 179
        {"estremi", "limits", "bornes"},                                                     // 180
        {"valore iniziale", "initial value", "valeur initiale"},                             // 181
        {"valore finale", "final value", "valeur finale"},                                   // 182
        {"area = ", "surface = ", "aire = "},                                                // 183
        {" massimi", " maxima", " maxima"},                                                  // 184
        {" minimi", " minima", " minima"},                                                   // 185
        {" punti di flesso", " inflexion points", " points d'inflexion"},                    // 186
        {"numero di termini", "number of terms", "nombre de termes"},                        // 187
        {"traccia i punti", "draw points", "tracer les points"},                             // 188
        {"incrementodell'estremo superiore /10", "increase of final value /10",
         "accroissement de la borne supérieure /10"},          // 189
        {"tabella (x, S)", "table (x, S)", "tableau (x, S)"},  // 190
    });

TTextTable captionTexts(
    60,
    {
        {"Calvora", "Calvoran", "Calvorane"},                                          // 0
        {"CALVORA", "CALVORAN", "CALVORENE"},                                          // 1
        {"Trigonometria", "Trigonometry", "Trigonométrie"},                            // 2
        {"Funzioni", "Functions", "Fonctions"},                                        // 3
        {"Riduzione archi", "Corresponding acute angle", "Réduction des arcs"},        // 4
        {"Archi associati", "Associate angles", "Arcs associés"},                      // 5
        {"Equazioni elementari", "Base equations", "Equations élémentaires"},          // 6
        {"Disequazioni elementari", "Base inequalities", "Inéquations élémentaires"},  // 7
        {"Limiti", "Limits", "Limites"},                                               // 8
        {"Poligono inscritto e circoscritto (perimetro)",
         "Inscribed and circumscribed polygon (perimeter)",
         "Polygone inscrit et circonscrit (périmètre)"},  // 9
        {"Poligono inscritto e circoscritto (superficie)",
         "Inscribed and circumscribed polygon (surface)",
         "Polygone inscrit et circonscrit (aire)"},                // 10
        {"Numero di lati", "Number of sides", "Nombre de côtés"},  // 11
        {" lati", " sides", " côtés"},                             // 12
        {"Derivata (significato geometrico)", "Derivative (geometrical concept)",
         "Dérivée (interprétation géométrique)"},  // 13
        {"Differenziale  (significato geometrico)", "Differential (geometrical concept)",
         "Différentielle (interprétation géométrique)"},  // 14
        {"Integrale  (trapezoide inscritto e circoscritto)",
         "Integral (inscribed and circumscribed rectangles)",
         "Intégrale (rectangles inscrits et circonscrits)"},                                   // 15
        {"Angolo di visione massima", "Angle of maximum vision", "Angle de vision maximale"},  // 16
        {"Rettangolo inscritto in una circonferenza", "Rectangle inscribed in a circumference",
         "Rectangle inscrit dans une circonférence"},  // 17
        {"Triangolo inscritto in una circonferenza", "Triangle inscribed in a circumference",
         "Triangle inscrit dans une circonférence"},  // 18
        {"Trapezio inscritto in una semicirconferenza",
         "Trapezium inscribed in a semi-circumference",
         "Trapèze inscrit dans une demi-circonférence"},  // 19
        {"Rettangolo di dato perimetro", "Rectangle of given perimeter",
         "Rectangle de périmètre donné"},  // 20
        {"Quadrato inscritto in un quadrato", "Square inscribed in a square",
         "Carré inscrit dans un carré"},  // 21
        {"Cammino ottico (Riflessione)", "Optic path (Reflection)",
         "Chemin optique (réflexion)"},  // 22
        {"Brachistocrona (rifrazione)", "Brachistochrone (refraction)",
         "Brachistochrone (réfraction)"},                                          // 23
        {"Prisma", "Prism", "Prisme"},                                             // 24
        {"Grafici di funzioni", "Diagrams of functions", "Graphes de fonctions"},  // 25
        {"Grafici di funzioni parametriche", "Diagrams of parametric functions",
         "Graphes de fonctions paramétriques"},  // 26
        {"Grafici in coordinate polari", "Polar coordinates diagrams",
         "Diagrammes en coordonnées sphériques"},  // 27
        {"Grafici di funzioni inverse", "Diagrams of inverse functions",
         "Graphes de fonctions réciproques"},   // 28
        {"Superfici", "Surfaces", "Surfaces"},  // 29
        {"Risoluzione grafica delle equazioni", "Graphic resolution of the equations",
         "Résolution graphique des équations"},                                              // 30
        {"Calcolo combinatorio", "Combinatorial analysis", "Calcul combinatoire"},           // 31
        {"Calcolatrice", "Calculator", "Calculatrice"},                                      // 32
        {"bassa risoluzione", "low resolution", "basse résolution"},                         // 33
        {"alta risoluzione", "high resolution", "haute résolution"},                         // 34
        {"simmetrie", "symmetries", "symétries"},                                            // 35
        {"roto-traslazioni", "rotations and translations", "roto-translations"},             // 36
        {"affinità", "affinities", "affinités"},                                             // 37
        {"bianco/nero", "black/white", "blanc/noir"},                                        // 38
        {"rosso/marrone", "red/maroon", "rouge/marron"},                                     // 39
        {"azzurro/blu", "blue/navy", "bleu clair/bleu marine"},                              // 40
        {"giallo/verde", "yellow/green", "jaune/vert"},                                      // 41
        {"centro dell'omotetia", "centre of the homothetia", "centre de l'homothétie"},      // 42
        {"archi e raggi", "arcs and radii", "arcs et rayons"},                               // 43
        {"rispetto a", "by respect to", "par rapport à"},                                    // 44
        {"vettore traslazione", "translation vector", "vecteur de translation"},             // 45
        {"reticolo", "grating", "quadrillage"},                                              // 46
        {"Premere il tasto", "Click on button", "Appuyer sur le bouton"},                    // 47
        {"Figura fuori schermo", "Figure out of the screen", "Figure hors de l'écran"},      // 48
        {"Istruzioni", "Instructions", "Instructions"},                                      // 49
        {"diretta", "direct", "directe"},                                                    // 50
        {"inversa", "inverse", "inverse"},                                                   // 51
        {"Equazioni di secondo grado", "Quadratic equations", "Equations du second degré"},  // 52
        {"Disequazioni di secondo grado", "Quadratic inequalities",
         "Inéquations du second degré"},                                           // 53
        {" Immissione dati", " Data enter", " Entrer les données"},                // 54
        {"Equazioni lineari", "Linear equations", "Equations linéaires"},          // 55
        {"Disequazioni lineari", "Linear inequalities", "Inéquations linéaires"},  // 56
        {"Curve 3D", "3D Curves", "Courbes 3D"},                                   // 57
        {"Disequazioni", "Inequalities", "Inéquations"},                           // 58
        {"Trasformazioni nel piano", "Tranformations on the plane",
         "Transformations dans le plan"},                                             // 59
        {"Rotazioni nello spazio", "Rotations in space", "Rotations dans l'espace"},  // 60
        {"Traslazione", "Translation", "Translation"},                                // 61
        {"Rotazione", "Rotation", "Rotation"},                                        // 62
        {"Simmetria", "Symmetry", "Symétrie"},                                        // 63
        {"Omotetia", "Homothetia", "Homothétie"},                                     // 64
        {"Dilatazione", "Scaling", "Dilatation"},                                     // 65
        {"Inclinazione", "Shear", "Inclinaison"},                                     // 66
        {"Affinità", "Affinity", "Affinité"},                                         // 67
        {"C A L V O R A", "C A L V O R A N", "C A L V O R A N E"},                    // 68
        {"centro o asse di simmetria", "centre or axis of symmetry ",
         "centre ou axe de symétrie"},              // 69
        {"k positivo", "k positive", "k positif"},  // 70
        {"k negativo", "k negative", "k négatif"},  // 71
        {" Coordinate dei vertici o del centro", " Coordinates of the vertex or of the centre",
         " Coordonnées des sommets ou du centre"},                                           // 72
        {"Tipo di figura", " Type of figure", "Type de figure"},                             // 73
        {"punto  A", "point A ", "point  A"},                                                // 74
        {"segmento  AB", "segment AB ", "segment  AB"},                                      // 75
        {"triangolo  ABC", "triangle ABC ", "triangle  ABC"},                                // 76
        {"quadrilatero ABCD", "quadrilateral ABCD", "quadrilatère ABCD"},                    // 77
        {"circonferenza di centro A", "circumference with centre A", "cercle de centre A"},  // 78
        {"Memo", "Memo", "Mémo"},                                                            // 79
        {"Sequenza dei comandi", "Succession of commands", "Séquence des commandes"},        // 80
        {"Scegliere la trasformazione", "Choose the transformation",
         "Choisir la transformation"},  // 81
        {"Scegliere la II trasformazione", "Choose the 2nd transformation",
         "Choisir la deuxième transformation"},  // 82
        {"Scegliere la I trasformazione", "Choose the 1st transformation",
         "Choisir la première transformation"},  // 83
        {"trasformazione geometrica", "geometric transformation",
         "transformation géométrique"},  // 84
        {"cambiamento di riferimento", "change of coordinate system",
         "changement de repère"},                                            // 85
        {"I rotazione", "1st rotation", "1° rotation"},                      // 86
        {"II rotazione", "2nd rotation", "2° rotation"},                     // 87
        {"III rotazione", "3rd rotation", "3° rotation"},                    // 88
        {"asse  x", "x  axis", "axe  x"},                                    // 89
        {"        y", "y      ", "       y"},                                // 90
        {"        z", "z      ", "       z"},                                // 91
        {"Binomio di Newton", "Newton's binomial", "Binôme de Newton"},      // 92
        {"Triangolo di Pascal", "Pascal's triangle", "Triangle de Pascal"},  // 93
        {"Formula del binomio di Newton", "Newton's binomial formula",
         "Formule du binôme de Newton"},                 // 94
        {"Formula", "Formula", "Formule"},               // 95
        {"Coefficiente", "Coefficient", "Coefficient"},  // 96
        {"", "English translation by the Calvora team",
         "Traduction française par l'équipe de Calvora"},  // 97
        {"Il programma non può aprire il file", "The program cannot open file",
         "Le programme ne peut pas ouvrir le fichier"},                                        // 98
        {"Dati delle trasformazioni", "Transformations data", "Données des transformations"},  // 99
        {"Coordinate dei vertici", "Vertices coordinates", "Coordonnées des sommets"},  // 100
        {"Parametri", "Parameters", "Paramètres"},                                      // 101
        {"Matrici", "Matrix", "Matrices"},                                              // 102
        {"Coordinate iniziali", "Initial coordinates", "Coordonnées initiales"},        // 103
        {"Sequenza diretta", "Direct sequence", "Séquence directe"},                    // 104
        {"Sequenza inversa", "Inverse sequence", "Séquence inverse"},                   // 105
        {"Visitate il sito :", "Visit the site:", "Visitez le site:"},                  // 106
        {"Sito web di Calvora", "Calvora web site", "Site web de Calvora"},             // 107
        {"Matematica per la scuola superiore", "Mathematics for secondary school",
         "Mathématiques pour le lycée"},                                                // 108
        {"Asse", "Axis", "Axe"},                                                        // 109
        {"Operazioni sui vettori", "Vector algebra", "Opérations sur les vecteurs"},    // 110
        {"Componenti cartesiane", "Cartesian components", "Composantes cartésiennes"},  // 111
        {"tracciare la ", "draw line ", "pour tracer la "},                             // 112
        {"° retta col mouse", " with the mouse", "° droite avec la souris"},            // 113
        {"per tracciare le componenti cliccare sul pulsante", "to draw the components click button",
         "pour tracer les composantes cliquer sur le bouton"},  // 114
        {"tracciare il 2° vettore col mouse", "draw the second vector with the mouse",
         "tracer le deuxième vecteur avec la souris"},  // 115
        {"per tracciare la risultante cliccare sul pulsante", "to draw the resultant click button",
         "pour tracer la résultante cliquer sur le bouton"},  // 116
        {"tracciare il vettore col mouse", "draw the vector with the  mouse",
         "tracer le vecteur avec la souris"},  // 117
        {"tracciare il 1° vettore col mouse", "draw the first vector with the mouse",
         "tracer le premier vecteur avec la souris"},  // 118
        {"componenti fuori schermo", "components outside the screen",
         "composantes hors de l'écran"},                                              // 119
        {"traccia le componenti", "draw components", "tracer les composantes"},       // 120
        {"traccia la risultante", "draw resultant", "tracer la résultante"},          // 121
        {"Immissione dell'equazione", "Enter the equation", "Saisie de l'équation"},  // 122
        {"Calvora", "Calvoran", "Calvorane"},                                         // 123
        {"Teorema di Lagrange", "Lagrange's theorem", "Théorème de Lagrange"},        // 124
        {"Pausa", "Pause", "Pause"},                                                  // 125
        {"Solidi di rotazione", "Bodies of revolution", "Solides de révolution"},     // 126
        {"Aree", "Areas", "Aires"},                                                   // 127
        {"Tabella", "Table", "Tableau"},                                              // 128
        {"Immissione degli estremi dell'intervallo", "Immission of the limits of the interval",
         "Saisie des bornes de l'intervalle"},  // 129
        {"Trasformazioni delle funzioni", "Transformations of the functions",
         "Transformations des fonctions"},                                           // 130
        {"Teorema della media", "First law of the mean", "Théorème de la moyenne"},  // 131
        {"Asse di rotazione", "Revolution axis", "Axe de rotation"},                 // 132
        {"Asse x", "x axis", "Axe x"},                                               // 133
        {"Asse y", "y axis", "Axe y"},                                               // 134
        {"Mostra la tangente", "Show tangent", "Montrer la tangente"},               // 135
        {"Pausa/Via", "Pause/Start", "Pause/Départ"},                                // 136
        {"Cliccare sullo schermo", "Click on the screen", "Cliquer sur l'écran"},    // 137
        {"Centro o asse di simmetria", "Center or axis of symmetry",
         "Centre ou axe de symétrie"},                                                      // 138
        {"Rototraslazioni", "Rotation and Translations", "Roto-translations"},              // 139
        {"Nuovi assi", "New axes", "Nouveaux axes"},                                        // 140
        {"Trasformazioni lineari", "Linear transformations", "Transformations linéaires"},  // 141
        {"Serie", "Series", "Séries"},                                                      // 142
        {"Termini", "Terms", "Termes"},                                                     // 143
        {"Integrale di linea", "Line integral", "Intégrale curviligne"},                    // 144
    });

// Names of example space curves for Cartesian coordinates. Loaded names are cut to 25 characters,
// which leaves little room: "conical spiral of Pappus" already takes 24, so a translation may be
// one character longer before it loses its end. A row number here has to keep matching whatever
// the caller ties to that position, so reordering the names alone would put a name on the wrong
// curve.
TTextTable examples3DCartesian(
    25,
    {
        {"elica circolare", "circulare helix", "hélice circulaire"},                          // 0
        {"elica conica", "conical helix", "hélice conique"},                                  // 1
        {"solenoide torico", "toric solenoid", "solénoïde torique"},                          // 2
        {"clelia", "clelia", "clélie"},                                                       // 3
        {"finestra del Viviani", "Viviani's curve", "fenêtre de Viviani"},                    // 4
        {"spirale conica di Pappo", "conical spiral of Pappus", "spiral conique de Pappus"},  // 5
        {"curve di Lissajous", "bowditch curve", "courbes de Lissajous"},                     // 6
        {"curva di Archita", "Archytas curve", "courbe d'Archytas"},                          // 7
    });

// The spherical counterpart has its own order, so a row number can't be carried over from the
// Cartesian table. Viviani's curve is row 4 there and row 3 here, the conical spiral of Pappus is
// row 5 there and row 1 here, and clelia moves from 3 to 2. The table has eight rows in all, so
// setLoaded and setCell accept indexes up to 7 and ignore 8.
TTextTable examples3DSpherical(25, {
                                       {"elica conica", "conical helix", "hélice conique"},  // 0
                                       {"spirale conica di Pappo", "conical spiral of Pappus",
                                        "spiral conique de Pappus"},    // 1
                                       {"clelia", "clelia", "clélie"},  // 2
                                       {"finestra del Viviani", "Viviani's curve",
                                        "fenêtre de Viviani"},  // 3
                                       {"", "", ""},            // 4
                                       {"", "", ""},            // 5
                                       {"", "", ""},            // 6
                                       {"", "", ""},            // 7
                                   });

// For cylindrical coordinates, rows 0 to 5 carry the same names in the same order as the Cartesian
// table, but they are separate copies. A correction or a loaded translation made in one table does
// not reach the other, so "elica conica" has to be set in row 1 of both, and in row 0 of the
// spherical table. Keep all eight rows, since the row count also decides which indexes the setters
// accept.
TTextTable examples3DCylindrical(
    25,
    {
        {"elica circolare", "circulare helix", "hélice circulaire"},                          // 0
        {"elica conica", "conical helix", "hélice conique"},                                  // 1
        {"solenoide torico", "toric solenoid", "solénoïde torique"},                          // 2
        {"clelia", "clelia", "clélie"},                                                       // 3
        {"finestra del Viviani", "Viviani's curve", "fenêtre de Viviani"},                    // 4
        {"spirale conica di Pappo", "conical spiral of Pappus", "spiral conique de Pappus"},  // 5
        {"", "", ""},                                                                         // 6
        {"", "", ""},                                                                         // 7
    });

// Names of plane curves in polar coordinates, a longer list than those for space curves: 15 rows,
// so 14 is the last valid index and row 15 reads as empty. The limit of 25 is measured after
// conversion. Row 13 in French, "cissoïde di Dioclès", is 21 bytes in this source file but 19 in
// the table, because ï and è each become one byte, so accented translations are not penalised.
TTextTable examplesPolar(
    25, {
            {"retta", "straight line", "droite"},                                      // 0
            {"circonferenza", "circumference", "circonférence"},                       // 1
            {"spirale di Archimede", "spiral of Archimedes", "spirale d'Archimèdes"},  // 2
            {"spirale iperbolica", "hyperbolic spiral", "spirale hyperbolique"},       // 3
            {"spirale logaritmica", "logarithmic spiral", "spirale logarithmique"},    // 4
            {"spirale di Galileo", "spiral of Galilei", "spirale de Galilée"},         // 5
            {"cocleoide", "cochleoid", "cochléoïde"},                                  // 6
            {"campile di Eudosso", "kampyle of Eudoxus", "campile de Eudoxus"},        // 7
            {"epi", "epi", "épi"},                                                     // 8
            {"bifolium", "bifolium", "bifolium"},                                      // 9
            {"rhodonea", "rose", "rhodonnée"},                                         // 10
            {"strofoide", "strofoide", "strofoïde"},                                   // 11
            {"visiera", "visiera", "visiera"},                                         // 12
            {"cissoide di Diocle", "cissoid of Diocles", "cissoïde di Dioclès"},       // 13
            {"lituus", "lituus", "lituus"},                                            // 14
        });

// Names of example surfaces, with room for 30 characters in a loaded name. The longest built-in
// one is the French text of row 5, at 27 characters with its final space. The constructor does not
// trim, so such a space is stored and returned as part of the name; code that compares names would
// have to allow for it, which is one more reason to address them by row.
TTextTable examplesSurface(
    30,
    {
        {"ellissoide", "ellipsoid", "ellipsoïde "},                                             // 0
        {"piano", "plan", "plane"},                                                             // 1
        {"paraboloide iperbolico", "hyperbolic paraboloid ", "paraboloïde hyperbolique"},       // 2
        {"paraboloide ellitico", "elliptic paraboloid", "paraboloïde elliptique"},              // 3
        {"iperboloide ad una falda", "one-sheet hyperboloide", "hyperboloïde à une nappe"},     // 4
        {"iperboloide a due falde", "two-sheets hyperboloide", "hyperboloïde à deux nappes "},  // 5
        {"onde", "waves", "ondes"},                                                             // 6
        {"potenziali", "potentials", "potentiels"},                                             // 7
    });

// Names of parametric plane curves. The capacity of 34 exactly fits the Italian text of row 8,
// "quadratrice di Abadank-Abakanowicz": 11 letters, a space, "di", a space and 19 more characters.
// Lowering it would not harm that built-in text, which is stored uncut, but the same name passed
// through setLoaded or setCell would lose its end. The Lissajous curves are row 0 here and row 6
// in the Cartesian table, again as independent copies.
TTextTable examplesParametric(
    34,
    {
        {"curve di Lissajous", "Bowditch curve", "courbes de Lissajous"},                    // 0
        {"cicloide", "cycloid", "cycloïde"},                                                 // 1
        {"trattrice", "tractrix", "tractrice"},                                              // 2
        {"folium di Cartesio", "folium of Descartes", "folium de Descartes"},                // 3
        {"versiera", "versiera", "versiera"},                                                // 4
        {"cardioide", "cardioid", "cardioïde"},                                              // 5
        {"astroide", "astroid", "astroïde"},                                                 // 6
        {"lemniscata di Bernouilli", "lemniscate of Bernoulli", "lemniscate de Bernoulli"},  // 7
        {"quadratrice di Abadank-Abakanowicz", "Abadank-Abakanowicz's quadratrix",
         "quadratrice d'Abadank-Abakanowicz"},  // 8
        {"nefroide", "nephroid", "néphroïde"},  // 9
    });
