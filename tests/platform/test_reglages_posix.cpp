// The settings file on Linux: where it is, written only when something
// changes, set aside when it is no plain file, private, read again when
// another program wrote it.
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

// The current directory is switched only while the relative name is noted and is restored before
// reading. The stored entry must therefore already carry r.dossier(), which stands in as the
// user's configuration folder.
TEST(FichiersRecents, KeptInTheUsersConfigurationFolderWithFullPaths) {
  ReglagesTemporaires r;
  const QString avant = QDir::currentPath();
  QDir::setCurrent(r.dossier());
  noterFichierRecent(QStringLiteral("lyon.zbki"));
  QDir::setCurrent(avant);
  const QString attendu = r.dossier() + QStringLiteral("/lyon.zbki");
  EXPECT_EQ(fichiersRecents(), QStringList{attendu}) << "a relative name is kept absolute";
  EXPECT_EQ(cheminReglages(), r.dossier() + QStringLiteral("/zoviv/zoviv.conf"));
  // Writes to disk are deferred, so this waits before the file is read directly, or it might not
  // yet hold the entry.
  attendreReglages();
  QSettings fichier(r.dossier() + QStringLiteral("/zoviv/zoviv.conf"), QSettings::IniFormat);
  EXPECT_EQ(fichier.value(QStringLiteral("fichiersRecents")).toStringList(), QStringList{attendu});
}

// Every write of the settings costs the disk two syncs: opening again the file
// already first, from the folder already kept, writes nothing.
TEST(Reglages, NothingIsWrittenWhenNothingChanges) {
  ReglagesTemporaires r;
  // Gives 0 when the file is missing. A new inode after a change shows the file was replaced by a
  // fresh write, and an unchanged inode shows nothing was written.
  const auto inode = [] {
    struct stat st {};
    return ::stat(cheminReglages().toLocal8Bit().constData(), &st) == 0 ? st.st_ino : 0;
  };
  noterFichierRecent(QStringLiteral("/equipes/j1.ord"));
  noterDossier(Genre::EquipeMatch, QStringLiteral("/equipes/j1.ord"));
  attendreReglages();
  const auto ecrit = inode();
  ASSERT_NE(ecrit, 0u);
  // The same file already first and the same folder already kept change nothing, so no write is
  // expected.
  noterFichierRecent(QStringLiteral("/equipes/j1.ord"));
  noterDossier(Genre::EquipeMatch, QStringLiteral("/equipes/j1.ord"));
  attendreReglages();
  EXPECT_EQ(inode(), ecrit) << "the settings file was written again";

  noterFichierRecent(QStringLiteral("/equipes/j2.ord"));
  attendreReglages();
  EXPECT_NE(inode(), ecrit);
  const auto ecrit2 = inode();
  // Only the folder changes here, and that alone is enough to cause a write.
  noterDossier(Genre::EquipeMatch, QStringLiteral("/ailleurs/j2.ord"));
  attendreReglages();
  EXPECT_NE(inode(), ecrit2);
  EXPECT_EQ(fichiersRecents(), (QStringList{"/equipes/j2.ord", "/equipes/j1.ord"}));
  // /ailleurs does not exist and the default is empty, so the home folder is given.
  EXPECT_EQ(dossierOuverture(Genre::EquipeMatch, {}), QDir::homePath()) << "/ailleurs is gone";
}

// A FIFO or a folder is left in place with an "ignored" warning. An oversized file is renamed to
// zoviv.conf.illisible-* with its own warning. In every case the defaults serve.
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
         // The file begins with a valid entry, so it is refused for its size alone. resize_file
         // then pads it with zeros to 50,000,000 bytes.
         std::ofstream(n) << "[General]\nfichiersRecents=/a.ord\n";
         std::filesystem::resize_file(n, 50'000'000);
       },
       "Réglages trop volumineux mis de côté : ", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ReglagesTemporaires r;
    const std::string nom = cheminReglages().toStdString();
    // The parent folder must exist before the FIFO, folder or file can be placed at the settings
    // path.
    std::filesystem::create_directories(std::filesystem::path(nom).parent_path());
    c.poser(nom);
    // Empty even though the big file held /a.ord, because its content is not read.
    EXPECT_TRUE(fichiersRecents().isEmpty());
    EXPECT_TRUE(avertissementReglages().startsWith(QString::fromUtf8(c.avertissement)))
        << avertissementReglages().toStdString();
    const QStringList aCote = QDir(r.dossier() + "/zoviv").entryList({"zoviv.conf.illisible-*"});
    EXPECT_EQ(aCote.size(), c.renomme ? 1 : 0);
    // After a rename, the next note creates a new file. Otherwise noting still works in memory,
    // but the object on disk is not replaced.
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

TEST(Reglages, ANewSettingsFileAndItsFolderArePrivate) {
  ReglagesTemporaires r;
  noterFichierRecent(QStringLiteral("/a.ord"));
  attendreReglages();
  struct stat st {};
  ASSERT_EQ(::stat((r.dossier() + "/zoviv").toStdString().c_str(), &st), 0);
  // The mask 0777 keeps the permission bits and drops the file-type bits.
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
    // A second QSettings on the same file plays the other program. Closing the block stores its
    // values.
    QSettings autre(cheminReglages(), QSettings::IniFormat);
    autre.setValue(QStringLiteral("courriel/maitreDuJeu"), QStringLiteral("mj@exemple.fr"));
    autre.setValue(QStringLiteral("fichiersRecents"), QStringList{"/autre.ord", "/a.ord"});
  }
  // These values come from the file without restarting, which shows a change on disk is noticed.
  EXPECT_EQ(adresseMaitreDuJeu(), QStringLiteral("mj@exemple.fr"));
  EXPECT_EQ(fichiersRecents(), (QStringList{"/autre.ord", "/a.ord"}));
  // The new note goes on top of the list the other program wrote, not on top of this program's
  // older in-memory list.
  noterFichierRecent(QStringLiteral("/b.ord"));
  EXPECT_EQ(fichiersRecents(), (QStringList{"/b.ord", "/autre.ord", "/a.ord"}))
      << "read at once, before it is on disk";
  attendreReglages();
  // The address written by the other program survives this program's later write, so the write
  // merges with the file rather than overwriting it with the old memory.
  const QSettings relu(cheminReglages(), QSettings::IniFormat);
  EXPECT_EQ(relu.value(QStringLiteral("courriel/maitreDuJeu")).toString(),
            QStringLiteral("mj@exemple.fr"));
  EXPECT_EQ(relu.value(QStringLiteral("fichiersRecents")).toStringList(),
            (QStringList{"/b.ord", "/autre.ord", "/a.ord"}));
}
