// The peer of the start-up benchmark: a Qt Widgets program with one empty window,
// ending as soon as the event loop is idle.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int, char** argv) {
  int argc = 1;
  QApplication app(argc, argv);
  QWidget window;
  window.resize(426, 451);
  window.show();
  QTimer::singleShot(0, &app, &QApplication::quit);
  return app.exec();
}
