/*
 * Checks EcritEquipeMatch, which writes a set of orders to a file. It must write the whole record
 * and replace a longer earlier file, give an I/O message naming the cause of each failure, and
 * leave the old file whole when the disk fills. A file in a locked folder must still be written in
 * place. ordres() builds a small record, and echecEcriture turns the thrown ErreurES into its text
 * so that each case compares a string.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "entry/Fige.h"
#include "formats/Chargeur.h"
#include "formats/Erreurs.h"
#include "rules/regles.h"
#include "support/Fichiers.h"

using namespace zbk;
using zbk::test::DossierFige;
using zbk::test::DossierTemporaire;
using zbk::test::ecrireFichier;
using zbk::test::lireFichier;

namespace {

TEquipeMatch ordres() {
  TEquipeMatch e;
  NetEquipeMatch(e);
  e.NomEquipe.fixer("Zoviv");
  e.emplacement(1).Nom.fixer("Durand");
  e.emplacement(1).Pos.fixer("GB");
  e.TireurPeno = e.emplacement(1);
  e.JoueHJ = 1;
  e.AvJD = {2, 0, 3, 3, 2};
  return e;
}

// The I/O message of a failed write, or "" when it succeeded.
std::string echecEcriture(const TEquipeMatch& e, const std::string& nom) {
  try {
    EcritEquipeMatch(e, nom);
  } catch (const ErreurES& err) {
    return err.what();
  }
  return "";
}

}  // namespace

TEST(EcritEquipeMatch, WritesTheWholeRecordAndReplacesAnEarlierFile) {
  DossierTemporaire dossier;
  const std::string nom = dossier / "j12.ord";
  // The earlier file is 20000 bytes, so comparing the whole file proves it was also cut to the
  // record's length.
  ecrireFichier(nom, std::vector<unsigned char>(20000, 0x55));
  const TEquipeMatch e = ordres();
  EcritEquipeMatch(e, nom);

  const auto ecrit = lireFichier(nom);
  const auto attendu = octets(e);
  EXPECT_EQ(ecrit, std::vector<unsigned char>(attendu.begin(), attendu.end()));
  TEquipeMatch relu;
  ASSERT_TRUE(LitEquipeMatch(nom, relu));
  EXPECT_EQ(relu, e);
  // The folder's first entry is the written file; nothing was left beside it.
  EXPECT_EQ(std::filesystem::directory_iterator(dossier.chemin())->path(), nom)
      << "no temporary file is left behind";
}

TEST(EcritEquipeMatch, FailuresNameTheCause) {
  DossierTemporaire dossier;
  // A missing parent folder and a folder that cannot be written give different messages.
  EXPECT_EQ(echecEcriture(ordres(), dossier / "absent/j12.ord"), "Nom de fichier incorrect");
  EXPECT_EQ(echecEcriture(ordres(), "/sys/j12.ord"), "Accès au fichier refusé");
}

TEST(EcritEquipeMatch, AFailureLeavesTheEarlierFileAsItWas) {
  DossierTemporaire dossier;
  const std::string nom = dossier / "j12.ord";
  const std::vector<unsigned char> ancien(12092, 0x42);
  ecrireFichier(nom, ancien);
  // The write stops half-way, as on a full disk: files may not pass 8 KiB.
  rlimit avant{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &avant), 0);
  // SIGXFSZ is ignored so that passing the limit makes the write fail instead of killing the test.
  const auto signal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = avant;
  limite.rlim_cur = 8192;
  // The earlier file is 12092 bytes, already over 8192, but the limit applies only to writing, so
  // it can still be read afterwards.
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
  const std::string message = echecEcriture(ordres(), nom);
  ::setrlimit(RLIMIT_FSIZE, &avant);
  ::signal(SIGXFSZ, signal);
  EXPECT_EQ(message, "Disque plein");
  EXPECT_EQ(lireFichier(nom), ancien);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.chemin()), {}), 1)
      << "no temporary left";
}

TEST(EcritEquipeMatch, ALockedFolderWithAWritableFileIsWrittenInPlace) {
  DossierTemporaire dossier;
  const std::string nom = dossier / "j12.ord";
  ecrireFichier(nom, std::vector<unsigned char>(12092, 0x42));
  std::string message;
  {
    DossierFige fige(dossier.chemin());
    ASSERT_TRUE(fige.fige()) << "this file system cannot make a folder immutable";
    // The message is taken while the folder is locked, where no new file can be made beside the
    // old one.
    message = echecEcriture(ordres(), nom);
  }
  EXPECT_EQ(message, "");
  TEquipeMatch relu;
  ASSERT_TRUE(LitEquipeMatch(nom, relu));
  EXPECT_EQ(relu, ordres());
}
