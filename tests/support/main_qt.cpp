// Test entry for widget tests: one QApplication for the whole executable.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Polices.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  // The same fonts as the program.
  zbk::installerPolicesDeRemplacement();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
