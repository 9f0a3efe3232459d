#include "FichiersRecents.h"

#include <QFileInfo>

#include "Reglages.h"

namespace zbk {

namespace {

const QString Cle = QStringLiteral("fichiersRecents");

void ecrire(const QStringList& liste) {
  reglages()->setValue(Cle, liste);
}

}  // namespace

QStringList fichiersRecents() {
  QStringList liste = reglages()->value(Cle).toStringList();
  liste.removeAll(QString());
  // A list edited by hand may be longer.
  return liste.mid(0, NombreFichiersRecents);
}

void noterFichierRecent(const QString& chemin) {
  if (chemin.isEmpty()) return;
  const QString absolu = QFileInfo(chemin).absoluteFilePath();
  QStringList liste = fichiersRecents();
  liste.removeAll(absolu);
  liste.prepend(absolu);
  ecrire(liste.mid(0, NombreFichiersRecents));
}

void retirerFichierRecent(const QString& chemin) {
  QStringList liste = fichiersRecents();
  liste.removeAll(chemin);
  ecrire(liste);
}

void effacerFichiersRecents() {
  ecrire({});
}

}  // namespace zbk
