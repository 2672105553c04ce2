// Fonts: the program's designs name "MS Sans Serif", "Arial", "MS Serif",
// "Symbol" and "Monotype sorts". "MS Serif" maps to the serif face that the
// set-up installs (DejaVu Serif), the others to its sans-serif face (DejaVu
// Sans); "Symbol" shows its letters as the Greek characters they stand
// for, through symbolText(), and "Monotype sorts" as its signs, through
// dingbatText().
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace platform {

// A font as the designs describe it. The size is in points (at the screen's
// pixels per inch); a non-zero height gives the character height in pixels
// instead (it wins over the size).
struct Font {
  QString name = QStringLiteral("MS Sans Serif");
  int size = 8;
  int height = 0;
  QColor color = Qt::black;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;

  bool operator==(const Font&) const = default;
};

// The installed family used for a design's font name.
QString fontFamily(const QString& designName);
bool isSymbolFont(const QString& designName);
// Pixel size of the characters of a font (its height, or its size in points
// at pixelsPerInch()).
int fontPixelSize(const Font& font);
// The QFont to use; text antialiasing is off so that drawings are exact.
QFont toQFont(const Font& font);
// Convenience: a design font of a name and a size in points.
QFont designFont(const QString& name, int pointSize, bool bold = false);

// The characters that a text written in "Symbol" shows: 'p' is pi, 'a'
// alpha, 'd' delta, 'D' capital delta, 'e' epsilon, 's' sigma, 'S' capital
// sigma, 'r' rho, 'j' phi, and the other letters and signs of that face.
QString symbolText(const QString& text);
// The signs that a text written in "Monotype sorts" shows: 'l' is a filled
// round bullet, 'n' a filled square, 'u' a filled diamond, and so on.
QString dingbatText(const QString& text);
// The text to show in a font: symbolText() for "Symbol", dingbatText() for
// "Monotype sorts", the text otherwise.
QString displayText(const Font& font, const QString& text);
QString displayText(const QString& fontName, const QString& text);

}  // namespace platform
