#include "app/start_window.h"

#include <filesystem>
#include <system_error>

#include "platform/application.h"
#include "window/form_ziq_main.h"

std::unique_ptr<TFormZIQMain> StartMainWindow(const std::optional<std::string>& file) {
  auto window = std::make_unique<TFormZIQMain>();
  window->show();
  // A draft left by a copy that ended without a word is offered before the file named.
  Application->Run([&] { window->OfferDraftBack(); });
  // After the profile load, so a first run keeps its lock.
  // A name relative to the working folder becomes a whole path, which the dialogs and
  // messages name later.
  if (file) {
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(*file, error);
    const std::string path = error ? *file : whole.lexically_normal().string();
    Application->Run([&] { window->OpenNamedFile(path); });
  }
  return window;
}
