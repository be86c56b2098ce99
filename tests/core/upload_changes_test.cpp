// What differs between the upload as opened and as it stands, one line a change.
#include "core/upload_changes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/example_files.h"

namespace {

// Turns changes into their sentences, in order, for comparing whole lists and for printing them
// when a count is wrong.
std::vector<std::string> Sentences(const std::vector<UploadChange>& changes) {
  std::vector<std::string> sentences;
  for (const UploadChange& change : changes) sentences.push_back(change.Sentence);
  return sentences;
}

// One character over kShownValueLength. A text change this long is told as "changed" without its
// values, while a shorter one, like the Note case, shows old and new.
const std::string kLong(kShownValueLength + 1, 'x');

}  // namespace

// Two separate copies of the example are compared field by field and give no line.
TEST(UploadChanges, an_unchanged_upload_lists_nothing) {
  EXPECT_TRUE(ListUploadChanges(ExampleUploadInfo(), ExampleUploadInfo()).empty());
}

// One change of each kind of field: the line it gives, the key and both values.
TEST(UploadChanges, each_kind_of_field_is_named_with_its_old_and_new_value) {
  // Each case is one change applied to a fresh example. It names the field the change should
  // carry, its key as section/key, its old and new value as written to the file, and the line the
  // person sees.
  struct Case {
    const char* what;
    std::function<void(UploadInfo&)> change;
    UploadField field;
    const char* key;
    std::string old;
    std::string now;
    std::string sentence;
  };
  // Old and New hold the file's form, while the sentence holds what the person sees. A flag is N
  // or Y but reads ticked or unticked; an emptied text reads (empty), and a choice left without an
  // item reads (none). The Windows-1252 bytes stay raw in New but show as UTF-8 in the sentence. A
  // previous name no longer shown has New empty, though the name itself is unchanged.
  const Case cases[] = {
      {"text", [](UploadInfo& i) { i.Version = "1.2"; }, UploadField::Version, "ZIQ upload/Version",
       "1.1", "1.2", "Version: 1.1 → 1.2"},
      {"text emptied", [](UploadInfo& i) { i.Replacements.clear(); }, UploadField::Replacements,
       "ZIQ upload/Replacements", "mygrid10.zip", "", "Replacements: mygrid10.zip → (empty)"},
      {"text filled", [](UploadInfo& i) { i.FileURL = "ftp.x.example/pub/"; }, UploadField::FileURL,
       "ZIQ upload/FileURL", "", "ftp.x.example/pub/", "FileURL: (empty) → ftp.x.example/pub/"},
      {"text of Windows-1252", [](UploadInfo& i) { i.FileName = "gr\xFC\xDF.zip"; },
       UploadField::FileName, "ZIQ upload/Filename", "mygrid.zip", "gr\xFC\xDF.zip",
       "Filename: mygrid.zip → grüß.zip"},
      {"long memo text", [](UploadInfo& i) { i.Description = kLong; }, UploadField::Description,
       "ZIQ upload/Description", "String grid with sorting and column filters.", kLong,
       "Description: changed"},
      {"short memo text", [](UploadInfo& i) { i.Note = "Costs 10 EUR."; }, UploadField::Note,
       "ZIQ upload/Note", "Free for any use.", "Costs 10 EUR.",
       "Note: Free for any use. → Costs 10 EUR."},
      {"flag ticked", [](UploadInfo& i) { i.Delphi30 = true; }, UploadField::Delphi30,
       "ZIQ upload/Delphi 3.0", "N", "Y", "Delphi 3.0: ticked"},
      {"flag unticked", [](UploadInfo& i) { i.Support = false; }, UploadField::Support,
       "ZIQ Support/ZIQ Support", "Y", "N", "ZIQ Support: unticked"},
      {"choice", [](UploadInfo& i) { i.FileStatus = "Shareware"; }, UploadField::FileStatus,
       "ZIQ upload/File Status", "Freeware", "Shareware", "File Status: Freeware → Shareware"},
      {"choice left without an item", [](UploadInfo& i) { i.AdditionalInfo.clear(); },
       UploadField::AdditionalInfo, "ZIQ upload/Additional info", "Text file ( extension txt )", "",
       "Additional info: Text file ( extension txt ) → (none)"},
      {"other target's file", [](UploadInfo& i) { i.OtherDelphi10 = "d10/mygrid1.zip"; },
       UploadField::OtherDelphi10, "Versions available/Delphi 1.0", "", "d10/mygrid1.zip",
       "Versions available Delphi 1.0: (empty) → d10/mygrid1.zip"},
      {"uploader", [](UploadInfo& i) { i.Uploader.AuthorEMail = "a@b.example"; },
       UploadField::AuthorEMail, "Uploader/Author E-mail", "", "a@b.example",
       "Author E-mail: (empty) → a@b.example"},
      {"previous name no longer written", [](UploadInfo& i) { i.Uploader.PrevNameShown = false; },
       UploadField::AuthorPrevName, "Uploader/Author name was", "A. Sampel", "",
       "Author name was: A. Sampel → (empty)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UploadInfo after = ExampleUploadInfo();
    c.change(after);
    const std::vector<UploadChange> changes = ListUploadChanges(ExampleUploadInfo(), after);
    // Each case changes one field, so exactly one line is expected; on failure, the lines found
    // are printed.
    ASSERT_EQ(changes.size(), 1u) << ::testing::PrintToString(Sentences(changes));
    const UploadChange& change = changes[0];
    EXPECT_EQ(change.Field, c.field);
    // Fields outside NetSales carry no entry.
    EXPECT_EQ(change.NetSaleEntry, -1);
    EXPECT_EQ(change.Key, c.key);
    EXPECT_EQ(change.Old, c.old);
    EXPECT_EQ(change.New, c.now);
    EXPECT_EQ(change.Sentence, c.sentence);
  }
}

// A previous name that is not shown is not written. So, with PrevNameShown false on both sides, a
// change to the name itself is no change.
TEST(UploadChanges, a_hidden_previous_name_changed_is_no_change) {
  UploadInfo before = ExampleUploadInfo();
  before.Uploader.PrevNameShown = false;
  UploadInfo after = before;
  after.Uploader.AuthorPrevName = "Someone else";
  EXPECT_TRUE(ListUploadChanges(before, after).empty());
}

// The fields are set out of order, yet the lines follow the pages: on page 2 Filename comes before
// FileURL, and the NetSales addition comes after the page 8 flag.
TEST(UploadChanges, changes_come_in_page_order) {
  UploadInfo after = ExampleUploadInfo();
  after.Support = false;                 // page 8
  after.Version = "2.0";                 // page 3
  after.FileURL = "host.example/pub/";   // page 2, below Filename
  after.FileName = "newgrid.zip";        // page 2
  after.Uploader.AuthorName = "B. Two";  // page 1
  after.NetSales.push_back({"GRID-LITE", "Lite."});
  EXPECT_EQ(Sentences(ListUploadChanges(ExampleUploadInfo(), after)),
            (std::vector<std::string>{"Author name: A. Sample → B. Two",
                                      "Filename: mygrid.zip → newgrid.zip",
                                      "FileURL: (empty) → host.example/pub/", "Version: 1.1 → 2.0",
                                      "ZIQ Support: unticked", "NetSales GRID-LITE: added"}));
}

// Before holds 0 GRID-PRO, 1 GRID-OLD, 2 DUP first, 3 DUP second, 4 no ID; after holds 0
// GRID-LITE, 1 DUP first, 2 GRID-PRO, 3 DUP 2nd, 4 no ID. GRID-PRO is found by ID although it
// moved, so only its Info is told. The first DUP meets the first and the second meets the second,
// so only after's index 3 changes. The entries without ID are equal and give nothing. Lines follow
// after's order, then the removals.
TEST(UploadChanges, netsales_entries_are_matched_by_id_then_by_order_among_equal_ids) {
  UploadInfo before;
  before.NetSales = {{"GRID-PRO", "Pro."},
                     {"GRID-OLD", "Old."},
                     {"DUP", "first"},
                     {"DUP", "second"},
                     {"", "no id"}};
  UploadInfo after;
  // GRID-PRO moved and changed, GRID-OLD gone, the second DUP changed, one added.
  after.NetSales = {{"GRID-LITE", "Lite."},
                    {"DUP", "first"},
                    {"GRID-PRO", "Pro, printing."},
                    {"DUP", "2nd"},
                    {"", "no id"}};
  const std::vector<UploadChange> changes = ListUploadChanges(before, after);
  EXPECT_EQ(Sentences(changes), (std::vector<std::string>{
                                    "NetSales GRID-LITE: added", "NetSales GRID-PRO: Info changed",
                                    "NetSales DUP: Info changed", "NetSales GRID-OLD: removed"}));
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes[0].Field, UploadField::NetSaleID);
  EXPECT_EQ(changes[0].NetSaleEntry, 0);
  // Keys number entries from 1, while NetSaleEntry counts from 0, so after's index 0 is
  // NetSales_1.
  EXPECT_EQ(changes[0].Key, "NetSales_1/ID");
  EXPECT_EQ(changes[0].New, "GRID-LITE");
  EXPECT_EQ(changes[1].Field, UploadField::NetSaleInfo);
  EXPECT_EQ(changes[1].NetSaleEntry, 2);
  EXPECT_EQ(changes[1].Key, "NetSales_3/Info");
  EXPECT_EQ(changes[1].Old, "Pro.");
  EXPECT_EQ(changes[1].New, "Pro, printing.");
  EXPECT_EQ(changes[2].NetSaleEntry, 3);
  EXPECT_EQ(changes[2].Old, "second");
  // A removal has no place in after, so it points at before's index 1, and its key, NetSales_2,
  // numbers that place.
  EXPECT_EQ(changes[3].NetSaleEntry, 1);  // its place in `before`
  EXPECT_EQ(changes[3].Key, "NetSales_2/ID");
  EXPECT_EQ(changes[3].Old, "GRID-OLD");
  EXPECT_EQ(changes[3].New, "");
}

// After keeps one GRID-PRO, with Info "second", and it pairs with before's second entry. No Info
// change is told, and the renamed first entry counts as removed at before's index 0, beside
// GRID-STD added.
TEST(UploadChanges, of_two_entries_with_one_id_the_one_renamed_is_told_as_removed) {
  UploadInfo before;
  before.NetSales = {{"GRID-PRO", "first"}, {"GRID-PRO", "second"}};
  UploadInfo after;
  after.NetSales = {{"GRID-STD", "first"}, {"GRID-PRO", "second"}};
  const std::vector<UploadChange> changes = ListUploadChanges(before, after);
  EXPECT_EQ(Sentences(changes),
            (std::vector<std::string>{"NetSales GRID-STD: added", "NetSales GRID-PRO: removed"}));
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1].NetSaleEntry, 0);
  EXPECT_EQ(changes[1].Old, "GRID-PRO");
}

// A new ID makes a new entry, so renaming GRID gives an addition and a removal. An ID of one blank
// is named by its number, entry 2, like an entry without ID.
TEST(UploadChanges, an_entry_without_id_is_named_by_its_number_and_a_renamed_one_is_two_changes) {
  UploadInfo before;
  before.NetSales = {{"GRID", "Grid."}};
  UploadInfo after;
  after.NetSales = {{"GRID-2", "Grid."}, {" ", "Blank."}};
  EXPECT_EQ(Sentences(ListUploadChanges(before, after)),
            (std::vector<std::string>{"NetSales GRID-2: added", "NetSales entry 2: added",
                                      "NetSales GRID: removed"}));
}
