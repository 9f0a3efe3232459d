#include "InstanceUnique.h"

#include <QStandardPaths>
#include <string>
#include <vector>

#include "NomSysteme.h"
#include "brut/Guichet.h"
#include "brut/MessageInstance.h"
#include "zbk/Version.h"

namespace zbk {

namespace {

QString dossierExecution() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

std::vector<std::string> octetsDes(const QStringList& fichiers) {
  std::vector<std::string> noms;
  for (const QString& f : fichiers) noms.push_back(cheminSysteme(f));
  return noms;
}

}  // namespace

InstanceUnique::InstanceUnique(QObject* parent) : QObject(parent) {}

// The guichet's thread is stopped before the object it reports to goes.
InstanceUnique::~InstanceUnique() = default;

QString InstanceUnique::nomSocket() {
  return dossierExecution() + QLatin1Char('/') + QLatin1String(IdApplication) +
         QLatin1String(".instance");
}

bool InstanceUnique::estInstance() const {
  return guichet_ != nullptr;
}

bool InstanceUnique::confierOuDevenir(const QStringList& fichiers) {
  // Two programs started together must not both take the socket: the
  // choice is made under a lock.
  const auto verrou = instance::Verrou::prendre(
      cheminSysteme(dossierExecution() + QLatin1Char('/') + QLatin1String(IdApplication) +
                    QLatin1String(".verrou")),
      instance::DelaiVerrouMs);
  if (!verrou) return false;
  const std::vector<std::string> noms = octetsDes(fichiers);
  // Too much to hand over: this start opens its files itself.
  if (!instance::acceptable(noms)) return false;
  const std::string adresse = cheminSysteme(nomSocket());
  const instance::Remise remise = instance::confier(adresse, noms);
  if (remise == instance::Remise::Faite) return true;
  autreMuet_ = remise == instance::Remise::Muet;
  guichet_ = instance::Guichet::ouvrir(adresse, [this](std::vector<std::string> recus) {
    QStringList fichiers;
    for (const std::string& n : recus) fichiers << nomDepuisSysteme(QByteArray::fromStdString(n));
    // Queued to this object's thread: opening may show a modal question,
    // and the interface may not have started yet.
    QMetaObject::invokeMethod(
        this, [this, fichiers] { emit fichiersRecus(fichiers); }, Qt::QueuedConnection);
  });
  return false;
}

QStringList cheminsAbsolus(const QStringList& arguments) {
  // A path with spaces split into several arguments stays one path.
  const QString joints = arguments.join(QLatin1Char(' '));
  if (arguments.size() > 1 && existeSurSysteme(joints)) return {cheminAbsolu(joints)};
  QStringList absolus;
  for (const QString& a : arguments) absolus << cheminAbsolu(a);
  return absolus;
}

}  // namespace zbk
