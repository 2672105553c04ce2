/*
 * Builds the two tables from which the main menu takes its wording: a fixed list of captions in
 * the built-in languages and a one-row table for the name of a loaded language. The column is the
 * value of language: 0 Italian, 1 English, 2 French, so row 7 under language 1 gives "E&xit".
 * Column 3 has no text here; loadLanguageTables fills it from the lines of an accepted language
 * file, and resetLanguageTables empties it again. Both tables are therefore shared, changeable
 * globals, and a caption must be read again after the language or its file changes.
 */
#include "core/menutexts.h"

// The arguments are the cell capacity, 46 characters, and the number of rows, 1. No text is given,
// so the row starts empty, and a reader must be ready for an empty name until a language file has
// been loaded. Loading fills all four cells of the row, unlike the caption table below, where a
// load touches column 3 alone. A name longer than 46 characters is cut to fit. The table is a
// global built before main runs; code that initialises globals in another source file should not
// count on it being ready.
TTextTable languageNameTexts(46, 1);

// The row's position is its identity, so inserting or moving a row shifts every later caption and
// its trailing number. Text cannot identify a row: 16 and 41 are equal in all three languages. The
// 74 rows also match the language file's caption lines, 87 to 160 (160 - 87 + 1 = 74), so a new
// row would change the file's layout and the checks in lingue.h. An ampersand marks the next
// letter as the access key; a caption without one, such as "Dérivée", has none. The longest
// captions, in row 34, take 44 of the 46 characters, ampersand included.
TTextTable mainMenuTexts(
    46,
    {
        {"&Archivio", "&File", "&Fichier"},                                         // 0
        {"&Funzione dei pulsanti", "&Hints", "&Bulles d'aide"},                     // 1
        {"&Calcolatrice", "&Calculator", "&Calculatrice"},                          // 2
        {"&Lingua", "&Language", "&Langue"},                                        // 3
        {" &Francese", " &French", " &Française"},                                  // 4
        {" &Inglese", " &English", " &Anglaise"},                                   // 5
        {" I&taliana", " &Italian", " &Italienne"},                                 // 6
        {"&Esci", "E&xit", "&Quitter"},                                             // 7
        {"&Finestre", "&Windows", "F&enêtres"},                                     // 8
        {"&Precedente", "&Previous", "&Précédente"},                                // 9
        {"&Successiva", "&Next", "&Suivante"},                                      // 10
        {"&Chiude tutte", "&All closed", "&Fermer tout"},                           // 11
        {"   ?   ", "   ?   ", "   ?   "},                                          // 12
        {"&Guida", "&Help", "&Aide"},                                               // 13
        {"&Informazioni", "&About", "&A propos"},                                   // 14
        {"&Trigonometria", "&Trigonometry", "&Trigonométrie"},                      // 15
        {"&Funzioni", "&Functions", "&Fonctions"},                                  // 16
        {"&Riduzione archi", "&Corresponding acute angle", "&Réduction des arcs"},  // 17
        {"&Archi associati", "&Associate angles", "&Arcs associés"},                // 18
        {"&Equazioni elementari", "&Base equations", "&Equations"},                 // 19
        {"&Equazioni di secondo grado", "&Quadratic equations",
         "&Equations du second degré"},                                                      // 20
        {"&Disequazioni elementari", "&Base inequalities", "&Inéquations"},                  // 21
        {"Calcolo &infinitesimale", "&Calculus", "Calcul &infinitésimal"},                   // 22
        {"&Limiti", "&Limits", "&Limites"},                                                  // 23
        {"&Perimetro del poligono", "&Perimeter of a polygon", "&Périmètre d'un polygone"},  // 24
        {"&Superficie del poligono", "&Surface of a polygon", "&Surface d'un polygone"},     // 25
        {"&Numero di lati", "&Number of sides", "&Nombre de côtés"},                         // 26
        {"&Derivata", "&Derivative", "Dérivée"},                                             // 27
        {"Di&fferenziale", "Di&fferential", "Di&fférentielle"},                              // 28
        {"&Integrale definito", "&Definite integral", "&Intégrale définie"},                 // 29
        {"&Max e min", "&Max and min", "&Max et min"},                                       // 30
        {"&Angolo di visione massima", "&Angle of maximum vision",
         "&Angle de vision maximal"},  // 31
        {"&Rettangolo inscritto in una circonferenza", "&Rectangle inscribed in a circumference",
         "&Rectangle inscrit dans une circonférence"},  // 32
        {"&Triangolo inscritto in una circonferenza", "&Triangle inscribed in a circumference",
         "&Triangle inscrit dans une circonférence"},  // 33
        {"&Trapezio inscritto in una semicirconferenza",
         "&Trapezium inscribed in a semi-circumference",
         "&Trapèze inscrit dans une demi-circonférence"},  // 34
        {"R&ettangolo di dato perimetro", "R&ectangle of given perimeter",
         "R&ectangle de périmètre donné"},  // 35
        {"&Quadrato inscritto in un quadrato", "Square inscribed in a square",
         "&Carré inscrit dans un carré"},  // 36
        {"Ri&flessione (Brachistocrona)", "Re&flection (Brachistochrone)",
         "Ré&flexion (Brachistochrone)"},  // 37
        {"Rifra&zione (Brachistocrona)", "Refra&ction(Brachistochrone)",
         "Réfra&ction (Brachistochrone)"},                                                // 38
        {"&Prisma", "&Prism", "&Prisme"},                                                 // 39
        {"&Grafici", "&Graphs", "&Diagrammes"},                                           // 40
        {"&Funzioni", "&Functions", "&Fonctions"},                                        // 41
        {"Funzioni &parametriche", "&Parametric functions", "Fonctions &paramétriques"},  // 42
        {"&Coordinate polari", "&Polar curves", "&Coordonnées polaires"},                 // 43
        {"Funzioni &inverse", "&Inverse functions ", "&Fonctions inverses"},              // 44
        {"&Superfici", "&Surfaces", "&Surfaces"},                                         // 45
        {"&Risoluzione grafica delle equazioni", "&Graphic resolution of the equations",
         "&Résolution graphique des équations"},                                       // 46
        {"&Calcolo combinatorio", "&Combinatorial analysis", "&Calcul combinatoire"},  // 47
        {"&Esempi", "&Examples", "&Exemples"},                                         // 48
        {"Disequazioni di &secondo grado", "&Quadratic inequalities",
         "&Inéquations du &second degré"},                                            // 49
        {"Equazioni &lineari", "&Linear equations", "Equations &linéaires"},          // 50
        {"D&isequazioni lineari", "L&inear inequalities", "I&néquations linéaires"},  // 51
        {"&Curve 3D", "&3D Curves", "&Courbes 3D"},                                   // 52
        {"&Algebra", "&Algebra", "&Algèbre"},                                         // 53
        {"&Disequazioni", "&Inequalities", "&Inéquations"},                           // 54
        {"&Geometria", "&Geometry", "&Géométrie"},                                    // 55
        {"&Trasformazioni nel piano", "&Tranformations on the plane",
         "&Transformations dans le plan"},                                                     // 56
        {"&Rotazioni nello &spazio", "&Rotations in space", "&Rotations dans l'espace"},       // 57
        {"&Binomio di Newton", "&Newton's binomial", "&Binôme de Newton"},                     // 58
        {"&e-mail", "&e-mail", "&e-mail"},                                                     // 59
        {"&Sito web di Calvora", "Calvora &web site", "&Site web de Calvora"},                 // 60
        {"Carica un'altra &versione", "Load another &version", "Charger une autre &version"},  // 61
        {"Lingua &predefinita", "&Default language", "Langue par &défaut"},                    // 62
        {"&Vettori", "&Vectors", "&Vecteurs"},                                                 // 63
        {"&Operazioni", "Vector algebra", "Opérations sur les vecteurs"},                      // 64
        {"&Componenti cartesiane", "Cartesian components", "Composantes cartésiennes"},        // 65
        {"&Teorema di Lagrange", "Lagrange's &theorem", "&Théorème de Lagrange"},              // 66
        {"&Solidi di rotazione", "&Bodies of revolution", "&Solides de révolution"},           // 67
        {"&Trasformazioni delle funzioni", "&Transformations of the functions",
         "&Transformations des fonctions"},                                  // 68
        {"&Aree", "&Areas", "&Aires"},                                       // 69
        {"&Valor medio", "&First law of the mean", "&Valeur moyenne"},       // 70
        {"&Serie", "&Series", "&Séries"},                                    // 71
        {"&Sviluppo in serie", "&Expansion", "&Développement en série"},     // 72
        {"&Integrale di linea", "&Line integral", "&Intégrale curviligne"},  // 73
    });
