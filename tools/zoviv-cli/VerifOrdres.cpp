#include "VerifOrdres.h"

#include <algorithm>

#include "formats/Entier.h"

namespace zbk::cli {

namespace {

constexpr int NbTitulaires = 11;

class Constat {
 public:
  void ajouter(int joueur, std::string message) {
    Probleme p{joueur, std::move(message)};
    // A check that runs once per question can meet the same fault again.
    if (std::find(problemes_.begin(), problemes_.end(), p) == problemes_.end())
      problemes_.push_back(std::move(p));
  }
  std::vector<Probleme> resultat() && { return std::move(problemes_); }

 private:
  std::vector<Probleme> problemes_;
};

const TJoueur* footballeurDe(const TEquipeIni& equipe, const ShortString& nom) {
  for (int i = 1; i <= NbEffectif; ++i)
    if (equipe.emplacement(i).Nom.texte() == nom.texte()) return &equipe.emplacement(i);
  return nullptr;
}

bool nomPlusHaut(const TEquipeMatch& ordres, int i) {
  for (int k = 1; k < i; ++k)
    if (ordres.emplacement(k).Nom.texte() == ordres.emplacement(i).Nom.texte()) return true;
  return false;
}

void verifierEmplacement(Constat& c, const TEquipeMatch& ordres, int i, const TEquipeIni* equipe) {
  const TJoueur& j = ordres.emplacement(i);
  if (j.Nom.vide()) {
    c.ajouter(i, "emplacement vide");
    return;
  }
  const int ligne = ligneDuCode(j.Pos.texte());
  if (ligne < 0) c.ajouter(i, "Cette zone n'existe pas.");
  if (nomPlusHaut(ordres, i)) c.ajouter(i, "Ce joueur est déjà séléctionné dans vote équipe");
  if (ordres.JoueHJ == 1 && ligne == LB) c.ajouter(i, "Vous jouez HJ, il n'y a pas de LB");
  if (equipe && !footballeurDe(*equipe, j.Nom)) c.ajouter(i, "absent de l'équipe");
}

void verifierPointsGBLB(Constat& c, const TEquipeMatch& ordres) {
  for (Ligne l : {GB, LB})
    if (ordres.AvDom[l] != 0 || ordres.AvMot[l] != 0) {
      c.ajouter(0, "Points de domicile ou de motivation en GB ou LB");
      return;
    }
}

}  // namespace

std::string texteProbleme(const Probleme& p) {
  return p.joueur > 0 ? "Joueur " + IntToStr(p.joueur) + " : " + p.message : p.message;
}

std::vector<Probleme> verifierOrdres(const TEquipeMatch& ordres, const TEquipeIni* equipe) {
  Constat c;
  if (equipe && equipe->NomEquipe.texte() != ordres.NomEquipe.texte())
    c.ajouter(0, "Le fichier d'ordres n'est pas celui de cette équipe");
  for (int i = 1; i <= NbTitulaires; ++i) verifierEmplacement(c, ordres, i, equipe);
  verifierPointsGBLB(c, ordres);
  return std::move(c).resultat();
}

}  // namespace zbk::cli
