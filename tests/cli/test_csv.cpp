// The sheets as CSV, read back by Python's csv module (a parser of its own,
// not ours), as a spreadsheet would take them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Lancement.h"
#include "Ordres.h"
#include "examples/Exemple.h"
#include "formats/Cp1252.h"
#include "formats/Csv.h"
#include "formats/Repartition.h"

using namespace zbk;
using namespace zbk::test;

namespace {

using Lignes = std::vector<std::vector<std::string>>;

// Fields joined by \x1f, records by \x1e.
Lignes lireCsv(const std::string& csv) {
  // The CSV is written to a file so that Python, not our code, parses it.
  DossierTemporaire d;
  ecrireFichier(d / "f.csv", csv);
  const std::string script =
      "import csv,sys\n"
      "r=list(csv.reader(open(sys.argv[1],newline='',encoding='utf-8',errors='strict')))\n"
      "sys.stdout.write('\\x1e'.join('\\x1f'.join(l) for l in r))\n";
  ecrireFichier(d / "lire.py", script);
  const std::string commande = "python3 " + (d / "lire.py") + " " + (d / "f.csv") + " > " +
                               (d / "sortie") + " 2> " + (d / "erreurs");
  // A failed run, such as invalid UTF-8 under errors='strict', is recorded with Python's stderr.
  // The empty result then fails the caller's size ASSERT.
  if (std::system(commande.c_str()) != 0) {
    const auto erreurs = lireFichier(d / "erreurs");
    ADD_FAILURE() << "python3 : " << std::string(erreurs.begin(), erreurs.end());
    return {};
  }
  const auto octets = lireFichier(d / "sortie");
  // Starts with one record holding one empty field. 0x1e opens a new one, 0x1f adds a field and
  // other bytes extend the last field, so "a\x1fb\x1ec" reads as {{a, b}, {c}}.
  Lignes lignes(1);
  lignes.back().emplace_back();
  for (const unsigned char c : octets) {
    if (c == 0x1e) {
      lignes.emplace_back(1);
    } else if (c == 0x1f) {
      lignes.back().emplace_back();
    } else {
      lignes.back().back() += char(c);
    }
  }
  // An empty record reads as no field at all.
  for (auto& l : lignes)
    if (l.size() == 1 && l[0].empty()) l.clear();
  return lignes;
}

// Names are held in CP1252, while the CSV is UTF-8.
std::string utf8(const ShortString& s) {
  return cp1252VersUtf8(s.texte());
}

}  // namespace

TEST(Csv, TheExampleTeamReadsBackWithItsColumnsWordsAndNumbers) {
  const TEquipeIni e = equipeExemple();
  const std::string csv = csvEquipe(e);
  EXPECT_NE(csv.find("\r\n"), std::string::npos);  // RFC 4180 line ends
  const Lignes l = lireCsv(csv);
  // A header row, then one row for each of the NbEffectif slots of the example team.
  ASSERT_EQ(l.size(), 1u + NbEffectif);
  EXPECT_EQ(l[0], (std::vector<std::string>{"Pos.", "Nom", "Niv.", "Age", "Buts", "PD", "Dispo",
                                            "Match", "St", "LB", "DF", "MT", "AV"}));
  for (int i = 1; i <= NbEffectif; ++i) {
    const TJoueur& j = e.emplacement(i);
    const std::vector<std::string> attendu{
        utf8(j.Pos),
        utf8(j.Nom),
        std::to_string(j.Niv),
        std::to_string(j.Age),
        std::to_string(j.Buts),
        std::to_string(j.PD),
        j.Dispo == 1 ? "Disponible" : "Indisponible (" + std::to_string(j.JourneesIndispo) + ")",
        std::to_string(j.Matchs),
        std::to_string(j.MatchsSt),
        std::to_string(j.MatchsLB),
        std::to_string(j.MatchsDF),
        std::to_string(j.MatchsMT),
        std::to_string(j.MatchsAV)};
    EXPECT_EQ(l[std::size_t(i)], attendu) << i;
  }
  EXPECT_EQ(l[14][6], "Indisponible (3)");  // Gaël Le Goff
}

TEST(Csv, NamesWithCommasQuotesAndLineEndsStayOneField) {
  TEquipeIni e;
  const char* noms[] = {"Le \"Roc\", Dupont", "Jean,Marc", "\"", "Deux\r\nlignes", "Zo\xE9"};
  for (int i = 0; i < 5; ++i) {
    e.emplacement(i + 1).Nom.fixer(noms[i]);
    // A negative level must keep its sign in the field.
    e.emplacement(i + 1).Niv = -3;
  }
  const Lignes l = lireCsv(csvEquipe(e));
  ASSERT_EQ(l.size(), 6u);  // unnamed slots are no footballers
  for (int i = 0; i < 5; ++i) {
    // Each of the five named rows keeps all 13 fields, so no comma or line end in a name split it.
    ASSERT_EQ(l[std::size_t(i) + 1].size(), 13u) << i;
    EXPECT_EQ(l[std::size_t(i) + 1][1], cp1252VersUtf8(noms[i]));
    EXPECT_EQ(l[std::size_t(i) + 1][2], "-3");
  }
}

TEST(Csv, OrdersGiveTheElevenThenThePointsGrid) {
  const TEquipeMatch o = ordresValides();
  const Lignes l = lireCsv(csvEquipeMatch(o));
  // The header, the eleven starters, one blank record, the grid's head and its five rows.
  ASSERT_EQ(l.size(), 1u + NbTitulaires + 1 + 1 + 5);
  EXPECT_EQ(l[0], (std::vector<std::string>{"Pos.", "Nom", "Niv."}));
  for (int i = 1; i <= NbTitulaires; ++i) {
    const TJoueur& j = o.emplacement(i);
    EXPECT_EQ(l[std::size_t(i)],
              (std::vector<std::string>{utf8(j.Pos), utf8(j.Nom), std::to_string(j.Niv)}));
  }
  EXPECT_TRUE(l[12].empty());
  EXPECT_EQ(l[13],
            (std::vector<std::string>{"Répartition des Points", "GB", "LB", "DF", "MT", "AV"}));
  const Repartition r = repartir(o);
  // Builds an expected grid row. Rows that do not apply to the back line leave GB and LB blank, so
  // Domicile reads {"Domicile", "", "", DF, MT, AV}.
  const auto rangee = [](const char* tete, const Totaux& t, bool arrieres) {
    std::vector<std::string> v{tete};
    for (std::size_t k = 0; k < t.size(); ++k)
      v.push_back(k < 2 && !arrieres ? "" : std::to_string(t[k]));
    return v;
  };
  EXPECT_EQ(l[14], rangee("Ss Total", r.sousTotal, true));
  EXPECT_EQ(l[15], rangee("Jeu Dur", r.jeuDur, true));
  EXPECT_EQ(l[16], rangee("Domicile", r.domicile, false));
  EXPECT_EQ(l[17], rangee("Motivation", r.motivation, false));
  EXPECT_EQ(l[18], rangee("Total", r.total, true));
  // The same totals as the text sheet's last grid line.
  EXPECT_EQ(l[18], (std::vector<std::string>{"Total", "7", "5", "22", "21", "20"}));
}

TEST(Csv, TheCommandLineWritesTheSheetsAndRefusesAReport) {
  DossierTemporaire d;
  ecrireFichier(d / "zoviv.zbki", octets(equipeExemple()));
  ecrireFichier(d / "j12.ord", octets(ordresValides()));
  ecrireFichier(d / "j12.cr", std::string("Minute 1"));

  const Execution e = lancerCli({"show", "--csv", d / "zoviv.zbki", d / "j12.ord"});
  EXPECT_EQ(e.statut, 0) << e.erreurs;
  // Two sheets are joined by one blank CSV record.
  EXPECT_EQ(e.sortie, csvEquipe(equipeExemple()) + "\r\n" + csvEquipeMatch(ordresValides()));

  const Execution rapport = lancerCli({"show", "--csv", d / "j12.cr"});
  // A report has no CSV form: it is refused with status 1 and an error line.
  EXPECT_EQ(rapport.statut, 1);
  EXPECT_EQ(rapport.erreurs, (d / "j12.cr") + ": un compte rendu n'a pas de forme CSV\n");
  // --csv with --json, or with check, is a usage error and exits 2.
  for (const std::vector<std::string>& a :
       {std::vector<std::string>{"show", "--csv", "--json", d / "j12.ord"},
        std::vector<std::string>{"check", "--csv", d / "j12.ord"}})
    EXPECT_EQ(lancerCli(a).statut, 2) << a[1];
}
