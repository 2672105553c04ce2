/*
 * Builds the window for the powers of a binomial and draws the result into its backing picture.
 * The constructor creates the controls, gives them their starting values and connects their
 * signals last. The change handlers keep the degree and the index in two fields, with the index
 * held within the degree. viaClick draws from those fields, so moving a control leaves the picture
 * as it is until that button is pressed. Positions and texts come from the plain functions of
 * triangolomath.
 */
#include "combinatorics/triangolo.h"

#include <QComboBox>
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
#include "platform/win1252.h"

namespace combinatorics {

// A QPointer turns null by itself when its window is destroyed, so the destructor has nothing to
// reset.
QPointer<Tbinomio> binomio;

namespace {

using colours::black;
using colours::white;

constexpr int toolIndex = 36;

constexpr int formulaTitleRow = 94;  // captionTexts
constexpr int fullModeRow = 95;
constexpr int coefficientModeRow = 96;
constexpr int degreeHintRow = 151;  // hintTexts
constexpr int coefficientHintRow = 152;
constexpr int newDataHintRow = 3;
constexpr int helpHintRow = 4;

// The form's font: "MS Serif", bold, white, 8 points.
platform::Font formFont() {
  platform::Font f;
  f.name = QStringLiteral("MS Serif");
  f.size = 8;
  f.bold = true;
  f.color = white;
  return f;
}

}  // namespace

Tbinomio::Tbinomio(QWidget* owner) : Tstrumento(toolIndex, owner) {
  setFont(platform::toQFont(formFont()));
  paintWindow(this, black, white);

  ControlBar bar = makeControlBar(this, {"ControlBar1", ControlBarLook::SilverToolBar});
  ControlBar1 = bar.bar;
  ToolBar1 = bar.toolBar;

  tipo = new QComboBox;
  tipo->setObjectName(QStringLiteral("tipo"));
  tipo->setFixedWidth(89);
  tipo->setStyleSheet(
      QStringLiteral("QComboBox { background: black; color: white; }"
                     "QComboBox QAbstractItemView { background: black; color: white; }"));
  tipo->addItem(tableText(captionTexts, fullModeRow));
  tipo->addItem(tableText(captionTexts, coefficientModeRow));
  // 89 wide, or wider when an item's text needs it.
  tipo->setFixedWidth(std::max(89, tipo->sizeHint().width()));
  potenza = makeReadout(nullptr, {"potenza", "4", 28});
  ppotenza = makeUpDown(nullptr, {"ppotenza", minDegree, maxFullDegree, 4});
  coeff = makeReadout(nullptr, {"coeff", "2", 28, false});
  pcoeff = makeUpDown(nullptr, {"pcoeff", 0, 4, 2});
  // The first item of tipo is the full mode, which has no index to choose, so both controls start
  // disabled.
  coeff->setEnabled(false);
  pcoeff->setEnabled(false);
  via = makeToolButton(nullptr, {"via", 3, newDataHintRow});
  aiuto = makeToolButton(nullptr, {"aiuto", 1, helpHintRow});
  bar.add({tipo, potenza, ppotenza, coeff, pcoeff, via, aiuto});
  bar.finish();

  sotto = makeBottomBar(this, colours::silver);
  sizeBottomBar(sotto, {});

  // Both labels start at the same place and stay hidden until viaClick shows what the mode needs.
  // The text of StaticText2 is fixed, so it is set and measured once here.
  StaticText1 = makePlainLabel(this, "StaticText1");
  StaticText1->move(16, 56);
  StaticText1->hide();
  StaticText2 = makePlainLabel(this, "StaticText2");
  StaticText2->move(16, StaticText2->y());
  StaticText2->hide();
  StaticText2->setText(tableText(captionTexts, formulaTitleRow));
  StaticText2->adjustSize();

  useProgramCursor({aiuto, via});
  setHintRow(potenza, degreeHintRow);
  setHintRow(ppotenza, degreeHintRow);
  setHintRow(coeff, coefficientHintRow);
  setHintRow(pcoeff, coefficientHintRow);
  setHintRow(via, newDataHintRow);
  tipo->setCurrentIndex(0);
  ppotenza->setValue(4);
  pcoeff->setMaximum(4);
  pcoeff->setValue(2);
  // No handler is connected yet, so the values set above reached neither field; both are set by
  // hand to the same 2 and 4.
  coefficientIndex_ = 2;
  binomialDegree_ = 4;

  useBackingPicture(black);
  placeBars(ControlBar1, sotto);
  backingCanvas().setFont(formFont());
  backingCanvas().setBrush({black, platform::BrushStyle::Solid});

  onChange(tipo, this, [this] { tipoChange(); });
  onChange(ppotenza, this, [this] { ppotenzaClick(); });
  onChange(pcoeff, this, [this] { pcoeffClick(); });
  // The edit is bound to its up-down: a number typed in it moves the
  // up-down (within 0..n), and leaving it shows the up-down's position.
  onSignal(coeff, &QLineEdit::textEdited, this, [this] {
    // Text that is no integer, such as an empty field, is ignored. setValue holds a number to the
    // range: with degree 4, a typed 9 moves the up-down to 4. textEdited reports the user's typing
    // and not setText, so the text written by pcoeffClick does not come back here.
    bool ok = false;
    const int v = coeff->text().trimmed().toInt(&ok);
    if (ok) pcoeff->setValue(v);
  });
  // Needed when typing leaves the up-down where it was, for instance 9 typed while it already
  // stands at its maximum 4: no change is reported then, and the 9 would remain.
  onSignal(coeff, &QLineEdit::editingFinished, this,
           [this] { coeff->setText(QString::number(pcoeff->value())); });
  onClick(via, this, [this] { viaClick(); });
  onClick(aiuto, this, [this] { aiutoClick(); });
}

Tbinomio::~Tbinomio() = default;

bool Tbinomio::fullMode() const {
  return tipo->currentIndex() == 0;
}

// Going back to the full mode resets degree and index to 4, since a degree up to 99 may have been
// chosen and the triangle stops at 12. Going to the single term keeps both values and just widens
// the degree's range.
void Tbinomio::tipoChange() {
  if (fullMode()) {
    ppotenza->setMaximum(maxFullDegree);
    ppotenza->setValue(4);
    binomialDegree_ = 4;
    pcoeff->setMaximum(4);
    pcoeff->setValue(4);
    coeff->setEnabled(false);
    pcoeff->setEnabled(false);
  } else {
    coeff->setEnabled(true);
    pcoeff->setEnabled(true);
    ppotenza->setMaximum(maxCoefficientDegree);
    coefficientIndex_ = pcoeff->value();
  }
}

// Keeps the index within the degree: with degree 9 and index 7, choosing 5 brings the index to 5
// as well. The field and the edit are read from the up-down after its maximum has moved, so they
// get the lowered value.
void Tbinomio::ppotenzaClick() {
  potenza->setText(QString::number(ppotenza->value()));
  binomialDegree_ = ppotenza->value();
  // Lowering the maximum moves a higher position down to it.
  pcoeff->setMaximum(binomialDegree_);
  if (pcoeff->value() > binomialDegree_) pcoeff->setValue(binomialDegree_);
  coefficientIndex_ = pcoeff->value();
  coeff->setText(QString::number(pcoeff->value()));
}

void Tbinomio::pcoeffClick() {
  coefficientIndex_ = pcoeff->value();
  coeff->setText(QString::number(pcoeff->value()));
}

void Tbinomio::viaClick() {
  const bool full = fullMode();
  const int n = binomialDegree_;
  const int k = coefficientIndex_;
  platform::Canvas& c = backingCanvas();

  // 1. Mode and labels.
  if (full) {
    StaticText1->setText(QString());
    StaticText1->show();
    StaticText2->move(16, formulaTitleTop(n));
    StaticText2->show();
  } else {
    // coefficientTitle works on Windows-1252 bytes, hence the conversion on the way in and out. In
    // English, index 2 gives "2nd " followed by the table's word.
    StaticText1->setText(
        platform::fromWin1252(coefficientTitle(platform::toWin1252(coeff->text()), k, language)));
    StaticText1->adjustSize();
    StaticText1->show();
    StaticText2->hide();
  }

  // 2. The client area in black; texts white on black, opaque.
  c.setFont(formFont());
  // The pen is black like the brush, so the rectangle leaves no frame. It wipes the former drawing
  // and must come before any text.
  c.setPen({black, 1, platform::PenStyle::Solid});
  c.setBrush({black, platform::BrushStyle::Solid});
  c.rectangle(0, 0, width(), height());

  // 3, 4. The triangle.
  if (full)
    for (const PlacedText& e : triangleEntries(n))
      c.textOut(e.x, e.y, QString::fromLatin1(e.text.c_str()));

  // 5. The expansion line: each piece after the width of the text so far.
  const int y = expansionLineY(full, n, height());
  // Exponents keep the font of the line and are merely raised, so one width measure serves both
  // kinds of piece.
  QString line;
  for (const LinePiece& piece : expansionPieces(n, k, full)) {
    const QString t = QString::fromLatin1(piece.text.c_str());
    c.textOut(c.textWidth(line), piece.exponent ? y - exponentRise : y, t);
    line += t;
  }
  update();
}

}  // namespace combinatorics
