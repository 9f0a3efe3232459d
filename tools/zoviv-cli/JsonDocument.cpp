/*
 * Writes the squad and match-team records as members of a JSON object the caller has opened and
 * will close. Keys are built at compile time, and every record text goes through texteCp1252. The
 * squad lists every slot with all its counters. The match team lists its starters, the penalty
 * taker, the per-line grids, and the subtotal and total that repartir computes from the team.
 */
#include "JsonDocument.h"

#include <array>
#include <utility>

#include "formats/Repartition.h"

namespace zbk::cli {

namespace {

// One Cle per line code, made at compile time, so a code too long for a Cle or needing escaping
// stops the build.
template <std::size_t... L>
consteval std::array<Cle, sizeof...(L)> clesLigne(std::index_sequence<L...>) {
  return {Cle(CodesLigne[L])...};
}
constexpr auto ClesLigne = clesLigne(std::make_index_sequence<NbLignes>());

// Record texts are Windows-1252 bytes, so they are converted while being written.
void texte(EcrivainJson& json, Cle cle, const ShortString& valeur) {
  json.cle(cle).texteCp1252(valeur.vue());
}

void joueurComplet(EcrivainJson& json, const TJoueur& j) {
  json.debutObjet();
  texte(json, "Nom", j.Nom);
  texte(json, "Pos", j.Pos);
  json.cle("Niv").nombre(j.Niv);
  json.cle("Age").nombre(j.Age);
  json.cle("Dispo").nombre(j.Dispo);
  json.cle("PD").nombre(j.PD);
  json.cle("JourneesIndispo").nombre(j.JourneesIndispo);
  json.cle("Buts").nombre(j.Buts);
  json.cle("Matchs").nombre(j.Matchs);
  json.cle("MatchsSt").nombre(j.MatchsSt);
  json.cle("MatchsLB").nombre(j.MatchsLB);
  json.cle("MatchsDF").nombre(j.MatchsDF);
  json.cle("MatchsMT").nombre(j.MatchsMT);
  json.cle("MatchsAV").nombre(j.MatchsAV);
  json.finObjet();
}

// One member per line of the pitch, keyed by its code; GB and LB can be left
// out where the sheet has no cell for them.
template <typename Valeurs>
void parLigne(EcrivainJson& json, Cle cle, const Valeurs& valeurs, bool avecGBLB = true) {
  json.cle(cle).debutObjet();
  // Without GB and LB the loop starts at DF, skipping the lines that come before it.
  for (int l = avecGBLB ? GB : DF; l < NbLignes; ++l)
    json.cle(ClesLigne[static_cast<std::size_t>(l)]).nombre(valeurs[static_cast<std::size_t>(l)]);
  json.finObjet();
}

}  // namespace

void ecrireEquipeIniJson(EcrivainJson& json, const TEquipeIni& equipe) {
  texte(json, "NomEquipe", equipe.NomEquipe);
  json.cle("EnCaisse").nombre(equipe.EnCaisse);
  json.cle("PV").nombre(equipe.PV);
  json.cle("PM").nombre(equipe.PM);
  json.cle("Joueur").debutTableau();
  // Slots are numbered from 1, so the bound is inclusive.
  for (int i = 1; i <= NbEffectif; ++i) joueurComplet(json, equipe.emplacement(i));
  json.finTableau();
}

void ecrireEquipeMatchJson(EcrivainJson& json, const TEquipeMatch& equipe) {
  texte(json, "NomEquipe", equipe.NomEquipe);
  json.cle("Joueur").debutTableau();
  for (int i = 1; i <= NbTitulaires; ++i) {
    const TJoueur& j = equipe.emplacement(i);
    json.debutObjet();
    texte(json, "Nom", j.Nom);
    texte(json, "Pos", j.Pos);
    json.cle("Niv").nombre(j.Niv);
    json.finObjet();
  }
  json.finTableau();
  json.cle("TireurPeno").debutObjet();
  texte(json, "Nom", equipe.TireurPeno.Nom);
  json.finObjet();
  json.cle("JoueHJ").nombre(equipe.JoueHJ);
  parLigne(json, "AvJD", equipe.AvJD);
  parLigne(json, "AvDom", equipe.AvDom, false);
  parLigne(json, "AvMot", equipe.AvMot, false);
  // The subtotal and total are not fields of the record; they are computed from the team each
  // time.
  const Repartition r = repartir(equipe);
  parLigne(json, "SsTotal", r.sousTotal);
  parLigne(json, "Total", r.total);
}

}  // namespace zbk::cli
