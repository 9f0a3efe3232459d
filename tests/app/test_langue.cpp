// The program's language: French, its own texts, unless the user's locale
// asks for English; then no French is left in what the windows show.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <sstream>

#include "Cadre.h"
#include "app/Apropos.h"
#include "app/LigneCommande.h"
#include "entry/saisieJ.h"
#include "examples/Exemple.h"
#include "platform/Langue.h"
#include "views/TableauDessin.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// The locale variables for one test, restored after it.
class Environnement {
 public:
  // Each of the four locale variables is saved and then unset, so only the listed values take
  // effect; qgetenv returns a null QByteArray for an unset variable, which the destructor relies
  // on.
  Environnement(std::initializer_list<std::pair<const char*, const char*>> valeurs) {
    for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      avant_.emplace_back(v, qgetenv(v));
      qunsetenv(v);
    }
    for (const auto& [nom, valeur] : valeurs) qputenv(nom, valeur);
  }
  // A null saved value means the variable was unset before, so it is unset again rather than set
  // to empty.
  ~Environnement() {
    for (const auto& [nom, valeur] : avant_)
      valeur.isNull() ? qunsetenv(nom) : qputenv(nom, valeur);
  }

 private:
  std::vector<std::pair<const char*, QByteArray>> avant_;
};

// Installs the language the environment asks for; French again afterwards.
struct Langage {
  // `env` is constructed in the initializer list, so the variables are in place before
  // installerLangue reads them.
  explicit Langage(std::initializer_list<std::pair<const char*, const char*>> valeurs)
      : env(valeurs) {
    installerLangue(*QCoreApplication::instance());
  }
  // Translators parented to the application are removed and deleted. installerFrancais is then
  // run, and any translator it parents is removed too, so later tests see French with no
  // translator installed.
  ~Langage() {
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
    // French again, with no translator, as the other tests run.
    installerFrancais(*QCoreApplication::instance());
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(t);
      delete t;
    }
  }
  Environnement env;
};

// Every caption of a menu, its submenus included.
QStringList textesMenu(const QMenu& menu) {
  // The menu's own title comes first, then each item; a submenu is expanded in place, its title
  // included, and separators are skipped.
  QStringList t{menu.title()};
  for (const QAction* a : menu.actions()) {
    if (a->menu())
      t << textesMenu(*a->menu());
    else if (!a->isSeparator())
      t << a->text();
  }
  return t;
}

// Only menu bar entries that carry a menu contribute.
QStringList textesMenus(const Tfenzbk& f) {
  QStringList t;
  for (const QAction* a : f.menuBar()->actions())
    if (a->menu()) t << textesMenu(*a->menu());
  return t;
}

// What the windows show of their own: buttons, labels, hints, titles of
// tables. The team is named in English for the test, so that a French
// word can only come from the program.
QStringList textesFenetres(const QWidget& racine) {
  QStringList t;
  for (const QAbstractButton* b : racine.findChildren<QAbstractButton*>())
    t << b->text() << b->toolTip();
  for (const QLabel* l : racine.findChildren<QLabel*>()) t << l->text();
  // For each drawn table, both the display text and the tooltip of every column header are
  // collected, plus the display text of every row header.
  for (const vues::TableauDessin* v : racine.findChildren<vues::TableauDessin*>()) {
    const QAbstractItemModel& m = *v->model();
    for (int c = 0; c < m.columnCount(); ++c)
      t << m.headerData(c, Qt::Horizontal).toString()
        << m.headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString();
    for (int r = 0; r < m.rowCount(); ++r) t << m.headerData(r, Qt::Vertical).toString();
  }
  return t;
}

// French words and letters the English program must not show.
const QRegularExpression Francais(
    QStringLiteral("[éèêàçùôî]|\\b(Equipe|Ouvrir|Fichier|Fenêtre|Aide|Quitter|Saisie|Suivant|Suite|"
                   "Oui|Non|OUI|NON|Niv|Nom|Buts|Dispo|Joue|joue|Veuillez|Vous|vous|Ce|ces|"
                   "Modifier|Envoyer|Imprimer|Exporter|Effacer|Répartition|Domicile|Exterieur|"
                   "Jeu Dur|Total des|Penalty :|Tireur|Niveau|Rechercher|Copier|Fermer|le|la|"
                   "les|des|du|une?|Essayez|Statut|affichage|Version du)\\b|(mail|Web) :|\\w ;"));

// Player slots are numbered from 1 to NbEffectif, so slot 3 becomes "Player 3".
TEquipeIni equipeAnglaise() {
  TEquipeIni e = equipeExemple();
  e.NomEquipe.fixer("Zoviv Rovers");
  for (int i = 1; i <= NbEffectif; ++i) e.emplacement(i).Nom.fixer("Player " + std::to_string(i));
  return e;
}

}  // namespace

// LANGUAGE decides before the LC variables and LANG, and its first supported entry wins:
// "de:en_US" gives English, "fr:en" French. LC_ALL and LC_MESSAGES win over LANG, and an
// unsupported locale or "C" falls back to French.
TEST(Langue, TheLocaleChoosesEnglishOrElseFrench) {
  struct Cas {
    std::initializer_list<std::pair<const char*, const char*>> env;
    Langue langue;
  };
  const Cas cas[] = {
      {{}, Langue::Francais},
      {{{"LANG", "fr_FR.UTF-8"}}, Langue::Francais},
      {{{"LANG", "en_GB.UTF-8"}}, Langue::Anglais},
      {{{"LANGUAGE", "en"}, {"LANG", "fr_FR.UTF-8"}}, Langue::Anglais},
      {{{"LANGUAGE", "de:en_US"}, {"LANG", "de_DE.UTF-8"}}, Langue::Anglais},
      {{{"LANGUAGE", "fr:en"}, {"LANG", "en_US.UTF-8"}}, Langue::Francais},
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Langue::Francais},
      {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, Langue::Anglais},
      {{{"LANG", "de_DE.UTF-8"}}, Langue::Francais},  // no German: French
      {{{"LANG", "C"}}, Langue::Francais},
  };
  // One Environnement per case, so each case starts from a clean set of variables and the
  // originals return at the end of each iteration.
  for (const Cas& c : cas) {
    Environnement e(c.env);
    EXPECT_EQ(langueDemandee(), c.langue)
        << qgetenv("LANGUAGE").toStdString() << ' ' << qgetenv("LANG").toStdString();
  }
}

// Under French the menus must read exactly as listed, including the submenu entries, and help
// looks for zbkutil.hlp.
TEST(Langue, UnderFrenchTheMenusAreTheDesignsOwn) {
  Langage francais{{"LANG", "fr_FR.UTF-8"}};
  Cadre c;
  EXPECT_EQ(textesMenus(c.fenetre), (QStringList{"&Fichier",
                                                 "Ouvrir Equipe &Ini",
                                                 "Ouvrir C&R",
                                                 "Ouvrir Equipe &Match",
                                                 "Fichiers récents",
                                                 "Effacer la liste",
                                                 "&Saisie Equipe Match",
                                                 "Saisie depuis des Ordres…",
                                                 "Modifier des Ordres…",
                                                 "Envoyer des Ordres par E-mail…",
                                                 "Imprimer…",
                                                 "Exporter en PDF…",
                                                 "Exporter en CSV…",
                                                 "&Quitter",
                                                 "&Fenêtre",
                                                 "&Cascade",
                                                 "M&osaïque",
                                                 "&Verticale",
                                                 "&Horinzontale",
                                                 "&Aide",
                                                 "A &Propos...",
                                                 "Aide..."}));
  EXPECT_EQ(c.fenetre.windowTitle(), "ZBK Util \"zoviv\"");
  c.fenetre.commandeNommee("Aide1")->trigger();
  EXPECT_EQ(c.plateforme.messages, QStringList{"Fichier d'aide inexistant"});
  EXPECT_EQ(c.plateforme.demandesAide.back().first, "zbkutil.hlp");
}

// The queued paths feed, in order, the entry command, the orders open and the report open. The
// second report path goes to the team open, a file of the wrong kind, which must give the one
// error.
TEST(Langue, UnderEnglishNoFrenchIsLeftInMenusButtonsAndMessages) {
  Langage anglais{{"LANGUAGE", "en"}, {"LANG", "fr_FR.UTF-8"}};
  ASSERT_EQ(langueCourante(), Langue::Anglais);
  Cadre c;
  const QString equipe = QString::fromStdString(c.dossier / "rovers.zbki");
  const QString ordres = QString::fromStdString(c.dossier / "j12.ord");
  const QString rapport = QString::fromStdString(c.dossier / "j12.cr");
  ecrireFichier(equipe.toStdString(), octets(equipeAnglaise()));
  TEquipeMatch m;
  // Assigning through a base reference replaces only the TEquipeIni part of the orders, so they
  // carry the English names.
  static_cast<TEquipeIni&>(m) = equipeAnglaise();
  ecrireFichier(ordres.toStdString(), octets(m));
  ecrireFichier(rapport.toStdString(), std::string("Minute 1"));

  QStringList textes = textesMenus(c.fenetre);
  EXPECT_TRUE(textes.contains("&File")) << textes.join(" | ").toStdString();
  for (const QAbstractButton* b : c.fenetre.findChildren<QAbstractButton*>())
    textes << b->toolTip();
  // Each kind of window; a file of the wrong kind; the help missing; a rule
  // refused; a question asked.
  c.plateforme.ouvertures = {equipe, ordres, rapport, rapport};
  for (const char* commande : {"SaisieEquipeMatch1", "OuvrirEquipeMatch1", "OuvrirCR1"})
    c.fenetre.commandeNommee(commande)->trigger();
  c.fenetre.commandeNommee("OuvrirEquipeIni1")->trigger();
  c.fenetre.commandeNommee("Aide1")->trigger();
  traiterEvenements();
  auto* saisie = c.fenetre.findChild<TSaisieMatch*>();
  ASSERT_NE(saisie, nullptr);
  // Pressing JSuivant in the entry adds whatever it reports to the platform's records, which are
  // collected with the rest.
  saisie->findChild<QPushButton*>("JSuivant")->click();
  traiterEvenements();
  for (const QMdiSubWindow* f : c.documents()) {
    // Only the caption text before '[' is kept, so the file names do not count.
    textes << f->windowTitle().section(u'[', 0, 0);
    textes << textesFenetres(*f->widget());
  }
  textes << c.plateforme.messages << c.plateforme.erreurs << c.plateforme.questions;
  // The about box; what the program answers before any window.
  TAboutBox apropos;
  textes << apropos.windowTitle() << textesFenetres(apropos);
  EXPECT_EQ(apropos.findChild<QLabel*>("Label6")->text(), "E-mail: zoviv@example.org");
  // Both the help text and the answer to an unknown option are produced without a window; the
  // parser's predicate answers false for every string.
  for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"--bogus"}}) {
    std::ostringstream sortie, erreurs;
    repondreSansFenetre(lireLigneCommande(arguments, [](const QString&) { return false; }), sortie,
                        erreurs, langueCourante());
    textes << QString::fromStdString(sortie.str() + erreurs.str());
  }
  ASSERT_GE(c.plateforme.messages.size(), 2);
  ASSERT_EQ(c.plateforme.erreurs.size(), 1);
  EXPECT_TRUE(c.plateforme.erreurs[0].startsWith("This file is not an initial team file"))
      << c.plateforme.erreurs[0].toStdString();
  // Under English, help looks for the English help file.
  EXPECT_EQ(c.plateforme.demandesAide.back().first, "zbkutil-en.hlp");
  // Every collected text, from menus, buttons, windows, messages and the command-line answers, is
  // matched against the French pattern.
  for (const QString& t : textes) EXPECT_FALSE(t.contains(Francais)) << t.toStdString();
}
