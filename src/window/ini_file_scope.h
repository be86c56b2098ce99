#pragma once
// Holds a command's INI accessor in the main window's IniFile for as long as the
// command runs, and releases it however the command ends.
#include <string>
#include <utility>

#include "core/ini_file.h"
#include "core/whole_file_save.h"
#include "window/form_ziq_main.h"

class TIniFileScope {
 public:
  // The accessor reads the file's text as read beforehand (file_text.h): a read that
  // failed was refused before the command changed anything.
  TIniFileScope(TFormZIQMain& form, const std::string& path, std::string text)
      : form_(form), ini_(path, std::move(text)) {
    form_.IniFile = &ini_;
  }
  ~TIniFileScope() { form_.IniFile = nullptr; }
  TIniFileScope(const TIniFileScope&) = delete;
  TIniFileScope& operator=(const TIniFileScope&) = delete;

  TIniFile& Ini() { return ini_; }

 private:
  TFormZIQMain& form_;
  TIniFile ini_;
};

// The same for a command that saves a whole file: IniFile holds the accessor of the
// new file while the keys are written, and the file takes the target's place only at
// Commit; a command that ends before it leaves the target as it was.
class TWholeFileSaveScope {
 public:
  TWholeFileSaveScope(TFormZIQMain& form, const std::string& path)
      : form_(form), save_(path, *form.Files) {
    form_.IniFile = &save_.Ini();
  }
  ~TWholeFileSaveScope() { form_.IniFile = nullptr; }
  TWholeFileSaveScope(const TWholeFileSaveScope&) = delete;
  TWholeFileSaveScope& operator=(const TWholeFileSaveScope&) = delete;

  TIniFile& Ini() { return save_.Ini(); }
  void Commit() { save_.Commit(); }

 private:
  TFormZIQMain& form_;
  WholeFileSave save_;
};
