// Test entry for widget tests: one QApplication for the whole executable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/Polices.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // Whatever a test opens or saves is noted in the settings: never in the
  // real home.
  QTemporaryDir reglages;
  qputenv("XDG_CONFIG_HOME", reglages.path().toLocal8Bit());
  QApplication app(argc, argv);
  // The same fonts as the program.
  zbk::installerPolicesDeRemplacement();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
