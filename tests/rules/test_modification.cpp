// Saved orders read back into an entry against the team as it is now.
#include <gtest/gtest.h>

#include <functional>

#include "examples/Exemple.h"
#include "formats/Cp1252.h"
#include "rules/Modification.h"
#include "rules/Semaine.h"

using namespace zbk;

namespace {

// One footballer of the line-up: the team file row he is copied from and the position code he is
// offered at, listed in slot order.
struct Place {
  int rang;  // row of the team file
  const char* position;
};

// A home line-up of the example team without the offside trap; Benoît
// Charrier (slot 9) takes the penalties.
const std::vector<Place> Onze = {{1, "GB"},  {16, "LB"}, {3, "DF"},  {4, "DF"},
                                 {5, "DF"},  {8, "MT"},  {17, "MT"}, {9, "MT"},
                                 {12, "AV"}, {13, "AV"}, {6, "AV"}};
// Slot 9 holds row 12 of the team file (the ninth entry of Onze), so the taker's name is checked
// against row 12 and the taker tests alter row 12.
constexpr int SlotTireur = 9;

// The orders exactly as an entry writes them for this line-up.
TEquipeMatch ordresSaisis(const TEquipeIni& equipe) {
  // Each row of Onze is copied and passed through Joueurs with the home, no-trap choice, so Pos
  // and Niv are the rewritten values an entry stores. The sink fails the test on any message, so
  // each of the eleven must be accepted. Slot k+1 takes the k-th offered footballer.
  TEquipeMatch o;
  NetEquipeMatch(o);
  o.NomEquipe.fixer(equipe.NomEquipe.texte());
  const ChoixJeu choix{true, false, false, true};
  for (std::size_t k = 0; k < Onze.size(); ++k) {
    TJoueur j = equipe.emplacement(Onze[k].rang);
    const bool accepte = Joueurs(
        j, Onze[k].position, choix, [] {}, [](const std::string& m) { ADD_FAILURE() << m; });
    EXPECT_TRUE(accepte);
    o.emplacement(static_cast<int>(k) + 1) = j;
  }
  // The taker is a copy of slot 9 taken after the offer, so later tests can compare him with that
  // slot byte for byte.
  o.TireurPeno = o.emplacement(SlotTireur);
  // Points are indexed GB, LB, DF, MT, AV. Home puts 6 on the three lines, hard play spends the
  // full 10 with 2 each on GB and LB, and motivation spends 7; the unchanged test keeps all three
  // without a removal.
  o.AvDom = {0, 0, 2, 2, 2};
  o.AvJD = {2, 2, 2, 2, 2};
  o.AvMot = {0, 0, 3, 2, 2};
  return o;
}

// Name text of a team file row, raw as the file holds it; the message test converts it from CP1252
// before comparing.
std::string nom(const TEquipeIni& e, int rang) {
  return e.emplacement(rang).Nom.texte();
}

}  // namespace

// With nothing changed, every slot passes again, so the record comes back unaltered. The entry
// stands past the last slot (numero NbTitulaires) at the footballer step, and the choices are
// rebuilt from the record: home because AvDom holds points, no trap because JoueHJ is not 1.
TEST(Reprise, UnchangedTeamGivesBackTheOrdersByteForByte) {
  const TEquipeIni equipe = equipeExemple();
  const TEquipeMatch ordres = ordresSaisis(equipe);
  const Reprise r = repriseDesOrdres(ordres, equipe);
  EXPECT_TRUE(r.retraits.empty());
  // octets compares the whole serialized record, so any field rebuilt differently shows here, even
  // one the checks never read.
  EXPECT_EQ(octets(r.etat.equipe), octets(ordres));
  EXPECT_EQ(r.etat.etape, EtapeSaisie::Joueurs);
  EXPECT_EQ(r.etat.numero, NbTitulaires);
  EXPECT_TRUE(r.etat.choix.domicile) << "home points are set";
  EXPECT_FALSE(r.etat.choix.exterieur);
  EXPECT_TRUE(r.etat.choix.hjNon);
  EXPECT_FALSE(r.etat.choix.hjOui);
  EXPECT_EQ(r.etat.tireurSaisi, nom(equipe, 12));
  EXPECT_EQ(r.etat.ptsMotivation, equipe.PM);
}

// The ground is derived from AvDom alone: all-zero home points leave both home and away unchosen.
// Any JoueHJ other than 1 reads as no trap and is stored back as 0.
TEST(Reprise, WithoutHomePointsNeitherHomeNorAwayIsChosen) {
  const TEquipeIni equipe = equipeExemple();
  TEquipeMatch ordres = ordresSaisis(equipe);
  ordres.AvDom = {};
  ordres.JoueHJ = 2;  // only 1 means the offside trap
  const Reprise r = repriseDesOrdres(ordres, equipe);
  EXPECT_FALSE(r.etat.choix.domicile);
  EXPECT_FALSE(r.etat.choix.exterieur);
  EXPECT_TRUE(r.etat.choix.hjNon);
  EXPECT_FALSE(r.etat.choix.hjOui);
  EXPECT_EQ(r.etat.equipe.JoueHJ, 0);
  EXPECT_EQ(r.etat.equipe.AvDom, Points{});
  EXPECT_TRUE(r.retraits.empty());
}

// Slots are refilled from the team as it is now. Row 8 sits in slot 6, so its new level and goals
// show there, and the taker is refreshed from row 12 so he still equals slot 9.
TEST(Reprise, WhatTheTeamFileSuppliesComesFromTheTeamAsItIsNow) {
  const TEquipeIni avant = equipeExemple();
  const TEquipeMatch ordres = ordresSaisis(avant);
  TEquipeIni apres = avant;
  apres.emplacement(8).Niv = 7;  // Cédric Bonnafé got better (slot 6)
  apres.emplacement(8).Buts = 5;
  apres.emplacement(12).Matchs = 16;  // the taker played once more
  const Reprise r = repriseDesOrdres(ordres, apres);
  EXPECT_TRUE(r.retraits.empty());
  EXPECT_EQ(r.etat.equipe.emplacement(6).Niv, 7);
  EXPECT_EQ(r.etat.equipe.emplacement(6).Buts, 5);
  EXPECT_EQ(r.etat.equipe.TireurPeno.Matchs, 16);
  EXPECT_EQ(r.etat.equipe.TireurPeno, r.etat.equipe.emplacement(SlotTireur));
}

// One removal case. changer alters the team or the saved orders before they are read back.
// retraits lists the expected (slot, reason) pairs in report order, with 0 standing for the
// motivation points and NumeroTireur for the taker. numero is the first emptied slot, or 11 when
// only points go.
struct CasRetrait {
  const char* titre;
  std::function<void(TEquipeIni&, TEquipeMatch&)> changer;
  std::vector<std::pair<int, std::string>> retraits;  // slot, reason
  int numero;                                         // where the entry stands
};

class Retraits : public ::testing::TestWithParam<CasRetrait> {};

// Each listed slot must be cleared to exactly what viderJoueur leaves, every other slot up to
// NbTitulaires must still carry a name, and the list must give a non-empty message.
TEST_P(Retraits, EmptyTheSlotAndSayWhy) {
  const CasRetrait& cas = GetParam();
  TEquipeIni equipe = equipeExemple();
  TEquipeMatch ordres = ordresSaisis(equipe);
  cas.changer(equipe, ordres);
  const Reprise r = repriseDesOrdres(ordres, equipe);

  std::vector<std::pair<int, std::string>> vus;
  // Only slot and reason are compared here; the quoi text is checked in
  // OneMessageListsEverythingTakenOut.
  for (const Retrait& x : r.retraits) vus.emplace_back(x.numero, x.raison);
  EXPECT_EQ(vus, cas.retraits);
  // Reference for an emptied slot: a footballer as viderJoueur leaves him.
  TJoueur vide;
  viderJoueur(vide);
  for (int i = 1; i <= NbTitulaires; ++i) {
    const bool retire = std::any_of(cas.retraits.begin(), cas.retraits.end(),
                                    [i](const auto& x) { return x.first == i; });
    if (retire)
      EXPECT_EQ(r.etat.equipe.emplacement(i), vide) << i;
    else
      EXPECT_FALSE(r.etat.equipe.emplacement(i).Nom.vide()) << i;
  }
  EXPECT_EQ(r.etat.numero, cas.numero);
  EXPECT_FALSE(messageRetraits(r.retraits).empty());
}

// Onze maps rows to slots: row 13 to slot 10, row 4 to slot 4, row 1 to slot 1, row 16 to slot 2,
// row 12 to slot 9, row 17 to slot 7 and row 6 to slot 11. JoueHJ 1 turns on the trap, which
// refuses the LB in slot 2. A stock of 3 refuses the 7 saved motivation points, reported as slot 0
// while all eleven stay.
INSTANTIATE_TEST_SUITE_P(
    Cas, Retraits,
    ::testing::Values(
        CasRetrait{"FootballerGone",
                   [](TEquipeIni& e, TEquipeMatch&) { e.emplacement(13).Nom.fixer("Autre"); },
                   {{10, "il n'est plus dans l'équipe"}},
                   10},
        CasRetrait{"FootballerUnavailable",
                   [](TEquipeIni& e, TEquipeMatch&) {
                     // Dispo 0 makes him unavailable, and JourneesIndispo is the count the reason
                     // quotes.
                     e.emplacement(4).Dispo = 0;
                     e.emplacement(4).JourneesIndispo = 3;
                   },
                   {{4, "Ce joueur est indisponible pendant 3 Matchs"}},
                   4},
        CasRetrait{"NoLongerAGoalkeeper",
                   [](TEquipeIni& e, TEquipeMatch&) { e.emplacement(1).Pos.fixer("DF"); },
                   {{1, "Seul un GB peut jouer à cette position"}},
                   1},
        CasRetrait{"NoLongerASweeper",
                   [](TEquipeIni& e, TEquipeMatch&) { e.emplacement(16).Pos.fixer("DF"); },
                   {{2, "Seul un LB peut jouer à cette position"}},
                   2},
        CasRetrait{"SweeperWithTheOffsideTrap",
                   [](TEquipeIni&, TEquipeMatch& o) { o.JoueHJ = 1; },
                   {{2, "Vous jouez HJ, il n'y a pas de LB"}},
                   2},
        CasRetrait{"UnknownPosition",
                   [](TEquipeIni&, TEquipeMatch& o) { o.emplacement(5).Pos.fixer("df"); },
                   {{5, "Cette zone n'existe pas."}},
                   5},
        CasRetrait{"SameFootballerTwice",
                   [](TEquipeIni&, TEquipeMatch& o) { o.emplacement(7) = o.emplacement(6); },
                   {{7, "Ce joueur est déjà séléctionné dans vote équipe"}},
                   7},
        CasRetrait{"TakerUnavailableLeavesWithHisSlot",
                   [](TEquipeIni& e, TEquipeMatch&) {
                     // Losing the taker's slot also removes the taker, reported after the slot
                     // under NumeroTireur; the entry resumes at slot 9.
                     e.emplacement(12).Dispo = 0;
                     e.emplacement(12).JourneesIndispo = 1;
                   },
                   {{9, "Ce joueur est indisponible pendant 1 Matchs"},
                    {NumeroTireur, "Votre tireur de Pénalty n'est pas un joueur sélectionné"}},
                   9},
        CasRetrait{"MotivationAboveWhatTheTeamHas",
                   [](TEquipeIni& e, TEquipeMatch&) { e.PM = 3; },
                   {{0, "Vous n'avez que 3 points à attribuer"}},
                   11},
        CasRetrait{"SeveralAtOnceInSlotOrder",
                   [](TEquipeIni& e, TEquipeMatch&) {
                     // Changed in the opposite order to their slots, yet reported by slot, and the
                     // entry resumes at the lower one, 7.
                     e.emplacement(6).Dispo = 0;  // slot 11
                     e.emplacement(6).JourneesIndispo = 2;
                     e.emplacement(17).Nom.fixer("Parti");  // slot 7
                   },
                   {{7, "il n'est plus dans l'équipe"},
                    {11, "Ce joueur est indisponible pendant 2 Matchs"}},
                   7}),
    [](const auto& info) { return std::string(info.param.titre); });

// With a motivation stock of 0, the saved motivation points are dropped from the record.
TEST(Reprise, MotivationTakenOutIsNotKept) {
  TEquipeIni equipe = equipeExemple();
  const TEquipeMatch ordres = ordresSaisis(equipe);
  equipe.PM = 0;
  EXPECT_EQ(repriseDesOrdres(ordres, equipe).etat.equipe.AvMot, Points{});
}

// An empty list gives an empty string. Otherwise the message is a header line, then one "quoi :
// raison" line per removal, joined by newlines with none after the last.
TEST(Reprise, OneMessageListsEverythingTakenOut) {
  EXPECT_EQ(messageRetraits({}), "");
  const std::vector<Retrait> retraits = {
      {3, "3 St\xC3\xA9phane Lef\xC3\xA8vre (DF)", "Ce joueur est indisponible pendant 2 Matchs"},
      {NumeroTireur, "Tireur de Penalty Beno\xC3\xAEt Charrier",
       "Votre tireur de Pénalty n'est pas un joueur sélectionné"}};
  EXPECT_EQ(messageRetraits(retraits),
            "Les ordres ne tiennent plus avec l'équipe actuelle ; ceci a été retiré :\n"
            "3 Stéphane Lefèvre (DF) : Ce joueur est indisponible pendant 2 Matchs\n"
            "Tireur de Penalty Benoît Charrier : Votre tireur de Pénalty n'est pas un joueur "
            "sélectionné");

  // Names reach the message as UTF-8, whatever the team file's code page.
  TEquipeIni equipe = equipeExemple();
  TEquipeMatch ordres = ordresSaisis(equipe);
  // Row 3 (slot 3) becomes unavailable, giving exactly one removal whose quoi reads slot, name,
  // then position in brackets.
  equipe.emplacement(3).Dispo = 0;
  const Reprise r = repriseDesOrdres(ordres, equipe);
  ASSERT_EQ(r.retraits.size(), 1u);
  // The name in quoi is converted from CP1252 to UTF-8, so it matches the message strings, which
  // are UTF-8.
  EXPECT_EQ(r.retraits[0].quoi, "3 " + cp1252VersUtf8(nom(equipe, 3)) + " (DF)");
}

// ---- Next week from last week ----

namespace {

// One week case. semaine turns last week's team into this week's; joueurs holds the expected
// (slot, "name : reason") lines; points holds the expected points lines; tireurGarde tells whether
// the taker survives.
struct CasSemaine {
  const char* titre;
  std::function<void(TEquipeIni&)> semaine;          // this week's team from last week's
  std::vector<std::pair<int, std::string>> joueurs;  // slot, the footballer's line
  std::vector<std::string> points;                   // the points' lines
  int numero;                                        // where the entry stands
  bool tireurGarde;
};

class Semaine : public ::testing::TestWithParam<CasSemaine> {};

}  // namespace

// departDeSemaine re-offers each saved footballer to this week's team: kept slots become a fresh
// Joueurs offer, and removed slots are emptied. The ground is asked again while the no-trap choice
// stays, and the record holds no points while the report carries last week's.
TEST_P(Semaine, KeepsWhatStillPassesAndSaysWhatWent) {
  const CasSemaine& cas = GetParam();
  const TEquipeIni avant = equipeExemple();
  const TEquipeMatch ordres = ordresSaisis(avant);
  TEquipeIni equipe = avant;
  cas.semaine(equipe);
  const DepartSemaine d = departDeSemaine(ordres, equipe);

  std::vector<std::pair<int, std::string>> joueurs;
  // Here quoi is the bare name, unlike the reprise's slot, name and position.
  for (const Retrait& r : d.joueurs) joueurs.emplace_back(r.numero, r.quoi + " : " + r.raison);
  EXPECT_EQ(joueurs, cas.joueurs);
  std::vector<std::string> points;
  for (const Retrait& r : d.points) points.push_back(r.quoi + " : " + r.raison);
  EXPECT_EQ(points, cas.points);
  // Each slot kept holds what a fresh offer at his position gives this week.
  const ChoixJeu choix{true, false, false, true};
  for (int i = 1; i <= NbTitulaires; ++i) {
    const TJoueur& place = d.etat.equipe.emplacement(i);
    const bool retire =
        std::any_of(joueurs.begin(), joueurs.end(), [i](const auto& j) { return j.first == i; });
    EXPECT_EQ(place.Nom.vide(), retire) << i;
    // report.positions is 0-based: slot i's saved position sits at i - 1, for removed slots too.
    EXPECT_EQ(d.report.positions[std::size_t(i - 1)], ordres.emplacement(i).Pos.texte());
    if (retire) continue;
    // The kept slot's footballer is found in this week's team by the saved name and offered again
    // at the saved position with the same choices. The slot must equal that offer byte for byte,
    // so this week's level, matches and goals replace last week's.
    TJoueur offert = *std::find_if(
        &equipe.Joueur[0], &equipe.Joueur[NbEffectif],
        [&](const TJoueur& j) { return j.Nom.texte() == ordres.emplacement(i).Nom.texte(); });
    ASSERT_TRUE(Joueurs(
        offert, ordres.emplacement(i).Pos.texte(), choix, [] {}, [](const std::string&) {}));
    EXPECT_EQ(octets(place), octets(offert)) << i;
  }
  EXPECT_EQ(d.etat.numero, cas.numero);
  EXPECT_EQ(d.etat.etape, EtapeSaisie::Joueurs);
  // Home or away is chosen again each week; the offside style is kept.
  EXPECT_EQ(d.etat.choix, (ChoixJeu{false, false, false, true}));
  EXPECT_EQ(d.etat.equipe.JoueHJ, 0);
  EXPECT_EQ(d.etat.ptsMotivation, equipe.PM);
  // A kept taker equals slot 9; a lost one is a default TJoueur.
  EXPECT_EQ(d.etat.equipe.TireurPeno,
            cas.tireurGarde ? d.etat.equipe.emplacement(SlotTireur) : TJoueur{});
  // No points in the record before their question is answered.
  for (const Points* p : {&d.etat.equipe.AvDom, &d.etat.equipe.AvJD, &d.etat.equipe.AvMot})
    EXPECT_EQ(*p, Points{});
  // Home and hard play come back as saved. Motivation is carried only when no points line was
  // reported, and is nullopt otherwise.
  EXPECT_EQ(d.report.domicile, (Points{0, 0, 2, 2, 2}));
  EXPECT_EQ(d.report.jeuDur, (Points{2, 2, 2, 2, 2}));
  EXPECT_EQ(d.report.motivation,
            cas.points.empty() ? std::optional<Points>(Points{0, 0, 3, 2, 2}) : std::nullopt);
}

// Row 5 is slot 5, row 13 slot 10, row 12 slot 9 (the taker) and row 1 slot 1. Row 8's new level
// (slot 6) is caught by the byte comparison. A stock of 5 refuses the 7 motivation points while
// every footballer stays.
INSTANTIATE_TEST_SUITE_P(
    Cas, Semaine,
    ::testing::Values(
        CasSemaine{"UnchangedWeek", [](TEquipeIni&) {}, {}, {}, NbTitulaires, true},
        CasSemaine{"OneInjured",
                   [](TEquipeIni& e) {
                     e.emplacement(5).Dispo = 0;
                     e.emplacement(5).JourneesIndispo = 2;
                   },
                   {{5, "Mathieu Garnier : Ce joueur est indisponible pendant 2 Matchs"}},
                   {},
                   5,
                   true},
        CasSemaine{"OneGoneFromTheTeam",
                   [](TEquipeIni& e) { e.emplacement(13).Nom.fixer("Paul Nouveau"); },
                   {{10, "Karim Belkacem : n'est plus dans l'équipe"}},
                   {},
                   10,
                   true},
        CasSemaine{"TheTakerInjured",
                   [](TEquipeIni& e) {
                     e.emplacement(12).Dispo = 0;
                     e.emplacement(12).JourneesIndispo = 1;
                   },
                   {{9, "Benoît Charrier : Ce joueur est indisponible pendant 1 Matchs"}},
                   {},
                   9,
                   false},
        CasSemaine{"NoLongerAGoalkeeperAndLevelsOfThisWeek",
                   [](TEquipeIni& e) {
                     e.emplacement(1).Pos.fixer("DF");
                     e.emplacement(8).Niv = 8;
                   },
                   {{1, "Jean-Pierre Bréval : Seul un GB peut jouer à cette position"}},
                   {},
                   1,
                   true},
        CasSemaine{"MotivationPointsThatNoLongerPass",
                   [](TEquipeIni& e) { e.PM = 5; },
                   {},
                   {"Points de Motivation : Vous n'avez que 5 points à attribuer"},
                   NbTitulaires,
                   true}),
    [](const auto& info) { return std::string(info.param.titre); });

// Points saved as all zero (a declined question) are carried as a zero value, not as nullopt, and
// raise no points line.
TEST(Semaine, PointsDeclinedLastWeekAreCarriedAsNone) {
  const TEquipeIni equipe = equipeExemple();
  TEquipeMatch ordres = ordresSaisis(equipe);
  ordres.AvJD = {};
  ordres.AvMot = {};
  const DepartSemaine d = departDeSemaine(ordres, equipe);
  EXPECT_EQ(d.report.jeuDur, Points{});
  EXPECT_EQ(d.report.motivation, Points{});
  EXPECT_TRUE(d.points.empty());
}

// Two hard-play points raise GB or LB by one level, so 4 points add 2. With last week's level 6
// the total of 8 passed, but this week's 9 gives 11, above the cap of 10, so hard play is dropped
// with one line.
TEST(Semaine, HardPlayCheckedWithThisWeeksLevels) {
  TEquipeIni equipe = equipeExemple();
  TEquipeMatch ordres = ordresSaisis(equipe);
  ordres.AvJD = {4, 0, 2, 2, 2};  // the goalkeeper 6 + 2: 8 passes
  equipe.emplacement(1).Niv = 9;  // 9 + 2 = 11 no longer does
  const DepartSemaine d = departDeSemaine(ordres, equipe);
  EXPECT_FALSE(d.report.jeuDur.has_value());
  ASSERT_EQ(d.points.size(), 1u);
  EXPECT_EQ(d.points[0].quoi + " : " + d.points[0].raison,
            "Jeu Dur : GB et LB ne peuvent être augmentée au-delà de 10 points");
}

// Footballer lines come first under their header, then points lines under theirs. An empty
// DepartSemaine gives an empty string, and no header appears for an empty section.
TEST(Semaine, OneMessageFootballersThenPoints) {
  DepartSemaine d;
  EXPECT_EQ(messageDepart(d), "");
  d.joueurs = {{5, "Mathieu Garnier", "Ce joueur est indisponible pendant 2 Matchs"},
               {10, "Karim Belkacem", "n'est plus dans l'équipe"}};
  EXPECT_EQ(messageDepart(d),
            "Joueurs retirés de la composition :\n"
            "Mathieu Garnier : Ce joueur est indisponible pendant 2 Matchs\n"
            "Karim Belkacem : n'est plus dans l'équipe");
  d.points = {{0, "Points de Motivation", "Vous n'avez que 5 points à attribuer"}};
  EXPECT_EQ(messageDepart(d),
            "Joueurs retirés de la composition :\n"
            "Mathieu Garnier : Ce joueur est indisponible pendant 2 Matchs\n"
            "Karim Belkacem : n'est plus dans l'équipe\n"
            "Points retirés de la composition :\n"
            "Points de Motivation : Vous n'avez que 5 points à attribuer");
}
