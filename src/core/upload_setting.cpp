/*
 * Applies one command-line setting, "KEY=VALUE", to an upload model, and resolves key names for
 * other callers. FindKey matches a name, either "SECTION/KEY" or a bare key, against the key
 * table, comparing letters A to Z without regard to case. The value is converted from UTF-8 to
 * Windows-1252 and checked against what its field's control would accept before the model changes.
 * Each failure comes back as a reason for a person to read, and an empty string means the setting
 * was applied.
 */
#include "core/upload_setting.h"

#include <cstdio>

#include "core/cp1252.h"
#include "core/letters_az.h"

namespace {

// The field a key names, and for a NetSales key the entry's position from 0.
struct Target {
  UploadField field;
  // -1 for every key outside the NetSales sections.
  int entry = -1;
};

// A lookup's result: either found with its target, or refused with the reason in `why`.
struct Named {
  bool found = false;
  Target target{UploadField::FileName};
  std::string why;  // when not found
};

Named Refused(const std::string& why) {
  Named named;
  named.why = why;
  return named;
}

Named Found(UploadField field, int entry = -1) {
  Named named;
  named.found = true;
  named.target = {field, entry};
  return named;
}

// Only spaces and tabs are trimmed, so " Version " gives "Version". A name made only of blanks
// gives empty.
std::string TrimBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsNetSaleKey(const UploadKeyRow& row) {
  return row.Field == UploadField::NetSaleID || row.Field == UploadField::NetSaleInfo;
}

Named UploaderRefused() {
  return Refused(
      "the \"Uploader\" section comes from the uploader profile; change it in the window");
}

// "NetSales_N" with N from 1 to one past the last entry; N is written as the file
// writes it, without leading zeros.
Named NetSaleKey(const std::string& number, const std::string& key, std::size_t entries) {
  // At most five digits keeps stoul in range. A leading zero is refused because the file writes
  // "NetSales_1", never "NetSales_01".
  bool digits = !number.empty() && number.size() <= 5 && number[0] != '0';
  for (char c : number) digits = digits && c >= '0' && c <= '9';
  const std::size_t n = digits ? std::stoul(number) : 0;
  // With 2 entries, 1 and 2 change an entry and 3 appends one, while 4 is refused. Five digits can
  // still exceed 32767, hence the second bound.
  if (n == 0 || n > entries + 1 || n > kMaxNetSaleEntries)
    return Refused("there is no NetSales entry " + number + ": the entries are numbered 1 to " +
                   std::to_string(entries) + ", and " + std::to_string(entries + 1) + " adds one");
  for (UploadField field : {UploadField::NetSaleID, UploadField::NetSaleInfo})
    if (SameLettersAZ(key, UploadKey(field).Key)) return Found(field, static_cast<int>(n - 1));
  return Refused("a NetSales entry has the keys \"ID\" and \"Info\"");
}

// The uploader's rows are refused unless `uploaderAllowed`, since the model takes them from the
// profile.
Named FindKey(const std::string& name, std::size_t entries, bool uploaderAllowed = false) {
  const std::size_t slash = name.find('/');
  if (slash != std::string::npos) {
    const std::string section = TrimBlanks(name.substr(0, slash));
    const std::string key = TrimBlanks(name.substr(slash + 1));
    const std::string netSales = UploadKey(UploadField::NetSaleID).Section;
    // A bare "NetSales_" falls through to the table loop, which skips NetSales rows, so it ends as
    // "no such key".
    if (section.size() > netSales.size() &&
        SameLettersAZ(section.substr(0, netSales.size()), netSales))
      return NetSaleKey(section.substr(netSales.size()), key, entries);
    for (const UploadKeyRow& row : kUploadKeys) {
      if (IsNetSaleKey(row) || !SameLettersAZ(section, row.Section) || !SameLettersAZ(key, row.Key))
        continue;
      // NetSales rows were skipped above, so any row from kUploadKeyCount on is one of the
      // uploader's.
      if (&row >= &kUploadKeys[kUploadKeyCount] && !uploaderAllowed) return UploaderRefused();
      return Found(row.Field);
    }
    return Refused("the file has no such key");
  }
  const std::string key = TrimBlanks(name);
  const UploadKeyRow* named = nullptr;
  for (const UploadKeyRow& row : kUploadKeys) {
    if (!SameLettersAZ(key, row.Key)) continue;
    // "ID" and "Info" appear in no other section, so a bare name of either is ambiguous across
    // entries.
    if (IsNetSaleKey(row)) return Refused("name the entry, as in NetSales_1/" + key);
    // The "ZIQ upload" section comes first in the table, so the first row named wins.
    if (!named) named = &row;
  }
  if (!named) return Refused("the file has no such key");
  if (named >= &kUploadKeys[kUploadKeyCount] && !uploaderAllowed) return UploaderRefused();
  return Found(named->Field);
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// At least four hex digits: 0x100 gives "U+0100".
std::string CodePoint(char32_t ch) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
  return text;
}

// Why a value (Windows-1252) cannot be typed into its field, or empty when it can.
std::string WhyNotTyped(const UploadKeyRow& row, const std::string& value) {
  // The byte is cast to unsigned, so Windows-1252 letters above 0x7F are not taken for control
  // characters.
  for (char c : value)
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f')
      return "the value holds a line break or another control character, which the field "
             "does not take";
  switch (row.Kind) {
    case UploadKeyKind::Flag:
      if (value != "Y" && value != "N") return "a flag is Y or N";
      return {};
    case UploadKeyKind::Choice:
      if (FindChoiceItem(row.Field, value) < 0) {
        std::string items;
        for (const std::string& item : ChoiceItems(row.Field))
          items += (items.empty() ? "" : ", ") + Quoted(cp1252::ToUtf8(item));
        return "the value is none of the list's items: " + items;
      }
      return {};
    case UploadKeyKind::Text:
    case UploadKeyKind::Joined:
      // Windows-1252 is one byte per character, so the size is the character count. A 21-character
      // Version exceeds its limit of 20.
      if (value.size() > row.TypingLimit)
        return "the value has " + std::to_string(value.size()) +
               " characters; the field takes at most " + std::to_string(row.TypingLimit);
      return {};
  }
  return {};
}

}  // namespace

std::string ApplyUploadSetting(UploadInfo& info, const std::string& keyAndValue) {
  const std::size_t equals = keyAndValue.find('=');
  if (equals == std::string::npos) return "KEY=VALUE expected";
  const Named named = FindKey(keyAndValue.substr(0, equals), info.NetSales.size());
  if (!named.found) return named.why;
  const UploadKeyRow& row = UploadKey(named.target.field);

  std::string value;
  char32_t bad = 0;
  // A `bad` of U+FFFD is read as input that is not UTF-8; any other code point is one Windows-1252
  // lacks.
  if (!cp1252::FromUtf8(keyAndValue.substr(equals + 1), value, &bad))
    return bad == U'\uFFFD' ? "the value is not UTF-8 text"
                            : "the value holds a character that Windows-1252 cannot hold (" +
                                  CodePoint(bad) + ")";
  const std::string why = WhyNotTyped(row, value);
  if (!why.empty()) return why;

  // WhyNotTyped has already found an item, so the index is not -1. Typing "freeware" stores
  // "Freeware".
  if (row.Kind == UploadKeyKind::Choice)
    value = ChoiceItems(row.Field)[static_cast<std::size_t>(FindChoiceItem(row.Field, value))];
  if (named.target.entry < 0) {
    SetFileValue(info, row.Field, value);
    return {};
  }
  // Checked only for a NetSales key, where " 'nothing more' " is refused as well.
  if (row.Field == UploadField::NetSaleID && EndsNetSalesList(value))
    return "the ID reads back as \"Nothing more\", which ends the NetSales list when the file is "
           "read, and this "
           "entry and every one after it would be lost";
  const std::size_t entry = static_cast<std::size_t>(named.target.entry);
  // NetSaleKey allows at most one past the last entry, so this appends. Setting only Info leaves
  // the new ID empty.
  if (entry == info.NetSales.size()) info.NetSales.push_back({});
  NetSaleEntry& changed = info.NetSales[entry];
  (row.Field == UploadField::NetSaleID ? changed.ID : changed.Info) = value;
  return {};
}

// On failure `found` is left as it was and the reason is returned.
std::string FindUploadKeyName(const std::string& key, std::size_t netSaleEntries,
                              bool uploaderAllowed, UploadKeyName& found) {
  const Named named = FindKey(key, netSaleEntries, uploaderAllowed);
  if (!named.found) return named.why;
  found = {named.target.field, named.target.entry};
  return {};
}

// A choice whose text matches no item becomes empty: "shareware" becomes "Shareware", while a
// value matching no item becomes "".
void MatchChoicesToListItems(UploadInfo& info) {
  for (const UploadKeyRow& row : kUploadKeys) {
    if (row.Kind != UploadKeyKind::Choice) continue;
    const int item = FindChoiceItem(row.Field, FileValue(info, row.Field));
    SetFileValue(info, row.Field,
                 item >= 0 ? ChoiceItems(row.Field)[static_cast<std::size_t>(item)] : "");
  }
}
