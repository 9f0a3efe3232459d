// The entry's state as a plain value: taken, given back to another window,
// and the entry goes on exactly where it was; and the work it holds is never
// closed away without a question.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>

#include "app/SuiteOrdres.h"
#include "entry/Pilote.h"
#include "examples/Exemple.h"
#include "platform/Documents.h"
#include "platform/Texte.h"
#include "support/Fichiers.h"
#include "support/PlateformeTest.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::Pilote;

namespace {

// A footballer's row in the example team and the position he plays.
struct Place {
  int rang;
  const char* position;
};

// The eleven footballers in slot order: GB, LB, three DF, three MT, three AV.
const std::vector<Place> Standard = {{1, "GB"},  {16, "LB"}, {3, "DF"}, {4, "DF"},
                                     {5, "DF"},  {8, "MT"},  {9, "MT"}, {6, "MT"},
                                     {12, "AV"}, {13, "AV"}, {10, "AV"}};

// Opens entries in a shown MDI area, each with its team sheet, and drives them through Pilote.
class Etat : public ::testing::Test {
  // Public: the table of cases below reaches them.
 public:
  void SetUp() override {
    zone_.resize(1000, 700);
    zone_.show();
  }

  // The sheet is kept in feuille_ so a test can close it rather than the entry.
  TSaisieMatch* ouvrir() {
    auto* feuille = new QWidget;
    ajouterDocument(zone_, feuille, false);
    feuille_ = feuille;
    auto* saisie = new TSaisieMatch(equipe_, QStringLiteral("/equipes/zoviv.zbki"), feuille);
    ajouterDocument(zone_, saisie, false);
    brancherSuiteOrdres(zone_, *saisie);
    return saisie;
  }
  void placer(TSaisieMatch* s, const Place& place) {
    Pilote(s).position(QString::fromLatin1(place.position));
    s->Stockage(equipe_.emplacement(place.rang));
  }
  // Footballers first to last (1-based, inclusive), "Suivant" before each but the first.
  void composer(TSaisieMatch* s, std::size_t de, std::size_t a) {
    for (std::size_t k = de; k <= a; ++k) {
      // Slot 1 is the one the entry opens on, so "Suivant" is clicked only before later
      // footballers.
      if (k > 1) Pilote(s).cliquer("JSuivant");
      placer(s, Standard[k - 1]);
    }
  }

  // An entry or sheet is framed by the QMdiSubWindow that is its parent.
  static QMdiSubWindow* cadre(QWidget* w) {
    return qobject_cast<QMdiSubWindow*>(w->parentWidget());
  }

  test::PlateformeTest plateforme_;
  QMdiArea zone_;
  TEquipeIni equipe_ = equipeExemple();
  QPointer<QWidget> feuille_;
};

const QString QuestionFermeture =
    QStringLiteral("La saisie en cours sera perdue. Fermer quand même ?");

// Runs queued events, then the deferred deletes, so a closed window's QPointer is null afterwards.
void tourner() {
  QCoreApplication::processEvents();
  test::supprimerFermees();
}

struct Fermeture {
  const char* nom;
  std::function<void(QMdiArea&, QWidget* saisie, QWidget* feuille)> fermer;
};

// Every way a manager closes the entry or what holds it.
std::vector<Fermeture> fermetures() {
  // The close item is found by its shortcut or by its English or French text, so it works
  // whichever language Qt shows.
  const auto menu = [](QWidget* w) {
    auto* sous = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    for (QAction* a : sous->systemMenu()->actions())
      if (a->shortcut() == QKeySequence::Close || a->text().contains(QLatin1String("Close")) ||
          a->text().contains(QLatin1String("Fermer"))) {
        a->trigger();
        return;
      }
    ADD_FAILURE() << "no close item in the window menu";
  };
  // The six ways below close the entry itself, its sheet, or every document together.
  return {{"its close box", [](QMdiArea&, QWidget* s, QWidget*) { s->parentWidget()->close(); }},
          {"its window menu", [menu](QMdiArea&, QWidget* s, QWidget*) { menu(s); }},
          {"the active document closed",
           [](QMdiArea& z, QWidget* s, QWidget*) {
             z.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(s->parentWidget()));
             z.closeActiveSubWindow();
           }},
          {"its team sheet's close box",
           [](QMdiArea&, QWidget*, QWidget* f) { f->parentWidget()->close(); }},
          {"its team sheet's window menu", [menu](QMdiArea&, QWidget*, QWidget* f) { menu(f); }},
          {"every document, as the frame closes",
           [](QMdiArea& z, QWidget*, QWidget*) { z.closeAllSubWindows(); }}};
}

}  // namespace

TEST_F(Etat, EveryAcceptedChangeIsSignalledAndCountsAsWork) {
  TSaisieMatch* s = ouvrir();
  QSignalSpy modifs(s, &TSaisieMatch::modifiee);
  EXPECT_FALSE(s->aDuTravail());

  // A choice is a change signalled once, but no work to lose.
  Pilote(s).cliquer("BoutonDom");
  EXPECT_EQ(modifs.count(), 1);
  EXPECT_TRUE(s->etat().choix.domicile);
  EXPECT_FALSE(s->aDuTravail()) << "a choice alone is no work to lose";

  // Refused: no offside choice yet.
  placer(s, Standard[0]);
  EXPECT_EQ(modifs.count(), 1);
  EXPECT_FALSE(s->aDuTravail());

  // The offside choice and then the first footballer are two more changes, three in all, and the
  // footballer makes it work to lose.
  Pilote(s).cliquer("BoutonHJNon");
  placer(s, Standard[0]);
  EXPECT_EQ(modifs.count(), 3);
  EXPECT_TRUE(s->aDuTravail());
  EXPECT_EQ(s->etat().equipe.emplacement(1).Nom.texte(), equipe_.emplacement(1).Nom.texte());
  EXPECT_EQ(s->etat().ptsMotivation, 9);

  // Moving to the next slot is also a signalled change and raises the entry's number to 2.
  Pilote(s).cliquer("JSuivant");
  EXPECT_EQ(modifs.count(), 4);
  EXPECT_EQ(s->etat().numero, 2);
}

// Taken at each step, the state given to a fresh window shows the same
// entry, and finishing both gives the same bytes.
TEST_F(Etat, ARestoredEntryGoesOnExactlyWhereItWas) {
  DossierTemporaire dossier;
  struct Cas {
    const char* nom;
    std::function<void(Etat&, TSaisieMatch*)> jusque;
    const char* champ;  // what the name field shows
    const char* numero;
  };
  // Stops on footballer 6, whose name is shown in the field with number 6.
  const auto joueurs = [](Etat& t, TSaisieMatch* s) {
    Pilote(s).cliquer("BoutonDom");
    Pilote(s).cliquer("BoutonHJNon");
    t.composer(s, 1, 6);
  };
  // Goes on to footballer 11, then the penalty step with the taker's name typed.
  const auto tireur = [joueurs](Etat& t, TSaisieMatch* s) {
    joueurs(t, s);
    t.composer(s, 7, 11);
    Pilote(s).cliquer("BoutonPeno");
    Pilote(s).taper("QNomJoueur", QStringLiteral("Karim Belkacem"));
  };
  // Goes on to the points, "Non" to the question that follows, and the entry reaches the
  // motivation question.
  const auto motivation = [tireur](Etat& t, TSaisieMatch* s) {
    tireur(t, s);
    Pilote(s).cliquer("BoutonSuite");
    Pilote(s).points({"", "", "2", "2", "2"});
    Pilote(s).cliquer("BNon");
  };
  const std::vector<Cas> cas = {
      {"footballer 6", joueurs, "Cédric Bonnafé", "6"},
      {"penalty taker typed", tireur, "Karim Belkacem", "100"},
      {"motivation asked", motivation, "Karim Belkacem", "100"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TSaisieMatch* premiere = ouvrir();
    c.jusque(*this, premiere);
    const EtatSaisie pris = premiere->etat();

    TSaisieMatch* seconde = ouvrir();
    // The fresh window is given the first one's state and must show the same name, number, totals,
    // visible controls and checked buttons.
    seconde->restaurer(pris);
    EXPECT_EQ(seconde->etat(), pris);
    Pilote p(seconde);
    EXPECT_EQ(p.texte("QNomJoueur"), QString::fromUtf8(c.champ));
    EXPECT_EQ(p.texte("NumJ"), QString::fromLatin1(c.numero));
    EXPECT_EQ(p.totaux(), Pilote(premiere).totaux());
    for (const char* nom :
         {"BoutonDom", "BoutonExt", "BoutonHJOui", "BoutonHJNon", "JSuivant", "JPrecedent",
          "BoutonPeno", "BoutonSuite", "BoitePosition", "PanneauAv"})
      EXPECT_EQ(p.visible(nom), Pilote(premiere).visible(nom)) << nom;
    EXPECT_TRUE(p.controle<QRadioButton>("BoutonDom")->isChecked());
    EXPECT_TRUE(p.controle<QRadioButton>("BoutonHJNon")->isChecked());

    // Both finish the same way.
    int n = 0;
    // Each window does only the steps left at its stage, then "Oui" to motivation, saving to 0.ord
    // and 1.ord in turn through the queued save names.
    for (TSaisieMatch* s : {premiere, seconde}) {
      Pilote q(s);
      if (s->etat().etape == EtapeSaisie::Joueurs) {
        composer(s, 7, 11);
        q.cliquer("BoutonPeno");
        q.taper("QNomJoueur", QStringLiteral("Karim Belkacem"));
      }
      if (s->etat().etape == EtapeSaisie::Tireur) {
        q.cliquer("BoutonSuite");
        q.points({"", "", "2", "2", "2"});
        q.cliquer("BNon");
      }
      EXPECT_EQ(q.texte("Choix"), "Points de Motivation");
      q.cliquer("BOui");
      plateforme_.sauvegardes.push_back(
          QString::fromStdString(dossier / (std::to_string(n++) + ".ord")));
      q.points({"", "", "3", "2", "2"});
    }
    EXPECT_TRUE(plateforme_.messages.isEmpty()) << plateforme_.messages.join('\n').toStdString();
    // The file holds a whole record, and both windows wrote the same bytes.
    EXPECT_EQ(test::lireFichier(dossier / "0.ord").size(), TEquipeMatch::Taille);
    EXPECT_EQ(test::lireFichier(dossier / "0.ord"), test::lireFichier(dossier / "1.ord"));
    test::supprimerFermees();
  }
}

TEST_F(Etat, ClosingWithWorkAsksOnceAndNonKeepsTheEntryAsItWas) {
  for (const Fermeture& f : fermetures()) {
    SCOPED_TRACE(f.nom);
    plateforme_.questions.clear();
    TSaisieMatch* s = ouvrir();
    QPointer<TSaisieMatch> saisie = s;
    QPointer<QWidget> feuille = feuille_;
    Pilote(s).cliquer("BoutonExt");
    Pilote(s).cliquer("BoutonHJNon");
    composer(s, 1, 3);
    const EtatSaisie avant = s->etat();

    f.fermer(zone_, s, feuille);  // "Non": the queue is empty
    tourner();
    EXPECT_EQ(plateforme_.questions, QStringList{QuestionFermeture});
    // After "Non" both the entry and its sheet are still there and shown, with the state
    // unchanged.
    ASSERT_FALSE(saisie.isNull());
    ASSERT_FALSE(feuille.isNull());
    EXPECT_EQ(s->etat(), avant);
    EXPECT_EQ(Pilote(s).texte("NumJ"), "3");
    EXPECT_TRUE(cadre(s)->isVisible());
    EXPECT_TRUE(cadre(feuille)->isVisible());

    // With "Oui" queued the same closing removes the entry after a second question.
    plateforme_.reponses.push_back(mrOui);
    f.fermer(zone_, s, feuille);
    tourner();
    EXPECT_EQ(plateforme_.questions.size(), 2);
    EXPECT_TRUE(saisie.isNull());
    // The sheet goes when it was the one closed (alone, or with the rest).
    zone_.closeAllSubWindows();
    tourner();
    // With the entry gone, closing what is left asks nothing more.
    EXPECT_EQ(plateforme_.questions.size(), 2) << "asked once more after Oui";
    EXPECT_TRUE(zone_.subWindowList().isEmpty());
  }
}

TEST_F(Etat, ClosingWithoutAFootballerAcceptedAsksNothing) {
  for (const Fermeture& f : fermetures()) {
    SCOPED_TRACE(f.nom);
    TSaisieMatch* s = ouvrir();
    QPointer<TSaisieMatch> saisie = s;
    Pilote(s).cliquer("BoutonDom");
    // Nothing has been accepted, so every way of closing must go through without any question.
    placer(s, Standard[0]);  // refused: no offside choice
    f.fermer(zone_, s, feuille_);
    tourner();
    EXPECT_TRUE(saisie.isNull());
    zone_.closeAllSubWindows();
    tourner();
  }
  EXPECT_TRUE(plateforme_.questions.isEmpty());
}

// Two entries with work, the frame closing: one question each.
TEST_F(Etat, ClosingEverythingAsksOncePerEntry) {
  // Two entries, each with one footballer accepted, so each has work to lose.
  for (int k = 0; k < 2; ++k) {
    TSaisieMatch* s = ouvrir();
    Pilote(s).cliquer("BoutonDom");
    Pilote(s).cliquer("BoutonHJNon");
    placer(s, Standard[0]);
  }
  zone_.closeAllSubWindows();
  tourner();
  EXPECT_EQ(plateforme_.questions, (QStringList{QuestionFermeture, QuestionFermeture}));
  // After "Non" to both questions, the two sheets and the two entries all stay open.
  EXPECT_EQ(zone_.subWindowList().size(), 4);

  // Two "Oui" answers, one for each entry's question.
  plateforme_.reponses = {mrOui, mrOui};
  zone_.closeAllSubWindows();
  tourner();
  EXPECT_EQ(plateforme_.questions.size(), 4);
  EXPECT_TRUE(zone_.subWindowList().isEmpty());
}

// The orders saved, closing asks nothing.
TEST_F(Etat, ASavedEntryClosesWithoutAQuestion) {
  DossierTemporaire dossier;
  TSaisieMatch* s = ouvrir();
  QPointer<TSaisieMatch> saisie = s;
  Pilote(s).cliquer("BoutonExt");
  Pilote(s).cliquer("BoutonHJNon");
  composer(s, 1, 11);
  Pilote(s).cliquer("BoutonPeno");
  Pilote(s).taper("QNomJoueur", QStringLiteral("Karim Belkacem"));
  Pilote(s).cliquer("BoutonSuite");
  Pilote(s).cliquer("BNon");
  // The save name is queued before the step that asks for it.
  plateforme_.sauvegardes.push_back(QString::fromStdString(dossier / "j.ord"));
  Pilote(s).cliquer("BNon");
  tourner();
  // The saved entry closes by itself, its sheet with it.
  EXPECT_TRUE(saisie.isNull());
  EXPECT_TRUE(feuille_.isNull());
  // Only the offer to send the orders, never the closing question.
  EXPECT_EQ(plateforme_.questions, QStringList{"Envoyer ces ordres par e-mail ?"});
}
