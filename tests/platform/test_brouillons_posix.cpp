// The drafts' store on Linux: the data folder of the environment, a draft
// reached through a symbolic link, what is not a small regular file, modes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <filesystem>

#include "Magasin.h"
#include "formats/Erreurs.h"
#include "platform/Brouillons.h"
#include "support/Fichiers.h"

using namespace zbk;
using test::Magasin;
using test::q;

TEST_F(Magasin, OneDraftPerTeamFileWhateverItsName) {
  test::ecrireFichier(equipes_ / "a.zbki", std::string("a"));
  test::ecrireFichier(equipes_ / "b.zbki", std::string("b"));
  std::filesystem::create_symlink(equipes_ / "a.zbki", equipes_ / "lien.zbki");

  const QString a = brouillons::cheminPour(q(equipes_ / "a.zbki"));
  // Magasin points XDG_DATA_HOME at donnees_/share, so the draft must lie inside that folder.
  EXPECT_TRUE(a.startsWith(q(donnees_ / "share/")));
  EXPECT_TRUE(a.startsWith(brouillons::dossier() + QLatin1Char('/')));
  // A symbolic link and a path through sous/.. both lead to the draft of a.zbki, so one team file
  // never gets two drafts.
  EXPECT_EQ(brouillons::cheminPour(q(equipes_ / "lien.zbki")), a);
  EXPECT_EQ(brouillons::cheminPour(q(equipes_ / "sous/../a.zbki")), a);
  EXPECT_NE(brouillons::cheminPour(q(equipes_ / "b.zbki")), a);
  // A team file that is gone still names its draft, to be found and refused.
  EXPECT_EQ(brouillons::cheminPour(q(equipes_ / "parti.zbki")),
            brouillons::cheminPour(q(equipes_ / "parti.zbki")));
}

TEST_F(Magasin, WhatIsNotASmallRegularFileIsNotRead) {
  const std::string d = brouillons::dossier().toStdString();
  std::filesystem::create_directories(d);
  const std::string fifo = d + "/fifo.brouillon";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for reading waits for a writer, so lire must refuse it without opening it that
  // way.
  EXPECT_FALSE(brouillons::lire(q(fifo)).has_value()) << "and it did not block";
  std::filesystem::create_directory(d + "/dossier.brouillon");
  EXPECT_FALSE(brouillons::lire(q(d + "/dossier.brouillon")).has_value());
  test::ecrireFichier(d + "/gros.brouillon",
                      std::vector<char>(static_cast<std::size_t>(brouillons::TailleMax) + 1, 'x'));
  EXPECT_FALSE(brouillons::lire(q(d + "/gros.brouillon")).has_value());
  // TailleMax is inclusive: one byte more is refused, while exactly TailleMax bytes are read
  // whole.
  test::ecrireFichier(d + "/juste.brouillon",
                      std::vector<char>(static_cast<std::size_t>(brouillons::TailleMax), 'x'));
  EXPECT_EQ(brouillons::lire(q(d + "/juste.brouillon"))->size(),
            static_cast<std::size_t>(brouillons::TailleMax));
  // The two counted are gros and juste: the listing keeps the oversized regular file even though
  // lire refuses it.
  EXPECT_EQ(brouillons::tous().size(), 2) << "folders and FIFOs are no drafts";
}

TEST_F(Magasin, ADataFolderThatCannotBeMadeFailsTheWrite) {
  // No folder can be created under /proc, so making the drafts' folder fails and ecrire throws.
  qputenv("XDG_DATA_HOME", "/proc/zoviv");
  EXPECT_THROW(brouillons::ecrire(brouillons::cheminPour(q(equipes_ / "a.zbki")), {1}), ErreurES);
}

TEST_F(Magasin, ANewDraftAndItsFoldersArePrivateAnOlderDraftKeepsItsMode) {
  const QString a = brouillons::cheminPour(q(equipes_ / "a.zbki"));
  brouillons::ecrire(a, {1, 2, 3});
  struct stat st {};
  // Both new folders, share and the drafts' own, must be open to their owner only.
  for (const std::string& dossier : {donnees_ / "share", brouillons::dossier().toStdString()}) {
    ASSERT_EQ(::stat(dossier.c_str(), &st), 0) << dossier;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << dossier;
  }
  ASSERT_EQ(::stat(a.toStdString().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // After the mode is set to 0640, a second write of the same draft must not put it back to 0600.
  ASSERT_EQ(::chmod(a.toStdString().c_str(), 0640), 0);
  brouillons::ecrire(a, {4, 5});
  ASSERT_EQ(::stat(a.toStdString().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "an existing draft is left as it is";
}
