#include "Noms.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "Systeme.h"

namespace zbk::cli {

namespace {

// The end of the name, with its dot, without regard to case.
bool finitPar(std::string_view nom, std::string_view fin) {
  if (nom.size() < fin.size()) return false;
  return std::equal(fin.begin(), fin.end(), nom.end() - static_cast<std::ptrdiff_t>(fin.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

bool retenu(std::string_view nom, Selection selection) {
  if (finitPar(nom, ".ord") || finitPar(nom, ".zbk")) return true;
  return selection == Selection::Documents &&
         (finitPar(nom, ".zbki") || finitPar(nom, ".zbi") || finitPar(nom, ".cr"));
}

}  // namespace

Noms::Noms(const Commande& commande, Selection selection)
    : commande_(commande), selection_(selection) {}

Noms::~Noms() {
  if (liste_ != nullptr && liste_ != stdin) std::fclose(liste_);
}

bool Noms::suivant(Nom& nom) {
  if (suivantDansDossier(nom)) return true;
  if (argument_ < commande_.fichiers.size()) {
    nom = {std::string(commande_.fichiers[argument_++]), true, {}};
    return true;
  }
  return suivantDansListe(nom);
}

void Noms::parcourir(const std::string& dossier) {
  std::vector<EntreeDossier> entrees;
  if (!lireDossier(dossier, entrees, erreurDossier_)) {
    dossierFautif_ = dossier;
    return;
  }
  Niveau niveau{dossier.ends_with('/') ? dossier.substr(0, dossier.size() - 1) : dossier, {}, 0};
  for (EntreeDossier& e : entrees)
    if (e.dossier || retenu(e.nom, selection_))
      niveau.entrees.push_back({std::move(e.nom), e.dossier});
  // By name, byte by byte: the same order on every run and every machine.
  std::sort(niveau.entrees.begin(), niveau.entrees.end(),
            [](const Entree& a, const Entree& b) { return a.nom < b.nom; });
  pile_.push_back(std::move(niveau));
}

bool Noms::suivantDansDossier(Nom& nom) {
  while (true) {
    if (!erreurDossier_.empty()) {
      nom = {std::move(dossierFautif_), false, std::move(erreurDossier_)};
      erreurDossier_.clear();
      return true;
    }
    if (pile_.empty()) return false;
    Niveau& haut = pile_.back();
    if (haut.suivante == haut.entrees.size()) {
      pile_.pop_back();
      continue;
    }
    const Entree& e = haut.entrees[haut.suivante++];
    std::string chemin = haut.chemin + '/' + e.nom;
    if (e.dossier) {
      parcourir(chemin);  // may push: `haut` is not used after this
      continue;
    }
    nom = {std::move(chemin), false, {}};
    return true;
  }
}

bool Noms::suivantDansListe(Nom& nom) {
  if (!commande_.depuis) return false;
  const std::string source(*commande_.depuis);
  if (!listeOuverte_) {
    listeOuverte_ = true;
    std::string erreur;
    liste_ = source == "-" ? stdin : ouvrirListe(source, erreur);
    if (liste_ == nullptr) {
      nom = {source, false, std::move(erreur)};
      return true;
    }
  }
  if (liste_ == nullptr) return false;
  const int separateur = commande_.nul ? '\0' : '\n';
  // Bytes read since the last name given: a list that runs on this far
  // without one (a device, a binary file) holds no more names.
  std::uint64_t sansNom = 0;
  while (true) {
    std::string& lu = nomLu_;
    lu.clear();
    bool tropLong = false;
    errno = 0;
    int c = 0;
    while ((c = caractereSuivant(liste_)) != EOF && c != separateur) {
      if (++sansNom > SansNomAuPlus) break;
      // Past the longest name a system opens: only its end is looked for.
      if (lu.size() < NomAuPlus + 1) lu.push_back(static_cast<char>(c));
      if (lu.size() > NomAuPlus && !tropLong) {
        tropLong = true;
        if (!sauter_) {
          sauter_ = true;
          nom = {lu.substr(0, 60) + "…", false, "nom trop long"};
          return true;
        }
      }
    }
    if (c != EOF && c != separateur) return abandonnerListe(nom);
    if (!commande_.nul) retirerFinDeLigne(lu);
    if (c == EOF) {
      const int erreur = errno;
      const bool echec = std::ferror(liste_) != 0;
      fermerListe();
      const bool sautee = std::exchange(sauter_, false);
      if (!echec) {
        if (lu.empty() || sautee) return false;
        nom = {lu, true, {}};  // the last name, without a separator after it
        return true;
      }
      // The list broke off: the files named so far were done, the rest is lost.
      nom = {source, false, messageErreur(erreur != 0 ? erreur : EIO, source)};
      return true;
    }
    if (++sansNom > SansNomAuPlus) return abandonnerListe(nom);
    if (std::exchange(sauter_, false)) continue;  // the end of the name too long
    if (lu.empty()) continue;                     // an empty line names nothing
    nom = {lu, true, {}};
    return true;
  }
}

bool Noms::abandonnerListe(Nom& nom) {
  fermerListe();
  // Already told for the name too long it began with.
  if (std::exchange(sauter_, false)) return false;
  nom = {std::string(*commande_.depuis), false, "aucun nom lisible : liste abandonnée"};
  return true;
}

void Noms::fermerListe() {
  if (liste_ != stdin) std::fclose(liste_);
  liste_ = nullptr;
}

}  // namespace zbk::cli
