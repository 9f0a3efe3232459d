// The platform's file-system questions with the Windows calls, on UTF-16
// names.
#include <QFileInfo>

#include "NomSysteme.h"
#include "Prive.h"
#include "formats/SystemeWindows.h"

// After windows.h, which it needs.
#include <shellapi.h>

namespace zbk {

namespace {

// Passes the name through cheminSysteme and then windows::cheminLarge, so each Windows call below
// gets a UTF-16 name.
std::wstring large(const QString& nom) {
  return windows::cheminLarge(cheminSysteme(nom));
}

}  // namespace

bool creerDossierPrive(const QString& dossier) {
  // The user's own folders (local application data) are private already:
  // what is created inside inherits their access list.
  const std::wstring chemin = large(QFileInfo(dossier).absoluteFilePath());
  // Creates each prefix that ends just before a backslash, and then the whole path. For "C:\a\b",
  // fin 4 gives "C:\a" and fin 6 (the size) gives "C:\a\b". Starting at 3 skips the drive root.
  for (std::size_t fin = 3; fin <= chemin.size(); ++fin) {
    if (fin < chemin.size() && chemin[fin] != L'\\') continue;
    const std::wstring partie = chemin.substr(0, fin);
    if (partie.ends_with(L':') || partie.ends_with(L"\\\\?")) continue;
    // A folder that is already there counts as made. Any other failure stops the whole chain.
    if (!::CreateDirectoryW(partie.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
      return false;
  }
  // ERROR_ALREADY_EXISTS is also given when a file holds the name, so the whole path is checked to
  // be a folder.
  return dossierSurSysteme(dossier);
}

bool existeSurSysteme(const QString& nom) {
  // An empty name is never asked of the system.
  return !nom.isEmpty() && ::GetFileAttributesW(large(nom).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool dossierSurSysteme(const QString& dossier) {
  if (dossier.isEmpty()) return false;
  const DWORD a = ::GetFileAttributesW(large(dossier).c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::filesystem::path cheminFs(const QString& nom) {
  return std::filesystem::path(nom.toStdWString());
}

QString nomDeCheminFs(const std::filesystem::path& chemin) {
  return QString::fromStdWString(chemin.wstring());
}

// argc and argv are ignored. The list is rebuilt from the UTF-16 command line, so names outside
// the code page survive. Entry 0, the program, is skipped.
QStringList argumentsDuProgramme(int, const char* const*) {
  int n = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &n);
  QStringList liste;
  for (int i = 1; arguments && i < n; ++i) liste << QString::fromWCharArray(arguments[i]);
  ::LocalFree(arguments);
  return liste;
}

QString cheminAbsolu(const QString& nom) {
  const std::wstring large = nom.toStdWString();
  // With no buffer, the call returns the size needed, counting the terminating zero.
  const DWORD n = ::GetFullPathNameW(large.c_str(), 0, nullptr, nullptr);
  if (n == 0) return nom;
  std::wstring absolu(n, L'\0');
  const DWORD ecrits = ::GetFullPathNameW(large.c_str(), n, absolu.data(), nullptr);
  // On success, the second call returns the length without the zero, so it is below n. Zero, or a
  // size that grew between the calls, falls back to the name as given.
  if (ecrits == 0 || ecrits >= n) return nom;
  absolu.resize(ecrits);
  return QString::fromStdWString(absolu);
}

bool lisibleSurSysteme(const std::filesystem::path& chemin) {
  // The file is opened only to test reading. Sharing read, write and delete keeps a file that
  // others have open from counting as unreadable.
  const HANDLE h = ::CreateFileW(chemin.c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(h);
  return true;
}

}  // namespace zbk
