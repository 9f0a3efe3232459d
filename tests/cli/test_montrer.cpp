/*
 * Checks what the command-line show command prints for team files and saved orders, as text and as
 * JSON. Text tests compare whole outputs, or single cells pulled from tableauEffectif by column
 * title. The grid test feeds edge cases to repartir and compares its subtotals and totals. The
 * JSON tests check field names, their order and the UTF-8 conversion of Windows-1252 texts.
 * Helpers wrap each writer so that a test gets a plain string.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <sstream>

#include "JsonDocument.h"
#include "Ordres.h"
#include "Texte.h"
#include "examples/Exemple.h"
#include "formats/Cp1252.h"
#include "formats/Repartition.h"

using namespace zbk;
using namespace zbk::cli;

namespace {

// Runs the text writer into a string stream and returns its full output; texteMatch below does the
// same for orders.
std::string texteEquipe(const TEquipeIni& e) {
  std::ostringstream s;
  ecrireEquipeIniTexte(s, e);
  return s.str();
}

std::string texteMatch(const TEquipeMatch& e) {
  std::ostringstream s;
  ecrireEquipeMatchTexte(s, e);
  return s.str();
}

// The JSON writers emit members only, so this opens and closes the surrounding object to make a
// complete document.
template <typename Equipe>
std::string json(const Equipe& e, void (*ecrire)(EcrivainJson&, const Equipe&)) {
  std::ostringstream s;
  EcrivainJson j(s);
  j.debutObjet();
  ecrire(j, e);
  j.finObjet();
  return s.str();
}

// The cells of one row of the team sheet, by column title.
std::map<std::string, std::string> rangee(const TEquipeIni& e, int i) {
  // Rebuilds the whole table on each call and keeps only row i; i counts from 1, and at() throws
  // on a row out of range.
  const Tableau t = tableauEffectif(e);
  // Cells are keyed by position c, so these titles must follow the column order of
  // tableauEffectif.
  const char* titres[] = {"Pos.",  "Nom", "Niv.", "Age", "Buts", "PD", "Dispo",
                          "Match", "St",  "LB",   "DF",  "MT",   "AV"};
  std::map<std::string, std::string> r;
  for (std::size_t c = 0; c < std::size(titres); ++c)
    r[titres[c]] = t.lignes().at(static_cast<std::size_t>(i - 1)).at(c);
  return r;
}

}  // namespace

TEST(MontrerTexte, ExampleTeamAsItsSheet) {
  // Any change to column widths, alignment or blank rules shows here as a whole-string difference.
  EXPECT_EQ(texteEquipe(equipeExemple()),
            "Equipe : Olympique de Zoviv\n"
            "En Caisse : 1250000\n"
            "PV : 14\n"
            "PM : 9\n"
            "\n"
            "Pos.  Nom                 Niv.  Age  Buts  PD  Dispo  Match  St  LB  DF  MT  AV\n"
            "GB    Jean-Pierre Bréval     6   29            oui       14   2\n"
            "GB    Loïc Moreau            4   22            oui        3\n"
            "LBDF  Stéphane Lefèvre       5   31     1   1  oui       15   1   9   6\n"
            "DF    Hervé Castagnède       5   27         2  oui       12          12\n"
            "DF    Mathieu Garnier        4   24     2      oui       10   1      10\n"
            "DFMT  Yannick Oudin          4   26     1   1  oui       13           7   6\n"
            "DF    Frédéric Sauvage       3   33         3  non        8           8\n"
            "MT    Cédric Bonnafé         6   28     4      oui       15   3          15\n"
            "MT    Olivier Dumas          5   25     2   1  oui       11              11\n"
            "MTAV  Rémi Laurençon         4   23     5      oui       12   1           5   7\n"
            "MT    Thierry Ngoma          3   30         2  oui        6               6\n"
            "AV    Benoît Charrier        7   27    11      oui       15   4              15\n"
            "AV    Karim Belkacem         5   24     6   1  oui       13                  13\n"
            "AV    Gaël Le Goff           4   21     2      non        5                   5\n"
            "DF    Anthony Pélissier      2   19            oui        4           4\n"
            "LB    Xavier Rouquette       3   34         1  oui        9       9\n"
            "MT    Sébastien Maurel       0   18            oui        4               4\n"
            "AVMT  Nicolas Têtu           3   29     3      oui        7               2   5\n"
            "DF    Damien Foucault        0   18            oui        1           1\n");
}

TEST(MontrerTexte, AllZeroTeamShowsTheSheetsBlankRules) {
  const TEquipeIni vide;
  const std::string texte = texteEquipe(vide);
  EXPECT_TRUE(texte.starts_with("Equipe : \nEn Caisse : 0\nPV : 0\nPM : 0\n\n")) << texte;
  for (int i = 1; i <= NbEffectif; ++i) {
    auto r = rangee(vide, i);
    // Level shows 0 up to row 10 and age up to row 9; below those rows, an unnamed slot's zero is
    // left blank.
    EXPECT_EQ(r["Niv."], i <= 10 ? "0" : "") << i;
    EXPECT_EQ(r["Age"], i <= 9 ? "0" : "") << i;
    // A Dispo of 0 on an unnamed slot prints neither oui nor non.
    EXPECT_EQ(r["Dispo"], "") << i;
    // Joining the four cells checks in one comparison that all of them are empty.
    EXPECT_EQ(r["Buts"] + r["PD"] + r["Match"] + r["AV"], "") << i;
  }
}

TEST(MontrerTexte, UnnamedSlotsShowTheirNumbersOnlyInTheFirstRows) {
  TEquipeIni e;
  // Slots 5, 10 and 12 get the same numbers, so any difference in output comes only from the row.
  for (int i : {5, 10, 12}) {
    TJoueur& j = e.emplacement(i);
    j.Pos.fixer("DF");
    j.Niv = 3;
    j.Age = 20;
    j.Buts = 2;
    j.PD = -1;
    j.MatchsMT = 4;
  }
  auto r5 = rangee(e, 5), r10 = rangee(e, 10), r12 = rangee(e, 12);
  // Row 5 shows every value, the negative PD included.
  EXPECT_EQ(r5["Niv."] + "|" + r5["Age"] + "|" + r5["Buts"] + "|" + r5["PD"] + "|" + r5["MT"],
            "3|20|2|-1|4");
  // Row 10 keeps level, goals and MT matches but drops the non-zero age, so the row-9 age limit
  // holds for any value, not just zero.
  EXPECT_EQ(r10["Niv."] + "|" + r10["Age"] + "|" + r10["Buts"] + "|" + r10["MT"], "3||2|4");
  // Row 12 shows only its position; the five other cells join to nothing.
  EXPECT_EQ(r12["Pos."] + "|" + r12["Niv."] + r12["Age"] + r12["Buts"] + r12["PD"] + r12["MT"],
            "DF|");
}

TEST(MontrerTexte, OnlyDispoOneIsAvailableAndNamedZerosAreBlank) {
  TEquipeIni e;
  // Slots 11 to 13 are named so that the named-slot rules apply below row 10.
  const std::uint8_t dispo[] = {1, 0, 2};
  for (int i = 1; i <= 3; ++i) {
    e.emplacement(10 + i).Nom.fixer("X" + std::to_string(i));
    e.emplacement(10 + i).Dispo = dispo[i - 1];
  }
  // Only 1 reads oui; both 0 and 2 read non.
  EXPECT_EQ(rangee(e, 11)["Dispo"], "oui");
  EXPECT_EQ(rangee(e, 12)["Dispo"], "non");
  EXPECT_EQ(rangee(e, 13)["Dispo"], "non");
  auto r = rangee(e, 11);
  // Named with zero counts: level and age print 0 even in row 11, while goals and matches stay
  // blank.
  EXPECT_EQ(r["Niv."] + "|" + r["Age"] + "|" + r["Buts"] + "|" + r["Match"], "0|0||");
}

TEST(MontrerTexte, HeaderIsCutAt255CharactersAndControlsCannotBreakALine) {
  TEquipeIni e;
  e.NomEquipe.fixer(std::string(250, 'z'));
  e.emplacement(1).Nom.fixer("Jean\nPaul\x81");
  const std::string texte = texteEquipe(e);
  // After the 9-character "Equipe : " prefix the 250-character name is cut to 246, so the line
  // holds 255 characters before its newline.
  EXPECT_TRUE(texte.starts_with("Equipe : " + std::string(246, 'z') + "\n"));
  // The newline and the 0x81 byte each become one question mark, so the row stays on one line.
  EXPECT_NE(texte.find("Jean?Paul?"), std::string::npos);
}

TEST(MontrerTexte, SavedOrdersAsTheMatchTeamSheet) {
  // Total adds half of Jeu Dur on GB and LB and every bonus elsewhere: GB 6 + 2/2 = 7, DF 13 + 4 +
  // 2 + 3 = 22.
  EXPECT_EQ(texteMatch(test::ordresValides()),
            "Equipe : Olympique de Zoviv\n"
            "\n"
            "Pos.  Nom                 Niv.\n"
            "GB    Jean-Pierre Bréval     6\n"
            "LB    Stéphane Lefèvre       5\n"
            "DF    Hervé Castagnède       5\n"
            "DF    Mathieu Garnier        4\n"
            "DF    Yannick Oudin          4\n"
            "MT    Cédric Bonnafé         6\n"
            "MT    Olivier Dumas          5\n"
            "MT    Rémi Laurençon         4\n"
            "AV    Benoît Charrier        7\n"
            "AV    Karim Belkacem         5\n"
            "MT    Sébastien Maurel       2\n"
            "Penalty : Benoît Charrier\n"
            "Ne joue pas le HJ\n"
            "\n"
            "Répartition des Points\n"
            "            GB  LB  DF  MT  AV\n"
            "Ss Total     6   5  13  17  12\n"
            "Jeu Dur      2   0   4   2   2\n"
            "Domicile             2   2   2\n"
            "Motivation           3   0   4\n"
            "Total        7   5  22  21  20\n");
}

TEST(MontrerTexte, EmptyOrdersShowElevenEmptyRowsAndNoTaker) {
  TEquipeMatch e;
  e.JoueHJ = 2;  // only 1 means the offside trap
  const std::string texte = texteMatch(e);
  // With every name empty the Nom column shrinks to its title, and each level 0 is right-aligned
  // under Niv.
  EXPECT_TRUE(texte.starts_with("Equipe : \n\nPos.  Nom  Niv.\n" +
                                std::string("              0\n") + "              0\n"))
      << texte;
  EXPECT_NE(texte.find("\nPenalty : \nNe joue pas le HJ\n"), std::string::npos);
  e.JoueHJ = 1;
  EXPECT_NE(texteMatch(e).find("\nJoue le HJ\n"), std::string::npos);
}

// Positions and levels go into slots 1 to 3 only; the other slots keep their defaults.
struct CasGrille {
  const char* quoi;
  std::array<const char*, 3> positions;  // slots 1 to 3
  std::array<std::int32_t, 3> niveaux;
  Points jeuDur, domicile, motivation;
  Totaux sousTotal, total;
};

TEST(MontrerGrille, SubtotalsAndTotalsAsTheSheetComputesThem) {
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  // Hard play gives GB 6 + 3/2 = 7 and LB 0 + (-3)/2 = -1, so halving truncates toward zero; on
  // DF, 12 + 2 + 1 + 1 = 16, while LB takes only 5/2 = 2 and ignores its 9s. In the last case AV
  // reaches 5 × Max and MT reaches -3 × Max - 3, so the sums must be made wider than 32 bits.
  const CasGrille cas[] = {
      {"two GB add up",
       {"GB", "GB", "DF"},
       {5, 3, 4},
       {},
       {},
       {},
       {8, 0, 4, 0, 0},
       {8, 0, 4, 0, 0}},
      {"df and empty count nowhere",
       {"df", "", "MT"},
       {5, 3, 4},
       {},
       {},
       {},
       {0, 0, 0, 4, 0},
       {0, 0, 0, 4, 0}},
      {"hard play halves toward zero on GB and LB",
       {"GB", "LB", "AV"},
       {6, 0, 1},
       {3, -3, 0, 0, 0},
       {},
       {},
       {6, 0, 0, 0, 1},
       {7, -1, 0, 0, 1}},
      {"every bonus adds on DF",
       {"DF", "GB", "GB"},
       {12, 0, 0},
       {0, 5, 2, 0, 0},
       {9, 9, 1, 0, 0},
       {9, 9, 1, 0, 0},
       {0, 0, 12, 0, 0},
       {0, 2, 16, 0, 0}},
      {"no overflow near the 32-bit limits",
       {"AV", "AV", "MT"},
       {Max, Max, -Max - 1},
       {0, 0, 0, -Max - 1, Max},
       {0, 0, 0, -Max - 1, Max},
       {0, 0, 0, 0, Max},
       {0, 0, 0, -Max - 1LL, 2LL * Max},
       {0, 0, 0, -3LL * Max - 3, 5LL * Max}},
  };
  for (const CasGrille& c : cas) {
    TEquipeMatch e;
    for (int i = 1; i <= 3; ++i) {
      e.emplacement(i).Pos.fixer(c.positions[static_cast<std::size_t>(i - 1)]);
      e.emplacement(i).Niv = c.niveaux[static_cast<std::size_t>(i - 1)];
    }
    e.AvJD = c.jeuDur;
    e.AvDom = c.domicile;
    e.AvMot = c.motivation;
    const Repartition r = repartir(e);
    EXPECT_EQ(r.sousTotal, c.sousTotal) << c.quoi;
    EXPECT_EQ(r.total, c.total) << c.quoi;
  }
}

TEST(MontrerJson, TeamFieldsByTheirRecordNamesWithTextsInUtf8) {
  TEquipeIni e;
  // Windows-1252 bytes come out as UTF-8, with the quote, the backslash and the control byte
  // escaped.
  e.NomEquipe.fixer("L\xE9gende \"\\\x01 \x80");
  // A negative cash value and a Dispo of 2 are written as stored, not as the text view's oui or
  // non.
  e.EnCaisse = -5;
  e.PM = 9;
  TJoueur& j = e.emplacement(1);
  j.Nom.fixer("A");
  j.Pos.fixer("GB");
  j.Niv = 6;
  j.Dispo = 2;
  j.JourneesIndispo = 3;
  j.MatchsAV = 7;
  const std::string texte = json(e, &ecrireEquipeIniJson);
  EXPECT_TRUE(texte.starts_with(
      R"({"NomEquipe":"Légende \"\\\u0001 €","EnCaisse":-5,"PV":0,"PM":9,"Joueur":[)"
      R"({"Nom":"A","Pos":"GB","Niv":6,"Age":0,"Dispo":2,"PD":0,"JourneesIndispo":3,"Buts":0,)"
      R"("Matchs":0,"MatchsSt":0,"MatchsLB":0,"MatchsDF":0,"MatchsMT":0,"MatchsAV":7},)"))
      << texte;
  // 19 footballers, slot 20 left out as the sheet leaves it.
  EXPECT_EQ(std::count(texte.begin(), texte.end(), '{'), 1 + NbEffectif);
}

TEST(MontrerJson, OrdersAsTheMatchTeamSheetShowsThem) {
  const std::string texte = json(test::ordresValides(), &ecrireEquipeMatchJson);
  EXPECT_TRUE(texte.starts_with(R"({"NomEquipe":"Olympique de Zoviv","Joueur":[)"
                                R"({"Nom":"Jean-Pierre Bréval","Pos":"GB","Niv":6},)"))
      << texte;
  // AvDom and AvMot carry only DF, MT and AV, as the sheet's grid has no GB or LB cells for them.
  EXPECT_TRUE(texte.ends_with(
      R"({"Nom":"Sébastien Maurel","Pos":"MT","Niv":2}],)"
      R"("TireurPeno":{"Nom":"Benoît Charrier"},"JoueHJ":0,)"
      R"("AvJD":{"GB":2,"LB":0,"DF":4,"MT":2,"AV":2},"AvDom":{"DF":2,"MT":2,"AV":2},)"
      R"("AvMot":{"DF":3,"MT":0,"AV":4},"SsTotal":{"GB":6,"LB":5,"DF":13,"MT":17,"AV":12},)"
      R"("Total":{"GB":7,"LB":5,"DF":22,"MT":21,"AV":20}})"))
      << texte;
}
