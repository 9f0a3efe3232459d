// The drafts' store: one file per team file, under the data folder of the
// environment, written whole or not at all, never read when it is not a
// small regular file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <atomic>
#include <filesystem>
#include <optional>

#include "formats/Erreurs.h"
#include "platform/Brouillons.h"
#include "support/Fichiers.h"

using namespace zbk;
using test::DossierTemporaire;

namespace {

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

// The data folder points into a temporary folder for each test.
class Magasin : public ::testing::Test {
 protected:
  void SetUp() override {
    ancien_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(q(donnees_ / "share")));
  }
  void TearDown() override { qputenv("XDG_DATA_HOME", ancien_); }

  DossierTemporaire donnees_;
  DossierTemporaire equipes_;
  QByteArray ancien_;
};

}  // namespace

TEST_F(Magasin, OneDraftPerTeamFileWhateverItsName) {
  test::ecrireFichier(equipes_ / "a.zbki", std::string("a"));
  test::ecrireFichier(equipes_ / "b.zbki", std::string("b"));
  std::filesystem::create_symlink(equipes_ / "a.zbki", equipes_ / "lien.zbki");

  const QString a = brouillons::cheminPour(q(equipes_ / "a.zbki"));
  EXPECT_TRUE(a.startsWith(q(donnees_ / "share/")));
  EXPECT_TRUE(a.startsWith(brouillons::dossier() + QLatin1Char('/')));
  EXPECT_EQ(brouillons::cheminPour(q(equipes_ / "lien.zbki")), a);
  EXPECT_EQ(brouillons::cheminPour(q(equipes_ / "sous/../a.zbki")), a);
  EXPECT_NE(brouillons::cheminPour(q(equipes_ / "b.zbki")), a);
  // A team file that is gone still names its draft, to be found and refused.
  EXPECT_EQ(brouillons::cheminPour(q(equipes_ / "parti.zbki")),
            brouillons::cheminPour(q(equipes_ / "parti.zbki")));
}

TEST_F(Magasin, WrittenReadListedAndDeleted) {
  EXPECT_TRUE(brouillons::tous().isEmpty()) << "no folder yet";
  const QString a = brouillons::cheminPour(q(equipes_ / "a.zbki"));
  const QString b = brouillons::cheminPour(q(equipes_ / "b.zbki"));
  const brouillons::Image image{1, 2, 3, 0, 255};
  brouillons::ecrire(a, image);  // creates the folder
  brouillons::ecrire(b, {9});
  brouillons::ecrire(a, {4, 5});  // replaces
  test::ecrireFichier(brouillons::dossier().toStdString() + "/autre.txt", std::string("x"));

  QStringList attendus{a, b};
  attendus.sort();
  EXPECT_EQ(brouillons::tous(), attendus);
  EXPECT_EQ(brouillons::lire(a), (brouillons::Image{4, 5}));
  EXPECT_EQ(QDir(brouillons::dossier()).entryList(QDir::Files).size(), 3) << "no temporary left";

  brouillons::supprimer(a);
  EXPECT_EQ(brouillons::tous(), QStringList{b});
  EXPECT_FALSE(brouillons::lire(a).has_value());
}

TEST_F(Magasin, WhatIsNotASmallRegularFileIsNotRead) {
  const std::string d = brouillons::dossier().toStdString();
  std::filesystem::create_directories(d);
  const std::string fifo = d + "/fifo.brouillon";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(brouillons::lire(q(fifo)).has_value()) << "and it did not block";
  std::filesystem::create_directory(d + "/dossier.brouillon");
  EXPECT_FALSE(brouillons::lire(q(d + "/dossier.brouillon")).has_value());
  test::ecrireFichier(d + "/gros.brouillon",
                      std::vector<char>(static_cast<std::size_t>(brouillons::TailleMax) + 1, 'x'));
  EXPECT_FALSE(brouillons::lire(q(d + "/gros.brouillon")).has_value());
  test::ecrireFichier(d + "/juste.brouillon",
                      std::vector<char>(static_cast<std::size_t>(brouillons::TailleMax), 'x'));
  EXPECT_EQ(brouillons::lire(q(d + "/juste.brouillon"))->size(),
            static_cast<std::size_t>(brouillons::TailleMax));
  EXPECT_EQ(brouillons::tous().size(), 2) << "folders and FIFOs are no drafts";
}

TEST_F(Magasin, AFailedWriteLeavesTheEarlierDraft) {
  const QString a = brouillons::cheminPour(q(equipes_ / "a.zbki"));
  brouillons::ecrire(a, {1, 2, 3});
  const std::string f = a.toStdString();
  ASSERT_EQ(std::system(("chattr +i '" + f + "' 2>/dev/null").c_str()), 0)
      << "chattr +i is needed to refuse writing as root";
  EXPECT_THROW(brouillons::ecrire(a, {7}), ErreurES);
  std::system(("chattr -i '" + f + "'").c_str());
  EXPECT_EQ(brouillons::lire(a), (brouillons::Image{1, 2, 3}));

  // A data folder that cannot be made at all.
  qputenv("XDG_DATA_HOME", "/proc/zoviv");
  EXPECT_THROW(brouillons::ecrire(brouillons::cheminPour(q(equipes_ / "a.zbki")), {1}), ErreurES);
}

// Written off the interface: the last image asked wins, a removal drops
// what was still to come, a failure comes back with its reason.
TEST_F(Magasin, DraftsWrittenLaterKeepTheLastImageAndTheOrderOfRemovals) {
  const QString a = brouillons::cheminPour(q(equipes_ / "a.zbki"));
  const QString b = brouillons::cheminPour(q(equipes_ / "b.zbki"));
  std::atomic<int> reussis = 0;
  const auto compter = [&](std::optional<std::string> raison) {
    if (!raison) ++reussis;
  };
  for (std::uint8_t k = 0; k < 50; ++k) brouillons::ecrireBientot(a, {k, 1}, compter);
  brouillons::ecrireBientot(b, {9}, compter);
  EXPECT_EQ(brouillons::lire(a), (brouillons::Image{49, 1})) << "reading waits for the writes";
  EXPECT_EQ(brouillons::lire(b), (brouillons::Image{9}));
  EXPECT_GE(reussis.load(), 2);
  EXPECT_LE(reussis.load(), 51);

  for (std::uint8_t k = 0; k < 20; ++k) brouillons::ecrireBientot(a, {k}, nullptr);
  brouillons::supprimer(a);
  brouillons::attendre();
  EXPECT_FALSE(QFile::exists(a)) << "no write asked before the removal comes after it";

  brouillons::ecrire(a, {1, 2, 3});
  const std::string f = a.toStdString();
  ASSERT_EQ(std::system(("chattr +i '" + f + "' 2>/dev/null").c_str()), 0)
      << "chattr +i is needed to refuse writing as root";
  std::optional<std::string> raison;
  brouillons::ecrireBientot(a, {7}, [&](std::optional<std::string> r) { raison = std::move(r); });
  brouillons::attendre();
  std::system(("chattr -i '" + f + "'").c_str());
  ASSERT_TRUE(raison.has_value());
  EXPECT_FALSE(raison->empty());
  EXPECT_EQ(brouillons::lire(a), (brouillons::Image{1, 2, 3}));
}

TEST_F(Magasin, ANewDraftAndItsFoldersArePrivateAnOlderDraftKeepsItsMode) {
  const QString a = brouillons::cheminPour(q(equipes_ / "a.zbki"));
  brouillons::ecrire(a, {1, 2, 3});
  struct stat st {};
  for (const std::string& dossier : {donnees_ / "share", brouillons::dossier().toStdString()}) {
    ASSERT_EQ(::stat(dossier.c_str(), &st), 0) << dossier;
    EXPECT_EQ(st.st_mode & 0777, 0700u) << dossier;
  }
  ASSERT_EQ(::stat(a.toStdString().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::chmod(a.toStdString().c_str(), 0640), 0);
  brouillons::ecrire(a, {4, 5});
  ASSERT_EQ(::stat(a.toStdString().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "an existing draft is left as it is";
}

TEST_F(Magasin, AHeldDraftIsSharedInsideTheProgramAndLetGoWithTheLastHolder) {
  test::ecrireFichier(equipes_ / "a.zbki", std::string("a"));
  const QString equipe = q(equipes_ / "a.zbki");
  {
    brouillons::Prise premiere = brouillons::prendre(equipe);
    brouillons::Prise seconde = brouillons::prendre(equipe);
    EXPECT_EQ(premiere.chemin(), brouillons::cheminPour(equipe));
    EXPECT_EQ(seconde.chemin(), premiere.chemin()) << "entries of one program share it";
    EXPECT_FALSE(premiere.ailleurs());
    EXPECT_FALSE(brouillons::tenuAilleurs(premiere.chemin()));
  }
  EXPECT_TRUE(QDir(brouillons::dossier()).entryList(QDir::Files).isEmpty())
      << "no lock left behind";
}
