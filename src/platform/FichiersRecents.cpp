#include "FichiersRecents.h"

#include <QFileInfo>
#include <string>
#include <vector>

#include "NomSysteme.h"
#include "Reglages.h"
#include "brut/Valeurs.h"

namespace zbk {

namespace {

const QString Cle = QStringLiteral("fichiersRecents");

void ecrire(const QStringList& liste) {
  QVariantList valeurs;
  for (const QString& nom : liste) valeurs << valeurDeNom(nom);
  reglages()->setValue(Cle, valeurs);
}

// A list of one is read back as its one value.
QVariantList listeLue(const QVariant& lue) {
  if (lue.typeId() == QMetaType::QVariantList) return lue.toList();
  if (lue.typeId() == QMetaType::QStringList) {
    QVariantList l;
    for (const QString& nom : lue.toStringList()) l << nom;
    return l;
  }
  return lue.isValid() ? QVariantList{lue} : QVariantList{};
}

}  // namespace

QStringList fichiersRecents() {
  // A list edited by hand may be longer, or hold names no system has.
  std::vector<std::string> lus;
  for (const QVariant& v : listeLue(reglages()->value(Cle)))
    lus.push_back(nomVersSysteme(nomDeValeur(v)).toStdString());
  QStringList liste;
  for (const std::string& nom : valeurs::recents(lus, NombreFichiersRecents))
    liste << nomDepuisSysteme(QByteArray::fromStdString(nom));
  return liste;
}

void noterFichierRecent(const QString& chemin) {
  if (chemin.isEmpty()) return;
  const QString absolu = QFileInfo(chemin).absoluteFilePath();
  const QStringList avant = fichiersRecents();
  QStringList liste = avant;
  liste.removeAll(absolu);
  liste.prepend(absolu);
  liste = liste.mid(0, NombreFichiersRecents);
  // Each write costs the disk two syncs: none when the file is already first.
  if (liste != avant) ecrire(liste);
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
