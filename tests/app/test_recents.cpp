// Recent files and the folders of the open dialogs, kept from one frame to
// the next in the user's settings (a folder of the test's own).
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>

#include "Cadre.h"
#include "examples/Exemple.h"
#include "platform/Garde.h"
#include "platform/NomSysteme.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// Each test gets a fresh Cadre; the helpers take the frame as a parameter, so a second Tfenzbk
// built inside a test, which reads the same settings, is inspected exactly like c.fenetre.
struct Recents : ::testing::Test {
  Cadre c;

  // Creates the file under the test's folder, making any missing parent folders first; a name of
  // the EquipeIni kind gets the example team's bytes, any other name an empty TEquipeMatch record,
  // so each opens as its kind expects.
  QString fichier(const std::string& nom) const {
    const std::string chemin = c.dossier / nom;
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    if (genreDuNom(nom) == Genre::EquipeIni)
      ecrireFichier(chemin, octets(equipeExemple()));
    else
      ecrireFichier(chemin, octets(TEquipeMatch{}));
    // The path goes back through nomDepuisSysteme so that a name made of raw bytes, as in the
    // Latin-1 test, is compared as the QString the application itself would build.
    return nomDepuisSysteme(QByteArray::fromStdString(chemin));
  }
  // Events are processed after the trigger so that whatever the command queued has run before the
  // test looks at documents, settings or the menu.
  void declencher(Tfenzbk& f, const char* nom) {
    f.commandeNommee(QLatin1String(nom))->trigger();
    traiterEvenements();
  }
  // The submenu is found by object name and sent aboutToShow before its actions are read, so the
  // entries are whatever showing it would produce.
  static QMenu* menu(Tfenzbk& f) {
    auto* m = f.findChild<QMenu*>(QStringLiteral("FichiersRecents1"));
    EXPECT_NE(m, nullptr);
    emit m->aboutToShow();
    return m;
  }
  // Caption and hint of each entry, the clearing entry left out.
  static std::vector<std::pair<QString, QString>> entrees(Tfenzbk& f) {
    std::vector<std::pair<QString, QString>> e;
    for (QAction* a : menu(f)->actions())
      if (!a->isSeparator() && a->objectName() != QLatin1String("EffacerRecents1"))
        e.emplace_back(a->text(), a->statusTip());
    return e;
  }
  // Looks an entry up by its caption; when none matches, a non-fatal failure naming the caption is
  // recorded and nullptr is returned.
  static QAction* entree(Tfenzbk& f, const QString& texte) {
    for (QAction* a : menu(f)->actions())
      if (a->text() == texte) return a;
    ADD_FAILURE() << texte.toStdString();
    return nullptr;
  }
};

}  // namespace

// Submenus are compared by the submenu's object name, other items by the action's, so the
// recent-files submenu sits between the open commands and N1 in one list.
TEST_F(Recents, TheSubmenuStandsAfterTheOpenCommands) {
  auto* fichierMenu = c.fenetre.findChild<QMenu*>(QStringLiteral("Fichier1"));
  QStringList noms;
  for (QAction* a : fichierMenu->actions())
    noms << (a->menu() ? a->menu()->objectName() : a->objectName());
  ASSERT_GE(noms.size(), 5);
  EXPECT_EQ(noms.mid(0, 5), (QStringList{"OuvrirEquipeIni1", "OuvrirCR1", "OuvrirEquipeMatch1",
                                         "FichiersRecents1", "N1"}));
  EXPECT_EQ(menu(c.fenetre)->title(), QStringLiteral("Fichiers récents"));
}

// The files are opened in the order of ouvertures, so j12, opened last, must head the list.
TEST_F(Recents, OpenedFilesAreKeptForTheNextFrameMostRecentFirst) {
  const QString lyon = fichier("equipes/lyon.zbki"), j12 = fichier("ordres/j&12.ord");
  c.plateforme.ouvertures = {lyon, j12};
  declencher(c.fenetre, "OuvrirEquipeIni1");
  declencher(c.fenetre, "OuvrirEquipeMatch1");
  using E = std::vector<std::pair<QString, QString>>;
  // The caption doubles the ampersand, since a single one would mark a shortcut key in a Qt menu;
  // the status tip keeps the full path unchanged.
  EXPECT_EQ(entrees(c.fenetre), (E{{"j&&12.ord", j12}, {"lyon.zbki", lyon}}));

  // Another frame, the same settings: the list, and each dialog in the
  // folder last used for its kind.
  Tfenzbk seconde;
  EXPECT_EQ(entrees(seconde), (E{{"j&&12.ord", j12}, {"lyon.zbki", lyon}}));
  c.plateforme.demandesOuverture.clear();
  for (const char* commande : {"OuvrirEquipeIni1", "OuvrirEquipeMatch1", "OuvrirCR1"})
    declencher(seconde, commande);
  ASSERT_EQ(c.plateforme.demandesOuverture.size(), 3u);
  EXPECT_EQ(c.plateforme.demandesOuverture[0].dossierOuSuffixe,
            QString::fromStdString(c.dossier / "equipes"));
  EXPECT_EQ(c.plateforme.demandesOuverture[1].dossierOuSuffixe,
            QString::fromStdString(c.dossier / "ordres"));
  // OuvrirCR1 was never used to open a file, so its dialog falls back to the home folder.
  EXPECT_EQ(c.plateforme.demandesOuverture[2].dossierOuSuffixe, QDir::homePath());

  // Chosen again, it opens and comes first.
  c.plateforme.modaux = {mrNon};
  entree(seconde, QStringLiteral("lyon.zbki"))->trigger();
  traiterEvenements();
  EXPECT_EQ(seconde.zone()->subWindowList().size(), 1);
  EXPECT_EQ(c.plateforme.fenetresModales, QStringList{"creationequipe"});
  EXPECT_EQ(entrees(seconde), (E{{"lyon.zbki", lyon}, {"j&&12.ord", j12}}));
}

// Nine files are opened into a list that keeps eight, so j1, the oldest, drops out while j9 comes
// first and j2 last.
TEST_F(Recents, AtMostEightAndAVanishedFileIsRemovedByName) {
  QStringList ouverts;
  for (int i = 1; i <= 9; ++i) ouverts << fichier("j" + std::to_string(i) + ".ord");
  c.plateforme.ouvertures = {ouverts.begin(), ouverts.end()};
  for (int i = 0; i < 9; ++i) declencher(c.fenetre, "OuvrirEquipeMatch1");
  auto liste = entrees(c.fenetre);
  ASSERT_EQ(liste.size(), 8u);
  EXPECT_EQ(liste.front().first, "j9.ord");
  EXPECT_EQ(liste.back().first, "j2.ord");

  // ouverts[4] is j5.ord; once it is deleted from disk, choosing it opens no document, shows one
  // message naming the path and leaves seven entries.
  std::filesystem::remove(ouverts[4].toStdString());
  const auto avant = c.documents().size();
  entree(c.fenetre, QStringLiteral("j5.ord"))->trigger();
  traiterEvenements();
  EXPECT_EQ(c.documents().size(), avant);
  EXPECT_EQ(c.plateforme.messages,
            QStringList{"Le fichier " + ouverts[4] +
                        " n'existe plus : il est retiré des fichiers récents."});
  EXPECT_EQ(entrees(c.fenetre).size(), 7u);
  for (const auto& [texte, chemin] : entrees(c.fenetre)) EXPECT_NE(texte, "j5.ord");

  auto* effacer = c.fenetre.findChild<QAction*>(QStringLiteral("EffacerRecents1"));
  ASSERT_NE(effacer, nullptr);
  EXPECT_EQ(effacer->text(), QStringLiteral("Effacer la liste"));
  effacer->trigger();
  EXPECT_TRUE(entrees(c.fenetre).empty());
  // The cleared list is saved in the settings, so a newly built frame finds the clearing entry
  // already disabled.
  EXPECT_FALSE(Tfenzbk().findChild<QAction*>(QStringLiteral("EffacerRecents1"))->isEnabled());
}

// The folder and file names hold a Latin-1 byte, shown as é in the expected caption; the path must
// survive the settings by its bytes and still open.
TEST_F(Recents, ALatin1NameIsKeptByItsBytesAndOpensAgain) {
  ZBK_NOMS_EN_OCTETS();
  const QString ordres = fichier("\xe9quipes/j\xe9.ord");
  c.plateforme.ouvertures = {ordres};
  declencher(c.fenetre, "OuvrirEquipeMatch1");
  ASSERT_EQ(c.documents().size(), 1);

  Tfenzbk seconde;
  using E = std::vector<std::pair<QString, QString>>;
  EXPECT_EQ(entrees(seconde), (E{{"jé.ord", ordres}}));
  c.plateforme.demandesOuverture.clear();
  declencher(seconde, "OuvrirEquipeMatch1");
  ASSERT_EQ(c.plateforme.demandesOuverture.size(), 1u);
  EXPECT_EQ(c.plateforme.demandesOuverture[0].dossierOuSuffixe,
            nomDepuisSysteme(QByteArray::fromStdString(c.dossier / "\xe9quipes")));

  entree(seconde, QStringLiteral("jé.ord"))->trigger();
  traiterEvenements();
  EXPECT_EQ(seconde.zone()->subWindowList().size(), 1);
  EXPECT_TRUE(c.plateforme.messages.isEmpty()) << c.plateforme.messages.join('\n').toStdString();
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty()) << c.plateforme.erreurs.join('\n').toStdString();
}

// Of three reports, a missing one and a folder each raise an error, so only the readable one,
// opened last, enters the list.
TEST_F(Recents, OnlyAReportThatWasReadEntersTheList) {
  std::filesystem::create_directory(c.dossier / "dossier.cr");
  const QString lisible = QString::fromStdString(c.dossier / "j12.cr");
  ecrireFichier(lisible.toStdString(), std::string("Minute 1"));
  const QString absent = QString::fromStdString(c.dossier / "absent.cr");
  c.plateforme.ouvertures = {absent, QString::fromStdString(c.dossier / "dossier.cr"), lisible};
  for (int k = 0; k < 3; ++k) declencher(c.fenetre, "OuvrirCR1");
  EXPECT_EQ(c.plateforme.erreurs.size(), 2);
  using E = std::vector<std::pair<QString, QString>>;
  EXPECT_EQ(entrees(c.fenetre), (E{{"j12.cr", lisible}}));
}

// Each name is opened as a command-line argument inside garde; system files and the test folder
// itself must not reach the list, only the report.
TEST_F(Recents, ANameOfNoKnownKindOpensButNeverEntersTheList) {
  const std::string rapport = c.dossier / "j1.cr";
  ecrireFichier(rapport, std::string("But !\n"));
  const QStringList noms{"/etc/passwd", QString::fromStdString(c.dossier.chemin().generic_string()),
                         "/dev/null", QString::fromStdString(rapport)};
  for (const QString& nom : noms) {
    garde(&c.fenetre, [&] { c.fenetre.ouvrirArguments({nom}); });
    traiterEvenements();
  }
  using E = std::vector<std::pair<QString, QString>>;
  EXPECT_EQ(entrees(c.fenetre), (E{{"j1.cr", QString::fromStdString(rapport)}}))
      << "a name of another kind opens an empty window, and is no recent file";
}
