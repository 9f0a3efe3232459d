// The files a command works on, one at a time: the names of the command line,
// then those of the --depuis list as it is read (never held whole), a folder
// among them giving the files it holds.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"
#include "Systeme.h"

namespace zbk::cli {

// No name the system opens is longer: a longer "name" in a list is told as
// "nom trop long" and skipped, never held whole.
inline constexpr std::size_t NomAuPlus = LongueurNomAuPlus;
// A list that goes this far without giving a name holds no more.
inline constexpr std::uint64_t SansNomAuPlus = 8 * 1024 * 1024;

// Which files of a folder a command takes, by the end of their names.
enum class Selection { Ordres, Documents };

struct Nom {
  std::string chemin;
  // Named by the user (command line or list), not found in a folder: only
  // such a name may turn out to be a folder to walk.
  bool donne = true;
  // Set when this name could not even be listed (the list or a folder could
  // not be read): the message to report for it.
  std::string erreur;
};

class Noms {
 public:
  Noms(const Commande& commande, Selection selection);
  ~Noms();
  Noms(const Noms&) = delete;
  Noms& operator=(const Noms&) = delete;

  // The next name; false when there are no more.
  bool suivant(Nom& nom);
  // The files of this folder and of its subfolders, by name, come next.
  void parcourir(const std::string& dossier);

 private:
  struct Entree {
    std::string nom;
    bool dossier;
  };
  struct Niveau {
    std::string chemin;
    std::vector<Entree> entrees;
    std::size_t suivante = 0;
  };

  bool suivantDansDossier(Nom& nom);
  bool suivantDansListe(Nom& nom);
  void fermerListe();
  bool abandonnerListe(Nom& nom);

  const Commande& commande_;
  Selection selection_;
  std::size_t argument_ = 0;
  std::vector<Niveau> pile_;
  std::string erreurDossier_;  // a subfolder that could not be read, to report next
  std::string dossierFautif_;
  std::FILE* liste_ = nullptr;
  bool listeOuverte_ = false;
  std::string nomLu_;
  // A name too long was told: the rest of it, to the separator, is skipped.
  bool sauter_ = false;
};

}  // namespace zbk::cli
