/*
 * Lets the user choose a kind of grouping, a number of elements and a class, then counts the
 * groupings and lists as many as fit. aggiornaClick copies the controls into fields, shows the
 * count and starts a timer. Timer1Timer does the listing once from those fields, draws it on the
 * backing picture and stops the timer. The hourglass is on between the two steps, and hourglassOn_
 * records that this window has to take it back.
 */
#include "combinatorics/combinatorio.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/tabletext.h"
#include "core/windowbuilders.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

namespace combinatorics {

QPointer<Tcombina> combina;

namespace {

using colours::black;
using colours::silver;
using colours::yellow;

constexpr int toolIndex = 27;

// Rows of the hint table. The kinds take consecutive rows from 36 on, and the three element styles
// take rows 42 to 44.
constexpr int kindRow = 36;
constexpr int elementKindRow = 42;
constexpr int elementsHintRow = 45;
constexpr int classHintRow = 46;
constexpr int elementCountRow = 47;
constexpr int elementCountHintRow = 48;
constexpr int classRow = 56;
constexpr int newDataHintRow = 3;
constexpr int helpHintRow = 4;

QFont formFont(bool bold) {
  platform::Font f;
  f.bold = bold;
  return platform::toQFont(f);
}

}  // namespace

Tcombina::Tcombina(QWidget* owner) : Tstrumento(toolIndex, owner) {
  setFont(formFont(false));
  paintWindow(this, silver);

  // The control bar and its tool bar.
  ControlBar bar = makeControlBar(this, {"barrasotto", ControlBarLook::SilverToolBar});
  barrasotto = bar.bar;
  ToolBar1 = bar.toolBar;

  tipo = new QComboBox;
  tipo->setObjectName(QStringLiteral("tipo"));
  tipo->setFixedWidth(246);
  tipo->setStyleSheet(QStringLiteral(
      "QComboBox { background: black; color: white; font-weight: bold; }"
      "QComboBox QAbstractItemView { background: black; color: white; font-weight: bold; }"));
  // The items are added in kind order, so the combo box index serves directly as the kind number
  // in the counting functions.
  for (int i = 0; i < kindCount; ++i) tipo->addItem(tableText(hintTexts, kindRow + i));
  telementi = new QComboBox;
  telementi->setObjectName(QStringLiteral("telementi"));
  telementi->setFixedWidth(77);
  for (int i = 0; i < 3; ++i) telementi->addItem(tableText(hintTexts, elementKindRow + i));
  elementi = makeReadout(nullptr, {"elementi", "3", 24});
  pelementi = makeUpDown(nullptr, {"pelementi", 1, maxElements, 3});
  classe = makeReadout(nullptr, {"classe", "2", 24});
  pclasse = makeUpDown(nullptr, {"pclasse", 1, 5, 2});
  aggiorna = makeToolButton(nullptr, {"aggiorna", 3, newDataHintRow});
  aiuto = makeToolButton(nullptr, {"aiuto", 1, helpHintRow});
  bar.add({tipo, telementi, elementi, pelementi, classe, pclasse, aggiorna, aiuto});
  bar.finish();

  // The labels of the count, the frame under the tool bar, the bottom bar.
  Bevel1 = new QFrame(this);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Raised);
  Label1 = makePlainLabel(this, "Label1");
  Label2 = makePlainLabel(this, "Label2");
  Label3 = makePlainLabel(this, "Label3");
  const int tops[] = {48, 72, 96};
  QLabel* labels[] = {Label1, Label2, Label3};
  for (int i = 0; i < 3; ++i) {
    labels[i]->setFont(formFont(true));
    labels[i]->move(40, tops[i]);
  }
  sotto = makeBottomBar(this, silver);
  // The panels: bold white text on their colour.
  const auto panel = [this](const char* name, const char* colour) {
    QLabel* p = makePlainLabel(sotto, name);
    p->setAutoFillBackground(true);
    p->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; }").arg(colour));
    p->setFont(formFont(true));
    p->setAlignment(Qt::AlignCenter);
    return p;
  };
  Panel1 = panel("Panel1", "black");
  Panel1->setGeometry(20, 0, 165, 16);
  Panel1->hide();
  Panel2 = panel("Panel2", "blue");
  sizeBottomBar(sotto, {Panel1, Panel2});

  Timer1 = new platform::WindowTimer(
      1, [this] { Timer1Timer(); }, this);
  Timer1->setEnabled(false);
  // A run-time error while listing: the hourglass goes back as at the end.
  Timer1->setOnError([this] {
    if (hourglassOn_) {
      hourglassOn_ = false;
      platform::setHourglass(false);
    }
  });

  useProgramCursor({aiuto, tipo, telementi, pelementi, pclasse, aggiorna});
  useBackingPicture(silver);
  placeBars(barrasotto, sotto);

  // Metrics of the form font, measured once.
  charsPerLine_ = width() / std::max(1, backingCanvas().textWidth(QStringLiteral("Q")));
  lineHeight_ = 2 * backingCanvas().textHeight(QStringLiteral("W"));
  backingCanvas().setBrush({black, platform::BrushStyle::Solid});

  setHintRow(telementi, elementsHintRow);
  setHintRow(elementi, elementCountHintRow);
  setHintRow(pelementi, elementCountHintRow);
  setHintRow(classe, classHintRow);
  setHintRow(pclasse, classHintRow);
  setHintRow(aggiorna, newDataHintRow);
  setHintRow(aiuto, helpHintRow);

  // No handler is connected yet, so classRule and tipoChange are called directly to bring the
  // class limit, the labels and Panel2 into line with the first kind.
  tipo->setCurrentIndex(0);
  classRule();
  Label1->setText(tableText(hintTexts, elementCountRow));
  Label2->setText(tableText(hintTexts, classRow));
  for (QLabel* l : labels) l->adjustSize();
  tipoChange();
  telementi->setCurrentIndex(0);

  // Connected last, so that filling and presetting the controls above does not run the handlers on
  // a half-built window.
  onChange(pelementi, this, [this] { pelementiClick(); });
  onChange(pclasse, this, [this] { pclasseClick(); });
  onChange(tipo, this, [this] { tipoChange(); });
  onClick(aggiorna, this, [this] { aggiornaClick(); });
  onClick(aiuto, this, [this] { aiutoClick(); });
}

Tcombina::~Tcombina() {
  // The hourglass must not outlive a window that is destroyed while a listing is still due.
  if (hourglassOn_) platform::setHourglass(false);
}

void Tcombina::FormClose() {
  // Stops a listing that is due but has not run, so it does not start after the window has closed.
  Timer1->setEnabled(false);
  if (hourglassOn_) {
    hourglassOn_ = false;
    platform::setHourglass(false);
  }
}

void Tcombina::paintNewPicture(platform::Canvas& picture) {
  // The listing area is black until groupings are listed in it.
  picture.setBrush({black, platform::BrushStyle::Solid});
  picture.fillRect(platform::edgeRect(0, height() / 4 + screenExtra(), width(), height()));
}

void Tcombina::barsPlaced() {
  // Does nothing until the constructor has made the frame.
  if (!Bevel1) return;
  const int barH = barrasotto->height();
  // The frame fills the space from the tool bar down to listingTop: with height 600, bar 30 and no
  // extra, it is 120 high and ends at 150.
  Bevel1->setGeometry(0, barH, width(), std::max(0, height() / 4 - barH + screenExtra()));
  Bevel1->lower();
}

int Tcombina::screenExtra() const {
  if (platform::screenWidth() >= 800) return 0;
  if (hasBackingCanvas()) return backingCanvas().textHeight(QStringLiteral("A"));
  // Measures on a throwaway canvas when the backing canvas does not exist yet.
  platform::Canvas measure(1, 1);
  return measure.textHeight(QStringLiteral("A"));
}

int Tcombina::listingTop() const {
  return height() / 4 + screenExtra();
}

void Tcombina::classRule() {
  const int kind = tipo->currentIndex();
  // A spin box lowers its value when the maximum falls below it. With five elements and no
  // repetition the maximum is 4, so a class of 5 becomes 4 before the readout is written.
  pclasse->setMaximum(classMaximum(kind, pelementi->value()));
  // Builds a single digit from its character code, 48 being "0", so it holds for values 0 to 9.
  // Without repetition the maximum follows the number of elements, which is why the readout is
  // refreshed here.
  if (kind != dispositionsWithRepetition && kind != combinationsWithRepetition)
    classe->setText(QString(QChar(48 + pclasse->value())));
}

void Tcombina::pelementiClick() {
  elementi->setText(QString::number(pelementi->value()));
  classRule();
}

void Tcombina::pclasseClick() {
  classe->setText(QString::number(pclasse->value()));
}

void Tcombina::tipoChange() {
  const int kind = tipo->currentIndex();
  classRule();
  const bool withClass = usesClass(kind);
  Label2->setVisible(withClass);
  classe->setEnabled(withClass);
  pclasse->setEnabled(withClass);
  // The combo box index is -1 when nothing is selected; the name then falls back to the first
  // kind.
  const QString name = tableText(hintTexts, kindRow + std::max(kind, 0));
  const int w = backingCanvas().textWidth(name + QStringLiteral("AAAAAA"));
  // Keeps the panel's right edge 20 pixels from the window's edge whatever the name's length:
  // width 800 and a panel of 200 put its left edge at 580.
  Panel2->setGeometry(width() - w - 20, Panel2->y(), w, Panel2->height());
  Panel2->setText(name);
}

// Takes a snapshot of the controls. Timer1Timer works from the fields set here, so changing a
// control before the tick does not alter the listing that is due.
void Tcombina::aggiornaClick() {
  Panel1->hide();
  backingCanvas().setBrush({black, platform::BrushStyle::Solid});
  backingCanvas().setPen({black, 1, platform::PenStyle::Solid});
  // Pen and brush are both black, so the rectangle wipes the previous listing, border included.
  backingCanvas().rectangle(0, listingTop(), width(), height());

  Label1->setText(tableText(hintTexts, elementCountRow) + elementi->text());
  Label2->setText(tableText(hintTexts, classRow) + classe->text());

  kind_ = std::max(tipo->currentIndex(), 0);
  const int n = pelementi->value();
  // The class stays within the kind's bounds; the up-down follows.
  int k = clampClass(kind_, n, pclasse->value());
  // For the two permutation kinds clampClass returns n itself, and the up-down is left alone
  // because the class is not in use there.
  if (usesClass(kind_) && k != pclasse->value()) pclasse->setValue(k);
  arrangementCount_ = combinatorics::arrangementCount(kind_, n, k);
  elementCount_ = n;
  classSize_ = k;

  bullets_ = telementi->currentIndex() == 2;
  platform::Font f = backingCanvas().font();
  f.size = 12;
  f.height = 0;
  f.bold = true;
  // This font also sets the horizontal spacing, since cellOrigin and drawBullet measure Q in it,
  // even though the bullets are drawn as ellipses.
  f.name = bullets_ ? QStringLiteral("Monotype sorts") : QStringLiteral("Ms sans serif");
  backingCanvas().setFont(f);
  // Bullets use the letter row too, because drawBullet derives each colour from a letter.
  symbolRow_ = telementi->currentIndex() == 1 ? numberRow : letterRow;

  Label3->setText(platform::fromWin1252(formulaText(kind_, arrangementCount_, language)));
  for (QLabel* l : {Label1, Label2, Label3}) l->adjustSize();
  columnWidth_ = columnWidthFor(classSize_, columnWidth_);
  listing_ = {};
  shownCount_ = 0;

  Timer1->setEnabled(true);
  // A second click before the tick finds the flag set and does not switch the hourglass on twice.
  if (!hourglassOn_) {
    hourglassOn_ = true;
    platform::setHourglass(true);
  }
  update();
}

// Runs once per click on aggiorna: it lists, draws and then disables its own timer.
void Tcombina::Timer1Timer() {
  const int limit = displayLimit(charsPerLine_, columnWidth_, platform::screenWidth());
  listing_ = listArrangements(kind_, elementCount_, classSize_, symbolRow_, limit);
  showArrangements(static_cast<int>(listing_.groupings.size()));
  // Panel1 appears only when the listing is cut short. With 100 characters per line on a wide
  // screen, six elements give 720 permutations in columns of width 8, so 6 columns by 13 rows show
  // 78 of them.
  if (shownCount_ < arrangementCount_) {
    Panel1->setText(platform::fromWin1252(panelText(kind_, shownCount_, language)));
    // 165 wide, or wider when the text needs it: the text is never cut.
    const int needed = Panel1->fontMetrics().horizontalAdvance(Panel1->text()) + 8;
    Panel1->resize(std::max(165, needed), Panel1->height());
    Panel1->show();
  }
  Timer1->setEnabled(false);
  if (hourglassOn_) {
    hourglassOn_ = false;
    platform::setHourglass(false);
  }
  update();
}

// Fills the cells row by row. With 14 columns of width 4, grouping 16 falls in column 1 of row 1,
// so x is five Q widths and y is two line heights below a quarter of the window.
QPoint Tcombina::cellOrigin(int i) const {
  const int c = std::max(1, listColumns(charsPerLine_, columnWidth_));
  const int column = (i - 1) % c;
  const int row = (i - 1) / c;
  const int q = backingCanvas().textWidth(QStringLiteral("Q"));
  return {q * (column * columnWidth_ + 1), height() / 4 + (row + 1) * lineHeight_};
}

void Tcombina::showArrangements(int count) {
  platform::Font f = backingCanvas().font();
  f.color = yellow;
  backingCanvas().setFont(f);
  backingCanvas().setBrush({black, platform::BrushStyle::Solid});
  const int q = backingCanvas().textWidth(QStringLiteral("Q"));
  // Grouping numbers start at 1, as cellOrigin expects, while the vector starts at 0.
  for (int i = 1; i <= count; ++i) {
    const std::string& g = listing_.groupings[i - 1];
    const QPoint at = cellOrigin(i);
    if (!bullets_) {
      backingCanvas().textOut(at.x(), at.y(),
                              QString::fromLatin1(g.data(), static_cast<int>(g.size())));
    } else {
      for (int j = 1; j <= static_cast<int>(g.size()); ++j)
        drawBullet(at.x() + q * (j - 1), at.y(), g[j - 1]);
    }
  }
  shownCount_ = count;
}

// A filled round bullet in the letter's colour, in a character cell.
void Tcombina::drawBullet(int x, int y, char letter) {
  const int cell = backingCanvas().textHeight(QStringLiteral("W"));
  const int q = backingCanvas().textWidth(QStringLiteral("Q"));
  // Three quarters of the cell's smaller side, but at least 4 pixels. A cell 12 by 20 gives a
  // diameter of 9, placed 1 pixel in and 5 down.
  const int d = std::max(4, std::min(q, cell) * 3 / 4);
  const Rgb c = bulletColour(letter);
  const QColor colour(c.r, c.g, c.b);
  backingCanvas().setBrush({black, platform::BrushStyle::Solid});
  backingCanvas().fillRect(platform::edgeRect(x, y, x + q, y + cell));
  backingCanvas().setPen({colour, 1, platform::PenStyle::Solid});
  backingCanvas().setBrush({colour, platform::BrushStyle::Solid});
  const int x1 = x + (q - d) / 2;
  const int y1 = y + (cell - d) / 2;
  backingCanvas().ellipse(x1, y1, x1 + d, y1 + d);
  // Leaves the brush black again, as showArrangements had set it.
  backingCanvas().setBrush({black, platform::BrushStyle::Solid});
}

}  // namespace combinatorics
