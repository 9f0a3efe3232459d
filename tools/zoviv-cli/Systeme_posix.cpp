/*
 * Implements Systeme.h with POSIX calls. Arguments are taken as the shell gives them, folders are
 * read through opendir and readdir, and errno values become the shared French message through
 * messageErreur.
 */
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

#include "Systeme.h"
#include "formats/Erreurs.h"

namespace zbk::cli {

std::vector<std::string> argumentsDuProgramme(int argc, char** argv) {
  // Skips argv[0], the program's name, as executer expects.
  return std::vector<std::string>(argv + 1, argv + argc);
}

bool estDossier(const std::string& chemin) {
  struct stat st {};
  return ::stat(chemin.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool lireDossier(const std::string& dossier, std::vector<EntreeDossier>& entrees,
                 std::string& erreur) {
  DIR* flux = ::opendir(dossier.c_str());
  if (flux == nullptr) {
    // errno is read at once, before any other call can change it.
    erreur = messageErreur(errno, dossier);
    return false;
  }
  // Dropping one trailing '/' keeps the lstat path from holding "//".
  const std::string base = dossier.ends_with('/') ? dossier.substr(0, dossier.size() - 1) : dossier;
  while (const dirent* e = ::readdir(flux)) {
    const std::string_view n = e->d_name;
    if (n == "." || n == "..") continue;
    bool sousDossier = e->d_type == DT_DIR;
    // Links to folders are not followed: a link to a parent would never end.
    if (e->d_type == DT_UNKNOWN) {
      struct stat st {};
      sousDossier = ::lstat((base + '/' + e->d_name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    entrees.push_back({std::string(n), sousDossier});
  }
  ::closedir(flux);
  return true;
}

std::FILE* ouvrirListe(const std::string& nom, std::string& erreur) {
  // The "e" flag, a glibc extension, opens the list close-on-exec.
  std::FILE* liste = std::fopen(nom.c_str(), "re");
  if (liste == nullptr) erreur = messageErreur(errno, nom);
  return liste;
}

int caractereSuivant(std::FILE* liste) {
  // Skips the per-call stream lock, since only this thread reads the list.
  return ::getc_unlocked(liste);
}

std::string messageErreur(int erreur, const std::string& chemin) {
  return messageES(codeES(erreur, chemin));
}

// On POSIX a CR stays part of the name, so nothing is removed.
void retirerFinDeLigne(std::string&) {}

}  // namespace zbk::cli
