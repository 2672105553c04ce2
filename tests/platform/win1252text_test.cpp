/*
 * Checks the conversions between UTF-8 and Windows-1252 bytes against a table of known strings,
 * malformed input and a round trip of single bytes.
 */
#include "platform/win1252text.h"

#include <gtest/gtest.h>

#include <string>

using platform::utf8ToWin1252;
using platform::win1252ToUtf8;

TEST(Win1252Text, KnownCharacters) {
  struct Case {
    const char* utf8;
    std::string bytes;
  } cases[] = {
      {"abc", "abc"}, {"ì", "\xEC"},           {"€", "\x80"},
      {"°", "\xB0"},  {"perché", "perch\xE9"}, {"“π” ≤ 😀 Œ", "\x93?\x94 ? ? \x8C"},
      {"ÿ", "\xFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf8ToWin1252(c.utf8), c.bytes) << c.utf8;
    // A character outside the code page turns into '?', which cannot be turned back, so such rows
    // are checked one way only.
    if (c.bytes.find('?') == std::string::npos) {
      EXPECT_EQ(win1252ToUtf8(c.bytes), c.utf8);
    }
  }
  // A byte of a malformed sequence (a lone continuation, a cut lead byte,
  // an overlong form) is one '?'.
  EXPECT_EQ(utf8ToWin1252("a\x80"
                          "b"),
            "a?b");
  EXPECT_EQ(utf8ToWin1252("a\xC3"), "a?");
  EXPECT_EQ(utf8ToWin1252("\xC0\xAF"), "??");
  EXPECT_EQ(utf8ToWin1252(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Win1252Text, EveryByteRoundTrips) {
  for (int c = 1; c < 256; ++c) {
    const std::string byte(1, static_cast<char>(c));
    // The bytes Windows-1252 leaves unassigned, such as 0x81, must survive as well.
    EXPECT_EQ(utf8ToWin1252(win1252ToUtf8(byte)), byte) << c;
  }
}
