#include "Reglages.h"

#include <QStandardPaths>

namespace zbk {

QString cheminReglages() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/zoviv/zoviv.conf");
}

std::unique_ptr<QSettings> reglages() {
  return std::make_unique<QSettings>(cheminReglages(), QSettings::IniFormat);
}

}  // namespace zbk
