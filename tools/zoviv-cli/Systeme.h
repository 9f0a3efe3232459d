// What zoviv-cli asks of the operating system, one file per system
// (Systeme_posix.cpp, Systeme_windows.cpp).
#pragma once

#include <climits>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zbk::cli {

// The longest name the system opens, in bytes.
#ifdef _WIN32
inline constexpr std::size_t LongueurNomAuPlus = 32767 * 3;  // UTF-16 units, in UTF-8
#else
inline constexpr std::size_t LongueurNomAuPlus = PATH_MAX;
#endif

// The arguments after the program's name, in UTF-8. On Windows, where the
// shell leaves them, names with * or ? are expanded here, by name order.
std::vector<std::string> argumentsDuProgramme(int argc, char** argv);

// Whether the name is a folder: asked only when reading it as a file failed.
bool estDossier(const std::string& chemin);

struct EntreeDossier {
  std::string nom;
  bool dossier;  // links to folders are not folders here: they are not followed
};

// The entries of a folder, "." and ".." aside, in no order; false with the
// French message when it cannot be read.
bool lireDossier(const std::string& dossier, std::vector<EntreeDossier>& entrees,
                 std::string& erreur);

// Opens a --depuis list; nullptr with the French message on failure.
std::FILE* ouvrirListe(const std::string& nom, std::string& erreur);
int caractereSuivant(std::FILE* liste);
// The French message of the C library's error number met on `chemin`.
std::string messageErreur(int erreur, const std::string& chemin);

// What ends a line of a list besides its '\n': a CR on Windows.
void retirerFinDeLigne(std::string& nom);

}  // namespace zbk::cli
