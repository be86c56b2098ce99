// What Open cannot keep of a file: each kind, where it starts, what the finding says
// Save will do, and how the window's list keeps such findings while they apply.
#include "core/unkept_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "support/example_files.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

// The example file with one line replaced, or text added at its end.
std::string Replaced(const std::string& from, const std::string& to) {
  // Only the first place `from` occurs is replaced. A `from` that the example does not hold
  // throws, so a case whose text has drifted from the example fails loudly instead of quietly
  // testing the unchanged file.
  std::string file = kExampleFile;
  const std::size_t at = file.find(from);
  if (at == std::string::npos) throw std::logic_error("not in the example: " + from);
  return file.replace(at, from.size(), to);
}
// The tail goes after every section the example has, so NetSales sections added here come after
// its own entries and are numbered from there on.
std::string Added(const std::string& tail) {
  return kExampleFile + tail;
}

// One parameter: the bytes written as upload.inf, and the findings expected in the order
// FindUnkeptValues returns them. An empty list means the file must give no finding.
struct UnkeptCase {
  const char* name;
  std::string file;
  // Each finding's key and a part of its sentence that says what Save does.
  std::vector<std::pair<std::string, std::string>> findings;
};

// gtest prints a failing parameter with this, so a failure shows the case's name rather than the
// file's bytes, which can run to hundreds of characters or hold a NUL.
void PrintTo(const UnkeptCase& c, std::ostream* os) {
  *os << c.name;
}

// Each parameter gets a fresh TempFolder, so every case's upload.inf stands alone and is removed
// when the case ends.
class UnkeptValues : public ::testing::TestWithParam<UnkeptCase> {
 protected:
  TempFolder folder;
};

// The case's bytes are read through TIniFile and ReadUploadInfo, and FindUnkeptValues gets both
// the file and what was read from it. Keys must match exactly and in order, while a sentence need
// only contain its expected fragment.
TEST_P(UnkeptValues, names_what_open_cannot_keep_and_what_save_does) {
  const std::string path = folder.File("upload.inf");
  WriteBytes(path, GetParam().file);
  TIniFile ini(path);
  const std::vector<UploadFinding> found = FindUnkeptValues(ini, ReadUploadInfo(ini));
  // This is an ASSERT rather than an EXPECT because, with a wrong count, the loop below would
  // index past the expected list.
  ASSERT_EQ(found.size(), GetParam().findings.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    const auto& [key, says] = GetParam().findings[i];
    EXPECT_EQ(found[i].Key, key);
    EXPECT_NE(found[i].Sentence.find(says), std::string::npos) << found[i].Sentence;
    // A finding's page is the one the key table gives its field, so a finding about an unreached
    // NetSales section still lands on page 9 with the entries.
    EXPECT_EQ(found[i].Page, UploadKey(found[i].Field).Page);
    // One plain sentence.
    EXPECT_TRUE(found[i].Sentence.front() >= 'A' && found[i].Sentence.front() <= 'Z');
    EXPECT_EQ(found[i].Sentence.back(), '.') << found[i].Sentence;
    // A full stop followed by a blank would mean a second sentence, so findings join their parts
    // with commas and colons, as the expected fragments show.
    EXPECT_EQ(found[i].Sentence.find(". "), std::string::npos) << found[i].Sentence;
  }
}

// One character over the 20 that the Filename and Version fields let the user type;
// file_name_of_20 shows that 20 itself gives no finding.
const std::string k21(21, 'a');
// A complete second entry, with both ID and Info. With it, the only finding in
// after_a_missing_number is about NetSales_5, whose list ends where NetSales_3 is absent.
const std::string kNetSales2 = "[NetSales_2]\r\nID=GRID-STD\r\nInfo=Standard.\r\n";

// clang-format off
const UnkeptCase kCases[] = {
    {"the_example", kExampleFile, {}},

    // Choices: none of the list's items shows as no item and is written empty.
    {"description_file_of_another_kind",
     Replaced("Additional info=Text file ( extension txt )", "Additional info=PDF file"),
     {{"Additional info", "\"PDF file\" is none of the list's items, so the list shows none, "
                          "and Save will write the key empty"}}},
    {"file_status", Replaced("File Status=Freeware", "File Status=Gratis"),
     {{"File Status", "\"Gratis\" is none"}}},
    {"full_source", Replaced("Full Source=Included", "Full Source=yes"),
     {{"Full Source", "\"yes\" is none"}}},
    {"category", Replaced("Category=Visible Components", "Category=Components"),
     {{"Category", "\"Components\" is none"}}},
    {"choice_in_another_letter_case", Replaced("File Status=Freeware", "File Status=freeWARE"),
     {}},
    {"empty_choice", Replaced("Category=Visible Components", "Category="), {}},
    {"missing_choice", Replaced("Full Source=Included\r\n", ""), {}},
    {"choice_in_windows_1252", Replaced("Category=Visible Components", "Category=Caf\xe9"),
     {{"Category", "\"Caf\xc3\xa9\" is none"}}},

    // Flags: only "Y" ticks a box, and Save writes "N" for anything else.
    {"flag_in_small_letters", Replaced("Delphi 1.0=Y", "Delphi 1.0=y"),
     {{"Delphi 1.0", "\"y\" is neither Y nor N, so the box shows no tick, and Save will write N"}}},
    {"support_yes", Replaced("ZIQ Support=Y", "ZIQ Support=Yes"), {{"ZIQ Support", "\"Yes\""}}},
    {"empty_flag", Replaced("Delphi 3.0=N", "Delphi 3.0="), {}},

    // Values longer than their field lets the user type are kept and written whole.
    {"file_name_of_21", Replaced("Filename=mygrid.zip", "Filename=" + k21),
     {{"Filename", "has 21 characters, more than the 20 this field lets you type: the wizard "
                   "keeps it, and Save will write it, whole"}}},
    {"file_name_of_20", Replaced("Filename=mygrid.zip", "Filename=" + std::string(20, 'a')), {}},
    {"version_of_21", Replaced("Version=1.1", "Version=" + k21), {{"Version", "more than the 20"}}},
    {"replacements_of_41", Replaced("Replacements=mygrid10.zip", "Replacements=" +
                                    std::string(41, 'r')), {{"Replacements", "more than the 40"}}},
    {"file_url_of_101", Replaced("FileURL=", "FileURL=" + std::string(101, 'u')),
     {{"FileURL", "more than the 100"}}},
    {"description_of_251", Replaced("Description=String grid with sorting and column filters.",
                                    "Description=" + std::string(251, 'd')),
     {{"Description", "more than the 250"}}},
    {"other_file_of_41", Replaced("Delphi 3.0=d30free/mygrid3.zip", "Delphi 3.0=" +
                                  std::string(41, 'o')), {{"Delphi 3.0", "more than the 40"}}},

    // Values a read cuts: beyond 255 characters, or at a NUL byte.
    {"note_of_300", Replaced("Note=Free for any use.", "Note=" + std::string(300, 'n')),
     {{"Note", "has 300 characters, more than the 255 a read takes: the wizard shows, and Save "
               "will write, only the first 255"}}},
    {"note_of_255", Replaced("Note=Free for any use.", "Note=" + std::string(255, 'n')), {}},
    {"version_with_a_nul", Replaced("Version=1.1", std::string("Version=1.1\0beta", 16)),
     {{"Version", "holds a NUL byte, where the read stops: the wizard shows, and Save will "
                  "write, only the 3 characters before it"}}},

    // NetSales entries.
    {"id_of_41", Replaced("ID=GRID-PRO", "ID=" + std::string(41, 'i')),
     {{"NetSales_1 ID", "Entry 1 has an ID that has 41 characters, more than the 40 an entry "
                        "keeps: the wizard shows, and Save will write, only the first 40"}}},
    {"id_with_a_nul", Replaced("ID=GRID-PRO", std::string("ID=GRID\0PRO", 11)),
     {{"NetSales_1 ID", "only the 4 characters before it"}}},
    {"entry_without_info", Added("[NetSales_2]\r\nID=GRID-STD\r\n"),
     {{"NetSales_2 Info", "Entry 2 has no Info key, so its description reads as \"Nothing "
                          "more\", which Save will write"}}},
    {"entry_with_empty_info", Added("[NetSales_2]\r\nID=GRID-STD\r\nInfo=\r\n"), {}},
    {"info_of_256", Replaced("Info=Professional edition with printing.",
                             "Info=" + std::string(256, 'p')),
     {{"NetSales_1 Info", "Entry 1 has a description that has 256 characters"}}},

    // NetSales sections the list does not reach are left out.
    {"after_a_missing_number", Added(kNetSales2 + "[NetSales_5]\r\nID=GRID-ENT\r\nInfo=x\r\n"),
     {{"NetSales_5", "This section comes after the end of the NetSales list, which ends where "
                     "NetSales_3 is missing: the wizard does not show it, and Save will leave "
                     "it out"}}},
    {"after_nothing_more", Added("[NetSales_2]\r\nID=nothing more\r\n[NetSales_3]\r\nID=X\r\n"),
     {{"NetSales_3", "ends at NetSales_2 with the ID \"nothing more\""}}},
    {"nothing_more_alone", Added("[NetSales_2]\r\nID=Nothing more\r\nInfo=\r\n"), {}},
    {"nothing_more_with_a_description",
     Added("[NetSales_2]\r\nID=Nothing more\r\nInfo=Enterprise.\r\n"),
     {{"NetSales_2", "This section's ID \"Nothing more\" ends the NetSales list, so its "
                     "description is not read: Save will leave the section out"}}},
    {"section_without_id", Added("[NetSales_2]\r\nInfo=Standard.\r\n[NetSales_3]\r\nID=GRID-ENT\r\n"),
     {{"NetSales_2", "This section has no ID key, which ends the NetSales list"},
      {"NetSales_3", "which ends at NetSales_2, a section without an ID"}}},
    {"sections_in_order_of_number",
     Added("[NetSales_12]\r\nID=A\r\n[NetSales_4]\r\nID=B\r\n[NetSales_3]\r\nID=C\r\n"),
     {{"NetSales_3", "NetSales_2 is missing"}, {"NetSales_4", "NetSales_2 is missing"},
      {"NetSales_12", "NetSales_2 is missing"}}},
    {"section_name_in_small_letters", Added("[netsales_2]\r\nID=GRID-STD\r\nInfo=x\r\n"), {}},
    {"not_a_netsales_number", Added("[NetSales_05]\r\nID=A\r\n[NetSales_x]\r\nID=B\r\n"), {}},
    {"a_huge_number", Added("[NetSales_123456789012345678901]\r\nID=A\r\n"),
     {{"NetSales_123456789012345678901", "NetSales_2 is missing"}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Kinds, UnkeptValues, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Entry 2 lacks Info, so its finding carries NetSaleInfo and NetSaleEntry 1, the entry's
// zero-based place. NetSales_4 lies past the gap at NetSales_3 and belongs to no entry, so it
// carries -1; both findings sit on page 9.
TEST(UnkeptValuesEntries, point_at_their_entry_and_sections_at_none) {
  TempFolder folder;
  const std::string path = folder.File("upload.inf");
  WriteBytes(path, Added("[NetSales_2]\r\nID=GRID-STD\r\n[NetSales_4]\r\nID=X\r\n"));
  TIniFile ini(path);
  const std::vector<UploadFinding> found = FindUnkeptValues(ini, ReadUploadInfo(ini));
  // The two findings come in file order: entry 2's Info first, then the unreached section.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].Field, UploadField::NetSaleInfo);
  EXPECT_EQ(found[0].NetSaleEntry, 1);
  EXPECT_EQ(found[0].Page, 9);
  EXPECT_EQ(found[1].Field, UploadField::NetSaleID);
  EXPECT_EQ(found[1].NetSaleEntry, -1);
  EXPECT_EQ(found[1].Page, 9);
}

// The uploader's values have their own search. An author name of 81 characters, one over 80, gives
// one finding on page 1, while FindUnkeptValues, which covers the upload's values, stays silent
// about it.
TEST(UnkeptValuesUploader, names_the_uploader_values_the_profile_cannot_keep) {
  TempFolder folder;
  const std::string path = folder.File("upload.inf");
  WriteBytes(path, Replaced("Author name=A. Sample", "Author name=" + std::string(81, 'a')));
  TIniFile ini(path);
  const std::vector<UploadFinding> found = FindUnkeptUploaderValues(ini);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Field, UploadField::AuthorName);
  EXPECT_EQ(found[0].Page, 1);
  EXPECT_NE(found[0].Sentence.find("more than the 80"), std::string::npos) << found[0].Sentence;
  // The upload's own findings leave the section alone: Open does not read it.
  EXPECT_TRUE(FindUnkeptValues(ini, ReadUploadInfo(ini)).empty());
}

// The findings of an Open, as the window keeps them while the person changes fields.
TEST(UnkeptValuesStillApplying, a_finding_goes_once_its_value_changes) {
  // The upload as Open read it for the three findings below: no list item for Additional info, and
  // a second NetSales entry whose Info is "Nothing more", the text an entry without an Info key
  // reads as.
  UploadInfo opened = ExampleUploadInfo();
  opened.AdditionalInfo = "";  // what a list without an item gives
  opened.NetSales.push_back({"GRID-STD", "Nothing more"});
  // Each finding keeps its field, page, key, entry index and rule. StillApplying receives these
  // together with the opened and the current upload.
  const std::vector<UploadFinding> atOpen = {
      {UploadField::AdditionalInfo, 4, "Additional info", "A.", -1, FindingSeverity::Warning,
       "choice-not-an-item"},
      {UploadField::NetSaleInfo, 9, "NetSales_2 Info", "B.", 1, FindingSeverity::Warning,
       "value-cut"},
      {UploadField::NetSaleID, 9, "NetSales_5", "C.", -1, FindingSeverity::Warning,
       "netsales-section-not-reached"},
  };
  // Reduces StillApplying's result to its keys, in the order given.
  auto keys = [&](const UploadInfo& now) {
    std::vector<std::string> applying;
    for (const UploadFinding& f : StillApplying(atOpen, opened, now)) applying.push_back(f.Key);
    return applying;
  };
  const std::vector<std::string> all = {"Additional info", "NetSales_2 Info", "NetSales_5"};
  UploadInfo now = opened;
  EXPECT_EQ(keys(now), all);
  // Changes elsewhere, including entry 1's Info, leave every finding in place, because each
  // finding follows only its own field and entry.
  now.FileName = "other.zip";  // another field
  now.NetSales[0].Info = "Other.";
  EXPECT_EQ(keys(now), all);

  // Any value other than the opened empty one drops the Additional info finding.
  now.AdditionalInfo = "HTML file ( extension htm )";
  EXPECT_EQ(keys(now), (std::vector<std::string>{"NetSales_2 Info", "NetSales_5"}));
  // Entry 2's Info now differs from the opened "Nothing more", so its finding goes; the finding
  // with entry index 1 follows that entry alone.
  now.NetSales[1].Info = "Standard.";
  EXPECT_EQ(keys(now), std::vector<std::string>{"NetSales_5"});
  // With no entries left, NetSales_5 still applies, because its finding has entry -1 and is tied
  // to no entry's value.
  now.NetSales.clear();
  EXPECT_EQ(keys(now), std::vector<std::string>{"NetSales_5"});
  // Changed back, the value is again the one Open could not keep.
  now.AdditionalInfo = "";
  // Additional info is back to its opened value, so its finding returns, ahead of NetSales_5 as at
  // Open. Entry 2 no longer exists, so its finding does not return.
  EXPECT_EQ(keys(now), (std::vector<std::string>{"Additional info", "NetSales_5"}));
}

// Check findings keep their order, and each file finding goes after the check findings of its own
// page. File findings keep their order within a page, and pages with file findings only take their
// place by number. Trace: page 1 gives c1; page 2 gives c2a, c2b, f2, f2b; page 4 gives f4; page 9
// gives c9, f9; page 10 gives f10.
TEST(UnkeptValuesMerged, go_on_their_page_after_the_checks_own_findings) {
  auto finding = [](int page, const char* key) {
    return UploadFinding{UploadField::FileName, page, key, "S.", -1, FindingSeverity::Problem, "r"};
  };
  const std::vector<UploadFinding> check = {finding(1, "c1"), finding(2, "c2a"), finding(2, "c2b"),
                                            finding(9, "c9")};
  const std::vector<UploadFinding> file = {finding(9, "f9"), finding(2, "f2"), finding(4, "f4"),
                                           finding(2, "f2b"), finding(10, "f10")};
  std::vector<std::string> keys;
  for (const UploadFinding& f : WithFileFindings(check, file)) keys.push_back(f.Key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"c1", "c2a", "c2b", "f2", "f2b", "f4", "c9", "f9", "f10"}));
  keys.clear();
  // Without check findings, the file's findings come sorted by page, with f2 still ahead of f2b as
  // given.
  for (const UploadFinding& f : WithFileFindings({}, file)) keys.push_back(f.Key);
  EXPECT_EQ(keys, (std::vector<std::string>{"f2", "f2b", "f4", "f9", "f10"}));
}

}  // namespace
