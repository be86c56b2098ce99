/*
 * Checks the conversions between single Windows-1252 bytes, Unicode characters and UTF-8 text.
 * Decode and Encode work one byte at a time, CanEncode tells whether a character has a byte, and
 * ToUtf8 and FromUtf8 convert whole strings. FromUtf8 reports text it cannot hold by returning
 * false and giving the character at fault, with the output left as it was.
 */
#include "core/cp1252.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Cp1252, every_byte_decodes_to_its_own_character_and_encodes_back) {
  std::set<char32_t> seen;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t ch = cp1252::Decode(static_cast<unsigned char>(byte));
    // A failed insert means two bytes decode to one character; with 256 distinct results and
    // Encode giving each byte back, Decode and Encode are exact inverses.
    EXPECT_TRUE(seen.insert(ch).second) << "byte " << byte;
    EXPECT_EQ(cp1252::Encode(ch), byte) << "byte " << byte;
  }
}

TEST(Cp1252, bytes_map_to_their_characters) {
  const struct {
    unsigned char byte;
    char32_t ch;
  } cases[] = {
      {0x00, 0x0000}, {0x41, 0x0041}, {0x7F, 0x007F}, {0x80, 0x20AC},
      {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
      {0x90, 0x0090}, {0x92, 0x2019}, {0x99, 0x2122}, {0x9D, 0x009D},
      {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
  };
  for (const auto& c : cases) EXPECT_EQ(cp1252::Decode(c.byte), c.ch) << int{c.byte};
}

TEST(Cp1252, characters_outside_the_code_page_cannot_be_encoded) {
  for (char32_t ch : {char32_t{0x80}, char32_t{0x9F}, char32_t{0x100}, char32_t{0x20AD},
                      char32_t{0xFFFD}, char32_t{0x1F600}}) {
    EXPECT_FALSE(cp1252::CanEncode(ch)) << std::hex << ch;
  }
}

TEST(Cp1252, all_bytes_go_through_utf8_and_back_unchanged) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  std::string back;
  // ASSERT stops the test here, so the comparison never sees a half-converted string.
  ASSERT_TRUE(cp1252::FromUtf8(cp1252::ToUtf8(all), back));
  EXPECT_EQ(back, all);
}

TEST(Cp1252, utf8_converts_to_single_bytes) {
  std::string out;
  ASSERT_TRUE(
      cp1252::FromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"
                       "5 \xE2\x80\x9Cok\xE2\x80\x9D",
                       out));
  EXPECT_EQ(out,
            "Caf\xE9 \x80"
            "5 \x93ok\x94");
  EXPECT_EQ(cp1252::ToUtf8(out),
            "Caf\xC3\xA9 \xE2\x82\xAC"
            "5 \xE2\x80\x9Cok\xE2\x80\x9D");
}

TEST(Cp1252, text_it_cannot_hold_is_reported_not_replaced) {
  const struct {
    const char* what;
    std::string utf8;
    char32_t bad;
  } cases[] = {
      {"a letter outside the code page",
       "ab\xC4\x80"
       "c",
       0x100},
      {"an emoji", "x\xF0\x9F\x98\x80", 0x1F600},
      {"a C1 control that has a byte of its own", "\xC2\x80", 0x80},
      {"a replacement character typed as such", "\xEF\xBF\xBD", 0xFFFD},
      {"a stray continuation byte", "a\x80", 0xFFFD},
      {"a cut sequence", "a\xE2\x82", 0xFFFD},
      {"an overlong form", "\xC0\xAF", 0xFFFD},
      {"a surrogate", "\xED\xA0\x80", 0xFFFD},
      {"a value above U+10FFFF", "\xF4\x90\x80\x80", 0xFFFD},
  };
  for (const auto& c : cases) {
    // The output starts as "untouched" so the test can see that a failed conversion writes nothing
    // to it.
    std::string out = "untouched";
    char32_t bad = 0;
    EXPECT_FALSE(cp1252::FromUtf8(c.utf8, out, &bad)) << c.what;
    // Malformed UTF-8 is reported as 0xFFFD, the same character as a typed replacement character.
    EXPECT_EQ(bad, c.bad) << c.what;
    EXPECT_EQ(out, "untouched") << c.what;
  }
}

}  // namespace
