// Starts the program as users do, shows the main window, and ends as soon as the
// event loop is idle: the process's life is the start-up time.
#include <QApplication>
#include <QTimer>

#include "window/application_setup.h"
#include "window/form_ziq_main.h"

int main(int, char** argv) {
  int argc = 1;
  QApplication app(argc, argv);
  SetUpApplication();
  FormZIQMain = new TFormZIQMain;
  FormZIQMain->show();
  QTimer::singleShot(0, &app, &QApplication::quit);
  const int result = app.exec();
  delete FormZIQMain;
  return result;
}
