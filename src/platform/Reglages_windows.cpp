// The settings where Windows programs keep theirs: Qt's native settings, in
// the user's part of the registry (HKEY_CURRENT_USER\Software\zoviv\zoviv),
// which only that user reads.
#include <QStandardPaths>

#include "Reglages.h"

namespace zbk {

QString cheminReglages() {
  return QStringLiteral("HKEY_CURRENT_USER\\Software\\zoviv\\zoviv");
}

std::unique_ptr<QSettings> reglages() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("zoviv"), QStringLiteral("zoviv"));
}

// The registry holds no file that could be something else, or too large.
QString avertissementReglages() {
  return {};
}

}  // namespace zbk
