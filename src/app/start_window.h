#pragma once
// The main window as the program starts it: created (which loads the profile), shown,
// and then given the file named on the command line, if any.
#include <memory>
#include <optional>
#include <string>

class TFormZIQMain;

std::unique_ptr<TFormZIQMain> StartMainWindow(const std::optional<std::string>& file);
