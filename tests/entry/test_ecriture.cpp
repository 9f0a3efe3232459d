/*
 * Tests EcritEquipeMatch, which writes a match orders record to a file. A successful write holds
 * exactly octets() of the record, reads back equal through LitEquipeMatch, replaces a longer
 * earlier file and leaves no temporary file in the folder. A failed write throws ErreurES whose
 * message names the cause, and the earlier file keeps its bytes; the failures come from a missing
 * folder, /sys, a name whose temporary sibling is too long, and a folder made immutable.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

#include "entry/regles.h"
#include "formats/Chargeur.h"
#include "formats/Erreurs.h"
#include "support/Fichiers.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::ecrireFichier;
using zbk::test::lireFichier;

namespace {

// A small record: one goalkeeper who is also the penalty taker, the offside trap, and ten
// hard-play points.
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
  // 20000 bytes, more than the record, so a file only overwritten in place would keep a tail and
  // fail the byte comparison.
  ecrireFichier(nom, std::vector<unsigned char>(20000, 0x55));
  const TEquipeMatch e = ordres();
  EcritEquipeMatch(e, nom);

  const auto ecrit = lireFichier(nom);
  const auto attendu = octets(e);
  EXPECT_EQ(ecrit, std::vector<unsigned char>(attendu.begin(), attendu.end()));
  TEquipeMatch relu;
  ASSERT_TRUE(LitEquipeMatch(nom, relu));
  EXPECT_EQ(relu, e);
  // The first entry of the folder must be the orders file itself, so no temporary name is left
  // there.
  EXPECT_EQ(std::filesystem::directory_iterator(dossier.chemin())->path(), nom)
      << "no temporary file is left behind";
}

TEST(EcritEquipeMatch, FailuresNameTheCause) {
  DossierTemporaire dossier;
  EXPECT_EQ(echecEcriture(ordres(), dossier / "absent/j12.ord"), "Nom de fichier incorrect");
  // /sys refuses creating a file there, which gives the access-denied message.
  EXPECT_EQ(echecEcriture(ordres(), "/sys/j12.ord"), "Accès au fichier refusé");
}

TEST(EcritEquipeMatch, AFailureLeavesTheEarlierFileAsItWas) {
  DossierTemporaire dossier;
  // The temporary name next to it is too long for the file system.
  const std::string nom = dossier / (std::string(250, 'o') + ".ord");
  const std::vector<unsigned char> ancien(12092, 0x42);
  ecrireFichier(nom, ancien);
  EXPECT_EQ(echecEcriture(ordres(), nom), "Nom de fichier incorrect");
  EXPECT_EQ(lireFichier(nom), ancien);
}

TEST(EcritEquipeMatch, AReadOnlyFolderKeepsTheEarlierFile) {
  DossierTemporaire dossier;
  const std::string nom = dossier / "j12.ord";
  const std::vector<unsigned char> ancien(12092, 0x42);
  ecrireFichier(nom, ancien);
  // Root ignores permission bits; the immutable flag stops it too.
  const int fd = ::open(dossier.chemin().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  int drapeaux = 0;
  // The comma operator adds the immutable flag to the read flags, then sets them; the second ioctl
  // runs only when the first succeeded.
  const bool fige = ::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0 &&
                    (drapeaux |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux) == 0);
  if (!fige) {
    ::close(fd);
    GTEST_SKIP() << "this file system cannot make a folder immutable; "
                    "AFailureLeavesTheEarlierFileAsItWas covers the case";
  }
  const std::string message = echecEcriture(ordres(), nom);
  // The flag is taken off before any check so the temporary folder can still be removed when an
  // expectation fails.
  drapeaux &= ~FS_IMMUTABLE_FL;
  ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux);
  ::close(fd);
  EXPECT_EQ(message, "Accès au fichier refusé");
  EXPECT_EQ(lireFichier(nom), ancien);
}
