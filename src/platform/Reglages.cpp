/*
 * Stores a name as text when its bytes are its plain UTF-8, else as the raw bytes; nomDeValeur
 * reads back both forms.
 */
#include "Reglages.h"

#include "NomSysteme.h"

namespace zbk {

QVariant valeurDeNom(const QString& nom) {
  const QByteArray octets = nomVersSysteme(nom);
  if (octets == nom.toUtf8()) return nom;
  return octets;
}

QString nomDeValeur(const QVariant& valeur) {
  if (valeur.typeId() == QMetaType::QByteArray) return nomDepuisSysteme(valeur.toByteArray());
  return valeur.toString();
}

}  // namespace zbk
