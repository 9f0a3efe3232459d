// Where the frame and its document windows stand: the frame's place kept
// between runs, an entry and its sheet left alone by whatever opens after
// them, the sheet already open taken by an entry, and the dialogs' folders
// after files opened any way.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

#include "Cadre.h"
#include "entry/saisieJ.h"
#include "examples/Exemple.h"
#include "formats/Chargeur.h"
#include "platform/Disposition.h"
#include "views/visua.h"

using namespace zbk;
using namespace zbk::test;

namespace {

struct Disposition : ::testing::Test {
  Cadre c;
  QString equipe = fichier("equipes/Mon equipe.zbki");
  QString ordres = fichier("ordres/j12.ord");
  QString rapport = fichier("rapports/j12.cr");

  Disposition() { c.fenetre.show(); }

  QString fichier(const std::string& nom) const {
    const std::string chemin = c.dossier / nom;
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    if (genreDuNom(nom) == Genre::EquipeIni) {
      ecrireFichier(chemin, octets(equipeExemple()));
    } else if (genreDuNom(nom) == Genre::EquipeMatch) {
      TEquipeMatch m{};
      m.NomEquipe.fixer(equipeExemple().NomEquipe.texte());
      ecrireFichier(chemin, octets(m));
    } else {
      ecrireFichier(chemin, std::string("But !\n"));
    }
    return QString::fromStdString(chemin);
  }
  void declencher(const char* action) {
    auto* a = c.fenetre.findChild<QAction*>(QLatin1String(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
    traiterEvenements();
  }
  QList<QRect> geometries(const QList<QMdiSubWindow*>& fenetres) const {
    QList<QRect> g;
    for (auto* f : fenetres) g << f->geometry();
    return g;
  }
};

}  // namespace

TEST(PlaceCadre, MaximisedUpTo1366By768ElseTheWholeAvailableArea) {
  struct Cas {
    QRect ecran;
    bool maximise;
  };
  const Cas cas[] = {
      {{0, 0, 1024, 740}, true},      {{0, 0, 1366, 768}, true},  {{0, 24, 1366, 744}, true},
      {{0, 0, 1367, 768}, false},     {{0, 0, 1366, 769}, false}, {{0, 0, 1920, 1050}, false},
      {{1920, 0, 2560, 1400}, false},
  };
  for (const Cas& k : cas) {
    const PlaceCadre p = premierePlace(k.ecran);
    EXPECT_EQ(p.maximise, k.maximise) << k.ecran.width() << "x" << k.ecran.height();
    EXPECT_EQ(p.geometrie, k.ecran);
  }
}

TEST_F(Disposition, TheFrameOpensWhereItWasLeft) {
  c.fenetre.setGeometry(40, 50, 930, 610);
  traiterEvenements();
  const QRect laissee = c.fenetre.geometry();
  c.fenetre.close();

  Tfenzbk suivante;
  EXPECT_FALSE(suivante.isMaximized());
  EXPECT_EQ(suivante.geometry(), laissee);
}

// Whatever opens during an entry, the entry and its sheet stay as they are.
TEST_F(Disposition, OpeningAnotherDocumentLeavesTheEntryAndItsSheetAsTheyAre) {
  struct Cas {
    const char* quoi;
    std::function<void(Disposition&)> ouvrir;
  };
  const Cas cas[] = {
      {"report by its command",
       [](Disposition& t) {
         t.c.plateforme.ouvertures = {t.rapport};
         t.declencher("OuvrirCR1");
       }},
      {"orders by their command",
       [](Disposition& t) {
         t.c.plateforme.ouvertures = {t.ordres};
         t.declencher("OuvrirEquipeMatch1");
       }},
      {"team sheet by its command",
       [](Disposition& t) {
         t.c.plateforme.ouvertures = {t.equipe};
         t.declencher("OuvrirEquipeIni1");
       }},
      {"report handed over", [](Disposition& t) { t.c.fenetre.ouvrirArguments({t.rapport}); }},
      {"team file handed over, no entry",
       [](Disposition& t) {
         t.c.plateforme.modaux = {mrNon};
         t.c.fenetre.ouvrirArguments({t.equipe});
       }},
  };
  for (const Cas& k : cas) {
    for (auto* f : c.documents()) f->close();
    traiterEvenements();
    c.plateforme.ouvertures = {equipe};
    declencher("SaisieEquipeMatch1");
    const auto avant = c.documents();
    ASSERT_EQ(avant.size(), 2) << k.quoi;
    const QList<QRect> places = geometries(avant);

    k.ouvrir(*this);
    traiterEvenements();
    ASSERT_EQ(c.documents().size(), 3) << k.quoi;
    EXPECT_EQ(geometries(avant), places) << k.quoi;
    for (auto* f : avant) EXPECT_FALSE(f->isMinimized()) << k.quoi;
  }
}

// Two windows that do not ask to be maximised open one step apart.
TEST_F(Disposition, WindowsThatAreNotMaximisedOpenInCascade) {
  const QString autre = fichier("rapports/j13.cr");
  c.plateforme.ouvertures = {rapport, autre};
  declencher("OuvrirCR1");
  declencher("OuvrirCR1");
  const auto d = c.documents();
  ASSERT_EQ(d.size(), 2);
  const QPoint pas = d[1]->pos() - d[0]->pos();
  EXPECT_GT(pas.x(), 0);
  EXPECT_EQ(pas.x(), pas.y());
  EXPECT_TRUE(c.fenetre.zone()->viewport()->rect().contains(d[1]->geometry()));
}

// At 1366 × 768, with another document open, the sheet and the entry take
// the whole area side by side and each shows whole.
TEST_F(Disposition, TheEntryStartsBesideItsSheetBothWhole) {
  c.fenetre.resize(1366, 768);
  c.plateforme.ouvertures = {rapport, equipe};
  declencher("OuvrirCR1");
  const QRect placeRapport = c.documents().at(0)->geometry();
  declencher("SaisieEquipeMatch1");
  const auto d = c.documents();
  ASSERT_EQ(d.size(), 3);
  EXPECT_EQ(d[0]->geometry(), placeRapport) << "the report stays where it was";
  auto* feuille = c.contenu<TVisualisation>(1);
  auto* saisie = c.contenu<TSaisieMatch>(2);
  ASSERT_TRUE(feuille && saisie);
  EXPECT_EQ(c.fenetre.zone()->activeSubWindow(), d[2]);
  EXPECT_EQ(d[1]->geometry().left(), 0);
  EXPECT_EQ(d[2]->geometry().left(), d[1]->geometry().right() + 1);
  EXPECT_EQ(d[2]->geometry().right() + 1, c.fenetre.zone()->viewport()->width());
  EXPECT_GE(feuille->width(), feuille->sizeHint().width());
  EXPECT_GE(saisie->width(), saisie->sizeHint().width());
  EXPECT_GE(feuille->height(), feuille->sizeHint().height());
}

// "Modifier" with the team sheet open takes it; a second entry of the same
// team, while the first is open, gets a sheet of its own.
TEST_F(Disposition, AnEntryTakesTheTeamSheetAlreadyOpen) {
  // The orders lie in a folder of their own: the team file is asked for.
  c.plateforme.ouvertures = {equipe, ordres, equipe};
  declencher("OuvrirEquipeIni1");
  auto* ouverte = c.contenu<TVisualisation>(0);
  declencher("ModifierOrdres1");
  ASSERT_EQ(c.legendes(),
            (QStringList{"Visualisation [Mon equipe.zbki]", "Saisie Equipe [Mon equipe.zbki]"}));
  auto* saisie = c.contenu<TSaisieMatch>(1);
  EXPECT_EQ(saisie->feuille(), ouverte);

  c.plateforme.ouvertures = {ordres, equipe};
  declencher("ModifierOrdres1");
  ASSERT_EQ(c.documents().size(), 4);
  EXPECT_NE(c.contenu<TSaisieMatch>(3)->feuille(), ouverte);
}

// However a file was opened, the next dialog of its kind starts in its folder.
TEST_F(Disposition, DialogsStartInTheFolderOfTheFileLastOpenedAnyWay) {
  struct Cas {
    const char* commande;
    QString fichier;
  };
  const Cas cas[] = {
      {"OuvrirEquipeIni1", equipe}, {"OuvrirEquipeMatch1", ordres}, {"OuvrirCR1", rapport}};
  // From the command line of an earlier run, then handed over by a second
  // start.
  c.plateforme.modaux = {mrNon};
  {
    Tfenzbk demarre({equipe});
    demarre.lancement();
    ASSERT_EQ(demarre.zone()->subWindowList().size(), 1);
  }
  c.fenetre.ouvrirArguments({ordres, rapport});
  ASSERT_EQ(c.documents().size(), 2);
  for (const Cas& k : cas) {
    c.plateforme.demandesOuverture.clear();
    c.plateforme.ouvertures = {QString()};
    declencher(k.commande);
    ASSERT_EQ(c.plateforme.demandesOuverture.size(), 1u) << k.commande;
    EXPECT_EQ(c.plateforme.demandesOuverture[0].dossierOuSuffixe,
              QFileInfo(k.fichier).absolutePath())
        << k.commande;
  }
}
