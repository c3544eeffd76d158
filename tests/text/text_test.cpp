/*
 * Checks the conversions between UTF-8, the Windows ANSI set and the DOS OEM set, the case mapping
 * in both 8-bit sets, and the literal suffix that converts while compiling.
 */
#include "platform/text/text.h"

#include <gtest/gtest.h>

using namespace tandor::text;
using namespace tandor::text::literals;

TEST(Text, GermanLettersRoundTripThroughAllThreeSets) {
  const std::string utf8 = "Größe Übersicht ß » ´ ®";
  bool exact = false;
  std::string ansi = Utf8ToAnsi(utf8, &exact);
  EXPECT_TRUE(exact);
  EXPECT_EQ(ansi.size(), 23u);  // one byte per character
  EXPECT_EQ(static_cast<unsigned char>(ansi[2]), 0xF6);  // ö
  std::string oem = AnsiToOem(ansi, &exact);
  EXPECT_TRUE(exact);
  EXPECT_EQ(static_cast<unsigned char>(oem[2]), 0x94);  // ö in code page 850
  EXPECT_EQ(OemToUtf8(oem), utf8);
  EXPECT_EQ(AnsiToUtf8(OemToAnsi(oem)), utf8);
}

TEST(Text, UnmappableCharactersAreReplacedAndReported) {
  bool exact = true;
  // The literal is split because a hex escape swallows every hex digit after it, and b is one.
  EXPECT_EQ(Utf8ToAnsi("a\xE2\x98\x83" "b", &exact), "a?b");  // snowman
  EXPECT_FALSE(exact);
  EXPECT_EQ(AnsiToOem("\x80", &exact), "?");  // the euro sign has no OEM form
  EXPECT_FALSE(exact);
  EXPECT_EQ(Utf8ToAnsi("\xFF\xFE", &exact).size(), 2u);  // malformed bytes stay one character each
}

TEST(Text, UpperCasingFollowsWindows) {
  EXPECT_EQ(AnsiUpper(Utf8ToAnsi("äöü ß straße x1")), Utf8ToAnsi("ÄÖÜ ß STRAßE X1"));
  EXPECT_EQ(OemUpper(Utf8ToOem("äöüé")), Utf8ToOem("ÄÖÜÉ"));
  EXPECT_EQ(AnsiLower(Utf8ToAnsi("ÄB")), Utf8ToAnsi("äb"));
}

TEST(Text, LiteralsAreConvertedAtCompileTime) {
  constexpr std::string_view text = "Löschen »"_ansi;
  // Seven letters, a blank and » make nine bytes in ANSI; in UTF-8 ö and » would take two each,
  // giving 11.
  static_assert(text.size() == 9);
  EXPECT_EQ(text, Utf8ToAnsi("Löschen »"));
}
