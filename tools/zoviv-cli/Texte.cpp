/*
 * Renders the team and match-team sheets as text. Each writer prints its header lines through
 * affichable and dire, then builds a Tableau of Windows-1252 cells and writes it. The sheets'
 * blank-cell rules live in ligneEffectif, and the points grid is built by rangee from repartir's
 * sums and the team's bonus arrays.
 */
#include "Texte.h"

#include <vector>

#include "Tableau.h"
#include "formats/Entier.h"
#include "formats/Repartition.h"
#include "rules/regles.h"

namespace zbk::cli {

namespace {

constexpr int LignesToujoursNiv = 10;  // rows 1 to 10 show the level even when unnamed
constexpr int LignesToujoursAge = 9;   // rows 1 to 9 show the age even when unnamed

// Zero prints as an empty cell, and so does any value of a hidden row; 0 goals shows blank.
std::string nombreOuBlanc(bool montre, std::int32_t valeur) {
  return montre && valeur != 0 ? IntToStr(valeur) : std::string();
}

std::vector<std::string> ligneEffectif(int i, const TJoueur& j, LangueCli langue) {
  const bool nomme = !j.Nom.vide();
  // An unnamed row 10 shows its level but not its age; an unnamed row 11 shows neither, and its
  // goals, PD and match counts are blank too.
  const bool chiffres = nomme || i <= LignesToujoursNiv;
  std::vector<std::string> l{j.Pos.texte(),
                             j.Nom.texte(),
                             chiffres ? IntToStr(j.Niv) : "",
                             nomme || i <= LignesToujoursAge ? IntToStr(j.Age) : "",
                             nombreOuBlanc(chiffres, j.Buts),
                             nombreOuBlanc(chiffres, j.PD),
                             nomme ? dire(langue, j.Dispo == 1 ? "oui" : "non") : ""};
  // Pushed in the order of the Match, St, LB, DF, MT, AV titles, which makes 13 cells, one per
  // column.
  for (std::int32_t v : {j.Matchs, j.MatchsSt, j.MatchsLB, j.MatchsDF, j.MatchsMT, j.MatchsAV})
    l.push_back(nombreOuBlanc(chiffres, v));
  return l;
}

// A row of the grid; GB and LB have no home-advantage and motivation cells.
std::vector<std::string> rangee(const std::string& titre, const auto& valeurs,
                                bool avecGBLB = true) {
  std::vector<std::string> r{titre};
  // When avecGBLB is false, the lines before DF get empty cells and DF onward still print.
  for (int l = GB; l < NbLignes; ++l)
    r.push_back(avecGBLB || l >= DF ? IntToStr(valeurs[static_cast<std::size_t>(l)]) : "");
  return r;
}

// `debut` followed by the stored text, cut at 255 characters in all as the
// window's label is; Windows-1252.
std::string libelle(const std::string& debut, const ShortString& valeur) {
  // The text is cut after the prefix is joined, so a 10-byte prefix leaves room for at most 245
  // stored characters.
  return (debut + valeur.texte()).substr(0, 255);
}

// The columns' titles in `langue`, all of them ASCII, so Windows-1252 as well.
std::vector<Colonne> colonnes(std::initializer_list<std::pair<const char*, Cadrage>> francais,
                              LangueCli langue) {
  std::vector<Colonne> c;
  // Only the titles go through dire, so an English run keeps each column's alignment.
  for (const auto& [titre, cadrage] : francais) c.push_back({dire(langue, titre), cadrage});
  return c;
}

}  // namespace

Tableau tableauEffectif(const TEquipeIni& equipe, LangueCli langue) {
  using enum Cadrage;
  Tableau t(colonnes({{"Pos.", Gauche},
                      {"Nom", Gauche},
                      {"Niv.", Droite},
                      {"Age", Droite},
                      {"Buts", Droite},
                      {"PD", Droite},
                      {"Dispo", Gauche},
                      {"Match", Droite},
                      {"St", Droite},
                      {"LB", Droite},
                      {"DF", Droite},
                      {"MT", Droite},
                      {"AV", Droite}},
                     langue));
  // Slot numbers start at 1, so the row limits of ligneEffectif apply to them.
  for (int i = 1; i <= NbEffectif; ++i) t.ajouter(ligneEffectif(i, equipe.emplacement(i), langue));
  return t;
}

Tableau tableauLigneUp(const TEquipeMatch& equipe, LangueCli langue) {
  using enum Cadrage;
  Tableau t(colonnes({{"Pos.", Gauche}, {"Nom", Gauche}, {"Niv.", Droite}}, langue));
  for (int i = 1; i <= NbTitulaires; ++i) {
    const TJoueur& j = equipe.emplacement(i);
    // Unlike on the team sheet, the level prints for every slot, even an empty one with 0.
    t.ajouter({j.Pos.texte(), j.Nom.texte(), IntToStr(j.Niv)});
  }
  return t;
}

Tableau tableauPoints(const TEquipeMatch& equipe, LangueCli langue) {
  using enum Cadrage;
  // The line codes are not translated; the blank first column holds the row titles.
  Tableau t({{"", Gauche},
             {"GB", Droite},
             {"LB", Droite},
             {"DF", Droite},
             {"MT", Droite},
             {"AV", Droite}});
  const Repartition r = repartir(equipe);
  const auto mot = [langue](const char* francais) { return dire(langue, francais); };
  // The rows come in sheet order: the sub-totals, the three bonus arrays read straight from the
  // team, then the totals.
  t.ajouter(rangee(mot("Ss Total"), r.sousTotal));
  t.ajouter(rangee(mot("Jeu Dur"), equipe.AvJD));
  t.ajouter(rangee(mot("Domicile"), equipe.AvDom, false));
  t.ajouter(rangee(mot("Motivation"), equipe.AvMot, false));
  t.ajouter(rangee(mot("Total"), r.total));
  return t;
}

void ecrireEquipeIniTexte(std::ostream& sortie, const TEquipeIni& equipe, LangueCli langue) {
  // "PV : " and "PM : " stay as the English sheet keeps them: the entry reads "PM : " back.
  sortie << affichable(libelle(dire(langue, "Equipe : "), equipe.NomEquipe)) << '\n'
         << dire(langue, "En Caisse : ") << IntToStr(equipe.EnCaisse) << '\n'
         << "PV : " << IntToStr(equipe.PV) << '\n'
         << "PM : " << IntToStr(equipe.PM) << "\n\n";
  tableauEffectif(equipe, langue).ecrire(sortie);
}

void ecrireEquipeMatchTexte(std::ostream& sortie, const TEquipeMatch& equipe, LangueCli langue) {
  // Unlike the team sheet, this sheet does not cut its team name.
  sortie << affichable(dire(langue, "Equipe : ") + equipe.NomEquipe.texte()) << "\n\n";
  tableauLigneUp(equipe, langue).ecrire(sortie);
  // The taker's name is cut to 255 characters together with its prefix; JoueHJ shows as playing
  // only when it equals 1.
  sortie << affichable(libelle(dire(langue, "Penalty : "), equipe.TireurPeno.Nom)) << '\n'
         << dire(langue, equipe.JoueHJ == 1 ? "Joue le HJ" : "Ne joue pas le HJ") << "\n\n"
         << dire(langue, "Répartition des Points") << '\n';
  tableauPoints(equipe, langue).ecrire(sortie);
}

LibellesCsv libellesCsv(LangueCli langue) {
  // The closure captures the language by value, so every CSV word goes through dire for that
  // language.
  return libellesTraduits([langue](std::string_view francais) { return dire(langue, francais); });
}

}  // namespace zbk::cli
