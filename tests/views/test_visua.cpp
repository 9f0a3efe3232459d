#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRawFont>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "examples/Exemple.h"
#include "formats/Cp1252.h"
#include "formats/Erreurs.h"
#include "platform/Documents.h"
#include "support/PlateformeTest.h"
#include "views/Outils.h"
#include "views/visua.h"

using namespace zbk;
using namespace zbk::test;

namespace {

const QRgb Noir = qRgb(0, 0, 0), Olive = qRgb(128, 128, 0), Citron = qRgb(0, 255, 0),
           Rouge = qRgb(255, 0, 0);

QRgb couleur(const QWidget* w) {
  return w->palette().color(QPalette::WindowText).rgb();
}

QString r(const char* prefixe, int i) {
  return QLatin1String(prefixe) + QString::number(i);
}

// The symbol font's tick and cross where it is installed, else Unicode's.
bool avecSorts() {
  return QFontDatabase::hasFamily(QStringLiteral("Monotype Sorts"));
}
QString coche() {
  return avecSorts() ? QStringLiteral("4") : QString(QChar(0x2714));
}
QString croix() {
  return avecSorts() ? QStringLiteral("8") : QString(QChar(0x2718));
}

// The cells that follow the "number-or-blank" rule, with the field each shows.
struct Compteur {
  const char* prefixe;
  std::int32_t TJoueur::*champ;
};
constexpr Compteur Compteurs[] = {
    {"but", &TJoueur::Buts},    {"pd", &TJoueur::PD},       {"m", &TJoueur::Matchs},
    {"st", &TJoueur::MatchsSt}, {"lb", &TJoueur::MatchsLB}, {"df", &TJoueur::MatchsDF},
    {"mt", &TJoueur::MatchsMT}, {"av", &TJoueur::MatchsAV},
};

// A footballer with a distinct non-zero value in every count.
TJoueur joueurChiffre(const char* nom) {
  TJoueur j;
  j.Nom.fixer(utf8VersCp1252(nom));
  j.Pos.fixer("MT");
  j.Niv = 3;
  j.Age = 20;
  j.Dispo = 1;
  int v = 11;
  for (const Compteur& c : Compteurs) j.*c.champ = v++;
  return j;
}

}  // namespace

TEST(FeuilleEquipe, AnAllZeroRecordShowsZeroLevelsAndAgesOnlyWhereTheRowsAlwaysShowThem) {
  TVisualisation f;
  f.Affiche(TEquipeIni{});
  EXPECT_EQ(texte(f, "NEquipe"), "Equipe : ");
  EXPECT_EQ(texte(f, "EnCaisse"), "En Caisse : 0");
  EXPECT_EQ(texte(f, "PV"), "PV : 0");
  EXPECT_EQ(texte(f, "PM"), "PM : 0");
  for (int i = 1; i <= 19; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texte(f, r("niv", i)), i <= 10 ? "0" : "");
    EXPECT_EQ(texte(f, r("Age", i)), i <= 9 ? "0" : "");
    for (const Compteur& c : Compteurs) EXPECT_EQ(texte(f, r(c.prefixe, i)), "") << c.prefixe;
    EXPECT_EQ(texte(f, r("dis", i)), "");
    EXPECT_EQ(texte(f, r("Pos", i)), "");
    const QLabel* nom = controle(f, r("Nom", i));
    ASSERT_TRUE(nom);
    EXPECT_EQ(nom->text(), "");
    EXPECT_EQ(nom->toolTip(), "Indisponible 0 journée(s)");
    EXPECT_EQ(nom->statusTip(), nom->toolTip());
  }
}

TEST(FeuilleEquipe, EachColumnShowsItsNumberOrBlankByRowAndNamedSlot) {
  TEquipeIni e;
  TJoueur zero;  // named, every number 0
  zero.Nom.fixer(utf8VersCp1252("Zéro"));
  e.emplacement(1) = zero;
  for (const int i : {9, 10, 11}) e.emplacement(i) = joueurChiffre("");
  e.emplacement(12) = joueurChiffre("Nommé");
  e.emplacement(12).Buts = -7;
  e.emplacement(11).Pos.fixer("AVMT");
  TVisualisation f;
  f.Affiche(e);

  struct Cas {
    int rangee;
    QString niv, age;
    bool comptes;  // the number-or-blank columns show the counts
  };
  const Cas cas[] = {
      {1, "0", "0", false},   // named with zeros: 0 only under Niv. and Age
      {9, "3", "20", true},   // unnamed: rows up to 9 show everything
      {10, "3", "", true},    // unnamed: Age stops at row 9
      {11, "", "", false},    // unnamed from row 11: nothing but the position
      {12, "3", "20", true},  // named: everything
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.rangee);
    const TJoueur& j = e.emplacement(c.rangee);
    EXPECT_EQ(texte(f, r("niv", c.rangee)), c.niv);
    EXPECT_EQ(texte(f, r("Age", c.rangee)), c.age);
    for (const Compteur& k : Compteurs)
      EXPECT_EQ(texte(f, r(k.prefixe, c.rangee)), c.comptes ? QString::number(j.*k.champ) : "")
          << k.prefixe;
  }
  EXPECT_EQ(texte(f, "Pos11"), "AVMT");
  EXPECT_EQ(texte(f, "Nom12"), "Nommé");
  EXPECT_EQ(texte(f, "but12"), "-7");
}

TEST(FeuilleEquipe, AvailabilityIsATickOrACrossWithItsHint) {
  TEquipeIni e;
  e.emplacement(1) = joueurChiffre("Présent");
  e.emplacement(2) = joueurChiffre("Blessé");
  e.emplacement(2).Dispo = 0;
  e.emplacement(2).JourneesIndispo = 3;
  e.emplacement(3) = joueurChiffre("Suspendu");
  e.emplacement(3).Dispo = 2;  // only 1 means available
  e.emplacement(4) = joueurChiffre("");
  TVisualisation f;
  f.Affiche(e);

  struct Cas {
    int rangee;
    QString symbole;
    QRgb couleur;
    QString indication;
  };
  const Cas cas[] = {
      {1, coche(), Citron, "Disponible"},
      {2, croix(), Rouge, "Indisponible 3 journée(s)"},
      {3, croix(), Rouge, "Indisponible 0 journée(s)"},
      {4, "", Citron, "Disponible"},  // unnamed: no symbol, the hint all the same
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.rangee);
    const QLabel* dis = controle(f, r("dis", c.rangee));
    const QLabel* nom = controle(f, r("Nom", c.rangee));
    ASSERT_TRUE(dis && nom);
    EXPECT_EQ(dis->text(), c.symbole);
    if (!c.symbole.isEmpty()) {
      EXPECT_EQ(couleur(dis), c.couleur);
      EXPECT_TRUE(QRawFont::fromFont(dis->font()).supportsCharacter(c.symbole.at(0)))
          << dis->font().family().toStdString();
    }
    EXPECT_EQ(nom->toolTip(), c.indication);
    EXPECT_EQ(nom->statusTip(), c.indication);
  }
}

TEST(FeuilleEquipe, HeaderShowsTheTeamFiguresAndCutsTheNameAt255Characters) {
  TEquipeIni e;
  e.NomEquipe.fixer(std::string(250, '\xE9'));  // é in Windows-1252
  e.EnCaisse = 2147483647;
  e.PV = -2147483647 - 1;
  e.PM = -2;
  TVisualisation f;
  f.Affiche(e);
  EXPECT_EQ(texte(f, "NEquipe"), "Equipe : " + QString(246, u'é'));
  EXPECT_EQ(texte(f, "EnCaisse"), "En Caisse : 2147483647");
  EXPECT_EQ(texte(f, "PV"), "PV : -2147483648");
  EXPECT_EQ(texte(f, "PM"), "PM : -2");
}

TEST(FeuilleEquipe, TheExampleTeamShowsAsStored) {
  const TEquipeIni e = equipeExemple();
  TVisualisation f;
  f.Affiche(e);
  EXPECT_EQ(texte(f, "NEquipe"), "Equipe : Olympique de Zoviv");
  EXPECT_EQ(texte(f, "PM"), "PM : 9");
  for (int i = 1; i <= 19; ++i) {
    SCOPED_TRACE(i);
    const TJoueur& j = e.emplacement(i);
    EXPECT_EQ(texte(f, r("Nom", i)), QString::fromStdString(cp1252VersUtf8(j.Nom.texte())));
    EXPECT_EQ(texte(f, r("Pos", i)), QString::fromStdString(j.Pos.texte()));
    EXPECT_EQ(texte(f, r("niv", i)), QString::number(j.Niv));
    EXPECT_EQ(couleur(controle(f, r("Nom", i))), Noir);
  }
}

TEST(FeuilleEquipe, ControlsCarryTheirDesignNamesAndHints) {
  TVisualisation f;
  EXPECT_EQ(f.objectName(), "Visualisation");
  QStringList noms{"NEquipe",      "EnCaisse",     "PV",           "PM",           "PosTitre",
                   "NomTitre",     "NivTitre",     "ButsTitre",    "PDTitre",      "DispoTitre",
                   "MatchTitre",   "MatchStTitre", "MatchLBTitre", "MatchDFTitre", "MatchMTTitre",
                   "MatchAVTitre", "AgTitre"};
  for (int i = 1; i <= 19; ++i)
    for (const char* p :
         {"Pos", "Nom", "niv", "Age", "but", "pd", "dis", "m", "st", "lb", "df", "mt", "av"})
      noms << r(p, i);
  for (const QString& nom : noms) EXPECT_TRUE(controle(f, nom)) << nom.toStdString();
  EXPECT_FALSE(controle(f, "Pos20"));
  EXPECT_TRUE(controle<QPushButton>(f, "BQuitter"));
  EXPECT_EQ(controle(f, "NomTitre")->toolTip(), "Double-click pour selctionner le joueur");
  EXPECT_EQ(controle(f, "NomTitre")->statusTip(), "Double-click pour selctionner le joueur");
  EXPECT_EQ(controle(f, "MatchStTitre")->toolTip(), "Matchs Joués en St");
  EXPECT_EQ(controle(f, "MatchStTitre")->statusTip(), "Matchs Joués en St");
  EXPECT_FALSE(f.windowIcon().isNull());
}

class DoubleClic : public ::testing::Test {
 protected:
  void SetUp() override {
    a = equipeExemple();
    for (int i = 1; i <= 19; ++i) {
      TJoueur& j = b.emplacement(i);
      j.Nom.fixer("Joueur B" + std::to_string(i));
      j.Pos.fixer("DF");
      j.Niv = i;
    }
    viderJoueur(b.emplacement(19));
    fa = new TVisualisation;
    ajouterDocument(cadre.zone, fa, false);
    fa->Affiche(a);
    fb = new TVisualisation;
    ajouterDocument(cadre.zone, fb, false);
    fb->Affiche(b);
    saisie.ecouter(fa);
    saisie.ecouter(fb);
  }

  static void doubleClic(TVisualisation* f, int i) {
    QTest::mouseDClick(controle(*f, r("Nom", i)), Qt::LeftButton);
  }

  PlateformeTest plateforme;
  Cadre cadre;
  TEquipeIni a, b;
  TVisualisation* fa = nullptr;
  TVisualisation* fb = nullptr;
  RecepteurTest saisie;
};

TEST_F(DoubleClic, HandsOverTheFootballerOfThatSheetAndTurnsHisNameOlive) {
  doubleClic(fa, 3);  // the team shown last is b: a's own footballer all the same
  doubleClic(fb, 3);
  doubleClic(fb, 19);  // an empty slot goes over like any other
  ASSERT_EQ(saisie.recus.size(), 3u);
  EXPECT_TRUE(saisie.recus[0] == a.emplacement(3));
  EXPECT_TRUE(saisie.recus[1] == b.emplacement(3));
  EXPECT_TRUE(saisie.recus[2] == b.emplacement(19));
  EXPECT_EQ(couleur(controle(*fa, "Nom3")), Olive);
  EXPECT_EQ(couleur(controle(*fb, "Nom19")), Olive);
  EXPECT_EQ(couleur(controle(*fa, "Nom4")), Noir);
  EXPECT_EQ(couleur(controle(*fb, "Nom1")), Noir);
}

TEST_F(DoubleClic, ASingleClickHandsOverNobodyInAnyRow) {
  for (int i = 1; i <= 19; ++i) QTest::mouseClick(controle(*fa, r("Nom", i)), Qt::LeftButton);
  EXPECT_TRUE(saisie.recus.empty());
  for (int i = 1; i <= 19; ++i) doubleClic(fa, i);
  ASSERT_EQ(saisie.recus.size(), 19u);  // once per double-click, row 3 too
  for (int i = 1; i <= 19; ++i) EXPECT_TRUE(saisie.recus[i - 1] == a.emplacement(i)) << i;
}

TEST_F(DoubleClic, OnlyTheLeftButtonPicksAFootballer) {
  for (const Qt::MouseButton bouton : {Qt::RightButton, Qt::MiddleButton})
    QTest::mouseDClick(controle(*fa, "Nom4"), bouton);
  EXPECT_TRUE(saisie.recus.empty());
  EXPECT_EQ(couleur(controle(*fa, "Nom4")), Noir);
}

TEST_F(DoubleClic, ASheetNobodyListensToStillTurnsTheNameOliveWithoutError) {
  auto* seule = new TVisualisation;
  ajouterDocument(cadre.zone, seule, false);
  seule->Affiche(a);
  {
    RecepteurTest fermee;  // an entry that listened, then closed
    fermee.ecouter(seule);
  }
  doubleClic(seule, 2);
  EXPECT_TRUE(saisie.recus.empty());
  EXPECT_EQ(couleur(controle(*seule, "Nom2")), Olive);
  EXPECT_TRUE(plateforme.erreurs.isEmpty());
}

TEST_F(DoubleClic, AnErrorOfTheEntryIsShownAndTheNameStillTurnsOlive) {
  saisie.reaction = [](const TJoueur&) {
    throw Erreur("'PM : x' n'est pas une valeur entière correcte");
  };
  doubleClic(fa, 5);
  EXPECT_EQ(plateforme.erreurs, QStringList{"'PM : x' n'est pas une valeur entière correcte."});
  EXPECT_EQ(couleur(controle(*fa, "Nom5")), Olive);
}

TEST_F(DoubleClic, ASheetOpensAtItsDesignSizeAndScrollsToWhatASmallerWindowHides) {
  QCoreApplication::processEvents();
  EXPECT_EQ(fa->size(), QSize(558, 470));
  QScrollArea* defilement = fa->findChild<QScrollArea*>();
  ASSERT_TRUE(defilement);
  EXPECT_FALSE(defilement->horizontalScrollBar()->isVisible());
  qobject_cast<QMdiSubWindow*>(fa->parentWidget())->resize(300, 500);
  QCoreApplication::processEvents();
  EXPECT_TRUE(defilement->horizontalScrollBar()->isVisible());
  defilement->horizontalScrollBar()->setValue(defilement->horizontalScrollBar()->maximum());
  const QLabel* av = controle(*fa, "MatchAVTitre");
  EXPECT_TRUE(defilement->viewport()->rect().contains(
      av->mapTo(defilement->viewport(), av->rect().bottomRight())));
}

TEST_F(DoubleClic, QuitterClosesAndDestroysOnlyItsSheet) {
  QPointer<TVisualisation> ferme = fa;
  QTest::mouseClick(controle<QPushButton>(*fa, "BQuitter"), Qt::LeftButton);
  Cadre::detruireFermees();
  EXPECT_TRUE(ferme.isNull());
  ASSERT_EQ(cadre.zone.subWindowList().size(), 1);
  EXPECT_EQ(cadre.zone.subWindowList().front()->widget(), fb);
}
