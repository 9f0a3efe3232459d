// Finding the team file of a set of orders in the orders' folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "formats/Recherche.h"
#include "formats/Records.h"
#include "support/Fichiers.h"

using namespace zbk;
using test::DossierTemporaire;

namespace {

void equipe(const std::string& chemin, const std::string& nom,
            std::size_t taille = TEquipeIni::Taille) {
  TEquipeIni e;
  e.NomEquipe.fixer(nom);
  auto image = octets(e);
  std::vector<std::uint8_t> o(image.begin(), image.end());
  o.resize(taille, 0);
  test::ecrireFichier(chemin, o);
}

// The names as paths, which compare whatever the separators (Windows has two).
std::vector<std::filesystem::path> chemins(const std::vector<std::string>& noms) {
  std::vector<std::filesystem::path> c;
  for (const std::string& n : noms) c.push_back(test::cheminFlux(n));
  return c;
}

}  // namespace

TEST(Recherche, KeepsOnlyTeamFilesOfThatName) {
  DossierTemporaire d;
  equipe(d / "a.zbki", "Zoviv");
  equipe(d / "B.ZBI", "Zoviv");             // case of the extension does not count
  equipe(d / "autre.zbki", "Zoviv FC");     // another team
  equipe(d / "zoviv.zbk", "Zoviv");         // orders, not a team
  equipe(d / "court.zbki", "Zoviv", 100);   // too short to read
  equipe(d / "long.zbki", "Zoviv", 20000);  // read as its first record
  std::filesystem::create_directory(d / "dossier.zbki");
  const std::string ordres = d / "j12.ord";
  EXPECT_EQ(chemins(equipesNommees(ordres, "Zoviv")),
            chemins({d / "B.ZBI", d / "a.zbki", d / "long.zbki"}));
  EXPECT_EQ(equipesNommees(ordres, "zoviv"), std::vector<std::string>{})
      << "names compared exactly";
  EXPECT_EQ(equipesNommees(d / "absent/j12.ord", "Zoviv"), std::vector<std::string>{});
}

TEST(Recherche, OnlyTheOrdersFolderIsSearched) {
  DossierTemporaire d;
  std::filesystem::create_directory(d / "sous");
  equipe(d / "sous/equipe.zbki", "Zoviv");
  EXPECT_TRUE(equipesNommees(d / "j12.ord", "Zoviv").empty());
  EXPECT_EQ(chemins(equipesNommees(d / "sous/j12.ord", "Zoviv")),
            chemins({d / "sous/equipe.zbki"}));
}
