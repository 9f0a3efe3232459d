// Recent files and the folders of the dialogs, kept in the user's settings.
#include <gtest/gtest.h>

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
#include "platform/brut/NomMax.h"
#include "support/Reglages.h"

using namespace zbk;
using namespace zbk::test;

// Where the example names start: a Windows name has its drive.
#ifdef _WIN32
#define RACINE "C:"
constexpr QSettings::Format FormatReglages = QSettings::NativeFormat;
#else
// With no drive letter, the example names start at "/".
#define RACINE ""
constexpr QSettings::Format FormatReglages = QSettings::IniFormat;
#endif

// Ten names j0 to j9 give j9 down to j2, cut to eight. Noting j3 again moves it to the front and
// drops its old place, giving j3, j9, j8, j7, j6, j5, j4, j2. The list stays at eight, so j2 is
// still last.
TEST(FichiersRecents, MostRecentFirstOnceEachAndNoMoreThanEight) {
  ReglagesTemporaires r;
  EXPECT_TRUE(fichiersRecents().isEmpty());
  for (int i = 0; i < 10; ++i) noterFichierRecent(QStringLiteral(RACINE "/equipes/j%1.ord").arg(i));
  noterFichierRecent(QStringLiteral(RACINE "/equipes/j3.ord"));
  EXPECT_EQ(fichiersRecents(), (QStringList{RACINE "/equipes/j3.ord", RACINE "/equipes/j9.ord",
                                            RACINE "/equipes/j8.ord", RACINE "/equipes/j7.ord",
                                            RACINE "/equipes/j6.ord", RACINE "/equipes/j5.ord",
                                            RACINE "/equipes/j4.ord", RACINE "/equipes/j2.ord"}));
}

TEST(FichiersRecents, OneRemovedOrAllCleared) {
  ReglagesTemporaires r;
  // Noting a, b then c gives c, b, a. Removing b leaves c, a, and the order of the others is kept.
  for (const char* f : {RACINE "/a.zbki", RACINE "/b.ord", RACINE "/c.cr"})
    noterFichierRecent(QString::fromUtf8(f));
  retirerFichierRecent(QStringLiteral(RACINE "/b.ord"));
  EXPECT_EQ(fichiersRecents(), (QStringList{RACINE "/c.cr", RACINE "/a.zbki"}));
  effacerFichiersRecents();
  EXPECT_TRUE(fichiersRecents().isEmpty());
  noterFichierRecent(QStringLiteral(RACINE "/d.ord"));
  EXPECT_EQ(fichiersRecents(), QStringList{RACINE "/d.ord"})
      << "the list starts again after clearing";
}

// The default is given only when it exists. Here defaut exists and "absent" is never created,
// which is why they lead to different results.
TEST(Dossiers, EachKindStartsInItsLastFolderElseTheDefaultElseHome) {
  ReglagesTemporaires r;
  DossierTemporaire defaut, equipes, ordres;
  const auto texte = [](const DossierTemporaire& d) {
    return QString::fromStdString(d.chemin().generic_string());
  };
  const QString absent = texte(defaut) + QStringLiteral("/absent");
  EXPECT_EQ(dossierOuverture(Genre::EquipeIni, texte(defaut)), texte(defaut));
  EXPECT_EQ(dossierOuverture(Genre::EquipeIni, absent), QDir::homePath());

  // A file's path is given, and its folder is what is kept, separately for each kind.
  noterDossier(Genre::EquipeIni, texte(equipes) + QStringLiteral("/lyon.zbki"));
  noterDossier(Genre::EquipeMatch, texte(ordres) + QStringLiteral("/j12.ord"));
  EXPECT_EQ(dossierOuverture(Genre::EquipeIni, absent), texte(equipes));
  EXPECT_EQ(dossierOuverture(Genre::EquipeMatch, absent), texte(ordres));
  EXPECT_EQ(dossierOuverture(Genre::CompteRendu, texte(defaut)), texte(defaut))
      << "a kind not used yet keeps the default";

  // A folder that has gone since is not offered.
  const QString parti = texte(ordres) + QStringLiteral("/parti");
  // The newer note replaces the kept ordres folder. Once that folder is removed, the default is
  // used, not the earlier kept folder.
  ASSERT_TRUE(QDir().mkdir(parti));
  noterDossier(Genre::EquipeMatch, parti + QStringLiteral("/j13.ord"));
  ASSERT_TRUE(QDir().rmdir(parti));
  EXPECT_EQ(dossierOuverture(Genre::EquipeMatch, texte(defaut)), texte(defaut));
}

// The last extension is dropped whatever its case, and "-YYYY-MM-DD.ord" is added in the same
// folder. "mon.equipe.ZBI" keeps "mon.equipe", an empty name gives an empty name, and a bare name
// is placed in the current directory.
TEST(Dossiers, TheOrdersAreProposedBesideTheTeamFileUnderADatedName) {
  struct Cas {
    QString equipe, attendu;
  };
  const QDate jour(2026, 3, 7);
  const Cas cas[] = {
      {RACINE "/home/jo/Zbk/Lyon.zbki", RACINE "/home/jo/Zbk/Lyon-2026-03-07.ord"},
      {RACINE "/home/jo/Mes équipes/mon.equipe.ZBI",
       RACINE "/home/jo/Mes équipes/mon.equipe-2026-03-07.ord"},
      {"", ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(nomOrdresPropose(c.equipe, jour), c.attendu) << c.equipe.toStdString();
  EXPECT_EQ(nomOrdresPropose(QStringLiteral("nantes.zbki"), QDate(2027, 12, 31)),
            QDir::current().filePath(QStringLiteral("nantes-2027-12-31.ord")));
}

// Written raw: an overlong name, a.ord twice, then j0 to j19, which is 23 entries. On reading, the
// overlong name and the second a.ord are dropped and the rest is cut to NombreFichiersRecents, so
// the list starts a.ord, j0, j1.
TEST(Reglages, ValuesReadAreBounded) {
  ReglagesTemporaires r;
  QStringList liste;
  // One byte longer than any name the system can open.
  liste << QStringLiteral("/") + QString(qsizetype(NomSystemeAuPlus), QLatin1Char('x'))
        << QStringLiteral(RACINE "/a.ord") << QStringLiteral(RACINE "/a.ord");
  for (int i = 0; i < 20; ++i) liste << QStringLiteral(RACINE "/j%1.ord").arg(i);
  {
    // The block ends this QSettings so that its values are stored before the program reads them.
    QSettings s(cheminReglages(), FormatReglages);
    s.setValue(QStringLiteral("fichiersRecents"), liste);
    // This makes a 305-character address.
    s.setValue(QStringLiteral("courriel/maitreDuJeu"), QString(300, QLatin1Char('a')) + "@x.fr");
  }
  const QStringList lus = fichiersRecents();
  // ASSERT stops the test here, so mid(0, 3) is checked only on a list of the expected size.
  ASSERT_EQ(lus.size(), NombreFichiersRecents);
  EXPECT_EQ(lus.mid(0, 3), (QStringList{RACINE "/a.ord", RACINE "/j0.ord", RACINE "/j1.ord"}));
  EXPECT_EQ(adresseMaitreDuJeu(), QString()) << "longer than any mail system takes";
}
