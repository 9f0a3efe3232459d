/*
 * Rebuilds an entry state from saved orders against the team file as it is now. `repriseDesOrdres`
 * clears a record, sets the team name and the offside choice, then runs each named slot, in slot
 * order, through `recontroler`; that looks the footballer up in the team, refuses a name the
 * rebuilt slots already hold or an unknown position code, then applies the offer check `Joueurs`.
 * Slots refused become `Retrait` entries, and the taker and the bonus points are taken back after
 * the slots. `messageRetraits` joins every removal into one text.
 */
#include "Modification.h"

#include <algorithm>

#include "formats/Cp1252.h"

namespace zbk {

namespace {

const TJoueur* dansEquipe(const TEquipeIni& equipe, const std::string& nom) {
  // Slots 1 to NbEffectif are scanned and the first exact byte match of the name wins.
  for (int i = 1; i <= NbEffectif; ++i)
    if (equipe.emplacement(i).Nom.texte() == nom) return &equipe.emplacement(i);
  return nullptr;
}

std::string designation(int numero, const TJoueur& ordre) {
  return std::to_string(numero) + " " + cp1252VersUtf8(ordre.Nom.texte()) + " (" +
         cp1252VersUtf8(ordre.Pos.texte()) + ")";
}

// Why the footballer of that slot cannot stand there any more, or empty.
// On success `place` holds his current entry as the offer check leaves it.
std::string raisonDeRetrait(const TJoueur& ordre, const TEquipeIni& equipe, bool joueHJ,
                            const EtatSaisie& etat, TJoueur& place) {
  Recontrole r = recontroler(ordre, equipe, joueHJ, alignement(etat.equipe));
  place = r.place;
  // The caller keeps the slot only when this returns empty; a footballer gone from the team gets
  // this message in place of a rule's.
  return r.issue == Recontrole::Issue::Parti ? "il n'est plus dans l'équipe" : r.raison;
}

void reprendreTireur(const TEquipeMatch& ordres, Reprise& r) {
  const std::string nom = ordres.TireurPeno.Nom.texte();
  if (nom.empty()) return;
  // This must follow the slots: Verifpeno searches the rebuilt lineup, so a taker whose slot was
  // taken out is reported as unknown.
  if (const TJoueur* tireur = Verifpeno(alignement(r.etat.equipe), nom)) {
    // As "Suite" stores him: his slot, position and level played.
    r.etat.equipe.TireurPeno = *tireur;
    r.etat.tireurSaisi = nom;
  } else {
    r.retraits.push_back({NumeroTireur, "Tireur de Penalty " + cp1252VersUtf8(nom),
                          std::string(msg::TireurInconnu)});
  }
}

void reprendrePoints(const TEquipeMatch& ordres, const TEquipeIni& equipe, Reprise& r) {
  // The home and hard-play points are copied without any check; only the motivation points are
  // checked.
  r.etat.equipe.AvDom = ordres.AvDom;
  r.etat.equipe.AvJD = ordres.AvJD;
  std::string raison;
  // The lambda overwrites `raison` on each message, so the removal shows the last message
  // VerifMotivation gave.
  if (VerifMotivation(ordres.AvMot, equipe.PM, [&raison](const std::string& m) { raison = m; }))
    r.etat.equipe.AvMot = ordres.AvMot;
  else
    r.retraits.push_back({0, "Points de Motivation", raison});
}

}  // namespace

Reprise repriseDesOrdres(const TEquipeMatch& ordres, const TEquipeIni& equipe) {
  Reprise r;
  EtatSaisie& etat = r.etat;
  // The record as a new entry for this team starts it.
  NetEquipeMatch(etat.equipe);
  etat.equipe.NomEquipe.fixer(equipe.NomEquipe.texte());
  const bool joueHJ = ordres.JoueHJ == 1;
  etat.equipe.JoueHJ = joueHJ ? 1 : 0;
  // Home is chosen when any home-advantage point is nonzero; otherwise neither home nor away is.
  const bool domicile =
      std::any_of(ordres.AvDom.begin(), ordres.AvDom.end(), [](std::int32_t p) { return p != 0; });
  etat.choix = {domicile, false, joueHJ, !joueHJ};
  etat.ptsMotivation = equipe.PM;

  for (int i = 1; i <= NbTitulaires; ++i) {
    const TJoueur& ordre = ordres.emplacement(i);
    if (ordre.Nom.vide()) continue;
    TJoueur place;
    // `etat` fills as the loop goes, so when a name appears twice the earlier slot is kept and the
    // later one is refused as already selected.
    const std::string raison = raisonDeRetrait(ordre, equipe, joueHJ, etat, place);
    if (raison.empty())
      etat.equipe.emplacement(i) = place;
    else
      r.retraits.push_back({i, designation(i, ordre), raison});
  }
  reprendreTireur(ordres, r);
  reprendrePoints(ordres, equipe, r);
  etat.etape = EtapeSaisie::Joueurs;
  etat.numero = premiereVide(etat);
  return r;
}

Recontrole recontroler(const TJoueur& ordre, const TEquipeIni& equipe, bool joueHJ,
                       Alignement repris) {
  using Issue = Recontrole::Issue;
  const std::string nom = ordre.Nom.texte();
  const TJoueur* actuel = dansEquipe(equipe, nom);
  if (!actuel) return {Issue::Parti, {}, {}};
  for (const TJoueur& j : repris)
    if (j.Nom.texte() == nom) return {Issue::Refuse, std::string(msg::DejaSelectionne), {}};
  if (ligneDuCode(ordre.Pos.texte()) < 0)
    return {Issue::Refuse, std::string(msg::ZoneInconnue), {}};
  // The file keeps no home or away; the offer check only needs one chosen.
  const ChoixJeu choix{true, false, joueHJ, !joueHJ};
  Recontrole r{Issue::Garde, {}, *actuel};
  const bool accepte = Joueurs(
      r.place, ordre.Pos.texte(), choix, [] {},
      [&r](const std::string& m) {
        // Only the first message is kept, even when the check sends several.
        if (r.raison.empty()) r.raison = m;
      });
  if (!accepte) r.issue = Issue::Refuse;
  return r;
}

int premiereVide(const EtatSaisie& etat) {
  const Alignement slots = alignement(etat.equipe);
  const auto it =
      std::find_if(slots.begin(), slots.end(), [](const TJoueur& j) { return j.Nom.vide(); });
  // With slots 1 to 4 filled and slot 5 empty this gives 5; with all eleven filled it gives
  // NbTitulaires, not one past it.
  return it == slots.end() ? NbTitulaires : static_cast<int>(it - slots.begin()) + 1;
}

std::string messageRetraits(const std::vector<Retrait>& retraits) {
  if (retraits.empty()) return {};
  std::string texte = "Les ordres ne tiennent plus avec l'équipe actuelle ; ceci a été retiré :";
  // Each removal is on its own line as "quoi : raison", in the order the removals were recorded.
  for (const Retrait& r : retraits) texte += "\n" + r.quoi + " : " + r.raison;
  return texte;
}

}  // namespace zbk
