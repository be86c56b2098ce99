#pragma once
// Replaceable services: message boxes, file dialogs, help requests, the warning beep
// and the path of the running program. Users get the real Qt dialogs; tests install scripted ones.
#include <memory>
#include <string>

#include "platform/vcl_types.h"

// A message box to show. Texts are UTF-8; a lone carriage return breaks a line.
struct TMessageRequest {
  std::string Text;
  std::string Caption;
  TMsgDlgType Icon = TMsgDlgType::mtCustom;  // mtCustom: no icon
  unsigned Buttons = mbOK;
};

// Options of the file dialogs.
enum TOpenOption : unsigned {
  ofOverwritePrompt = 1,
  ofHideReadOnly = 2,
  ofPathMustExist = 4,
  ofFileMustExist = 8,
  ofCreatePrompt = 16,
};

// A file dialog to run. Paths are UTF-8 file-system paths.
struct TFileDialogRequest {
  bool Save = false;
  std::string FileName;    // in: the dialog's file name; out: the chosen path
  std::string Filter;      // "Description|pattern", pairs separated by "|"
  std::string DefaultExt;  // without the dot
  std::string InitialDir;
  unsigned Options = 0;
};

class TDialogService {
 public:
  virtual ~TDialogService() = default;
  // Shows a message box modally and gives the button pressed (a TModalResult).
  virtual int MessageBox(const TMessageRequest& request) = 0;
  // Runs a file dialog modally; true with request.FileName set when a file was chosen.
  virtual bool FileDialog(TFileDialogRequest& request) = 0;
};

class THelpService {
 public:
  virtual ~THelpService() = default;
  // Asks for help: helpFile is the full path of the help file, command HELP_CONTEXT
  // with the context number as data.
  virtual void Help(const std::string& helpFile, int command, long data) = 0;
};

class TSoundService {
 public:
  virtual ~TSoundService() = default;
  // The warning sound of a control that refuses a key.
  virtual void Beep() = 0;
};

class TModuleService {
 public:
  virtual ~TModuleService() = default;
  // The full path of the running program's file.
  virtual std::string ModuleFileName() = 0;
};

// A program file at a fixed path: for tools and tests that place the program's folder.
class TModuleAt : public TModuleService {
 public:
  explicit TModuleAt(std::string fileName) : fileName_(std::move(fileName)) {}
  std::string ModuleFileName() override { return fileName_; }

 private:
  std::string fileName_;
};

namespace Services {
TDialogService& Dialogs();
THelpService& Help();
TModuleService& Module();
TSoundService& Sound();

// The directory of the running program's file, with its trailing separator.
std::string ModuleDirectory();
// The running program's file name without its directory; it names the program's
// folders elsewhere (its data folder, its configuration folder).
std::string ModuleName();

// Install a replacement; nullptr brings back the default. Gives back the one replaced.
std::unique_ptr<TDialogService> SetDialogs(std::unique_ptr<TDialogService> service);
std::unique_ptr<THelpService> SetHelp(std::unique_ptr<THelpService> service);
std::unique_ptr<TModuleService> SetModule(std::unique_ptr<TModuleService> service);
std::unique_ptr<TSoundService> SetSound(std::unique_ptr<TSoundService> service);
}  // namespace Services
