// The upload check: each rule, where it starts to find something, and the example of a
// complete upload giving no finding.
#include "core/upload_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/example_files.h"

using F = UploadField;

// A field as a failed expectation names it: its section and key.
static void PrintTo(UploadField field, std::ostream* os) {
  *os << UploadKey(field).Section << "/" << UploadKey(field).Key;
}

namespace {

// One rule case: a change to the example and the fields its findings must name, in order. A field
// may appear twice when one value breaks two rules, as in replaced_name_too_long_in_capitals.
struct CheckCase {
  const char* name;
  std::function<void(UploadInfo&)> change;  // applied to the example
  std::vector<UploadField> fields;          // the fields of the findings, in order
};

// Reducing findings to fields lets a whole list be compared at once, with each field printed by
// the PrintTo above as section/key.
std::vector<UploadField> Fields(const std::vector<UploadFinding>& findings) {
  std::vector<UploadField> fields;
  for (const UploadFinding& f : findings) fields.push_back(f.Field);
  return fields;
}

// The wizard page of each field, as the person sees it.
int PageOf(UploadField field) {
  // This table is kept apart from the key table in the code under test, so each finding's page is
  // checked against a second list. Pages run from the uploader on 1 to NetSales on 9.
  switch (field) {
    case F::AuthorName:
    case F::AuthorEMail:
    case F::AuthorURL:
    case F::AuthorPrevName:
      return 1;
    case F::FileName:
    case F::FileURL:
    case F::Replacements:
      return 2;
    case F::Version:
    case F::FileStatus:
    case F::FullSource:
    case F::Category:
      return 3;
    case F::Description:
    case F::AdditionalInfo:
      return 4;
    case F::Delphi10:
    case F::Delphi20:
    case F::Delphi30:
    case F::CppBuilder10:
      return 5;
    case F::Note:
      return 6;
    case F::OtherDelphi10:
    case F::OtherDelphi20:
    case F::OtherDelphi30:
    case F::OtherCppBuilder10:
      return 7;
    case F::Support:
      return 8;
    case F::NetSaleID:
    case F::NetSaleInfo:
      return 9;
  }
  // Only an enumerator this switch does not list reaches here. -1 is no page, so any finding for
  // such a field fails the page check.
  return -1;
}

// Prints a failing parameter by its name.
void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture holds no state, since CheckUpload works on an UploadInfo in memory with no file.
class UploadCheck : public ::testing::TestWithParam<CheckCase> {};

// The example, which gives no finding, receives one case's change. The fields must match exactly,
// so an extra finding fails as surely as an absent one.
TEST_P(UploadCheck, finds_what_the_rule_says) {
  UploadInfo info = ExampleUploadInfo();
  GetParam().change(info);
  const std::vector<UploadFinding> findings = CheckUpload(info);
  EXPECT_EQ(Fields(findings), GetParam().fields);
  for (const UploadFinding& f : findings) {
    EXPECT_EQ(f.Page, PageOf(f.Field)) << f.Key;
    // One plain sentence: a capital at the start, one full stop at the end.
    ASSERT_FALSE(f.Sentence.empty());
    EXPECT_TRUE(f.Sentence.front() >= 'A' && f.Sentence.front() <= 'Z') << f.Sentence;
    EXPECT_EQ(f.Sentence.back(), '.') << f.Sentence;
    // A full stop with a blank after it would mean a second sentence.
    EXPECT_EQ(f.Sentence.find(". "), std::string::npos) << f.Sentence;
  }
}

using I = UploadInfo;
// The empty list for cases that must give no finding.
const std::vector<UploadField> kNone;

// clang-format off
const CheckCase kCases[] = {
    {"the_example", [](I&) {}, kNone},

    // Required values.
    {"no_file_name", [](I& i) { i.FileName = ""; }, {F::FileName}},
    {"no_version", [](I& i) { i.Version = ""; }, {F::Version}},
    {"blank_version", [](I& i) { i.Version = " \t"; }, {F::Version}},
    {"no_file_status", [](I& i) { i.FileStatus = ""; }, {F::FileStatus}},
    {"no_full_source", [](I& i) { i.FullSource = ""; }, {F::FullSource}},
    {"no_category", [](I& i) { i.Category = ""; }, {F::Category}},
    {"no_description", [](I& i) { i.Description = ""; }, {F::Description}},
    {"blank_description", [](I& i) { i.Description = "  "; }, {F::Description}},
    {"no_author_name", [](I& i) { i.Uploader.AuthorName = ""; }, {F::AuthorName}},
    {"one_letter_is_enough", [](I& i) { i.Version = "1"; i.Description = "x"; }, kNone},
    {"optional_values_may_be_empty", [](I& i) {
       // Emptying every optional value at once, the NetSales list included, still gives nothing.
       // The required ones, emptied in the next case, give one finding each, in page order.
       i.Replacements = ""; i.Note = ""; i.AdditionalInfo = ""; i.OtherDelphi30 = "";
       i.Uploader.AuthorEMail = ""; i.Uploader.AuthorURL = ""; i.NetSales.clear(); }, kNone},
    {"everything_empty_in_page_order", [](I& i) { i = UploadInfo{}; },
     {F::AuthorName, F::FileName, F::Version, F::FileStatus, F::FullSource, F::Category,
      F::Description}},

    // Choices a file edited by hand may hold.
    {"choice_in_another_letter_case", [](I& i) { i.FileStatus = "freeware"; }, kNone},
    {"choice_not_in_the_list", [](I& i) { i.FileStatus = "Gratis"; }, {F::FileStatus}},
    {"category_not_in_the_list", [](I& i) { i.Category = "Components"; }, {F::Category}},
    // The description file's kind may stay empty; a kind that is none of the items is
    // named among what Open could not keep (unkept_values_test).
    {"description_file_not_in_the_list", [](I& i) { i.AdditionalInfo = "PDF"; }, kNone},

    // The file name: 8+3 and small letters, of any archive type.
    {"eight_and_three", [](I& i) { i.FileName = "mygrid12.zip"; }, kNone},
    {"one_and_three", [](I& i) { i.FileName = "a.zip"; }, kNone},
    {"dos_name_characters", [](I& i) { i.FileName = "my_grd-1.zip"; }, kNone},
    {"nine_before_the_dot", [](I& i) { i.FileName = "mygrid123.zip"; }, {F::FileName}},
    {"four_after_the_dot", [](I& i) { i.FileName = "mygrid.zipx"; }, {F::FileName}},
    {"no_dot", [](I& i) { i.FileName = "mygrid"; }, {F::FileName}},
    {"nothing_before_the_dot", [](I& i) { i.FileName = ".zip"; }, {F::FileName}},
    {"two_dots", [](I& i) { i.FileName = "my.gr.zip"; }, {F::FileName}},
    {"a_blank", [](I& i) { i.FileName = "my grid.zip"; }, {F::FileName}},
    {"a_folder", [](I& i) { i.FileName = "d/mygrid.zip"; }, {F::FileName}},
    {"a_nul_byte", [](I& i) { i.FileName = std::string("my\0grid.zip", 11); }, {F::FileName}},
    {"capital_letters", [](I& i) { i.FileName = "MyGrid.zip"; }, {F::FileName}},
    {"capital_extension", [](I& i) { i.FileName = "mygrid.ZIP"; }, {F::FileName}},
    {"not_a_zip_archive", [](I& i) { i.FileName = "mygrid.arj"; }, kNone},
    {"no_extension_after_the_dot", [](I& i) { i.FileName = "mygrid."; }, {F::FileName}},
    {"blanks_around_are_named_once", [](I& i) { i.FileName = " mygrid.zip"; }, {F::FileName}},

    // Only a link stored.
    {"link_with_an_address", [](I& i) {
       // With StoreOnlyLink set, FileURL must be an address. These cases accept http, https in any
       // letter case, ftp, or a host and folder without a scheme. They refuse an empty value,
       // blanks, another scheme, a scheme without two slashes, no host, a blank or tab inside, and
       // an end other than '/'.
       i.StoreOnlyLink = true; i.FileURL = "http://files.example/d10/"; }, kNone},
    {"link_https", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "HTTPS://h/"; }, kNone},
    {"link_ftp", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "ftp://ftp.h.example/pub/"; },
     kNone},
    {"link_without_an_address", [](I& i) { i.StoreOnlyLink = true; i.FileURL = ""; },
     {F::FileURL}},
    {"link_of_blanks", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "  "; }, {F::FileURL}},
    {"link_other_scheme", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "gopher://h/d/"; },
     {F::FileURL}},
    {"link_without_scheme", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "www.h.example/d/"; },
     kNone},
    {"link_host_and_folder_as_page_2_asks", [](I& i) {
       // A host and folder without a scheme, ending in '/', passes like a full address.
       i.StoreOnlyLink = true; i.FileURL = "ftp.ziqora.example/pub/"; }, kNone},
    {"link_host_with_a_port", [](I& i) {
       // A port after the host counts as part of the host.
       i.StoreOnlyLink = true; i.FileURL = "files.example:8080/d/"; }, kNone},
    {"link_mail_scheme", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "mailto:a@b.c/"; },
     {F::FileURL}},
    {"link_scheme_without_slashes", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "http:/h/d/"; },
     {F::FileURL}},
    {"link_folder_without_host", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "/pub/d/"; },
     {F::FileURL}},
    {"link_without_scheme_with_a_blank", [](I& i) {
       // Without a scheme the same rules hold, and a blank inside is refused.
       i.StoreOnlyLink = true; i.FileURL = "h.example/my d/"; }, {F::FileURL}},
    {"link_without_scheme_not_ending_in_a_slash", [](I& i) {
       // Without a scheme, too, the last character must be '/'.
       i.StoreOnlyLink = true; i.FileURL = "h.example/d"; }, {F::FileURL}},
    {"link_with_a_tab", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "h.example/my\td/"; },
     {F::FileURL}},
    {"link_with_blanks_around_named_once", [](I& i) {
       // Blanks at both ends give one finding, not one per end.
       i.StoreOnlyLink = true; i.FileURL = " http://h/d/ "; }, {F::FileURL}},
    {"link_without_host", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "http:///d/"; },
     {F::FileURL}},
    {"link_with_a_blank", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "http://h/my d/"; },
     {F::FileURL}},
    {"link_not_ending_in_a_slash", [](I& i) {
       // With a scheme, the address must still end in '/'.
       i.StoreOnlyLink = true; i.FileURL = "http://h/d"; }, {F::FileURL}},
    {"copy_kept_on_the_site", [](I& i) { i.StoreOnlyLink = false; i.FileURL = ""; }, kNone},

    // What this upload replaces: a name on the site, 8+3 in small letters. An update
    // that keeps its name replaces the file of the same name.
    {"replaces_itself", [](I& i) { i.Replacements = "mygrid.zip"; }, kNone},
    {"replaces_itself_in_capitals", [](I& i) { i.Replacements = "MYGRID.ZIP"; },
     {F::Replacements}},
    {"replaced_name_not_8_3", [](I& i) { i.Replacements = "mygrid-old.zip"; },
     {F::Replacements}},
    {"replaced_name_without_dot", [](I& i) { i.Replacements = "mygrid10"; }, {F::Replacements}},
    {"replaced_name_in_capitals", [](I& i) { i.Replacements = "MyGrid10.zip"; },
     {F::Replacements}},
    {"replaced_name_too_long_in_capitals", [](I& i) { i.Replacements = "MyOldGrid.zip"; },
     {F::Replacements, F::Replacements}},

    // Versions available for other targets.
    {"other_file_without_folder", [](I& i) { i.OtherDelphi10 = "mygrid1.zip"; }, kNone},
    {"other_file_behind_a_folder", [](I& i) { i.OtherCppBuilder10 = "c10share/mygridc.zip"; },
     kNone},
    {"other_file_behind_two_folders", [](I& i) { i.OtherDelphi10 = "a/b/mygrid1.zip"; },
     {F::OtherDelphi10}},
    {"other_folder_only", [](I& i) { i.OtherDelphi20 = "d20free/"; }, {F::OtherDelphi20}},
    {"other_name_without_extension", [](I& i) { i.OtherDelphi30 = "d30free/mygrid3"; },
     {F::OtherDelphi30}},
    {"other_name_with_a_blank", [](I& i) { i.OtherDelphi30 = "my grid.zip"; }, {F::OtherDelphi30}},
    {"other_name_with_a_backslash", [](I& i) { i.OtherDelphi30 = "d30free\\mygrid3.zip"; },
     {F::OtherDelphi30}},
    {"other_file_is_this_upload", [](I& i) { i.OtherDelphi10 = "mygrid.zip"; }, {F::OtherDelphi10}},
    {"other_file_is_this_upload_in_capitals", [](I& i) { i.OtherDelphi10 = "MyGrid.Zip"; },
     {F::OtherDelphi10}},
    {"same_name_in_another_folder", [](I& i) { i.OtherDelphi10 = "d10free/mygrid.zip"; }, kNone},
    {"other_name_not_8_3", [](I& i) { i.OtherDelphi30 = "d30free/mygrid-d3.zip"; },
     {F::OtherDelphi30}},
    {"other_name_in_capitals", [](I& i) { i.OtherDelphi30 = "d30free/MyGrid3.zip"; },
     {F::OtherDelphi30}},
    {"other_folder_in_capitals", [](I& i) { i.OtherDelphi30 = "D30Free/mygrid3.zip"; }, kNone},
    {"other_name_of_any_archive_type", [](I& i) { i.OtherDelphi20 = "d20free/mygrid2.arj"; },
     kNone},

    // NetSales entries.
    {"two_entries", [](I& i) { i.NetSales.push_back({"GRID-STD", "Standard."}); }, kNone},
    {"entry_without_id", [](I& i) { i.NetSales.push_back({"", "Standard."}); }, {F::NetSaleID}},
    {"entry_with_a_blank_id", [](I& i) { i.NetSales.push_back({" ", ""}); }, {F::NetSaleID}},
    {"the_same_id_twice", [](I& i) { i.NetSales.push_back({"GRID-PRO", "Again."}); },
     {F::NetSaleID}},
    {"ids_in_other_letter_case_differ", [](I& i) { i.NetSales.push_back({"grid-pro", ""}); },
     kNone},
    {"id_nothing_more", [](I& i) { i.NetSales.push_back({"nothing MORE", ""}); },
     {F::NetSaleID}},
    {"id_nothing_more_behind_a_blank", [](I& i) { i.NetSales.push_back({" Nothing more", ""}); },
     {F::NetSaleID}},

    // Values that Windows' INI reader, which the archive reads the file with, takes for
    // others: blanks around a value are dropped, then one pair of quotation marks.
    {"blank_before_the_version", [](I& i) { i.Version = " 1.1"; }, {F::Version}},
    {"tab_after_the_version", [](I& i) { i.Version = "1.1\t"; }, {F::Version}},
    {"description_ending_in_a_blank", [](I& i) { i.Description += " "; }, {F::Description}},
    {"note_in_double_quotes", [](I& i) { i.Note = "\"Free for any use.\""; }, {F::Note}},
    {"version_in_single_quotes", [](I& i) { i.Version = "'1.1'"; }, {F::Version}},
    {"a_quote_at_one_end_only", [](I& i) { i.Note = "\"Free\" for any use."; }, kNone},
    {"a_lone_quote", [](I& i) { i.Version = "\""; }, kNone},
    {"two_different_quotes", [](I& i) { i.Version = "\"1.1'"; }, kNone},
    {"blanks_inside", [](I& i) { i.Note = "Free  for any use."; }, kNone},
    {"link_in_quotes", [](I& i) {
       // Quotes around a link give two FileURL findings, whereas blanks around one give a single
       // finding.
       i.StoreOnlyLink = true; i.FileURL = "'http://h/d/'"; }, {F::FileURL, F::FileURL}},
    {"replaced_name_behind_a_blank", [](I& i) { i.Replacements = " mygrid10.zip"; },
     {F::Replacements}},
    {"other_file_before_a_blank", [](I& i) { i.OtherCppBuilder10 = "c10/mygridc.zip "; },
     {F::OtherCppBuilder10}},
    {"author_name_after_a_blank", [](I& i) { i.Uploader.AuthorName = "A. Sample "; },
     {F::AuthorName}},
    {"mail_with_blanks_around_named_once", [](I& i) { i.Uploader.AuthorEMail = " a@b.c "; },
     {F::AuthorEMail}},
    {"author_url_in_quotes", [](I& i) { i.Uploader.AuthorURL = "\"http://h/\""; },
     {F::AuthorURL}},
    {"previous_name_in_quotes", [](I& i) { i.Uploader.AuthorPrevName = "'A. Sampel'"; },
     {F::AuthorPrevName}},
    {"previous_name_not_shown_is_not_written", [](I& i) {
       // The same quoted name passes once PrevNameShown is false, since a name that is not shown
       // is not written.
       i.Uploader.AuthorPrevName = "'A. Sampel'"; i.Uploader.PrevNameShown = false; }, kNone},
    {"netsales_id_before_a_blank", [](I& i) { i.NetSales[0].ID += " "; }, {F::NetSaleID}},
    {"netsales_description_in_quotes", [](I& i) { i.NetSales[0].Info = "\"Pro.\""; },
     {F::NetSaleInfo}},

    // The author's e-mail address.
    {"mail_address", [](I& i) { i.Uploader.AuthorEMail = "a.sample@mail.example"; }, kNone},
    {"shortest_mail_address", [](I& i) { i.Uploader.AuthorEMail = "a@b.c"; }, kNone},
    {"mail_without_at", [](I& i) { i.Uploader.AuthorEMail = "a.sample"; }, {F::AuthorEMail}},
    {"mail_without_name", [](I& i) { i.Uploader.AuthorEMail = "@b.c"; }, {F::AuthorEMail}},
    {"mail_without_domain_dot", [](I& i) { i.Uploader.AuthorEMail = "a@b"; }, {F::AuthorEMail}},
    {"mail_with_two_ats", [](I& i) { i.Uploader.AuthorEMail = "a@b@c.d"; }, {F::AuthorEMail}},
    {"mail_with_a_blank", [](I& i) { i.Uploader.AuthorEMail = "a sample@b.c"; },
     {F::AuthorEMail}},
    {"mail_ending_in_a_dot", [](I& i) { i.Uploader.AuthorEMail = "a@b.c."; }, {F::AuthorEMail}},
    {"mail_domain_starting_with_a_dot", [](I& i) { i.Uploader.AuthorEMail = "a@.b"; },
     {F::AuthorEMail}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rules, UploadCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two entries are added: one without ID at index 1, and one repeating GRID-PRO at index 2. The
// first finding's key and sentence number the entry from 1, while NetSaleEntry counts from 0. The
// repeat's sentence names entry 1, where GRID-PRO first stands.
TEST(UploadCheckNetSales, findings_name_their_entry_and_point_at_it) {
  UploadInfo info = ExampleUploadInfo();
  info.NetSales.push_back({"", "no id"});
  info.NetSales.push_back({"GRID-PRO", "twice"});
  const std::vector<UploadFinding> findings = CheckUpload(info);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].NetSaleEntry, 1);
  EXPECT_EQ(findings[0].Key, "NetSales_2 ID");
  EXPECT_EQ(findings[0].Sentence.rfind("Entry 2 ", 0), 0u) << findings[0].Sentence;
  EXPECT_EQ(findings[1].NetSaleEntry, 2);
  EXPECT_NE(findings[1].Sentence.find("entry 1"), std::string::npos) << findings[1].Sentence;
}

// The key is the file's key alone, without its section, so OtherDelphi30 is named "Delphi 3.0"
// like the page 5 flag, and only page 7 tells them apart. Findings come in page order, so Version
// comes first although it was set second. The other file repeats this upload's own name, which the
// rules refuse.
TEST(UploadCheckFields, a_finding_names_its_field_as_the_file_does) {
  UploadInfo info = ExampleUploadInfo();
  info.OtherDelphi30 = "mygrid.zip";
  info.Version = "";
  const std::vector<UploadFinding> findings = CheckUpload(info);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].Key, "Version");
  EXPECT_EQ(findings[0].Page, 3);
  EXPECT_EQ(findings[1].Key, "Delphi 3.0");
  EXPECT_EQ(findings[1].Page, 7);
  EXPECT_EQ(findings[1].NetSaleEntry, -1);
}

}  // namespace
