/*
 * Tests the main frame window through a fixture that builds a Cadre and writes three sample files
 * into its folder: a team file, a match-orders file with a named team, and a report with CRLF line
 * ends. The open commands take their paths in order from `c.plateforme.ouvertures`. A command that
 * finds that list empty is cancelled. The platform double records every dialog request, message,
 * error, modal window and help request for the assertions. `declencher` and `cliquer` find a child
 * by object name, fire it, then process events, so the windows a command opens exist before
 * anything is checked. The checks cover menus, the tool bar, opening and tiling windows, load
 * errors, hints, help and the about box, the window menu, quitting, and which entry a sheet hands
 * its footballers to.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include "Cadre.h"
#include "entry/saisieJ.h"
#include "examples/Exemple.h"
#include "formats/Chargeur.h"
#include "platform/Texte.h"
#include "support/Feuilles.h"
#include "views/CRLect.h"
#include "views/VisuaJ.h"
#include "views/visua.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// The path fields read `c.dossier`, which is valid only because `c` is declared first and so is
// constructed before them; moving `c` below them would read an unbuilt object.
struct Frame : ::testing::Test {
  Cadre c;
  QString equipe = QString::fromStdString(c.dossier / "Mon equipe.zbki");
  QString ordres = QString::fromStdString(c.dossier / "j12.ord");
  QString rapport = QString::fromStdString(c.dossier / "j12.cr");

  // The report is written with CRLF line ends on purpose: the report window must show it with
  // plain newlines.
  Frame() {
    ecrireFichier(equipe.toStdString(), octets(equipeExemple()));
    TEquipeMatch m;
    m.NomEquipe.fixer("Olympique de Zoviv");
    ecrireFichier(ordres.toStdString(), octets(m));
    ecrireFichier(rapport.toStdString(), std::string("Coup d'envoi\r\nBut !\r\n"));
  }

  // ASSERT_NE in a void helper only returns from the helper, so a missing action fails the test
  // and skips the trigger. traiterEvenements lets queued work (new subwindows, layout) finish
  // before the caller asserts.
  void declencher(const char* action) {
    auto* a = c.fenetre.findChild<QAction*>(QLatin1String(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
    traiterEvenements();
  }
  // A real mouse click goes through the button's event handling, unlike trigger(); events are then
  // processed just as in declencher.
  void cliquer(const char* bouton) {
    auto* b = c.fenetre.findChild<QToolButton*>(QLatin1String(bouton));
    ASSERT_NE(b, nullptr) << bouton;
    QTest::mouseClick(b, Qt::LeftButton);
    traiterEvenements();
  }
};

}  // namespace

// An empty shortcut string builds an empty QKeySequence, so those rows assert that the action has
// no shortcut at all.
TEST_F(Frame, MenusCarryTheirCaptionsAccessLettersAndStandardShortcuts) {
  const std::tuple<const char*, const char*, const char*> items[] = {
      {"OuvrirEquipeIni1", "Ouvrir Equipe &Ini", "Ctrl+O"},
      {"OuvrirCR1", "Ouvrir C&R", ""},
      {"OuvrirEquipeMatch1", "Ouvrir Equipe &Match", ""},
      {"SaisieEquipeMatch1", "&Saisie Equipe Match", "Ctrl+N"},
      {"Quitter1", "&Quitter", "Ctrl+Q"},
      {"Cascade1", "&Cascade", ""},
      {"Verticale1", "&Verticale", ""},
      {"Horizontale1", "&Horinzontale", ""},
      {"APropos1", "A &Propos...", ""},
      {"Aide1", "Aide...", "F1"},
  };
  for (const auto& [nom, texte, raccourci] : items) {
    auto* a = c.fenetre.findChild<QAction*>(QLatin1String(nom));
    ASSERT_NE(a, nullptr) << nom;
    EXPECT_EQ(a->text(), QString::fromUtf8(texte));
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(raccourci))) << nom;
  }
  QStringList menus;
  for (QAction* a : c.fenetre.menuBar()->actions()) menus << a->text();
  // Only the top-level menu titles, in their bar order.
  EXPECT_EQ(menus, (QStringList{"&Fichier", "&Fenêtre", "&Aide"}));
  EXPECT_EQ(c.fenetre.windowTitle(), QStringLiteral("ZBK Util \"zoviv\""));
}

// Each button must be flat (autoRaise), 25 by 25 pixels, carry the same text as tooltip and status
// tip, and yield a picture at device pixel ratio 1 and 2.
TEST_F(Frame, TheToolBarHasNineFlatButtonsWithPicturesAndHints) {
  const std::pair<const char*, const char*> boutons[] = {{"equipebtn", "Ouvrir Equipe"},
                                                         {"crbtn", "Ouvrir CR"},
                                                         {"eqmatchbtn", "Ouvrir Eq. Match"},
                                                         {"saisieMbtn", "Saisie Match"},
                                                         {"vertbtn", "Mosaïque Verticale"},
                                                         {"horizbtn", "Mosaïque Horizontale"},
                                                         {"cascadebtn", "Cascade"},
                                                         {"aproposbtn", "A Propos"},
                                                         {"ExitBtn", "Quitter"}};
  for (const auto& [nom, conseil] : boutons) {
    auto* b = c.fenetre.findChild<QToolButton*>(QLatin1String(nom));
    ASSERT_NE(b, nullptr) << nom;
    EXPECT_TRUE(b->autoRaise());
    EXPECT_EQ(b->size(), QSize(25, 25));
    EXPECT_EQ(b->toolTip(), QString::fromUtf8(conseil));
    EXPECT_EQ(b->statusTip(), QString::fromUtf8(conseil));
    for (qreal echelle : {1.0, 2.0})
      EXPECT_FALSE(b->icon().pixmap(b->iconSize(), echelle).isNull()) << nom << " at " << echelle;
  }
}

// Nothing is queued in ouvertures, so each of the three dialogs is cancelled: no window, message
// or error follows, yet each request is recorded with its filter and, for lack of a default
// folder, the home directory.
TEST_F(Frame, CancelOpensNothingAndWithoutTheDefaultFolderTheDialogStartsAtHome) {
  declencher("OuvrirEquipeIni1");
  declencher("OuvrirCR1");
  declencher("OuvrirEquipeMatch1");
  EXPECT_TRUE(c.documents().isEmpty());
  EXPECT_TRUE(c.plateforme.messages.isEmpty());
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty());
  ASSERT_EQ(c.plateforme.demandesOuverture.size(), 3u);
  const QString filtres[] = {QStringLiteral("Equipe Ini (*.zbki, *.zbi)|*.zbki;*.zbi"),
                             QStringLiteral("Compte Rendu ZBK (*.cr)|*.cr"),
                             QStringLiteral("Fichier Equipe (*.zbk, *.ord)|*.zbk;*.ord|")};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(c.plateforme.demandesOuverture[i].filtre, filtres[i]);
    EXPECT_EQ(c.plateforme.demandesOuverture[i].dossierOuSuffixe, QDir::homePath());
  }
}

// Paths are consumed in trigger order: team, orders, report. Each caption is the window's kind
// followed by the file name alone in brackets, and the report's CRLF lines come back as "\n" lines
// in its Memo.
TEST_F(Frame, EachOpenCommandShowsItsKindOfWindowCaptionedWithTheBareName) {
  c.plateforme.ouvertures = {equipe, ordres, rapport};
  declencher("OuvrirEquipeIni1");
  declencher("OuvrirEquipeMatch1");
  declencher("OuvrirCR1");
  EXPECT_EQ(c.legendes(), (QStringList{"Visualisation [Mon equipe.zbki]", "Eq. Match [j12.ord]",
                                       "Equipe [j12.cr]"}));
  EXPECT_NE(c.contenu<TVisualisation>(0), nullptr);
  ASSERT_NE(c.contenu<TVisuaJournee>(1), nullptr);
  EXPECT_EQ(c.contenu<TVisuaJournee>(1)->chemin(), ordres);
  ASSERT_NE(c.contenu<TCR>(2), nullptr);
  EXPECT_EQ(c.contenu<TCR>(2)->findChild<QPlainTextEdit*>("Memo")->toPlainText(),
            QStringLiteral("Coup d'envoi\nBut !\n"));
}

// Each click takes one queued path and opens two windows: a sheet and then an entry bound to it,
// so entries sit at indices 1 and 3 with their sheets just before them.
TEST_F(Frame, EntryCommandOpensSheetAndEntrySideBySide) {
  c.fenetre.show();
  c.plateforme.ouvertures = {equipe, equipe};
  for (int fois = 0; fois < 2; ++fois) cliquer("saisieMbtn");
  EXPECT_EQ(c.legendes(),
            (QStringList{"Visualisation [Mon equipe.zbki]", "Saisie Equipe [Mon equipe.zbki]",
                         "Visualisation [Mon equipe.zbki]", "Saisie Equipe [Mon equipe.zbki]"}));
  for (const int i : {1, 3}) {
    EXPECT_EQ(c.contenu<TSaisieMatch>(i)->feuille(), c.contenu<TVisualisation>(i - 1));
    EXPECT_EQ(c.contenu<TSaisieMatch>(i)->cheminEquipe(), equipe);
  }
  // Each entry beside its own sheet, over the whole area: the second pair
  // stands in front of the first, which keeps its place.
  const auto d = c.documents();
  // QRect::right() is left + width - 1, hence the +1: with a viewport 800 wide, a sheet spanning
  // 0..399 puts its entry at 400..799, ending exactly at the viewport width.
  for (const int i : {1, 3}) {
    EXPECT_EQ(d[i - 1]->geometry().left(), 0);
    EXPECT_EQ(d[i]->geometry().top(), 0);
    EXPECT_EQ(d[i]->geometry().left(), d[i - 1]->geometry().right() + 1) << "side by side";
    EXPECT_EQ(d[i]->geometry().right() + 1, c.fenetre.zone()->viewport()->width());
  }
  // The second sheet takes the first sheet's rectangle exactly, and the last entry opened is the
  // active subwindow.
  EXPECT_EQ(d[0]->geometry(), d[2]->geometry());
  EXPECT_EQ(c.fenetre.zone()->activeSubWindow(), d[3]);
  auto* nom = c.contenu<TSaisieMatch>(3)->findChild<QLabel*>("NEq");
  ASSERT_NE(nom, nullptr);
  EXPECT_EQ(nom->text(), QStringLiteral("Olympique de Zoviv"));
}

// Both queued paths are used by the two opens, so the entry command finds nothing and is
// cancelled; the two windows already open must still be tiled side by side at equal height, not
// maximized.
TEST_F(Frame, EntryCommandStillTilesAfterACancel) {
  c.fenetre.show();
  c.plateforme.ouvertures = {ordres, rapport};
  declencher("OuvrirEquipeMatch1");
  declencher("OuvrirCR1");
  declencher("SaisieEquipeMatch1");
  const auto d = c.documents();
  ASSERT_EQ(d.size(), 2);
  EXPECT_FALSE(d[0]->isMaximized());
  EXPECT_EQ(d[0]->geometry().height(), d[1]->geometry().height());
  EXPECT_LT(d[0]->geometry().left(), d[1]->geometry().left());
}

// court.ord holds a team file's bytes, too few for match orders, and absent.zbki is never written.
// The third trigger finds nothing queued and cancels, which shows that the dialog is asked for
// again after each failure.
TEST_F(Frame, AFailedLoadShowsTheErrorAndOpensNoWindow) {
  const QString court = QString::fromStdString(c.dossier / "court.ord");
  ecrireFichier(court.toStdString(), octets(equipeExemple()));
  const QString absent = QString::fromStdString(c.dossier / "absent.zbki");
  c.plateforme.ouvertures = {absent, court};
  declencher("OuvrirEquipeIni1");
  declencher("OuvrirEquipeMatch1");
  declencher("OuvrirEquipeIni1");
  EXPECT_TRUE(c.documents().isEmpty());
  EXPECT_EQ(c.plateforme.erreurs, (QStringList{"Fichier introuvable.\n" + absent,
                                               "Lecture au delà de la fin de fichier.\n" + court}));
  EXPECT_EQ(c.plateforme.demandesOuverture.size(), 3u) << "the dialog shows again after a failure";
}

// Two 120-character directories push the full path past 255 characters, as the ASSERT_GT confirms,
// before the file is opened and its PM label read.
TEST_F(Frame, AFileChosenInAFolderDeeperThan255CharactersOpensWhole) {
  const std::string dossier = c.dossier / (std::string(120, 'd') + "/" + std::string(120, 'e'));
  std::filesystem::create_directories(dossier);
  const QString chemin = QString::fromStdString(dossier + "/Mon equipe.zbki");
  ASSERT_GT(chemin.size(), 255);
  ecrireFichier(chemin.toStdString(), octets(equipeExemple()));
  c.plateforme.ouvertures = {chemin};
  declencher("OuvrirEquipeIni1");
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty()) << c.plateforme.erreurs.join(' ').toStdString();
  ASSERT_EQ(c.legendes(), QStringList{"Visualisation [Mon equipe.zbki]"});
  EXPECT_EQ(c.contenu<TVisualisation>(0)->findChild<QLabel*>("PM")->text(),
            QStringLiteral("PM : 9"));
}

// The window must be exposed for the mouse move to reach the button, and the short waits let the
// hover events arrive. Moving to a point on Panel1 away from the buttons must clear the status
// message.
TEST_F(Frame, HintsShowInTheStatusBarWhileTheMouseIsOnAButton) {
  c.fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&c.fenetre));
  auto* bouton = c.fenetre.findChild<QToolButton*>("crbtn");
  EXPECT_EQ(bouton->toolTip(), QStringLiteral("Ouvrir CR"));
  QTest::mouseMove(bouton);
  QTest::qWait(20);
  EXPECT_EQ(c.fenetre.statusBar()->currentMessage(), QStringLiteral("Ouvrir CR"));
  QTest::mouseMove(c.fenetre.findChild<QWidget*>("Panel1"), QPoint(120, 15));
  QTest::qWait(20);
  EXPECT_TRUE(c.fenetre.statusBar()->currentMessage().isEmpty());
}

// With help refused (the double's default), Aide1 records one message and one help request for
// topic 1 of zbkutil.hlp. Each about click records an AboutBox modal, and the message count stays
// at 2 once help is accepted.
TEST_F(Frame, HelpFailureIsToldAndTheAboutButtonThenShowsTheAboutBox) {
  declencher("Aide1");
  EXPECT_EQ(c.plateforme.messages, QStringList{"Fichier d'aide inexistant"});
  ASSERT_EQ(c.plateforme.demandesAide.size(), 1u);
  EXPECT_EQ(c.plateforme.demandesAide[0], std::make_pair(QStringLiteral("zbkutil.hlp"), 1));
  cliquer("aproposbtn");
  EXPECT_EQ(c.plateforme.messages.size(), 2);
  EXPECT_EQ(c.plateforme.fenetresModales, QStringList{"AboutBox"});
  c.plateforme.aideAcceptee = true;
  cliquer("aproposbtn");
  EXPECT_EQ(c.plateforme.messages.size(), 2);
  EXPECT_EQ(c.plateforme.fenetresModales.size(), 2);
}

// The window list is rebuilt on aboutToShow; separators and submenus such as Mosaïque are filtered
// out, leaving Cascade and one numbered item per window in opening order.
TEST_F(Frame, TheWindowMenuListsTheOpenDocuments) {
  c.plateforme.ouvertures = {ordres, rapport};
  declencher("OuvrirEquipeMatch1");
  declencher("OuvrirCR1");
  auto* menu = c.fenetre.findChild<QMenu*>("Fentre1");
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  QStringList textes;
  for (QAction* a : menu->actions())
    if (!a->isSeparator() && !a->menu()) textes << a->text();
  EXPECT_EQ(textes, (QStringList{"&Cascade", "&1 Eq. Match [j12.ord]", "&2 Equipe [j12.cr]"}));
}

// Three aboutToShow emissions must leave a single Mosaque1 submenu and a single Verticale1 action,
// and the menu at four entries.
TEST_F(Frame, OpeningTheWindowMenuAgainBuildsNoSecondArrangementItems) {
  c.plateforme.ouvertures = {ordres};
  declencher("OuvrirEquipeMatch1");
  auto* menu = c.fenetre.findChild<QMenu*>("Fentre1");
  ASSERT_NE(menu, nullptr);
  for (int fois = 0; fois < 3; ++fois) emit menu->aboutToShow();
  EXPECT_EQ(c.fenetre.findChildren<QMenu*>("Mosaque1").size(), 1);
  EXPECT_EQ(c.fenetre.findChildren<QAction*>("Verticale1").size(), 1);
  EXPECT_EQ(menu->actions().size(), 4) << "Cascade, Mosaïque, a separator, the one window";
}

TEST_F(Frame, QuitClosesTheFrame) {
  c.fenetre.show();
  cliquer("ExitBtn");
  EXPECT_FALSE(c.fenetre.isVisible());
}

// ZBK_BUILD_DIR locates the help file installed beside the built program; it must hold the anchor
// for topic 1.
TEST(AideInstallee, TheHelpFileBesideTheProgramHoldsTopicOne) {
  const auto html = lireFichier(ZBK_BUILD_DIR "/src/app/zbkutil.hlp");
  const std::string texte(html.begin(), html.end());
  EXPECT_NE(texte.find("id=\"contexte-1\""), std::string::npos);
  EXPECT_NE(texte.find("balance"), std::string::npos);
}

// The sheet opened with an entry feeds that entry only; any other sheet
// hands over nothing and says why while an entry is open.
TEST_F(Frame, EachSheetHandsItsFootballersToItsOwnEntryOnly) {
  // Two entry clicks and one plain open give five windows: sheet, entry, sheet, entry, lone sheet.
  c.fenetre.show();
  c.plateforme.ouvertures = {equipe, equipe, equipe};
  cliquer("saisieMbtn");
  cliquer("saisieMbtn");
  declencher("OuvrirEquipeIni1");
  ASSERT_EQ(c.documents().size(), 5);
  auto* feuille1 = c.contenu<TVisualisation>(0);
  auto* feuille2 = c.contenu<TVisualisation>(2);
  auto* seule = c.contenu<TVisualisation>(4);
  // A QPointer, so that once its subwindow closes the test can see that the entry was destroyed
  // rather than hold a dangling pointer.
  QPointer<TSaisieMatch> saisie1 = c.contenu<TSaisieMatch>(1);
  auto* saisie2 = c.contenu<TSaisieMatch>(3);
  const auto nomPropose = [](TSaisieMatch* s) {
    return s->findChild<QLineEdit*>(QStringLiteral("QNomJoueur"))->text();
  };
  const auto choisir = [](TVisualisation* f, int rang) {
    test::doubleCliquerNom(*f, rang);
    traiterEvenements();
  };
  // Both entries get the same choices, so that they differ only in which sheet they belong to.
  for (TSaisieMatch* s : {saisie1.data(), saisie2}) {
    for (const char* choix : {"BoutonDom", "BoutonHJNon"})
      QTest::mouseClick(s->findChild<QRadioButton*>(QLatin1String(choix)), Qt::LeftButton, {},
                        QPoint(6, 6));
    s->findChild<QComboBox*>(QStringLiteral("BoitePosition"))->setEditText(QStringLiteral("GB"));
  }
  // The goalkeeper's name is slot 1 of the sample team, stored in Windows-1252 and converted for
  // comparison with the line edit.
  const QString gardien = depuis1252(equipeExemple().emplacement(1).Nom.texte());

  choisir(feuille2, 1);
  EXPECT_EQ(nomPropose(saisie2), gardien);
  EXPECT_EQ(nomPropose(saisie1), "");
  // Emptied so that a handover from the lone sheet would show up as a non-empty field.
  saisie2->findChild<QLineEdit*>(QStringLiteral("QNomJoueur"))->clear();
  choisir(seule, 1);
  EXPECT_EQ(nomPropose(saisie1), "");
  EXPECT_EQ(nomPropose(saisie2), "");
  EXPECT_EQ(c.fenetre.statusBar()->currentMessage(),
            "Cette feuille n'est pas celle de la saisie en cours");
  // Cleared so that the empty message checked next proves that the own sheet said nothing.
  c.fenetre.statusBar()->clearMessage();
  choisir(feuille1, 1);
  EXPECT_EQ(nomPropose(saisie1), gardien);
  EXPECT_EQ(c.fenetre.statusBar()->currentMessage(), "");

  // Its entry closed, the first sheet is one more other sheet.
  c.plateforme.reponses = {mrOui};  // its goalkeeper is lost
  // Closing asks a question, answered by the queued mrOui; the final check shows that nothing went
  // to messages.
  saisie1->parentWidget()->close();
  traiterEvenements();
  ASSERT_TRUE(saisie1.isNull());
  c.fenetre.statusBar()->clearMessage();
  choisir(feuille1, 1);
  EXPECT_EQ(nomPropose(saisie2), "");
  EXPECT_EQ(c.fenetre.statusBar()->currentMessage(),
            "Cette feuille n'est pas celle de la saisie en cours");
  EXPECT_EQ(c.plateforme.messages, QStringList{});
}

// With no entry open, a double-click on a sheet gives neither a status message nor a platform
// message.
TEST_F(Frame, WithoutAnEntryASheetSaysNothing) {
  c.fenetre.show();
  c.plateforme.ouvertures = {equipe};
  declencher("OuvrirEquipeIni1");
  test::doubleCliquerNom(*c.contenu<TVisualisation>(0), 1);
  EXPECT_EQ(c.fenetre.statusBar()->currentMessage(), "");
  EXPECT_TRUE(c.plateforme.messages.isEmpty());
}
