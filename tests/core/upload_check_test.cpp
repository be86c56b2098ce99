// The upload check: each rule, where it starts to find something, and the example of a
// complete upload giving no finding.
#include "core/upload_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "example_files.h"

namespace {

struct CheckCase {
  const char* name;
  std::function<void(UploadInfo&)> change;  // applied to the example
  std::vector<std::string> controls;        // the controls of the findings, in order
};

std::vector<std::string> Controls(const std::vector<UploadFinding>& findings) {
  std::vector<std::string> controls;
  for (const UploadFinding& f : findings) controls.push_back(f.Control);
  return controls;
}

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.name;
}

class core_upload_check : public ::testing::TestWithParam<CheckCase> {};

TEST_P(core_upload_check, finds_what_the_rule_says) {
  UploadInfo info = ExampleUploadInfo();
  GetParam().change(info);
  const std::vector<UploadFinding> findings = CheckUpload(info);
  EXPECT_EQ(Controls(findings), GetParam().controls);
  for (const UploadFinding& f : findings) {
    const TUploadKey* row = nullptr;
    for (const TUploadKey& key : kUploadKeys)
      if (f.Control == key.Control) row = &key;
    ASSERT_NE(row, nullptr) << f.Control;
    EXPECT_EQ(f.Page, row->Page) << f.Control;
    // One plain sentence: a capital at the start, one full stop at the end.
    ASSERT_FALSE(f.Sentence.empty());
    EXPECT_TRUE(f.Sentence.front() >= 'A' && f.Sentence.front() <= 'Z') << f.Sentence;
    EXPECT_EQ(f.Sentence.back(), '.') << f.Sentence;
    EXPECT_EQ(f.Sentence.find(". "), std::string::npos) << f.Sentence;
  }
}

using I = UploadInfo;
const std::vector<std::string> kNone;

// clang-format off
const CheckCase kCases[] = {
    {"the_example", [](I&) {}, kNone},

    // Required values.
    {"no_file_name", [](I& i) { i.FileName = ""; }, {"FName"}},
    {"no_version", [](I& i) { i.Version = ""; }, {"FileVersion"}},
    {"blank_version", [](I& i) { i.Version = " \t"; }, {"FileVersion"}},
    {"no_file_status", [](I& i) { i.FileStatus = ""; }, {"FileStatus"}},
    {"no_full_source", [](I& i) { i.FullSource = ""; }, {"FullSource"}},
    {"no_category", [](I& i) { i.Category = ""; }, {"FileCategory"}},
    {"no_description", [](I& i) { i.Description = ""; }, {"Description"}},
    {"blank_description", [](I& i) { i.Description = "  "; }, {"Description"}},
    {"no_author_name", [](I& i) { i.Uploader.AuthorName = ""; }, {"AuthorName"}},
    {"one_letter_is_enough", [](I& i) { i.Version = "1"; i.Description = "x"; }, kNone},
    {"optional_values_may_be_empty", [](I& i) {
       i.Replacements = ""; i.Note = ""; i.AdditionalInfo = ""; i.OtherDelphi30 = "";
       i.Uploader.AuthorEMail = ""; i.Uploader.AuthorURL = ""; i.NetSales.clear(); }, kNone},
    {"everything_empty_in_page_order", [](I& i) { i = UploadInfo{}; },
     {"AuthorName", "FName", "FileVersion", "FileStatus", "FullSource", "FileCategory",
      "Description"}},

    // Choices a file edited by hand may hold.
    {"choice_in_another_letter_case", [](I& i) { i.FileStatus = "freeware"; }, kNone},
    {"choice_not_in_the_list", [](I& i) { i.FileStatus = "Gratis"; }, {"FileStatus"}},
    {"category_not_in_the_list", [](I& i) { i.Category = "Components"; }, {"FileCategory"}},
    {"description_file_not_in_the_list", [](I& i) { i.AdditionalInfo = "PDF"; }, {"DescrFile"}},

    // The file name: 8+3, small letters, a zip archive.
    {"eight_and_three", [](I& i) { i.FileName = "mygrid12.zip"; }, kNone},
    {"one_and_three", [](I& i) { i.FileName = "a.zip"; }, kNone},
    {"dos_name_characters", [](I& i) { i.FileName = "my_grd-1.zip"; }, kNone},
    {"nine_before_the_dot", [](I& i) { i.FileName = "mygrid123.zip"; }, {"FName"}},
    {"four_after_the_dot", [](I& i) { i.FileName = "mygrid.zipx"; }, {"FName", "FName"}},
    {"no_dot", [](I& i) { i.FileName = "mygrid"; }, {"FName", "FName"}},
    {"nothing_before_the_dot", [](I& i) { i.FileName = ".zip"; }, {"FName"}},
    {"two_dots", [](I& i) { i.FileName = "my.gr.zip"; }, {"FName"}},
    {"a_blank", [](I& i) { i.FileName = "my grid.zip"; }, {"FName"}},
    {"a_folder", [](I& i) { i.FileName = "d/mygrid.zip"; }, {"FName"}},
    {"a_nul_byte", [](I& i) { i.FileName = std::string("my\0grid.zip", 11); }, {"FName"}},
    {"capital_letters", [](I& i) { i.FileName = "MyGrid.zip"; }, {"FName"}},
    {"capital_extension", [](I& i) { i.FileName = "mygrid.ZIP"; }, {"FName"}},
    {"not_a_zip_archive", [](I& i) { i.FileName = "mygrid.arj"; }, {"FName"}},

    // Only a link stored.
    {"link_with_an_address", [](I& i) {
       i.StoreOnlyLink = true; i.FileURL = "http://files.example/d10/"; }, kNone},
    {"link_https", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "HTTPS://h/"; }, kNone},
    {"link_ftp", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "ftp://ftp.h.example/pub/"; },
     kNone},
    {"link_without_an_address", [](I& i) { i.StoreOnlyLink = true; i.FileURL = ""; },
     {"FileURL"}},
    {"link_of_blanks", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "  "; }, {"FileURL"}},
    {"link_other_scheme", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "gopher://h/d/"; },
     {"FileURL"}},
    {"link_without_scheme", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "www.h.example/d/"; },
     {"FileURL"}},
    {"link_without_host", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "http:///d/"; },
     {"FileURL"}},
    {"link_with_a_blank", [](I& i) { i.StoreOnlyLink = true; i.FileURL = "http://h/my d/"; },
     {"FileURL"}},
    {"link_not_ending_in_a_slash", [](I& i) {
       i.StoreOnlyLink = true; i.FileURL = "http://h/d"; }, {"FileURL"}},
    {"copy_kept_on_the_site", [](I& i) { i.StoreOnlyLink = false; i.FileURL = ""; }, kNone},

    // What this upload replaces.
    {"replaces_itself", [](I& i) { i.Replacements = "mygrid.zip"; }, {"Replaces"}},
    {"replaces_itself_in_capitals", [](I& i) { i.Replacements = "MYGRID.ZIP"; }, {"Replaces"}},

    // Versions available for other targets.
    {"other_file_without_folder", [](I& i) { i.OtherDelphi10 = "mygrid1.zip"; }, kNone},
    {"other_file_behind_a_folder", [](I& i) { i.OtherCppBuilder10 = "c10share/mygridc.zip"; },
     kNone},
    {"other_file_behind_two_folders", [](I& i) { i.OtherDelphi10 = "a/b/mygrid1.zip"; },
     {"d10a"}},
    {"other_folder_only", [](I& i) { i.OtherDelphi20 = "d20free/"; }, {"d20a"}},
    {"other_name_without_extension", [](I& i) { i.OtherDelphi30 = "d30free/mygrid3"; },
     {"d30a"}},
    {"other_name_with_a_blank", [](I& i) { i.OtherDelphi30 = "my grid.zip"; }, {"d30a"}},
    {"other_name_with_a_backslash", [](I& i) { i.OtherDelphi30 = "d30free\\mygrid3.zip"; },
     {"d30a"}},
    {"other_file_is_this_upload", [](I& i) { i.OtherDelphi10 = "mygrid.zip"; }, {"d10a"}},
    {"other_file_is_this_upload_in_capitals", [](I& i) { i.OtherDelphi10 = "MyGrid.Zip"; },
     {"d10a"}},
    {"same_name_in_another_folder", [](I& i) { i.OtherDelphi10 = "d10free/mygrid.zip"; }, kNone},

    // NetSales entries.
    {"two_entries", [](I& i) { i.NetSales.push_back({"GRID-STD", "Standard."}); }, kNone},
    {"entry_without_id", [](I& i) { i.NetSales.push_back({"", "Standard."}); }, {"NetSalesID"}},
    {"entry_with_a_blank_id", [](I& i) { i.NetSales.push_back({" ", ""}); }, {"NetSalesID"}},
    {"the_same_id_twice", [](I& i) { i.NetSales.push_back({"GRID-PRO", "Again."}); },
     {"NetSalesID"}},
    {"ids_in_other_letter_case_differ", [](I& i) { i.NetSales.push_back({"grid-pro", ""}); },
     kNone},
    {"id_nothing_more", [](I& i) { i.NetSales.push_back({"nothing MORE", ""}); },
     {"NetSalesID"}},

    // The author's e-mail address.
    {"mail_address", [](I& i) { i.Uploader.AuthorEMail = "a.sample@mail.example"; }, kNone},
    {"shortest_mail_address", [](I& i) { i.Uploader.AuthorEMail = "a@b.c"; }, kNone},
    {"mail_without_at", [](I& i) { i.Uploader.AuthorEMail = "a.sample"; }, {"AuthorEMail"}},
    {"mail_without_name", [](I& i) { i.Uploader.AuthorEMail = "@b.c"; }, {"AuthorEMail"}},
    {"mail_without_domain_dot", [](I& i) { i.Uploader.AuthorEMail = "a@b"; }, {"AuthorEMail"}},
    {"mail_with_two_ats", [](I& i) { i.Uploader.AuthorEMail = "a@b@c.d"; }, {"AuthorEMail"}},
    {"mail_with_a_blank", [](I& i) { i.Uploader.AuthorEMail = "a sample@b.c"; },
     {"AuthorEMail"}},
    {"mail_ending_in_a_dot", [](I& i) { i.Uploader.AuthorEMail = "a@b.c."; }, {"AuthorEMail"}},
    {"mail_domain_starting_with_a_dot", [](I& i) { i.Uploader.AuthorEMail = "a@.b"; },
     {"AuthorEMail"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(rules, core_upload_check, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(core_upload_check_netsales, findings_name_their_entry_and_point_at_it) {
  UploadInfo info = ExampleUploadInfo();
  info.NetSales.push_back({"", "no id"});
  info.NetSales.push_back({"GRID-PRO", "twice"});
  const std::vector<UploadFinding> findings = CheckUpload(info);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].NetSaleEntry, 1);
  EXPECT_EQ(findings[0].Field, "NetSales_2 ID");
  EXPECT_EQ(findings[0].Sentence.rfind("Entry 2 ", 0), 0u) << findings[0].Sentence;
  EXPECT_EQ(findings[1].NetSaleEntry, 2);
  EXPECT_NE(findings[1].Sentence.find("entry 1"), std::string::npos) << findings[1].Sentence;
}

TEST(core_upload_check_fields, a_finding_names_its_field_as_the_file_does) {
  UploadInfo info = ExampleUploadInfo();
  info.OtherDelphi30 = "mygrid.zip";
  info.Version = "";
  const std::vector<UploadFinding> findings = CheckUpload(info);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[0].Field, "Version");
  EXPECT_EQ(findings[0].Page, 3);
  EXPECT_EQ(findings[1].Field, "Delphi 3.0");
  EXPECT_EQ(findings[1].Page, 7);
  EXPECT_EQ(findings[1].NetSaleEntry, -1);
}

}  // namespace
