// Whole seasons: names from a list or standard input, folders walked, bytes
// after the record, the version.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Lancement.h"
#include "Ordres.h"
#include "formats/Chargeur.h"
#include "zbk/Version.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::ecrireFichier;
using zbk::test::lancerCli;

namespace {

// Compared byte for byte with the checker's report for orders with no goalkeeper or too many.
const std::string MessageGB = "Ou vous n'avez pas de GB, ou vous en avez trop!!! Corrigez!";

// Three orders files: valid, without a goalkeeper, and valid with 5 bytes
// after the record.
struct Saison {
  DossierTemporaire d;
  std::string valide = d / "valide.ord";
  std::string sansGB = d / "sansgb.ord";
  std::string long_ = d / "long.ord";
  // sansGB reuses the valid orders with slot 1 moved from GB to DF, so its report is the
  // goalkeeper message alone.
  Saison() {
    TEquipeMatch o = test::ordresValides();
    const auto image = octets(o);
    ecrireFichier(valide, image);
    std::vector<unsigned char> plus(image.begin(), image.end());
    // Five bytes after the record make check report the extra length instead of OK.
    plus.insert(plus.end(), {'f', 'i', 'n', '\r', '\n'});
    ecrireFichier(long_, plus);
    o.emplacement(1).Pos.fixer("DF");
    ecrireFichier(sansGB, octets(o));
  }
  // The report line(s) check gives for each of the three.
  std::string attendu(std::size_t i) const {
    // Index i cycles valid, sansGB, long_ in the same order as nom(i); for i = 4 both give sansGB.
    switch (i % 3) {
      case 0: return valide + ": OK\n";
      case 1: return sansGB + ": " + MessageGB + "\n";
      default: return long_ + ": Le fichier contient 5 octets après l'enregistrement\n";
    }
  }
  const std::string& nom(std::size_t i) const {
    return i % 3 == 0 ? valide : i % 3 == 1 ? sansGB : long_;
  }
};

std::vector<std::string> lignes(const std::string& texte) {
  std::vector<std::string> l;
  std::istringstream flux(texte);
  for (std::string ligne; std::getline(flux, ligne);) l.push_back(ligne);
  return l;
}

}  // namespace

TEST(Saison, AHundredThousandNamesFromStandardInputAreCheckedInTheirOrder) {
  Saison s;
  const std::size_t nombre = 100000;
  const std::string liste = s.d / "liste";
  {
    std::ofstream f(liste);
    for (std::size_t i = 0; i < nombre; ++i) {
      f << s.nom(i) << '\n';
      if (i == 500) f << '\n';  // an empty line names nothing
    }
  }
  // "-" reads the list from standard input; the status is 1 because some files fail, yet nothing
  // reaches the error stream.
  const auto e = lancerCli({"check", "--depuis", "-"}, "", liste);
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.erreurs, "");
  const auto l = lignes(e.sortie);
  // The empty line after name 500 adds no report, so the count still equals nombre.
  ASSERT_EQ(l.size(), nombre);
  std::size_t fausses = 0;
  for (std::size_t i = 0; i < nombre; ++i)
    if (l[i] + '\n' != s.attendu(i) && ++fausses < 5) ADD_FAILURE() << i << ": " << l[i];
  EXPECT_EQ(fausses, 0u);
}

TEST(Saison, NulSeparatedNamesMayHoldNewlinesAndCommandLineNamesComeFirst) {
  Saison s;
  // A name holding a newline can only travel in a NUL-separated list.
  const std::string etrange = s.d / "deux\nlignes.ord";
  std::filesystem::copy_file(s.valide, etrange);
  const std::string liste = s.d / "liste0";
  {
    std::ofstream f(liste, std::ios::binary);
    f << etrange << '\0' << s.sansGB << '\0' << s.long_;  // no separator after the last
  }
  // The command-line name is reported first, then the list's names in order; the newline inside a
  // name is shown as a question mark.
  const auto e = lancerCli({"check", "-0", "--depuis", liste, s.valide});
  EXPECT_EQ(e.statut, 1);
  EXPECT_EQ(e.sortie, s.attendu(0) + s.d / "deux?lignes.ord: OK\n" + s.attendu(1) + s.attendu(2));

  // Without -0 the same list is two lines: the first name cut at its
  // newline, then a line whose NUL bytes no file name can hold.
  const auto sansNul = lancerCli({"check", "--depuis=" + liste});
  EXPECT_EQ(sansNul.statut, 1);
  // Cut at its newline, ".../deux" lacks an .ord or .zbk ending; the rest, with its NULs shown as
  // question marks, is refused as a name.
  EXPECT_EQ(sansNul.sortie, s.d / "deux: Ce n'est pas un fichier d'ordres (.ord ou .zbk)\n" +
                                "lignes.ord?" + s.sansGB + "?" + s.long_ +
                                ": Nom de fichier incorrect\n");
}

TEST(Saison, AFolderIsWalkedInNameOrderForTheFilesEachCommandTakes) {
  Saison s;
  namespace fs = std::filesystem;
  // The tree mixes files check takes, whatever the case of the ending, with files it skips, an
  // empty folder and a symlink looping back to the root.
  const fs::path racine = s.d.chemin() / "saison";
  fs::create_directories(racine / "a" / "b");
  fs::create_directories(racine / "vide");
  fs::copy_file(s.valide, racine / "z.zbk");
  fs::copy_file(s.sansGB, racine / "a" / "x.ord");
  fs::copy_file(s.valide, racine / "a" / "b" / "y.ORD");
  fs::copy_file(ZBK_SOURCE_DIR "/examples/zoviv.zbki", racine / "a" / "equipe.zbki");
  ecrireFichier((racine / "notes.txt").string(), std::string("rien"));
  ecrireFichier((racine / "j1.cr").string(), std::string("But !\n"));
  fs::create_directory_symlink(racine, racine / "a" / "boucle");  // not followed
  const std::string r = racine.string();

  const auto check = lancerCli({"check", r + "/"});
  EXPECT_EQ(check.statut, 1);
  // Reports follow name order across depths; equipe.zbki, notes.txt and j1.cr are not checked.
  EXPECT_EQ(check.sortie,
            r + "/a/b/y.ORD: OK\n" + r + "/a/x.ord: " + MessageGB + "\n" + r + "/z.zbk: OK\n");

  // The same folder named in a list, beside a file: the same files.
  const std::string liste = s.d / "liste";
  ecrireFichier(liste, s.valide + "\n" + r + "\n");
  const auto depuis = lancerCli({"check", "--depuis", liste});
  // The folder line in the list expands to the same reports as walking the folder directly, after
  // the file named before it.
  EXPECT_EQ(depuis.sortie, s.attendu(0) + check.sortie);

  // show takes every kind of document it knows.
  const auto show = lancerCli({"show", "--json", r});
  EXPECT_EQ(show.statut, 0) << show.erreurs;
  std::vector<std::string> fichiers;
  for (const auto& l : lignes(show.sortie)) {
    // Each JSON line's first string value is the file path: the text from after the first :" up to
    // the next quote.
    const auto debut = l.find(":\"") + 2;
    fichiers.push_back(l.substr(debut, l.find('"', debut) - debut));
  }
  // show also takes the team file and j1.cr, but still not notes.txt.
  EXPECT_EQ(fichiers, (std::vector<std::string>{r + "/a/b/y.ORD", r + "/a/equipe.zbki",
                                                r + "/a/x.ord", r + "/j1.cr", r + "/z.zbk"}));
}

TEST(Saison, AListThatCannotBeReadIsReportedLikeAFile) {
  Saison s;
  // A missing list is reported on standard output like a missing file, after the command-line
  // file.
  const auto absente = lancerCli({"check", "--depuis", s.d / "absente", s.valide});
  EXPECT_EQ(absente.statut, 1);
  EXPECT_EQ(absente.sortie, s.attendu(0) + s.d / "absente: Fichier introuvable\n");
  // A folder given as a list goes to the error stream instead, with the access-refused message.
  const auto dossier = lancerCli({"show", "--depuis", s.d.chemin().string()});
  EXPECT_EQ(dossier.statut, 1);
  EXPECT_EQ(dossier.erreurs, s.d.chemin().string() + ": Accès au fichier refusé\n");
}

TEST(Saison, BytesAfterTheRecordAreToldBeforeTheRulesAndInJson) {
  Saison s;
  TEquipeMatch o = test::ordresValides();
  o.emplacement(1).Pos.fixer("DF");
  const auto image = octets(o);
  std::vector<unsigned char> plus(image.begin(), image.end());
  plus.resize(plus.size() + 12092);  // a second record glued on
  ecrireFichier(s.d / "double.ord", plus);
  const auto e = lancerCli({"check", s.d / "double.ord"});
  // The extra-bytes message comes before the goalkeeper one, and both are reported.
  EXPECT_EQ(e.sortie,
            s.d / "double.ord: Le fichier contient 12092 octets après l'enregistrement\n" +
                s.d / "double.ord: " + MessageGB + "\n");
  const auto json = lancerCli({"check", "--json", s.long_});
  EXPECT_EQ(json.statut, 1);
  // The extra-bytes problem belongs to no slot, so its joueur is null.
  EXPECT_EQ(json.sortie, R"({"fichier":")" + s.long_ +
                             R"(","ok":false,"problemes":[{"joueur":null,"message":)"
                             R"("Le fichier contient 5 octets après l'enregistrement"}]})"
                             "\n");
}

TEST(Saison, VersionComesFromTheBuild) {
  const auto e = lancerCli({"--version"});
  EXPECT_EQ(e.statut, 0);
  // VersionProgramme comes from zbk/Version.h, so this test follows any version change with no
  // edit.
  EXPECT_EQ(e.sortie, std::string("zoviv-cli ") + VersionProgramme + "\n");
  EXPECT_EQ(e.erreurs, "");
}

TEST(Saison, ANameTooLongIsToldAndSkippedAndAListWithoutEndEndsInBoundedMemory) {
  Saison s;
  const std::string liste = s.d / "liste";
  ecrireFichier(liste, std::string(100000, 'x') + "\n" + s.valide + "\n");
  const auto sautee = lancerCli({"check", "--depuis", liste});
  EXPECT_EQ(sautee.statut, 1);
  // The 100000-character line is reported by its first 60 characters and an ellipsis, then
  // checking goes on with the next name.
  EXPECT_EQ(sautee.sortie, std::string(60, 'x') + "…: nom trop long\n" + s.attendu(0));

  // An empty list gives the memory reading that the two endless cases are measured against.
  const auto repere = lancerCli({"check", "--depuis", "/dev/null"});
  struct Cas {
    std::vector<std::string> arguments;
    std::string sortie;
  };
  // Without -0 the endless NUL bytes form one name, cut to 60 question marks; with -0 they yield
  // only empty names, and the list is abandoned.
  const Cas cas[] = {
      {{"check", "--depuis", "/dev/zero"}, std::string(60, '?') + "…: nom trop long\n"},
      {{"check", "-0", "--depuis", "/dev/zero"},
       "/dev/zero: aucun nom lisible : liste abandonnée\n"},
  };
  for (const Cas& c : cas) {
    const auto e = lancerCli(c.arguments);
    EXPECT_EQ(e.statut, 1) << c.arguments[1];
    EXPECT_EQ(e.sortie, c.sortie);
    // Growth over the baseline must stay under 4 MiB even though the list never ends.
    EXPECT_LT(e.memoireKio - repere.memoireKio, 4 * 1024) << "constant memory, not the list's";
  }
}
