// The drafts' store: one file per team file, under the application's data
// folder, written whole or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <atomic>
#include <filesystem>
#include <optional>

#include "Magasin.h"
#include "entry/Fige.h"
#include "formats/Erreurs.h"
#include "platform/Brouillons.h"
#include "support/Fichiers.h"

using namespace zbk;
using test::Magasin;
using test::q;

TEST_F(Magasin, WrittenReadListedAndDeleted) {
  // Before any write the drafts' folder does not exist, and listing it gives an empty list.
  EXPECT_TRUE(brouillons::tous().isEmpty()) << "no folder yet";
  const QString a = brouillons::cheminPour(q(equipes_ / "a.zbki"));
  const QString b = brouillons::cheminPour(q(equipes_ / "b.zbki"));
  const brouillons::Image image{1, 2, 3, 0, 255};
  brouillons::ecrire(a, image);  // creates the folder
  brouillons::ecrire(b, {9});
  brouillons::ecrire(a, {4, 5});  // replaces
  // No draft path names this file, so the listing must leave it out, while the plain file count
  // below includes it.
  test::ecrireFichier(brouillons::dossier().toStdString() + "/autre.txt", std::string("x"));

  QStringList attendus{a, b};
  attendus.sort();
  EXPECT_EQ(brouillons::tous(), attendus);
  EXPECT_EQ(brouillons::lire(a), (brouillons::Image{4, 5}));
  // The three files are the two drafts and autre.txt, so replacing a's draft left nothing else
  // behind.
  EXPECT_EQ(QDir(brouillons::dossier()).entryList(QDir::Files).size(), 3) << "no temporary left";

  brouillons::supprimer(a);
  EXPECT_EQ(brouillons::tous(), QStringList{b});
  EXPECT_FALSE(brouillons::lire(a).has_value());
}

TEST_F(Magasin, AFailedWriteLeavesTheEarlierDraft) {
  const QString a = brouillons::cheminPour(q(equipes_ / "a.zbki"));
  brouillons::ecrire(a, {1, 2, 3});
  {
    test::FichierFige fige(a.toStdString());
    ASSERT_TRUE(fige.fige()) << "this file system cannot refuse writing to root";
    // The frozen draft refuses the write, and the failure must come back as ErreurES.
    EXPECT_THROW(brouillons::ecrire(a, {7}), ErreurES);
  }
  EXPECT_EQ(brouillons::lire(a), (brouillons::Image{1, 2, 3}));
  EXPECT_EQ(QDir(brouillons::dossier()).entryList(QDir::Files).size(), 1) << "no temporary left";
}

// Written off the interface: the last image asked wins, a removal drops
// what was still to come, a failure comes back with its reason.
TEST_F(Magasin, DraftsWrittenLaterKeepTheLastImageAndTheOrderOfRemovals) {
  const QString a = brouillons::cheminPour(q(equipes_ / "a.zbki"));
  const QString b = brouillons::cheminPour(q(equipes_ / "b.zbki"));
  // Atomic, so the count stays sound if the callbacks run on another thread than the test's.
  std::atomic<int> reussis = 0;
  const auto compter = [&](std::optional<std::string> raison) {
    if (!raison) ++reussis;
  };
  // Only the last image for a must land, and earlier ones may be dropped. Success is therefore
  // counted at least for the last of a and for b, giving 2, and at most once per request, giving
  // 51.
  for (std::uint8_t k = 0; k < 50; ++k) brouillons::ecrireBientot(a, {k, 1}, compter);
  brouillons::ecrireBientot(b, {9}, compter);
  EXPECT_EQ(brouillons::lire(a), (brouillons::Image{49, 1})) << "reading waits for the writes";
  EXPECT_EQ(brouillons::lire(b), (brouillons::Image{9}));
  EXPECT_GE(reussis.load(), 2);
  EXPECT_LE(reussis.load(), 51);

  for (std::uint8_t k = 0; k < 20; ++k) brouillons::ecrireBientot(a, {k}, nullptr);
  brouillons::supprimer(a);
  // attendre drains the queue, so the check sees the final state: the removal, asked after all
  // twenty writes, must win.
  brouillons::attendre();
  EXPECT_FALSE(QFile::exists(a)) << "no write asked before the removal comes after it";

  brouillons::ecrire(a, {1, 2, 3});
  std::optional<std::string> raison;
  {
    test::FichierFige fige(a.toStdString());
    ASSERT_TRUE(fige.fige()) << "this file system cannot refuse writing to root";
    brouillons::ecrireBientot(a, {7}, [&](std::optional<std::string> r) { raison = std::move(r); });
    // Waiting inside the scope makes the queued write meet the frozen file; the callback must then
    // get a non-empty reason instead of nullopt.
    brouillons::attendre();
  }
  ASSERT_TRUE(raison.has_value());
  EXPECT_FALSE(raison->empty());
  EXPECT_EQ(brouillons::lire(a), (brouillons::Image{1, 2, 3}));
}

TEST_F(Magasin, AHeldDraftIsSharedInsideTheProgramAndLetGoWithTheLastHolder) {
  test::ecrireFichier(equipes_ / "a.zbki", std::string("a"));
  const QString equipe = q(equipes_ / "a.zbki");
  {
    brouillons::Prise premiere = brouillons::prendre(equipe);
    brouillons::Prise seconde = brouillons::prendre(equipe);
    EXPECT_EQ(premiere.chemin(), brouillons::cheminPour(equipe));
    // Both holds name the same draft, and neither reports that another program holds it.
    EXPECT_EQ(seconde.chemin(), premiere.chemin()) << "entries of one program share it";
    EXPECT_FALSE(premiere.ailleurs());
    EXPECT_FALSE(brouillons::tenuAilleurs(premiere.chemin()));
  }
#ifdef _WIN32
  // The lock file stays on Windows (removing one that another program may be
  // opening would let two programs hold the draft): no draft, and free.
  EXPECT_TRUE(brouillons::tous().isEmpty());
  EXPECT_FALSE(brouillons::tenuAilleurs(brouillons::cheminPour(equipe)));
#else
  // Outside Windows the lock goes away with the last Prise, so the folder is left without any
  // file.
  EXPECT_TRUE(QDir(brouillons::dossier()).entryList(QDir::Files).isEmpty())
      << "no lock left behind";
#endif
}
