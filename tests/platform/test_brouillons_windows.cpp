// The drafts' store on Windows: under the user's local application data
// (not the roaming one, which may follow the user to other machines), one
// draft for a team file whatever the case of its name.
#include <gtest/gtest.h>
#include <shlobj.h>
#include <windows.h>

#include <QDir>

#include "Magasin.h"
#include "platform/Brouillons.h"
#include "support/Fichiers.h"

using namespace zbk;
using test::Magasin;
using test::q;

namespace {

QString dossierConnu(REFKNOWNFOLDERID id) {
  PWSTR chemin = nullptr;
  if (::SHGetKnownFolderPath(id, 0, nullptr, &chemin) != S_OK) return {};
  const QString texte = QDir::fromNativeSeparators(QString::fromWCharArray(chemin));
  ::CoTaskMemFree(chemin);
  return texte;
}

}  // namespace

TEST_F(Magasin, DraftsLiveInTheLocalApplicationDataFolder) {
  const QString local = dossierConnu(FOLDERID_LocalAppData);
  ASSERT_FALSE(local.isEmpty());
  EXPECT_TRUE(brouillons::dossier().startsWith(local + QLatin1Char('/'), Qt::CaseInsensitive))
      << brouillons::dossier().toStdString() << " is not under " << local.toStdString();
  const QString itinerant = dossierConnu(FOLDERID_RoamingAppData);
  EXPECT_FALSE(brouillons::dossier().startsWith(itinerant + QLatin1Char('/'), Qt::CaseInsensitive));
}

TEST_F(Magasin, OneDraftPerTeamFileWhateverTheCaseOfItsName) {
  test::ecrireFichier(equipes_ / "Équipe.zbki", std::string("a"));
  const QString a = brouillons::cheminPour(q(equipes_ / "Équipe.zbki"));
  EXPECT_EQ(brouillons::cheminPour(q(equipes_ / "éQUIPE.ZBKI")), a);
  EXPECT_EQ(brouillons::cheminPour(q(equipes_ / "sous\\..\\Équipe.zbki")), a);
  EXPECT_NE(brouillons::cheminPour(q(equipes_ / "autre.zbki")), a);
  brouillons::ecrire(a, {1, 2});
  EXPECT_EQ(brouillons::lire(brouillons::cheminPour(q(equipes_ / "ÉQUIPE.zbki"))),
            (brouillons::Image{1, 2}));
}
