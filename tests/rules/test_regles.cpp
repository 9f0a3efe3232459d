/*
 * Exercises the line-up rules through their message sinks. Joueurs checks one footballer offered
 * at a position and rewrites his Pos and Niv. verif, VerifNbJoueur and VerifBalance check the
 * slots of a record and the per-line level totals that verif fills, while VerifTireur finds the
 * penalty taker. The points rules check each bonus question before StockePoints stores it and
 * totauxLignes adds it to the levels. Each check reports through a Messages sink: the entry's
 * scope stops at the first broken rule, while Portee::Toutes lists every one in a fixed order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "rules/regles.h"

using namespace zbk;

namespace {

using Textes = std::vector<std::string>;

// Collects the messages of a check in order.
struct Boites {
  Textes vues;
  // The returned sink captures this, so the Boites must outlive every check it is passed to. Built
  // without a scope, it hears only the first message, as the entry does.
  Messages sink() {
    return [this](const std::string& m) { vues.push_back(m); };
  }
};

// The defaults give 10 matches, Dispo 1 and no missed matches, so a footballer is available unless
// a case says otherwise.
TJoueur joueur(const char* nom, const char* pos, std::int32_t niv, std::int32_t matchs = 10,
               std::uint8_t dispo = 1, std::int32_t indispo = 0) {
  TJoueur j;
  j.Nom.fixer(nom);
  j.Pos.fixer(pos);
  j.Niv = niv;
  j.Matchs = matchs;
  j.Dispo = dispo;
  j.JourneesIndispo = indispo;
  return j;
}

// Slots 1 to 11 from their positions and levels; "" leaves a slot empty.
struct Composition {
  TEquipeMatch equipe;
  // Places fill slots from 1 in order, and each footballer is named "J" plus his slot, so names
  // are unique unless a test renames one. An empty position leaves its slot default yet still
  // advances the count.
  Composition(std::initializer_list<std::pair<const char*, std::int32_t>> places) {
    int i = 1;
    for (auto [pos, niv] : places) {
      if (*pos) equipe.emplacement(i) = joueur(("J" + std::to_string(i)).c_str(), pos, niv);
      ++i;
    }
  }
  // alignement gives the view the slot checks take. VerifTireur's result points into equipe, so
  // this view refers to the record rather than a copy.
  Alignement slots() const { return alignement(equipe); }
};

// Home without the offside trap, and away with it: the two complete choices StyleJeu accepts.
const ChoixJeu DomicileSansHJ{true, false, false, true};
const ChoixJeu ExterieurAvecHJ{false, true, true, false};

}  // namespace

// ---- Offer check ----

struct CasOffre {
  const char* titre;
  TJoueur entree;
  const char* position;
  ChoixJeu choix;
  bool accepte;
  Textes messages;
  // The Pos text left after the check, whether or not the offer was accepted.
  const char* posApres;  // the entry's Pos after the check
  std::int32_t nivApres;
  // How many times the style callback ran: once when the style check passed, and never when the
  // empty-Pos or style check refused first.
  int stylesAcceptes;
};

// Step order as the cases show: an empty Pos is refused first, then a missing ground, then a
// missing trap choice. The style callback runs next, then the trap refuses an LB offer, then
// availability is checked. GB and LB slots then need that code, and finally an empty position is
// refused. An LB in Pos is rewritten to "DF" plus what follows its L, dropping what came before,
// even when the offer is refused. When the offer is accepted, Pos becomes the offered text.
TEST(Joueurs, StepsRunInOrderAndRewriteTheEntry) {
  const CasOffre cas[] = {
      {"a sweeper offered at DF keeps his level",
       joueur("A", "LB", 5),
       "DF",
       DomicileSansHJ,
       true,
       {},
       "DF",
       5,
       1},
      {"a sweeper offered at MT plays one lower",
       joueur("A", "LB", 5),
       "MT",
       DomicileSansHJ,
       true,
       {},
       "MT",
       4,
       1},
      {"a sweeper offered at LB is not rewritten",
       joueur("A", "LB", 5),
       "LB",
       DomicileSansHJ,
       true,
       {},
       "LB",
       5,
       1},
      {"what stands before LB is dropped",
       joueur("A", "GBLB", 6),
       "GB",
       DomicileSansHJ,
       false,
       {"Seul un GB peut jouer à cette position"},
       "DFB",
       6,
       1},
      {"the B of LB stays in the rewrite",
       joueur("A", "MTLBAV", 3),
       "",
       DomicileSansHJ,
       false,
       {"Vous devez d'abord saisir une position!"},
       "DFBAV",
       3,
       1},
      {"level 0 after four matches plays at 2",
       joueur("A", "MT", 0, 4),
       "MT",
       DomicileSansHJ,
       true,
       {},
       "MT",
       2,
       1},
      {"level 0 after four matches at LB stays 0",
       joueur("A", "LB", 0, 4),
       "LB",
       DomicileSansHJ,
       true,
       {},
       "LB",
       0,
       1},
      {"level 0 after three matches stays 0",
       joueur("A", "MT", 0, 3),
       "MT",
       DomicileSansHJ,
       true,
       {},
       "MT",
       0,
       1},
      {"level 0 outside his positions plays at -1",
       joueur("A", "DF", 0, 3),
       "MT",
       DomicileSansHJ,
       true,
       {},
       "MT",
       -1,
       1},
      {"the lowest level cannot go lower",
       joueur("A", "DF", std::numeric_limits<std::int32_t>::min()),
       "AV",
       DomicileSansHJ,
       true,
       {},
       "AV",
       std::numeric_limits<std::int32_t>::min(),
       1},
      {"an empty Pos is refused before the style",
       joueur("A", "", 3),
       "DF",
       ChoixJeu{},
       false,
       {"Veuillez d'abord charger votre équipe Initiale"},
       "",
       3,
       0},
      {"terrain message alone when both choices miss",
       joueur("A", "DF", 3),
       "DF",
       ChoixJeu{},
       false,
       {"Veuillez choisir le terrain... Domicile ou Exterieur"},
       "DF",
       3,
       0},
      {"style message when only the terrain is chosen",
       joueur("A", "DF", 3),
       "DF",
       ChoixJeu{false, true, false, false},
       false,
       {"Veuillez choisir le style de jeu de l'équipe : avec ou sans Hors Jeu"},
       "DF",
       3,
       0},
      {"offside trap refuses LB before availability",
       joueur("A", "LB", 3, 10, 0, 2),
       "LB",
       ExterieurAvecHJ,
       false,
       {"Vous jouez HJ, il n'y a pas de LB"},
       "LB",
       3,
       1},
      {"unavailable footballer",
       joueur("A", "DF", 3, 10, 0, 12),
       "DF",
       DomicileSansHJ,
       false,
       {"Ce joueur est indisponible pendant 12 Matchs"},
       "DF",
       3,
       1},
      {"any Dispo but 0 is available",
       joueur("A", "DF", 3, 10, 7),
       "DF",
       DomicileSansHJ,
       true,
       {},
       "DF",
       3,
       1},
      {"only a GB at GB",
       joueur("A", "DF", 3),
       "GB",
       DomicileSansHJ,
       false,
       {"Seul un GB peut jouer à cette position"},
       "DF",
       3,
       1},
      {"only a LB at LB",
       joueur("A", "DF", 3),
       "LB",
       ExterieurAvecHJ,
       false,
       {"Vous jouez HJ, il n'y a pas de LB"},
       "DF",
       3,
       1},
      {"only a LB at LB without the trap",
       joueur("A", "DF", 3),
       "LB",
       DomicileSansHJ,
       false,
       {"Seul un LB peut jouer à cette position"},
       "DF",
       3,
       1},
      {"no position chosen",
       joueur("A", "DF", 3),
       "",
       DomicileSansHJ,
       false,
       {"Vous devez d'abord saisir une position!"},
       "DF",
       3,
       1},
      {"lower-case gb is not GB and plays one lower",
       joueur("A", "GB", 6),
       "gb",
       DomicileSansHJ,
       true,
       {},
       "gb",
       5,
       1},
      {"a typed text found in Pos keeps the level",
       joueur("A", "DFgb", 6),
       "gb",
       DomicileSansHJ,
       true,
       {},
       "gb",
       6,
       1},
      {"an unknown zone is accepted one lower",
       joueur("A", "AV", 4),
       "XX",
       DomicileSansHJ,
       true,
       {},
       "XX",
       3,
       1},
  };
  // Level rules: the level is kept when the offered code appears in Pos after the rewrite. The
  // match is case-sensitive, so "gb" is not found in "GB". Otherwise the level drops by one, an
  // unknown code included, but never below the int32 minimum. Level 0 with 4 matches at one of his
  // positions other than LB plays at 2; with 3 matches it stays 0.
  for (const CasOffre& c : cas) {
    SCOPED_TRACE(c.titre);
    // Each case runs on a fresh copy with its own sink and counter, and the name must come through
    // untouched whatever else is rewritten.
    TJoueur entree = c.entree;
    Boites boites;
    int styles = 0;
    const bool accepte = Joueurs(
        entree, c.position, c.choix, [&] { ++styles; }, boites.sink());
    EXPECT_EQ(accepte, c.accepte);
    EXPECT_EQ(boites.vues, c.messages);
    EXPECT_EQ(entree.Pos.texte(), c.posApres);
    EXPECT_EQ(entree.Niv, c.nivApres);
    EXPECT_EQ(styles, c.stylesAcceptes);
    EXPECT_EQ(entree.Nom, c.entree.Nom);
  }
}

TEST(Joueurs, RewritingPosKeepsTheBytesBeyondTheText) {
  TJoueur entree = joueur("A", "LBDF", 5);
  // Bytes from index 5 on are set to a marker. The rewrite of "LBDF" to "DFBDF" writes up to index
  // 5, and the later "DF" writes only its own bytes, so index 6 keeps the marker and stale text
  // past the new length remains.
  for (std::size_t k = 5; k < ShortString::Taille; ++k) entree.Pos.octets[k] = 0xEE;
  Boites boites;
  ASSERT_TRUE(Joueurs(
      entree, "DF", DomicileSansHJ, [] {}, boites.sink()));
  EXPECT_EQ(entree.Pos.texte(), "DF");
  // "DFBDF" was written over "LBDF", then "DF": bytes 3 to 5 hold "BDF".
  EXPECT_EQ(entree.Pos.octets[3], 'B');
  EXPECT_EQ(entree.Pos.octets[5], 'F');
  EXPECT_EQ(entree.Pos.octets[6], 0xEE);
}

TEST(StyleJeu, TerrainFirstThenOffside) {
  struct Cas {
    ChoixJeu choix;
    bool passe;
    Textes messages;
  } const cas[] = {
      {{}, false, {"Veuillez choisir le terrain... Domicile ou Exterieur"}},
      {{false, false, true, false},
       false,
       {"Veuillez choisir le terrain... Domicile ou Exterieur"}},
      {{true, false, false, false},
       false,
       {"Veuillez choisir le style de jeu de l'équipe : avec ou sans Hors Jeu"}},
      {{true, false, false, true}, true, {}},
      {{false, true, true, false}, true, {}},
  };
  // The ground is checked first, so a trap choice without a ground still gets the ground message;
  // at most one message comes under the entry's sink.
  for (const auto& c : cas) {
    Boites boites;
    EXPECT_EQ(StyleJeu(c.choix, boites.sink()), c.passe);
    EXPECT_EQ(boites.vues, c.messages);
  }
}

// ---- Step check ----

TEST(Verif, DuplicateNameRefusesAndLeavesTheTotals) {
  // J2 is named at slots 2 and 5, and checking either slot refuses with the totals left as they
  // came in. The summing test overwrites the same starting 9s, so refusal comes before the totals
  // are touched.
  Composition c({{"GB", 5}, {"DF", 4}, {"DF", 3}, {"MT", 6}, {"AV", 2}});
  c.equipe.emplacement(5).Nom.fixer("J2");
  for (int numero : {2, 5}) {
    Totaux niveaux{9, 9, 9, 9, 9};
    Boites boites;
    EXPECT_FALSE(verif(c.slots(), numero, "J2", niveaux, boites.sink()));
    EXPECT_EQ(boites.vues, Textes{"Ce joueur est déjà séléctionné dans vote équipe"});
    EXPECT_EQ(niveaux, (Totaux{9, 9, 9, 9, 9}));
  }
}

// Totals are indexed GB, LB, DF, MT, AV and rewritten from scratch, not added to. For all eleven:
// DF 4 + 4 + 1 = 9, MT 6 + 5 - 1 = 10, AV 7 + 2 + 3 = 12. Summing ends at the first empty slot, so
// the AV 7 after slot 4 counts for nothing. An unknown zone fails with the sums reached before it.
TEST(Verif, SumsLevelsPerLineUpToTheFirstEmptySlot) {
  struct Cas {
    const char* titre;
    Composition compo;
    bool passe;
    Textes messages;
    Totaux niveaux;
  } const cas[] = {
      {"all eleven",
       Composition({{"GB", 5},
                    {"LB", 3},
                    {"DF", 4},
                    {"DF", 4},
                    {"MT", 6},
                    {"MT", 5},
                    {"MT", -1},
                    {"AV", 7},
                    {"AV", 2},
                    {"DF", 1},
                    {"AV", 3}}),
       true,
       {},
       {5, 3, 9, 10, 12}},
      {"an empty slot 4 ends the count",
       Composition({{"GB", 5}, {"DF", 4}, {"MT", 6}, {"", 0}, {"AV", 7}}),
       true,
       {},
       {5, 0, 4, 6, 0}},
      {"an unknown zone stops with the sums so far",
       Composition({{"GB", 5}, {"DF", 4}, {"gb", 6}, {"AV", 7}}),
       false,
       {"Cette zone n'existe pas."},
       {5, 0, 4, 0, 0}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.titre);
    Totaux niveaux{9, 9, 9, 9, 9};
    Boites boites;
    EXPECT_EQ(verif(c.compo.slots(), 1, "J1", niveaux, boites.sink()), c.passe);
    EXPECT_EQ(boites.vues, c.messages);
    EXPECT_EQ(niveaux, c.niveaux);
  }
}

TEST(Verif, LevelsAreSummedWithoutOverflow) {
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  // Three int32 maxima sum exactly, so the totals hold 64-bit sums.
  Composition c({{"DF", Max}, {"DF", Max}, {"DF", Max}});
  Totaux niveaux{};
  Boites boites;
  ASSERT_TRUE(verif(c.slots(), 1, "J1", niveaux, boites.sink()));
  EXPECT_EQ(niveaux[DF], 3 * std::int64_t{Max});
}

// ---- Count check ----

TEST(VerifNbJoueur, OneGBAtMostOneLBTwoOfEachLine) {
  // Exactly one GB and at most one LB are each checked. Then only the first short line among DF,
  // MT and AV (fewer than two) is reported under the entry's sink, with wording that says one even
  // for zero. Codes are case-sensitive, and empty slots are skipped rather than ending the count
  // as they do in verif.
  struct Cas {
    const char* titre;
    Composition compo;
    bool passe;
    Textes messages;
  } const cas[] = {
      {"a full line-up",
       Composition({{"GB", 1},
                    {"LB", 1},
                    {"DF", 1},
                    {"DF", 1},
                    {"DF", 1},
                    {"MT", 1},
                    {"MT", 1},
                    {"MT", 1},
                    {"AV", 1},
                    {"AV", 1}}),
       true,
       {}},
      {"no GB and two LB, then the short line",
       Composition({{"LB", 1}, {"LB", 1}, {"DF", 1}, {"MT", 1}, {"MT", 1}, {"AV", 1}, {"AV", 1}}),
       false,
       {"Ou vous n'avez pas de GB, ou vous en avez trop!!! Corrigez!",
        "Vous avez trop de LB!!! Corrigez!", "Vous n'avez qu'un Défenseur!!! Corrigez!"}},
      {"two GB alone",
       Composition({{"GB", 1},
                    {"GB", 1},
                    {"DF", 1},
                    {"DF", 1},
                    {"MT", 1},
                    {"MT", 1},
                    {"AV", 1},
                    {"AV", 1}}),
       false,
       {"Ou vous n'avez pas de GB, ou vous en avez trop!!! Corrigez!"}},
      {"DF 1 and MT 1: only the first short line",
       Composition({{"GB", 1}, {"DF", 1}, {"MT", 1}, {"AV", 1}, {"AV", 1}}),
       false,
       {"Vous n'avez qu'un Défenseur!!! Corrigez!"}},
      {"DF 0 gives the same word",
       Composition({{"GB", 1}, {"MT", 1}, {"MT", 1}, {"AV", 1}, {"AV", 1}}),
       false,
       {"Vous n'avez qu'un Défenseur!!! Corrigez!"}},
      {"midfield short",
       Composition({{"GB", 1}, {"DF", 1}, {"DF", 1}, {"MT", 1}, {"AV", 1}, {"AV", 1}}),
       false,
       {"Vous n'avez qu'un Milieu de terrain!!! Corrigez!"}},
      {"lower-case codes count for nothing",
       Composition({{"GB", 1}, {"DF", 1}, {"DF", 1}, {"MT", 1}, {"MT", 1}, {"AV", 1}, {"av", 1}}),
       false,
       {"Vous n'avez qu'un Attaquant!!! Corrigez!"}},
      {"empty slots between are skipped, not an end",
       Composition(
           {{"GB", 1}, {"", 0}, {"DF", 1}, {"DF", 1}, {"MT", 1}, {"MT", 1}, {"AV", 1}, {"AV", 1}}),
       true,
       {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.titre);
    Boites boites;
    EXPECT_EQ(VerifNbJoueur(c.compo.slots(), boites.sink()), c.passe);
    EXPECT_EQ(boites.vues, c.messages);
  }
}

// ---- Balance rule ----

TEST(VerifBalance, NoLineAboveThreeTimesAnother) {
  const std::string Refus =
      "La règle de la balance n'est pas respéctée par la formation....   RECOMMENCEZ!";
  // Grand makes 3 * Grand exceed 32 bits, so the last case passes only if the comparison holds at
  // 64 bits.
  constexpr std::int64_t Grand = std::int64_t{1} << 40;
  struct Cas {
    Totaux totaux;
    bool passe;
  } const cas[] = {
      {{0, 0, 2, 6, 6}, true},
      {{0, 0, 2, 7, 6}, false},
      {{0, 0, 3, 9, 1}, false},
      {{0, 0, 0, 0, 0}, true},
      {{0, 0, 0, 1, 0}, false},
      {{0, 0, 0, 0, 1}, false},
      {{0, 0, 6, 2, 6}, true},
      {{0, 0, 6, 6, 2}, true},
      {{0, 0, 7, 2, 6}, false},
      {{99, -5, 4, 4, 4}, true},
      {{0, 0, Grand, 3 * Grand, Grand}, true},
  };
  // Only DF, MT and AV are compared; GB 99 and LB -5 change nothing. A line may reach three times
  // another but not exceed it, so 6 against 2 passes and 7 against 2 fails. All zero passes, while
  // 1 against 0 fails.
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message()
                 << c.totaux[DF] << "/" << c.totaux[MT] << "/" << c.totaux[AV]);
    Boites boites;
    EXPECT_EQ(VerifBalance(c.totaux, boites.sink()), c.passe);
    EXPECT_EQ(boites.vues, c.passe ? Textes{} : Textes{Refus});
  }
}

// ---- Penalty taker ----

TEST(VerifTireur, NameThenOneOfTheEleven) {
  Composition c({{"GB", 5}, {"DF", 4}, {"MT", 6}});
  struct Cas {
    const char* nom;
    int emplacement;  // 0: refused
    Textes messages;
  } const cas[] = {
      {"", 0, {"Veuillez entrer le nom du buteur."}},
      {"j2", 0, {"Votre tireur de Pénalty n'est pas un joueur sélectionné"}},
      {"J2 ", 0, {"Votre tireur de Pénalty n'est pas un joueur sélectionné"}},
      {"J12", 0, {"Votre tireur de Pénalty n'est pas un joueur sélectionné"}},
      {"J2", 2, {}},
      {"J3", 3, {}},
  };
  // An empty name is refused with its own message. Otherwise the name must match a slot's name
  // exactly, case and trailing space included. The result points at that slot in the record and is
  // null on refusal; Verifpeno does the same lookup without messages.
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    Boites boites;
    const TJoueur* tireur = VerifTireur(c.slots(), k.nom, boites.sink());
    EXPECT_EQ(tireur, k.emplacement ? &c.equipe.emplacement(k.emplacement) : nullptr);
    EXPECT_EQ(boites.vues, k.messages);
    if (*k.nom) {
      EXPECT_EQ(Verifpeno(c.slots(), k.nom), tireur);
    }
  }
}

// ---- Bonus points ----

TEST(Totaux, LevelsPlusStoredPoints) {
  TEquipeMatch e;
  e.AvJD = {3, 5, 2, 1, 0};
  e.AvDom = {9, 9, 1, 2, 3};  // GB and LB never count
  e.AvMot = {9, 9, 1, 0, 4};
  // Hard-play points go to every line, GB and LB at half (2 points a level, truncated), while home
  // and motivation points count only on DF, MT and AV. So GB 6 + 3/2 = 7, LB 0 + 5/2 = 2, DF 12 +
  // 2 + 1 + 1 = 16, MT 10 + 1 + 2 + 0 = 13 and AV 8 + 0 + 3 + 4 = 15.
  EXPECT_EQ(totauxLignes({6, 0, 12, 10, 8}, e), (Totaux{7, 2, 16, 13, 15}));
  e.AvJD = {-3, 0, 0, 0, 0};
  // The halving truncates toward zero: -3/2 gives -1.
  EXPECT_EQ(totauxLignes({0, 0, 0, 0, 0}, e)[GB], -1);
}

struct CasPoints {
  const char* titre;
  Points saisis;
  bool passe;
  Textes messages;
};

// Runs each case through one rule with a fresh entry sink and compares both the result and the
// messages.
void verifierPoints(const std::vector<CasPoints>& cas,
                    const std::function<bool(const Points&, const Messages&)>& regle) {
  for (const CasPoints& c : cas) {
    SCOPED_TRACE(c.titre);
    Boites boites;
    EXPECT_EQ(regle(c.saisis, boites.sink()), c.passe);
    EXPECT_EQ(boites.vues, c.messages);
  }
}

TEST(VerifJeuDur, BudgetEvenGBLBOffsideAndCap) {
  const Textes Dix{"Vous n'avez que 10 points à attribuer"};
  const Textes Pairs{"Il faut 2 pts de JD pour augmenter GB ou LB de 1 niveau"};
  const Textes Plafond{"GB et LB ne peuvent être augmentée au-delà de 10 points"};
  // GB8 puts GB at level 8 and LB at 10. Under the entry's sink the first broken rule speaks, in
  // this order: negative points, more than 10 in all, odd GB or LB, LB points with the trap, then
  // GB or LB level plus half its points above 10. So 8 + 4/2 = 10 passes and 8 + 6/2 = 11 fails.
  const Totaux GB8{8, 10, 20, 20, 20};
  verifierPoints(
      {
          {"4 on GB and 6 on DF with GB at 8", {4, 0, 6, 0, 0}, true, {}},
          {"exactly 10 spread", {0, 0, 4, 3, 3}, true, {}},
          {"11 points before any other rule", {3, 0, 8, 0, 0}, false, Dix},
          {"odd GB", {3, 0, 0, 0, 0}, false, Pairs},
          {"GB above 10 once raised", {6, 0, 0, 0, 0}, false, Plafond},
          {"LB at 10 cannot take more", {0, 2, 0, 0, 0}, false, Plafond},
          {"a negative number",
           {0, 0, -2, 6, 0},
           false,
           {"Les points ne peuvent pas être négatifs"}},
      },
      [&](const Points& p, const Messages& s) { return VerifJeuDur(p, "0", false, GB8, s); });

  const Textes HJ{"Vous jouez HJ, il ne peut pas y avoir de points en LB"};
  // With the trap, oddness is still reported before the trap rule, and any text other than exactly
  // "0" is refused, even "00" with no LB points.
  verifierPoints(
      {{"odd LB", {0, 1, 0, 0, 0}, false, Pairs}},
      [&](const Points& p, const Messages& s) { return VerifJeuDur(p, "1", true, GB8, s); });
  verifierPoints(
      {{"LB points with the offside trap", {0, 2, 0, 0, 0}, false, HJ}},
      [&](const Points& p, const Messages& s) { return VerifJeuDur(p, "2", true, GB8, s); });
  verifierPoints({{"only the text \"0\" passes with the trap", {0, 0, 2, 0, 0}, false, HJ}},
                 [&](const Points& p, const Messages& s) {
                   return VerifJeuDur(p, "00", true, {0, 0, 0, 0, 0}, s);
                 });
  // The cap looks at the level itself, so a GB already above 10 fails with no points at all.
  verifierPoints({{"a GB level above 10 refuses even no points", {0, 0, 0, 0, 0}, false, Plafond}},
                 [&](const Points& p, const Messages& s) {
                   return VerifJeuDur(p, "0", false, {11, 0, 0, 0, 0}, s);
                 });
}

TEST(VerifDomicile, ExactlySixPoints) {
  const Textes Six{"Vous n'avez que 6 Points à attribuer"};
  // DF, MT and AV must sum to exactly 6, and a negative entry is refused first even when the sum
  // is 6.
  verifierPoints(
      {
          {"2, 2, 2", {0, 0, 2, 2, 2}, true, {}},
          {"6, 0, 0", {0, 0, 6, 0, 0}, true, {}},
          {"3, 2, 2", {0, 0, 3, 2, 2}, false, Six},
          {"nothing", {0, 0, 0, 0, 0}, false, Six},
          {"7 and -1 make 6", {0, 0, 7, -1, 0}, false, {"Les points ne peuvent pas être négatifs"}},
      },
      VerifDomicile);
}

TEST(VerifMotivation, SevenAtMostWithinTheTeamsStock) {
  // The allowance is 7, or the team's stock if that is lower, and the message names the allowance:
  // 8 of 12 names 7, and 4 of 3 names 3.
  const auto avec = [](std::int32_t pts) {
    return [pts](const Points& p, const Messages& s) { return VerifMotivation(p, pts, s); };
  };
  verifierPoints(
      {{"7 of 12", {0, 0, 3, 2, 2}, true, {}},
       {"8 of 12 names 7", {0, 0, 4, 2, 2}, false, {"Vous n'avez que 7 points à attribuer"}},
       {"negative", {0, 0, 4, -2, 2}, false, {"Les points ne peuvent pas être négatifs"}}},
      avec(12));
  verifierPoints(
      {{"3 of 3", {0, 0, 1, 1, 1}, true, {}},
       {"4 of 3 names 3", {0, 0, 2, 1, 1}, false, {"Vous n'avez que 3 points à attribuer"}}},
      avec(3));
}

TEST(StockePoints, EachAnswerReplacesItsOwnKind) {
  TEquipeMatch e;
  // Each question overwrites only its own field. The second JeuDur answer replaces the first
  // whole, home and motivation store nothing on GB and LB, and Fin stores nothing.
  StockePoints(Question::Domicile, {5, 5, 2, 2, 2}, e);
  StockePoints(Question::JeuDur, {2, 2, 2, 2, 2}, e);
  StockePoints(Question::JeuDur, {4, 0, 6, 0, 0}, e);
  StockePoints(Question::Motivation, {1, 1, 1, 0, 3}, e);
  StockePoints(Question::Fin, {9, 9, 9, 9, 9}, e);
  EXPECT_EQ(e.AvDom, (Points{0, 0, 2, 2, 2}));
  EXPECT_EQ(e.AvJD, (Points{4, 0, 6, 0, 0}));
  EXPECT_EQ(e.AvMot, (Points{0, 0, 1, 0, 3}));
  // With zero levels the totals come from points alone: GB 4/2 = 2, DF 2 + 6 + 1 = 9, MT 2 + 0 + 0
  // = 2, AV 2 + 0 + 3 = 5.
  EXPECT_EQ(totauxLignes({}, e), (Totaux{2, 0, 9, 2, 5}));
}

TEST(Libelle, QuestionCaptions) {
  // These captions are the quoi of the weekly points lines, as in "Jeu Dur : ...".
  EXPECT_EQ(libelle(Question::Domicile), "Avantage Domicile");
  EXPECT_EQ(libelle(Question::JeuDur), "Jeu Dur");
  EXPECT_EQ(libelle(Question::Motivation), "Points de Motivation");
  EXPECT_EQ(libelle(Question::Fin), "Fin");
}

// ---- The record ----

TEST(NetEquipeMatch, ClearsAllButSlot20TheTakerAndTheOffsideByte) {
  OctetsEquipeMatch sale;
  // Every byte gets a varying value before the record is read, so any field NetEquipeMatch leaves
  // alone can be told from one it clears.
  for (std::size_t k = 0; k < sale.size(); ++k) sale[k] = static_cast<std::uint8_t>(k * 13 + 1);
  TEquipeMatch e = lireEquipeMatch(sale);
  const TEquipeMatch avant = e;
  NetEquipeMatch(e);

  EXPECT_TRUE(e.NomEquipe.vide());
  for (int i = 1; i <= NbEffectif; ++i) {
    SCOPED_TRACE(i);
    // Slots 1 to NbEffectif must match viderJoueur's result on their own old contents and come out
    // available (Dispo 1).
    TJoueur vide = avant.emplacement(i);
    viderJoueur(vide);
    EXPECT_EQ(e.emplacement(i), vide);
    EXPECT_EQ(e.emplacement(i).Dispo, 1);
  }
  // Slot 20, the taker, the offside byte and the padding keep their old bytes.
  EXPECT_EQ(e.emplacement(20), avant.emplacement(20));
  EXPECT_EQ(e.EnCaisse, 0);
  EXPECT_EQ(e.PV, 0);
  EXPECT_EQ(e.PM, 0);
  EXPECT_EQ(e.TireurPeno, avant.TireurPeno);
  EXPECT_EQ(e.JoueHJ, avant.JoueHJ);
  EXPECT_EQ(e.Bourrage, avant.Bourrage);
  for (const Points* p : {&e.AvDom, &e.AvMot, &e.AvJD}) EXPECT_EQ(*p, (Points{}));
}

// ---- Every broken rule, for a saved file ----

namespace {

// Collects every message of a check that goes past the entry's stops.
struct Tout {
  Textes vues;
  Messages sink() {
    // The Toutes scope lets a check go past the entry's stops and report every broken rule, in the
    // same order.
    return Messages([this](const std::string& m) { vues.push_back(m); }, Messages::Portee::Toutes);
  }
};

}  // namespace

TEST(ToutesLesRegles, EachCheckTellsEveryRuleTheEntryStopsAt) {
  const std::string Negatifs = "Les points ne peuvent pas être négatifs";
  struct Cas {
    const char* titre;
    std::function<bool(const Messages&)> regle;
    Textes saisie;  // the entry: up to its stop
    Textes toutes;  // a saved file: every broken rule
  };
  const Cas cas[] = {
      {"hard play breaking all four rules, negative too",
       [](const Messages& s) {
         // All five rules break: -1 is negative, 15 exceeds 10, GB 13 and LB 3 are odd, LB has
         // points under the trap, and GB 8 + 13/2 = 14 exceeds the cap of 10.
         return VerifJeuDur({13, 3, -1, 0, 0}, "3", true, {8, 0, 0, 0, 0}, s);
       },
       {Negatifs},
       {Negatifs, "Vous n'avez que 10 points à attribuer",
        "Il faut 2 pts de JD pour augmenter GB ou LB de 1 niveau",
        "Vous jouez HJ, il ne peut pas y avoir de points en LB",
        "GB et LB ne peuvent être augmentée au-delà de 10 points"}},
      {"home advantage negative and not six",
       [](const Messages& s) {
         return VerifDomicile({0, 0, -1, 0, 0}, s);
       },
       {Negatifs},
       {Negatifs, "Vous n'avez que 6 Points à attribuer"}},
      {"motivation negative and above the budget",
       [](const Messages& s) {
         return VerifMotivation({0, 0, -1, 9, 0}, 5, s);
       },
       {Negatifs},
       {Negatifs, "Vous n'avez que 5 points à attribuer"}},
      {"no DF and no AV",
       [](const Messages& s) {
         // Ten MT and no DF or AV: the entry's sink hears only about DF, while Toutes also hears
         // about AV.
         const Composition c{{"GB", 5}, {"MT", 5}, {"MT", 5}, {"MT", 5}, {"MT", 5}, {"MT", 5},
                             {"MT", 5}, {"MT", 5}, {"MT", 5}, {"MT", 5}, {"MT", 5}};
         return VerifNbJoueur(c.slots(), s);
       },
       {"Vous n'avez qu'un Défenseur!!! Corrigez!"},
       {"Vous n'avez qu'un Défenseur!!! Corrigez!", "Vous n'avez qu'un Attaquant!!! Corrigez!"}},
      {"neither field nor style chosen",
       [](const Messages& s) { return StyleJeu({}, s); },
       {"Veuillez choisir le terrain... Domicile ou Exterieur"},
       {"Veuillez choisir le terrain... Domicile ou Exterieur",
        "Veuillez choisir le style de jeu de l'équipe : avec ou sans Hors Jeu"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre);
    Boites saisie;
    Tout toutes;
    // Each check fails under both scopes; only the list of messages differs.
    EXPECT_FALSE(c.regle(saisie.sink()));
    EXPECT_FALSE(c.regle(toutes.sink()));
    EXPECT_EQ(saisie.vues, c.saisie);
    EXPECT_EQ(toutes.vues, c.toutes);
  }
}

TEST(ToutesLesRegles, AnOfferTellsEveryFaultAndTheLevelHeWouldPlay) {
  // Unavailable, offered at LB with the trap, no style chosen: every fault
  // but the level is still granted, as the position suits him.
  TJoueur entree = joueur("A", "LB", 5, 10, 0, 3);
  Tout toutes;
  int styles = 0;
  // offrir grades the offer. NiveauSeul means rules break but the position still suits him, so his
  // level is granted; Refusee means nothing is granted. Under Toutes the messages run style, then
  // availability, and the style callback does not run because the style check failed.
  EXPECT_EQ(offrir(
                entree, "LB", {true, false, false, false}, [&] { ++styles; }, toutes.sink()),
            Offre::NiveauSeul);
  EXPECT_EQ(toutes.vues, (Textes{"Veuillez choisir le style de jeu de l'équipe : avec ou sans "
                                 "Hors Jeu",
                                 "Ce joueur est indisponible pendant 3 Matchs"}));
  EXPECT_EQ(styles, 0);
  EXPECT_EQ(entree.Niv, 5);
  // No style chosen alone is a fault too, for both sinks alike.
  for (const Messages::Portee portee : {Messages::Portee::Saisie, Messages::Portee::Toutes}) {
    TJoueur libre = joueur("C", "DF", 4);
    // Joueurs refuses a missing trap choice under either scope.
    EXPECT_FALSE(Joueurs(
        libre, "DF", {true, false, false, false}, [] {},
        Messages([](const std::string&) {}, portee)));
  }

  // A GB who is no GB grants nothing, whatever else is wrong.
  TJoueur gardien = joueur("B", "DF", 5, 10, 0, 2);
  Tout refus;
  // A wrong position refuses outright; Toutes still reports availability first, then the GB rule.
  EXPECT_EQ(offrir(
                gardien, "GB", DomicileSansHJ, [] {}, refus.sink()),
            Offre::Refusee);
  EXPECT_EQ(refus.vues, (Textes{"Ce joueur est indisponible pendant 2 Matchs",
                                "Seul un GB peut jouer à cette position"}));

  // The entry's sink stops at the first and grants nothing.
  TJoueur meme = joueur("A", "LB", 5, 10, 0, 3);
  Boites saisie;
  // The entry's sink stops at the first fault, so the same offer comes back as Refusee there.
  EXPECT_EQ(offrir(
                meme, "LB", {true, false, false, false}, [] {}, saisie.sink()),
            Offre::Refusee);
  EXPECT_EQ(saisie.vues,
            Textes{"Veuillez choisir le style de jeu de l'équipe : avec ou sans Hors Jeu"});
}

TEST(ToutesLesRegles, SavedPointsStopAtTheFirstQuestionForTheEntrysSink) {
  TEquipeMatch e;
  e.AvJD = {0, 0, 11, 0, 0};
  e.AvDom = {1, 0, 7, 0, 0};
  e.AvMot = {0, 0, 0, 0, 9};
  const Totaux niveaux{};
  Boites saisie;
  Tout toutes;
  // The questions are checked in this order: hard play (11 on DF is above 10), home (8, not 6),
  // motivation (9 is above the allowance of 7), and lastly home or motivation points on GB or LB.
  // The entry's sink stops at the first.
  EXPECT_FALSE(VerifPointsOrdres(e, niveaux, 7, saisie.sink()));
  EXPECT_FALSE(VerifPointsOrdres(e, niveaux, 7, toutes.sink()));
  EXPECT_EQ(saisie.vues, Textes{"Vous n'avez que 10 points à attribuer"});
  EXPECT_EQ(toutes.vues,
            (Textes{"Vous n'avez que 10 points à attribuer", "Vous n'avez que 6 Points à attribuer",
                    "Vous n'avez que 7 points à attribuer",
                    "Points de domicile ou de motivation en GB ou LB"}));
  // Declined questions (no points) are not asked again.
  EXPECT_TRUE(VerifPointsOrdres(TEquipeMatch{}, niveaux, 0, toutes.sink()));
}
