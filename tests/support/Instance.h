// The single instance in tests: a runtime folder of the test's own, never the
// real session's, and a second start played from another thread.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QThread>

#include "platform/InstanceUnique.h"
#include "support/Fichiers.h"

namespace zbk::test {

// XDG_RUNTIME_DIR in a private folder while the object lives.
struct DossierExecution {
  DossierTemporaire dossier;
  QByteArray avant = qgetenv("XDG_RUNTIME_DIR");
  DossierExecution() {
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dossier.chemin().generic_string()));
  }
  ~DossierExecution() {
    if (avant.isNull())
      qunsetenv("XDG_RUNTIME_DIR");
    else
      qputenv("XDG_RUNTIME_DIR", avant);
  }
  DossierExecution(const DossierExecution&) = delete;
  DossierExecution& operator=(const DossierExecution&) = delete;
  QString chemin() const { return QString::fromStdString(dossier.chemin().generic_string()); }
};

// Hands `fichiers` over from another thread, as a second program would,
// while this thread's event loop serves as the instance.
inline bool confierDepuisUnAutreFil(const QStringList& fichiers) {
  bool confie = false;
  QThread* fil = QThread::create([&] {
    InstanceUnique seconde;
    confie = seconde.confierOuDevenir(fichiers);
  });
  fil->start();
  while (!fil->wait(10)) QCoreApplication::processEvents();
  delete fil;
  return confie;
}

}  // namespace zbk::test
