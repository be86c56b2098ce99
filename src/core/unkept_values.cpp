#include "core/unkept_values.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/cp1252.h"
#include "core/ini_file.h"
#include "core/join_lines.h"
#include "core/letters_az.h"

namespace {

// What a read gives for a missing key: no value can hold a line break.
const std::string kMissingKey = "\n";

// What Open cannot keep is written otherwise by Save: a warning, unless it is kept whole.
UploadFinding FieldFinding(TUploadField field, const char* rule, const std::string& sentence,
                           FindingSeverity severity = FindingSeverity::Warning) {
  const TUploadKey& key = UploadKey(field);
  return {field, key.Page, key.Key, sentence, -1, severity, rule};
}

UploadFinding EntryFinding(TUploadField field, int entry, const char* rule,
                           const std::string& sentence) {
  const TUploadKey& key = UploadKey(field);
  const int number = entry + 1;
  return {field,
          key.Page,
          NetSaleSection(number) + " " + key.Key,
          "Entry " + std::to_string(number) + " " + sentence,
          entry,
          FindingSeverity::Warning,
          rule};
}

UploadFinding SectionFinding(const std::string& section, const std::string& sentence) {
  return {TUploadField::NetSaleID,  UploadKey(TUploadField::NetSaleID).Page, section, sentence, -1,
          FindingSeverity::Warning, "netsales-section-not-reached"};
}

std::string Quoted(const std::string& value) {
  return "\"" + cp1252::ToUtf8(value) + "\"";
}

// How the whole value in the file was cut to the part kept: at a NUL byte, where a
// read stops, or at the most that `limit` says is kept. Empty when it was not.
std::string HowCut(const std::string& whole, const std::string& kept, const std::string& limit) {
  if (whole.size() == kept.size()) return {};
  if (whole[kept.size()] == '\0')
    return "holds a NUL byte, where the read stops: the wizard shows, and Save will write, "
           "only the " +
           std::to_string(kept.size()) + " characters before it.";
  return "has " + std::to_string(whole.size()) + " characters, more than the " + limit +
         ": the wizard shows, and Save will write, only the first " + std::to_string(kept.size()) +
         ".";
}

const std::string kReadLimit = std::to_string(kMaxValueLength) + " a read takes";

// A text value: cut by the read, or longer than its field lets the user type.
void TextValue(TIniFile& ini, const TUploadKey& row, const std::string& missing,
               std::vector<UploadFinding>& found) {
  const std::string read = ini.ReadString(row.Section, row.Key, missing);
  const std::string whole = ini.ReadWholeString(row.Section, row.Key, missing);
  const std::string cut = HowCut(whole, read, kReadLimit);
  if (!cut.empty()) {
    found.push_back(FieldFinding(row.Field, "value-cut", "The file's value " + cut));
  } else if (row.TypingLimit > 0 && read.size() > row.TypingLimit) {
    found.push_back(FieldFinding(
        row.Field, "value-longer-than-typed",
        "The file's value has " + std::to_string(read.size()) + " characters, more than the " +
            std::to_string(row.TypingLimit) +
            " this field lets you type: the wizard keeps it, and Save will write it, whole.",
        FindingSeverity::Note));
  }
}

void UploadValue(TIniFile& ini, const TUploadKey& row, std::vector<UploadFinding>& found) {
  const std::string value = ini.ReadString(row.Section, row.Key, row.Missing);
  switch (row.Kind) {
    case TUploadKeyKind::Choice:
      if (!value.empty() && FindChoiceItem(row.Field, value) < 0)
        found.push_back(
            FieldFinding(row.Field, "choice-not-an-item",
                         "The file's value " + Quoted(value) +
                             " is none of the list's items, so the list shows none, and Save will "
                             "write the key empty unless you pick one."));
      break;
    case TUploadKeyKind::Flag:
      if (!value.empty() && value != "Y" && value != "N")
        found.push_back(
            FieldFinding(row.Field, "flag-not-y-or-n",
                         "The file's value " + Quoted(value) +
                             " is neither Y nor N, so the box shows no tick, and Save will write "
                             "N unless you tick it."));
      break;
    case TUploadKeyKind::Text:
    case TUploadKeyKind::Joined:
      TextValue(ini, row, row.Missing, found);
      break;
  }
}

// A NetSales section's number: "NetSales_" (in any letter case) and a number without
// leading zeros, as the list reads it; 0 for any other section. Numbers too large for
// any list count as the largest.
long long NetSalesNumber(std::string_view section) {
  const std::string_view prefix = UploadKey(TUploadField::NetSaleID).Section;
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

void NetSalesEntries(TIniFile& ini, const std::vector<NetSaleEntry>& entries,
                     std::vector<UploadFinding>& found) {
  const TUploadKey& id = UploadKey(TUploadField::NetSaleID);
  const TUploadKey& info = UploadKey(TUploadField::NetSaleInfo);
  const int count = static_cast<int>(entries.size());

  for (int i = 0; i < count; ++i) {
    const std::string section = NetSaleSection(i + 1);
    const std::string wholeID = ini.ReadWholeString(section, id.Key, "");
    const std::string idCut =
        HowCut(wholeID, entries[i].ID, std::to_string(id.TypingLimit) + " an entry keeps");
    if (!idCut.empty())
      found.push_back(
          EntryFinding(TUploadField::NetSaleID, i, "value-cut", "has an ID that " + idCut));
    const std::string wholeInfo = ini.ReadWholeString(section, info.Key, kMissingKey);
    if (wholeInfo == kMissingKey) {
      found.push_back(EntryFinding(TUploadField::NetSaleInfo, i, "netsales-info-missing",
                                   "has no Info key, so its description reads as \"Nothing "
                                   "more\", which Save will write."));
    } else {
      const std::string cut = HowCut(wholeInfo, entries[i].Info, kReadLimit);
      if (!cut.empty())
        found.push_back(EntryFinding(TUploadField::NetSaleInfo, i, "value-cut",
                                     "has a description that " + cut));
    }
  }

  // The NetSales sections that the list does not reach, and why it ends.
  const int end = count + 1;
  const std::string endSection = NetSaleSection(end);
  std::vector<std::pair<long long, std::string>> after;  // number, name as written
  for (std::string& name : ini.ReadSections()) {
    const long long number = NetSalesNumber(name);
    if (number >= end) after.emplace_back(number, std::move(name));
  }
  if (after.empty()) return;
  std::sort(after.begin(), after.end());
  const std::string endID = ini.ReadString(endSection, id.Key, kMissingKey);
  std::string why;
  if (static_cast<std::size_t>(count) >= kMaxNetSaleEntries)
    why = "which holds at most " + std::to_string(kMaxNetSaleEntries) + " entries";
  else if (after.front().first != end)
    why = "which ends where " + endSection + " is missing";
  else if (endID == kMissingKey)
    why = "which ends at " + endSection + ", a section without an ID";
  else
    why = "which ends at " + endSection + " with the ID " + Quoted(endID);

  for (const auto& [number, name] : after) {
    if (number == end && static_cast<std::size_t>(count) < kMaxNetSaleEntries) {
      // The section that ends the list: lost only when it holds more than its end.
      if (endID == kMissingKey) {
        found.push_back(SectionFinding(name,
                                       "This section has no ID key, which ends the NetSales "
                                       "list: the wizard does not show it, and Save will leave "
                                       "it out."));
      } else {
        const std::string endInfo = ini.ReadString(endSection, info.Key, "");
        if (!endInfo.empty() && !SameLettersAZ(endInfo, kNothingMore))
          found.push_back(SectionFinding(
              name, "This section's ID " + Quoted(endID) +
                        " ends the NetSales list, so its description is not read: Save will "
                        "leave the section out."));
      }
      continue;
    }
    found.push_back(
        SectionFinding(name, "This section comes after the end of the NetSales list, " + why +
                                 ": the wizard does not show it, and Save will leave it out."));
  }
}

bool SameEntry(const NetSaleEntry& a, const NetSaleEntry& b) {
  return a.ID == b.ID && a.Info == b.Info;
}

}  // namespace

std::vector<UploadFinding> FindUnkeptValues(TIniFile& ini, const UploadInfo& read) {
  std::vector<UploadFinding> found;
  for (std::size_t i = 0; i < kUploadKeyCount; ++i) UploadValue(ini, kUploadKeys[i], found);
  NetSalesEntries(ini, read.NetSales, found);
  return found;
}

std::vector<UploadFinding> FindUnkeptUploaderValues(TIniFile& ini) {
  std::vector<UploadFinding> found;
  for (std::size_t i = kUploadKeyCount; i < kUploadKeyCount + kUploaderKeyCount; ++i)
    TextValue(ini, kUploadKeys[i], "", found);
  return found;
}

std::vector<UploadFinding> StillApplying(const std::vector<UploadFinding>& atOpen,
                                         const UploadInfo& opened, const UploadInfo& now) {
  std::vector<UploadFinding> applying;
  for (const UploadFinding& finding : atOpen) {
    bool applies;
    if (finding.NetSaleEntry >= 0) {
      const auto entry = static_cast<std::size_t>(finding.NetSaleEntry);
      applies = entry < opened.NetSales.size() && entry < now.NetSales.size() &&
                SameEntry(opened.NetSales[entry], now.NetSales[entry]);
    } else if (finding.Field == TUploadField::NetSaleID || finding.Page == kFileFindingPage) {
      applies = true;  // a section that Open did not read, or the file as a whole
    } else {
      applies = FileValue(opened, finding.Field) == FileValue(now, finding.Field);
    }
    if (applies) applying.push_back(finding);
  }
  return applying;
}

std::vector<UploadFinding> WithFileFindings(std::vector<UploadFinding> check,
                                            const std::vector<UploadFinding>& file) {
  // A choice the file holds but the list lacks is named by the file's finding, which
  // says more than the check's "none is chosen": one line for one field.
  check.erase(std::remove_if(check.begin(), check.end(),
                             [&](const UploadFinding& finding) {
                               return UploadKey(finding.Field).Kind == TUploadKeyKind::Choice &&
                                      std::any_of(file.begin(), file.end(),
                                                  [&](const UploadFinding& named) {
                                                    return named.Field == finding.Field;
                                                  });
                             }),
              check.end());
  std::vector<UploadFinding> byPage = file;
  std::stable_sort(byPage.begin(), byPage.end(),
                   [](const UploadFinding& a, const UploadFinding& b) { return a.Page < b.Page; });
  std::vector<UploadFinding> merged;
  merged.reserve(check.size() + byPage.size());
  std::size_t c = 0, f = 0;
  while (c < check.size() || f < byPage.size()) {
    if (f == byPage.size() || (c < check.size() && check[c].Page <= byPage[f].Page))
      merged.push_back(std::move(check[c++]));
    else
      merged.push_back(std::move(byPage[f++]));
  }
  return merged;
}
