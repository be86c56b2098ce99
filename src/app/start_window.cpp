#include "app/start_window.h"

#include "platform/application.h"
#include "window/form_ziq_main.h"

std::unique_ptr<TFormZIQMain> StartMainWindow(const std::optional<std::string>& file) {
  auto window = std::make_unique<TFormZIQMain>();
  window->show();
  // After the profile load, so a first run keeps its lock.
  if (file) Application->Run([&] { window->OpenNamedFile(*file); });
  return window;
}
