// The built program, run as a person runs it: output, batch and exit statuses.
#include <gtest/gtest.h>

#include "Lancement.h"
#include "Ordres.h"
#include "formats/Chargeur.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::ecrireFichier;
using zbk::test::lancerCli;

namespace {

// ZBK_SOURCE_DIR comes from the build, so the example team is read from the source tree.
const std::string EquipeExemple = ZBK_SOURCE_DIR "/examples/zoviv.zbki";

// A folder with a valid orders file, a faulty one, a short one (a team file
// under an orders name) and names of missing and unknown files.
struct Lot {
  DossierTemporaire d;
  std::string valide = d / "valide.ord";
  // An uppercase extension, to show the suffix is recognised whatever its case.
  std::string sansGB = d / "sansgb.ORD";
  std::string court = d / "court.ord";
  std::string absent = d / "absent.ord";
  Lot() {
    TEquipeMatch o = test::ordresValides();
    ecrireFichier(valide, octets(o));
    // Spoiled only after valide is written, so valide keeps the intact orders.
    o.emplacement(1).Pos.fixer("DF");
    ecrireFichier(sansGB, octets(o));
    // A team's bytes under an orders name: reading as orders runs past the end of the file.
    ecrireFichier(court, octets(equipeExemple()));
  }
};

}  // namespace

TEST(Binaire, CheckOfAValidFileSaysOKAndExitsZero) {
  Lot l;
  const auto e = lancerCli({"check", l.valide});
  EXPECT_EQ(e.statut, 0);
  EXPECT_EQ(e.sortie, l.valide + ": OK\n");
  EXPECT_EQ(e.erreurs, "");
  // Naming the same file twice checks it twice and prints two lines.
  const auto avecEquipe = lancerCli({"check", "--team", EquipeExemple, l.valide, l.valide});
  EXPECT_EQ(avecEquipe.statut, 0);
  EXPECT_EQ(avecEquipe.sortie, l.valide + ": OK\n" + l.valide + ": OK\n");
}

TEST(Binaire, UnreadableFilesInTheMiddleOfABatchDoNotStopIt) {
  Lot l;
  // Each file is reported in argument order and the batch runs on, but one failure makes the
  // status 1. lyon.zbki does not exist, yet it is refused as not being an orders file, so the name
  // is judged before any read.
  const auto e = lancerCli({"check", l.valide, l.absent, l.court, l.d / "lyon.zbki", l.valide});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie, l.valide + ": OK\n" + l.absent + ": Fichier introuvable\n" + l.court +
                          ": Lecture au delà de la fin de fichier\n" + l.d / "lyon.zbki" +
                          ": Ce n'est pas un fichier d'ordres (.ord ou .zbk)\n" + l.valide +
                          ": OK\n");
}

TEST(Binaire, CheckReportsProblemsOneLineEachAndExitsOne) {
  Lot l;
  const auto e = lancerCli({"check", l.sansGB, l.valide});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie, l.sansGB + ": Ou vous n'avez pas de GB, ou vous en avez trop!!! Corrigez!\n" +
                          l.valide + ": OK\n");
}

// A file-level problem has null in place of a player.
TEST(Binaire, CheckAsJsonGivesOneObjectPerFile) {
  Lot l;
  const auto e = lancerCli({"check", "--json", l.valide, l.absent});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie,
            R"({"fichier":")" + l.valide +
                R"(","ok":true,"problemes":[]})"
                "\n" +
                R"({"fichier":")" + l.absent +
                R"(","ok":false,"problemes":[{"joueur":null,"message":"Fichier introuvable"}]})"
                "\n");
}

TEST(Binaire, AnUnreadableTeamFileStopsTheCheck) {
  Lot l;
  // The orders are never checked when the team cannot be read: its error is the only line.
  const auto e = lancerCli({"check", "--team", l.d / "perdu.zbki", l.valide});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie, l.d / "perdu.zbki" + ": Fichier introuvable\n");
  // An orders file given as the team is refused for its kind.
  const auto ordres = lancerCli({"check", "--json", "--team", l.valide, l.valide});
  EXPECT_EQ(ordres.statut, 1);
  EXPECT_EQ(ordres.sortie, R"({"fichier":")" + l.valide +
                               R"(","ok":false,"problemes":[{"joueur":null,"message":)" +
                               R"j("Ce n'est pas un fichier d'équipe (.zbki ou .zbi)"}]})j" + "\n");
}

TEST(Binaire, ShowPrintsEachDocumentUnderItsWindowsCaption) {
  Lot l;
  ecrireFichier(l.d / "j12.cr", std::string("But !\r\n"));
  // The missing file goes to standard error while the others still print, and the status is 1. The
  // report's "\r\n" comes out as "\n".
  const auto e = lancerCli({"show", EquipeExemple, l.absent, l.valide, l.d / "j12.cr"});
  EXPECT_EQ(e.statut, 1);
  EXPECT_TRUE(e.sortie.starts_with("Visualisation [zoviv.zbki]\n\nEquipe : Olympique de Zoviv\n"))
      << e.sortie;
  EXPECT_NE(e.sortie.find("\n\nEq. Match [valide.ord]\n\nEquipe : Olympique de Zoviv\n\nPos."),
            std::string::npos);
  EXPECT_TRUE(e.sortie.ends_with("Total        7   5  22  21  20\n\nEquipe [j12.cr]\n\nBut !\n"));
  EXPECT_EQ(e.erreurs, l.absent + ": Fichier introuvable\n");
}

TEST(Binaire, AReportCannotDriveTheTerminalItIsShownOn) {
  Lot l;
  // An escape sequence, a bell, a C1 control; tabs and line ends stay.
  ecrireFichier(l.d / "j13.cr", std::string("\x1b]0;titre\x07"
                                            "But\t!\r\nfin \xc2\x9b"
                                            "2J\n"));
  const auto e = lancerCli({"show", l.d / "j13.cr"});
  EXPECT_EQ(e.statut, 0);
  // ESC, BEL and the two-byte C1 control each become one '?'. The tab stays, and "\r\n" becomes
  // "\n".
  EXPECT_EQ(e.sortie, "Equipe [j13.cr]\n\n?]0;titre?But\t!\nfin ?2J\n");
  // JSON keeps the text whole, its controls escaped.
  const auto j = lancerCli({"show", "--json", l.d / "j13.cr"});
  EXPECT_NE(j.sortie.find(R"("texte":"\u001b]0;titre\u0007But\t!\nfin \u009b2J\n")"),
            std::string::npos)
      << j.sortie;
}

TEST(Binaire, ShowAsJsonGivesOneObjectPerLine) {
  Lot l;
  // With --json, an unreadable file becomes an object on standard output, not an error line, so
  // standard error stays empty.
  const auto e = lancerCli({"show", "--json", l.valide, l.d / "notes.txt", EquipeExemple});
  EXPECT_EQ(e.statut, 1);
  // Positions of the first two line ends, used to cut out the second object.
  const auto ligne1 = e.sortie.find('\n'), ligne2 = e.sortie.find('\n', ligne1 + 1);
  EXPECT_TRUE(
      e.sortie.starts_with(R"({"fichier":")" + l.valide + R"(","genre":"ord","NomEquipe")"));
  EXPECT_EQ(e.sortie.substr(ligne1 + 1, ligne2 - ligne1),
            R"({"fichier":")" + l.d / "notes.txt" +
                R"(","erreur":"Type de document inconnu"})"
                "\n");
  EXPECT_TRUE(e.sortie.substr(ligne2 + 1)
                  .starts_with(R"({"fichier":")" + EquipeExemple +
                               R"(","genre":"zbi","NomEquipe":"Olympique de Zoviv")"));
  EXPECT_TRUE(e.sortie.ends_with("}\n"));
  EXPECT_EQ(e.erreurs, "");
}

TEST(Binaire, NamesWithControlsOrBytesThatAreNotUtf8StayOnOneValidLine) {
  Lot l;
  // Names with a newline, a carriage return, an escape and a byte that is not UTF-8.
  const std::string equipe = l.d / "l\nyon\xE9.zbki", perdu = l.d / "a\rb\x1b.ord";
  ecrireFichier(equipe, octets(equipeExemple()));
  const auto check = lancerCli({"check", perdu, l.valide});
  // Each control in a name is printed as '?', so a report stays one line per file.
  EXPECT_EQ(check.sortie, l.d / "a?b?.ord" + ": Fichier introuvable\n" + l.valide + ": OK\n");
  const auto show = lancerCli({"show", equipe, perdu});
  // The caption keeps only the file's own name, with its non-UTF-8 byte replaced.
  EXPECT_TRUE(show.sortie.starts_with("Visualisation [l?yon\xEF\xBF\xBD.zbki]\n\nEquipe : "))
      << show.sortie;
  EXPECT_EQ(show.erreurs, l.d / "a?b?.ord" + ": Fichier introuvable\n");
}

TEST(Binaire, UsageErrorsExitTwoWithTheUsageOnStandardError) {
  const std::vector<std::vector<std::string>> cas = {{},
                                                     {"check"},
                                                     {"show", "--team", "a.zbki", "a.ord"},
                                                     {"check", "--color", "a.ord"},
                                                     {"lint"}};
  // Every usage error exits 2 with nothing on standard output. The message and the usage go to
  // standard error.
  for (const auto& args : cas) {
    const auto e = lancerCli(args);
    EXPECT_EQ(e.statut, 2);
    EXPECT_EQ(e.sortie, "");
    EXPECT_TRUE(e.erreurs.starts_with("zoviv-cli : ")) << e.erreurs;
    EXPECT_NE(e.erreurs.find("\nUsage :\n"), std::string::npos);
  }
  // Asked-for help goes to standard output and exits 0.
  const auto aide = lancerCli({"--help"});
  EXPECT_EQ(aide.statut, 0);
  EXPECT_TRUE(aide.sortie.starts_with("Usage :\n"));
}

TEST(Binaire, AReportThatCannotBeWrittenIsNoSuccess) {
  Lot l;
  // Output goes to /dev/full, where writes fail, so even a passing check must exit 1 and say so on
  // standard error.
  const auto e = lancerCli({"check", l.valide}, "/dev/full");
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.erreurs, "zoviv-cli : écriture impossible sur la sortie\n");
}
