#include "Controle.h"

#include <algorithm>
#include <optional>

#include "formats/Entier.h"
#include "formats/Repartition.h"
#include "regles.h"

namespace zbk {

namespace {

constexpr auto Toutes = Messages::Portee::Toutes;

// Gathers the problems in order; the same one met twice is kept once (two
// namesakes may break the same rule).
class Constat {
 public:
  void ajouter(int joueur, std::string message) {
    Probleme p{joueur, std::move(message)};
    if (std::find(problemes_.begin(), problemes_.end(), p) == problemes_.end())
      problemes_.push_back(std::move(p));
  }
  void ajouter(const Constat& autre) {
    for (const Probleme& p : autre.problemes_) ajouter(p.joueur, p.message);
  }
  bool vide() const { return problemes_.empty(); }
  // The sink of a check that tells every broken rule, for slot `joueur`.
  Messages pour(int joueur = 0) {
    return Messages([this, joueur](const std::string& m) { ajouter(joueur, m); }, Toutes);
  }
  std::vector<Probleme> resultat() && { return std::move(problemes_); }

 private:
  std::vector<Probleme> problemes_;
};

// The offer check of the entry, run again on the footballer's entry in the
// team file, and the level it grants. The offside trap is checked on the
// file itself, so it is left out here.
Constat offrirDeNouveau(const TJoueur& place, int i, const TJoueur& origine) {
  Constat c;
  TJoueur offert = origine;
  const Offre offre = offrir(
      offert, place.Pos.texte(), ChoixJeu{.domicile = true, .hjNon = true}, [] {}, c.pour(i));
  if (offre != Offre::Refusee && offert.Niv != place.Niv)
    c.ajouter(i, std::string(msg::NiveauIncorrect) + IntToStr(offert.Niv));
  return c;
}

// Namesakes in the team: the manager picked one of them, the one the slot
// agrees with; when none does, the first one's faults are told.
void verifierContreEquipe(Constat& c, const TJoueur& place, int i, const TEquipeIni& equipe) {
  std::optional<Constat> premier;
  for (int k = 1; k <= NbEffectif; ++k) {
    if (equipe.emplacement(k).Nom.vue() != place.Nom.vue()) continue;
    Constat essai = offrirDeNouveau(place, i, equipe.emplacement(k));
    if (essai.vide()) return;
    if (!premier) premier = std::move(essai);
  }
  if (premier)
    c.ajouter(*premier);
  else
    c.ajouter(i, std::string(msg::AbsentEquipe));
}

void verifierEmplacement(Constat& c, const TEquipeMatch& ordres, int i, const TEquipeIni* equipe) {
  const TJoueur& j = ordres.emplacement(i);
  if (j.Nom.vide()) {
    c.ajouter(i, std::string(msg::EmplacementVide));
    return;
  }
  const int ligne = ligneDuCode(j.Pos.vue());
  if (ligne < 0) c.ajouter(i, std::string(msg::ZoneInconnue));
  // The later of two slots holding him is the one in fault.
  if (dejaPlace(alignement(ordres), j.Nom.vue(), i, i - 1))
    c.ajouter(i, std::string(msg::DejaSelectionne));
  if (!sansLibero(ordres.JoueHJ == 1, j.Pos.vue())) c.ajouter(i, std::string(msg::HJSansLB));
  if (equipe && ligne >= 0) verifierContreEquipe(c, j, i, *equipe);
}

}  // namespace

std::vector<Probleme> verifierOrdres(const TEquipeMatch& ordres, const TEquipeIni* equipe) {
  Constat c;
  if (equipe && equipe->NomEquipe.vue() != ordres.NomEquipe.vue())
    c.ajouter(0, std::string(msg::AutreEquipe));
  for (int i = 1; i <= NbTitulaires; ++i) verifierEmplacement(c, ordres, i, equipe);
  VerifNbJoueur(alignement(ordres), c.pour());
  VerifTireur(alignement(ordres), ordres.TireurPeno.Nom.vue(), c.pour());
  const Repartition r = repartir(ordres);
  // Without the team, the most any team may give.
  VerifPointsOrdres(ordres, r.sousTotal, equipe ? equipe->PM : 7, c.pour());
  VerifBalance(r.total, c.pour());
  return std::move(c).resultat();
}

}  // namespace zbk
