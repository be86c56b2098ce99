#include "core/upload_info.h"

#include <algorithm>

#include "core/ini_file.h"
#include "core/letters_az.h"

namespace {

// Where a field lives in the model: a text or a flag, or neither for a NetSales key.
struct Slot {
  std::string* text = nullptr;
  bool* flag = nullptr;
};

Slot SlotOf(UploadInfo& info, UploadField field) {
  const UploadMember& member = UploadKey(field).Member;
  if (member.Text) return {&(info.*member.Text)};
  if (member.Flag) return {nullptr, &(info.*member.Flag)};
  if (member.UploaderText) return {&(info.Uploader.*member.UploaderText)};
  return {};
}

const char* FlagText(bool flag) {
  return flag ? "Y" : "N";
}

// The table's rows from `first`, `count` of them.
template <typename Visit>
void ForRows(std::size_t first, std::size_t count, Visit visit) {
  for (std::size_t i = first; i < first + count; ++i) visit(kUploadKeys[i]);
}

void WriteLines(TIniFile& ini, const KeptLineList* lines) {
  if (!lines) return;
  for (const std::string& line : *lines) ini.WriteLine(line);
}

// Whether the program writes this key in this section (not a NetSales one): the key a
// field reads, or one of the uploader's, which the profile's take the place of.
bool WrittenKey(const std::string& section, const std::string& key) {
  for (std::size_t i = 0; i < kUploadKeyCount + kUploaderKeyCount; ++i)
    if (SameLettersAZ(kUploadKeys[i].Section, section) && SameLettersAZ(kUploadKeys[i].Key, key))
      return true;
  return false;
}

// The name the program writes a section under, or empty for a section it does not
// write (NetSales sections aside).
const char* WrittenSection(const std::string& section) {
  for (std::size_t i = 0; i < kUploadKeyCount + kUploaderKeyCount; ++i)
    if (SameLettersAZ(kUploadKeys[i].Section, section)) return kUploadKeys[i].Section;
  return "";
}

void ReadKeptLines(TIniFile& ini, UploadInfo& info);

}  // namespace

std::string NetSaleSection(int number) {
  return UploadKey(UploadField::NetSaleID).Section + std::to_string(number);
}

long long NetSaleSectionNumber(std::string_view section) {
  const std::string_view prefix = UploadKey(UploadField::NetSaleID).Section;
  if (section.size() <= prefix.size() || !SameLettersAZ(section.substr(0, prefix.size()), prefix))
    return 0;
  const std::string_view digits = section.substr(prefix.size());
  if (digits[0] == '0') return 0;
  long long number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    if (number < 999999999999LL) number = number * 10 + (c - '0');
  }
  return number;
}

bool EndsNetSalesList(std::string_view id) {
  if (SameLettersAZ(id, kNothingMore)) return true;
  // Windows' reader drops the blanks around a value, then one pair of matching quotes.
  while (!id.empty() && (id.front() == ' ' || id.front() == '\t')) id.remove_prefix(1);
  while (!id.empty() && (id.back() == ' ' || id.back() == '\t')) id.remove_suffix(1);
  if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
    id = id.substr(1, id.size() - 2);
  return SameLettersAZ(id, kNothingMore);
}

std::string CommandLineKey(UploadField field, int netSaleEntry) {
  const UploadKeyRow& row = UploadKey(field);
  const std::string section =
      netSaleEntry >= 0 ? NetSaleSection(netSaleEntry + 1) : std::string(row.Section);
  return section + "/" + row.Key;
}

const std::vector<std::string>& ChoiceItems(UploadField field) {
  static const std::vector<std::string> none;
  static const std::vector<std::string> status = {"Freeware", "Shareware", "Document"};
  static const std::vector<std::string> source = {"Included", "NOT included"};
  static const std::vector<std::string> category = {
      "Apps WITH sources",
      "Apps WITHOUT sources",
      "Classes and units",
      "Component building tools",
      "Components Collection",
      "Data Base Programming",
      "Experts and Property Editors",
      "Improved Components",
      "InVisible Components",
      "Localization, Multilingual & Spell Check",
      "Miscellaneous",
      "Multimedia",
      "Print, Print Preview and Reporting Tools",
      "VBX, OCX, ActiveX",
      "Visible Components",
      "Winsock and Communications",
  };
  static const std::vector<std::string> descriptionFile = {"", "HTML file ( extension htm )",
                                                           "Text file ( extension txt )"};
  switch (field) {
    case UploadField::FileStatus:
      return status;
    case UploadField::FullSource:
      return source;
    case UploadField::Category:
      return category;
    case UploadField::AdditionalInfo:
      return descriptionFile;
    default:
      return none;
  }
}

int FindChoiceItem(UploadField field, const std::string& value) {
  const std::vector<std::string>& items = ChoiceItems(field);
  for (std::size_t i = 0; i < items.size(); ++i)
    if (SameLettersAZ(items[i], value)) return static_cast<int>(i);
  return -1;
}

std::string FileValue(const UploadInfo& info, UploadField field) {
  const Slot slot = SlotOf(const_cast<UploadInfo&>(info), field);
  if (slot.flag) return FlagText(*slot.flag);
  return slot.text ? *slot.text : std::string();
}

void SetFileValue(UploadInfo& info, UploadField field, const std::string& value) {
  const Slot slot = SlotOf(info, field);
  if (slot.flag) *slot.flag = value == "Y";
  if (slot.text) *slot.text = value;
}

void WriteUploaderSection(TIniFile& ini, const UploaderInfo& uploader) {
  UploadInfo holder;
  holder.Uploader = uploader;
  ForRows(kUploadKeyCount, kUploaderKeyCount, [&](const UploadKeyRow& row) {
    if (row.Field == UploadField::AuthorPrevName && !uploader.PrevNameShown) return;
    ini.WriteString(row.Section, row.Key, FileValue(holder, row.Field));
  });
}

void WriteNetSaleSection(TIniFile& ini, int number, const NetSaleEntry& entry) {
  const std::string section = NetSaleSection(number);
  ini.WriteString(section, UploadKey(UploadField::NetSaleID).Key, entry.ID);
  ini.WriteString(section, UploadKey(UploadField::NetSaleInfo).Key, entry.Info);
  WriteLines(ini, &entry.Kept);
}

void WriteUploadInfo(TIniFile& ini, const UploadInfo& info, const NetSalesWriter& netSales) {
  WriteLines(ini, &info.Kept.BeforeSections);
  // The rows of a section follow each other: its kept lines go after its last one.
  ForRows(0, kUploadKeyCount, [&](const UploadKeyRow& row) {
    ini.WriteString(row.Section, row.Key, FileValue(info, row.Field));
    const std::size_t next = static_cast<std::size_t>(&row - kUploadKeys) + 1;
    if (next == kUploadKeyCount || !SameLettersAZ(kUploadKeys[next].Section, row.Section))
      WriteLines(ini, info.Kept.In(row.Section));
  });
  WriteUploaderSection(ini, info.Uploader);
  WriteLines(ini, info.Kept.In(UploadKey(UploadField::AuthorName).Section));
  if (netSales)
    netSales(ini);
  else
    for (std::size_t i = 0; i < info.NetSales.size(); ++i)
      WriteNetSaleSection(ini, static_cast<int>(i + 1), info.NetSales[i]);
  WriteLines(ini, &info.Kept.OwnSections);
}

UploadInfo ReadUploadInfo(TIniFile& ini) {
  UploadInfo info;
  ForRows(0, kUploadKeyCount, [&](const UploadKeyRow& row) {
    SetFileValue(info, row.Field, ini.ReadString(row.Section, row.Key, row.Missing));
  });
  info.StoreOnlyLink = !info.FileURL.empty();
  info.NetSales = ReadNetSaleEntries(ini, kMaxNetSaleEntries);
  ReadKeptLines(ini, info);
  return info;
}

UploaderInfo ReadUploaderSection(TIniFile& ini) {
  UploadInfo holder;
  ForRows(kUploadKeyCount, kUploaderKeyCount, [&](const UploadKeyRow& row) {
    SetFileValue(holder, row.Field, ini.ReadString(row.Section, row.Key, ""));
  });
  holder.Uploader.PrevNameShown = !holder.Uploader.AuthorPrevName.empty();
  return holder.Uploader;
}

std::vector<NetSaleEntry> ReadNetSaleEntries(TIniFile& ini, std::size_t limit) {
  const UploadKeyRow& id = UploadKey(UploadField::NetSaleID);
  const UploadKeyRow& info = UploadKey(UploadField::NetSaleInfo);
  std::vector<NetSaleEntry> entries;
  for (int n = 1; entries.size() < limit; ++n) {
    const std::string section = NetSaleSection(n);
    const std::string value = ini.ReadString(section, id.Key, id.Missing);
    if (SameLettersAZ(value, kNothingMore)) break;
    entries.push_back(
        {value.substr(0, id.TypingLimit), ini.ReadString(section, info.Key, info.Missing)});
  }
  return entries;
}

namespace {

// Sorts every line of the file: read by a field (or the uploader's, which the profile
// replaces), left out (a NetSales section the list does not reach, a second occurrence
// of what the program writes), or kept where it stood.
void ReadKeptLines(TIniFile& ini, UploadInfo& info) {
  const std::string& idKey = UploadKey(UploadField::NetSaleID).Key;
  const std::string& infoKey = UploadKey(UploadField::NetSaleInfo).Key;
  const long long entries = static_cast<long long>(info.NetSales.size());
  KeptLineList* into = &info.Kept.BeforeSections;  // where the lines of this section go
  bool written = false;  // the section is one the program writes (a reached NetSales one too)
  bool netSales = false;
  for (ini::IniLine& line : ini.ReadLines()) {
    if (!line.InSection) {
      into->emplace_back(line.Text);
      continue;
    }
    if (line.Kind == ini::IniLine::LineKind::Section) {
      const long long number = NetSaleSectionNumber(line.Section);
      const char* name = WrittenSection(line.Section);
      netSales = number > 0;
      written = netSales || *name != '\0';
      if (!written) {
        into = &info.Kept.OwnSections;
        into->emplace_back(line.Text);
      } else if (!line.FirstSection || number > entries) {
        into = nullptr;  // not read, not kept: named by FindUnkeptValues
      } else {
        into = netSales ? &info.NetSales[static_cast<std::size_t>(number - 1)].Kept
                        : &info.Kept.Add(name);
      }
      continue;
    }
    if (!into) continue;
    if (written && line.Kind == ini::IniLine::LineKind::Key) {
      const bool programs = netSales
                                ? SameLettersAZ(line.Key, idKey) || SameLettersAZ(line.Key, infoKey)
                                : WrittenKey(line.Section, line.Key);
      if (programs) continue;  // read by its field, or a second one, which is named
    }
    into->emplace_back(line.Text);
  }
  // A section the program writes with nothing of its own needs no entry.
  auto& sections = info.Kept.InSections;
  sections.erase(std::remove_if(sections.begin(), sections.end(),
                                [](const KeptSection& kept) { return kept.Lines.empty(); }),
                 sections.end());
}

}  // namespace
