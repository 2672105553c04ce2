// The value panels of the calculus windows: black, a lowered bevel, one
// line of bold text in a colour, and the small "Symbol" labels that lie over
// or just before some of its letters (the 2pi over "2p", the Delta before
// "y"), placed from the text itself so that they stay over their letters
// whatever the number after them.
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>
#include <string>
#include <vector>

namespace calculus {

class ValuePanel : public QFrame {
  Q_OBJECT
 public:
  ValuePanel(QWidget* parent, const char* name, QColor colour, int width,
             Qt::Alignment alignment = Qt::AlignCenter);

  // The text as the window sets it (Windows-1252 from the model), shown as
  // plain text.
  void setValue(const std::string& text);
  QString text() const { return text_; }
  // The whole text shown in the "Symbol" font (s reads sigma, p pi).
  void setSymbolFont(bool symbol);
  // A "Symbol" label: over the letters from `at` on (cover), or ending just
  // before the letter at `at`.
  void addOverlay(const QString& symbolLetters, int at, bool cover);
  QColor colour() const { return colour_; }
  // The width that shows this text whole: the design width, or more.
  int widthFor(const QString& longest, int designWidth) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Overlay {
    QString letters;
    int at;
    bool cover;
  };
  QString text_;
  QColor colour_;
  Qt::Alignment alignment_;
  bool symbol_ = false;
  std::vector<Overlay> overlays_;
};

}  // namespace calculus
