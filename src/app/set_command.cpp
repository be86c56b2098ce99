#include "app/set_command.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "app/command_line.h"
#include "app/findings_printer.h"
#include "app/output_text.h"
#include "app/upload_file.h"
#include "core/file_system.h"
#include "core/ini_file.h"
#include "core/letters_az.h"
#include "core/profile_location.h"
#include "core/unkept_values.h"
#include "core/upload_changes.h"
#include "core/upload_info.h"
#include "core/upload_setting.h"
#include "core/whole_file_save.h"

namespace {

// The real file system, remembering why its last call failed, so that a failed save
// can say it in the system's words.
class ReasonKeepingFileSystem : public FileSystem {
 public:
  int Open(const char* path, int flags, mode_t mode) override {
    const int fd = FileSystem::Open(path, flags, mode);
    // A name taken is tried again under another.
    if (fd < 0 && errno != EEXIST) Keep();
    return fd;
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    return Kept(FileSystem::Write(fd, data, size));
  }
  int Ftruncate(int fd, off_t size) override { return Kept(FileSystem::Ftruncate(fd, size)); }
  int Fchmod(int fd, mode_t mode) override { return Kept(FileSystem::Fchmod(fd, mode)); }
  int Fsync(int fd) override { return Kept(FileSystem::Fsync(fd)); }
  int Close(int fd) override { return Kept(FileSystem::Close(fd)); }
  int Rename(const char* from, const char* to) override {
    return Kept(FileSystem::Rename(from, to));
  }

  // The reason of the first failure, or empty.
  const std::string& Reason() const { return reason_; }

 private:
  template <typename T>
  T Kept(T result) {
    if (result < 0) Keep();
    return result;
  }
  void Keep() {
    if (reason_.empty()) reason_ = std::strerror(errno);
  }
  std::string reason_;
};

// A file system in memory: what the whole-file save writes for standard output or a
// dry run, so that they get the bytes a save to a file gets.
class MemoryFileSystem : public FileSystem {
 public:
  int Open(const char*, int flags, mode_t) override {
    if (flags & O_DIRECTORY) return -1;  // the folder is not synced: there is none
    return kFd;
  }
  ssize_t Write(int, const void* data, std::size_t size) override {
    bytes_.append(static_cast<const char*>(data), size);
    return static_cast<ssize_t>(size);
  }
  int Ftruncate(int, off_t size) override {
    bytes_.resize(static_cast<std::size_t>(size));
    return 0;
  }
  int Fchmod(int, mode_t) override { return 0; }
  int Fsync(int) override { return 0; }
  int Close(int) override { return 0; }
  int Rename(const char*, const char*) override { return 0; }
  int Unlink(const char*) override { return 0; }

  const std::string& Bytes() const { return bytes_; }

 private:
  static constexpr int kFd = 1000;
  std::string bytes_;
};

// A target for the save in memory that no file can stand at: a name under a file.
const char* const kNowhere = "/proc/self/exe/-";

// Why a failed save failed, in the system's words.
std::string WhySaveFailed(const std::string& path, const ReasonKeepingFileSystem& files) {
  if (!files.Reason().empty()) return files.Reason();
  // The save refuses these before any call fails.
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(status.st_mode)) return "Not a regular file";
  } else if (errno != ENOENT) {
    return std::strerror(errno);
  }
  return "the file cannot be written";
}

// Whether the file has an "Uploader" section with any of its keys.
bool HasUploaderSection(TIniFile& ini) {
  const std::string missing = "\n";  // no value holds a line break
  for (std::size_t i = kUploadKeyCount; i < kUploadKeyCount + kUploaderKeyCount; ++i) {
    const UploadKeyRow& row = kUploadKeys[i];
    if (ini.ReadString(row.Section, row.Key, missing) != missing) return true;
  }
  return false;
}

// Empties a field as --unset does; "NetSales_N" deletes entry N, as the page's Delete
// button does. Gives why it cannot, or empty.
std::string ApplyUnset(UploadInfo& info, const std::string& key) {
  const std::string netSales = UploadKey(UploadField::NetSaleID).Section;
  const std::size_t entries = info.NetSales.size();
  if (key.find('/') == std::string::npos && key.size() > netSales.size() &&
      FoldLettersAZ(key.substr(0, netSales.size())) == FoldLettersAZ(netSales)) {
    // Named as the entry's ID is named, so the numbers read alike.
    UploadKeyName entry;
    const std::string why =
        FindUploadKeyName(key + "/" + UploadKey(UploadField::NetSaleID).Key, entries, false, entry);
    if (!why.empty()) return why;
    if (static_cast<std::size_t>(entry.NetSaleEntry) >= entries)
      return "there is no NetSales entry " + std::to_string(entry.NetSaleEntry + 1) +
             ": the entries are numbered 1 to " + std::to_string(entries);
    info.NetSales.erase(info.NetSales.begin() + entry.NetSaleEntry);
    return {};
  }
  UploadKeyName named;
  const std::string why = FindUploadKeyName(key, entries, false, named);
  if (!why.empty()) return why;
  if (named.NetSaleEntry < 0) {
    SetFileValue(info, named.Field, UploadKey(named.Field).Kind == UploadKeyKind::Flag ? "N" : "");
    return {};
  }
  const std::size_t entry = static_cast<std::size_t>(named.NetSaleEntry);
  if (entry >= entries)
    return "there is no NetSales entry " + std::to_string(entry + 1) +
           ": the entries are numbered 1 to " + std::to_string(entries);
  if (named.Field == UploadField::NetSaleID)
    return "an entry keeps its ID: --unset NetSales_" + std::to_string(entry + 1) +
           " deletes the entry";
  info.NetSales[entry].Info.clear();
  return {};
}

class WriteCommand {
 public:
  // A dry run writes no bytes, so its findings keep standard output even for "-".
  WriteCommand(const CommandLine& command, std::ostream& out, std::ostream& err)
      : command_(command),
        err_(err),
        toStandardOutput_(command.Output && *command.Output == kStandardStream && !command.DryRun),
        findingsOut_(toStandardOutput_ ? err : out),
        out_(out),
        printer_(findingsOut_, command.Json ? FindingsFormat::Json : FindingsFormat::Lines,
                 command.DryRun) {}

  int Run();

 private:
  // Names why nothing is written, on err and with --json as an object; status 2.
  int Refuse(const std::string& file, const std::string& rule, const std::string& sentence,
             const UploadKeyName* key = nullptr) {
    err_ << "quillbox: " << ShownText(sentence) << "\n";
    if (key)
      printer_.PrintRefusal(file, rule, sentence, UploadKey(key->Field).Page,
                            CommandLineKey(key->Field, key->NetSaleEntry),
                            UploadKey(key->Field).Label);
    else
      printer_.PrintRefusal(file, rule, sentence);
    printer_.Finish();
    return kStatusNotDone;
  }
  bool ReadProfile(std::optional<UploaderInfo>& uploader, std::string& refusal);
  std::string OutputName() const;

  const CommandLine& command_;
  std::ostream& err_;
  bool toStandardOutput_;
  std::ostream& findingsOut_;
  std::ostream& out_;
  FindingsPrinter printer_;
  std::string refusedFile_;
};

std::string WriteCommand::OutputName() const {
  if (command_.Output) return *command_.Output;
  if (!command_.Operands.empty()) return command_.Operands.front();
  return kStandardStream;
}

// The profile named with --profile, or where the window finds it. False when one is
// there but cannot be read, with the sentence that says so.
bool WriteCommand::ReadProfile(std::optional<UploaderInfo>& uploader, std::string& refusal) {
  std::string path;
  if (command_.Profile) {
    path = *command_.Profile;
  } else {
    const std::string program =
        command_.ProgramFile.empty() ? RunningProgramFile() : command_.ProgramFile;
    const ProfileLocation location = FindProfileLocation(program, UserFolders::OfProcess());
    path = location.LoadPath;
    // A profile where saves go that the location could not use: one that cannot be read.
    struct stat status {};
    if (path.empty() && !location.SavePath.empty() &&
        ::lstat(location.SavePath.c_str(), &status) == 0)
      path = location.SavePath;
    if (path.empty()) return true;
  }
  const FileText text = ReadFileText(path);
  refusedFile_ = path;
  if (!text.Error.empty()) {
    refusal = "cannot read the uploader profile " + path + ": " + text.Error;
    return false;
  }
  TIniFile ini(path, text.Text);
  if (command_.Profile && !HasUploaderSection(ini)) {
    refusal = "the profile " + path + " holds no [Uploader] section";
    return false;
  }
  uploader = ReadUploaderSection(ini);
  return true;
}

int WriteCommand::Run() {
  // FILE, as Open reads it.
  UploadInfo info;
  std::optional<UploaderInfo> fileUploader;
  std::vector<UploadFinding> fileFindings, fileNotes;
  std::string fileText;
  const std::string fileName = command_.Operands.empty() ? "" : command_.Operands.front();
  if (!fileName.empty()) {
    const LoadedFile file = LoadUploadFile(fileName);
    if (!file.Why.empty())
      return Refuse(fileName, "unreadable", "cannot read " + fileName + ": " + file.Why);
    TIniFile ini(fileName, file.Text.Text);
    info = ReadUploadInfo(ini);
    fileFindings = FindUnkeptValues(ini, info);
    fileNotes = EncodingFindings(file.Text, false);
    if (HasUploaderSection(ini)) fileUploader = ReadUploaderSection(ini);
    MatchChoicesToListItems(info);
    fileText = file.Text.Text;
  }
  const UploadInfo opened = info;

  for (const FieldEdit& edit : command_.Edits) {
    const std::string why =
        edit.Unset ? ApplyUnset(info, edit.Text) : ApplyUploadSetting(info, edit.Text);
    if (why.empty()) continue;
    const std::string option = edit.Unset ? "--unset" : "--set";
    const std::string key =
        edit.Text.substr(0, edit.Unset ? std::string::npos : edit.Text.find('='));
    const std::string sentence = key.empty() && !edit.Unset
                                     ? option + " " + edit.Text + ": the KEY before \"=\" is empty"
                                 : key.empty() ? option + ": the KEY is empty"
                                               : option + " " + key + ": " + why;
    UploadKeyName named;
    const bool known = FindUploadKeyName(key, info.NetSales.size(), true, named).empty();
    return Refuse(fileName, "value-refused", sentence, known ? &named : nullptr);
  }

  std::optional<UploaderInfo> profile;
  std::string refusal;
  if (!ReadProfile(profile, refusal)) return Refuse(refusedFile_, "unreadable", refusal);
  if (!profile && !fileUploader)
    return Refuse({}, "no-uploader-profile",
                  "no uploader profile: save one in the window first, or name one with "
                  "--profile");
  info.Uploader = profile ? *profile : *fileUploader;
  if (profile && fileUploader) {
    // FILE's own uploader values give way to the profile's, as in the window.
    TIniFile ini(fileName, fileText);
    for (UploadFinding& note : FindReplacedUploader(ini, *profile))
      fileNotes.push_back(std::move(note));
  }

  // What a save writes, made in memory; a file is then saved for real.
  MemoryFileSystem memory;
  try {
    WholeFileSave save(kNowhere, memory);
    WriteUploadInfo(save.Ini(), info);
    save.Commit();
  } catch (const std::exception& error) {
    return Refuse(OutputName(), "write-failed",
                  "cannot write " + OutputName() + ": " + error.what());
  }
  const std::string& bytes = memory.Bytes();

  if (command_.DryRun) {
    UploadInfo before = opened;
    if (fileUploader) before.Uploader = *fileUploader;
    for (const UploadChange& change : ListUploadChanges(before, info)) printer_.PrintChange(change);
  } else if (toStandardOutput_) {
    out_ << bytes;
  } else {
    ReasonKeepingFileSystem files;
    try {
      WholeFileSave save(*command_.Output, files);
      WriteUploadInfo(save.Ini(), info);
      save.Commit();
    } catch (const std::exception&) {
      return Refuse(
          *command_.Output, "write-failed",
          "cannot write " + *command_.Output + ": " + WhySaveFailed(*command_.Output, files));
    }
  }

  // What OUT holds, checked as --check checks it; and what FILE held that OUT could not
  // take and no change mended, unless the check of OUT names the same again.
  const std::string outName = OutputName();
  // A dry run without OUT names FILE: a line is then one of FILE's, where it has the key.
  const bool namedAfterFile = command_.DryRun && !command_.Output;
  FileText written;
  written.Text = bytes;
  std::vector<UploadFinding> unkeptOfOutput;
  std::vector<PlacedFinding> all = Placed(outName, namedAfterFile ? fileText : bytes,
                                          CheckFileText(outName, written, &unkeptOfOutput));
  std::vector<UploadFinding> lost;
  for (const UploadFinding& finding : StillApplying(fileFindings, opened, info)) {
    const bool namedAgain =
        std::any_of(unkeptOfOutput.begin(), unkeptOfOutput.end(), [&](const UploadFinding& again) {
          return again.Field == finding.Field && again.NetSaleEntry == finding.NetSaleEntry &&
                 again.Key == finding.Key;
        });
    if (!namedAgain) lost.push_back(finding);
  }
  // As on the last page, a choice FILE held that no item matches is named once, by
  // FILE's finding, which says more than OUT's "none is chosen".
  all.erase(std::remove_if(all.begin(), all.end(),
                           [&](const PlacedFinding& placed) {
                             return UploadKey(placed.Finding.Field).Kind == UploadKeyKind::Choice &&
                                    std::any_of(lost.begin(), lost.end(),
                                                [&](const UploadFinding& named) {
                                                  return named.Field == placed.Finding.Field;
                                                });
                           }),
            all.end());
  for (const UploadFinding& finding : fileNotes) lost.push_back(finding);
  for (PlacedFinding& placed : Placed(fileName, fileText, lost)) all.push_back(std::move(placed));
  std::stable_sort(all.begin(), all.end(), [](const PlacedFinding& a, const PlacedFinding& b) {
    return a.Finding.Page < b.Finding.Page;
  });

  int status = kStatusDone;
  for (const PlacedFinding& placed : all) {
    printer_.Print(placed);
    if (Counts(placed.Finding)) status = kStatusFound;
  }
  printer_.Finish();
  return status;
}

}  // namespace

int RunWriteCommand(const CommandLine& command, std::ostream& out, std::ostream& err) {
  return WriteCommand(command, out, err).Run();
}
