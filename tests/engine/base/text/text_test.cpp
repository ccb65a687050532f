/*
 * Checks text helpers on input where bytes, characters and 16-bit units differ, and the MD5 sum
 * built from pieces.
 */
#include "engine/base/text/text.h"

#include <gtest/gtest.h>

#include "engine/base/data/md5.h"

namespace tarvil {
namespace {

TEST(Text, ReplacesBrokenBytes) {
  // 0xFF cannot occur in UTF-8 and 0xD0 lacks its second byte; each becomes one U+FFFD.
  EXPECT_EQ(DecodeUtf8("да\xFFz\xD0"), "да\uFFFDz\uFFFD");
  EXPECT_EQ(FromCodePoints(ToCodePoints("aя😀") + char32_t{0xD800}), "aя😀\uFFFD");
}

TEST(Text, KnowsCaseBeyondAscii) {
  EXPECT_EQ(ToUpper("ёж x1"), "ЁЖ X1");
  EXPECT_EQ(ToLower("ЁЖ X1"), "ёж x1");
  EXPECT_TRUE(EqualsIgnoreCase("Снайпер", "сНАЙПЕР"));
  EXPECT_FALSE(EqualsIgnoreCase("gun", "Guns"));
  EXPECT_TRUE(LessIgnoreCase()("a", "B"));
}

TEST(Text, CountsAndCutsInSixteenBitUnits) {
  EXPECT_EQ(Utf16Length("aя😀"), 4);
  // The emoji takes two units, so a limit of 3 stops before it rather than halving the pair.
  EXPECT_EQ(Utf16Prefix("aя😀b", 3), "aя");
  EXPECT_EQ(Utf16Prefix("aя😀b", 4), "aя😀");
  EXPECT_EQ(Utf16Prefix("aя", 9), "aя");
}

TEST(Text, TrimsSplitsAndEscapes) {
  EXPECT_EQ(Trim("\u00A0 a я\n"), "a я");
  EXPECT_TRUE(IsBlank(" \t"));
  EXPECT_EQ(Join(Split(",a,,b", ','), "|"), "|a||b");
  // Inserted text is not searched again, or this would never end.
  EXPECT_EQ(Replace("a.a", "a", "aa"), "aa.aa");
  EXPECT_EQ(EscapeUrl("a b+я&-"), "a%20b%2B%D1%8F%26-");
}

TEST(Md5, SumsPiecesAsOneText) {
  Md5 sum;
  sum.Add("a");
  sum.Add("bc");
  EXPECT_EQ(sum.Finish(), "900150983cd24fb0d6963f7d28e17f72");
  // Finish also starts afresh, so this sum covers no bytes.
  EXPECT_EQ(sum.Finish(), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace tarvil
