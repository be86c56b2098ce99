// Files the reader meets that no writer of ours made: each shows one thing it survives,
// giving every key that is there and the default for every key that is not.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/ini_text.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

using namespace std::string_literals;

// expected holds what ReadString returns with "(default)" as its default, so "(default)" means the
// key was not found.
struct Lookup {
  std::string section, key, expected;  // read with the default "(default)"
};

// what labels the case in failure messages.
struct BadFile {
  const char* what;
  std::string bytes;
  std::vector<Lookup> lookups;
};

// The fixed seed gives the same garbage on every run with one standard library. mt19937's output
// is fixed by the standard, but uniform_int_distribution's mapping is left to the implementation.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(random));
  return bytes;
}

const std::string kOneMiB(1 << 20, 'x');

// Values are cut to 255 characters and key names to 127. A NUL ends a name or value, so "[S\0]" is
// no section S and "b\0c" reads as "b". The s suffix keeps those NULs in the literal. Names match
// regardless of case, and the first duplicate key or section wins, with the whole first section
// taking precedence. Keys ahead of every section are in none, while "[]" makes a section with an
// empty name. Lines without = and comment lines, even indented ones, give no key.
std::vector<BadFile> BadFiles() {
  return {
      {"an empty file", "", {{"S", "K", "(default)"}}},
      {"binary garbage", RandomBytes(1 << 16, 7), {{"S", "K", "(default)"}}},
      {"binary garbage before a good section",
       RandomBytes(1 << 16, 8) + "\r\n[Good]\r\nKey=found\r\n",
       {{"Good", "Key", "found"}, {"Good", "Other", "(default)"}}},
      {"NUL bytes in names and lines",
       "[S\0]\r\nK\0=a\r\n\0\0\0\r\n[T]\r\nK=b\0c\r\n"s,
       {{"S", "K", "(default)"}, {"T", "K", "b"}}},
      {"LF line ends", "[S]\nA=1\nB=2\n", {{"S", "A", "1"}, {"S", "B", "2"}}},
      {"CR line ends", "[S]\rA=1\rB=2\r", {{"S", "A", "1"}, {"S", "B", "2"}}},
      {"mixed line ends", "[S]\r\r\nA=1\n\rB=2\r\n", {{"S", "A", "1"}, {"S", "B", "2"}}},
      {"no final line break", "[S]\r\nA=1", {{"S", "A", "1"}}},
      {"lines without =",
       "[S]\r\njust words\r\nA=1\r\n",
       {{"S", "just words", "(default)"}, {"S", "A", "1"}}},
      {"comment lines",
       "[S]\r\n;A=hidden\r\n  ;B=hidden\r\nA=1\r\n",
       {{"S", "A", "1"}, {"S", ";A", "(default)"}, {"S", "B", "(default)"}}},
      {"a section header without ]",
       "[S\r\nA=1\r\n[T]\r\nA=2\r\n",
       {{"S", "A", "(default)"}, {"T", "A", "2"}}},
      {"an empty section name", "[]\r\nA=1\r\n", {{"", "A", "1"}}},
      {"a lone ]", "]\r\n[S]\r\nA=1\r\n", {{"S", "A", "1"}}},
      {"a key with an empty name", "[S]\r\n=1\r\n", {{"S", "", "1"}}},
      {"keys ahead of every section",
       "A=1\r\n[S]\r\nB=2\r\n",
       {{"", "A", "(default)"}, {"S", "B", "2"}}},
      {"a 1 MiB line", "[S]\r\n" + kOneMiB + "\r\nA=1\r\n", {{"S", "A", "1"}}},
      {"a 1 MiB value",
       "[S]\r\nA=" + kOneMiB + "\r\nB=2\r\n",
       {{"S", "A", std::string(255, 'x')}, {"S", "B", "2"}}},
      {"a 1 MiB key name", "[S]\r\n" + kOneMiB + "=1\r\n", {{"S", std::string(127, 'x'), "1"}}},
      {"duplicate keys: the first wins", "[S]\r\nA=1\r\na=2\r\n", {{"S", "A", "1"}}},
      {"duplicate sections: the first wins whole",
       "[S]\r\nA=1\r\n[s]\r\nA=2\r\nB=3\r\n",
       {{"S", "A", "1"}, {"S", "B", "(default)"}}},
      {"a section after a duplicate is read", "[S]\r\n[S]\r\n[T]\r\nA=1\r\n", {{"T", "A", "1"}}},
  };
}

// One path is rewritten for each case, and a new accessor reads it. The key is cut to 20
// characters in messages so that a 1 MiB name stays out of them.
TEST(IniFileBadInput, the_reader_survives_each_bad_file_and_gives_defaults) {
  TempFolder folder;
  const std::string path = folder.File("bad.ini");
  for (const BadFile& file : BadFiles()) {
    WriteBytes(path, file.bytes);
    TIniFile ini(path);
    for (const Lookup& l : file.lookups) {
      EXPECT_EQ(ini.ReadString(l.section, l.key, "(default)"), l.expected)
          << file.what << ": [" << l.section << "] " << l.key.substr(0, 20);
    }
  }
}

// Works on IniText alone: it sets a key in the existing section S and then in a new section, and
// each step's edited bytes feed the next. Finding "written" in lower case shows that the written
// key is found regardless of case.
TEST(IniFileBadInput, a_key_set_in_a_bad_file_reads_back) {
  for (const BadFile& file : BadFiles()) {
    std::string bytes = file.bytes;
    for (const char* section : {"S", "New section"}) {
      ini::IniText text;
      text.Assign(std::move(bytes));
      bytes = text.Edited(text.PlanWrite(section, "Written", "yes"));
    }
    ini::IniText text;
    text.Assign(bytes);
    for (const char* section : {"S", "New section"}) {
      std::string value;
      EXPECT_TRUE(text.Find(section, "written", value) && value == "yes")
          << file.what << ": [" << section << "]";
    }
  }
}

TEST(IniFileBadInput, a_missing_file_gives_every_default) {
  TempFolder folder;
  TIniFile ini(folder.File("missing.ini"));
  EXPECT_EQ(ini.ReadString("S", "K", "(default)"), "(default)");
  // Reading a missing file creates none.
  EXPECT_FALSE(std::filesystem::exists(folder.File("missing.ini")));
}

TEST(IniFileBadInput, a_10_mib_line_is_read_past) {
  TempFolder folder;
  const std::string path = folder.File("long.ini");
  // The value is 10 MiB (10 << 20 bytes). Its first 255 bytes are the value, and the key after it
  // must still be found.
  WriteBytes(path, "[S]\r\nA=" + std::string(10 << 20, 'y') + "\r\nB=2\r\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString("S", "A", ""), std::string(255, 'y'));
  EXPECT_EQ(ini.ReadString("S", "B", ""), "2");
}

}  // namespace
