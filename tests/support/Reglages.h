// The user's settings in a temporary folder for one test, never the real
// home: XDG_CONFIG_HOME points there while the object lives.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Reglages.h"
#include "support/Fichiers.h"

namespace zbk::test {

class ReglagesTemporaires {
 public:
  ReglagesTemporaires() : avant_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dossier_.chemin().string()));
  }
  ~ReglagesTemporaires() {
    // The settings are written soon after each change: all of them before the folder goes.
    attendreReglages();
    if (avant_.isNull())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", avant_);
  }
  ReglagesTemporaires(const ReglagesTemporaires&) = delete;
  ReglagesTemporaires& operator=(const ReglagesTemporaires&) = delete;

  QString dossier() const { return QString::fromStdString(dossier_.chemin().string()); }

 private:
  DossierTemporaire dossier_;
  QByteArray avant_;
};

}  // namespace zbk::test
