// What a desktop built on the program's own toolkit makes of files: prints the file
// type that Qt's shared-mime-info database gives each file named, one a line, with the
// databases that XDG_DATA_DIRS names. "--write-example PATH" writes the format's
// example upload information file there first.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>
#include <cstring>

#include "support/example_files.h"
#include "support/file_bytes.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--write-example") == 0) {
    WriteBytes(argv[2], kExampleFile);
    first = 3;
  }
  const QMimeDatabase types;
  for (int i = first; i < argc; ++i)
    std::printf("%s\n", qPrintable(types.mimeTypeForFile(QString::fromLocal8Bit(argv[i])).name()));
  return 0;
}
