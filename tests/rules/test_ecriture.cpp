#include <gtest/gtest.h>

#include <filesystem>

#include "entry/Fige.h"
#include "rules/regles.h"
#include "formats/Chargeur.h"
#include "formats/Erreurs.h"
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
  ecrireFichier(nom, std::vector<unsigned char>(20000, 0x55));
  const TEquipeMatch e = ordres();
  EcritEquipeMatch(e, nom);

  const auto ecrit = lireFichier(nom);
  const auto attendu = octets(e);
  EXPECT_EQ(ecrit, std::vector<unsigned char>(attendu.begin(), attendu.end()));
  TEquipeMatch relu;
  ASSERT_TRUE(LitEquipeMatch(nom, relu));
  EXPECT_EQ(relu, e);
  EXPECT_EQ(std::filesystem::directory_iterator(dossier.chemin())->path(), nom)
      << "no temporary file is left behind";
}

TEST(EcritEquipeMatch, FailuresNameTheCause) {
  DossierTemporaire dossier;
  EXPECT_EQ(echecEcriture(ordres(), dossier / "absent/j12.ord"), "Nom de fichier incorrect");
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
  std::string message;
  {
    DossierFige fige(dossier.chemin());
    if (!fige.fige())
      GTEST_SKIP() << "this file system cannot make a folder immutable; "
                      "AFailureLeavesTheEarlierFileAsItWas covers the case";
    message = echecEcriture(ordres(), nom);
  }
  EXPECT_EQ(message, "Accès au fichier refusé");
  EXPECT_EQ(lireFichier(nom), ancien);
}
