/*
 * Checks the INI accessor and the text layer beneath it: which bytes writes produce, which values
 * reads give, and which writes are refused. Writes go through a WholeFileSave, whose Ini()
 * accessor takes the keys and whose Commit writes the file. The result is compared byte for byte
 * with the example files and read back through a fresh TIniFile opened by path, which can only
 * read. IniText is driven directly too: PlanWrite makes an edit that Append adds on or Edited
 * gives as new bytes for Assign. Tables set out where sections and keys land, how names and values
 * are read, and which names or values throw IniWriteError without changing the file.
 */
#include "core/ini_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/ini_text.h"
#include "core/whole_file_save.h"
#include "support/example_files.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

struct KeyWrite {
  std::string section;
  std::string key;
  std::string value;
};

// The example's keys in the order they are written.
std::vector<KeyWrite> ExampleWrites() {
  // The fixed keys come before the net-sales keys. Order matters because new sections and keys go
  // at the end, and the byte-for-byte compare depends on that.
  std::vector<KeyWrite> writes;
  for (const ExampleKey& k : kExampleFixedKeys) writes.push_back({k.section, k.key, k.value});
  for (const ExampleKey& k : kExampleNetSalesKeys) writes.push_back({k.section, k.key, k.value});
  return writes;
}
const std::vector<KeyWrite> kExampleInfoFile = ExampleWrites();

// Files are written whole: every key through the accessor of a whole-file save.
void SaveWhole(const std::string& path, const std::vector<KeyWrite>& writes) {
  WholeFileSave save(path);
  for (const KeyWrite& w : writes) save.Ini().WriteString(w.section, w.key, w.value);
  save.Commit();
}

TEST(IniFile, writing_the_example_keys_gives_the_example_file_byte_for_byte) {
  TempFolder folder;
  const std::string path = folder.File("mygrid.inf");
  SaveWhole(path, kExampleInfoFile);
  // The save's bytes must equal the example file exactly, line ends included.
  EXPECT_EQ(ReadBytes(path), kExampleFile);

  TIniFile ini(path);
  for (const KeyWrite& w : kExampleInfoFile) {
    // The section and key are streamed into a failure message to name the key that differs.
    EXPECT_EQ(ini.ReadString(w.section, w.key, "missing"), w.value) << w.section << w.key;
  }
}

TEST(IniFile, writing_the_profile_keys_gives_the_example_profile_byte_for_byte) {
  TempFolder folder;
  const std::string path = folder.File("uploader.ini");
  std::vector<KeyWrite> profile;
  // Only the Uploader section is kept, in the example's order, to build the profile file.
  for (const KeyWrite& w : kExampleInfoFile) {
    if (w.section == "Uploader") profile.push_back(w);
  }
  SaveWhole(path, profile);
  EXPECT_EQ(ReadBytes(path), kExampleProfile);
}

TEST(IniFile, opening_reads_and_writes_nothing) {
  TempFolder folder;
  const std::string path = folder.File("later.ini");
  TIniFile ini(path);
  // The path is kept as given even though no file exists yet.
  EXPECT_EQ(ini.FileName(), path);
  EXPECT_FALSE(std::filesystem::exists(path));
  WriteBytes(path, "[S]\r\nK=written after opening\r\n");
  // The file is written after the accessor is made and is still seen, so reading happens no
  // earlier than ReadString.
  EXPECT_EQ(ini.ReadString("S", "K", ""), "written after opening");
}

TEST(IniFile, a_path_with_a_nul_byte_reads_nothing_of_the_file_its_first_part_names) {
  TempFolder folder;
  const std::string cut = folder.File("upload.inf");
  WriteBytes(cut, "[S]\r\nK=old\r\n");
  // The std::string keeps the NUL and ".bak", but a C file call would stop at the NUL and open
  // upload.inf. Getting the default shows that the shorter name is not read.
  TIniFile ini(cut + std::string("\0.bak", 5));
  EXPECT_EQ(ini.ReadString("S", "K", "default"), "default");
}

// A file is written only whole: an accessor opened on it refuses every write.
TEST(IniFile, an_accessor_opened_by_path_only_reads) {
  TempFolder folder;
  const std::string path = folder.File("read only.ini");
  // The loop runs with the file present and then absent, so both kinds of refusal are checked.
  for (const bool exists : {true, false}) {
    if (exists) WriteBytes(path, "[S]\r\nK=old\r\n");
    TIniFile ini(path);
    try {
      ini.WriteString("S", "K", "new");
      ADD_FAILURE() << "the write went through";
    } catch (const IniWriteError& error) {
      // The message names the path that was refused.
      EXPECT_STREQ(error.what(), ("Unable to write to " + path).c_str());
    }
    EXPECT_EQ(ini.ReadString("S", "K", "none"), exists ? "old" : "none");
    // A refused write leaves the file's bytes as they were, or the file still absent.
    if (exists)
      EXPECT_EQ(ReadBytes(path), "[S]\r\nK=old\r\n");
    else
      EXPECT_FALSE(std::filesystem::exists(path));
    // Removing the file lets the second pass start with no file.
    std::filesystem::remove(path);
  }
}

struct PlacementCase {
  const char* what;
  std::string before;
  KeyWrite write;
  std::string after;
};

// New sections go at the end with no blank line. A new key goes after its section's last key,
// before the blank lines that end it, and into the first of two same-named sections. An existing
// key keeps its place and gets its whole new value, even past 255 characters and a NUL. Names lose
// the blanks around them, but values keep theirs. A missing final line break is added before
// appending. New lines end in CRLF, while the rest of the file keeps its own line ends. Writing a
// value that is already there changes nothing.
const PlacementCase kPlacementCases[] = {
    {"a new section goes at the end with no blank line",
     "[A]\r\nk=1\r\n",
     {"B", "k", "2"},
     "[A]\r\nk=1\r\n[B]\r\nk=2\r\n"},
    {"a new key goes at the end of its section, not of the file",
     "[A]\r\nk=1\r\n[B]\r\nk=2\r\n",
     {"a", "n", "x"},
     "[A]\r\nk=1\r\nn=x\r\n[B]\r\nk=2\r\n"},
    {"a new key goes before the blank lines that end its section",
     "[A]\r\nk=1\r\n\r\n[B]\r\n",
     {"A", "n", "x"},
     "[A]\r\nk=1\r\nn=x\r\n\r\n[B]\r\n"},
    {"an existing key keeps its place and takes the new value",
     "[A]\r\nk=1\r\nm=2\r\n",
     {"A", "K", "new value"},
     "[A]\r\nk=new value\r\nm=2\r\n"},
    {"a value is replaced whole, also past 255 characters and a NUL",
     "[A]\r\nk=" + std::string(300, 'v') + std::string(1, '\0') + "tail\r\nm=2\r\n",
     {"A", "k", "short"},
     "[A]\r\nk=short\r\nm=2\r\n"},
    {"an empty value is written as the key and =", "", {"A", "k", ""}, "[A]\r\nk=\r\n"},
    {"names are written without the blanks around them",
     "",
     {"  A ", "\tk  ", " v "},
     "[A]\r\nk= v \r\n"},
    {"a last line without a line break gets one before a new key",
     "[A]\r\nk=1",
     {"A", "n", "x"},
     "[A]\r\nk=1\r\nn=x\r\n"},
    {"a last line without a line break gets one before a new section",
     "[A]\r\nk=1",
     {"B", "n", "x"},
     "[A]\r\nk=1\r\n[B]\r\nn=x\r\n"},
    {"a last section header without a line break gets one",
     "[A]",
     {"A", "n", "x"},
     "[A]\r\nn=x\r\n"},
    {"the line ends of the rest of a file are kept",
     "[A]\nk=1\n[B]\rm=2\r",
     {"A", "n", "x"},
     "[A]\nk=1\nn=x\r\n[B]\rm=2\r"},
    {"comments and other lines stay where they are",
     "; note\r\n[A]\r\nk=1\r\n; about B\r\n[B]\r\n",
     {"A", "k", "2"},
     "; note\r\n[A]\r\nk=2\r\n; about B\r\n[B]\r\n"},
    {"a key goes to the first of two sections of one name",
     "[A]\r\nk=1\r\n[A]\r\nk=2\r\n",
     {"A", "n", "x"},
     "[A]\r\nk=1\r\nn=x\r\n[A]\r\nk=2\r\n"},
    {"the same value again changes nothing", "[A]\nk=1\n", {"A", "k", "1"}, "[A]\nk=1\n"},
};

// Makes a write on the bytes of a file as the accessor does: an edit that only adds
// lines at the end indexes just those lines, any other indexes the file anew.
void Write(ini::IniText& text, const KeyWrite& w) {
  // Names are trimmed with NormalName, as the accessor trims them, so "  A " is written as [A].
  const ini::TextEdit edit =
      text.PlanWrite(ini::NormalName(w.section), ini::NormalName(w.key), w.value);
  // Append indexes only the added lines, while a change inside the text needs Edited bytes and a
  // full re-index through Assign.
  if (text.IsAppend(edit))
    text.Append(edit);
  else
    text.Assign(text.Edited(edit));
}

std::string ValueIn(const ini::IniText& text, const std::string& section, const std::string& key) {
  // "?" is a value that no table case expects, and Find's result is ignored.
  std::string value = "?";
  text.Find(ini::NormalName(section), ini::NormalName(key), value);
  return value;
}

TEST(IniFile, writes_place_sections_and_keys_by_the_table) {
  for (const PlacementCase& c : kPlacementCases) {
    ini::IniText text;
    text.Assign(c.before);
    Write(text, c.write);
    EXPECT_EQ(text.Bytes(), c.after) << c.what;
    EXPECT_EQ(ValueIn(text, c.write.section, c.write.key), c.write.value) << c.what;
    // The index kept after the write is the one a fresh reader builds from the bytes.
    Write(text, {c.write.section, "later", "y"});
    ini::IniText fresh;
    fresh.Assign(text.Bytes());
    EXPECT_EQ(ValueIn(fresh, c.write.section, "later"), "y") << c.what;
  }
}

TEST(IniFile, appends_and_rewrites_mixed_keep_every_key) {
  TempFolder folder;
  const std::string path = folder.File("mixed.ini");
  {
    WholeFileSave save(path);
    // The pairs (i%3, i%7) repeat every 21 writes, so keys 0 to 18 are overwritten by i+21 and the
    // rest are written once.
    for (int i = 0; i < 40; ++i) {
      // Sections written in turn: most writes land in a section that is not the last.
      save.Ini().WriteString("S" + std::to_string(i % 3), "K" + std::to_string(i % 7),
                             std::to_string(i));
    }
    save.Commit();
  }
  TIniFile fresh(path);
  for (int i = 0; i < 40; ++i) {
    // Finds the last j with the same section and key. For example, i = 5 gives section 2 and key
    // 5, and j = 26 matches, so "26" is expected.
    const std::string expected = [&] {
      for (int j = 39; j >= 0; --j) {
        if (j % 3 == i % 3 && j % 7 == i % 7) return std::to_string(j);
      }
      return std::string();
    }();
    EXPECT_EQ(fresh.ReadString("S" + std::to_string(i % 3), "K" + std::to_string(i % 7), ""),
              expected);
  }
}

struct ReadCase {
  const char* what;
  std::string file;
  const char* section;
  std::string key;
  std::string expected;  // read with the default "(default)"
};

// 130 characters, longer than the 127 kept.
const std::string kLongName(130, 'n');

// Only A to Z fold, so C4 and E4 differ. Blanks around names go but the value's stay, and quotes
// stay too. The value is everything after the first =, and an empty value is not the default. A
// section name runs to the last ], and names are cut to 127, so a lookup with extra characters
// past 127 still matches.
const ReadCase kReadCases[] = {
    {"names match without regard to case", "[Sec]\r\nKey=v\r\n", "sEC", "KEY", "v"},
    {"only A to Z are folded", "[S]\r\n\xC4=v\r\n", "S", "\xE4", "(default)"},
    {"blanks around names are ignored", " \t[ S ]\t\r\n  K \t= v\r\n", "S", "K", " v"},
    {"the value is not trimmed", "[S]\r\nK=  v  \r\n", "S", "K", "  v  "},
    {"quotes are kept", "[S]\r\nK=\"v\"\r\n", "S", "K", "\"v\""},
    {"the value is all after the first =", "[S]\r\nK==a=b\r\n", "S", "K", "=a=b"},
    {"an empty value is empty, not the default", "[S]\r\nK=\r\n", "S", "K", ""},
    {"a missing key gives the default", "[S]\r\nK=v\r\n", "S", "L", "(default)"},
    {"a missing section gives the default", "[S]\r\nK=v\r\n", "T", "K", "(default)"},
    {"a key of another section is not found", "[S]\r\n[T]\r\nK=v\r\n", "S", "K", "(default)"},
    {"a value is cut to 255", "[S]\r\nK=" + std::string(300, 'x') + "\r\n", "S", "K",
     std::string(255, 'x')},
    {"a NUL ends the value", std::string("[S]\r\nK=ab\0cd\r\n", 14), "S", "K", "ab"},
    {"key names are cut to 127", "[S]\r\n" + kLongName + "=v\r\n", "S",
     std::string(127, 'n') + "xyz", "v"},
    {"section names are cut to 127", "[" + kLongName + "]\r\nK=v\r\n", kLongName.c_str(), "K", "v"},
    {"a key ahead of every section is in none", "K=v\r\n[S]\r\n", "S", "K", "(default)"},
    {"a section name runs to the last ]", "[a]b]\r\nK=v\r\n", "a]b", "K", "v"},
};

TEST(IniFile, reads_keys_by_the_table) {
  TempFolder folder;
  for (const ReadCase& c : kReadCases) {
    const std::string path = folder.File("read.ini");
    // One path is rewritten for each case, and each read uses a new accessor.
    WriteBytes(path, c.file);
    EXPECT_EQ(TIniFile(path).ReadString(c.section, c.key, "(default)"), c.expected) << c.what;
  }
}

TEST(IniFile, long_names_are_cut_to_127_on_writing) {
  TempFolder folder;
  const std::string path = folder.File("names.ini");
  WholeFileSave save(path);
  save.Ini().WriteString(std::string(200, 's'), std::string(200, 'k'), "v");
  // Folding case and cutting the 150-character lookup name to 127 makes it match the stored name.
  EXPECT_EQ(save.Ini().ReadString(std::string(127, 'S'), std::string(150, 'K'), ""), "v");
  save.Commit();
  // Only the first 127 characters of each name reach the file.
  EXPECT_EQ(ReadBytes(path),
            "[" + std::string(127, 's') + "]\r\n" + std::string(127, 'k') + "=v\r\n");
}

// Values of Windows-1252 characters but CR and LF, rich in what an INI reader might
// mistake: blanks at the ends, quotes, ";", "=", "[" and "]".
std::string RandomValue(std::mt19937& random) {
  // sizeof includes the closing NUL, so the distribution's upper bound at sizeof - 2 picks only
  // the eight real characters.
  static const char kTricky[] = " \t\"';=[]";
  // Lengths run to 300, so some values pass the 255 cut.
  std::uniform_int_distribution<int> length(0, 300);
  // Drawing from 1 to 255 leaves out NUL, which would end the value.
  std::uniform_int_distribution<int> byte(1, 255);
  std::uniform_int_distribution<int> tricky(0, sizeof kTricky - 2);
  std::bernoulli_distribution pickTricky(0.3);
  std::string value(static_cast<std::size_t>(length(random)), ' ');
  for (char& c : value) {
    int b = pickTricky(random) ? kTricky[tricky(random)] : byte(random);
    while (b == '\r' || b == '\n') b = byte(random);
    c = static_cast<char>(b);
  }
  return value;
}

TEST(IniFile, every_value_written_reads_back_unchanged_up_to_255_characters) {
  TempFolder folder;
  const std::string path = folder.File("roundtrip.ini");
  // A fixed seed makes the 2000 values the same on each run.
  std::mt19937 random(20240611);
  std::vector<std::string> values;
  for (int i = 0; i < 2000; ++i) values.push_back(RandomValue(random));
  // The first six values are fixed to the cases most likely to be misread, including the empty
  // value.
  values[0] = "  both ends  ";
  values[1] = "\"quoted\"";
  values[2] = "[looks like a section]";
  values[3] = ";looks like a comment";
  values[4] = "=";
  values[5] = "";

  // There are 100 keys to a section, so 2000 values fill 20 sections.
  auto section = [](std::size_t i) { return "Section " + std::to_string(i / 100); };
  auto key = [](std::size_t i) { return "Key" + std::to_string(i); };
  {
    WholeFileSave save(path);
    TIniFile& ini = save.Ini();
    for (std::size_t i = 0; i < values.size(); ++i) {
      ini.WriteString(section(i), key(i), values[i]);
    }
    // Overwriting some keys rewrites the file around them.
    for (std::size_t i = 0; i < values.size(); i += 97) {
      values[i] = RandomValue(random);
      ini.WriteString(section(i), key(i), values[i]);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      // The reads come before Commit, through the save's own accessor, and values over 255
      // characters read back cut.
      ASSERT_EQ(ini.ReadString(section(i), key(i), "?"), values[i].substr(0, 255)) << i;
    }
    save.Commit();
  }
  TIniFile ini(path);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // A fresh accessor opened by path must read the committed file the same way.
    ASSERT_EQ(ini.ReadString(section(i), key(i), "?"), values[i].substr(0, 255)) << i;
  }
}

struct RefusedCase {
  const char* what;
  std::string section;
  std::string key;
  std::string value;
};

// Each of these would read back as something else: a line break or NUL would end the value or name
// early, = would split the key, and a leading ; or [ would read as a comment or a section.
const RefusedCase kRefusedCases[] = {
    {"a line feed in a value", "S", "K", "a\n[Evil]"},
    {"a carriage return in a value", "S", "K", "a\rEvil=1"},
    {"a NUL in a value", "S", "K", std::string("a\0b", 3)},
    {"a line break in a section name", "S]\r\n[T", "K", "v"},
    {"a NUL in a section name", std::string("S\0", 2), "K", "v"},
    {"a line break in a key name", "S", "K\nEvil", "v"},
    {"a NUL in a key name", "S", std::string("K\0", 2), "v"},
    {"a key name holding =", "S", "a=b", "v"},
    {"a key name that reads as a comment", "S", " ;K", "v"},
    {"a key name that reads as a section", "S", "[T", "v]"},
};

TEST(IniFile, a_name_or_value_that_would_not_read_back_is_refused_and_writes_nothing) {
  TempFolder folder;
  const std::string path = folder.File("refused.ini");
  const std::string before = "[S]\r\nK=old\r\n";
  for (const RefusedCase& c : kRefusedCases) {
    // Each case starts from the same file.
    WriteBytes(path, before);
    {
      WholeFileSave save(path);
      try {
        save.Ini().WriteString(c.section, c.key, c.value);
        ADD_FAILURE() << c.what << " was written";
      } catch (const IniWriteError& error) {
        EXPECT_STREQ(error.what(), ("Unable to write to " + path).c_str()) << c.what;
      }
      // The save's accessor does not show the file's old K, so "none" shows that the refused write
      // left nothing behind.
      EXPECT_EQ(save.Ini().ReadString("S", "K", "none"), "none") << c.what;
    }
    // The save is dropped without Commit, and the file keeps its old bytes.
    EXPECT_EQ(ReadBytes(path), before) << c.what;
  }
}

}  // namespace
