// Starts the program: the command line first (its options need no display), then the
// application's title and help file, the main window, the message loop.
#include <QApplication>
#include <QCoreApplication>
#include <iostream>

#include "app/command_line.h"
#include "app/start_window.h"
#include "window/application_setup.h"
#include "window/form_ziq_main.h"

int main(int argc, char** argv) {
  const TCommandLine command = ParseCommandLine(argc, argv);
  int qtArgc = 1;  // Qt sees the program's name only
  if (command.Option || !command.Error.empty()) {
    // A core application opens no display, and gives the options the program's own
    // path, where the uploader profile may lie.
    QCoreApplication core(qtArgc, argv);
    return RunCommandLineOption(command, std::cout, std::cerr);
  }

  QApplication app(qtArgc, argv);
  QGuiApplication::setDesktopFileName(ZIQ_APP_ID);
  SetUpApplication();
  std::unique_ptr<TFormZIQMain> window = StartMainWindow(command.File);
  return app.exec();
}
