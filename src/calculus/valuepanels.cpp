/*
 * Shows one line of bold coloured text on a black sunken panel, with optional Symbol letters laid
 * over or before parts of it. The setters store their data and ask for a repaint, and all drawing
 * happens in paintEvent. Overlay positions are character indexes into the current text and are
 * measured again at each paint, so they follow the text when it changes. A panel starts hidden, so
 * its owner has to show it.
 */
#include "calculus/valuepanels.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/fonts.h"
#include "platform/win1252.h"

namespace calculus {

namespace {

QFont panelFont() {
  platform::Font f;
  f.bold = true;
  return platform::toQFont(f);
}

constexpr int margin = 4;

}  // namespace

ValuePanel::ValuePanel(QWidget* parent, const char* name, QColor colour, int width,
                       Qt::Alignment alignment)
    : QFrame(parent), colour_(colour), alignment_(alignment) {
  setObjectName(QString::fromLatin1(name));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setFont(panelFont());
  resize(width, 25);
  hide();
}

void ValuePanel::setValue(const std::string& text) {
  text_ = platform::fromWin1252(text);
  update();
}

void ValuePanel::setSymbolFont(bool symbol) {
  symbol_ = symbol;
  update();
}

void ValuePanel::addOverlay(const QString& symbolLetters, int at, bool cover) {
  overlays_.push_back({symbolLetters, at, cover});
  update();
}

int ValuePanel::widthFor(const QString& longest, int designWidth) const {
  const QFontMetrics fm(font());
  const QString shown = symbol_ ? platform::symbolText(longest) : longest;
  // Adds the left and right margins and both frame edges, the same space paintEvent leaves around
  // the text.
  return std::max(designWidth, fm.horizontalAdvance(shown) + 2 * (margin + frameWidth()));
}

void ValuePanel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  const QRect r = contentsRect();
  p.fillRect(r, Qt::black);
  p.setFont(font());
  p.setPen(colour_);
  const QFontMetrics fm(font());
  const QString shown = symbol_ ? platform::symbolText(text_) : text_;
  const int width = fm.horizontalAdvance(shown);
  int x = r.left() + margin;
  if (alignment_ & Qt::AlignHCenter)
    x = r.left() + (r.width() - width) / 2;
  else if (alignment_ & Qt::AlignRight)
    x = r.right() - margin - width;
  // Centres the text's ascent and descent vertically: in a height of 23 with ascent 12 and descent
  // 3, the baseline lies 16 below the top.
  const int baseline = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2;
  p.setClipRect(r);
  p.drawText(x, baseline, shown);
  for (const Overlay& o : overlays_) {
    // An overlay whose position lies beyond the present text is skipped; it appears again once the
    // text is long enough.
    if (o.at < 0 || o.at > text_.size()) continue;
    const QString letters = platform::symbolText(o.letters);
    const int start = x + fm.horizontalAdvance(shown.left(o.at));
    const int w = fm.horizontalAdvance(letters);
    if (o.cover) {
      const int covered = fm.horizontalAdvance(shown.mid(o.at, o.letters.size()));
      // Blanks the wider of the new letters and those they replace, so no edge of the old letters
      // shows.
      p.fillRect(QRect(start, r.top(), std::max(w, covered), r.height()), Qt::black);
      p.drawText(start, baseline, letters);
    } else {
      p.drawText(start - w, baseline, letters);
    }
  }
}

}  // namespace calculus
