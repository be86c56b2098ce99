#include "app/set_command.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "app/check_command.h"
#include "app/findings_printer.h"
#include "core/ini_file.h"
#include "core/unkept_values.h"
#include "core/upload_info.h"
#include "core/upload_setting.h"
#include "core/whole_file_save.h"
#include "window/program_dir.h"

namespace {

struct TSetRequest {
  std::vector<std::string> settings;  // "KEY=VALUE", in order
  std::string output;
  std::optional<std::string> file;
  TFindingsFormat format = TFindingsFormat::Lines;
};

// Reads the operands; gives the usage error, or empty. The first operand is the
// first --set's setting.
std::string ParseRequest(const std::vector<std::string>& operands, TSetRequest& request) {
  bool options = true;
  bool haveOutput = false;
  for (std::size_t i = 0; i < operands.size(); ++i) {
    const std::string& operand = operands[i];
    const bool takesValue = options && (operand == "--set" || operand == "--output");
    if (i == 0) {
      request.settings.push_back(operand);
    } else if (takesValue) {
      if (++i == operands.size()) return "'" + operand + "' needs a value";
      if (operand == "--set") {
        request.settings.push_back(operands[i]);
      } else {
        if (haveOutput) return "one --output at most";
        request.output = operands[i];
        haveOutput = true;
      }
    } else if (options && operand == "--json") {
      request.format = TFindingsFormat::Json;
    } else if (options && operand == "--") {
      options = false;
    } else if (options && operand.size() > 1 && operand[0] == '-') {
      return "unknown option '" + operand + "'";
    } else {
      if (request.file) return "one FILE at most";
      request.file = operand;
    }
  }
  if (operands.empty()) return "'--set' needs a value";
  if (!haveOutput) return "no --output OUT: name the file to write";
  if (request.output.empty()) return "the --output file name is empty";
  return {};
}

// Whether the file has an "Uploader" section with any of its keys. A value never
// holds a line break, so a default holding one tells a missing key.
bool HasUploaderSection(TIniFile& ini) {
  const std::string missing = "\n";
  for (TUploadField field : {TUploadField::AuthorName, TUploadField::AuthorEMail,
                             TUploadField::AuthorURL, TUploadField::AuthorPrevName}) {
    const TUploadKey& row = UploadKey(field);
    if (ini.ReadString(row.Section, row.Key, missing) != missing) return true;
  }
  return false;
}

// The key of a setting for a message on one line: control characters shown as \xNN.
std::string ShownKey(const std::string& setting) {
  std::string shown;
  for (char c : setting.substr(0, setting.find('='))) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != '\x7f') {
      shown += c;
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
    shown += escaped;
  }
  return shown;
}

// The uploader profile where the window finds it at start, or nothing.
std::optional<UploaderInfo> ReadUploaderProfile() {
  const std::string path = UploaderProfileLocation().LoadPath;
  if (path.empty()) return std::nullopt;
  TIniFile ini(path);
  return ReadUploaderSection(ini);
}

}  // namespace

int RunSetCommand(const std::vector<std::string>& operands, std::ostream& out, std::ostream& err) {
  const char* const kCommand = "quillbox --set: ";
  TSetRequest request;
  const std::string usage = ParseRequest(operands, request);
  if (!usage.empty()) {
    err << kCommand << usage << " (see quillbox --help)\n";
    return csUnreadable;
  }

  UploadInfo info;
  std::optional<UploaderInfo> fileUploader;
  std::vector<UploadFinding> unkeptOfFile;
  if (request.file) {
    const std::string why = WhyNotUploadFile(*request.file);
    if (!why.empty()) {
      err << *request.file << ": cannot be read: " << why << "\n";
      return csUnreadable;
    }
    TIniFile ini(*request.file);
    info = ReadUploadInfo(ini);
    unkeptOfFile = FindUnkeptValues(ini, info);
    if (HasUploaderSection(ini)) fileUploader = ReadUploaderSection(ini);
    MatchChoicesToListItems(info);
  }
  for (const std::string& setting : request.settings) {
    const std::string why = ApplyUploadSetting(info, setting);
    if (!why.empty()) {
      err << kCommand << ShownKey(setting) << ": " << why << "\n";
      return csUnreadable;
    }
  }
  const std::optional<UploaderInfo> uploader = ReadUploaderProfile();
  if (!uploader && !fileUploader) {
    err << "No uploader profile: save one in the window first.\n";
    return csUnreadable;
  }
  info.Uploader = uploader ? *uploader : *fileUploader;

  try {
    TWholeFileSave save(request.output);
    WriteUploadInfo(save.Ini(), info);
    save.Commit();
  } catch (const std::exception& error) {
    err << kCommand << error.what() << "\n";
    return csUnreadable;
  }

  TFindingsPrinter printer(out, request.format);
  int status = csNothingFound;
  // What FILE held that OUT could not take (NetSales sections past the list's end, a
  // flag neither Y nor N, a value the read cut) is named against FILE, unless the check
  // of OUT below names the same field again.
  TIniFile written(request.output);
  const std::vector<UploadFinding> unkeptOfOutput =
      FindUnkeptValues(written, ReadUploadInfo(written));
  for (const UploadFinding& finding : unkeptOfFile) {
    const bool namedAgain =
        std::any_of(unkeptOfOutput.begin(), unkeptOfOutput.end(), [&](const UploadFinding& again) {
          return again.Field == finding.Field && again.NetSaleEntry == finding.NetSaleEntry &&
                 again.Key == finding.Key;
        });
    if (namedAgain) continue;
    printer.Print(*request.file, finding);
    status = csFound;
  }
  status = std::max(status, CheckUploadFile(request.output, printer, err));
  printer.Finish();
  return status;
}
