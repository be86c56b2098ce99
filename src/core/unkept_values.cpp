/*
 * Compares what Open read from an upload information file with what the file holds, and turns each
 * difference that Save would not write back as read into a finding for the user. FindUnkeptValues
 * walks the upload keys, then the NetSales entries and the sections past the list's end, then
 * repeated keys and sections, all through the TIniFile reader and its parsed lines. FindKeptLines
 * sums up lines that no field shows but Save keeps, and FindReplacedUploader compares the Uploader
 * section with the profile. StillApplying filters Open's findings against later edits, and
 * WithFileFindings merges them with a check's findings page by page.
 */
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
UploadFinding FieldFinding(UploadField field, const char* rule, const std::string& sentence,
                           FindingSeverity severity = FindingSeverity::Warning) {
  // The -1 in the entry slot marks a finding tied to no NetSales entry; for such a finding
  // StillApplying compares the field's value instead.
  const UploadKeyRow& key = UploadKey(field);
  return {field, key.Page, key.Key, sentence, -1, severity, rule};
}

UploadFinding EntryFinding(UploadField field, int entry, const char* rule,
                           const std::string& sentence) {
  const UploadKeyRow& key = UploadKey(field);
  // Entries are stored from 0, but sections and messages count from 1: entry 0 is named "Entry 1"
  // and keyed with section 1's name.
  const int number = entry + 1;
  return {field,
          key.Page,
          NetSaleSection(number) + " " + key.Key,
          "Entry " + std::to_string(number) + " " + sentence,
          entry,
          FindingSeverity::Warning,
          rule};
}

// A section past the list is filed under the NetSales ID's page, with the section name where a key
// would stand.
UploadFinding SectionFinding(const std::string& section, const std::string& sentence) {
  return {UploadField::NetSaleID,   UploadKey(UploadField::NetSaleID).Page, section, sentence, -1,
          FindingSeverity::Warning, "netsales-section-not-reached"};
}

// File text is Windows-1252, so it is converted to UTF-8 for the message.
std::string Quoted(const std::string& value) {
  return "\"" + cp1252::ToUtf8(value) + "\"";
}

// How the whole value in the file was cut to the part kept: at a NUL byte, where a
// read stops, or at the most that `limit` says is kept. Empty when it was not.
std::string HowCut(const std::string& whole, const std::string& kept, const std::string& limit) {
  // The kept value is a prefix of the whole, so the character right after it tells a NUL stop from
  // a length cut. Example: whole "ab\0cd" and kept "ab" give the NUL sentence with 2 characters.
  if (whole.size() == kept.size()) return {};
  if (whole[kept.size()] == '\0')
    return "holds a NUL byte, where the read stops: the wizard shows, and Save will write, "
           "only the " +
           std::to_string(kept.size()) + " characters before it.";
  return "has " + std::to_string(whole.size()) + " characters, more than the " + limit +
         ": the wizard shows, and Save will write, only the first " + std::to_string(kept.size()) +
         ".";
}

// Completes HowCut's "more than the ..." phrase with the most a read takes.
const std::string kReadLimit = std::to_string(kMaxValueLength) + " a read takes";

// A text value: cut by the read, or longer than its field lets the user type.
void TextValue(TIniFile& ini, const UploadKeyRow& row, const std::string& missing,
               std::vector<UploadFinding>& found) {
  // Reads twice: ReadString gives what Open kept, ReadWholeString gives the full value, and HowCut
  // compares the two.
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

void UploadValue(TIniFile& ini, const UploadKeyRow& row, std::vector<UploadFinding>& found) {
  // A missing key reads as the row's Missing value and is checked like any other.
  const std::string value = ini.ReadString(row.Section, row.Key, row.Missing);
  switch (row.Kind) {
    case UploadKeyKind::Choice:
      // An empty choice or flag is left alone; only a value the control cannot show is named.
      if (!value.empty() && FindChoiceItem(row.Field, value) < 0)
        found.push_back(
            FieldFinding(row.Field, "choice-not-an-item",
                         "The file's value " + Quoted(value) +
                             " is none of the list's items, so the list shows none, and Save will "
                             "write the key empty unless you pick one."));
      break;
    case UploadKeyKind::Flag:
      if (!value.empty() && value != "Y" && value != "N")
        found.push_back(
            FieldFinding(row.Field, "flag-not-y-or-n",
                         "The file's value " + Quoted(value) +
                             " is neither Y nor N, so the box shows no tick, and Save will write "
                             "N unless you tick it."));
      break;
    case UploadKeyKind::Text:
    case UploadKeyKind::Joined:
      TextValue(ini, row, row.Missing, found);
      break;
  }
}

long long NetSalesNumber(std::string_view section) {
  return NetSaleSectionNumber(section);
}

// Whether the first section of this name holds anything but blanks and the keys
// `ID` and `Info`.
bool HoldsMore(const std::vector<ini::IniLine>& lines, const std::string& section) {
  // Only lines of the first section of that name count, with names matched as SameLettersAZ
  // compares them.
  return std::any_of(lines.begin(), lines.end(), [&](const ini::IniLine& line) {
    if (!line.InSection || !line.FirstSection || !SameLettersAZ(line.Section, section))
      return false;
    switch (line.Kind) {
      case ini::IniLine::LineKind::Blank:
      case ini::IniLine::LineKind::Section:
        return false;
      case ini::IniLine::LineKind::Key:
        return !SameLettersAZ(line.Key, UploadKey(UploadField::NetSaleID).Key) &&
               !SameLettersAZ(line.Key, UploadKey(UploadField::NetSaleInfo).Key);
      case ini::IniLine::LineKind::Other:
        return true;
    }
    return true;
  });
}

// The row of a key the program writes in a section other than the NetSales ones.
const UploadKeyRow* WrittenRow(const std::string& section, const std::string& key) {
  // Searches the upload rows and the uploader rows together; an empty key asks only whether the
  // program writes the section at all.
  for (std::size_t i = 0; i < kUploadKeyCount + kUploaderKeyCount; ++i)
    if (SameLettersAZ(kUploadKeys[i].Section, section) &&
        (key.empty() || SameLettersAZ(kUploadKeys[i].Key, key)))
      return &kUploadKeys[i];
  return nullptr;
}

// A second occurrence of a key or section that the program writes: the archive reads
// the first, and so does Open; Save leaves the second out.
void SecondOccurrences(const std::vector<ini::IniLine>& lines, std::size_t entries,
                       std::vector<UploadFinding>& found) {
  const char* const leftOut = ": the archive reads only the first, and Save leaves the second out.";
  for (const ini::IniLine& line : lines) {
    if (!line.InSection) continue;
    const long long number = NetSaleSectionNumber(line.Section);
    // Sections past the list's end are named by NetSalesEntries, so they are not named a second
    // time here.
    if (number > static_cast<long long>(entries)) continue;  // named as not reached
    // A NetSales section within the list uses the entry ID's row for its field and page; any other
    // section needs a row the program writes.
    const UploadKeyRow* first =
        number > 0 ? &UploadKey(UploadField::NetSaleID) : WrittenRow(line.Section, "");
    if (!first) continue;  // a section of its own, kept whole
    if (line.Kind == ini::IniLine::LineKind::Section) {
      if (line.FirstSection) continue;
      found.push_back({first->Field, first->Page,
                       number > 0 ? NetSaleSection(static_cast<int>(number)) : first->Section,
                       "The file holds this section a second time, with every line in it" +
                           std::string(leftOut),
                       -1, FindingSeverity::Warning, "section-repeated"});
      continue;
    }
    // Only repeated keys inside the first copy of a section are named; keys in a repeated copy
    // fall under that section's own finding.
    if (line.Kind != ini::IniLine::LineKind::Key || !line.FirstSection || line.FirstKey) continue;
    // The value is everything after the first '=' of the raw line, as written.
    const std::string value = Quoted(std::string(line.Text.substr(line.Text.find('=') + 1)));
    if (number > 0) {
      // Within an entry, only a repeated ID or Info key is named.
      for (const UploadField field : {UploadField::NetSaleID, UploadField::NetSaleInfo})
        if (SameLettersAZ(line.Key, UploadKey(field).Key))
          found.push_back(EntryFinding(field, static_cast<int>(number - 1), "key-repeated",
                                       "holds its " + std::string(UploadKey(field).Key) +
                                           " key a second time, with the value " + value +
                                           leftOut));
    } else if (const UploadKeyRow* row = WrittenRow(line.Section, line.Key)) {
      found.push_back(
          FieldFinding(row->Field, "key-repeated",
                       "The file holds this key a second time, with the value " + value + leftOut));
    }
  }
}

// First checks each read entry's ID and Info against the file's whole values, then names the
// NetSales sections that the list did not reach.
void NetSalesEntries(TIniFile& ini, const std::vector<NetSaleEntry>& entries,
                     const std::vector<ini::IniLine>& lines, std::vector<UploadFinding>& found) {
  const UploadKeyRow& id = UploadKey(UploadField::NetSaleID);
  const UploadKeyRow& info = UploadKey(UploadField::NetSaleInfo);
  const int count = static_cast<int>(entries.size());

  for (int i = 0; i < count; ++i) {
    const std::string section = NetSaleSection(i + 1);
    // The ID is measured against the limit an entry keeps, not the read's limit, so HowCut's
    // sentence names that limit.
    const std::string wholeID = ini.ReadWholeString(section, id.Key, "");
    const std::string idCut =
        HowCut(wholeID, entries[i].ID, std::to_string(id.TypingLimit) + " an entry keeps");
    if (!idCut.empty())
      found.push_back(
          EntryFinding(UploadField::NetSaleID, i, "value-cut", "has an ID that " + idCut));
    // Only an absent Info key is named; an empty one reads as an empty description.
    const std::string wholeInfo = ini.ReadWholeString(section, info.Key, kMissingKey);
    if (wholeInfo == kMissingKey) {
      found.push_back(EntryFinding(UploadField::NetSaleInfo, i, "netsales-info-missing",
                                   "has no Info key, so its description reads as \"Nothing "
                                   "more\", which Save will write."));
    } else {
      const std::string cut = HowCut(wholeInfo, entries[i].Info, kReadLimit);
      if (!cut.empty())
        found.push_back(EntryFinding(UploadField::NetSaleInfo, i, "value-cut",
                                     "has a description that " + cut));
    }
  }

  // The NetSales sections that the list does not reach, and why it ends.
  const int end = count + 1;
  // The list read sections 1 to count, so it stopped at count + 1: with 3 entries, section 4. Its
  // ID is read below to say why the list stopped.
  const std::string endSection = NetSaleSection(end);
  std::vector<std::pair<long long, std::string>> after;  // number, name as written
  // Collects each section numbered at or past the stop, with its name as written, so the findings
  // can quote it.
  for (std::string& name : ini.ReadSections()) {
    const long long number = NetSalesNumber(name);
    if (number >= end) after.emplace_back(number, std::move(name));
  }
  if (after.empty()) return;
  // Sorting by number makes the first element tell whether the stop's section exists, and puts the
  // findings in number order.
  std::sort(after.begin(), after.end());
  const std::string endID = ini.ReadString(endSection, id.Key, kMissingKey);
  std::string why;
  // The first matching reason wins: the entry limit was reached; there is a gap, when the lowest
  // later section is above the stop; the stop's section lacks an ID; otherwise its ID is what
  // ended the list.
  if (static_cast<std::size_t>(count) >= kMaxNetSaleEntries)
    why = "which holds at most " + std::to_string(kMaxNetSaleEntries) + " entries";
  else if (after.front().first != end)
    why = "which ends where " + endSection + " is missing";
  else if (endID == kMissingKey)
    why = "which ends at " + endSection + ", a section without an ID";
  else
    why = "which ends at " + endSection + " with the ID " + Quoted(endID);

  for (const auto& [number, name] : after) {
    // The stop's own section gets its own sentence only when the list did not end at the entry
    // limit; at the limit it is named like any later section.
    if (number == end && static_cast<std::size_t>(count) < kMaxNetSaleEntries) {
      // The section that ends the list: lost only when it holds more than its end.
      if (endID == kMissingKey) {
        found.push_back(SectionFinding(name,
                                       "This section has no ID key, which ends the NetSales "
                                       "list: the wizard does not show it, and Save will leave "
                                       "it out."));
      } else {
        const std::string endInfo = ini.ReadString(endSection, info.Key, "");
        // A section holding only the ending ID, with an empty or "Nothing more" Info and no other
        // lines, loses nothing and is not named.
        if (!endInfo.empty() && !SameLettersAZ(endInfo, kNothingMore))
          found.push_back(SectionFinding(
              name, "This section's ID " + Quoted(endID) +
                        " ends the NetSales list, so its description is not read: Save will "
                        "leave the section out."));
        else if (HoldsMore(lines, endSection))
          found.push_back(SectionFinding(
              name, "This section's ID " + Quoted(endID) +
                        " ends the NetSales list, so the other lines in it are not read: Save "
                        "will leave the section out."));
      }
      continue;
    }
    found.push_back(
        SectionFinding(name, "This section comes after the end of the NetSales list, " + why +
                                 ": the wizard does not show it, and Save will leave it out."));
  }
}

// Names in a sentence: "A", "A and B", "A, B and C"; past five, how many more.
std::string NameList(const std::vector<std::string>& names) {
  // Example: six names give "A, B, C, D, E and 1 more"; three names give "A, B and C".
  const std::size_t shown = std::min<std::size_t>(names.size(), 5);
  std::string text;
  for (std::size_t i = 0; i < shown; ++i) {
    if (i > 0) text += (i + 1 == shown && shown == names.size()) ? " and " : ", ";
    text += cp1252::ToUtf8(names[i]);
  }
  if (shown < names.size()) text += " and " + std::to_string(names.size() - shown) + " more";
  return text;
}

std::string Counted(std::size_t count, const char* one, const std::string& many) {
  // Example: Counted(1, "a comment", "comments") gives "a comment", and a count of 3 gives "3
  // comments".
  return count == 1 ? one : std::to_string(count) + " " + many;
}

// What the kept lines are, for the note about them.
struct KeptSummary {
  std::size_t lines = 0;
  std::size_t comments = 0;
  std::size_t others = 0;  // lines without "="
  std::vector<std::string> keys;
  std::vector<std::string> sections;

  // Each name is kept once, in the order first seen, matched as SameLettersAZ compares.
  void AddName(std::vector<std::string>& names, const std::string& name) {
    if (std::none_of(names.begin(), names.end(),
                     [&](const std::string& known) { return SameLettersAZ(known, name); }))
      names.push_back(name);
  }

  // A line of a section the program writes, or of no section.
  void AddLine(const std::string& text) {
    ini::IniText parsed;
    // The header puts the line inside a section, so the parser classifies it as it would there;
    // the last parsed line is the one given.
    parsed.Assign("[s]\r\n" + text + "\r\n");
    const ini::IniLine line = parsed.Lines().back();
    if (line.Kind == ini::IniLine::LineKind::Blank) return;
    ++lines;
    if (line.Kind == ini::IniLine::LineKind::Key)
      AddName(keys, line.Key);
    else if (!line.Text.empty() && line.Text.find_first_not_of(" \t") != std::string::npos &&
             line.Text[line.Text.find_first_not_of(" \t")] == ';')
      ++comments;
    else
      ++others;
  }

  // Sections of their own, whole: each counts its lines, or its header when it has none.
  void AddSections(const KeptLineList& own) {
    ini::IniText parsed;
    std::string bytes;
    for (const std::string& line : own) bytes += line + "\r\n";
    parsed.Assign(std::move(bytes));
    // empty stays true while the last header seen has no non-blank line yet. Such a header counts
    // as one line, so an empty section still adds to the total.
    bool empty = false;
    for (const ini::IniLine& line : parsed.Lines()) {
      if (line.Kind == ini::IniLine::LineKind::Section) {
        if (empty) ++lines;
        AddName(sections, line.Section);
        empty = true;
      } else if (line.Kind != ini::IniLine::LineKind::Blank) {
        ++lines;
        empty = false;
      }
    }
    // Counts a final header that has no lines.
    if (empty) ++lines;
  }
};

bool SameEntry(const NetSaleEntry& a, const NetSaleEntry& b) {
  return a.ID == b.ID && a.Info == b.Info;
}

}  // namespace

// UploadValue covers only the upload rows; the uploader rows are checked by
// FindUnkeptUploaderValues.
std::vector<UploadFinding> FindUnkeptValues(TIniFile& ini, const UploadInfo& read) {
  std::vector<UploadFinding> found;
  for (std::size_t i = 0; i < kUploadKeyCount; ++i) UploadValue(ini, kUploadKeys[i], found);
  const std::vector<ini::IniLine> lines = ini.ReadLines();
  NetSalesEntries(ini, read.NetSales, lines, found);
  SecondOccurrences(lines, read.NetSales.size(), found);
  return found;
}

std::vector<UploadFinding> FindKeptLines(const UploadInfo& info) {
  return FindKeptLines(info.Kept, info.NetSales);
}

std::vector<UploadFinding> FindKeptLines(const KeptLines& kept,
                                         const std::vector<NetSaleEntry>& entries) {
  KeptSummary summary;
  // Lines from all four keeping places feed one summary, so the file gets a single note.
  for (const std::string& line : kept.BeforeSections) summary.AddLine(line);
  for (const KeptSection& section : kept.InSections)
    for (const std::string& line : section.Lines) summary.AddLine(line);
  for (const NetSaleEntry& entry : entries)
    for (const std::string& line : entry.Kept) summary.AddLine(line);
  summary.AddSections(kept.OwnSections);
  // No note when nothing but blank lines is kept.
  if (summary.lines == 0) return {};

  std::vector<std::string> what;
  if (summary.comments > 0) what.push_back(Counted(summary.comments, "a comment", "comments"));
  if (!summary.keys.empty())
    what.push_back((summary.keys.size() == 1 ? "the key " : "the keys ") + NameList(summary.keys));
  if (!summary.sections.empty())
    what.push_back((summary.sections.size() == 1 ? "the section " : "the sections ") +
                   NameList(summary.sections));
  if (summary.others > 0)
    what.push_back(Counted(summary.others, "a line without \"=\"", "lines without \"=\""));
  std::string list;
  // Example: 2 comments and the key X give "2 comments, the key X".
  for (const std::string& part : what) list += (list.empty() ? "" : ", ") + part;
  const bool one = summary.lines == 1;
  return {{UploadField::FileName, kKeptLinesPage, kKeptLinesKey,
           "The file holds " + std::to_string(summary.lines) + (one ? " line" : " lines") +
               " that no field shows (" + list + "); Save keeps " +
               (one ? "it as it stands." : "them as they stand."),
           -1, FindingSeverity::Note, "lines-kept"}};
}

std::vector<UploadFinding> FindReplacedUploader(TIniFile& ini, const UploaderInfo& profile) {
  const std::string section = UploadKey(UploadField::AuthorName).Section;
  const std::vector<std::string> sections = ini.ReadSections();
  if (std::none_of(sections.begin(), sections.end(),
                   [&](const std::string& name) { return SameLettersAZ(name, section); }))
    return {};
  UploadInfo holder;
  holder.Uploader = profile;
  // The previous name is compared only when the profile shows it; otherwise it is cleared, so a
  // file without it still matches.
  if (!profile.PrevNameShown) holder.Uploader.AuthorPrevName.clear();
  std::string differing;
  // The uploader rows follow the upload rows in kUploadKeys, so this range covers only them.
  for (std::size_t i = kUploadKeyCount; i < kUploadKeyCount + kUploaderKeyCount; ++i) {
    const UploadKeyRow& row = kUploadKeys[i];
    const std::string value = ini.ReadString(row.Section, row.Key, kMissingKey);
    // A missing key matches an empty profile value; a present key must match the profile's value
    // exactly.
    if (value == kMissingKey ? FileValue(holder, row.Field).empty()
                             : value == FileValue(holder, row.Field))
      continue;
    differing += (differing.empty() ? "" : ", ") + std::string(row.Key) + " " +
                 (value == kMissingKey ? std::string("missing") : Quoted(value));
  }
  if (differing.empty()) return {};
  const UploadKeyRow& first = UploadKey(UploadField::AuthorName);
  return {{first.Field, first.Page, section,
           "The file's Uploader section differs from your uploader profile (" + differing +
               "): Save writes the profile's values in its place.",
           -1, FindingSeverity::Note, "uploader-replaced"}};
}

std::vector<UploadFinding> FindUnkeptUploaderValues(TIniFile& ini) {
  std::vector<UploadFinding> found;
  for (std::size_t i = kUploadKeyCount; i < kUploadKeyCount + kUploaderKeyCount; ++i)
    TextValue(ini, kUploadKeys[i], "", found);
  return found;
}

// Keeps the findings from Open that still describe what Save would do, given the edits between
// opened and now.
std::vector<UploadFinding> StillApplying(const std::vector<UploadFinding>& atOpen,
                                         const UploadInfo& opened, const UploadInfo& now) {
  std::vector<UploadFinding> applying;
  for (const UploadFinding& finding : atOpen) {
    bool applies;
    // An entry's finding holds while that entry exists both as opened and now, with the same ID
    // and Info.
    if (finding.NetSaleEntry >= 0) {
      const auto entry = static_cast<std::size_t>(finding.NetSaleEntry);
      applies = entry < opened.NetSales.size() && entry < now.NetSales.size() &&
                SameEntry(opened.NetSales[entry], now.NetSales[entry]);
    } else if (finding.Field == UploadField::NetSaleID || finding.Page == kFileFindingPage ||
               finding.Rule == "section-repeated" || finding.Rule == "key-repeated" ||
               finding.Rule == "uploader-replaced") {
      applies = true;  // about the file, not a field's value: holds until the next Open
    } else {
      // A field's finding holds while FileValue gives the same text for the field as at Open.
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
                               // A check finding on a choice field is dropped whenever the file
                               // has any finding for the same field.
                               return UploadKey(finding.Field).Kind == UploadKeyKind::Choice &&
                                      std::any_of(file.begin(), file.end(),
                                                  [&](const UploadFinding& named) {
                                                    return named.Field == finding.Field;
                                                  });
                             }),
              check.end());
  std::vector<UploadFinding> byPage = file;
  // The stable sort keeps the file findings' own order within a page; the merge interleaves the
  // two lists by page, taking check's findings in the order given.
  std::stable_sort(byPage.begin(), byPage.end(),
                   [](const UploadFinding& a, const UploadFinding& b) { return a.Page < b.Page; });
  std::vector<UploadFinding> merged;
  merged.reserve(check.size() + byPage.size());
  std::size_t c = 0, f = 0;
  while (c < check.size() || f < byPage.size()) {
    // On equal pages the check's findings go first, because of the <=.
    if (f == byPage.size() || (c < check.size() && check[c].Page <= byPage[f].Page))
      merged.push_back(std::move(check[c++]));
    else
      merged.push_back(std::move(byPage[f++]));
  }
  return merged;
}
