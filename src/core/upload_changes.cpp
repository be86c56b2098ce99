#include "core/upload_changes.h"

#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>

#include "core/cp1252.h"

namespace {

// The upload's and the uploader's fields in the order of their pages, and on a page in
// the table's order, taken from the table once.
const std::vector<UploadField>& PageOrder() {
  static const std::vector<UploadField> order = [] {
    std::vector<UploadField> fields;
    for (std::size_t i = 0; i < kUploadKeyCount + kUploaderKeyCount; ++i)
      fields.push_back(kUploadKeys[i].Field);
    std::stable_sort(fields.begin(), fields.end(), [](UploadField a, UploadField b) {
      return UploadKey(a).Page < UploadKey(b).Page;
    });
    return fields;
  }();
  return order;
}

// The value a save writes for a field; "Author name was" is written only while shown.
std::string WrittenValue(const UploadInfo& info, UploadField field) {
  if (field == UploadField::AuthorPrevName && !info.Uploader.PrevNameShown) return {};
  return FileValue(info, field);
}

std::string Shown(const std::string& value, const char* none) {
  return value.empty() ? none : cp1252::ToUtf8(value);
}

std::string ValueSentence(UploadField field, const std::string& old, const std::string& now) {
  const UploadKeyRow& key = UploadKey(field);
  const std::string name = ChangeFieldName(field) + ": ";
  switch (key.Kind) {
    case UploadKeyKind::Flag:
      return name + (now == "Y" ? "ticked" : "unticked");
    case UploadKeyKind::Choice:
      return name + Shown(old, "(none)") + " → " + Shown(now, "(none)");
    case UploadKeyKind::Text:
    case UploadKeyKind::Joined:
      break;
  }
  if (old.size() > kShownValueLength || now.size() > kShownValueLength) return name + "changed";
  return name + Shown(old, "(empty)") + " → " + Shown(now, "(empty)");
}

// An entry as the list names it: its ID, or its number where the ID is blank.
std::string EntryName(const NetSaleEntry& entry, std::size_t position) {
  if (entry.ID.find_first_not_of(' ') == std::string::npos)
    return "entry " + std::to_string(position + 1);
  return cp1252::ToUtf8(entry.ID);
}

// An entry's ID and description as one key; no ID holds a NUL.
std::string Whole(const NetSaleEntry& entry) {
  return entry.ID + '\0' + entry.Info;
}

void ListEntryChanges(const std::vector<NetSaleEntry>& before,
                      const std::vector<NetSaleEntry>& after, std::vector<UploadChange>& changes) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  const auto same = [](const NetSaleEntry& a, const NetSaleEntry& b) {
    return a.ID == b.ID && a.Info == b.Info;
  };
  // Entries that kept their place at the start and at the end are no change; only those
  // between are matched, so that a few changes in a long list cost little.
  std::size_t first = 0;
  while (first < before.size() && first < after.size() && same(before[first], after[first]))
    ++first;
  std::size_t beforeEnd = before.size();
  std::size_t afterEnd = after.size();
  while (beforeEnd > first && afterEnd > first &&
         same(before[beforeEnd - 1], after[afterEnd - 1])) {
    --beforeEnd;
    --afterEnd;
  }
  // First the entries kept as they were, then the rest by ID, in their order.
  std::vector<std::size_t> match(afterEnd, kNone);
  std::vector<bool> matched(beforeEnd, false);
  std::unordered_map<std::string, std::deque<std::size_t>> kept;
  for (std::size_t i = first; i < beforeEnd; ++i) kept[Whole(before[i])].push_back(i);
  for (std::size_t i = first; i < afterEnd; ++i) {
    auto found = kept.find(Whole(after[i]));
    if (found == kept.end() || found->second.empty()) continue;
    match[i] = found->second.front();
    matched[match[i]] = true;
    found->second.pop_front();
  }
  std::unordered_map<std::string_view, std::deque<std::size_t>> byID;
  for (std::size_t i = first; i < beforeEnd; ++i)
    if (!matched[i]) byID[before[i].ID].push_back(i);
  for (std::size_t i = first; i < afterEnd; ++i) {
    if (match[i] != kNone) continue;
    auto found = byID.find(after[i].ID);
    if (found == byID.end() || found->second.empty()) continue;
    match[i] = found->second.front();
    matched[match[i]] = true;
    found->second.pop_front();
  }
  for (std::size_t i = first; i < afterEnd; ++i) {
    const NetSaleEntry& entry = after[i];
    const int position = static_cast<int>(i);
    if (match[i] == kNone)
      changes.push_back({UploadField::NetSaleID, position,
                         CommandLineKey(UploadField::NetSaleID, position), "", entry.ID,
                         "NetSales " + EntryName(entry, i) + ": added"});
    else if (before[match[i]].Info != entry.Info)
      changes.push_back({UploadField::NetSaleInfo, position,
                         CommandLineKey(UploadField::NetSaleInfo, position), before[match[i]].Info,
                         entry.Info, "NetSales " + EntryName(entry, i) + ": Info changed"});
  }
  for (std::size_t i = first; i < beforeEnd; ++i) {
    if (matched[i]) continue;
    const int position = static_cast<int>(i);
    changes.push_back({UploadField::NetSaleID, position,
                       CommandLineKey(UploadField::NetSaleID, position), before[i].ID, "",
                       "NetSales " + EntryName(before[i], i) + ": removed"});
  }
}

}  // namespace

std::string ChangeFieldName(UploadField field) {
  const UploadKeyRow& key = UploadKey(field);
  if (std::string_view(key.Section) == "Versions available")
    return std::string(key.Section) + " " + key.Key;
  return key.Key;
}

std::vector<UploadChange> ListUploadChanges(const UploadInfo& before, const UploadInfo& after) {
  std::vector<UploadChange> changes;
  for (UploadField field : PageOrder()) {
    std::string old = WrittenValue(before, field);
    std::string now = WrittenValue(after, field);
    if (old == now) continue;
    std::string sentence = ValueSentence(field, old, now);
    changes.push_back(
        {field, -1, CommandLineKey(field), std::move(old), std::move(now), std::move(sentence)});
  }
  ListEntryChanges(before.NetSales, after.NetSales, changes);
  return changes;
}
