#include "VerifOrdres.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "rules/regles.h"
#include "formats/Entier.h"
#include "formats/Repartition.h"

namespace zbk::cli {

namespace {

// The faults a saved file can have that the entry never lets through, so it
// has no message for them.
namespace msgFichier {
constexpr std::string_view EmplacementVide = "emplacement vide";
constexpr std::string_view AbsentEquipe = "absent de l'équipe";
constexpr std::string_view NiveauIncorrect = "niveau incorrect, attendu ";
constexpr std::string_view AutreEquipe = "Le fichier d'ordres n'est pas celui de cette équipe";
constexpr std::string_view PointsGBLB = "Points de domicile ou de motivation en GB ou LB";
}  // namespace msgFichier

// Gathers the problems in order; the same one met twice is kept once (the
// offer check, run again past an unavailability, repeats what it said).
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
  // The sink a rule hands its messages to, for slot `joueur` (0: none).
  Messages pour(int joueur = 0) {
    return [this, joueur](const std::string& m) { ajouter(joueur, m); };
  }
  std::vector<Probleme> resultat() && { return std::move(problemes_); }

 private:
  std::vector<Probleme> problemes_;
};

bool dejaPlace(const TEquipeMatch& ordres, int i) {
  const std::string nom = ordres.emplacement(i).Nom.texte();
  for (int k = 1; k < i; ++k)
    if (ordres.emplacement(k).Nom.texte() == nom) return true;
  return false;
}

// The offer check of the entry, run again on the footballer's entry in the
// team file: available, qualified for GB or LB, and the level it grants.
// The offside trap is checked on the file itself, so it is left out here.
// The entry stops at an unavailability; the rest is checked as if he were
// available, so that every fault of the slot is told at once.
Constat offrirDeNouveau(const TJoueur& place, int i, const TJoueur& origine) {
  Constat c;
  const ChoixJeu choix{.domicile = true, .hjNon = true};
  TJoueur offert = origine;
  bool accepte = Joueurs(
      offert, place.Pos.texte(), choix, [] {}, c.pour(i));
  if (!accepte && origine.Dispo == 0) {
    offert = origine;
    offert.Dispo = 1;
    accepte = Joueurs(
        offert, place.Pos.texte(), choix, [] {}, c.pour(i));
  }
  if (accepte && offert.Niv != place.Niv)
    c.ajouter(i, std::string(msgFichier::NiveauIncorrect) + IntToStr(offert.Niv));
  return c;
}

// Namesakes in the team: the manager picked one of them, the one the slot
// agrees with; when none does, the first one's faults are told.
void verifierContreEquipe(Constat& c, const TJoueur& place, int i, const TEquipeIni& equipe) {
  std::optional<Constat> premier;
  for (int k = 1; k <= NbEffectif; ++k) {
    if (equipe.emplacement(k).Nom.texte() != place.Nom.texte()) continue;
    Constat essai = offrirDeNouveau(place, i, equipe.emplacement(k));
    if (essai.vide()) return;
    if (!premier) premier = std::move(essai);
  }
  if (premier)
    c.ajouter(*premier);
  else
    c.ajouter(i, std::string(msgFichier::AbsentEquipe));
}

void verifierEmplacement(Constat& c, const TEquipeMatch& ordres, int i, const TEquipeIni* equipe) {
  const TJoueur& j = ordres.emplacement(i);
  if (j.Nom.vide()) {
    c.ajouter(i, std::string(msgFichier::EmplacementVide));
    return;
  }
  const int ligne = ligneDuCode(j.Pos.texte());
  if (ligne < 0) c.ajouter(i, std::string(msg::ZoneInconnue));
  if (dejaPlace(ordres, i)) c.ajouter(i, std::string(msg::DejaSelectionne));
  if (ordres.JoueHJ == 1 && ligne == LB) c.ajouter(i, std::string(msg::HJSansLB));
  if (equipe && ligne >= 0) verifierContreEquipe(c, j, i, *equipe);
}

bool donnes(const Points& p) {
  return std::any_of(p.begin(), p.end(), [](std::int32_t v) { return v != 0; });
}

bool negatifs(const Points& p) {
  return std::any_of(p.begin(), p.end(), [](std::int32_t v) { return v < 0; });
}

std::int64_t somme(const Points& p) {
  return std::accumulate(p.begin(), p.end(), std::int64_t{0});
}

// Home advantage and motivation as the entry asks them: DF, MT and AV only.
Points horsGBLB(const Points& p) {
  return {0, 0, p[DF], p[MT], p[AV]};
}

// The rules of the hard-play question one by one: the entry stops at the
// first broken, a file gets every one.
void verifierJeuDur(Constat& c, const Points& jd, bool joueHJ, const Totaux& niveaux) {
  if (somme(jd) > 10) c.ajouter(0, std::string(msg::DixPoints));
  if (jd[GB] % 2 != 0 || jd[LB] % 2 != 0) c.ajouter(0, std::string(msg::JDPairs));
  if (joueHJ && jd[LB] != 0) c.ajouter(0, std::string(msg::HJSansPointsLB));
  if (niveaux[GB] + jd[GB] / 2 > 10 || niveaux[LB] + jd[LB] / 2 > 10)
    c.ajouter(0, std::string(msg::GBLBDix));
}

// Each question is checked as its "Fin" checks it, when the file holds
// points for it (no points is how a declined question is stored).
void verifierPoints(Constat& c, const TEquipeMatch& ordres, const Totaux& niveaux,
                    const TEquipeIni* equipe) {
  const Points domicile = horsGBLB(ordres.AvDom), motivation = horsGBLB(ordres.AvMot);
  if (negatifs(ordres.AvJD) || negatifs(domicile) || negatifs(motivation))
    c.ajouter(0, std::string(msg::PointsNegatifs));
  if (donnes(ordres.AvJD)) verifierJeuDur(c, ordres.AvJD, ordres.JoueHJ == 1, niveaux);
  if (donnes(domicile) && somme(domicile) != 6) c.ajouter(0, std::string(msg::SixPoints));
  // Without the team, the most any team may give.
  const std::int64_t disponibles = equipe ? equipe->PM : 7;
  if (donnes(motivation) && (somme(motivation) > 7 || somme(motivation) > disponibles))
    c.ajouter(0, messageMotivation(std::min<std::int64_t>(disponibles, 7)));
  for (Ligne l : {GB, LB})
    if (ordres.AvDom[l] != 0 || ordres.AvMot[l] != 0) {
      c.ajouter(0, std::string(msgFichier::PointsGBLB));
      break;
    }
}

}  // namespace

std::string texteProbleme(const Probleme& p) {
  return p.joueur > 0 ? "Joueur " + IntToStr(p.joueur) + " : " + p.message : p.message;
}

std::vector<Probleme> verifierOrdres(const TEquipeMatch& ordres, const TEquipeIni* equipe) {
  Constat c;
  if (equipe && equipe->NomEquipe.texte() != ordres.NomEquipe.texte())
    c.ajouter(0, std::string(msgFichier::AutreEquipe));
  for (int i = 1; i <= NbTitulaires; ++i) verifierEmplacement(c, ordres, i, equipe);
  VerifNbJoueur(alignement(ordres), c.pour());
  VerifTireur(alignement(ordres), ordres.TireurPeno.Nom.texte(), c.pour());
  const Repartition r = repartir(ordres);
  verifierPoints(c, ordres, r.sousTotal, equipe);
  VerifBalance(r.total, c.pour());
  return std::move(c).resultat();
}

}  // namespace zbk::cli
