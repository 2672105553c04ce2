#include "combinatorics/combinatorio.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "combinatorics/updown.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "platform/win1252.h"

QPointer<Tcombina> combina;

namespace {

using namespace combinatorio;

constexpr int toolIndex = 27;
const QColor silver(192, 192, 192);
const QColor black(0, 0, 0);
const QColor yellow(255, 255, 0);

constexpr int kindRow = 36;
constexpr int elementKindRow = 42;
constexpr int elementsHintRow = 45;
constexpr int classHintRow = 46;
constexpr int elementCountRow = 47;
constexpr int elementCountHintRow = 48;
constexpr int classRow = 56;
constexpr int newDataHintRow = 3;
constexpr int helpHintRow = 4;

QString tableText(int row) {
  return platform::fromWin1252(hintTexts[row]);
}

QFont formFont(bool bold) {
  platform::Font f;
  f.bold = bold;
  return platform::toQFont(f);
}

}  // namespace

Tcombina::Tcombina(QWidget* owner) : CombinatoricsWindow(toolIndex, owner, silver) {
  setFont(formFont(false));
  auto pal = palette();
  pal.setColor(QPalette::Window, silver);
  setPalette(pal);

  // The control bar and its tool bar.
  barrasotto = makeControlBar(QStringLiteral("barrasotto"), ToolBar1);

  tipo = new QComboBox;
  tipo->setFixedWidth(246);
  tipo->setStyleSheet(QStringLiteral(
      "QComboBox { background: black; color: white; font-weight: bold; }"
      "QComboBox QAbstractItemView { background: black; color: white; font-weight: bold; }"));
  for (int i = 0; i < kindCount; ++i) tipo->addItem(tableText(kindRow + i));
  telementi = new QComboBox;
  telementi->setFixedWidth(77);
  for (int i = 0; i < 3; ++i) telementi->addItem(tableText(elementKindRow + i));
  elementi = makeUpDownEdit(nullptr, QStringLiteral("3"), 24);
  pelementi = makeUpDown(nullptr, 1, maxElements, 3);
  classe = makeUpDownEdit(nullptr, QStringLiteral("2"), 24);
  pclasse = makeUpDown(nullptr, 1, 5, 2);
  aggiorna = makeToolButton(3, newDataHintRow);
  aiuto = makeToolButton(1, helpHintRow);
  ToolBar1->addWidget(tipo);
  ToolBar1->addWidget(telementi);
  ToolBar1->addWidget(elementi);
  ToolBar1->addWidget(pelementi);
  ToolBar1->addWidget(classe);
  ToolBar1->addWidget(pclasse);
  ToolBar1->addWidget(aggiorna);
  ToolBar1->addWidget(aiuto);
  barrasotto->adjustSize();

  // The labels of the count, the frame under the tool bar, the bottom bar.
  Bevel1 = new QFrame(this);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Raised);
  Label1 = makePlainLabel(this);
  Label2 = makePlainLabel(this);
  Label3 = makePlainLabel(this);
  const int tops[] = {48, 72, 96};
  QLabel* labels[] = {Label1, Label2, Label3};
  for (int i = 0; i < 3; ++i) {
    labels[i]->setFont(formFont(true));
    labels[i]->move(40, tops[i]);
  }
  sotto = makeBottomBar();
  // The panels: bold white text on their colour.
  const auto panel = [this](const char* colour) {
    QLabel* p = makePlainLabel(sotto);
    p->setAutoFillBackground(true);
    p->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; }").arg(colour));
    p->setFont(formFont(true));
    p->setAlignment(Qt::AlignCenter);
    return p;
  };
  Panel1 = panel("black");
  Panel1->setGeometry(20, 0, 165, 16);
  Panel1->hide();
  Panel2 = panel("blue");
  sizeBottomBar(sotto, {Panel1, Panel2});

  Timer1 = new platform::WindowTimer(
      1, [this] { Timer1Timer(); }, this);
  Timer1->setEnabled(false);

  useProgramCursor({aiuto, tipo, telementi, pelementi, pclasse, aggiorna});
  fitPicture();

  // Metrics of the form font, measured once.
  charsPerLine_ = width() / std::max(1, canvas_->textWidth(QStringLiteral("Q")));
  lineHeight_ = 2 * canvas_->textHeight(QStringLiteral("W"));
  canvas_->setBrush({black, platform::BrushStyle::Solid});

  setHintRow(telementi, elementsHintRow);
  setHintRow(elementi, elementCountHintRow);
  setHintRow(pelementi, elementCountHintRow);
  setHintRow(classe, classHintRow);
  setHintRow(pclasse, classHintRow);
  setHintRow(aggiorna, newDataHintRow);
  setHintRow(aiuto, helpHintRow);

  tipo->setCurrentIndex(0);
  classRule();
  Label1->setText(tableText(elementCountRow));
  Label2->setText(tableText(classRow));
  for (QLabel* l : labels) l->adjustSize();
  tipoChange();
  telementi->setCurrentIndex(0);

  connect(pelementi, &QSpinBox::valueChanged, this, [this] { pelementiClick(); });
  connect(pclasse, &QSpinBox::valueChanged, this, [this] { pclasseClick(); });
  connect(tipo, &QComboBox::currentIndexChanged, this, [this] { tipoChange(); });
  connect(aggiorna, &QToolButton::clicked, this, [this] { aggiornaClick(); });
  connect(aiuto, &QToolButton::clicked, this, [this] { aiutoClick(); });
}

Tcombina::~Tcombina() {
  if (hourglassOn_) platform::setHourglass(false);
}

void Tcombina::FormClose() {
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

void Tcombina::placeBars() {
  CombinatoricsWindow::placeBars();
  const int barH = barrasotto->height();
  Bevel1->setGeometry(0, barH, width(), std::max(0, height() / 4 - barH + screenExtra()));
  Bevel1->lower();
}

int Tcombina::screenExtra() const {
  if (platform::screenWidth() >= 800) return 0;
  if (canvas_) return canvas_->textHeight(QStringLiteral("A"));
  platform::Canvas measure(1, 1);
  return measure.textHeight(QStringLiteral("A"));
}

int Tcombina::listingTop() const {
  return height() / 4 + screenExtra();
}

void Tcombina::classRule() {
  const int kind = tipo->currentIndex();
  pclasse->setMaximum(classMaximum(kind, pelementi->value()));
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
  const QString name = tableText(kindRow + std::max(kind, 0));
  const int w = canvas_->textWidth(name + QStringLiteral("AAAAAA"));
  Panel2->setGeometry(width() - w - 20, Panel2->y(), w, Panel2->height());
  Panel2->setText(name);
}

void Tcombina::aggiornaClick() {
  Panel1->hide();
  canvas_->setBrush({black, platform::BrushStyle::Solid});
  canvas_->setPen({black, 1, platform::PenStyle::Solid});
  canvas_->rectangle(0, listingTop(), width(), height());

  Label1->setText(tableText(elementCountRow) + elementi->text());
  Label2->setText(tableText(classRow) + classe->text());

  kind_ = std::max(tipo->currentIndex(), 0);
  const int n = pelementi->value();
  // The class stays within the kind's bounds; the up-down follows.
  int k = clampClass(kind_, n, pclasse->value());
  if (usesClass(kind_) && k != pclasse->value()) pclasse->setValue(k);
  arrangementCount_ = combinatorio::arrangementCount(kind_, n, k);
  elementCount_ = n;
  classSize_ = k;

  bullets_ = telementi->currentIndex() == 2;
  platform::Font f = canvas_->font();
  f.size = 12;
  f.height = 0;
  f.bold = true;
  f.name = bullets_ ? QStringLiteral("Monotype sorts") : QStringLiteral("Ms sans serif");
  canvas_->setFont(f);
  symbolRow_ = telementi->currentIndex() == 1 ? numberRow : letterRow;

  Label3->setText(platform::fromWin1252(formulaText(kind_, arrangementCount_, language)));
  for (QLabel* l : {Label1, Label2, Label3}) l->adjustSize();
  columnWidth_ = columnWidthFor(classSize_, columnWidth_);
  listing_ = {};
  shownCount_ = 0;

  Timer1->setEnabled(true);
  if (!hourglassOn_) {
    hourglassOn_ = true;
    platform::setHourglass(true);
  }
  update();
}

void Tcombina::Timer1Timer() {
  const int limit = displayLimit(charsPerLine_, columnWidth_, platform::screenWidth());
  listing_ = listArrangements(kind_, elementCount_, classSize_, symbolRow_, limit);
  showArrangements(static_cast<int>(listing_.groupings.size()));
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

QPoint Tcombina::cellOrigin(int i) const {
  const int c = std::max(1, listColumns(charsPerLine_, columnWidth_));
  const int column = (i - 1) % c;
  const int row = (i - 1) / c;
  const int q = canvas_->textWidth(QStringLiteral("Q"));
  return {q * (column * columnWidth_ + 1), height() / 4 + (row + 1) * lineHeight_};
}

void Tcombina::showArrangements(int count) {
  platform::Font f = canvas_->font();
  f.color = yellow;
  canvas_->setFont(f);
  canvas_->setBrush({black, platform::BrushStyle::Solid});
  const int q = canvas_->textWidth(QStringLiteral("Q"));
  for (int i = 1; i <= count; ++i) {
    const std::string& g = listing_.groupings[i - 1];
    const QPoint at = cellOrigin(i);
    if (!bullets_) {
      canvas_->textOut(at.x(), at.y(), QString::fromLatin1(g.data(), static_cast<int>(g.size())));
    } else {
      for (int j = 1; j <= static_cast<int>(g.size()); ++j)
        drawBullet(at.x() + q * (j - 1), at.y(), g[j - 1]);
    }
  }
  shownCount_ = count;
}

// A filled round bullet in the letter's colour, in a character cell.
void Tcombina::drawBullet(int x, int y, char letter) {
  const int cell = canvas_->textHeight(QStringLiteral("W"));
  const int q = canvas_->textWidth(QStringLiteral("Q"));
  const int d = std::max(4, std::min(q, cell) * 3 / 4);
  const Rgb c = bulletColour(letter);
  const QColor colour(c.r, c.g, c.b);
  canvas_->setBrush({black, platform::BrushStyle::Solid});
  canvas_->fillRect(platform::edgeRect(x, y, x + q, y + cell));
  canvas_->setPen({colour, 1, platform::PenStyle::Solid});
  canvas_->setBrush({colour, platform::BrushStyle::Solid});
  const int x1 = x + (q - d) / 2;
  const int y1 = y + (cell - d) / 2;
  canvas_->ellipse(x1, y1, x1 + d, y1 + d);
  canvas_->setBrush({black, platform::BrushStyle::Solid});
}
