// Starts the program: the application's title and help file, the main window, the
// message loop. The upload check from the command line runs before any of that, so it
// needs no display.
#include <QApplication>

#include "app/check_command.h"
#include "platform/application.h"
#include "window/form_ziq_main.h"

int main(int argc, char** argv) {
  if (IsCheckCommand(argc, argv)) return RunCheckCommand(argc, argv);
  argc = 1;  // Qt sees the program's name only
  QApplication app(argc, argv);
  Application->Title = "ZIQ inf file creater";
  Application->HelpFile = "QUILLBOX.HLP";
  FormZIQMain = new TFormZIQMain;
  FormZIQMain->show();
  const int result = app.exec();
  delete FormZIQMain;
  FormZIQMain = nullptr;
  return result;
}
