// zoviv-cli.exe as a Windows console user runs it: wildcards the shell left
// alone, lists written with CRLF line ends, accented names, UTF-8 output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lancement.h"
#include "Ordres.h"
#include "formats/Chargeur.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::ecrireFichier;
using zbk::test::lancerCli;

namespace {

const std::string MessageGB = "Ou vous n'avez pas de GB, ou vous en avez trop!!! Corrigez!";

struct Lot {
  DossierTemporaire d;
  // An accented name with a space, which the program must expand and open as given.
  std::string valide = d / "Équipe été.ord";
  std::string sansGB = d / "sansgb.ORD";
  std::string autre = d / "notes.txt";
  Lot() {
    TEquipeMatch o = test::ordresValides();
    ecrireFichier(valide, octets(o));
    o.emplacement(1).Pos.fixer("DF");
    ecrireFichier(sansGB, octets(o));
    ecrireFichier(autre, std::string("rien"));
  }
};

}  // namespace

// "*.ord" lists sansgb.ORD before "Équipe été.ord": in byte order 's' comes before the UTF-8 lead
// byte of 'É'. "?" stands for exactly one character.
TEST(CliWindows, WildcardsAreExpandedByTheProgramInNameOrder) {
  Lot l;
  const struct {
    std::string motif;
    std::string sortie;
  } cas[] = {
      {l.d / "*.ord", l.sansGB + ": " + MessageGB + "\n" + l.valide + ": OK\n"},
      {l.d / "sansgb.?RD", l.sansGB + ": " + MessageGB + "\n"},
      // Nothing matches: the pattern is reported as a missing file.
      {l.d / "*.zbk", l.d / "*.zbk" + ": Nom de fichier incorrect\n"},
  };
  for (const auto& c : cas) {
    const auto e = lancerCli({"check", c.motif});
    EXPECT_EQ(e.sortie, c.sortie) << c.motif;
  }
}

TEST(CliWindows, ListsWithCrlfLineEndsNameTheFilesWithoutTheCr) {
  Lot l;
  const std::string liste = l.d / "liste.txt";
  // Both lines end in CR LF and the list ends with an empty line; neither the CR nor the empty
  // line may become a file name.
  ecrireFichier(liste, l.valide + "\r\n" + l.sansGB + "\r\n\r\n");
  const auto e = lancerCli({"check", "--depuis", liste});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie, l.valide + ": OK\n" + l.sansGB + ": " + MessageGB + "\n");
  EXPECT_EQ(e.erreurs, "");
}

TEST(CliWindows, AccentedTextReachesTheConsoleInUtf8) {
  Lot l;
  const auto e = lancerCli({"show", ZBK_SOURCE_DIR "/examples/zoviv.zbki"});
  EXPECT_EQ(e.statut, 0);
  // The accented player name must arrive intact, in UTF-8.
  EXPECT_NE(e.sortie.find("Jean-Pierre Bréval"), std::string::npos) << e.sortie;
  const auto f = lancerCli({"check", l.valide});
  // An accented file name round-trips into the report unchanged.
  EXPECT_EQ(f.sortie, l.valide + ": OK\n");
}
