// The rules over random line-ups, choices and points: a check passes or
// fails alike whether its sink stops where the entry stops or wants every
// broken rule, the entry's messages are the first of the full list, every
// message is clean UTF-8; the check of a saved record agrees with the rules.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "formats/Chargeur.h"
#include "formats/Repartition.h"
#include "rules/Controle.h"
#include "rules/regles.h"
#include "support/Dossier.h"
#include "support/Generateur.h"
#include "support/Invariants.h"

using namespace zbk;
using zbk::fuzz::exiger;

namespace {

using Textes = std::vector<std::string>;

// Collects a check's messages in two lists. pourSaisie gives a sink with the default scope, and
// pourToutes gives one with Portee::Toutes. Both capture this, so the Ecoute must outlive every
// check that uses them.
struct Ecoute {
  Textes saisie, toutes;
  Messages pourSaisie() {
    return [this](const std::string& m) { saisie.push_back(m); };
  }
  Messages pourToutes() {
    return Messages([this](const std::string& m) { toutes.push_back(m); },
                    Messages::Portee::Toutes);
  }
};

void exigerMessage(const std::string& m) {
  exiger(!m.empty(), "message vide");
  exiger(fuzz::utf8Valide(m), "message en UTF-8 invalide");
  exiger(fuzz::sansControle(m) && m.find('\n') == std::string::npos,
         "message sur plusieurs lignes ou avec un contrôle");
}

// One check run with both sinks.
template <typename Regle>
void lesDeuxPortees(const Regle& regle) {
  // The rule runs once per sink, so it must not change what it is given. Callers whose rule
  // mutates, such as Joueurs, copy their input inside the lambda.
  Ecoute e;
  const bool saisie = regle(e.pourSaisie());
  const bool toutes = regle(e.pourToutes());
  exiger(saisie == toutes, "verdict différent selon la portée");
  exiger(saisie == e.saisie.empty() && toutes == e.toutes.empty(),
         "un échec sans message ou un message sans échec");
  // The default sink may stop early, so its messages only need to match the start of the full
  // list: 1 message out of 3, for example.
  exiger(e.saisie.size() <= e.toutes.size() &&
             std::equal(e.saisie.begin(), e.saisie.end(), e.toutes.begin()),
         "la saisie ne dit pas les premiers messages de la liste complète");
  for (const std::string& m : e.toutes) exigerMessage(m);
}

ChoixJeu choixAuHasard(FuzzedDataProvider& f) {
  return {f.ConsumeBool(), f.ConsumeBool(), f.ConsumeBool(), f.ConsumeBool()};
}

void offres(FuzzedDataProvider& f, const TEquipeIni& equipe) {
  // Half the time a squad member, otherwise a random footballer who is not from the team.
  const TJoueur origine = f.ConsumeBool()
                              ? equipe.emplacement(f.ConsumeIntegralInRange(1, NbEffectif))
                              : fuzz::joueurAuHasard(f);
  const std::string position = fuzz::positionAuHasard(f);
  const ChoixJeu choix = choixAuHasard(f);
  lesDeuxPortees([&](const Messages& sink) {
    TJoueur entree = origine;
    return Joueurs(
        entree, position, choix, [] {}, sink);
  });
  // Separate copies, so that each scope's offer changes only its own footballer and the two
  // results can be compared.
  TJoueur a = origine, b = origine;
  Ecoute e;
  const Offre saisie = offrir(
      a, position, choix, [] {}, e.pourSaisie());
  const Offre toutes = offrir(
      b, position, choix, [] {}, e.pourToutes());
  // Only the full scope may answer NiveauSeul. Whenever that scope does not refuse, the stored
  // position must equal the first 255 bytes of the one offered.
  exiger(saisie != Offre::NiveauSeul, "la saisie accorde un niveau à un refusé");
  exiger((saisie == Offre::Acceptee) == (toutes == Offre::Acceptee), "offre différente");
  if (saisie == Offre::Acceptee) exiger(a == b, "une offre acceptée diffère selon la portée");
  if (toutes != Offre::Refusee) exiger(b.Pos.texte() == position.substr(0, 255), "poste non fixé");
}

void lignes(const TEquipeMatch& o, FuzzedDataProvider& f) {
  const Alignement slots = alignement(o);
  // One of the eleven starting slots; slots is 0-based, so slot numero is slots[numero - 1].
  const int numero = f.ConsumeIntegralInRange(1, 11);
  lesDeuxPortees([&](const Messages& sink) {
    Totaux niveaux{};
    return verif(slots, numero, slots[numero - 1].Nom.texte(), niveaux, sink);
  });
  lesDeuxPortees([&](const Messages& sink) { return VerifNbJoueur(slots, sink); });
  const Repartition r = repartir(o);
  lesDeuxPortees([&](const Messages& sink) { return VerifBalance(r.total, sink); });
  lesDeuxPortees([&](const Messages& sink) {
    // VerifTireur returns a pointer; a non-null result counts as a pass.
    return VerifTireur(slots, o.TireurPeno.Nom.texte(), sink) != nullptr;
  });
  const std::int32_t pm = o.PM;
  // The sweeper's hard-play points arrive either as the typed text "0" or as the record's own
  // value.
  const std::string texteLB = f.ConsumeBool() ? "0" : std::to_string(o.AvJD[LB]);
  lesDeuxPortees([&](const Messages& sink) {
    return VerifJeuDur(o.AvJD, texteLB, o.JoueHJ == 1, r.sousTotal, sink);
  });
  lesDeuxPortees([&](const Messages& sink) { return VerifDomicile(o.AvDom, sink); });
  lesDeuxPortees([&](const Messages& sink) { return VerifMotivation(o.AvMot, pm, sink); });
  lesDeuxPortees([&](const Messages& sink) { return VerifPointsOrdres(o, r.sousTotal, pm, sink); });
}

// The check of a saved record: clean messages, slots 0 to 11, and no
// problem only when each rule passes on its own.
void controle(const TEquipeMatch& o, const TEquipeIni* equipe) {
  const std::vector<Probleme> problemes = verifierOrdres(o, equipe);
  for (const Probleme& p : problemes) {
    exigerMessage(p.message);
    exiger(p.joueur >= 0 && p.joueur <= NbTitulaires, "emplacement hors de 0 à 11");
  }
  if (!problemes.empty()) return;
  // A sink that fails the run on any message: once verifierOrdres has found nothing, no single
  // rule may complain.
  const Messages muet = [](const std::string&) { fuzz::echec("règle rompue sans problème"); };
  const Repartition r = repartir(o);
  VerifNbJoueur(alignement(o), muet);
  VerifTireur(alignement(o), o.TireurPeno.Nom.texte(), muet);
  // Without a team the points allowance passed is 7, as in controle(o, nullptr).
  VerifPointsOrdres(o, r.sousTotal, equipe ? equipe->PM : 7, muet);
  VerifBalance(r.total, muet);
}

// The record written as the entry writes it reads back the same.
void ecriture(const TEquipeMatch& o) {
  const std::string nom = fuzz::dossierDeTravail() + "/ordres.ord";
  // Goes through a real file in the work folder; equality is judged on the full byte images, not
  // field by field.
  EcritEquipeMatch(o, nom);
  TEquipeMatch relu;
  exiger(LitEquipeMatch(nom, relu) && octets(relu) == octets(o), "ordres relus différents");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider f(data, size);
  const TEquipeIni equipe = fuzz::equipeAuHasard(f);
  TEquipeMatch o = fuzz::ordresAuHasard(f, equipe);
  // The orders take the team's PM, so the point checks in lignes and controle see the same
  // allowance.
  o.PM = equipe.PM;
  const ChoixJeu choix = choixAuHasard(f);
  lesDeuxPortees([&](const Messages& sink) { return StyleJeu(choix, sink); });
  offres(f, equipe);
  lignes(o, f);
  controle(o, nullptr);
  controle(o, &equipe);
  // File writing runs for about one input in 32.
  if (f.ConsumeIntegralInRange(0, 31) == 0) ecriture(o);
  return 0;
}
