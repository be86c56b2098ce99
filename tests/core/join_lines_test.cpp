/*
 * Checks JoinLines against a table of cases. Lines are joined by one space unless one side already
 * has a space at the joint. Empty lines add no text and no joint of their own. The value is cut at
 * kMaxValueLength.
 */
#include "core/join_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct JoinCase {
  const char* what;
  TStrings lines;
  std::string value;
};

// Lengths around the 255-character cut: 250 leaves room for a joint and four characters, 254 for
// the joint alone, 255 for nothing more.
const std::string k250(250, 'a');
const std::string k254(254, 'b');
const std::string k255(255, 'c');

// For example, 250 characters, a joint and "defghij" make 258, so the last three characters fall
// off and " defg" remains.
const JoinCase kJoinCases[] = {
    {"no lines give the empty value", {}, ""},
    {"one line stands alone", {"abc"}, "abc"},
    {"two lines of text get one space", {"abc", "def"}, "abc def"},
    {"every joint gets its space", {"Fast", "grid", "control"}, "Fast grid control"},
    {"the cut falls inside a line", {k250, "defghij"}, k250 + " defg"},
    {"the cut falls right after a joint", {k254, "xyz"}, k254 + " "},
    {"a full first line leaves no room", {k255, "more", "lines"}, k255},
    {"a line ending in a space needs no joint", {"wrapped ", "here"}, "wrapped here"},
    {"a line beginning with a space needs no joint", {"wrapped", " here"}, "wrapped here"},
    {"spaces at a joint are all kept", {"two  ", "  more"}, "two    more"},
    {"an empty line parts two texts by one space", {"abc", "", "def"}, "abc def"},
    {"empty lines part two texts by one space", {"abc", "", "", "def"}, "abc def"},
    {"an empty line after a space adds none", {"abc ", "", "def"}, "abc def"},
    {"an empty first line adds no joint", {"", "abc"}, "abc"},
    {"an empty last line adds no joint", {"abc", ""}, "abc"},
    {"only empty lines give the empty value", {"", ""}, ""},
    {"a line of blanks is text", {"abc", "  ", "def"}, "abc  def"},
    {"a memo wrapped at spaces joins back as typed",
     {"String grid with ", "sorting and column ", "filters."},
     "String grid with sorting and column filters."},
};

TEST(JoinLines, joins_lines_by_the_table_of_joints_and_cuts) {
  for (const JoinCase& c : kJoinCases) {
    // The copy lets the test check that JoinLines leaves its input lines as they were.
    const TStrings before = c.lines;
    EXPECT_EQ(JoinLines(c.lines), c.value) << c.what;
    EXPECT_EQ(c.lines, before) << c.what;
  }
}

TEST(JoinLines, never_gives_more_than_255_characters) {
  // Ten lines of 100 would join to 1009 characters; exactly kMaxValueLength of them remain.
  const TStrings lines(10, std::string(100, 'x'));
  EXPECT_EQ(JoinLines(lines).size(), kMaxValueLength);
}

}  // namespace
