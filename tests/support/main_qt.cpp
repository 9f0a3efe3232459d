// Test entry for widget tests: one QApplication for the whole executable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/Polices.h"
#include "platform/Reglages.h"
#include "support/Isolement.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // Settings and drafts go to a folder of this run, never the user's own.
  QTemporaryDir maison;
  for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
    qputenv(variable, QFile::encodeName(maison.filePath(QString::fromLatin1(variable))));
  QApplication app(argc, argv);
  const zbk::test::Isolement isolement;
  // The same fonts as the program.
  zbk::installerPolicesDeRemplacement();
  ::testing::InitGoogleTest(&argc, argv);
  const int statut = RUN_ALL_TESTS();
  // The settings written before the folder goes.
  zbk::attendreReglages();
  return statut;
}
