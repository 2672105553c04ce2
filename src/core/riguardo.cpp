/*
 * Holds the about box's texts in three languages and the window that shows them. aboutTexts turns
 * the string arrays into one Windows-1252 table on first use, aboutMemoLines picks the column for
 * the current language and lays a loaded language's lines over it, and the Tinfo constructor
 * converts the result back for the memo. The constructor creates the controls first, then fills in
 * the texts, and only then centres the labels, because their widths depend on the text. Mouse
 * events reach the beep and link handlers by two routes: the dialog's own event methods for the
 * background, and eventFilter for the panels, the memo and the link.
 */
#include "core/riguardo.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <vector>

#include "core/lingue.h"
#include "core/strumento.h"
#include "core/tabletext.h"
#include "core/vgenerale.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/win1252.h"

namespace {

// Each string is one memo line and goes into the table row of the same index, in column 0. The
// lines are broken by hand and an empty string makes a blank line. These 60 strings leave the last
// 23 of the 83 rows unset; strings beyond the 83rd would not be copied.
const char* const italianText[] = {
    "Calvora è un programma di matematica per la scuola",
    "secondaria.",
    "",
    "Accompagna lo studio dell'algebra, della",
    "trigonometria, della geometria e dell'analisi con",
    "finestre che disegnano, animano e calcolano,",
    "mentre l'insegnante spiega o lo studente prova da",
    "solo.",
    "",
    "Che cosa mostra:",
    "- i grafici delle funzioni scritte dall'utente,",
    "  con le derivate, la tangente che scorre e i",
    "  punti notevoli;",
    "- le curve parametriche, polari e nello spazio, le",
    "  superfici, le funzioni inverse e le trasformate",
    "  di una funzione;",
    "- i limiti con i poligoni inscritti e",
    "  circoscritti, la derivata come limite delle",
    "  secanti e il differenziale;",
    "- il teorema di Lagrange, le aree, i solidi di",
    "  rotazione, la lunghezza di una curva, il valor",
    "  medio e le serie;",
    "- le funzioni goniometriche sulla circonferenza,",
    "  la riduzione degli angoli e gli archi associati;",
    "- le equazioni e le disequazioni goniometriche e",
    "  algebriche, risolte passo a passo;",
    "- le trasformazioni delle figure del piano, le",
    "  rotazioni di un cubo e le operazioni con i",
    "  vettori;",
    "- i problemi di massimo e di minimo, con la figura",
    "  accanto al grafico della grandezza da rendere",
    "  ottima;",
    "- il calcolo combinatorio e il triangolo di",
    "  Tartaglia.",
    "",
    "Le formule si scrivono come su un quaderno, per",
    "esempio:",
    "    x^3 + 2x^2 - x - 2      sin(2x) + cos x",
    "La calcolatrice del menu Ambiente usa le stesse",
    "regole.",
    "",
    "Tradurre il programma",
    "",
    "Calvora parla italiano, inglese e francese.",
    "Un'altra lingua si aggiunge con un file di testo:",
    "il comando \"Carica un'altra versione\" del menu",
    "Ambiente lo legge, e da quel momento le finestre",
    "parlano la nuova lingua.",
    "",
    "Il file ha 609 righe, una per ogni testo del",
    "programma. Chi desidera tradurre Calvora nella",
    "propria lingua può scrivere all'indirizzo di posta",
    "elettronica del menu \"?\": riceverà il file da",
    "tradurre e le istruzioni.",
    "",
    "Ogni nuova traduzione sarà offerta a tutti sul",
    "sito del programma, insieme alla bandiera della",
    "sua lingua.",
    "",
    "Buon lavoro!",
};

// Column 1 of the table. It is also the text that aboutMemoLines starts from when the language
// number is above 2. Its 58 strings leave 25 rows unset.
const char* const englishText[] = {
    "Calvora is a mathematics program for secondary",
    "school.",
    "",
    "It goes along with the study of algebra,",
    "trigonometry, geometry and calculus with windows",
    "that draw, animate and compute, while the teacher",
    "explains or the student tries alone.",
    "",
    "What it shows:",
    "- the graphs of the functions typed by the user,",
    "  with their derivatives, a moving tangent and the",
    "  notable points;",
    "- parametric, polar and space curves, surfaces,",
    "  inverse functions and the transforms of a",
    "  function;",
    "- limits by inscribed and circumscribed polygons,",
    "  the derivative as the limit of secants and the",
    "  differential;",
    "- Lagrange's theorem, areas, solids of rotation,",
    "  the length of a curve, the mean value and series",
    "  expansions;",
    "- the trigonometric functions on the unit circle,",
    "  the reduction of angles and the associated",
    "  angles;",
    "- trigonometric and algebraic equations and",
    "  inequalities, solved step by step;",
    "- the transformations of plane figures, the",
    "  rotations of a cube and the operations with",
    "  vectors;",
    "- maximum and minimum problems, with the figure",
    "  beside the graph of the quantity to optimise;",
    "- combinatorics and Pascal's triangle.",
    "",
    "Formulas are written as in an exercise book, for",
    "example:",
    "    x^3 + 2x^2 - x - 2      sin(2x) + cos x",
    "The calculator of the File menu follows the same",
    "rules.",
    "",
    "Translating the program",
    "",
    "Calvora speaks Italian, English and French.",
    "Another language is added with a text file: the",
    "command \"Load another version\" of the File menu",
    "reads it, and from then on the windows speak the",
    "new language.",
    "",
    "The file has 609 lines, one for each text of the",
    "program. Whoever wishes to translate Calvora into",
    "their own language can write to the e-mail address",
    "of the \"?\" menu and will receive the file to",
    "translate and the instructions.",
    "",
    "Every new translation will be offered to everyone",
    "on the program's web site, together with the flag",
    "of its language.",
    "",
    "Enjoy your work!",
};

// Column 2 of the table, with 59 strings and 24 rows left unset. The three arrays need not have
// the same length, since each is copied with its own count.
const char* const frenchText[] = {
    "Calvora est un logiciel de mathématiques pour le",
    "lycée.",
    "",
    "Il accompagne l'étude de l'algèbre, de la",
    "trigonométrie, de la géométrie et de l'analyse",
    "avec des fenêtres qui dessinent, animent et",
    "calculent, pendant que le professeur explique ou",
    "que l'élève essaie seul.",
    "",
    "Ce qu'il montre :",
    "- les courbes des fonctions écrites par",
    "  l'utilisateur, avec leurs dérivées, une tangente",
    "  mobile et les points remarquables;",
    "- les courbes paramétriques, polaires et dans",
    "  l'espace, les surfaces, les fonctions",
    "  réciproques et les transformées;",
    "- les limites par polygones inscrits et",
    "  circonscrits, la dérivée comme limite des",
    "  sécantes et la différentielle;",
    "- le théorème des accroissements finis, les aires,",
    "  les solides de révolution, la longueur d'une",
    "  courbe, la valeur moyenne et les développements",
    "  en série;",
    "- les fonctions trigonométriques sur le cercle, la",
    "  réduction des angles et les angles associés;",
    "- les équations et inéquations trigonométriques et",
    "  algébriques, résolues pas à pas;",
    "- les transformations des figures du plan, les",
    "  rotations d'un cube et les opérations sur les",
    "  vecteurs;",
    "- les problèmes de maximum et de minimum, avec la",
    "  figure à côté de la courbe de la grandeur à",
    "  optimiser;",
    "- le dénombrement et le triangle de Pascal.",
    "",
    "Les formules s'écrivent comme dans un cahier, par",
    "exemple :",
    "    x^3 + 2x^2 - x - 2      sin(2x) + cos x",
    "La calculatrice du menu Fichier suit les mêmes",
    "règles.",
    "",
    "Traduire le logiciel",
    "",
    "Calvora parle italien, anglais et français. Une",
    "autre langue s'ajoute avec un fichier texte : la",
    "commande \"Charger une autre version\" du menu",
    "Fichier le lit, et dès lors les fenêtres parlent",
    "la nouvelle langue.",
    "",
    "Le fichier a 609 lignes, une pour chaque texte du",
    "logiciel. Qui souhaite traduire Calvora dans sa",
    "propre langue peut écrire à l'adresse électronique",
    "du menu \"?\" : il recevra le fichier à traduire et",
    "les instructions.",
    "",
    "Chaque nouvelle traduction sera offerte à tous sur",
    "le site du logiciel, avec le drapeau de sa langue.",
    "",
    "Bon travail !",
};

// The maker's credit at the top of the title block.
const TTextTable& versionTexts() {
  // One row with a column per built-in language. Each text ends in a space because the version
  // number is appended directly, giving "Mathematics teaching program, version 0.1" in English.
  static const TTextTable table(
      60, {{"Programma di matematica, versione ", "Mathematics teaching program, version ",
            "Logiciel de mathématiques, version "}});
  return table;
}

// The label's left so that it stands in the middle of its parent, less a
// margin.
void centreIn(QLabel* label, int parentWidth, int less = 0) {
  // The label must already have its text and font, since adjustSize takes the width from them. The
  // vertical position is kept. A label 185 wide in a parent of 385 goes to x = 100, and with less
  // = 10 to x = 95, so the margin moves it left by half its value.
  label->adjustSize();
  label->move((parentWidth - label->width() - less) / 2, label->y());
}

// The label at the left of the link's two centred lines: between them when
// it clears both by a visible gap, otherwise level with the one that leaves
// it room.
void placeBesideLink(QLabel* label, const QLabel* firstLine, const QLabel* secondLine) {
  // The least free space, in pixels, between the end of the label and the start of a line.
  constexpr int gap = 6;
  label->adjustSize();
  // A label at x = 8 that is 100 wide needs the line to start at 114 or later. The lines must
  // already be centred, because their x is what is compared.
  const auto clears = [label](const QLabel* line) {
    return label->x() + label->width() + gap <= line->x();
  };
  // With room beside both lines the label keeps its own height, between them. The same happens
  // when neither line leaves room, as no branch below then applies.
  if (clears(firstLine) && clears(secondLine)) return;
  if (clears(firstLine)) {
    label->move(label->x(), firstLine->y());
  } else if (clears(secondLine)) {
    label->move(label->x(), secondLine->y());
  }
}

// The label starts at x = 0 with no text. The caller sets the text and then gives the label its
// final left edge.
QLabel* makeLabel(QWidget* parent, const char* name, int top) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // Keeps a caption that contains markup characters from being read as rich text.
  label->setTextFormat(Qt::PlainText);
  label->move(0, top);
  return label;
}

}  // namespace

const TTextTable& aboutTexts() {
  // The lambda runs once, on the first call; later calls return the same table, so the reference
  // stays valid for the rest of the program.
  static const TTextTable table = [] {
    TTextTable t(65, aboutTextRowCount);
    const auto fill = [&t](int column, const char* const* lines, int count) {
      // Stops at the shorter of the array and the table, so an array that is too long cannot write
      // past the last row.
      for (int row = 0; row < count && row < aboutTextRowCount; ++row) {
        // The source strings are UTF-8, where an accented letter takes two bytes. In Windows-1252
        // it takes one, so the cell width of 65 counts characters.
        t.setCell(row, column, platform::utf8ToWin1252(lines[row]));
      }
    };
    fill(0, italianText, static_cast<int>(std::size(italianText)));
    fill(1, englishText, static_cast<int>(std::size(englishText)));
    fill(2, frenchText, static_cast<int>(std::size(frenchText)));
    return t;
  }();
  return table;
}

// Returns 83 lines whatever the language, including the unset rows at the end of the column.
std::vector<std::string> aboutMemoLines() {
  std::vector<std::string> lines;
  // Columns exist only for languages 0 to 2; a higher number falls back to the English column.
  const int column = language <= 2 ? language : 1;
  for (int row = 0; row < aboutTextRowCount; ++row) lines.push_back(aboutTexts().cell(row, column));
  if (language == 3) {
    // Overwrites the first lines in place, so aboutTextLineCount must not exceed the 83 lines
    // already in the vector. Lines past that count keep what the English column gave them.
    for (int line = 0; line < aboutTextLineCount; ++line) lines[line] = languageLineText(line);
  }
  return lines;
}

Tinfo::Tinfo(QWidget* owner)
    : ProgramDialog(owner,
                    {"info", 413, 328, colours::olive, Qt::Dialog | Qt::FramelessWindowHint}),
      owner_(owner) {
  // Without tracking, Qt reports moves only while a button is held, and the link would keep its
  // underline after the pointer had gone back to the background.
  setMouseTracking(true);

  // Starts from the dialog's palette, whose Window colour is olive, and replaces the roles used by
  // the title panel and the memo. Base is included because a text edit paints its page with that
  // role.
  QPalette silver = palette();
  silver.setColor(QPalette::Window, colours::silver);
  silver.setColor(QPalette::Base, colours::silver);
  silver.setColor(QPalette::WindowText, colours::black);
  silver.setColor(QPalette::Text, colours::black);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setGeometry(14, 8, 385, 121);
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // A child widget does not fill its background by default, so without this the olive of the
  // dialog would show through the panel.
  Panel1->setAutoFillBackground(true);
  Panel1->setPalette(silver);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setGeometry(8, 8, 32, 32);
  ProgramIcon->setPixmap(svgIcon(":/images/icona.svg").pixmap(32, 32));

  Version = makeLabel(Panel1, "Version", 10);
  QFont italic = platform::designFont("MS Sans Serif", 8);
  italic.setItalic(true);
  Version->setFont(italic);

  ProductName = makeLabel(Panel1, "ProductName", 46);
  platform::Font titleFont;
  titleFont.height = 16;
  titleFont.bold = true;
  ProductName->setFont(platform::toQFont(titleFont));

  Label2 = makeLabel(Panel1, "Label2", 94);
  Label2->setFont(platform::designFont("MS Sans Serif", 8));

  SpeedButton1 = new QToolButton(Panel1);
  SpeedButton1->setObjectName("SpeedButton1");
  // Puts the button in the lower right corner: x = 352 and y = 88, which leaves 8 pixels to the
  // panel's right and bottom edges.
  SpeedButton1->setGeometry(385 - 33, 121 - 33, 25, 25);
  SpeedButton1->setAutoRaise(true);
  SpeedButton1->setIcon(svgIcon(":/images/icona.svg"));
  // The button is only a picture: it takes no clicks, and the icon engine behind svgIcon draws it
  // at 40 per cent opacity.
  SpeedButton1->setEnabled(false);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(14, 135, 385, 105);
  Memo1->setReadOnly(true);
  // The memo never takes the keyboard, so Enter still goes to the default OK button.
  Memo1->setFocusPolicy(Qt::NoFocus);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setPalette(silver);
  Memo1->setFont(platform::designFont("MS Sans Serif", 8, true));

  Panel2 = new QFrame(this);
  Panel2->setObjectName("Panel2");
  Panel2->setGeometry(13, 247, 386, 41);
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // Only the text colour changes. Panel2 does not fill its background, so the dialog's face shows
  // through, and the labels created in it inherit this blue and the panel's font.
  QPalette blue = palette();
  blue.setColor(QPalette::WindowText, colours::blue);
  Panel2->setPalette(blue);
  Panel2->setFont(platform::designFont("MS Sans Serif", 8, true));

  Label3 = makeLabel(Panel2, "Label3", 13);
  Label3->move(8, 13);
  Label1 = makeLabel(Panel2, "Label1", 5);
  Label1->setCursor(Qt::PointingHandCursor);
  Label1->setMouseTracking(true);
  Label4 = makeLabel(Panel2, "Label4", 21);

  // Centred by hand: (413 - 75) / 2 gives x = 169. The base class connects the button to
  // BitBtn1Click.
  addDialogButton(DialogButton::Ok, QRect((413 - 75) / 2, 296, 75, 25));

  // Presses on the panels and the memo beep like presses on the background;
  // moves over them do not reach the background's handler.
  for (QWidget* w : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2)}) {
    w->setAttribute(Qt::WA_NoMousePropagation);
    w->installEventFilter(this);
  }
  // A scroll area receives its mouse events on the viewport, so a filter on Memo1 itself would not
  // see the presses on the text.
  Memo1->viewport()->installEventFilter(this);
  Label1->installEventFilter(this);

  // FormCreate.
  const std::vector<std::string> lines = aboutMemoLines();
  QStringList memo;
  // The lines are Windows-1252 bytes and have to be converted before Qt can show them.
  for (const std::string& line : lines) memo << platform::fromWin1252(line);
  Memo1->setPlainText(memo.join('\n'));
  ProductName->setText(tableText(captionTexts, 68));
  // The version number is joined on while the text is still Windows-1252; a loaded language uses
  // the English wording, as in the memo.
  Version->setText(
      platform::fromWin1252(versionTexts().cell(0, language <= 2 ? language : 1) + programVersion));
  Label2->setText(tableText(captionTexts, 97));
  Label3->setText(tableText(captionTexts, 106));
  Label1->setText(tableText(captionTexts, 107));
  Label4->setText(tableText(captionTexts, 108));
  // The labels are measured here, so this block has to follow the setText calls.
  centreIn(ProductName, Panel1->width());
  centreIn(Version, Panel1->width());
  centreIn(Label2, Panel1->width(), 10);
  centreIn(Label1, Panel2->width());
  centreIn(Label4, Panel2->width());
  // Comes last because it compares Label3 with the final left edges of Label1 and Label4.
  placeBesideLink(Label3, Label1, Label4);
}

void Tinfo::BitBtn1Click() {
  // There is nothing to check or store, so OK only ends the modal loop.
  done(QDialog::Accepted);
}

void Tinfo::Label1Click() {
  // done() hides the box and asks the modal loop to end but does not delete the dialog, so the
  // members can still be used in the lines below.
  done(QDialog::Accepted);
  platform::openUrl(QString::fromLatin1(programWebSite));
  // window() climbs from the owner to its top-level window, so the whole main window is minimised
  // even if the owner is a child. A box without an owner skips this.
  if (owner_) owner_->window()->showMinimized();
}

void Tinfo::Label1MouseMove() {
  // font() returns a constant reference, so a copy is changed and then set again.
  QFont font = Label1->font();
  font.setBold(true);
  font.setUnderline(true);
  Label1->setFont(font);
}

void Tinfo::FormMouseMove() {
  QFont font = Label1->font();
  font.setBold(true);
  // Clears only the underline that Label1MouseMove set; the bold face stays, so the link does not
  // return to its initial font.
  font.setUnderline(false);
  Label1->setFont(font);
}

void Tinfo::FormMouseDown() {
  platform::beep();
}

void Tinfo::mouseMoveEvent(QMouseEvent* event) {
  // Arrives for moves over the bare background only, which makes it the place where leaving the
  // link is noticed.
  FormMouseMove();
  event->accept();
}

void Tinfo::mousePressEvent(QMouseEvent* event) {
  FormMouseDown();
  event->accept();
}

// Returning true swallows the event, returning false lets the watched widget handle it as usual.
bool Tinfo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label1) {
    switch (event->type()) {
      case QEvent::MouseMove:
      // Enter is handled as well as MouseMove, so the link lights up as soon as the pointer comes
      // in.
      case QEvent::Enter:
        Label1MouseMove();
        break;
      case QEvent::MouseButtonPress:
        return true;  // the link takes its own presses: no beep
      case QEvent::MouseButtonRelease:
        // Qt keeps sending the mouse to the widget where the button went down, so the release can
        // arrive from outside the label. Dragging off the link before letting go therefore cancels
        // the click.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            Label1->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
          Label1Click();
        }
        return true;
      default:
        break;
    }
    return false;
  }
  // The other watched objects are the two panels and the memo's viewport. The press still goes on
  // to the widget after the beep, so the memo's text can be used normally.
  if (event->type() == QEvent::MouseButtonPress) FormMouseDown();
  return false;
}
