// Fields set as "KEY=VALUE": which field a key names, and which values the field takes,
// as the window takes them typed.
#include "core/upload_setting.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/example_files.h"

namespace {

// Every upload and uploader value but the given field's is the example's.
void ExpectExampleValuesBut(const UploadInfo& info, std::optional<UploadField> except) {
  const UploadInfo example = ExampleUploadInfo();
  // A std::nullopt except equals no field, so then every row but the NetSales ones is compared.
  // The entries are left to each test's own checks.
  for (const UploadKeyRow& row : kUploadKeys) {
    if (row.Field == except || row.Field == UploadField::NetSaleID ||
        row.Field == UploadField::NetSaleInfo)
      continue;
    EXPECT_EQ(FileValue(info, row.Field), FileValue(example, row.Field)) << row.Key;
  }
}

// A setting that must be taken, the field it should reach, and that field's file value afterwards.
struct Accepted {
  std::string setting;
  UploadField field;
  std::string value;  // the field's file value afterwards (Windows-1252)
};

TEST(UploadSetting, a_key_names_its_field_and_the_value_is_stored_as_the_window_would) {
  // Worked cases: blanks around the key are dropped, but the value's trailing blank stays. The
  // value runs from the first '=', so "A grid=with sorting." keeps its second '='. A section
  // before '/' is optional, matched in any case, and may have blanks around the slash. A choice
  // takes its list item's spelling, so "sHAREWARE" is stored as "Shareware". UTF-8 "é" and "€" are
  // stored as the Windows-1252 bytes E9 and 80.
  const Accepted cases[] = {
      {"Filename=grid.zip", UploadField::FileName, "grid.zip"},
      {"REPLACEMENTS=grid10.zip", UploadField::Replacements, "grid10.zip"},
      {" Version =1.2 ", UploadField::Version, "1.2 "},  // blanks of the name only
      {"FileURL=", UploadField::FileURL, ""},
      {"Description=A grid=with sorting.", UploadField::Description, "A grid=with sorting."},
      {"Delphi 1.0=N", UploadField::Delphi10, "N"},
      {"ZIQ upload/Delphi 2.0=N", UploadField::Delphi20, "N"},
      {"delphi 3.0=Y", UploadField::Delphi30, "Y"},
      {"C++Builder 1.0=Y", UploadField::CppBuilder10, "Y"},
      {"File Status=sHAREWARE", UploadField::FileStatus, "Shareware"},
      {"Full Source=NOT INCLUDED", UploadField::FullSource, "NOT included"},
      {"Category=winsock and communications", UploadField::Category, "Winsock and Communications"},
      {"Note=Caf\u00e9 \u20ac5", UploadField::Note,
       "Caf\xe9 \x80"
       "5"},
      {"Additional info=html file ( extension htm )", UploadField::AdditionalInfo,
       "HTML file ( extension htm )"},
      {"ZIQ Support=N", UploadField::Support, "N"},
      {"ziq support/ziq support=N", UploadField::Support, "N"},
      {"Versions available/Delphi 1.0=d10/mygrid1.zip", UploadField::OtherDelphi10,
       "d10/mygrid1.zip"},
      {"Versions Available/Delphi 2.0=d20/grid.zip", UploadField::OtherDelphi20, "d20/grid.zip"},
      {"Versions available/Delphi 3.0=", UploadField::OtherDelphi30, ""},
      {"Versions available / C++Builder 1.0=c10.zip", UploadField::OtherCppBuilder10, "c10.zip"},
      {"Filename=" + std::string(20, 'f'), UploadField::FileName, std::string(20, 'f')},
      {"Note=" + std::string(255, 'n'), UploadField::Note, std::string(255, 'n')},
  };
  // Each case starts from a fresh example, so no case sees another's change. An empty reason means
  // the setting was taken.
  for (const Accepted& c : cases) {
    SCOPED_TRACE(c.setting);
    UploadInfo info = ExampleUploadInfo();
    ASSERT_EQ(ApplyUploadSetting(info, c.setting), "");
    EXPECT_EQ(FileValue(info, c.field), c.value);
    // The change must reach only its own field.
    ExpectExampleValuesBut(info, c.field);
  }
}

TEST(UploadSetting, a_netsales_key_names_an_entry_or_adds_one_past_the_last) {
  UploadInfo info = ExampleUploadInfo();
  // The example holds one entry, so NetSales_1 edits it and NetSales_2, one past the last, adds an
  // entry. The next NetSales_2 setting then edits that new entry, and NetSales_3 adds a third.
  // Section and key names match in any case.
  EXPECT_EQ(ApplyUploadSetting(info, "NetSales_1/ID=GRID-STD"), "");
  EXPECT_EQ(ApplyUploadSetting(info, "netsales_2/Info=Second."), "");
  EXPECT_EQ(ApplyUploadSetting(info, "NETSALES_2/id=GRID-ENT"), "");
  EXPECT_EQ(ApplyUploadSetting(info, "NetSales_3/ID=GRID-OEM"), "");
  ASSERT_EQ(info.NetSales.size(), 3u);
  EXPECT_EQ(info.NetSales[0].ID, "GRID-STD");
  // Setting only the ID of entry 1 keeps its Info.
  EXPECT_EQ(info.NetSales[0].Info, "Professional edition with printing.");
  EXPECT_EQ(info.NetSales[1].ID, "GRID-ENT");
  EXPECT_EQ(info.NetSales[1].Info, "Second.");
  // A new entry starts as the Add button's: empty ID and description.
  EXPECT_EQ(info.NetSales[2].ID, "GRID-OEM");
  EXPECT_EQ(info.NetSales[2].Info, "");
}

// A setting that must be refused, with a part of the reason it must give.
struct Refused {
  std::string setting;
  std::string why;  // a part of the reason
};

TEST(UploadSetting, a_refused_setting_gives_its_reason_and_leaves_the_upload_as_it_was) {
  // Worked cases: with the example's one entry, NetSales_2 would add an entry and NetSales_3 is
  // refused. "Nothing more" as an ID is refused in any case, even with blanks or quotes around it,
  // since on reading it ends the list. Each length limit is refused at one character over it. A
  // flag takes only upper-case Y or N. A value must be UTF-8 that Windows-1252 can hold, with no
  // control characters, DEL included. The uploader's keys, "Author name was" among them, are
  // refused because they come from the profile.
  const Refused cases[] = {
      {"Version", "KEY=VALUE expected"},
      {"=1.2", "the file has no such key"},
      {"Versions available/Version=1.2", "the file has no such key"},
      {"ZIQ Support/Delphi 1.0=Y", "the file has no such key"},
      {"Author name=B. Other", "comes from the uploader profile"},
      {"Author name was=B. Other", "comes from the uploader profile"},
      {"uploader/Author E-mail=b@c.d", "comes from the uploader profile"},
      {"Info=text", "name the entry, as in NetSales_1/Info"},
      {"NetSales_0/ID=X", "there is no NetSales entry 0"},
      {"NetSales_3/ID=X",
       "there is no NetSales entry 3: the entries are numbered 1 to 1, and 2 "
       "adds one"},
      {"NetSales_/ID=X", "the file has no such key"},
      {"NetSales_1x/ID=X", "there is no NetSales entry 1x"},
      {"NetSales_1/Name=X", "a NetSales entry has the keys \"ID\" and \"Info\""},
      {"NetSales_1/ID=Nothing more", "ends the NetSales list"},
      {"NetSales_2/ID=NOTHING MORE", "ends the NetSales list"},
      {"NetSales_1/ID= Nothing more ", "ends the NetSales list"},
      {"NetSales_2/ID='nothing more'", "ends the NetSales list"},
      {"NetSales_1/ID=" + std::string(41, 'i'),
       "the value has 41 characters; the field takes at "
       "most 40"},
      {"NetSales_1/Info=" + std::string(256, 'i'), "at most 255"},
      {"Replacements=" + std::string(41, 'r'), "at most 40"},
      {"Version=" + std::string(21, 'v'), "at most 20"},
      {"FileURL=" + std::string(101, 'u'), "at most 100"},
      {"Description=" + std::string(251, 'd'), "at most 250"},
      {"Versions available/Delphi 1.0=" + std::string(41, 'o'), "at most 40"},
      {"Description=two\nlines", "line break or another control character"},
      {"Description=two\r\nlines", "line break or another control character"},
      {"Version=1.2\x7f", "line break or another control character"},
      {"Version=\u0394", "Windows-1252 cannot hold (U+0394)"},
      {"Version=\xe9", "the value is not UTF-8 text"},
      {"Delphi 1.0=", "a flag is Y or N"},
      {"Delphi 1.0=n", "a flag is Y or N"},
      {"ZIQ Support=1", "a flag is Y or N"},
      {"File Status=", "none of the list's items: \"Freeware\", \"Shareware\", \"Document\""},
      {"Category=Visible", "none of the list's items"},
      // The letters' case aside, an item matches only as it stands: no trailing blank.
      {"Additional info=HTML FILE ( EXTENSION HTM ) ", "none of the list's items"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.setting);
    UploadInfo info = ExampleUploadInfo();
    const std::string why = ApplyUploadSetting(info, c.setting);
    // The reason only has to contain the expected part.
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    // A refused setting changes nothing. Every value and the single GRID-PRO entry stay the
    // example's, so a refused NetSales_3 adds no entry either.
    ExpectExampleValuesBut(info, std::nullopt);
    ASSERT_EQ(info.NetSales.size(), 1u);
    EXPECT_EQ(info.NetSales[0].ID, "GRID-PRO");
  }
}

TEST(UploadSetting,
     opened_choices_become_their_list_items_and_unknown_ones_empty_as_in_the_window) {
  UploadInfo info;
  info.FileStatus = "DOCUMENT";
  info.FullSource = "Not Included";
  info.Category = "Gadgets";
  info.AdditionalInfo = "";
  // Each choice found in its list, in any case of letters, takes the item's spelling. One not
  // found, like "Gadgets", becomes "". An empty AdditionalInfo stays "", which is item 0 of its
  // list.
  MatchChoicesToListItems(info);
  EXPECT_EQ(info.FileStatus, "Document");
  EXPECT_EQ(info.FullSource, "NOT included");
  EXPECT_EQ(info.Category, "");
  EXPECT_EQ(info.AdditionalInfo, "");
}

}  // namespace
