// The settings where Windows programs keep theirs: Qt's native settings, in
// the user's part of the registry (HKEY_CURRENT_USER\Software\zoviv\zoviv),
// which only that user reads.
#include <QStandardPaths>

#include "Reglages.h"
#include "ReglagesLieu.h"

namespace zbk {

QString cheminReglages() {
  return QStringLiteral("HKEY_CURRENT_USER\\Software\\zoviv\\zoviv");
}

namespace detail {

QString lieuReglages() {
  return cheminReglages();
}

std::unique_ptr<QSettings> ouvrirReglages(const QString&) {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("zoviv"), QStringLiteral("zoviv"));
}

// Nothing cheap tells that another program wrote the registry: what this
// one knows holds until it ends.
QByteArray empreinteReglages(const QString&) {
  return {};
}

}  // namespace detail

// The registry holds no file that could be something else, or too large.
QString avertissementReglages() {
  return {};
}

}  // namespace zbk
