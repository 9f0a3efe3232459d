// Saved orders read back into an entry against the team as it is now.
#include <gtest/gtest.h>

#include <functional>

#include "examples/Exemple.h"
#include "formats/Cp1252.h"
#include "rules/Modification.h"

using namespace zbk;

namespace {

struct Place {
  int rang;  // row of the team file
  const char* position;
};

// A home line-up of the example team without the offside trap; Benoît
// Charrier (slot 9) takes the penalties.
const std::vector<Place> Onze = {{1, "GB"},  {16, "LB"}, {3, "DF"},  {4, "DF"},
                                 {5, "DF"},  {8, "MT"},  {17, "MT"}, {9, "MT"},
                                 {12, "AV"}, {13, "AV"}, {6, "AV"}};
constexpr int SlotTireur = 9;

// The orders exactly as an entry writes them for this line-up.
TEquipeMatch ordresSaisis(const TEquipeIni& equipe) {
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
  o.TireurPeno = o.emplacement(SlotTireur);
  o.AvDom = {0, 0, 2, 2, 2};
  o.AvJD = {2, 2, 2, 2, 2};
  o.AvMot = {0, 0, 3, 2, 2};
  return o;
}

std::string nom(const TEquipeIni& e, int rang) {
  return e.emplacement(rang).Nom.texte();
}

}  // namespace

TEST(Reprise, UnchangedTeamGivesBackTheOrdersByteForByte) {
  const TEquipeIni equipe = equipeExemple();
  const TEquipeMatch ordres = ordresSaisis(equipe);
  const Reprise r = repriseDesOrdres(ordres, equipe);
  EXPECT_TRUE(r.retraits.empty());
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

struct CasRetrait {
  const char* titre;
  std::function<void(TEquipeIni&, TEquipeMatch&)> changer;
  std::vector<std::pair<int, std::string>> retraits;  // slot, reason
  int numero;                                         // where the entry stands
};

class Retraits : public ::testing::TestWithParam<CasRetrait> {};

TEST_P(Retraits, EmptyTheSlotAndSayWhy) {
  const CasRetrait& cas = GetParam();
  TEquipeIni equipe = equipeExemple();
  TEquipeMatch ordres = ordresSaisis(equipe);
  cas.changer(equipe, ordres);
  const Reprise r = repriseDesOrdres(ordres, equipe);

  std::vector<std::pair<int, std::string>> vus;
  for (const Retrait& x : r.retraits) vus.emplace_back(x.numero, x.raison);
  EXPECT_EQ(vus, cas.retraits);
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

INSTANTIATE_TEST_SUITE_P(
    Cas, Retraits,
    ::testing::Values(
        CasRetrait{"FootballerGone",
                   [](TEquipeIni& e, TEquipeMatch&) { e.emplacement(13).Nom.fixer("Autre"); },
                   {{10, "il n'est plus dans l'équipe"}},
                   10},
        CasRetrait{"FootballerUnavailable",
                   [](TEquipeIni& e, TEquipeMatch&) {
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
                     e.emplacement(6).Dispo = 0;  // slot 11
                     e.emplacement(6).JourneesIndispo = 2;
                     e.emplacement(17).Nom.fixer("Parti");  // slot 7
                   },
                   {{7, "il n'est plus dans l'équipe"},
                    {11, "Ce joueur est indisponible pendant 2 Matchs"}},
                   7}),
    [](const auto& info) { return std::string(info.param.titre); });

TEST(Reprise, MotivationTakenOutIsNotKept) {
  TEquipeIni equipe = equipeExemple();
  const TEquipeMatch ordres = ordresSaisis(equipe);
  equipe.PM = 0;
  EXPECT_EQ(repriseDesOrdres(ordres, equipe).etat.equipe.AvMot, Points{});
}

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
  equipe.emplacement(3).Dispo = 0;
  const Reprise r = repriseDesOrdres(ordres, equipe);
  ASSERT_EQ(r.retraits.size(), 1u);
  EXPECT_EQ(r.retraits[0].quoi, "3 " + cp1252VersUtf8(nom(equipe, 3)) + " (DF)");
}
