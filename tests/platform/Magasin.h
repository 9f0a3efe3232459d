// The drafts' store in a folder of the test's own: on Linux the data folder
// of the environment points into a temporary folder for each test; on
// Windows the application's local data folder is already this process's
// own (support/Isolement.h) and is emptied around each test.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>

#include "platform/Brouillons.h"
#include "support/Fichiers.h"

namespace zbk::test {

inline QString q(const std::string& s) {
  return QString::fromStdString(s);
}

class Magasin : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef _WIN32
    QDir(brouillons::dossier()).removeRecursively();
#else
    ancien_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(q(donnees_ / "share")));
#endif
  }
  void TearDown() override {
#ifdef _WIN32
    brouillons::attendre();
    QDir(brouillons::dossier()).removeRecursively();
#else
    qputenv("XDG_DATA_HOME", ancien_);
#endif
  }

  DossierTemporaire donnees_;
  DossierTemporaire equipes_;
  QByteArray ancien_;
};

}  // namespace zbk::test
