/*
 * Keeps one replaceable instance of each service in a file-level slot and hands out references to
 * it. A slot builds its default (TQtDialogService, THelpWindowService, the running program, the
 * system beep) on first Get. Set swaps a replacement in and returns the previous one, so a test
 * can install a fake and later put the old one back. Installing nullptr empties the slot, and the
 * next Get builds a fresh default.
 */
#include "platform/services.h"

#include <QApplication>
#include <QCoreApplication>

#include "platform/help_window.h"
#include "platform/qt_dialog_service.h"

namespace {
class TRunningModule : public TModuleService {
 public:
  std::string ModuleFileName() override {
    return QCoreApplication::applicationFilePath().toStdString();
  }
};

class TSystemSound : public TSoundService {
 public:
  void Beep() override { QApplication::beep(); }
};

template <typename Service, typename Default>
struct Slot {
  std::unique_ptr<Service> installed;
  // A reference from Get stays tied to that object: after a Set it names the object handed back,
  // which the caller then owns.
  Service& Get() {
    if (!installed) installed = std::make_unique<Default>();
    return *installed;
  }
  std::unique_ptr<Service> Set(std::unique_ptr<Service> service) {
    std::swap(installed, service);
    return service;
  }
};

Slot<TDialogService, TQtDialogService> dialogs;
Slot<THelpService, THelpWindowService> help;
Slot<TModuleService, TRunningModule> module;
Slot<TSoundService, TSystemSound> sound;
}  // namespace

namespace Services {
TDialogService& Dialogs() {
  return dialogs.Get();
}
THelpService& Help() {
  return help.Get();
}
TModuleService& Module() {
  return module.Get();
}
TSoundService& Sound() {
  return sound.Get();
}

std::string ModuleDirectory() {
  const std::string fileName = Module().ModuleFileName();
  const auto separator = fileName.find_last_of('/');
  // "/a/b/prog" gives "/a/b/"; a name with no '/' gives an empty string.
  return separator == std::string::npos ? std::string() : fileName.substr(0, separator + 1);
}

std::string ModuleName() {
  const std::string fileName = Module().ModuleFileName();
  // With no '/', npos + 1 wraps to 0 and the whole name comes back.
  return fileName.substr(fileName.find_last_of('/') + 1);
}

std::unique_ptr<TDialogService> SetDialogs(std::unique_ptr<TDialogService> service) {
  return dialogs.Set(std::move(service));
}
std::unique_ptr<THelpService> SetHelp(std::unique_ptr<THelpService> service) {
  return help.Set(std::move(service));
}
std::unique_ptr<TModuleService> SetModule(std::unique_ptr<TModuleService> service) {
  return module.Set(std::move(service));
}
std::unique_ptr<TSoundService> SetSound(std::unique_ptr<TSoundService> service) {
  return sound.Set(std::move(service));
}
}  // namespace Services
