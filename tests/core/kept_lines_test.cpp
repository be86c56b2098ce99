// What an opened file holds that no field reads: written back where it stood.
#include "core/kept_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/net_sales.h"
#include "core/unkept_values.h"
#include "core/upload_info.h"
#include "core/whole_file_save.h"
#include "support/example_files.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

// The text with each piece put in front of the first place its mark stands.
std::string With(std::string text, const std::vector<std::pair<std::string, std::string>>& pieces) {
  // Pieces go in one after another, so a later mark is searched for in text that already holds the
  // earlier pieces.
  for (const auto& [mark, piece] : pieces) {
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) ADD_FAILURE() << "no " << mark;
    text.insert(at, piece);
  }
  return text;
}

// The text without these pieces, each taken out where it first stands.
std::string Without(std::string text, const std::vector<std::string>& pieces) {
  for (const std::string& piece : pieces) {
    // Only the first occurrence is taken out; a piece that is not found is reported and the text
    // stays as it was.
    const std::size_t at = text.find(piece);
    if (at == std::string::npos) {
      ADD_FAILURE() << "no " << piece;
    } else {
      text.erase(at, piece.size());
    }
  }
  return text;
}

struct OpenedFile {
  const char* name;
  std::string opened;
  // An empty value skips the exact comparison, as for the LF file, whose save is checked only
  // through its kept lines.
  std::string saved;
  std::vector<std::string> kept;  // the lines kept, as the saved file holds them
  // Optional change applied to the read info before saving, to see kept lines follow their entry.
  std::function<void(UploadInfo&)> change = nullptr;
};

// Lets googletest print a parameter by its name instead of its bytes.
void PrintTo(const OpenedFile& file, std::ostream* out) {
  *out << file.name;
}

const std::string kExample = kExampleFile;

// A kept key goes after the program's keys of its section, just before the next section the
// program writes. A section the program does not write moves to the end of the file, and a comment
// in front of the first section stays there.
std::vector<OpenedFile> OpenedFiles() {
  // The fourth case drops a second Version key and the repeated ZIQ Support and NetSales_1
  // sections with all they hold, even their own key B, while [build] and [Build] are both kept.
  // The fifth writes the profile's Uploader keys and keeps only Phone.
  return {
      {"only_the_wizards_keys_in_its_order", kExample, kExample, {}},
      {"a_comment_an_own_key_an_own_section_and_a_key_of_versions_available",
       With(kExample, {{"[ZIQ upload]", "; hand-edited\r\n"},
                       {"Version=1.1", "Price=25 EUR\r\n"},
                       {"[ZIQ Support]", "[Build]\r\nCompiler=dcc32\r\n"},
                       {"Delphi 1.0=\r\n", "Delphi 4.0=d40/mygrid4.zip\r\n"}}),
       With(kExample, {{"[ZIQ upload]", "; hand-edited\r\n"},
                       {"[ZIQ Support]", "Price=25 EUR\r\n"},
                       {"[Uploader]", "Delphi 4.0=d40/mygrid4.zip\r\n"}}) +
           "[Build]\r\nCompiler=dcc32\r\n",
       {"; hand-edited\r\n", "Price=25 EUR\r\n", "Delphi 4.0=d40/mygrid4.zip\r\n",
        "[Build]\r\nCompiler=dcc32\r\n"}},
      {"an_entrys_own_key_moves_with_it_when_an_earlier_entry_is_deleted",
       kExample + "Price=99\r\n[NetSales_2]\r\n; the cheap one\r\nID=GRID-STD\r\nPrice=30\r\n"
                  "Info=Standard edition.\r\n",
       Without(kExample, {"ID=GRID-PRO\r\nInfo=Professional edition with printing.\r\n"}) +
           "ID=GRID-STD\r\nInfo=Standard edition.\r\n; the cheap one\r\nPrice=30\r\n",
       {"; the cheap one\r\nPrice=30\r\n"},
       [](UploadInfo& info) {
         // Deletes the first entry through TNetSales and rebuilds NetSales from the rest, carrying
         // each entry's Kept lines. Price=99 stood in the deleted entry's section and goes with
         // it. The second entry's comment and Price follow its keys in the section now written as
         // NetSales_1.
         TNetSales list;
         list.LoadEntries(info.NetSales);
         list.SetItemIndex(0);
         list.DeleteItem();
         info.NetSales.clear();
         for (int i = 0; i < list.Count(); ++i)
           info.NetSales.push_back(
               {list.Items(i)->ID(), list.Items(i)->GetInfoText(), list.Items(i)->Kept});
       }},
      {"a_second_key_or_section_the_program_writes_is_left_out_a_second_own_one_kept",
       With(kExample, {{"FileURL=", "Version=9\r\n"}}) +
           "[build]\r\nA=1\r\n[ZIQ SUPPORT]\r\nZIQ Support=N\r\nB=2\r\n[Build]\r\nA=2\r\n"
           "[NetSales_1]\r\nID=OTHER\r\n",
       kExample + "[build]\r\nA=1\r\n[Build]\r\nA=2\r\n",
       {"[build]\r\nA=1\r\n[Build]\r\nA=2\r\n"}},
      {"the_uploaders_own_lines_stay_and_its_keys_are_the_profiles",
       With(kExample, {{"Author E-mail=", "Phone=555-0100\r\n"},
                       {"A. Sample\r\n", "Other "},
                       {"[NetSales_1]", "Author name=Third\r\n"}}),
       With(kExample, {{"[NetSales_1]", "Phone=555-0100\r\n"}}),
       {"Phone=555-0100\r\n"}},
      {"lines_before_the_first_section_lines_without_equals_and_blank_lines",
       "; made by hand\n\n[ZIQ upload]\nnot a key\n[half\nFilename=x.zip\n\n[NetSales_1]\nID=A\n"
       "Info=a\n[NetSales_3]\nID=C\nInfo=c",
       "",
       {"; made by hand\r\n\r\n", "not a key\r\n[half\r\n\r\n"}},
  };
}

class KeptLinesWrittenBack : public ::testing::TestWithParam<OpenedFile> {
 protected:
  // Each call writes the output file afresh through WholeFileSave, so the second call in the test
  // replaces the first save.
  std::string Saved(const UploadInfo& info) {
    WholeFileSave save(out);
    WriteUploadInfo(save.Ini(), info);
    save.Commit();
    return ReadBytes(out);
  }

  TempFolder folder;
  const std::string in = folder.File("opened.inf");
  const std::string out = folder.File("saved.inf");
};

TEST_P(KeptLinesWrittenBack, a_save_writes_back_every_line_no_field_reads_where_it_stood) {
  const OpenedFile& file = GetParam();
  WriteBytes(in, file.opened);
  TIniFile ini(in);
  UploadInfo info = ReadUploadInfo(ini);
  // Set before any change, so both saves below write the same Uploader keys.
  info.Uploader = ExampleUploadInfo().Uploader;  // the profile's, as Open puts it in
  if (file.change) file.change(info);
  const std::string saved = Saved(info);
  if (!file.saved.empty()) {
    EXPECT_EQ(saved, file.saved);
  }

  // Without the kept lines, the file is what the wizard writes for its fields.
  info.Kept = {};
  for (NetSaleEntry& entry : info.NetSales) entry.Kept.clear();
  // Taking the kept pieces out of the first save must leave exactly the second, so the kept lines
  // are the only difference and nothing else moved.
  EXPECT_EQ(Without(saved, file.kept), Saved(info));
}

// The case name becomes the test name, which is why the names are written as identifiers.
INSTANTIATE_TEST_SUITE_P(Files, KeptLinesWrittenBack, ::testing::ValuesIn(OpenedFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

class KeptLinesFindings : public ::testing::Test {
 protected:
  UploadInfo Read(const std::string& bytes) {
    WriteBytes(path, bytes);
    TIniFile ini(path);
    return ReadUploadInfo(ini);
  }

  std::vector<std::string> Unkept(const std::string& bytes) {
    WriteBytes(path, bytes);
    TIniFile ini(path);
    std::vector<std::string> found;
    // Each finding is flattened to "rule page key severity", so a whole list compares in one
    // expectation.
    for (const UploadFinding& f : FindUnkeptValues(ini, ReadUploadInfo(ini)))
      found.push_back(f.Rule + " " + std::to_string(f.Page) + " " + f.Key + " " +
                      SeverityWord(f.Severity));
    return found;
  }

  TempFolder folder;
  const std::string path = folder.File("opened.inf");
};

TEST_F(KeptLinesFindings, a_note_names_what_is_kept) {
  const std::vector<UploadFinding> note = FindKeptLines(
      Read("; hand-edited\r\n[ZIQ upload]\r\nPrice=25 EUR\r\n[Build]\r\nCompiler=dcc32\r\n"));
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0].Sentence,
            "The file holds 3 lines that no field shows (a comment, the key Price, the section "
            "Build); Save keeps them as they stand.");
  EXPECT_EQ(note[0].Severity, FindingSeverity::Note);
  EXPECT_EQ(note[0].Rule, "lines-kept");

  // The blank line does not count: only the line "x", which has no "=", is kept here.
  EXPECT_EQ(FindKeptLines(Read("[ZIQ upload]\r\n\r\n[NetSales_1]\r\nID=A\r\nInfo=a\r\nx\r\n"))
                .at(0)
                .Sentence,
            "The file holds 1 line that no field shows (a line without \"=\"); Save keeps it as "
            "it stands.");
  EXPECT_TRUE(FindKeptLines(Read(kExampleFile)).empty());
  EXPECT_TRUE(FindKeptLines(Read("[ZIQ upload]\r\n\r\n")).empty());  // a blank line holds nothing
}

TEST_F(KeptLinesFindings, a_second_key_or_section_the_program_writes_is_a_warning) {
  // Only sections and keys the program writes are reported. The repeated [Build] is not; [zIQ
  // support] is matched regardless of case and named as the program spells it.
  EXPECT_EQ(Unkept(With(kExample, {{"FileURL=", "Version=9\r\n"}}) +
                   "[Build]\r\nA=1\r\n[Build]\r\nA=2\r\n[zIQ support]\r\n[NetSales_1]\r\n"
                   "Info=again\r\n"),
            (std::vector<std::string>{"key-repeated 3 Version warning",
                                      "section-repeated 8 ZIQ Support warning",
                                      "section-repeated 9 NetSales_1 warning"}));
  // The lower-case id appended to the last section repeats its ID key, and the finding names the
  // key as the program writes it.
  EXPECT_EQ(Unkept(kExample + "id=again\r\n"),
            std::vector<std::string>{"key-repeated 9 NetSales_1 ID warning"});
  // The section that ends the list is named when it holds anything more than its end.
  EXPECT_EQ(Unkept(kExample + "[NetSales_2]\r\nID=Nothing more\r\nPrice=1\r\n"),
            std::vector<std::string>{"netsales-section-not-reached 9 NetSales_2 warning"});
}

TEST_F(KeptLinesFindings, an_uploader_section_that_differs_from_the_profile_is_a_note) {
  // "Other " in front of the author name makes the file's Author name "Other A. Sample", unlike
  // the profile's.
  WriteBytes(path, With(kExample, {{"A. Sample\r\n", "Other "}}));
  TIniFile ini(path);
  const std::vector<UploadFinding> note = FindReplacedUploader(ini, ExampleUploadInfo().Uploader);
  ASSERT_EQ(note.size(), 1u);
  EXPECT_EQ(note[0].Sentence,
            "The file's Uploader section differs from your uploader profile (Author name "
            "\"Other A. Sample\"): Save writes the profile's values in its place.");
  EXPECT_EQ(note[0].Severity, FindingSeverity::Note);
  EXPECT_EQ(note[0].Page, 1);

  WriteBytes(path, kExample);
  TIniFile same(path);
  EXPECT_TRUE(FindReplacedUploader(same, ExampleUploadInfo().Uploader).empty());
  UploaderInfo hidden = ExampleUploadInfo().Uploader;
  hidden.PrevNameShown = false;  // Save leaves "Author name was" out
  // With PrevNameShown false, the profile no longer matches the same file, and that alone gives
  // one note.
  EXPECT_EQ(FindReplacedUploader(same, hidden).size(), 1u);
}

TEST(NetSalesEnd, an_id_that_reads_back_as_nothing_more_ends_the_list) {
  // Accepted: any case, blanks around the text, and one matching pair of double or single quotes
  // around it, with blanks only outside the quotes.
  for (const char* id : {"Nothing more", "NOTHING more", " Nothing more", "Nothing more\t",
                         "\"Nothing more\"", "'nothing more'", "  \"Nothing More\" "})
    EXPECT_TRUE(EndsNetSalesList(id)) << id;
  // Refused: any extra or missing character, quotes that do not match or are doubled, a blank
  // inside the quotes, a doubled inner space, and the empty ID.
  for (const char* id : {"Nothing more!", "\"Nothing more'", "\" Nothing more\"",
                         "\"\"Nothing more\"\"", "Nothing  more", "Nothing more\"", ""})
    EXPECT_FALSE(EndsNetSalesList(id)) << id;

  TNetSales list;
  // The quoted marker at index 1 is found as the entry that ends the list.
  list.LoadEntries({{"GRID-PRO", "a"}, {"\"Nothing more\"", "b"}});
  EXPECT_EQ(list.EntryEndingTheList(), 1);
}

}  // namespace
