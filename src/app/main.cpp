// Starts the program: the command line first (its options need no display), then the
// application's title and help file, the main window, the message loop.
#include <QApplication>
#include <iostream>

#include "app/command_line.h"
#include "app/start_window.h"
#include "window/application_setup.h"
#include "window/form_ziq_main.h"

int main(int argc, char** argv) {
  const TCommandLine command = ParseCommandLine(argc, argv);
  if (command.Option || !command.Error.empty())
    return RunCommandLineOption(command, std::cout, std::cerr);

  int qtArgc = 1;  // Qt sees the program's name only
  QApplication app(qtArgc, argv);
  QGuiApplication::setDesktopFileName(ZIQ_APP_ID);
  SetUpApplication();
  std::unique_ptr<TFormZIQMain> window = StartMainWindow(command.File);
  return app.exec();
}
