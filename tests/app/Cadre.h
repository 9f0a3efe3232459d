// A frame with the scripted platform, and what the tests read of it.
#pragma once

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/zbkprinc.h"
#include "support/Fichiers.h"
#include "support/PlateformeTest.h"
#include "support/Reglages.h"

namespace zbk::test {

inline void traiterEvenements() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Cadre {
  // Recent files and folders of this frame only.
  ReglagesTemporaires reglages;
  PlateformeTest plateforme;
  DossierTemporaire dossier;
  Tfenzbk fenetre;

  explicit Cadre(QStringList arguments = {}) : fenetre(std::move(arguments)) {
    // The same size on every screen: not maximised as on a small one.
    fenetre.setWindowState(Qt::WindowNoState);
    fenetre.resize(1000, 700);
  }

  QList<QMdiSubWindow*> documents() const {
    return fenetre.zone()->subWindowList(QMdiArea::CreationOrder);
  }
  QStringList legendes() const {
    QStringList l;
    for (auto* d : documents()) l << d->windowTitle();
    return l;
  }
  template <typename T>
  T* contenu(int i) const {
    return qobject_cast<T*>(documents().at(i)->widget());
  }
};

}  // namespace zbk::test
