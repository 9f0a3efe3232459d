/*
 * Wraps the Windows calls the readers share. UTF-8 names are turned into UTF-16 and, when long,
 * into the "\\?\" form, and reserved device names are refused before any open. Windows error
 * numbers are mapped to the game's ErreurES codes. ouvrirEnLecture ties these together: it checks
 * the name, opens through cheminLarge, throws through echec on failure, and refuses any handle
 * that is not a disk file.
 */
#include "SystemeWindows.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>

#include "Erreurs.h"

namespace zbk::windows {

std::wstring versLarge(const std::string& texte) {
  std::wstring large;
  if (texte.empty()) return large;
  // A first call with no buffer returns the count of UTF-16 units needed; the second call fills
  // the string sized to it.
  const int n =
      ::MultiByteToWideChar(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()), nullptr, 0);
  large.resize(static_cast<std::size_t>(n));
  ::MultiByteToWideChar(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()), large.data(), n);
  return large;
}

std::wstring cheminLarge(const std::string& nom) {
  std::wstring large = versLarge(nom);
  std::replace(large.begin(), large.end(), L'/', L'\\');
  // Names below 248 characters, and names already in the long form, are used as they are.
  if (large.size() < MAX_PATH - 12 || large.starts_with(L"\\\\?\\")) return large;
  // The long form takes only full names, without "." or "..".
  std::wstring complet(32768, L'\0');
  const DWORD n = ::GetFullPathNameW(large.c_str(), static_cast<DWORD>(complet.size()),
                                     complet.data(), nullptr);
  if (n == 0 || n >= complet.size()) return large;
  complet.resize(n);
  // A network name "\\server\share" becomes "\\?\UNC\server\share", its two leading backslashes
  // dropped.
  if (complet.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + complet.substr(2);
  return L"\\\\?\\" + complet;
}

std::string versUtf8(const std::wstring& texte) {
  if (texte.empty()) return {};
  // The same two-call pattern as versLarge, from UTF-16 to UTF-8.
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()),
                                      nullptr, 0, nullptr, nullptr);
  std::string octets(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, texte.data(), static_cast<int>(texte.size()), octets.data(), n,
                        nullptr, nullptr);
  return octets;
}

bool nomReserve(const std::string& nom) {
  // A ':' counts as a separator too, so "C:CON" leaves "CON".
  const auto barre = nom.find_last_of("/\\:");
  std::string base = barre == std::string::npos ? nom : nom.substr(barre + 1);
  // The device is named by what comes before the first dot, trailing spaces aside.
  base = base.substr(0, base.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  // Passing unsigned char keeps toupper defined for bytes of 0x80 and above.
  std::transform(base.begin(), base.end(), base.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  static constexpr std::array<const char*, 6> Simples = {"CON", "PRN",    "AUX",
                                                         "NUL", "CONIN$", "CONOUT$"};
  if (std::find(Simples.begin(), Simples.end(), base) != Simples.end()) return true;
  // Exactly four characters: COM0 to COM9 and LPT0 to LPT9 match, and "COM10" does not.
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
         base[3] >= '0' && base[3] <= '9';
}

// Well-known Windows errors map to the game's own es codes; the others named here go through
// codeES with a POSIX errno and the path.
int codeESWindows(DWORD erreur, const std::string& chemin) {
  switch (erreur) {
    case ERROR_FILE_NOT_FOUND: return es::FichierIntrouvable;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_DRIVE: return es::CheminIntrouvable;
    case ERROR_TOO_MANY_OPEN_FILES: return es::TropDeFichiers;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_PRIVILEGE_NOT_HELD: return es::AccesRefuse;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return es::FichierUtilise;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return es::DisquePlein;
    case ERROR_HANDLE_EOF: return es::FinDeFichier;
    // The rest through their POSIX equivalent, for the same messages.
    case ERROR_FILENAME_EXCED_RANGE: return codeES(ENAMETOOLONG, chemin);
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE: return codeES(EIO, chemin);
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST: return codeES(ENODEV, chemin);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return codeES(ENOMEM, chemin);
    case ERROR_NOT_SAME_DEVICE: return codeES(EXDEV, chemin);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return codeES(EEXIST, chemin);
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
    case ERROR_INVALID_PARAMETER: return codeES(EINVAL, chemin);
    case ERROR_BAD_NETPATH:
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR: return codeES(ETIMEDOUT, chemin);
    case ERROR_OPERATION_ABORTED: return codeES(ECANCELED, chemin);
    case ERROR_FILE_CORRUPT:
    case ERROR_DISK_CORRUPT: return codeES(EIO, chemin);
    // Far above the POSIX ones: "Erreur E/S 1xxxx" with Windows' own number.
    default: return 10000 + static_cast<int>(erreur & 0xFFFF);
  }
}

void echec(DWORD erreur, const std::string& nom) {
  throw ErreurES(codeESWindows(erreur, nom));
}

Poignee ouvrirEnLecture(const std::string& nom) {
  // Refused before opening, so a device name such as NUL in any folder is reported as a missing
  // path.
  if (nomReserve(nom)) throw ErreurES(es::CheminIntrouvable);
  // The share flags let other programs read, write and delete at the same time, and OPEN_EXISTING
  // never creates the file.
  Poignee h(::CreateFileW(cheminLarge(nom).c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  // A folder cannot be opened this way: ERROR_ACCESS_DENIED, as on Linux.
  if (!h.valide()) echec(::GetLastError(), nom);
  // Pipes, consoles and character devices are refused; the handle is closed by Poignee's
  // destructor as the throw unwinds.
  if (::GetFileType(h.get()) != FILE_TYPE_DISK) throw ErreurES(es::AccesRefuse);
  return h;
}

}  // namespace zbk::windows
