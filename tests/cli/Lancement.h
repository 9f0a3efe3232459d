// Runs the built zoviv-cli as a person would, and gathers what it says.
#pragma once

#ifdef _WIN32
#include <windows.h>
// After windows.h.
#include <psapi.h>

#include "formats/SystemeWindows.h"
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/Fichiers.h"

namespace zbk::test {

struct Execution {
  int statut = -1;
  std::string sortie;
  std::string erreurs;
  long memoireKio = 0;  // the peak of its resident memory
};

inline std::string texteDuFichier(const std::string& nom) {
  const auto o = lireFichier(nom);
  return std::string(o.begin(), o.end());
}

#ifdef _WIN32
// One argument as CommandLineToArgvW reads it back: quoted, the backslashes
// before a quote doubled.
inline std::wstring argumentWindows(const std::wstring& a) {
  if (!a.empty() && a.find_first_of(L" \t\"") == std::wstring::npos) return a;
  std::wstring r = L"\"";
  std::size_t barres = 0;
  for (const wchar_t c : a) {
    if (c == L'\\') {
      ++barres;
      continue;
    }
    r.append(c == L'"' ? barres * 2 + 1 : barres, L'\\');
    barres = 0;
    r += c;
  }
  r.append(barres * 2, L'\\');
  return r + L'"';
}

// Sets the variables ("NOM=valeur") for the programs started while it
// lives, LANGUAGE unset unless given; the earlier values come back after.
class EnvironnementEnfant {
 public:
  explicit EnvironnementEnfant(const std::vector<std::string>& variables) {
    changer(L"LANGUAGE", nullptr);
    for (const std::string& v : variables) {
      const std::wstring w = windows::versLarge(v);
      const auto egal = w.find(L'=');
      changer(w.substr(0, egal), w.substr(egal + 1).c_str());
    }
  }
  ~EnvironnementEnfant() {
    for (auto it = avant_.rbegin(); it != avant_.rend(); ++it)
      ::SetEnvironmentVariableW(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
  }

 private:
  void changer(const std::wstring& nom, const wchar_t* valeur) {
    wchar_t tampon[32768];
    const DWORD n = ::GetEnvironmentVariableW(nom.c_str(), tampon, 32768);
    avant_.emplace_back(
        nom, n > 0 ? std::optional<std::wstring>(std::wstring(tampon, n)) : std::nullopt);
    ::SetEnvironmentVariableW(nom.c_str(), valeur);
  }
  std::vector<std::pair<std::wstring, std::optional<std::wstring>>> avant_;
};

// `sortie` names where standard output goes; empty: a file that is read back.
// `entree` names the file read as standard input; empty: none.
// `environnement`: "NOM=valeur" set for the program; LANGUAGE is unset
// otherwise.
inline Execution lancerCli(const std::vector<std::string>& arguments,
                           const std::string& sortie = "", const std::string& entree = "",
                           const std::vector<std::string>& environnement = {}) {
  using windows::cheminLarge;
  const EnvironnementEnfant env(environnement);
  DossierTemporaire d;
  const std::string fichierSortie = sortie.empty() ? d / "sortie" : sortie;
  const std::string fichierErreurs = d / "erreurs";
  SECURITY_ATTRIBUTES herite{sizeof herite, nullptr, TRUE};
  const auto ouvrir = [&](const std::wstring& nom, bool ecrire) {
    return ::CreateFileW(nom.c_str(), ecrire ? GENERIC_WRITE : GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, &herite,
                         ecrire ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  const HANDLE out = ouvrir(cheminLarge(fichierSortie), true);
  const HANDLE err = ouvrir(cheminLarge(fichierErreurs), true);
  const HANDLE in = ouvrir(entree.empty() ? L"NUL" : cheminLarge(entree), false);
  std::wstring ligne = argumentWindows(cheminLarge(ZOVIV_CLI));
  for (const std::string& a : arguments) ligne += L' ' + argumentWindows(windows::versLarge(a));
  STARTUPINFOW demarrage{};
  demarrage.cb = sizeof demarrage;
  demarrage.dwFlags = STARTF_USESTDHANDLES;
  demarrage.hStdInput = in;
  demarrage.hStdOutput = out;
  demarrage.hStdError = err;
  PROCESS_INFORMATION p{};
  Execution e;
  if (::CreateProcessW(nullptr, ligne.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &demarrage, &p)) {
    ::WaitForSingleObject(p.hProcess, INFINITE);
    DWORD code = 0;
    if (::GetExitCodeProcess(p.hProcess, &code)) e.statut = static_cast<int>(code);
    PROCESS_MEMORY_COUNTERS memoire{};
    if (::GetProcessMemoryInfo(p.hProcess, &memoire, sizeof memoire))
      e.memoireKio = static_cast<long>(memoire.PeakWorkingSetSize / 1024);
    ::CloseHandle(p.hThread);
    ::CloseHandle(p.hProcess);
  }
  for (const HANDLE h : {out, err, in})
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
  // Written in binary: the same bytes as on Linux.
  if (sortie.empty()) e.sortie = texteDuFichier(fichierSortie);
  e.erreurs = texteDuFichier(fichierErreurs);
  return e;
}
#else
// `sortie` names where standard output goes; empty: a file that is read back.
// `entree` names the file read as standard input; empty: none.
// `environnement`: "NOM=valeur" set for the program; LANGUAGE is unset
// otherwise, so that it speaks French whatever the machine asks for.
inline Execution lancerCli(const std::vector<std::string>& arguments,
                           const std::string& sortie = "", const std::string& entree = "",
                           const std::vector<std::string>& environnement = {}) {
  DossierTemporaire d;
  const std::string fichierSortie = sortie.empty() ? d / "sortie" : sortie;
  const std::string fichierErreurs = d / "erreurs";
  std::vector<char*> argv{const_cast<char*>(ZOVIV_CLI)};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(fichierSortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(fichierErreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
    const int in = ::open(entree.empty() ? "/dev/null" : entree.c_str(), O_RDONLY);
    if (in < 0 || ::dup2(in, 0) < 0) ::_exit(127);
    ::unsetenv("LANGUAGE");
    for (const std::string& v : environnement) ::putenv(const_cast<char*>(v.c_str()));
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  Execution e;
  int etat = 0;
  rusage usage{};
  if (pid > 0 && ::wait4(pid, &etat, 0, &usage) == pid && WIFEXITED(etat))
    e.statut = WEXITSTATUS(etat);
  e.memoireKio = usage.ru_maxrss;
  if (sortie.empty()) e.sortie = texteDuFichier(fichierSortie);
  e.erreurs = texteDuFichier(fichierErreurs);
  return e;
}
#endif

}  // namespace zbk::test
