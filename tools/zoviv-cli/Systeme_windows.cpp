// zoviv-cli on Windows: UTF-16 names and arguments, UTF-8 on the console,
// wildcards expanded by the program as Windows shells leave them.
#include "formats/SystemeWindows.h"

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cerrno>

#include "Systeme.h"
#include "formats/Erreurs.h"

namespace zbk::cli {

using windows::cheminLarge;
using windows::versUtf8;

namespace {

// The names a pattern with * or ? matches, by name order, with the pattern's
// folder in front; the pattern itself when nothing matches (it is then
// reported as missing, as a POSIX shell leaves it).
void developper(const std::wstring& motif, std::vector<std::string>& noms) {
  const auto barre = motif.find_last_of(L"\\/:");
  const std::wstring dossier = barre == std::wstring::npos ? L"" : motif.substr(0, barre + 1);
  std::vector<std::wstring> trouves;
  WIN32_FIND_DATAW f{};
  const HANDLE h = ::FindFirstFileW(motif.c_str(), &f);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring n = f.cFileName;
      if (n != L"." && n != L".." && (f.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) == 0)
        trouves.push_back(dossier + n);
    } while (::FindNextFileW(h, &f));
    ::FindClose(h);
  }
  if (trouves.empty()) {
    noms.push_back(versUtf8(motif));
    return;
  }
  std::sort(trouves.begin(), trouves.end());
  for (const auto& t : trouves) noms.push_back(versUtf8(t));
}

}  // namespace

std::vector<std::string> argumentsDuProgramme(int, char**) {
  // The console shows UTF-8, and the C library passes it through untouched:
  // binary, or the CSV's CRLF would become CR CR LF. The output's bytes are
  // then the Linux program's.
  ::SetConsoleOutputCP(CP_UTF8);
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
  int n = 0;
  wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &n);
  std::vector<std::string> noms;
  bool options = true;
  for (int i = 1; i < n; ++i) {
    const std::wstring a = arguments[i];
    if (a == L"--") options = false;
    const bool motif = a.find_first_of(L"*?") != std::wstring::npos;
    if (motif && !(options && a.starts_with(L"-")))
      developper(a, noms);
    else
      noms.push_back(versUtf8(a));
  }
  ::LocalFree(arguments);
  return noms;
}

bool estDossier(const std::string& chemin) {
  const DWORD a = ::GetFileAttributesW(cheminLarge(chemin).c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool lireDossier(const std::string& dossier, std::vector<EntreeDossier>& entrees,
                 std::string& erreur) {
  std::wstring motif = cheminLarge(dossier);
  if (!motif.ends_with(L'\\')) motif += L'\\';
  motif += L'*';
  WIN32_FIND_DATAW f{};
  const HANDLE h = ::FindFirstFileW(motif.c_str(), &f);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD e = ::GetLastError();
    if (e == ERROR_FILE_NOT_FOUND) return true;  // an empty drive root
    erreur = messageES(windows::codeESWindows(e, dossier));
    return false;
  }
  do {
    const std::wstring n = f.cFileName;
    if (n == L"." || n == L"..") continue;
    // Junctions and links to folders are not followed, as on Linux.
    const bool lien = (f.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    entrees.push_back({versUtf8(n), (f.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && !lien});
  } while (::FindNextFileW(h, &f));
  ::FindClose(h);
  return true;
}

std::FILE* ouvrirListe(const std::string& nom, std::string& erreur) {
  // Binary: the list's bytes are the names' bytes; a CR is removed per line.
  std::FILE* liste = ::_wfopen(cheminLarge(nom).c_str(), L"rbN");
  if (liste == nullptr) erreur = messageErreur(errno, nom);
  return liste;
}

int caractereSuivant(std::FILE* liste) {
  return _getc_nolock(liste);  // a macro
}

std::string messageErreur(int erreur, const std::string& chemin) {
  return messageES(codeES(erreur, chemin));
}

void retirerFinDeLigne(std::string& nom) {
  if (nom.ends_with('\r')) nom.pop_back();
}

}  // namespace zbk::cli
