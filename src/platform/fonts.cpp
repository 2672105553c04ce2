/*
 * Turns a design's font description into a QFont and rewrites text for the two sign faces, which
 * are drawn with an ordinary family. toQFont() takes the family from fontFamily() and the size
 * from fontPixelSize(); designFont() fills in a Font and goes the same way. Text takes a separate
 * path: displayText() looks at the font name and sends the text through mapChars() with the
 * matching table, or hands it back as it is. Drawing needs both halves, since the QFont for
 * "Symbol" is plain sans-serif and would show 'p' as a Latin p if the text were not converted
 * first.
 */
#include "platform/fonts.h"

#include <cmath>

#include "platform/services.h"

namespace platform {

namespace {

const QString kSans = QStringLiteral("DejaVu Sans");
const QString kSerif = QStringLiteral("DejaVu Serif");

// The dingbats face "Monotype sorts": the signs its letters stand for (the
// lists use "l", a filled round bullet); 0 keeps the character.
char16_t dingbatChar(char16_t c) {
  // Letter case matters: 'l' becomes a bullet, while 'L' falls to the default and stays.
  switch (c) {
    case u'l':
      return u'\u25CF';  // black circle
    case u'm':
      return u'\u274D';  // shadowed white circle
    case u'n':
      return u'\u25A0';  // black square
    case u'o':
      return u'\u274F';  // lower right drop-shadowed white square
    case u'p':
      return u'\u2750';  // upper right drop-shadowed white square
    case u'q':
      return u'\u2751';  // lower right shadowed white square
    case u'r':
      return u'\u2752';  // upper right shadowed white square
    case u's':
      return u'\u25B2';  // black up-pointing triangle
    case u't':
      return u'\u25BC';  // black down-pointing triangle
    case u'u':
      return u'\u25C6';  // black diamond
    case u'H':
      return u'\u2605';  // black star
    case u'4':
      return u'\u2714';  // heavy check mark
    default:
      return 0;
  }
}

// The text with each character that the face shows as another sign
// replaced by that sign.
QString mapChars(const QString& text, char16_t (*map)(char16_t)) {
  QString out = text;
  for (QChar& ch : out) {
    // One UTF-16 unit gives one unit, so the length and the character positions of the text stay
    // the same.
    char16_t mapped = map(ch.unicode());
    if (mapped != 0) ch = QChar(mapped);
  }
  return out;
}

bool isDingbatFont(const QString& designName) {
  return designName.compare(QLatin1String("Monotype sorts"), Qt::CaseInsensitive) == 0;
}

// The Symbol face's letters and signs, from 0x20 on; 0 keeps the character.
char16_t symbolChar(char16_t c) {
  // Indexed by the distance from 'A': 'D' is 3, which gives U+0394. The order follows the Latin
  // keys, not the Greek alphabet, and 'J' and 'V' give the small variant forms U+03D1 and U+03C2
  // rather than capitals.
  static const char16_t upper[26] = {
      u'\u0391', u'\u0392', u'\u03A7', u'\u0394', u'\u0395', u'\u03A6', u'\u0393',
      u'\u0397', u'\u0399', u'\u03D1', u'\u039A', u'\u039B', u'\u039C', u'\u039D',
      u'\u039F', u'\u03A0', u'\u0398', u'\u03A1', u'\u03A3', u'\u03A4', u'\u03A5',
      u'\u03C2', u'\u03A9', u'\u039E', u'\u03A8', u'\u0396'};
  // Same scheme from 'a': 'p' is 15, which gives U+03C0.
  static const char16_t lower[26] = {
      u'\u03B1', u'\u03B2', u'\u03C7', u'\u03B4', u'\u03B5', u'\u03C6', u'\u03B3',
      u'\u03B7', u'\u03B9', u'\u03D5', u'\u03BA', u'\u03BB', u'\u03BC', u'\u03BD',
      u'\u03BF', u'\u03C0', u'\u03B8', u'\u03C1', u'\u03C3', u'\u03C4', u'\u03C5',
      u'\u03D6', u'\u03C9', u'\u03BE', u'\u03C8', u'\u03B6'};
  if (c >= u'A' && c <= u'Z') return upper[c - u'A'];
  if (c >= u'a' && c <= u'z') return lower[c - u'a'];
  // Letters have returned by now; digits and signs without a case, such as '+', are kept through
  // the default.
  switch (c) {
    case u'"':
      return u'\u2200';
    case u'$':
      return u'\u2203';
    case u'\'':
      return u'\u220B';
    case u'*':
      return u'\u2217';
    case u'-':
      return u'\u2212';
    case u'@':
      return u'\u2245';
    case u'^':
      return u'\u22A5';
    case u'`':
      return u'\u203E';
    case u'~':
      return u'\u223C';
    case u'\u00A1':
      return u'\u03D2';
    case u'\u00A2':
      return u'\u2032';
    case u'\u00A3':
      return u'\u2264';
    case u'\u00A4':
      return u'\u2044';
    case u'\u00A5':
      return u'\u221E';
    case u'\u00A6':
      return u'\u0192';
    case u'\u00A7':
      return u'\u2663';
    case u'\u00A8':
      return u'\u2666';
    case u'\u00A9':
      return u'\u2665';
    case u'\u00AA':
      return u'\u2660';
    case u'\u00AB':
      return u'\u2194';
    case u'\u00AC':
      return u'\u2190';
    case u'\u00AD':
      return u'\u2191';
    case u'\u00AE':
      return u'\u2192';
    case u'\u00AF':
      return u'\u2193';
    case u'\u00B0':
      return u'\u00B0';
    case u'\u00B1':
      return u'\u00B1';
    case u'\u00B2':
      return u'\u2033';
    case u'\u00B3':
      return u'\u2265';
    case u'\u00B4':
      return u'\u00D7';
    case u'\u00B5':
      return u'\u221D';
    case u'\u00B6':
      return u'\u2202';
    case u'\u00B7':
      return u'\u2022';
    case u'\u00B8':
      return u'\u00F7';
    case u'\u00B9':
      return u'\u2260';
    case u'\u00BA':
      return u'\u2261';
    case u'\u00BB':
      return u'\u2248';
    case u'\u00BC':
      return u'\u2026';
    case u'\u00C0':
      return u'\u2135';
    case u'\u00C1':
      return u'\u2111';
    case u'\u00C2':
      return u'\u211C';
    case u'\u00C3':
      return u'\u2118';
    case u'\u00C4':
      return u'\u2297';
    case u'\u00C5':
      return u'\u2295';
    case u'\u00C6':
      return u'\u2205';
    case u'\u00C7':
      return u'\u2229';
    case u'\u00C8':
      return u'\u222A';
    case u'\u00C9':
      return u'\u2283';
    case u'\u00CA':
      return u'\u2287';
    case u'\u00CB':
      return u'\u2284';
    case u'\u00CC':
      return u'\u2282';
    case u'\u00CD':
      return u'\u2286';
    case u'\u00CE':
      return u'\u2208';
    case u'\u00CF':
      return u'\u2209';
    case u'\u00D0':
      return u'\u2220';
    case u'\u00D1':
      return u'\u2207';
    case u'\u00D5':
      return u'\u220F';
    case u'\u00D6':
      return u'\u221A';
    case u'\u00D7':
      return u'\u22C5';
    case u'\u00D8':
      // 0xD8 gives U+00AC, which is itself a key above (it gives U+2190), so text that went
      // through this map once must not go through it again.
      return u'\u00AC';
    case u'\u00D9':
      return u'\u2227';
    case u'\u00DA':
      return u'\u2228';
    case u'\u00DB':
      return u'\u21D4';
    case u'\u00DC':
      return u'\u21D0';
    case u'\u00DD':
      return u'\u21D1';
    case u'\u00DE':
      return u'\u21D2';
    case u'\u00DF':
      return u'\u21D3';
    case u'\u00E0':
      return u'\u25CA';
    case u'\u00E1':
      return u'\u2329';
    case u'\u00E5':
      return u'\u2211';
    case u'\u00F1':
      return u'\u232A';
    case u'\u00F2':
      return u'\u222B';
    default:
      return 0;
  }
}

}  // namespace

bool isSymbolFont(const QString& designName) {
  return designName.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString fontFamily(const QString& designName) {
  // The serif face of the designs is shown in the installed serif face,
  // every other one in the installed sans-serif face; the Greek letters of
  // "Symbol" and the signs of "Monotype sorts" are in it too.
  if (designName.compare(QLatin1String("MS Serif"), Qt::CaseInsensitive) == 0) return kSerif;
  return kSans;
}

int fontPixelSize(const Font& font) {
  // The sign of the height is dropped: -11 and 11 both give 11 pixels.
  if (font.height != 0) return std::abs(font.height);
  // A point is 1/72 inch: size 8 at 96 pixels per inch is 10.67, rounded to 11. The lower bound of
  // 1 covers a size of zero or less, since QFont needs a pixel size above 0.
  return std::max(1, static_cast<int>(std::lround(font.size * pixelsPerInch() / 72.0)));
}

QFont toQFont(const Font& font) {
  QFont f(fontFamily(font.name));
  // Set in pixels, so Qt does not convert points again with a resolution of its own. A QFont has
  // no colour, so font.color has to be applied by whoever draws.
  f.setPixelSize(fontPixelSize(font));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeOut);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
  return f;
}

QFont designFont(const QString& name, int pointSize, bool bold) {
  // Fields not set here keep their defaults; height stays 0, so pointSize decides the pixel size.
  Font font;
  font.name = name;
  font.size = pointSize;
  font.bold = bold;
  return toQFont(font);
}

QString symbolText(const QString& text) {
  return mapChars(text, symbolChar);
}

QString displayText(const Font& font, const QString& text) {
  return displayText(font.name, text);
}

QString dingbatText(const QString& text) {
  return mapChars(text, dingbatChar);
}

QString displayText(const QString& fontName, const QString& text) {
  // A name matches at most one of the two tests, so a text is converted at most once. Both ignore
  // case but need the whole name.
  if (isSymbolFont(fontName)) return symbolText(text);
  if (isDingbatFont(fontName)) return dingbatText(text);
  return text;
}

}  // namespace platform
