// Runs the window tests on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "window/application_setup.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  SetUpApplication();
  return RUN_ALL_TESTS();
}
