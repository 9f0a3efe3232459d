#include "Reglages.h"

#include <QStandardPaths>

#include "NomSysteme.h"

namespace zbk {

QString cheminReglages() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/zoviv/zoviv.conf");
}

std::unique_ptr<QSettings> reglages() {
  return std::make_unique<QSettings>(cheminReglages(), QSettings::IniFormat);
}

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
