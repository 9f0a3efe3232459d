// Runs the built zoviv-cli as a person would, and gathers what it says.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/Fichiers.h"

namespace zbk::test {

struct Execution {
  int statut = -1;
  std::string sortie;
  std::string erreurs;
  long memoireKio = 0;  // the peak of its resident memory
};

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
  const auto texte = [](const std::string& nom) {
    const auto o = lireFichier(nom);
    return std::string(o.begin(), o.end());
  };
  if (sortie.empty()) e.sortie = texte(fichierSortie);
  e.erreurs = texte(fichierErreurs);
  return e;
}

}  // namespace zbk::test
