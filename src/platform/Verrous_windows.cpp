// The drafts' locks with LockFileEx: let go by Windows when the process
// ends, as flock is on Linux. The lock files stay: removing one another
// program may be opening would let two programs hold the same draft.
#include <QFileInfo>

#include "NomSysteme.h"
#include "Verrous.h"
#include "formats/SystemeWindows.h"

namespace zbk::verrous {

namespace {

HANDLE ouvrir(const QByteArray& nom, DWORD creation) {
  return ::CreateFileW(windows::cheminLarge(nom.toStdString()).c_str(),
                       GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool verrouiller(HANDLE h, DWORD mode) {
  OVERLAPPED debut{};
  return ::LockFileEx(h, mode | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &debut) != 0;
}

}  // namespace

Verrou prendre(const QByteArray& nom, Poignee& poignee) {
  const HANDLE h = ouvrir(nom, OPEN_ALWAYS);
  if (h == INVALID_HANDLE_VALUE) return Verrou::Impossible;
  if (!verrouiller(h, LOCKFILE_EXCLUSIVE_LOCK)) {
    const bool occupe = ::GetLastError() == ERROR_LOCK_VIOLATION;
    ::CloseHandle(h);
    return occupe ? Verrou::Occupe : Verrou::Impossible;
  }
  poignee = reinterpret_cast<Poignee>(h);
  return Verrou::Pris;
}

void lacher(const QByteArray&, Poignee poignee) {
  ::CloseHandle(reinterpret_cast<HANDLE>(poignee));
}

bool tenuAilleurs(const QByteArray& nom) {
  const HANDLE h = ouvrir(nom, OPEN_EXISTING);
  if (h == INVALID_HANDLE_VALUE) return false;
  const bool tenu = !verrouiller(h, 0) && ::GetLastError() == ERROR_LOCK_VIOLATION;
  ::CloseHandle(h);
  return tenu;
}

QByteArray cheminCanonique(const QString& chemin) {
  // Windows names do not tell case apart: one team, one draft.
  const QFileInfo info(chemin);
  const QString canonique = info.canonicalFilePath();
  return (canonique.isEmpty() ? info.absoluteFilePath() : canonique).toLower().toUtf8();
}

}  // namespace zbk::verrous
