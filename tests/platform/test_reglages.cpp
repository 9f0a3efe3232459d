// Recent files and the folders of the dialogs, kept in the user's settings.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>

#include "platform/Dossiers.h"
#include "platform/FichiersRecents.h"
#include "platform/Reglages.h"
#include "support/Reglages.h"

using namespace zbk;
using namespace zbk::test;

TEST(FichiersRecents, MostRecentFirstOnceEachAndNoMoreThanEight) {
  ReglagesTemporaires r;
  EXPECT_TRUE(fichiersRecents().isEmpty());
  for (int i = 0; i < 10; ++i) noterFichierRecent(QStringLiteral("/equipes/j%1.ord").arg(i));
  noterFichierRecent(QStringLiteral("/equipes/j3.ord"));
  EXPECT_EQ(fichiersRecents(), (QStringList{"/equipes/j3.ord", "/equipes/j9.ord", "/equipes/j8.ord",
                                            "/equipes/j7.ord", "/equipes/j6.ord", "/equipes/j5.ord",
                                            "/equipes/j4.ord", "/equipes/j2.ord"}));
}

TEST(FichiersRecents, KeptInTheUsersConfigurationFolderWithFullPaths) {
  ReglagesTemporaires r;
  const QString avant = QDir::currentPath();
  QDir::setCurrent(r.dossier());
  noterFichierRecent(QStringLiteral("lyon.zbki"));
  QDir::setCurrent(avant);
  const QString attendu = r.dossier() + QStringLiteral("/lyon.zbki");
  EXPECT_EQ(fichiersRecents(), QStringList{attendu}) << "a relative name is kept absolute";
  EXPECT_EQ(cheminReglages(), r.dossier() + QStringLiteral("/zoviv/zoviv.conf"));
  QSettings fichier(r.dossier() + QStringLiteral("/zoviv/zoviv.conf"), QSettings::IniFormat);
  EXPECT_EQ(fichier.value(QStringLiteral("fichiersRecents")).toStringList(), QStringList{attendu});
}

TEST(FichiersRecents, OneRemovedOrAllCleared) {
  ReglagesTemporaires r;
  for (const char* f : {"/a.zbki", "/b.ord", "/c.cr"}) noterFichierRecent(QString::fromUtf8(f));
  retirerFichierRecent(QStringLiteral("/b.ord"));
  EXPECT_EQ(fichiersRecents(), (QStringList{"/c.cr", "/a.zbki"}));
  effacerFichiersRecents();
  EXPECT_TRUE(fichiersRecents().isEmpty());
  noterFichierRecent(QStringLiteral("/d.ord"));
  EXPECT_EQ(fichiersRecents(), QStringList{"/d.ord"}) << "the list starts again after clearing";
}

TEST(Dossiers, EachKindStartsInItsLastFolderElseTheDefaultElseHome) {
  ReglagesTemporaires r;
  DossierTemporaire defaut, equipes, ordres;
  const auto texte = [](const DossierTemporaire& d) {
    return QString::fromStdString(d.chemin().string());
  };
  const QString absent = texte(defaut) + QStringLiteral("/absent");
  EXPECT_EQ(dossierOuverture(Genre::EquipeIni, texte(defaut)), texte(defaut));
  EXPECT_EQ(dossierOuverture(Genre::EquipeIni, absent), QDir::homePath());

  noterDossier(Genre::EquipeIni, texte(equipes) + QStringLiteral("/lyon.zbki"));
  noterDossier(Genre::EquipeMatch, texte(ordres) + QStringLiteral("/j12.ord"));
  EXPECT_EQ(dossierOuverture(Genre::EquipeIni, absent), texte(equipes));
  EXPECT_EQ(dossierOuverture(Genre::EquipeMatch, absent), texte(ordres));
  EXPECT_EQ(dossierOuverture(Genre::CompteRendu, texte(defaut)), texte(defaut))
      << "a kind not used yet keeps the default";

  // A folder that has gone since is not offered.
  const QString parti = texte(ordres) + QStringLiteral("/parti");
  ASSERT_TRUE(QDir().mkdir(parti));
  noterDossier(Genre::EquipeMatch, parti + QStringLiteral("/j13.ord"));
  ASSERT_TRUE(QDir().rmdir(parti));
  EXPECT_EQ(dossierOuverture(Genre::EquipeMatch, texte(defaut)), texte(defaut));
}

TEST(Dossiers, TheOrdersAreProposedBesideTheTeamFileUnderADatedName) {
  struct Cas {
    QString equipe, attendu;
  };
  const QDate jour(2026, 3, 7);
  const Cas cas[] = {
      {"/home/jo/Zbk/Lyon.zbki", "/home/jo/Zbk/Lyon-2026-03-07.ord"},
      {"/home/jo/Mes équipes/mon.equipe.ZBI", "/home/jo/Mes équipes/mon.equipe-2026-03-07.ord"},
      {"", ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(nomOrdresPropose(c.equipe, jour), c.attendu) << c.equipe.toStdString();
  EXPECT_EQ(nomOrdresPropose(QStringLiteral("nantes.zbki"), QDate(2027, 12, 31)),
            QDir::current().filePath(QStringLiteral("nantes-2027-12-31.ord")));
}

// Every write of the settings waits for the disk: opening again the file
// already first, from the folder already kept, writes nothing.
TEST(Reglages, NothingIsWrittenWhenNothingChanges) {
  ReglagesTemporaires r;
  const auto inode = [] {
    struct stat st {};
    return ::stat(cheminReglages().toLocal8Bit().constData(), &st) == 0 ? st.st_ino : 0;
  };
  noterFichierRecent(QStringLiteral("/equipes/j1.ord"));
  noterDossier(Genre::EquipeMatch, QStringLiteral("/equipes/j1.ord"));
  const auto ecrit = inode();
  ASSERT_NE(ecrit, 0u);
  noterFichierRecent(QStringLiteral("/equipes/j1.ord"));
  noterDossier(Genre::EquipeMatch, QStringLiteral("/equipes/j1.ord"));
  EXPECT_EQ(inode(), ecrit) << "the settings file was written again";

  noterFichierRecent(QStringLiteral("/equipes/j2.ord"));
  EXPECT_NE(inode(), ecrit);
  const auto ecrit2 = inode();
  noterDossier(Genre::EquipeMatch, QStringLiteral("/ailleurs/j2.ord"));
  EXPECT_NE(inode(), ecrit2);
  EXPECT_EQ(fichiersRecents(), (QStringList{"/equipes/j2.ord", "/equipes/j1.ord"}));
  EXPECT_EQ(dossierOuverture(Genre::EquipeMatch, {}), QDir::homePath()) << "/ailleurs is gone";
}
