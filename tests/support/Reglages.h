// The user's settings for one test, never the real ones: on Linux
// XDG_CONFIG_HOME points to a temporary folder while the object lives; on
// Windows the program's registry key, in this process's own user part (see
// Isolement.h), starts and ends empty; each test runs in a process of its
// own, which reads the settings once.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Reglages.h"
#include "support/Fichiers.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zbk::test {

#ifdef _WIN32
class ReglagesTemporaires {
 public:
  ReglagesTemporaires() { vider(); }
  ~ReglagesTemporaires() {
    attendreReglages();
    vider();
  }
  ReglagesTemporaires(const ReglagesTemporaires&) = delete;
  ReglagesTemporaires& operator=(const ReglagesTemporaires&) = delete;

 private:
  static void vider() { ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\zoviv"); }
};
#else
class ReglagesTemporaires {
 public:
  ReglagesTemporaires() : avant_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dossier_.chemin().generic_string()));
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

  QString dossier() const { return QString::fromStdString(dossier_.chemin().generic_string()); }

 private:
  DossierTemporaire dossier_;
  QByteArray avant_;
};
#endif

}  // namespace zbk::test
