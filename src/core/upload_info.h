#pragma once
// One upload as the upload information file holds it: the nineteen upload values, the
// uploader's section and the NetSales entries, and the one table of the file's keys
// from which the file is written and read.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/kept_lines.h"

class TIniFile;

// The uploader's own data, the "Uploader" section (also the whole uploader profile).
struct UploaderInfo {
  std::string AuthorName;
  std::string AuthorEMail;
  std::string AuthorURL;
  std::string AuthorPrevName;
  // "Author name was" is written only while the previous-name field is shown.
  bool PrevNameShown = false;
};

// One NetSales store entry: its product ID and its description as one joined line.
struct NetSaleEntry {
  NetSaleEntry() = default;
  NetSaleEntry(std::string id, std::string info, KeptLineList kept = {})
      : ID(std::move(id)), Info(std::move(info)), Kept(std::move(kept)) {}

  std::string ID;
  std::string Info;
  // The other lines of its section in an opened file (keys other than ID and Info,
  // comments): they belong to the entry and go wherever it goes.
  KeptLineList Kept;
};

// Text is single-byte Windows-1252, as in the file. Flags are true for "Y"; a choice
// holds the text of the picked item, or empty when none is picked.
struct UploadInfo {
  std::string FileName;
  std::string Replacements;
  std::string Version;
  std::string FileURL;
  std::string Description;  // joined lines
  bool Delphi10 = false;
  bool Delphi20 = false;
  bool Delphi30 = false;
  bool CppBuilder10 = false;
  std::string FileStatus;
  std::string FullSource;
  std::string Category;
  std::string Note;            // joined lines
  std::string AdditionalInfo;  // the kind of the description file
  bool Support = false;
  std::string OtherDelphi10;  // "Versions available": the same upload for other targets
  std::string OtherDelphi20;
  std::string OtherDelphi30;
  std::string OtherCppBuilder10;
  // Not a key of the file: whether only a link to the archive is stored (the link
  // panel shown). A file read back stores only a link when its FileURL is not empty.
  bool StoreOnlyLink = false;
  UploaderInfo Uploader;
  std::vector<NetSaleEntry> NetSales;
  // What the opened file held that no field reads, written back as it stood.
  KeptLines Kept;
};

enum class UploadKeyKind {
  Text,    // an edit's text
  Joined,  // a memo's lines joined into one line
  Flag,    // "Y" or "N"
  Choice,  // a drop-down list's item text
};

enum class UploadField {
  FileName,
  Replacements,
  Version,
  FileURL,
  Description,
  Delphi10,
  Delphi20,
  Delphi30,
  CppBuilder10,
  FileStatus,
  FullSource,
  Category,
  Note,
  AdditionalInfo,
  Support,
  OtherDelphi10,
  OtherDelphi20,
  OtherDelphi30,
  OtherCppBuilder10,
  AuthorName,
  AuthorEMail,
  AuthorURL,
  AuthorPrevName,
  NetSaleID,
  NetSaleInfo,
};

// Where a key's value lives in the model: a text or a flag of the upload, or a text of
// the uploader's section; none for the NetSales keys, which belong to the entries.
struct UploadMember {
  constexpr UploadMember() = default;
  constexpr UploadMember(std::string UploadInfo::*text) : Text(text) {}
  constexpr UploadMember(bool UploadInfo::*flag) : Flag(flag) {}
  constexpr UploadMember(std::string UploaderInfo::*uploaderText) : UploaderText(uploaderText) {}

  std::string UploadInfo::*Text = nullptr;
  bool UploadInfo::*Flag = nullptr;
  std::string UploaderInfo::*UploaderText = nullptr;
};

// One key of the upload information file.
struct UploadKeyRow {
  UploadField Field;
  const char* Section;  // for the NetSales keys: "NetSales_", followed by the entry's number
  const char* Key;
  UploadKeyKind Kind;
  std::size_t TypingLimit;  // the most its control lets the user type; 0 for flags and choices
  const char* Missing;      // what a read gives when the key is missing
  int Page;                 // the wizard page that shows the value
  UploadMember Member;      // the model's member that holds it
  // The form's label of its control, without its colon, as the command line names the
  // field to a person; a flag's is its box's text, a memo's its page's title where it
  // has no label of its own.
  const char* Label;
};

// Every key, in the order in which a save writes them: the nineteen upload keys, the
// four of the "Uploader" section (the last one only while its field is shown), then
// the two of one NetSales section, repeated for each entry. An opened upload file's
// "Uploader" section is not read; the profile reads it with empty defaults.
inline constexpr UploadKeyRow kUploadKeys[] = {
    {UploadField::FileName, "ZIQ upload", "Filename", UploadKeyKind::Text, 20, "", 2,
     &UploadInfo::FileName, "File name"},
    {UploadField::Replacements, "ZIQ upload", "Replacements", UploadKeyKind::Text, 40, "", 2,
     &UploadInfo::Replacements, "Replaces"},
    {UploadField::Version, "ZIQ upload", "Version", UploadKeyKind::Text, 20, "", 3,
     &UploadInfo::Version, "File version"},
    {UploadField::FileURL, "ZIQ upload", "FileURL", UploadKeyKind::Text, 100, "", 2,
     &UploadInfo::FileURL, "File directory URL ( host + directory )"},
    {UploadField::Description, "ZIQ upload", "Description", UploadKeyKind::Joined, 250, "", 4,
     &UploadInfo::Description, "File description"},
    {UploadField::Delphi10, "ZIQ upload", "Delphi 1.0", UploadKeyKind::Flag, 0, "N", 5,
     &UploadInfo::Delphi10, "Delphi 1.0x"},
    {UploadField::Delphi20, "ZIQ upload", "Delphi 2.0", UploadKeyKind::Flag, 0, "N", 5,
     &UploadInfo::Delphi20, "Delphi 2.0x"},
    {UploadField::Delphi30, "ZIQ upload", "Delphi 3.0", UploadKeyKind::Flag, 0, "N", 5,
     &UploadInfo::Delphi30, "Delphi 3.0"},
    {UploadField::CppBuilder10, "ZIQ upload", "C++Builder 1.0", UploadKeyKind::Flag, 0, "N", 5,
     &UploadInfo::CppBuilder10, "C++ Builder 1.0"},
    {UploadField::FileStatus, "ZIQ upload", "File Status", UploadKeyKind::Choice, 0, "", 3,
     &UploadInfo::FileStatus, "File status"},
    {UploadField::FullSource, "ZIQ upload", "Full Source", UploadKeyKind::Choice, 0, "", 3,
     &UploadInfo::FullSource, "Full Source included in archive"},
    {UploadField::Category, "ZIQ upload", "Category", UploadKeyKind::Choice, 0, "", 3,
     &UploadInfo::Category, "Category"},
    {UploadField::Note, "ZIQ upload", "Note", UploadKeyKind::Joined, 255, "", 6, &UploadInfo::Note,
     "Additional note"},
    {UploadField::AdditionalInfo, "ZIQ upload", "Additional info", UploadKeyKind::Choice, 0, "", 4,
     &UploadInfo::AdditionalInfo, "Description file"},
    {UploadField::Support, "ZIQ Support", "ZIQ Support", UploadKeyKind::Flag, 0, "N", 8,
     &UploadInfo::Support, "Yes, I'll send you sources"},
    {UploadField::OtherDelphi10, "Versions available", "Delphi 1.0", UploadKeyKind::Text, 40, "", 7,
     &UploadInfo::OtherDelphi10, "Delphi 1.0x"},
    {UploadField::OtherDelphi20, "Versions available", "Delphi 2.0", UploadKeyKind::Text, 40, "", 7,
     &UploadInfo::OtherDelphi20, "Delphi 2.0x"},
    {UploadField::OtherDelphi30, "Versions available", "Delphi 3.0", UploadKeyKind::Text, 40, "", 7,
     &UploadInfo::OtherDelphi30, "Delphi 3.0"},
    {UploadField::OtherCppBuilder10, "Versions available", "C++Builder 1.0", UploadKeyKind::Text,
     40, "", 7, &UploadInfo::OtherCppBuilder10, "C++Builder 1.0"},
    {UploadField::AuthorName, "Uploader", "Author name", UploadKeyKind::Text, 80, "", 1,
     &UploaderInfo::AuthorName, "Author Name ( copyright owner )"},
    {UploadField::AuthorEMail, "Uploader", "Author E-mail", UploadKeyKind::Text, 80, "", 1,
     &UploaderInfo::AuthorEMail, "Author E-mail"},
    {UploadField::AuthorURL, "Uploader", "Author URL", UploadKeyKind::Text, 100, "", 1,
     &UploaderInfo::AuthorURL, "Author URL"},
    {UploadField::AuthorPrevName, "Uploader", "Author name was", UploadKeyKind::Text, 100, "", 1,
     &UploaderInfo::AuthorPrevName, "Previous AuthorName in ZIQ database"},
    {UploadField::NetSaleID,
     "NetSales_",
     "ID",
     UploadKeyKind::Text,
     40,
     "Nothing more",
     9,
     {},
     "Product ID"},
    {UploadField::NetSaleInfo,
     "NetSales_",
     "Info",
     UploadKeyKind::Joined,
     255,
     "Nothing more",
     9,
     {},
     "Description"},
};

// The rows of the table: the upload keys, the uploader's, a NetSales section's, each
// group told by where its values live.
constexpr std::size_t CountRows(bool (*inGroup)(const UploadMember&)) {
  std::size_t count = 0;
  for (const UploadKeyRow& row : kUploadKeys) count += inGroup(row.Member) ? 1 : 0;
  return count;
}
inline constexpr std::size_t kUploadKeyCount =
    CountRows([](const UploadMember& m) { return m.Text || m.Flag; });
inline constexpr std::size_t kUploaderKeyCount =
    CountRows([](const UploadMember& m) { return m.UploaderText != nullptr; });
inline constexpr std::size_t kNetSaleKeyCount = 2;
static_assert(sizeof(kUploadKeys) / sizeof(kUploadKeys[0]) ==
              kUploadKeyCount + kUploaderKeyCount + kNetSaleKeyCount);
// The groups follow each other in that order.
constexpr bool RowsInGroups() {
  for (std::size_t i = 0; i < kUploadKeyCount; ++i)
    if (!kUploadKeys[i].Member.Text && !kUploadKeys[i].Member.Flag) return false;
  for (std::size_t i = kUploadKeyCount; i < kUploadKeyCount + kUploaderKeyCount; ++i)
    if (!kUploadKeys[i].Member.UploaderText) return false;
  return true;
}
static_assert(RowsInGroups());

// The row of a field; every field has exactly one.
constexpr const UploadKeyRow& UploadKey(UploadField field) {
  return kUploadKeys[static_cast<std::size_t>(field)];
}

// Whether each row stands at its field's place, as UploadKey finds it.
constexpr bool RowsInFieldOrder() {
  for (std::size_t i = 0; i < sizeof(kUploadKeys) / sizeof(kUploadKeys[0]); ++i)
    if (static_cast<std::size_t>(kUploadKeys[i].Field) != i) return false;
  return true;
}
static_assert(RowsInFieldOrder());

// The ID that ends the NetSales list on reading, in any letter case.
inline constexpr const char* kNothingMore = UploadKey(UploadField::NetSaleID).Missing;

// The most NetSales entries a list can address with its 16-bit index.
inline constexpr std::size_t kMaxNetSaleEntries = 32767;

// The section name of the NetSales entry with this number (counted from 1).
std::string NetSaleSection(int number);

// A NetSales section's number: "NetSales_" (in any letter case) and a number without
// leading zeros, as the list reads it; 0 for any other section. Numbers too large for
// any list count as the largest.
long long NetSaleSectionNumber(std::string_view section);

// Whether an ID reads back as the list's end "Nothing more" (letters A to Z in any
// case): as it is, or as Windows' reader gives it, without the blanks around it and
// one pair of matching quotes.
bool EndsNetSalesList(std::string_view id);

// A key as the command line names it, "SECTION/KEY": "ZIQ upload/Version",
// "Versions available/Delphi 1.0", and for a NetSales field of the entry at this
// position (from 0) "NetSales_1/ID".
std::string CommandLineKey(UploadField field, int netSaleEntry = -1);

// The item texts of a choice key, in list order; empty for any other key.
const std::vector<std::string>& ChoiceItems(UploadField field);

// The first item of a choice key whose text equals the value when letters A to Z are
// compared without regard to case, as the drop-down list finds it; -1 when none does.
int FindChoiceItem(UploadField field, const std::string& value);

// The value a key of the table holds in the file, and the value that a text read from
// the file puts into the model (flags are ticked by exactly "Y"). Not for the NetSales
// keys, which belong to the entries.
std::string FileValue(const UploadInfo& info, UploadField field);
void SetFileValue(UploadInfo& info, UploadField field, const std::string& value);

// Writes the "Uploader" section: three keys, and "Author name was" while shown.
void WriteUploaderSection(TIniFile& ini, const UploaderInfo& uploader);
// Writes the section of the NetSales entry with this number (counted from 1), its own
// kept lines after its two keys.
void WriteNetSaleSection(TIniFile& ini, int number, const NetSaleEntry& entry);
// A whole upload information file into the accessor of a new file (a whole-file
// save), as the window's Save writes it: rows 1 to 19, the upload keys, each by its own
// write in table order, then the uploader's section and one section per NetSales
// entry. The kept lines go where they stood: those before the first section first,
// those of a section after its keys, sections of their own at the end. A failed write
// raises the accessor's error; the keys written before it stay. The NetSales sections
// are the model's entries, or what `netSales` writes in their place: the window's list
// writes its own, so that its Save runs the list's save.
using NetSalesWriter = std::function<void(TIniFile& ini)>;
void WriteUploadInfo(TIniFile& ini, const UploadInfo& info, const NetSalesWriter& netSales = {});

// What Open reads: the upload keys, each with its default (values cut to 255
// characters by the read), the NetSales entries, and the lines no field reads. The
// uploader's section is left empty, and its four keys are not kept (the profile's take
// their place). Not kept either: NetSales sections the list does not reach, and a
// second occurrence of a key or section the program writes (FindUnkeptValues names them).
UploadInfo ReadUploadInfo(TIniFile& ini);
// The "Uploader" section, every key with an empty default; the previous name counts
// as shown when it is not empty.
UploaderInfo ReadUploaderSection(TIniFile& ini);
// The NetSales entries from number 1 upward, until an "ID" is missing or is "Nothing
// more" in any letter case; an ID is cut to its typing limit, a missing "Info" reads
// as "Nothing more". At most `limit` entries are read.
std::vector<NetSaleEntry> ReadNetSaleEntries(TIniFile& ini, std::size_t limit);
