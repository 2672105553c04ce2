/*
 * Checks how letters in the pictorial faces turn into Unicode text and which installed family
 * stands in for a named face. The family checks depend on the DejaVu fonts being present on the
 * machine.
 */
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/fonts.h"

TEST(Fonts, SymbolLettersShowGreek) {
  EXPECT_EQ(platform::symbolText("p a d D e s S r j"), QString::fromUtf8("π α δ Δ ε σ Σ ρ ϕ"));
  EXPECT_EQ(platform::displayText("Symbol", "2p"), QString::fromUtf8("2π"));
  EXPECT_EQ(platform::displayText("MS Sans Serif", "2p"), QString("2p"));
}

TEST(Fonts, DesignFacesUseTheInstalledSans) {
  for (const char* name : {"MS Sans Serif", "Arial", "Symbol"}) {
    QFont f = platform::designFont(name, 8);
    EXPECT_EQ(f.pixelSize(), 11) << name;  // 8 points at 96 pixels per inch
    // QFontInfo reports the family that was actually matched, while QFont::family() would merely
    // repeat the request.
    EXPECT_EQ(QFontInfo(f).family(), QString("DejaVu Sans")) << name;
  }
}

TEST(Fonts, DingbatsAndTheSerifFace) {
  // "l" of "Monotype sorts" is the filled round bullet of the lists.
  EXPECT_EQ(platform::displayText("Monotype sorts", "l"), QString::fromUtf8("●"));
  // The face name is matched whatever the case of its "s".
  EXPECT_EQ(platform::displayText("Monotype Sorts", "ln"), QString::fromUtf8("●■"));
  EXPECT_EQ(platform::displayText("Ms sans serif", "l"), QString("l"));
  EXPECT_EQ(QFontInfo(platform::designFont("MS Serif", 8)).family(), QString("DejaVu Serif"));
}
