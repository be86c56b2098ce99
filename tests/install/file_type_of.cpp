// Prints the file type that Qt's shared-mime-info database gives each file named, one
// a line: what the program's own toolkit makes of a file, with the databases that
// XDG_DATA_DIRS names.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QMimeDatabase types;
  for (int i = 1; i < argc; ++i)
    std::printf("%s\n", qPrintable(types.mimeTypeForFile(QString::fromLocal8Bit(argv[i])).name()));
  return 0;
}
