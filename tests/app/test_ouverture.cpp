// Opening by names, as at start-up, for files dropped or handed over by a
// second start.
#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

#include "Cadre.h"
#include "entry/saisieJ.h"
#include "examples/Exemple.h"
#include "platform/NomSysteme.h"
#include "views/VisuaJ.h"
#include "views/visua.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// Each test gets a fresh Cadre whose window is already shown; the helpers below either create real
// files or only name paths that do not exist.
struct Ouverture : ::testing::Test {
  Cadre c;

  // Writes a file whose content follows the kind genreDuNom reads from the name: match-team bytes,
  // team bytes, or a line of plain text.
  QString fichier(const std::string& nom) const {
    const std::string chemin = c.dossier / nom;
    // Creates the parent folders so nested names such as "Mes Documents/j 1.ord" can be written.
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    if (genreDuNom(nom) == Genre::EquipeMatch)
      ecrireFichier(chemin, octets(TEquipeMatch{}));
    else if (genreDuNom(nom) == Genre::EquipeIni)
      ecrireFichier(chemin, octets(equipeExemple()));
    else
      ecrireFichier(chemin, std::string("But !\n"));
    // The name goes back through nomDepuisSysteme, so a Latin-1 byte path comes out as the QString
    // the program itself would see.
    return nomDepuisSysteme(QByteArray::fromStdString(chemin));
  }
  // Builds the path only, creating nothing.
  QString absent(const std::string& nom) const { return QString::fromStdString(c.dossier / nom); }
  Ouverture() { c.fenetre.show(); }
  void ouvrir(const QStringList& noms) {
    c.fenetre.ouvrirArguments(noms);
    // Lets the queued work of the opening finish before the checks run.
    traiterEvenements();
  }
};

}  // namespace

TEST_F(Ouverture, EachNameOpensInOrderAndTheMissingOnesAreToldInOneBox) {
  const QString ordres = fichier("j12.ord"), rapport = fichier("x.cr");
  // Two existing names with two missing ones between them: only the existing ones open, in the
  // order given.
  ouvrir({ordres, absent("perdu.zbki"), rapport, absent("autre.cr")});
  EXPECT_EQ(c.legendes(), (QStringList{"Eq. Match [j12.ord]", "Equipe [x.cr]"}));
  // Both missing names share one message, one per line under the heading.
  EXPECT_EQ(c.plateforme.erreurs, (QStringList{"Fichier introuvable.\n" + absent("perdu.zbki") +
                                               "\n" + absent("autre.cr")}));
  // No modal window is asked for here.
  EXPECT_TRUE(c.plateforme.fenetresModales.isEmpty());
}

TEST_F(Ouverture, AThousandMissingNamesGiveOneBoxOfReadableSize) {
  QStringList noms;
  for (int i = 0; i < 1000; ++i) noms << absent("perdu" + std::to_string(i) + ".ord");
  // That makes 1001 missing names, the last one over 5000 characters long.
  noms << absent(std::string(5000, 'x') + ".ord");
  ouvrir(noms);
  ASSERT_EQ(c.plateforme.erreurs.size(), 1);
  const QStringList lignes = c.plateforme.erreurs[0].split(QLatin1Char('\n'));
  EXPECT_EQ(lignes.first(), QStringLiteral("Fichier introuvable."));
  // Only the first 20 names are listed.
  EXPECT_EQ(lignes.mid(1, 20), noms.mid(0, 20));
  // The rest are counted: 1001 names minus the 20 listed gives 981.
  EXPECT_EQ(lignes.last(), QStringLiteral("… et 981 autres"));
}

TEST_F(Ouverture, TheJoinedNameComesFirstWhenItExists) {
  const QString joint = fichier("Mes Documents/j 1.ord");
  fichier("j.ord");  // also a name of the split
  // The split gives pieces of the one path; the joined path exists, so it is opened as a single
  // file and none of the pieces is reported.
  ouvrir(joint.split(QLatin1Char(' ')));
  EXPECT_EQ(c.legendes(), QStringList{"Eq. Match [j 1.ord]"});
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty());
}

TEST_F(Ouverture, OnlyTheFirstTeamFileAsksForAnEntry) {
  const QString lyon = fichier("lyon.zbki"), nantes = fichier("nantes.zbi");
  const QString ordres = fichier("j12.ord");
  // One round answers Oui to the entry question and the other Non.
  for (int reponse : {int(mrOui), int(mrNon)}) {
    SCOPED_TRACE(reponse);
    // Each round starts with no windows and no modal windows recorded.
    c.fenetre.zone()->closeAllSubWindows();
    traiterEvenements();
    c.plateforme.fenetresModales.clear();
    c.plateforme.modaux = {reponse};
    ouvrir({ordres, lyon, nantes});
    // Two team files are opened, yet the question is asked only once.
    EXPECT_EQ(c.plateforme.fenetresModales, QStringList{"creationequipe"});
    QStringList attendu{"Eq. Match [j12.ord]", "Visualisation [lyon.zbki]"};
    if (reponse == mrOui) attendu << "Saisie Equipe [lyon.zbki]";
    attendu << "Visualisation [nantes.zbi]";
    EXPECT_EQ(c.legendes(), attendu);
    // Only an entry's start arranges windows: its sheet and itself side by
    // side, in front; without it, the sheets open maximised as ever.
    const auto d = c.documents();
    if (reponse == mrOui) {
      // d[1] is lyon's sheet and d[2] its entry: the two share a top edge, the sheet lies to the
      // left, and the entry is active.
      EXPECT_FALSE(d[1]->isMaximized());
      EXPECT_EQ(d[1]->geometry().top(), d[2]->geometry().top());
      EXPECT_LT(d[1]->geometry().right(), d[2]->geometry().left());
      EXPECT_EQ(c.fenetre.zone()->activeSubWindow(), d[2]);
    } else {
      EXPECT_TRUE(d.back()->isMaximized());
    }
  }
}

TEST_F(Ouverture, ALatin1NameOpensAndItsCaptionReadsAsMeant) {
  ZBK_NOMS_EN_OCTETS();
  const QString equipe = fichier("\xe9quipe.zbki");
  // The QString maps back to the exact bytes that were written on disk.
  ASSERT_EQ(nomVersSysteme(equipe), QByteArray::fromStdString(c.dossier / "\xe9quipe.zbki"));
  c.plateforme.modaux = {mrOui};
  ouvrir({equipe});
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty()) << c.plateforme.erreurs.join('|').toStdString();
  EXPECT_EQ(c.legendes(),
            (QStringList{"Visualisation [équipe.zbki]", "Saisie Equipe [équipe.zbki]"}));
  // The entry keeps the name as opened.
  EXPECT_EQ(c.contenu<TSaisieMatch>(1)->cheminEquipe(), equipe);
}

TEST_F(Ouverture, DroppedLocalFilesOpenAnythingElseIsRefused) {
  ZBK_NOMS_EN_OCTETS();
  const QString ordres = fichier("j12.ord"), latin1 = fichier("r\xe9sum\xe9.cr");
  const QUrl web(QStringLiteral("http://exemple.org/j13.ord"));
  // Builds a file URL from the raw system bytes, percent-encoded except for '/'.
  const auto adresse = [](const QString& chemin) {
    return QUrl::fromEncoded("file://" + nomVersSysteme(chemin).toPercentEncoding("/"));
  };
  QMimeData donnees;
  // Two local files with a web address between them: the locals open, and the status bar ends with
  // the web address.
  donnees.setUrls({adresse(ordres), web, adresse(latin1)});
  QDragEnterEvent entree(QPoint(50, 50), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&c.fenetre, &entree);
  EXPECT_TRUE(entree.isAccepted());
  QDropEvent depot(QPointF(50, 50), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&c.fenetre, &depot);
  traiterEvenements();
  EXPECT_TRUE(depot.isAccepted());
  EXPECT_EQ(c.legendes(), (QStringList{"Eq. Match [j12.ord]", "Equipe [résumé.cr]"}));
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty()) << c.plateforme.erreurs.join('|').toStdString();
  EXPECT_TRUE(c.fenetre.statusBar()->currentMessage().endsWith(web.toString()));

  // With only a foreign URL, both the entering drag and the drop are refused, and the two
  // documents already open stay the only ones.
  QMimeData etrangers;
  etrangers.setUrls({web});
  QDragEnterEvent refus(QPoint(50, 50), Qt::CopyAction, &etrangers, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&c.fenetre, &refus);
  EXPECT_FALSE(refus.isAccepted());
  QDropEvent rien(QPointF(50, 50), Qt::CopyAction, &etrangers, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&c.fenetre, &rien);
  traiterEvenements();
  EXPECT_FALSE(rien.isAccepted());
  EXPECT_EQ(c.documents().size(), 2);
}
