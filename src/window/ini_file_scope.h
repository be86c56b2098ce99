#pragma once
// Holds a command's INI accessor in the main window's IniFile for as long as the
// command runs, and releases it however the command ends.
#include <string>

#include "window/form_ziq_main.h"
#include "core/ini_file.h"

class TIniFileScope {
 public:
  TIniFileScope(TFormZIQMain& form, const std::string& path) : form_(form), ini_(path) {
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
