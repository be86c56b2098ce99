// Runs the window tests on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  Application->Title = "ZIQ inf file creater";
  Application->HelpFile = "QUILLBOX.HLP";
  return RUN_ALL_TESTS();
}
