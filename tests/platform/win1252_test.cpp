#include <gtest/gtest.h>

#include "platform/win1252.h"

TEST(Win1252, RoundTripOfEveryByte) {
  std::string all;
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  // 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned in Windows-1252.
  std::string back = platform::toWin1252(platform::fromWin1252(all));
  for (int c = 1; c < 256; ++c) {
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) continue;
    EXPECT_EQ(static_cast<unsigned char>(back[c - 1]), c) << c;
  }
}

TEST(Win1252, KnownCharacters) {
  EXPECT_EQ(platform::utf8ToWin1252("ì"), std::string("\xEC"));
  EXPECT_EQ(platform::utf8ToWin1252("€"), std::string("\x80"));
  EXPECT_EQ(platform::fromWin1252("\xB0"), QString::fromUtf8("°"));
  EXPECT_EQ(platform::win1252ToUtf8("perch\xE9"), "perché");
  EXPECT_EQ(platform::utf8ToWin1252("“π” ≤ 😀 Œ"), std::string("\x93?\x94 ? ? \x8C"));
  EXPECT_EQ(platform::fromWin1252(std::string_view("a\0b", 3)).size(), 3);
}

// The Qt-free conversions of the text tables agree with Qt's code page on
// every character of the Basic Multilingual Plane and beyond it.
TEST(Win1252, TextConversionsAgreeWithQt) {
  for (char32_t c = 1; c < 0x11000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const QString q = QString::fromUcs4(&c, 1);
    const QByteArray utf8 = q.toUtf8();
    const std::string_view text(utf8.constData(), static_cast<size_t>(utf8.size()));
    ASSERT_EQ(platform::utf8ToWin1252(text), platform::toWin1252(q)) << static_cast<long>(c);
  }
  for (int c = 1; c < 256; ++c) {
    const std::string byte(1, static_cast<char>(c));
    const QByteArray viaQt = platform::fromWin1252(byte).toUtf8();
    EXPECT_EQ(platform::win1252ToUtf8(byte), viaQt.toStdString()) << c;
  }
}
