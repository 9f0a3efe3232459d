#include "Semaine.h"

#include <algorithm>

#include "formats/Cp1252.h"
#include "formats/Entier.h"

namespace zbk {

namespace {

bool nuls(const Points& p) {
  return std::all_of(p.begin(), p.end(), [](std::int32_t x) { return x == 0; });
}

// The slots: each footballer of the orders checked again, in slot order.
void reprendreJoueurs(const TEquipeMatch& ordres, const TEquipeIni& equipe, DepartSemaine& d) {
  const bool joueHJ = ordres.JoueHJ == 1;
  for (int i = 1; i <= NbTitulaires; ++i) {
    const TJoueur& ordre = ordres.emplacement(i);
    d.report.positions[std::size_t(i - 1)] = ordre.Pos.texte();
    if (ordre.Nom.vide()) continue;
    const Recontrole r = recontroler(ordre, equipe, joueHJ, alignement(d.etat.equipe));
    if (r.issue == Recontrole::Issue::Garde) {
      d.etat.equipe.emplacement(i) = r.place;
      continue;
    }
    const std::string raison =
        r.issue == Recontrole::Issue::Parti ? "n'est plus dans l'équipe" : r.raison;
    d.joueurs.push_back({i, cp1252VersUtf8(ordre.Nom.texte()), raison});
  }
}

// As "Suite" stores him, when his slot is kept; otherwise he is named again.
void reprendreTireur(const TEquipeMatch& ordres, EtatSaisie& etat) {
  if (const TJoueur* tireur = Verifpeno(alignement(etat.equipe), ordres.TireurPeno.Nom.texte());
      tireur && !ordres.TireurPeno.Nom.vide())
    etat.equipe.TireurPeno = *tireur;
}

// Each question's points checked as "Fin" checks them, with the levels of
// the footballers kept; "Fin" checks them again when they are given.
void reprendrePoints(const TEquipeMatch& ordres, const TEquipeIni& equipe, DepartSemaine& d) {
  const auto garder = [&d](Question q, const Points& p, std::optional<Points>& report,
                           const auto& verifier) {
    std::string raison;
    const Messages sink([&raison](const std::string& m) {
      if (raison.empty()) raison = m;
    });
    if (nuls(p) || verifier(p, sink))
      report = p;
    else
      d.points.push_back({0, std::string(libelle(q)), raison});
  };
  const Totaux niveaux = niveauxPlaces(alignement(d.etat.equipe));
  const bool joueHJ = ordres.JoueHJ == 1;
  garder(Question::Domicile, pointsDesLignes(ordres.AvDom), d.report.domicile,
         [](const Points& p, const Messages& s) { return VerifDomicile(p, s); });
  garder(Question::JeuDur, ordres.AvJD, d.report.jeuDur, [&](const Points& p, const Messages& s) {
    return VerifJeuDur(p, IntToStr(p[LB]), joueHJ, niveaux, s);
  });
  garder(Question::Motivation, pointsDesLignes(ordres.AvMot), d.report.motivation,
         [&](const Points& p, const Messages& s) { return VerifMotivation(p, equipe.PM, s); });
}

}  // namespace

const std::optional<Points>& ReportSemaine::points(Question question) const {
  static const std::optional<Points> aucun;
  switch (question) {
    case Question::Domicile: return domicile;
    case Question::JeuDur: return jeuDur;
    case Question::Motivation: return motivation;
    case Question::Fin: break;
  }
  return aucun;
}

DepartSemaine departDeSemaine(const TEquipeMatch& ordres, const TEquipeIni& equipe) {
  DepartSemaine d;
  EtatSaisie& etat = d.etat;
  // The record as a new entry for this team starts it.
  NetEquipeMatch(etat.equipe);
  etat.equipe.NomEquipe.fixer(equipe.NomEquipe.texte());
  const bool joueHJ = ordres.JoueHJ == 1;
  etat.equipe.JoueHJ = joueHJ ? 1 : 0;
  // Home or away changes every week: the manager chooses it first.
  etat.choix = {false, false, joueHJ, !joueHJ};
  etat.ptsMotivation = equipe.PM;
  reprendreJoueurs(ordres, equipe, d);
  reprendreTireur(ordres, etat);
  reprendrePoints(ordres, equipe, d);
  etat.numero = premiereVide(etat);
  return d;
}

std::string messageDepart(const DepartSemaine& depart) {
  std::string texte;
  const auto section = [&texte](const char* titre, const std::vector<Retrait>& retraits) {
    if (retraits.empty()) return;
    if (!texte.empty()) texte += "\n";
    texte += titre;
    for (const Retrait& r : retraits) texte += "\n" + r.quoi + " : " + r.raison;
  };
  section("Joueurs retirés de la composition :", depart.joueurs);
  section("Points retirés de la composition :", depart.points);
  return texte;
}

}  // namespace zbk
