/*
 * Runs the window that solves a second-degree inequality from three up-downs. A change of an
 * up-down goes through click, which stores the coefficient, updates the step and the edit, and
 * calls showInequality. That method rebuilds every text and the parabola from coef_ alone, so
 * activation and resizing can call it as well. The picture is drawn in plotBitmap and then copied
 * to the backing canvas, while the labels are child widgets placed over the right half. A mouse
 * release reaches paMouseUp through the event filter and ends the growth of the steps.
 */
#include "trigonometry/disequa.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "core/colours.h"
#include "core/guardedhandlers.h"
#include "core/texttables.h"
#include "core/windowbuilders.h"
#include "graphs/figurecanvas.h"
#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/win1252.h"

namespace trigonometry {

// A QPointer turns null by itself when the window is destroyed, so it has to be tested before use.
QPointer<Tdisequazioni> disequazioni;

namespace {

constexpr int helpHintRow = 4;
constexpr int perRow = 147;  // hintTexts: "per", "for", "pour"
constexpr int alwaysRow = 148;
constexpr int neverRow = 149;

// Positions are hundredths, so each coefficient runs from -6.00 to 6.00.
constexpr int minPosition = -600;
constexpr int maxPosition = 600;
// The start is x^2 - 2x - 3, the same values as the initialiser of coef_ in the class.
constexpr std::array<int, 3> algebraicStartPositions{100, -200, -300};
// Only the first threshold acts: the step becomes 20 at the 10th click, and the zeros leave it
// there at the 25th and the 50th.
constexpr ClickAcceleration acceleration{{20, 0, 0}};

// Tops of Label1 .. Label5 in the client area.
constexpr int expressionTop = 72;
constexpr int aboveTop = 240;
constexpr int belowTop = 288;
constexpr int discriminantTop = 144;
constexpr int coefficientTop = 192;

QFont labelFont(bool symbol) {
  platform::Font f;
  f.name = symbol ? QStringLiteral("Symbol") : QStringLiteral("MS Sans Serif");
  f.height = 13;
  f.bold = true;
  return platform::toQFont(f);
}

void paint(QWidget* w, QColor background, QColor text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, background);
  p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
  // A child label does not fill its own background by default, so without this the Window colour
  // set above would not show.
  w->setAutoFillBackground(true);
}

}  // namespace

Tdisequazioni::Tdisequazioni(QWidget* owner) : Tstrumento(kDisequa, owner), clicks_(acceleration) {
  paintWindow(this, colours::black, colours::white);
  ControlBar bar = makeControlBar(this, {"barrasotto", ControlBarLook::SilverToolBar});
  barrasotto = bar.bar;
  const char* editNames[3] = {"a", "b", "c"};
  const char* updownNames[3] = {"pa", "pb", "pc"};
  for (int i = 0; i < 3; ++i) {
    const auto k = static_cast<size_t>(i);
    coef_[k] = static_cast<Single>(algebraicStartPositions[k]) / 100;
    edits[k] = makeReadout(nullptr, {editNames[i], "", 44});
    edits[k]->setText(platform::fromWin1252(coefficientText(coef_[k])));
    edits[k]->setStyleSheet(
        QStringLiteral("QLineEdit { background: black; color: white; font-weight: bold; }"));
    updowns[k] =
        makeUpDown(nullptr, {updownNames[i], minPosition, maxPosition, algebraicStartPositions[k]});
    bar.add({edits[k], updowns[k]});
  }
  aiuto = makeToolButton(nullptr, {"aiuto", 1, helpHintRow});
  bar.add(aiuto);
  bar.finish();

  sotto = makeBottomBar(this, colours::silver);
  sizeBottomBar(sotto, {});

  auto label = [this](const char* name, QColor background, QColor text, bool symbol) {
    QLabel* l = makePlainLabel(this, name);
    paint(l, background, text);
    l->setFont(labelFont(symbol));
    return l;
  };
  Label1 = label("Label1", colours::silver, colours::black, false);
  Label1->setMargin(2);
  Label4 = label("Label4", colours::black, colours::white, true);
  Label5 = label("Label5", colours::black, colours::white, false);
  Label2 = label("Label2", colours::black, colours::aqua, false);
  Label3 = label("Label3", colours::black, colours::yellow, false);
  // The labels have no text yet; setText shows each one when showInequality gives it something to
  // say.
  for (QLabel* l : {Label1, Label2, Label3, Label4, Label5}) l->hide();

  useProgramCursor({aiuto, pa, pb, pc});
  useBackingPicture(colours::black);
  placeBars(barrasotto, sotto);
  // The size is held at 1 or more, so the bitmap is valid even if the window has no extent yet.
  // showInequality replaces it with one of the current size.
  plotBitmap() =
      platform::makeBitmap(std::max(1, width() / 2), std::max(1, height()), colours::black);

  // The handlers are connected after the up-downs have received their start positions, so building
  // the window counts no clicks.
  onChange(pa, this, [this] { paClick(); });
  onChange(pb, this, [this] { pbClick(); });
  onChange(pc, this, [this] { pcClick(); });
  for (QSpinBox* s : updowns) s->installEventFilter(this);
  onClick(aiuto, this, [this] { aiutoClick(); });
}

void Tdisequazioni::FormActivate() {
  if (isClosing()) return;
  showInequality();
}

void Tdisequazioni::click(int i) {
  if (isClosing()) return;
  const auto k = static_cast<size_t>(i);
  coef_[k] = static_cast<Single>(coefficientOfPosition(updowns[k]->value()));
  // The change being handled was made with the old step. While an arrow is held, the 10th change
  // still moves by 0.01 and sets 20, and the 11th moves by 0.20.
  updowns[k]->setSingleStep(clicks_.click(i));
  edits[k]->setText(platform::fromWin1252(coefficientText(coef_[k])));
  showInequality();
}

void Tdisequazioni::paClick() {
  click(0);
}

void Tdisequazioni::pbClick() {
  click(1);
}

void Tdisequazioni::pcClick() {
  click(2);
}

void Tdisequazioni::paMouseUp() {
  clicks_.release();
  // The counter serves all three up-downs, so all three go back to 1. Each spin box holds its own
  // copy of the step, which clicks_.release() does not touch.
  for (QSpinBox* s : updowns) s->setSingleStep(1);
}

bool Tdisequazioni::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (QSpinBox* s : updowns)
      if (watched == s) platform::guarded([this] { paMouseUp(); });
  }
  // The release is passed on in every case, as the spin box needs it to stop its own repetition.
  return Tstrumento::eventFilter(watched, event);
}

void Tdisequazioni::setText(QLabel* label, const std::string& text, bool symbol) {
  QString shown = platform::fromWin1252(text);
  if (symbol) shown = platform::symbolText(shown);
  label->setText(shown);
  // The label takes the size of its new text here, before placeLabels uses the width of Label1 to
  // centre it.
  label->adjustSize();
  label->setVisible(!text.empty());
}

void Tdisequazioni::placeLabels() {
  // Label1 is null until the constructor makes it, and a placing of the bars before that has
  // nothing to move.
  if (!Label1) return;
  const int W = width();
  const int left = W / 2 + 10;
  // Label1 is centred on the right half: in a window 800 wide, a label of 200 goes to 600 - 100 =
  // 500, while the others start at 410.
  Label1->move(3 * W / 4 - Label1->width() / 2, expressionTop);
  Label4->move(left, discriminantTop);
  Label5->move(left, coefficientTop);
  Label2->move(left, aboveTop);
  Label3->move(left, belowTop);
}

void Tdisequazioni::barsPlaced() {
  // A new size once shown: the picture of that size.
  if (shownOnce_) {
    showInequality();
  } else {
    // Before the first showing only the labels move; texts and picture wait for showInequality.
    placeLabels();
  }
}

void Tdisequazioni::showInequality() {
  if (isClosing()) return;
  shownOnce_ = true;
  const InequalityWords words{hintTexts[perRow], hintTexts[alwaysRow], hintTexts[neverRow]};
  const AlgebraicTexts t = algebraicInequality(coef_[0], coef_[1], coef_[2], words);
  setText(Label5, t.label5);
  setText(Label1, t.label1);
  setText(Label4, t.label4, true);
  setText(Label2, t.label2);
  setText(Label3, t.label3);
  placeLabels();

  const int W = width();
  const int H = height();
  // The texts are already up to date at this point, so a window too small to draw in, or one
  // without a canvas, loses only the picture. A width below 2 would make a bitmap of width 0.
  if (W < 2 || H < 1 || !hasBackingCanvas()) return;
  plotBitmap() = platform::makeBitmap(W / 2, H, colours::black);
  {
    // The inner block destroys the Canvas, and so ends the painting on the bitmap, before the
    // bitmap is copied below.
    platform::Canvas c(&plotBitmap());
    graphs::drawFigure(c, parabolaFigure(W, H, coef_[0], coef_[1], coef_[2]));
  }
  backingCanvas().copyRect(QRect(0, 0, W / 2, H), plotBitmap(), QRect(0, 0, W / 2, H));
  update();
}

}  // namespace trigonometry
