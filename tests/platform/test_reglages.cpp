// Recent files and the folders of the dialogs, kept in the user's settings.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/Courriel.h"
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
  attendreReglages();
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

// Every write of the settings costs the disk two syncs: opening again the file
// already first, from the folder already kept, writes nothing.
TEST(Reglages, NothingIsWrittenWhenNothingChanges) {
  ReglagesTemporaires r;
  const auto inode = [] {
    struct stat st {};
    return ::stat(cheminReglages().toLocal8Bit().constData(), &st) == 0 ? st.st_ino : 0;
  };
  noterFichierRecent(QStringLiteral("/equipes/j1.ord"));
  noterDossier(Genre::EquipeMatch, QStringLiteral("/equipes/j1.ord"));
  attendreReglages();
  const auto ecrit = inode();
  ASSERT_NE(ecrit, 0u);
  noterFichierRecent(QStringLiteral("/equipes/j1.ord"));
  noterDossier(Genre::EquipeMatch, QStringLiteral("/equipes/j1.ord"));
  attendreReglages();
  EXPECT_EQ(inode(), ecrit) << "the settings file was written again";

  noterFichierRecent(QStringLiteral("/equipes/j2.ord"));
  attendreReglages();
  EXPECT_NE(inode(), ecrit);
  const auto ecrit2 = inode();
  noterDossier(Genre::EquipeMatch, QStringLiteral("/ailleurs/j2.ord"));
  attendreReglages();
  EXPECT_NE(inode(), ecrit2);
  EXPECT_EQ(fichiersRecents(), (QStringList{"/equipes/j2.ord", "/equipes/j1.ord"}));
  EXPECT_EQ(dossierOuverture(Genre::EquipeMatch, {}), QDir::homePath()) << "/ailleurs is gone";
}

TEST(Reglages, ASettingsFileThatIsNoPlainFileIsSetAsideAndTheDefaultsServe) {
  struct Cas {
    const char* quoi;
    std::function<void(const std::string&)> poser;
    const char* avertissement;  // how it begins
    bool renomme;
  };
  const Cas cas[] = {
      {"a FIFO, which would block the start",
       [](const std::string& n) { ASSERT_EQ(::mkfifo(n.c_str(), 0600), 0); },
       "Réglages ignorés : ", false},
      {"a folder", [](const std::string& n) { std::filesystem::create_directory(n); },
       "Réglages ignorés : ", false},
      {"50 MB, which froze every access",
       [](const std::string& n) {
         std::ofstream(n) << "[General]\nfichiersRecents=/a.ord\n";
         std::filesystem::resize_file(n, 50'000'000);
       },
       "Réglages trop volumineux mis de côté : ", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ReglagesTemporaires r;
    const std::string nom = cheminReglages().toStdString();
    std::filesystem::create_directories(std::filesystem::path(nom).parent_path());
    c.poser(nom);
    EXPECT_TRUE(fichiersRecents().isEmpty());
    EXPECT_TRUE(avertissementReglages().startsWith(QString::fromUtf8(c.avertissement)))
        << avertissementReglages().toStdString();
    const QStringList aCote = QDir(r.dossier() + "/zoviv").entryList({"zoviv.conf.illisible-*"});
    EXPECT_EQ(aCote.size(), c.renomme ? 1 : 0);
    if (c.renomme) {
      noterFichierRecent(QStringLiteral("/b.ord"));
      EXPECT_EQ(fichiersRecents(), QStringList{"/b.ord"}) << "a new file, used from now on";
    } else {
      noterFichierRecent(QStringLiteral("/b.ord"));
      struct stat st {};
      ASSERT_EQ(::stat(nom.c_str(), &st), 0);
      EXPECT_FALSE(S_ISREG(st.st_mode)) << "left as it was";
    }
  }
}

TEST(Reglages, ValuesReadAreBounded) {
  ReglagesTemporaires r;
  QStringList liste;
  liste << QStringLiteral("/") + QString(5000, QLatin1Char('x')) << QStringLiteral("/a.ord")
        << QStringLiteral("/a.ord");
  for (int i = 0; i < 20; ++i) liste << QStringLiteral("/j%1.ord").arg(i);
  {
    QSettings s(cheminReglages(), QSettings::IniFormat);
    s.setValue(QStringLiteral("fichiersRecents"), liste);
    s.setValue(QStringLiteral("courriel/maitreDuJeu"), QString(300, QLatin1Char('a')) + "@x.fr");
  }
  const QStringList lus = fichiersRecents();
  ASSERT_EQ(lus.size(), NombreFichiersRecents);
  EXPECT_EQ(lus.mid(0, 3), (QStringList{"/a.ord", "/j0.ord", "/j1.ord"}));
  EXPECT_EQ(adresseMaitreDuJeu(), QString()) << "longer than any mail system takes";
}

TEST(Reglages, ANewSettingsFileAndItsFolderArePrivate) {
  ReglagesTemporaires r;
  noterFichierRecent(QStringLiteral("/a.ord"));
  attendreReglages();
  struct stat st {};
  ASSERT_EQ(::stat((r.dossier() + "/zoviv").toStdString().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(cheminReglages().toStdString().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// The program keeps its settings in memory; another program that writes them
// (a second one started with --nouvelle-fenetre) is read again, and a change
// of this one then keeps what the other wrote.
TEST(Reglages, WhatAnotherProgramWroteIsReadAgainAndKept) {
  ReglagesTemporaires r;
  noterFichierRecent(QStringLiteral("/a.ord"));
  attendreReglages();
  {
    QSettings autre(cheminReglages(), QSettings::IniFormat);
    autre.setValue(QStringLiteral("courriel/maitreDuJeu"), QStringLiteral("mj@exemple.fr"));
    autre.setValue(QStringLiteral("fichiersRecents"), QStringList{"/autre.ord", "/a.ord"});
  }
  EXPECT_EQ(adresseMaitreDuJeu(), QStringLiteral("mj@exemple.fr"));
  EXPECT_EQ(fichiersRecents(), (QStringList{"/autre.ord", "/a.ord"}));
  noterFichierRecent(QStringLiteral("/b.ord"));
  EXPECT_EQ(fichiersRecents(), (QStringList{"/b.ord", "/autre.ord", "/a.ord"}))
      << "read at once, before it is on disk";
  attendreReglages();
  const QSettings relu(cheminReglages(), QSettings::IniFormat);
  EXPECT_EQ(relu.value(QStringLiteral("courriel/maitreDuJeu")).toString(),
            QStringLiteral("mj@exemple.fr"));
  EXPECT_EQ(relu.value(QStringLiteral("fichiersRecents")).toStringList(),
            (QStringList{"/b.ord", "/autre.ord", "/a.ord"}));
}
