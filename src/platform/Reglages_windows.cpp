// The settings where Windows programs keep theirs: Qt's native settings, in
// the user's part of the registry (HKEY_CURRENT_USER\Software\zoviv\zoviv),
// which only that user reads.
#include <windows.h>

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

// The registry keeps each key's time of last write: the program's key and
// its groups (one level, as the program's settings are "groupe/cle"), so
// that what another program wrote is read again, as on Linux.
QByteArray empreinteReglages(const QString&) {
  HKEY cle = nullptr;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\zoviv\\zoviv", 0, KEY_READ, &cle) !=
      ERROR_SUCCESS)
    return QByteArrayLiteral("absent");
  const auto temps = [](const FILETIME& t) {
    return QByteArray::number((qulonglong(t.dwHighDateTime) << 32) | t.dwLowDateTime) + ' ';
  };
  FILETIME ecrit{};
  QByteArray empreinte;
  if (::RegQueryInfoKeyW(cle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, &ecrit) == ERROR_SUCCESS)
    empreinte = temps(ecrit);
  wchar_t nom[256];
  for (DWORD i = 0;; ++i) {
    DWORD taille = 256;
    if (::RegEnumKeyExW(cle, i, nom, &taille, nullptr, nullptr, nullptr, &ecrit) != ERROR_SUCCESS)
      break;
    empreinte += temps(ecrit);
  }
  ::RegCloseKey(cle);
  return empreinte;
}

}  // namespace detail

// The registry holds no file that could be something else, or too large.
QString avertissementReglages() {
  return {};
}

}  // namespace zbk
