/*
 * Covers number formatting and parsing, cutting UTF-8 text at character borders, and splitting,
 * joining and name checks.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace curio {
namespace {

TEST(Text, FormatsNumbers) {
  // Negative zero loses its sign, and 0.5 gets no trailing zeros.
  EXPECT_EQ(Concat("txt_", 3, '_', 0.5, '_', -0.0), "txt_3_0.5_0");
  EXPECT_EQ(FormatFixed(0.5, 6), "0.500000");
  EXPECT_EQ(ZeroPadded(7, 2), "07");
  EXPECT_EQ(ZeroPadded(123, 2), "123");
  for (const char* text : {"", " 1", "1x", "inf", "nan"}) EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
}

TEST(Text, CutsBetweenCharacters) {
  // The characters take 1, 2 and 4 bytes, so counting bytes would give 7.
  EXPECT_EQ(CharacterCount("aé🔑"), 3u);
  EXPECT_EQ(FirstCharacters("aé🔑", 2), "aé");
  EXPECT_EQ(FirstCharacters("aé", 9), "aé");
  EXPECT_EQ(WithoutLastCharacter("aé🔑"), "aé");
  EXPECT_EQ(WithoutLastCharacter(""), "");
}

TEST(Text, ReplacesSplitsAndChecksNames) {
  // Inserted text is not searched again.
  EXPECT_EQ(ReplaceAll("a_a", "a", "aa"), "aa_aa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(Join(Split(",a,,b", ','), "|"), "|a||b");
  EXPECT_TRUE(IsPlainName("int_map2"));
  for (const char* name : {"", "../save", "a b", "é"}) EXPECT_FALSE(IsPlainName(name)) << name;
}

}  // namespace
}  // namespace curio
