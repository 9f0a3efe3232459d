// The frame's commands: one action each, whatever reaches it (menu item,
// tool button, shortcut), and a document of another kind refused.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "Cadre.h"
#include "entry/saisieJ.h"
#include "examples/Exemple.h"
#include "platform/Courriel.h"
#include "platform/Reglages.h"
#include "support/LanceurTest.h"
#include "views/CRLect.h"
#include "views/VisuaJ.h"
#include "views/visua.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// The filter texts the open dialog is expected to receive, compared character for character, the
// trailing "|" of FiltreOrdres included.
const QString FiltreEquipe = QStringLiteral("Equipe Ini (*.zbki, *.zbi)|*.zbki;*.zbi");
const QString FiltreOrdres = QStringLiteral("Fichier Equipe (*.zbk, *.ord)|*.zbk;*.ord|");
const QString FiltreRapport = QStringLiteral("Compte Rendu ZBK (*.cr)|*.cr");

// Each test gets its own frame and four files in its own folder: a team initial file of the
// example team, empty orders, a report, and a text file of no known kind.
struct Commandes : ::testing::Test {
  Cadre c;
  QString equipe = QString::fromStdString(c.dossier / "lyon.zbki");
  QString ordres = QString::fromStdString(c.dossier / "j12.ord");
  QString rapport = QString::fromStdString(c.dossier / "j12.cr");
  QString texte = QString::fromStdString(c.dossier / "notes.txt");

  Commandes() {
    ecrireFichier(equipe.toStdString(), octets(equipeExemple()));
    ecrireFichier(ordres.toStdString(), octets(TEquipeMatch{}));
    ecrireFichier(rapport.toStdString(), std::string("But !\r\n"));
    ecrireFichier(texte.toStdString(), std::string("rien\n"));
  }

  // The menu item of that name, found through the menu bar as a user would.
  QAction* dansLesMenus(const QString& nom) const {
    // Searches breadth-first from the menu bar through every submenu and returns the first item
    // with that object name.
    QList<QMenu*> menus;
    for (QAction* a : c.fenetre.menuBar()->actions())
      if (a->menu()) menus << a->menu();
    while (!menus.isEmpty()) {
      QMenu* m = menus.takeFirst();
      for (QAction* a : m->actions()) {
        if (a->menu()) menus << a->menu();
        if (a->objectName() == nom) return a;
      }
    }
    return nullptr;
  }
  // Shortcuts reach the frame only while its window is active. A failed wait stops only this
  // helper, not the test that called it.
  void activer() {
    c.fenetre.show();
    c.fenetre.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c.fenetre));
  }
  // Sends the key to the focused widget, or to the frame when nothing has focus, with Ctrl unless
  // another modifier is given. Events are then processed, so the command has run by the time it
  // returns.
  void touche(Qt::Key cle, Qt::KeyboardModifiers mod = Qt::ControlModifier) {
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &c.fenetre, cle,
                    mod);
    traiterEvenements();
  }
  // An entry of the team with its goalkeeper placed: work to lose.
  TSaisieMatch* saisieAvecTravail() {
    // The team file is queued for the opening dialog. Two choice buttons are clicked, GB is typed
    // as the position, and slot 1 is stored, so the entry has work to lose. On failure the helper
    // returns null after a failed expectation.
    c.plateforme.ouvertures = {equipe};
    c.fenetre.commandeNommee("SaisieEquipeMatch1")->trigger();
    traiterEvenements();
    auto* s = c.fenetre.findChild<TSaisieMatch*>();
    EXPECT_NE(s, nullptr);
    if (!s) return nullptr;
    for (const char* choix : {"BoutonDom", "BoutonHJNon"})
      QTest::mouseClick(s->findChild<QWidget*>(QLatin1String(choix)), Qt::LeftButton, {},
                        QPoint(6, 6));
    s->findChild<QComboBox*>(QStringLiteral("BoitePosition"))->setEditText(QStringLiteral("GB"));
    s->Stockage(equipeExemple().emplacement(1));
    EXPECT_TRUE(s->aDuTravail());
    return s;
  }
};

const QString QuestionFermeture =
    QStringLiteral("La saisie en cours sera perdue. Fermer quand même ?");

}  // namespace

// Each tool button is its menu item's action: clicking either asks for the
// same file in the same way.
TEST_F(Commandes, EachToolButtonRunsTheSameActionAsItsMenuItem) {
  struct Cas {
    const char* bouton;
    const char* menu;
    QString filtre;  // the dialog it opens; empty for none
  };
  const Cas cas[] = {
      {"equipebtn", "OuvrirEquipeIni1", FiltreEquipe},
      {"crbtn", "OuvrirCR1", FiltreRapport},
      {"eqmatchbtn", "OuvrirEquipeMatch1", FiltreOrdres},
      {"saisieMbtn", "SaisieEquipeMatch1", FiltreEquipe},
      {"vertbtn", "Verticale1", {}},
      {"horizbtn", "Horizontale1", {}},
      {"cascadebtn", "Cascade1", {}},
  };
  // In each round the menu item and its button both trigger the action. So the action fires twice,
  // and a command with a dialog asks for it twice with the same filter. The layout commands ask
  // for nothing.
  c.fenetre.show();
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.bouton);
    auto* b = c.fenetre.findChild<QToolButton*>(QLatin1String(k.bouton));
    ASSERT_NE(b, nullptr);
    QAction* item = dansLesMenus(QLatin1String(k.menu));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(b->defaultAction(), item);
    QSignalSpy declenche(item, &QAction::triggered);
    // Only the requests added in this round are counted, from this size on.
    const std::size_t avant = c.plateforme.demandesOuverture.size();
    item->trigger();
    QTest::mouseClick(b, Qt::LeftButton);
    traiterEvenements();
    EXPECT_EQ(declenche.count(), 2);
    if (k.filtre.isEmpty()) {
      EXPECT_EQ(c.plateforme.demandesOuverture.size(), avant);
      continue;
    }
    ASSERT_EQ(c.plateforme.demandesOuverture.size(), avant + 2);
    EXPECT_EQ(c.plateforme.demandesOuverture[avant].filtre, k.filtre);
    EXPECT_EQ(c.plateforme.demandesOuverture[avant + 1].filtre, k.filtre);
  }
  // The Quit button shares the menu item's action but keeps a tooltip of its own.
  auto* quitter = c.fenetre.findChild<QToolButton*>("ExitBtn");
  EXPECT_EQ(quitter->defaultAction(), dansLesMenus("Quitter1"));
  EXPECT_EQ(quitter->toolTip(), QStringLiteral("Quitter")) << "the button keeps its own hint";
  EXPECT_TRUE(dansLesMenus("Quitter1")->statusTip().isEmpty()) << "menu items carry no hint";
}

TEST_F(Commandes, StandardShortcutsReachTheirCommands) {
  // Ctrl+O opens the team dialog. Ctrl+N, with the team file queued, opens an entry together with
  // its team sheet, as two documents.
  activer();
  touche(Qt::Key_O);
  ASSERT_EQ(c.plateforme.demandesOuverture.size(), 1u);
  EXPECT_EQ(c.plateforme.demandesOuverture[0].filtre, FiltreEquipe);

  c.plateforme.ouvertures = {equipe};
  touche(Qt::Key_N);
  EXPECT_EQ(c.legendes(), (QStringList{"Visualisation [lyon.zbki]", "Saisie Equipe [lyon.zbki]"}));

  // F1 asks for help once. The scripted platform finds no help, so the user gets the missing-file
  // message.
  touche(Qt::Key_F1, Qt::NoModifier);
  EXPECT_EQ(c.plateforme.demandesAide.size(), 1u);
  EXPECT_EQ(c.plateforme.messages, QStringList{"Fichier d'aide inexistant"});

  // Ctrl+W closes the active document, the entry without work silently.
  c.fenetre.zone()->setActiveSubWindow(c.documents().at(1));
  touche(Qt::Key_W);
  EXPECT_EQ(c.legendes(), QStringList{"Visualisation [lyon.zbki]"});
  touche(Qt::Key_W);
  EXPECT_TRUE(c.documents().isEmpty());
  EXPECT_TRUE(c.plateforme.questions.isEmpty());

  touche(Qt::Key_Q);
  EXPECT_FALSE(c.fenetre.isVisible());
}

TEST_F(Commandes, ClosingAnEntryWithWorkByShortcutOrQuitAsksAndNonKeepsIt) {
  activer();
  // QPointer becomes null if the entry is deleted, so EXPECT_TRUE(s) shows that it survived.
  QPointer<TSaisieMatch> s = saisieAvecTravail();
  ASSERT_TRUE(s);
  c.fenetre.zone()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(s->parentWidget()));

  // Each question takes one queued answer, so one is queued before every command that asks.
  c.plateforme.reponses = {mrNon};
  touche(Qt::Key_W);
  EXPECT_EQ(c.plateforme.questions, QStringList{QuestionFermeture});
  EXPECT_TRUE(s);

  c.plateforme.reponses = {mrNon};
  // Quitting asks too, and Non keeps the frame and both documents.
  touche(Qt::Key_Q);
  EXPECT_EQ(c.plateforme.questions.size(), 2);
  EXPECT_TRUE(c.fenetre.isVisible());
  EXPECT_EQ(c.documents().size(), 2) << "Non changes nothing";

  c.plateforme.reponses = {mrOui};
  // The exit button answered Oui asks a single question, closes the entry and hides the frame.
  QTest::mouseClick(c.fenetre.findChild<QToolButton*>("ExitBtn"), Qt::LeftButton);
  traiterEvenements();
  EXPECT_EQ(c.plateforme.questions.size(), 3) << "asked once";
  EXPECT_FALSE(c.fenetre.isVisible());
}

// Every command against every kind of file: only its own kind opens; the
// others are refused by name and open nothing.
TEST_F(Commandes, AFileOfAnotherKindIsRefusedByItsName) {
  // Six commands against four files make 24 cases. Each case starts with no document and no error.
  struct Commande {
    const char* nom;
    Genre genre;
    QString refus;
  };
  const Commande commandes[] = {
      {"OuvrirEquipeIni1", Genre::EquipeIni,
       QStringLiteral("Ce fichier n'est pas un fichier d'équipe initiale (.zbki, .zbi) : ")},
      {"SaisieEquipeMatch1", Genre::EquipeIni,
       QStringLiteral("Ce fichier n'est pas un fichier d'équipe initiale (.zbki, .zbi) : ")},
      {"OuvrirEquipeMatch1", Genre::EquipeMatch,
       QStringLiteral("Ce fichier n'est pas un fichier d'ordres (.ord, .zbk) : ")},
      {"OuvrirCR1", Genre::CompteRendu,
       QStringLiteral("Ce fichier n'est pas un compte rendu (.cr) : ")},
      {"ModifierOrdres1", Genre::EquipeMatch,
       QStringLiteral("Ce fichier n'est pas un fichier d'ordres (.ord, .zbk) : ")},
      {"EnvoyerOrdres1", Genre::EquipeMatch,
       QStringLiteral("Ce fichier n'est pas un fichier d'ordres (.ord, .zbk) : ")},
  };
  const std::pair<QString, Genre> fichiers[] = {{equipe, Genre::EquipeIni},
                                                {ordres, Genre::EquipeMatch},
                                                {rapport, Genre::CompteRendu},
                                                {texte, Genre::Aucun}};
  for (const Commande& k : commandes) {
    for (const auto& [fichier, genre] : fichiers) {
      SCOPED_TRACE(std::string(k.nom) + " " + fichier.toStdString());
      c.plateforme.erreurs.clear();
      // Processing events after the close lets the deferred deletions happen before the next
      // command.
      c.fenetre.zone()->closeAllSubWindows();
      traiterEvenements();
      c.plateforme.ouvertures = {fichier};
      c.fenetre.commandeNommee(QLatin1String(k.nom))->trigger();
      traiterEvenements();
      // A file of the command's own kind gives no error. Every command except sending and
      // modifying orders then shows a document.
      if (genre == k.genre) {
        EXPECT_TRUE(c.plateforme.erreurs.isEmpty());
        // Orders sent open no window; orders of no team file found wait
        // for the team chosen.
        const std::string nom = k.nom;
        if (nom != "EnvoyerOrdres1" && nom != "ModifierOrdres1") {
          EXPECT_FALSE(c.documents().isEmpty());
        }
      } else {
        // A refused file gives one error, which names only its file name, e.g. "… (.cr) :
        // lyon.zbki" for the team file given to OuvrirCR1.
        EXPECT_EQ(c.plateforme.erreurs, QStringList{k.refus + QFileInfo(fichier).fileName()});
        EXPECT_TRUE(c.documents().isEmpty());
      }
    }
  }
}

// Asked for orders, ouvrirSaisie returns null with one error and opens nothing. Asked for the team
// file, it returns the entry and opens it after its team sheet.
TEST_F(Commandes, TheEntryOfAFileIsRefusedUnlessATeamFile) {
  EXPECT_EQ(c.fenetre.ouvrirSaisie(ordres), nullptr);
  EXPECT_EQ(
      c.plateforme.erreurs,
      QStringList{"Ce fichier n'est pas un fichier d'équipe initiale (.zbki, .zbi) : j12.ord"});
  EXPECT_TRUE(c.documents().isEmpty());
  TSaisieMatch* s = c.fenetre.ouvrirSaisie(equipe);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->cheminEquipe(), equipe);
  EXPECT_EQ(c.legendes(), (QStringList{"Visualisation [lyon.zbki]", "Saisie Equipe [lyon.zbki]"}));
  // The entry's sheet is the first document, the one opened with it.
  EXPECT_EQ(s->feuille(), c.contenu<TVisualisation>(0));
}

TEST_F(Commandes, TheFileMenuHoldsItsCommandsInOrder) {
  QStringList noms, textes;
  for (QAction* a : c.fenetre.findChild<QMenu*>(QStringLiteral("Fichier1"))->actions()) {
    noms << (a->menu() ? a->menu()->objectName() : a->objectName());
    textes << a->text();
  }
  // A submenu is listed by its menu's object name, so the recent files show as FichiersRecents1.
  EXPECT_EQ(noms, (QStringList{"OuvrirEquipeIni1", "OuvrirCR1", "OuvrirEquipeMatch1",
                               "FichiersRecents1", "N1", "SaisieEquipeMatch1",
                               "SaisieDepuisOrdres1", "ModifierOrdres1", "EnvoyerOrdres1", "N3",
                               "Imprimer1", "ExporterPDF1", "ExporterCSV1", "N2", "Quitter1"}));
  // Indexes 6 to 8 are the three order commands after SaisieEquipeMatch1.
  EXPECT_EQ(textes.at(6), QStringLiteral("Saisie depuis des Ordres…"));
  EXPECT_EQ(textes.at(7), QStringLiteral("Modifier des Ordres…"));
  EXPECT_EQ(textes.at(8), QStringLiteral("Envoyer des Ordres par E-mail…"));
}

// The orders of the example team beside its team file: the menu and the
// match-team sheet's buttons send them and change them alike.
TEST_F(Commandes, OrdersAreSentAndChangedFromTheMenuAndFromTheirSheet) {
  LanceurTest lanceur;
  // The orders carry the example team's name; the team file that answers to them is the one in the
  // same folder.
  TEquipeMatch m;
  m.NomEquipe.fixer(equipeExemple().NomEquipe.texte());
  ecrireFichier(ordres.toStdString(), octets(m));
  c.fenetre.show();
  // Each send shows the address line; the second starts on the address kept.
  c.plateforme.textes = {QStringLiteral("mj@exemple.org"), QStringLiteral("mj@exemple.org")};
  // One opening for EnvoyerOrdres1 and one for OuvrirEquipeMatch1; the sheet's button sends its
  // own file without asking.
  c.plateforme.ouvertures = {ordres, ordres};
  c.fenetre.commandeNommee("EnvoyerOrdres1")->trigger();
  traiterEvenements();
  c.fenetre.commandeNommee("OuvrirEquipeMatch1")->trigger();
  traiterEvenements();
  ASSERT_EQ(c.legendes(), QStringList{"Eq. Match [j12.ord]"});
  QTest::mouseClick(c.contenu<TVisuaJournee>(0)->findChild<QPushButton*>("Envoyer"),
                    Qt::LeftButton);
  traiterEvenements();
  const auto envoi = std::make_pair(
      ProgrammeCourriel,
      argumentsCourriel(QStringLiteral("Olympique de Zoviv"), ordres, "mj@exemple.org"));
  // Both sends launch the same program with the same arguments: team name, orders file and
  // address.
  ASSERT_EQ(lanceur.lancements.size(), 2u);
  ASSERT_EQ(c.plateforme.demandesTexte.size(), 2u);
  EXPECT_EQ(c.plateforme.demandesTexte[1].valeur, QStringLiteral("mj@exemple.org"));
  EXPECT_EQ(lanceur.lancements[0], envoi);
  EXPECT_EQ(lanceur.lancements[1], envoi);

  // ModifierOrdres1 opens one entry and the sheet's Modifier another. Both are tied to the team
  // file, with no error.
  c.plateforme.ouvertures = {ordres};
  c.fenetre.commandeNommee("ModifierOrdres1")->trigger();
  traiterEvenements();
  QTest::mouseClick(c.contenu<TVisuaJournee>(0)->findChild<QPushButton*>("Modifier"),
                    Qt::LeftButton);
  traiterEvenements();
  QList<TSaisieMatch*> saisies;
  for (auto* d : c.documents())
    if (auto* s = qobject_cast<TSaisieMatch*>(d->widget())) saisies << s;
  ASSERT_EQ(saisies.size(), 2);
  for (TSaisieMatch* s : saisies) EXPECT_EQ(s->cheminEquipe(), equipe);
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty()) << c.plateforme.erreurs.join('|').toStdString();

  // Gone since: the error names it.
  std::filesystem::remove(ordres.toStdString());
  QTest::mouseClick(c.contenu<TVisuaJournee>(0)->findChild<QPushButton*>("Envoyer"),
                    Qt::LeftButton);
  traiterEvenements();
  EXPECT_EQ(c.plateforme.erreurs, QStringList{"Fichier introuvable.\n" + ordres});
  EXPECT_EQ(lanceur.lancements.size(), 2u);
}

// Sending on purpose shows the remembered address to check or change; the
// address changed there is the one used and remembered.
TEST_F(Commandes, SendingOrdersShowsTheRememberedAddressToChange) {
  LanceurTest l;
  // The remembered address is offered in the prompt. The one typed there is the one sent, and it
  // becomes the remembered address.
  reglages()->setValue(QStringLiteral("courriel/maitreDuJeu"), QStringLiteral("mj@exemple.fr"));
  c.plateforme.ouvertures = {ordres};
  c.plateforme.textes = {QStringLiteral("autre@exemple.fr")};
  c.fenetre.commandeNommee(QStringLiteral("EnvoyerOrdres1"))->trigger();
  traiterEvenements();
  ASSERT_EQ(c.plateforme.demandesTexte.size(), 1u);
  EXPECT_EQ(c.plateforme.demandesTexte[0].valeur, QStringLiteral("mj@exemple.fr"));
  ASSERT_EQ(l.lancements.size(), 1u);
  EXPECT_EQ(l.lancements[0].second.back(), QStringLiteral("autre@exemple.fr"));
  EXPECT_EQ(adresseMaitreDuJeu(), QStringLiteral("autre@exemple.fr"));

  // nullopt answers the address prompt with a cancel, so nothing is launched.
  c.plateforme.textes = {std::nullopt};
  c.plateforme.ouvertures = {ordres};
  c.fenetre.commandeNommee(QStringLiteral("EnvoyerOrdres1"))->trigger();
  traiterEvenements();
  EXPECT_EQ(l.lancements.size(), 1u) << "cancelled: nothing sent";
}
