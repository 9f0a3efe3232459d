/*
 * Implements the game's rule checks: formation offers, step and count checks, balance, penalty
 * taker, bonus-point questions, and the clearing and writing of the record. Each check builds a
 * Verdict over the caller's Messages sink. A broken rule is told and marks failure. In Saisie
 * scope the first stopping rule returns at once; in Toutes scope the check goes on and reports
 * failure through bon(). The points questions share private rule helpers between the typed entry
 * and VerifPointsOrdres, which runs them one after another on a single Verdict. Names and
 * positions are cut to the short-string length before comparing.
 */
#include "regles.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "formats/Chargeur.h"
#include "formats/Entier.h"

namespace zbk {

namespace {

// Typed texts count as short strings: at most 255 characters.
std::string_view court(std::string_view texte) {
  // substr clamps to the text's length, so a shorter text is kept whole and a longer one loses
  // everything past Taille - 1 characters.
  return texte.substr(0, ShortString::Taille - 1);
}

void dire(const Messages& sink, std::string_view texte) {
  sink(std::string(texte));
}

// The outcome of one check: every broken rule is told; `rompue` says whether
// the check stops there (the entry stops, a saved file is checked to the end).
class Verdict {
 public:
  // The sink is held by reference, so a Verdict must not outlive the Messages it was built on.
  explicit Verdict(const Messages& sink) : sink_(sink) {}
  // A broken rule after which the entry goes on.
  void note(std::string_view message) {
    dire(sink_, message);
    bon_ = false;
  }
  // A broken rule where the entry stops: true when the check stops here.
  bool rompue(std::string_view message) {
    note(message);
    return rompue();
  }
  // A rule broken whose messages another check told.
  bool rompue() {
    bon_ = false;
    // In Saisie scope this is true and the caller returns at the first broken rule. In Toutes
    // scope it is false, so the caller keeps checking and only bon() carries the failure.
    return !sink_.toutes();
  }
  bool bon() const { return bon_; }

 private:
  const Messages& sink_;
  // Starts true and is only ever set to false, so any rule told earlier on this Verdict keeps the
  // whole check failed.
  bool bon_ = true;
};

// A footballer who can play LB counts as able to play DF: "xxLByy" becomes
// "DFByy" (the "B" of the "LB" stays, whatever stood before it goes).
void reecrireLibero(TJoueur& entree) {
  const std::string pos = entree.Pos.texte();
  const auto p = pos.find("LB");
  // A Pos without "LB" is left untouched. For "MTLB": p is 2, substr(3) is "B", and Pos becomes
  // "DFB".
  if (p != std::string::npos) entree.Pos.fixer("DF" + pos.substr(p + 1));
}

// A footballer placed outside his positions plays one level lower.
std::int32_t niveauJoue(std::int32_t niv, bool aSaPlace) {
  if (aSaPlace) return niv;
  // The subtraction is widened to 64 bits and clamped, so a level of INT32_MIN stays there instead
  // of overflowing. For example, level 5 played off his positions gives 4.
  return static_cast<std::int32_t>(
      std::max<std::int64_t>(std::int64_t{niv} - 1, std::numeric_limits<std::int32_t>::min()));
}

bool negatifs(const Points& p) {
  return std::any_of(p.begin(), p.end(), [](std::int32_t v) { return v < 0; });
}

// The rules of each points question past the sign of the points.
bool reglesJeuDur(Verdict& v, const Points& saisis, std::string_view texteLB, bool joueHJ,
                  const Totaux& niveaux) {
  // Each rule tells its message only when it breaks, and returns only when rompue says the check
  // stops. With Toutes, all four rules can be told.
  if (somme(saisis) > 10 && v.rompue(msg::DixPoints)) return false;
  if ((saisis[GB] % 2 != 0 || saisis[LB] % 2 != 0) && v.rompue(msg::JDPairs)) return false;
  // Any LB text other than exactly "0" breaks this rule under the offside trap, an empty text
  // included.
  if (joueHJ && texteLB != "0" && v.rompue(msg::HJSansPointsLB)) return false;
  // Two points raise a level by one. With GB level 8, 6 GB points give 8 + 3 = 11 and break the
  // rule, while 4 points give 10 and pass.
  if ((niveaux[GB] + saisis[GB] / 2 > 10 || niveaux[LB] + saisis[LB] / 2 > 10) &&
      v.rompue(msg::GBLBDix))
    return false;
  // Returns bon() rather than true, so a sign fault told earlier on the same Verdict still fails
  // the question.
  return v.bon();
}

bool reglesDomicile(Verdict& v, const Points& saisis) {
  // Only noted, never stopping: exactly 6 passes, so both 5 and 7 fail.
  if (somme(saisis) != 6) v.note(msg::SixPoints);
  return v.bon();
}

bool reglesMotivation(Verdict& v, const Points& saisis, std::int32_t ptsMotivation) {
  const std::int64_t s = somme(saisis);
  // The message cites the smaller limit. With 4 motivation points and 5 typed, it says 4; with 10
  // points and 8 typed, it says 7.
  if (s > 7 || s > ptsMotivation) v.note(messageMotivation(std::min(ptsMotivation, 7)));
  return v.bon();
}

}  // namespace

// The int64 initial value makes std::accumulate add in 64 bits.
std::int64_t somme(const Points& points) {
  return std::accumulate(points.begin(), points.end(), std::int64_t{0});
}

Points pointsDesLignes(const Points& saisis) {
  return {0, 0, saisis[DF], saisis[MT], saisis[AV]};
}

bool sansLibero(bool joueHJ, std::string_view position) {
  return !(joueHJ && position == "LB");
}

std::string messageIndisponible(std::int64_t journees) {
  return std::string(msg::IndisponibleDebut) + IntToStr(journees) +
         std::string(msg::IndisponibleFin);
}

std::string messageLigneCourte(Ligne ligne) {
  // Any line other than DF or MT is named "Attaquant".
  const char* mot = ligne == DF ? "Défenseur" : ligne == MT ? "Milieu de terrain" : "Attaquant";
  return std::string(msg::LigneCourteDebut) + mot + std::string(msg::LigneCourteFin);
}

std::string messageMotivation(std::int64_t points) {
  return std::string(msg::MotivationDebut) + IntToStr(points) + std::string(msg::MotivationFin);
}

bool StyleJeu(const ChoixJeu& choix, const Messages& sink) {
  Verdict v(sink);
  // A missing home/away choice can stop the check; a missing offside style is only noted.
  if (!choix.domicile && !choix.exterieur && v.rompue(msg::ChoisirTerrain)) return false;
  if (!choix.hjOui && !choix.hjNon) v.note(msg::ChoisirStyle);
  return v.bon();
}

Offre offrir(TJoueur& entree, std::string_view position, const ChoixJeu& choix,
             const std::function<void()>& styleAccepte, const Messages& sink) {
  position = court(position);
  // The sweeper rewrite is skipped when LB itself is offered, so a sweeper keeps his "LB" for that
  // position.
  if (position != "LB") {
    reecrireLibero(entree);
    // A level-0 footballer with at least 4 matches is raised to 2 before any rule. This and the
    // rewrite stay on the entry even when he is refused.
    if (entree.Niv == 0 && entree.Matchs >= 4) entree.Niv = 2;
  }
  // The empty text occurs nowhere.
  const bool aSaPlace = !position.empty() && entree.Pos.texte().find(position) != std::string::npos;

  // StyleJeu tells its messages through its own Verdict. Its failure is brought into this one by
  // rompue() without a second message.
  Verdict v(sink);
  // Without his positions nothing more can be said of him.
  if (entree.Pos.vide()) {
    v.note(msg::ChargerEquipe);
    return Offre::Refusee;
  }
  // styleAccepte runs only when the style passes. In Toutes scope a failed style falls through to
  // the next rules.
  if (StyleJeu(choix, sink))
    styleAccepte();
  else if (v.rompue())
    return Offre::Refusee;
  if (!sansLibero(choix.hjOui, position) && v.rompue(msg::HJSansLB)) return Offre::Refusee;
  if (entree.Dispo == 0 && v.rompue(messageIndisponible(entree.JourneesIndispo)))
    return Offre::Refusee;
  // A position he cannot hold grants no level at all.
  if (!aSaPlace && (position == "GB" || position == "LB")) {
    v.note(position == "GB" ? msg::SeulGB : msg::SeulLB);
    return Offre::Refusee;
  }
  // An empty position also made aSaPlace false, so this refusal is all that is said of it.
  if (position.empty()) {
    v.note(msg::SaisirPosition);
    return Offre::Refusee;
  }
  // For example, level 6 offered outside his positions is stored as 5, and Pos becomes the chosen
  // position.
  entree.Niv = niveauJoue(entree.Niv, aSaPlace);
  entree.Pos.fixer(position);
  // NiveauSeul is reachable only in Toutes scope: in Saisie scope every broken rule above has
  // already returned Refusee.
  return v.bon() ? Offre::Acceptee : Offre::NiveauSeul;
}

bool Joueurs(TJoueur& entree, std::string_view position, const ChoixJeu& choix,
             const std::function<void()>& styleAccepte, const Messages& sink) {
  // NiveauSeul counts as a refusal here.
  return offrir(entree, position, choix, styleAccepte, sink) == Offre::Acceptee;
}

bool verif(Alignement slots, int numero, std::string_view nom, Totaux& niveaux,
           const Messages& sink) {
  // The duplicate test runs first, so a duplicate leaves niveaux untouched. The current slot is
  // excluded, so re-entering the same name there passes.
  if (dejaPlace(slots, nom, numero, NbTitulaires)) {
    dire(sink, msg::DejaSelectionne);
    return false;
  }
  // The sums are rebuilt from the slots each time rather than updated, so a changed slot cannot
  // leave a stale level behind.
  niveaux = {};
  for (const TJoueur& j : slots) {
    // Slots are filled in order, so the first empty position ends the sum and later slots are
    // ignored.
    if (j.Pos.vide()) break;
    const int ligne = ligneDuCode(j.Pos.vue());
    if (ligne < 0) {
      dire(sink, msg::ZoneInconnue);
      return false;
    }
    niveaux[static_cast<std::size_t>(ligne)] += j.Niv;
  }
  return true;
}

// entree is taken by value, so the sweeper rewrite only touches a copy; the test is the same one
// offrir makes.
bool joueASaPlace(TJoueur entree, std::string_view position) {
  position = court(position);
  if (position != "LB") reecrireLibero(entree);
  return !position.empty() && entree.Pos.texte().find(position) != std::string::npos;
}

bool dejaPlace(Alignement slots, std::string_view nom, int numero, int dernier) {
  nom = court(nom);
  // Slot i is at index i - 1, so dernier must not exceed the eleven slots of the span.
  for (int i = 1; i <= dernier; ++i)
    if (i != numero && slots[static_cast<std::size_t>(i - 1)].Nom.vue() == nom) return true;
  return false;
}

Totaux niveauxPlaces(Alignement slots) {
  Totaux n{};
  for (const TJoueur& j : slots) {
    // A nameless slot adds nothing even if its Pos holds a code, and unknown codes add nothing
    // either. Unlike verif, counting does not stop at a gap.
    const int ligne = j.Nom.vide() ? -1 : ligneDuCode(j.Pos.vue());
    if (ligne >= 0) n[static_cast<std::size_t>(ligne)] += j.Niv;
  }
  return n;
}

bool VerifNbJoueur(Alignement slots, const Messages& sink) {
  std::array<int, NbLignes> nombre{};
  for (const TJoueur& j : slots) {
    // Every slot with a known code is counted, named or not.
    const int ligne = ligneDuCode(j.Pos.vue());
    if (ligne >= 0) ++nombre[static_cast<std::size_t>(ligne)];
  }
  Verdict v(sink);
  // GB and LB counts are only noted. So with no GB and one DF in Saisie scope, both messages are
  // told before returning false.
  if (nombre[GB] != 1) v.note(msg::NombreGB);
  if (nombre[LB] > 1) v.note(msg::TropDeLB);
  for (Ligne ligne : {DF, MT, AV})
    if (nombre[ligne] < 2 && v.rompue(messageLigneCourte(ligne))) return false;
  return v.bon();
}

bool VerifBalance(const Totaux& totaux, const Messages& sink) {
  const std::int64_t d = totaux[DF], m = totaux[MT], v = totaux[AV];
  // Levels are 32-bit, so 3 * y cannot overflow in 64 bits. DF 4, MT 12, AV 5 passes because 12 ≤
  // 12; MT 13 fails. All three at 0 pass, but one line at 0 with another above 0 fails.
  const auto auPlusTriple = [](std::int64_t x, std::int64_t y) { return x <= 3 * y; };
  if (auPlusTriple(m, d) && auPlusTriple(d, m) && auPlusTriple(v, d) && auPlusTriple(d, v) &&
      auPlusTriple(v, m) && auPlusTriple(m, v))
    return true;
  dire(sink, msg::Balance);
  return false;
}

const TJoueur* Verifpeno(Alignement slots, std::string_view nom) {
  nom = court(nom);
  const auto it = std::find_if(slots.begin(), slots.end(),
                               [nom](const TJoueur& j) { return j.Nom.vue() == nom; });
  // The first matching slot is returned, as a pointer into the caller's record.
  return it == slots.end() ? nullptr : &*it;
}

const TJoueur* VerifTireur(Alignement slots, std::string_view nom, const Messages& sink) {
  if (nom.empty()) {
    dire(sink, msg::NomButeur);
    return nullptr;
  }
  const TJoueur* tireur = Verifpeno(slots, nom);
  if (!tireur) dire(sink, msg::TireurInconnu);
  return tireur;
}

std::string_view libelle(Question question) {
  switch (question) {
    case Question::Domicile: return "Avantage Domicile";
    case Question::JeuDur: return "Jeu Dur";
    case Question::Motivation: return "Points de Motivation";
    case Question::Fin: break;
  }
  // A value outside the enumerators also gets "Fin".
  return "Fin";
}

// Each question: the sign of the points first, where the entry stops.
bool VerifJeuDur(const Points& saisis, std::string_view texteLB, bool joueHJ, const Totaux& niveaux,
                 const Messages& sink) {
  Verdict v(sink);
  // In Toutes scope a negative is told and the other rules still run on the same Verdict, whose
  // bon() then returns false.
  if (negatifs(saisis) && v.rompue(msg::PointsNegatifs)) return false;
  return reglesJeuDur(v, saisis, texteLB, joueHJ, niveaux);
}

bool VerifDomicile(const Points& saisis, const Messages& sink) {
  Verdict v(sink);
  if (negatifs(saisis) && v.rompue(msg::PointsNegatifs)) return false;
  return reglesDomicile(v, saisis);
}

bool VerifMotivation(const Points& saisis, std::int32_t ptsMotivation, const Messages& sink) {
  Verdict v(sink);
  if (negatifs(saisis) && v.rompue(msg::PointsNegatifs)) return false;
  return reglesMotivation(v, saisis, ptsMotivation);
}

bool VerifPointsOrdres(const TEquipeMatch& ordres, const Totaux& niveaux,
                       std::int32_t ptsMotivation, const Messages& sink) {
  Verdict v(sink);
  // Home and motivation are judged with GB and LB zeroed; their GB and LB values are judged
  // separately at the end.
  const Points domicile = pointsDesLignes(ordres.AvDom), motivation = pointsDesLignes(ordres.AvMot);
  // A question whose five points are all zero was declined and is skipped.
  const auto donnes = [](const Points& p) {
    return std::any_of(p.begin(), p.end(), [](std::int32_t x) { return x != 0; });
  };
  if ((negatifs(ordres.AvJD) || negatifs(domicile) || negatifs(motivation)) &&
      v.rompue(msg::PointsNegatifs))
    return false;
  // The file holds the points alone: the LB edit showed them as written.
  if (donnes(ordres.AvJD) &&
      !reglesJeuDur(v, ordres.AvJD, IntToStr(ordres.AvJD[LB]), ordres.JoueHJ == 1, niveaux) &&
      !sink.toutes())
    return false;
  // As for jeu dur, a failed question ends the check only in Saisie scope. With Toutes, the
  // remaining questions are still checked.
  if (donnes(domicile) && !reglesDomicile(v, domicile) && !sink.toutes()) return false;
  if (donnes(motivation) && !reglesMotivation(v, motivation, ptsMotivation) && !sink.toutes())
    return false;
  // The stored arrays differ from their zeroed copies exactly when home or motivation holds a
  // nonzero GB or LB point.
  if (ordres.AvDom != domicile || ordres.AvMot != motivation) v.note(msg::PointsGBLB);
  return v.bon();
}

void StockePoints(Question question, const Points& saisis, TEquipeMatch& equipe) {
  // Jeu dur keeps all five points; the other two questions lose GB and LB. Assignment replaces any
  // earlier answer.
  const Points lignes = pointsDesLignes(saisis);
  switch (question) {
    case Question::JeuDur: equipe.AvJD = saisis; break;
    case Question::Domicile: equipe.AvDom = lignes; break;
    case Question::Motivation: equipe.AvMot = lignes; break;
    case Question::Fin: break;
  }
}

void NetEquipeMatch(TEquipeMatch& equipe) {
  equipe.NomEquipe.vider();
  equipe.EnCaisse = equipe.PV = equipe.PM = 0;
  // Only slots 1 to NbEffectif are emptied, through emplacement; any slot past it stays.
  for (int i = 1; i <= NbEffectif; ++i) viderJoueur(equipe.emplacement(i));
  // Zeroing the three arrays is how a question left unanswered is stored.
  for (Points* tab : {&equipe.AvJD, &equipe.AvMot, &equipe.AvDom}) tab->fill(0);
}

void EcritEquipeMatch(const TEquipeMatch& equipe, const std::string& nom) {
  // The record is turned into bytes first, so the file is written from one buffer.
  const OctetsEquipeMatch image = octets(equipe);
  ecrireFichierAtomique(nom, image.data(), image.size());
}

}  // namespace zbk
