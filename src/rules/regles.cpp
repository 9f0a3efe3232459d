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
  return texte.substr(0, ShortString::Taille - 1);
}

void dire(const Messages& sink, std::string_view texte) {
  sink(std::string(texte));
}

std::int64_t somme(const Points& p) {
  return std::accumulate(p.begin(), p.end(), std::int64_t{0});
}

// A footballer who can play LB counts as able to play DF: "xxLByy" becomes
// "DFByy" (the "B" of the "LB" stays, whatever stood before it goes).
void reecrireLibero(TJoueur& entree) {
  const std::string pos = entree.Pos.texte();
  const auto p = pos.find("LB");
  if (p != std::string::npos) entree.Pos.fixer("DF" + pos.substr(p + 1));
}

// A footballer placed outside his positions plays one level lower.
std::int32_t niveauJoue(std::int32_t niv, bool aSaPlace) {
  if (aSaPlace) return niv;
  return static_cast<std::int32_t>(
      std::max<std::int64_t>(std::int64_t{niv} - 1, std::numeric_limits<std::int32_t>::min()));
}

bool pointsPositifs(const Points& saisis, const Messages& sink) {
  if (std::all_of(saisis.begin(), saisis.end(), [](std::int32_t v) { return v >= 0; })) return true;
  dire(sink, msg::PointsNegatifs);
  return false;
}

}  // namespace

std::string messageIndisponible(std::int64_t journees) {
  return std::string(msg::IndisponibleDebut) + IntToStr(journees) +
         std::string(msg::IndisponibleFin);
}

std::string messageLigneCourte(Ligne ligne) {
  const char* mot = ligne == DF ? "Défenseur" : ligne == MT ? "Milieu de terrain" : "Attaquant";
  return std::string(msg::LigneCourteDebut) + mot + std::string(msg::LigneCourteFin);
}

std::string messageMotivation(std::int64_t points) {
  return std::string(msg::MotivationDebut) + IntToStr(points) + std::string(msg::MotivationFin);
}

bool StyleJeu(const ChoixJeu& choix, const Messages& sink) {
  if (!choix.domicile && !choix.exterieur) {
    dire(sink, msg::ChoisirTerrain);
    return false;
  }
  if (!choix.hjOui && !choix.hjNon) {
    dire(sink, msg::ChoisirStyle);
    return false;
  }
  return true;
}

bool Joueurs(TJoueur& entree, std::string_view position, const ChoixJeu& choix,
             const std::function<void()>& styleAccepte, const Messages& sink) {
  position = court(position);
  if (position != "LB") {
    reecrireLibero(entree);
    if (entree.Niv == 0 && entree.Matchs >= 4) entree.Niv = 2;
  }
  // The empty text occurs nowhere.
  const bool aSaPlace = !position.empty() && entree.Pos.texte().find(position) != std::string::npos;

  if (entree.Pos.vide()) {
    dire(sink, msg::ChargerEquipe);
    return false;
  }
  if (!StyleJeu(choix, sink)) return false;
  styleAccepte();
  if (choix.hjOui && position == "LB") {
    dire(sink, msg::HJSansLB);
    return false;
  }
  if (entree.Dispo == 0) {
    sink(messageIndisponible(entree.JourneesIndispo));
    return false;
  }
  if (!aSaPlace && position == "GB") {
    dire(sink, msg::SeulGB);
    return false;
  }
  if (!aSaPlace && position == "LB") {
    dire(sink, msg::SeulLB);
    return false;
  }
  if (position.empty()) {
    dire(sink, msg::SaisirPosition);
    return false;
  }
  entree.Niv = niveauJoue(entree.Niv, aSaPlace);
  entree.Pos.fixer(position);
  return true;
}

bool verif(Alignement slots, int numero, std::string_view nom, Totaux& niveaux,
           const Messages& sink) {
  nom = court(nom);
  for (int i = 1; i <= NbTitulaires; ++i) {
    if (i != numero && slots[static_cast<std::size_t>(i - 1)].Nom.texte() == nom) {
      dire(sink, msg::DejaSelectionne);
      return false;
    }
  }
  niveaux = {};
  for (const TJoueur& j : slots) {
    if (j.Pos.vide()) break;
    const int ligne = ligneDuCode(j.Pos.texte());
    if (ligne < 0) {
      dire(sink, msg::ZoneInconnue);
      return false;
    }
    niveaux[static_cast<std::size_t>(ligne)] += j.Niv;
  }
  return true;
}

bool VerifNbJoueur(Alignement slots, const Messages& sink) {
  std::array<int, NbLignes> nombre{};
  for (const TJoueur& j : slots) {
    const int ligne = ligneDuCode(j.Pos.texte());
    if (ligne >= 0) ++nombre[static_cast<std::size_t>(ligne)];
  }
  bool bon = true;
  if (nombre[GB] != 1) {
    dire(sink, msg::NombreGB);
    bon = false;
  }
  if (nombre[LB] > 1) {
    dire(sink, msg::TropDeLB);
    bon = false;
  }
  for (Ligne ligne : {DF, MT, AV}) {
    if (nombre[ligne] < 2) {
      sink(messageLigneCourte(ligne));
      return false;
    }
  }
  return bon;
}

bool VerifBalance(const Totaux& totaux, const Messages& sink) {
  const std::int64_t d = totaux[DF], m = totaux[MT], v = totaux[AV];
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
                               [nom](const TJoueur& j) { return j.Nom.texte() == nom; });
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
  return "Fin";
}

bool VerifJeuDur(const Points& saisis, std::string_view texteLB, bool joueHJ, const Totaux& niveaux,
                 const Messages& sink) {
  if (!pointsPositifs(saisis, sink)) return false;
  if (somme(saisis) > 10) {
    dire(sink, msg::DixPoints);
    return false;
  }
  if (saisis[GB] % 2 != 0 || saisis[LB] % 2 != 0) {
    dire(sink, msg::JDPairs);
    return false;
  }
  if (joueHJ && texteLB != "0") {
    dire(sink, msg::HJSansPointsLB);
    return false;
  }
  if (niveaux[GB] + saisis[GB] / 2 > 10 || niveaux[LB] + saisis[LB] / 2 > 10) {
    dire(sink, msg::GBLBDix);
    return false;
  }
  return true;
}

bool VerifDomicile(const Points& saisis, const Messages& sink) {
  if (!pointsPositifs(saisis, sink)) return false;
  if (somme(saisis) != 6) {
    dire(sink, msg::SixPoints);
    return false;
  }
  return true;
}

bool VerifMotivation(const Points& saisis, std::int32_t ptsMotivation, const Messages& sink) {
  if (!pointsPositifs(saisis, sink)) return false;
  const std::int64_t s = somme(saisis);
  if (s > 7 || s > ptsMotivation) {
    sink(messageMotivation(std::min(ptsMotivation, 7)));
    return false;
  }
  return true;
}

void StockePoints(Question question, const Points& saisis, TEquipeMatch& equipe) {
  // Home advantage and motivation go to DF, MT and AV only.
  const Points lignes{0, 0, saisis[DF], saisis[MT], saisis[AV]};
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
  for (int i = 1; i <= NbEffectif; ++i) viderJoueur(equipe.emplacement(i));
  for (Points* tab : {&equipe.AvJD, &equipe.AvMot, &equipe.AvDom}) tab->fill(0);
}

void EcritEquipeMatch(const TEquipeMatch& equipe, const std::string& nom) {
  const OctetsEquipeMatch image = octets(equipe);
  ecrireFichierAtomique(nom, image.data(), image.size());
}

}  // namespace zbk
