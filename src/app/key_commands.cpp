/*
 * Answers --get and --list by loading FILE and reading it as the window's Open does. It then
 * prints values under the names the command line uses for keys. Load reports an unreadable file on
 * err, and ReadAsWizard builds the UploadInfo whose values are printed. Holds tells a key the file
 * lacks from one it holds empty, which the UploadInfo alone cannot. Values are converted from
 * CP1252 to UTF-8 and then passed through ShownText.
 */
#include "app/key_commands.h"

#include <ostream>

#include "app/command_line.h"
#include "app/output_text.h"
#include "app/upload_file.h"
#include "core/cp1252.h"
#include "core/ini_file.h"
#include "core/upload_info.h"
#include "core/upload_setting.h"

namespace {

// The upload as the window holds it after an Open, with the file's "Uploader" section.
UploadInfo ReadAsWizard(TIniFile& ini) {
  UploadInfo info = ReadUploadInfo(ini);
  // The uploader values come from FILE's own section, not from any profile.
  info.Uploader = ReadUploaderSection(ini);
  MatchChoicesToListItems(info);
  return info;
}

std::string ValueOf(const UploadInfo& info, const UploadKeyName& key) {
  // Fields outside NetSales go through FileValue. An entry gives its ID or its Info, and its index
  // must be below NetSales.size(), which Holds checks first.
  if (key.NetSaleEntry < 0) return FileValue(info, key.Field);
  const NetSaleEntry& entry = info.NetSales[static_cast<std::size_t>(key.NetSaleEntry)];
  return key.Field == UploadField::NetSaleID ? entry.ID : entry.Info;
}

// Whether the file holds the key: within the NetSales list, for an entry's keys.
bool Holds(TIniFile& ini, const UploadInfo& info, const UploadKeyName& key) {
  const std::string missing = "\n";  // no value holds a line break
  const UploadKeyRow& row = UploadKey(key.Field);
  if (key.NetSaleEntry < 0) return ini.ReadString(row.Section, row.Key, missing) != missing;
  // An index past the list the wizard read counts as absent, without reading the file.
  if (static_cast<std::size_t>(key.NetSaleEntry) >= info.NetSales.size()) return false;
  // Entries count from 0 while sections are numbered from 1, so entry 0 reads NetSaleSection(1).
  return ini.ReadString(NetSaleSection(key.NetSaleEntry + 1), row.Key, missing) != missing;
}

bool Load(const std::string& name, LoadedFile& file, std::ostream& err) {
  file = LoadUploadFile(name);
  if (file.Why.empty()) return true;
  err << "quillbox: " << ShownText("cannot read " + name + ": " + file.Why) << "\n";
  return false;
}

}  // namespace

int RunGetCommand(const std::vector<std::string>& keysThenFile, std::ostream& out,
                  std::ostream& err) {
  // The last operand is FILE, and every operand before it is a key.
  const std::string& name = keysThenFile.back();
  LoadedFile file;
  if (!Load(name, file, err)) return kStatusNotDone;
  TIniFile ini(name, file.Text.Text);
  const UploadInfo info = ReadAsWizard(ini);

  std::vector<UploadKeyName> keys;
  // Every name is checked before any value is printed, so one unknown name gives status 2 with
  // nothing on out.
  for (std::size_t i = 0; i + 1 < keysThenFile.size(); ++i) {
    UploadKeyName key;
    const std::string why = FindUploadKeyName(keysThenFile[i], info.NetSales.size(), true, key);
    if (!why.empty()) {
      err << "quillbox: " << ShownText("--get " + keysThenFile[i] + ": " + why) << "\n";
      return kStatusNotDone;
    }
    keys.push_back(key);
  }
  int status = kStatusDone;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // A missing key is named on err and sets status 1, but the keys after it are still printed.
    if (!Holds(ini, info, keys[i])) {
      err << "quillbox: " << ShownText(name + " has no key " + keysThenFile[i]) << "\n";
      status = kStatusFound;
      continue;
    }
    out << ShownText(cp1252::ToUtf8(ValueOf(info, keys[i]))) << "\n";
  }
  return status;
}

int RunListCommand(const std::string& name, std::ostream& out, std::ostream& err) {
  LoadedFile file;
  if (!Load(name, file, err)) return kStatusNotDone;
  TIniFile ini(name, file.Text.Text);
  const UploadInfo info = ReadAsWizard(ini);
  const auto print = [&out](const std::string& key, const std::string& value) {
    out << ShownText(key + "=" + cp1252::ToUtf8(value)) << "\n";
  };
  // The table holds the upload rows followed by the uploader rows, so one loop covers both.
  for (std::size_t i = 0; i < kUploadKeyCount + kUploaderKeyCount; ++i) {
    const UploadField field = kUploadKeys[i].Field;
    print(CommandLineKey(field), FileValue(info, field));
  }
  // Entries print in list order, each ID before its Info.
  for (std::size_t i = 0; i < info.NetSales.size(); ++i) {
    const int entry = static_cast<int>(i);
    print(CommandLineKey(UploadField::NetSaleID, entry), info.NetSales[i].ID);
    print(CommandLineKey(UploadField::NetSaleInfo, entry), info.NetSales[i].Info);
  }
  return kStatusDone;
}
