/*
 * Tests verifierOrdres, which checks a match orders record and returns every Probleme found, each
 * a slot number (0 for the line-up as a whole) and a message. Each test starts from
 * test::ordresValides(), which the first test shows has no problem, changes one or more fields,
 * and compares the whole returned list, order included. The team-file checks run only when a
 * TEquipeIni pointer is given; with nullptr only the orders are checked. PrintTo lets gtest print
 * a failing Probleme as its text through texteProbleme.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Ordres.h"
#include "VerifOrdres.h"
#include "examples/Exemple.h"

namespace zbk::cli {
// Declared in the namespace of Probleme so that gtest finds it by argument-dependent lookup and a
// failing EXPECT_EQ shows each problem's message rather than its raw bytes.
void PrintTo(const Probleme& p, std::ostream* os) {
  *os << texteProbleme(p);
}
}  // namespace zbk::cli

using namespace zbk;
using namespace zbk::cli;

namespace {

// Puts footballer `emplacement` of the example team in line-up slot `k`, as
// the entry stores him: his entry with the position and level played.
void placer(TEquipeMatch& o, int k, int emplacement, const char* pos, int niv) {
  // Starting from the example team's own record keeps every other stored field as the team file
  // has it; only the position and the level played change, as an entry stores them.
  TJoueur j = equipeExemple().emplacement(emplacement);
  j.Pos.fixer(pos);
  j.Niv = niv;
  // The whole slot is replaced, so nothing of the footballer who held it before is left.
  o.emplacement(k) = j;
}

// One fault: a label printed when the case fails, a change made to the valid orders or to the team
// copy, and the exact list of problems it must give.
struct CasFaute {
  const char* faute;
  std::function<void(TEquipeMatch&, TEquipeIni&)> injecter;
  std::vector<Probleme> attendus;
};

// avecEquipe decides whether the changed team copy is passed; the orders-only cases pass nullptr
// so that no team check can add a problem of its own.
void verifierCas(const CasFaute& c, bool avecEquipe) {
  TEquipeMatch ordres = test::ordresValides();
  TEquipeIni equipe = equipeExemple();
  // Both records are fresh copies for each case, so one case's change never reaches the next.
  c.injecter(ordres, equipe);
  EXPECT_EQ(verifierOrdres(ordres, avecEquipe ? &equipe : nullptr), c.attendus) << c.faute;
}

}  // namespace

void PrintTo(const Probleme& p, std::ostream* os) {
  *os << texteProbleme(p);
}

// Valid orders must pass both with and without the team file, so the single problem each other
// case expects comes from its own change alone.
TEST(VerifOrdres, ValidOrdersHaveNoProblem) {
  EXPECT_EQ(verifierOrdres(test::ordresValides(), nullptr), std::vector<Probleme>{});
  const TEquipeIni equipe = equipeExemple();
  EXPECT_EQ(verifierOrdres(test::ordresValides(), &equipe), std::vector<Probleme>{});
}

// With the offside trap (JoueHJ = 1) the line-up may hold no LB, so slot 2 gets footballer 15 at
// DF, level 2; the three points arrays are emptied to show that giving no points at all is
// accepted.
TEST(VerifOrdres, AwayWithTheOffsideTrapAndNoPointsIsValid) {
  TEquipeMatch o = test::ordresValides();
  o.JoueHJ = 1;
  placer(o, 2, 15, "DF", 2);  // Anthony Pélissier instead of the LB
  o.AvDom = {};
  o.AvJD = {};
  o.AvMot = {};
  const TEquipeIni equipe = equipeExemple();
  EXPECT_EQ(verifierOrdres(o, &equipe), std::vector<Probleme>{});
}

TEST(VerifOrdres, EachFaultInjectedIntoValidOrdersGivesItsMessage) {
  // Every case below changes one thing and expects exactly one problem; slot 0 marks a rule about
  // the whole line-up rather than one footballer.
  const CasFaute cas[] = {
      {"empty slot",
       [](auto& o, auto&) { viderJoueur(o.emplacement(4)); },
       {{4, "emplacement vide"}}},
      {"unknown zone",
       [](auto& o, auto&) { o.emplacement(3).Pos.fixer("df"); },
       {{3, "Cette zone n'existe pas."}}},
      {"same footballer twice",
       [](auto& o, auto&) { o.emplacement(7).Nom = o.emplacement(6).Nom; },
       {{7, "Ce joueur est déjà séléctionné dans vote équipe"}}},
      {"LB with the offside trap",
       [](auto& o, auto&) { o.JoueHJ = 1; },
       {{2, "Vous jouez HJ, il n'y a pas de LB"}}},
      {"no GB",
       [](auto& o, auto&) { o.emplacement(1).Pos.fixer("DF"); },
       {{0, "Ou vous n'avez pas de GB, ou vous en avez trop!!! Corrigez!"}}},
      {"two LB",
       [](auto& o, auto&) { o.emplacement(3).Pos.fixer("LB"); },
       {{0, "Vous avez trop de LB!!! Corrigez!"}}},
      {"one AV",
       [](auto& o, auto&) { o.emplacement(10).Pos.fixer("MT"); },
       {{0, "Vous n'avez qu'un Attaquant!!! Corrigez!"}}},
      {"no taker",
       [](auto& o, auto&) { o.TireurPeno = TJoueur{}; },
       {{0, "Veuillez entrer le nom du buteur."}}},
      {"taker not in the line-up",
       [](auto& o, auto&) { o.TireurPeno.Nom.fixer("Zidane"); },
       {{0, "Votre tireur de Pénalty n'est pas un joueur sélectionné"}}},
      {"negative points",
       [](auto& o, auto&) {
         // The points arrays are indexed GB, LB, DF, MT, AV, as the constants used in the other
         // cases show; here only the DF entry is negative.
         o.AvMot = {0, 0, -1, 0, 4};
       },
       {{0, "Les points ne peuvent pas être négatifs"}}},
      {"11 hard-play points",
       [](auto& o, auto&) { o.AvJD[AV] = 3; },
       {{0, "Vous n'avez que 10 points à attribuer"}}},
      {"odd hard play on GB",
       [](auto& o, auto&) {
         // The total is 1 + 0 + 5 + 2 + 2 = 10, so only the odd point on GB can fail.
         o.AvJD = {1, 0, 5, 2, 2};
       },
       {{0, "Il faut 2 pts de JD pour augmenter GB ou LB de 1 niveau"}}},
      {"hard play on LB with the offside trap",
       [](auto& o, auto&) {
         // Slot 2 moves to DF so that the offside trap does not also give the LB-slot problem.
         o.JoueHJ = 1;
         o.emplacement(2).Pos.fixer("DF");
         // Total 0 + 2 + 4 + 2 + 2 = 10 and the LB entry is even, so only the rule against LB
         // points under the trap is left to fail.
         o.AvJD = {0, 2, 4, 2, 2};
       },
       {{0, "Vous jouez HJ, il ne peut pas y avoir de points en LB"}}},
      {"GB raised past 10",
       [](auto& o, auto&) {
         // All 10 points on GB: the total is allowed and the count is even, so the only rule
         // broken is the ceiling on raising GB.
         o.AvJD = {10, 0, 0, 0, 0};
       },
       {{0, "GB et LB ne peuvent être augmentée au-delà de 10 points"}}},
      {"home advantage of 7",
       [](auto& o, auto&) { o.AvDom[DF] = 3; },
       {{0, "Vous n'avez que 6 Points à attribuer"}}},
      {"8 motivation points",
       [](auto& o, auto&) { o.AvMot[MT] = 1; },
       {{0, "Vous n'avez que 7 points à attribuer"}}},
      {"home advantage on GB",
       [](auto& o, auto&) { o.AvDom[GB] = 1; },
       {{0, "Points de domicile ou de motivation en GB ou LB"}}},
      {"motivation on LB",
       [](auto& o, auto&) { o.AvMot[LB] = 2; },
       {{0, "Points de domicile ou de motivation en GB ou LB"}}},
      {"balance broken by the levels",
       [](auto& o, auto&) { o.emplacement(3).Niv = 50; },
       {{0, "La règle de la balance n'est pas respéctée par la formation....   RECOMMENCEZ!"}}},
  };
  // Orders-only pass: the team file is not given to these cases.
  for (const CasFaute& c : cas) verifierCas(c, false);
}

TEST(VerifOrdres, EveryProblemIsReportedNotOnlyTheFirst) {
  // Four unrelated faults at once: slot 11 emptied, two slots moved into attack (the expected
  // message says one defender is left), the taker's name cleared and home points on GB; all four
  // must come back, in this order.
  TEquipeMatch o = test::ordresValides();
  viderJoueur(o.emplacement(11));
  o.emplacement(4).Pos.fixer("AV");
  o.emplacement(5).Pos.fixer("AV");
  o.TireurPeno.Nom.vider();
  o.AvDom[GB] = 2;
  EXPECT_EQ(verifierOrdres(o, nullptr),
            (std::vector<Probleme>{{11, "emplacement vide"},
                                   {0, "Vous n'avez qu'un Défenseur!!! Corrigez!"},
                                   {0, "Veuillez entrer le nom du buteur."},
                                   {0, "Points de domicile ou de motivation en GB ou LB"}}));
}

TEST(VerifOrdres, EveryRuleOfAPointsQuestionIsReportedNotOnlyTheFirst) {
  TEquipeMatch o = test::ordresValides();
  // Slot 2 goes to DF so the trap adds no slot problem and only the points rules are tested.
  o.JoueHJ = 1;
  o.emplacement(2).Pos.fixer("DF");
  // 13 in all, odd on GB, on LB with the offside trap, GB raised to 11.
  o.AvJD = {11, 2, 0, 0, 0};
  // The negative home point is reported once, before all the hard-play rules, and the home-points
  // total is still checked after them.
  o.AvDom = {0, 0, -1, 0, 0};
  EXPECT_EQ(verifierOrdres(o, nullptr),
            (std::vector<Probleme>{{0, "Les points ne peuvent pas être négatifs"},
                                   {0, "Vous n'avez que 10 points à attribuer"},
                                   {0, "Il faut 2 pts de JD pour augmenter GB ou LB de 1 niveau"},
                                   {0, "Vous jouez HJ, il ne peut pas y avoir de points en LB"},
                                   {0, "GB et LB ne peuvent être augmentée au-delà de 10 points"},
                                   {0, "Vous n'avez que 6 Points à attribuer"}}));
}

TEST(VerifOrdres, AgainstTheTeamFileEachFaultGivesItsMessage) {
  // A change made on the team side shows up on the orders slot that holds the footballer
  // concerned: team entry 3 changed in the LB case is reported on slot 2.
  const CasFaute cas[] = {
      {"another team",
       [](auto&, auto& e) { e.NomEquipe.fixer("Olympique de Zovi"); },
       {{0, "Le fichier d'ordres n'est pas celui de cette équipe"}}},
      {"not in the team",
       [](auto& o, auto&) { o.emplacement(5).Nom.fixer("Inconnu"); },
       {{5, "absent de l'équipe"}}},
      {"unavailable",
       [](auto& o, auto&) { placer(o, 5, 7, "DF", 3); },
       {{5, "Ce joueur est indisponible pendant 2 Matchs"}}},
      {"unavailable GB who is no GB, at a level of his own",
       [](auto& o, auto&) { placer(o, 1, 7, "GB", 3); },
       {{1, "Ce joueur est indisponible pendant 2 Matchs"},
        {1, "Seul un GB peut jouer à cette position"}}},
      {"unavailable at a wrong level",
       [](auto& o, auto&) { placer(o, 5, 7, "DF", 4); },
       {{5, "Ce joueur est indisponible pendant 2 Matchs"}, {5, "niveau incorrect, attendu 3"}}},
      {"GB who is no GB",
       [](auto& o, auto&) { placer(o, 1, 15, "GB", 1); },
       {{1, "Seul un GB peut jouer à cette position"}}},
      {"LB who is no LB",
       [](auto& o, auto&) { placer(o, 2, 11, "LB", 2); },
       {{2, "Seul un LB peut jouer à cette position"}}},
      {"level above the one played",
       [](auto& o, auto&) { o.emplacement(6).Niv = 7; },
       {{6, "niveau incorrect, attendu 6"}}},
      {"level of a footballer out of his positions",
       [](auto& o, auto&) { placer(o, 8, 11, "AV", 3); },
       {{8, "niveau incorrect, attendu 2"}}},
      {"level not granted at LB",
       [](auto&, auto& e) { e.emplacement(3).Niv = 0; },
       {{2, "niveau incorrect, attendu 0"}}},
      {"motivation above the team's",
       [](auto&, auto& e) { e.PM = 5; },
       {{0, "Vous n'avez que 5 points à attribuer"}}},
  };
  // Team-file pass: the changed team copy is handed to verifierOrdres.
  for (const CasFaute& c : cas) verifierCas(c, true);
}

TEST(VerifOrdres, TeamChecksFollowTheOfferCheck) {
  TEquipeIni equipe = equipeExemple();
  TEquipeMatch o = test::ordresValides();
  // A sweeper placed at DF keeps his level; a level-0 footballer with four
  // matches is granted 2 (slot 11); with no motivation points the team's PM
  // does not matter.
  placer(o, 2, 16, "DF", 3);
  o.AvMot = {};
  o.AvDom = {0, 0, 6, 0, 0};
  equipe.PM = -2;
  // The team's negative PM is harmless because the orders give no motivation point.
  EXPECT_EQ(verifierOrdres(o, &equipe), std::vector<Probleme>{});
}

TEST(VerifOrdres, TheNamesakeTheManagerPickedIsTheOneChecked) {
  TEquipeIni equipe = equipeExemple();
  // An earlier footballer of the same name, a GB of level 4, is not the MT
  // of level 2 in slot 11.
  equipe.emplacement(2).Nom = equipe.emplacement(17).Nom;
  // Two footballers of the team share a name; the check must take the one whose record matches
  // slot 11, not the first one found.
  EXPECT_EQ(verifierOrdres(test::ordresValides(), &equipe), std::vector<Probleme>{});
  // Once the later namesake is renamed, only the earlier one can match slot 11, and his own entry
  // gives a different expected level.
  equipe.emplacement(17).Nom.fixer("Personne");
  EXPECT_EQ(verifierOrdres(test::ordresValides(), &equipe),
            (std::vector<Probleme>{{11, "niveau incorrect, attendu 3"}}));
}
