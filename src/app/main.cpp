// Starts the program: the application's title and help file, the main window, the
// message loop. Nothing is read from the command line.
#include <QApplication>

#include "window/form_ziq_main.h"
#include "platform/application.h"

int main(int, char** argv) {
  int argc = 1;  // Qt sees the program's name only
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
