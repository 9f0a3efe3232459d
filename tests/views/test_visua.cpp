/*
 * Checks the team sheet TVisualisation, whose Affiche fills a grid of 19 footballer rows and four
 * header labels from a TEquipeIni. The tests cover which cells show a number or a blank, the
 * colours, the availability symbol and each name's hint. In a document area, a double-click, Enter
 * or Space on a name hands that footballer to the listeners registered with RecepteurTest::ecouter
 * and turns the name olive. Copying as tab-separated text, the accessible table, hints under the
 * pointer and the line-up column set by marquerPlaces are also checked. The helpers read the model
 * by row 1 to 19, and Compteurs pairs each number-or-blank column with its TJoueur field, so one
 * loop checks all of them.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRawFont>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <limits>

#include "examples/Exemple.h"
#include "formats/Cp1252.h"
#include "formats/Erreurs.h"
#include "platform/Documents.h"
#include "support/PlateformeTest.h"
#include "views/ModeleEquipe.h"
#include "views/Outils.h"
#include "views/TableauDessin.h"
#include "views/visua.h"

using namespace zbk;
using namespace zbk::test;
using C = zbk::ColonneEquipe;

namespace {

// qRgb gives opaque values, the same form QColor::rgb() returns, so colours compare as plain
// integers.
const QRgb Noir = qRgb(0, 0, 0), Bleu = qRgb(0, 0, 255), Olive = qRgb(128, 128, 0),
           Citron = qRgb(0, 255, 0), Rouge = qRgb(255, 0, 0), Marron = qRgb(128, 0, 0);
// The int32 extremes for the edge tests: they must show as stored, with no overflow or cut.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

// Cells by row (1 to 19) and column.
QString t(const TVisualisation& f, int i, int colonne) {
  // The display text of the cell; the model's rows start at 0, so row i is model row i - 1.
  return cellule(f.tableau(), i - 1, colonne).toString();
}
QRgb couleur(const TVisualisation& f, int i, int colonne) {
  return cellule(f.tableau(), i - 1, colonne, Qt::ForegroundRole).value<QColor>().rgb();
}
// The name's hint, shown as a tool tip and in the status bar.
QString indication(const TVisualisation& f, int i) {
  const QString bulle = cellule(f.tableau(), i - 1, C::Nom, Qt::ToolTipRole).toString();
  // The tool tip and status tip must agree, so every use of indication also checks the status tip.
  EXPECT_EQ(cellule(f.tableau(), i - 1, C::Nom, Qt::StatusTipRole).toString(), bulle) << i;
  return bulle;
}

// The symbol font's tick and cross where it is installed, else Unicode's.
bool avecSorts() {
  return QFontDatabase::hasFamily(QStringLiteral("Monotype Sorts"));
}
// Which character the cell holds depends on the fonts installed where the tests run, so
// expectations call these two functions instead of fixing a character.
QString coche() {
  return avecSorts() ? QStringLiteral("4") : QString(QChar(0x2714));
}
QString croix() {
  return avecSorts() ? QStringLiteral("8") : QString(QChar(0x2718));
}

// The cells that follow the "number-or-blank" rule, with the field each shows.
struct Compteur {
  int colonne;
  // A member pointer, so one loop can set or read every count of a footballer through j.*champ.
  std::int32_t TJoueur::*champ;
};
constexpr Compteur Compteurs[] = {
    {C::but, &TJoueur::Buts},    {C::pd, &TJoueur::PD},       {C::m, &TJoueur::Matchs},
    {C::st, &TJoueur::MatchsSt}, {C::lb, &TJoueur::MatchsLB}, {C::df, &TJoueur::MatchsDF},
    {C::mt, &TJoueur::MatchsMT}, {C::av, &TJoueur::MatchsAV},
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
  // The counts get 11 to 18 in the order of Compteurs, so a value shown in the wrong column is
  // caught: Buts 11, PD 12, Matchs 13, and so on up to MatchsAV 18.
  for (const Compteur& c : Compteurs) j.*c.champ = v++;
  return j;
}

}  // namespace

TEST(FeuilleEquipe, AnAllZeroRecordShowsZeroLevelsAndAgesOnlyWhereTheRowsAlwaysShowThem) {
  TVisualisation f;
  // Every field is zero and every name is empty; the header still shows its labels with 0.
  f.Affiche(TEquipeIni{});
  EXPECT_EQ(texte(f, "NEquipe"), "Equipe : ");
  EXPECT_EQ(texte(f, "EnCaisse"), "En Caisse : 0");
  EXPECT_EQ(texte(f, "PV"), "PV : 0");
  EXPECT_EQ(texte(f, "PM"), "PM : 0");
  for (int i = 1; i <= 19; ++i) {
    SCOPED_TRACE(i);
    // Even at zero, Niv. shows "0" on rows 1 to 10 and Age on rows 1 to 9; from there on they are
    // blank.
    EXPECT_EQ(t(f, i, C::niv), i <= 10 ? "0" : "");
    EXPECT_EQ(t(f, i, C::Age), i <= 9 ? "0" : "");
    for (const Compteur& c : Compteurs) EXPECT_EQ(t(f, i, c.colonne), "") << c.colonne;
    EXPECT_EQ(t(f, i, C::dis), "");
    EXPECT_EQ(t(f, i, C::Pos), "");
    EXPECT_EQ(t(f, i, C::Nom), "");
    // The empty Dispo cell still has a hint, and Dispo 0 reads as unavailable for 0 days.
    EXPECT_EQ(indication(f, i), "Indisponible 0 journée(s)");
  }
}

TEST(FeuilleEquipe, EachColumnShowsItsNumberOrBlankByRowAndNamedSlot) {
  TEquipeIni e;
  TJoueur zero;  // named, every number 0
  zero.Nom.fixer(utf8VersCp1252("Zéro"));
  e.emplacement(1) = zero;
  // An empty name makes the slot unnamed, so what it shows depends on the row alone.
  for (const int i : {9, 10, 11}) e.emplacement(i) = joueurChiffre("");
  e.emplacement(12) = joueurChiffre("Nommé");
  // A negative count is not blanked: only a zero is.
  e.emplacement(12).Buts = -7;
  // A position longer than two letters is shown whole.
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
    EXPECT_EQ(t(f, c.rangee, C::niv), c.niv);
    EXPECT_EQ(t(f, c.rangee, C::Age), c.age);
    for (const Compteur& k : Compteurs)
      EXPECT_EQ(t(f, c.rangee, k.colonne), c.comptes ? QString::number(j.*k.champ) : "")
          << k.colonne;
  }
  EXPECT_EQ(t(f, 11, C::Pos), "AVMT");
  EXPECT_EQ(t(f, 12, C::Nom), "Nommé");
  EXPECT_EQ(t(f, 12, C::but), "-7");
  // The colours of the design: blue levels, red "PD", the rest black.
  for (int c = 0; c < C::Nombre; ++c) {
    if (c == C::dis) continue;
    EXPECT_EQ(couleur(f, 12, c), c == C::niv ? Bleu : c == C::pd ? Rouge : Noir) << c;
    // Model row 11 is row 12; every one of its columns uses the same font.
    EXPECT_EQ(cellule(f.tableau(), 11, c, Qt::FontRole).value<QFont>().family(),
              "Lucida Sans Unicode")
        << c;
  }
}

// Footballers at the edges of what a file may hold, each in a row of its own.
TEST(FeuilleEquipe, FootballersAtTheEdgesShowAsStored) {
  struct Cas {
    const char* quoi;
    int rangee;
    std::function<void(TJoueur&)> fixer;
    QString nom, niv, age, buts, dispo, indication;
  };
  const QString long255 = QString(255, u'é');
  // Each case gets a row of its own, so all the cases are shown by a single Affiche.
  const Cas cas[] = {
      {"niveau 0", 2, [](TJoueur& j) { j.Niv = 0; }, "Nommé", "0", "20", "11", coche(),
       "Disponible"},
      {"indisponible", 3, [](TJoueur& j) { j.Dispo = 0, j.JourneesIndispo = 4; }, "Nommé", "3",
       "20", "11", croix(), "Indisponible 4 journée(s)"},
      {"nom vide en rangee 12", 12, [](TJoueur& j) { j.Nom.fixer(""); }, "", "", "", "", "",
       "Disponible"},
      {"nom de 255 caracteres", 13, [](TJoueur& j) { j.Nom.fixer(std::string(255, '\xE9')); },
       long255, "3", "20", "11", coche(), "Disponible"},
      {"extremes", 14,
       [](TJoueur& j) {
         // The comma operator chains the assignments in one statement; Dispo 0 makes the row
         // unavailable, with Min days in its hint.
         j.Niv = Max, j.Age = Min, j.Buts = Min, j.Dispo = 0, j.JourneesIndispo = Min;
       },
       "Nommé", "2147483647", "-2147483648", "-2147483648", croix(),
       "Indisponible -2147483648 journée(s)"},
      {"extremes inverses", 15,
       [](TJoueur& j) { j.Niv = Min, j.Age = Max, j.Buts = Max, j.JourneesIndispo = Max; }, "Nommé",
       "-2147483648", "2147483647", "2147483647", coche(), "Disponible"},
  };
  // Starting from the example team lets the rows the cases leave alone be compared with it
  // afterwards.
  TEquipeIni e = equipeExemple();
  for (const Cas& c : cas) {
    TJoueur& j = e.emplacement(c.rangee);
    // Each case starts from the same counted footballer, then changes only what it tests.
    j = joueurChiffre("Nommé");
    c.fixer(j);
  }
  TVisualisation f;
  f.Affiche(e);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(t(f, c.rangee, C::Nom), c.nom);
    EXPECT_EQ(t(f, c.rangee, C::niv), c.niv);
    EXPECT_EQ(t(f, c.rangee, C::Age), c.age);
    EXPECT_EQ(t(f, c.rangee, C::but), c.buts);
    EXPECT_EQ(t(f, c.rangee, C::dis), c.dispo);
    EXPECT_EQ(indication(f, c.rangee), c.indication);
    EXPECT_EQ(couleur(f, c.rangee, C::Nom), Noir);
    EXPECT_EQ(couleur(f, c.rangee, C::niv), Bleu);
  }
  // A long name is narrowed, then cut where the level column starts.
  const QFont etroite = cellule(f.tableau(), 12, C::Nom, Qt::FontRole).value<QFont>();
  EXPECT_LT(etroite.stretch(), 100);
  // The name column starts at x 80 and the level column at 207 (as the positions test shows),
  // which leaves 207 - 80 - 4 = 123 pixels for the name.
  EXPECT_EQ(cellule(f.tableau(), 12, C::Nom, vues::RoleLargeur).toInt(), 207 - 80 - 4);
  // The rows around them are the example's, untouched.
  EXPECT_EQ(t(f, 1, C::Nom), "Jean-Pierre Bréval");
  EXPECT_EQ(t(f, 16, C::Nom),
            QString::fromStdString(cp1252VersUtf8(equipeExemple().emplacement(16).Nom.texte())));
}

TEST(FeuilleEquipe, AvailabilityIsATickOrACrossWithItsHint) {
  TEquipeIni e;
  e.emplacement(1) = joueurChiffre("Présent");
  e.emplacement(2) = joueurChiffre("Blessé");
  e.emplacement(2).Dispo = 0;
  e.emplacement(2).JourneesIndispo = 3;
  e.emplacement(3) = joueurChiffre("Suspendu");
  // Only a Dispo of exactly 1 counts as available; 0 and 2 both show the cross.
  e.emplacement(3).Dispo = 2;  // only 1 means available
  e.emplacement(4) = joueurChiffre("");
  TVisualisation f;
  f.Affiche(e);

  struct Cas {
    int rangee;
    QString symbole;
    QRgb couleur;
    QString indication;
    QString copie;  // what a copy takes: words a spreadsheet can use
  };
  const Cas cas[] = {
      {1, coche(), Citron, "Disponible", "Disponible"},
      {2, croix(), Rouge, "Indisponible 3 journée(s)", "Indisponible (3)"},
      {3, croix(), Rouge, "Indisponible 0 journée(s)", "Indisponible (0)"},
      {4, "", Citron, "Disponible", ""},  // unnamed: no symbol, the hint all the same
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.rangee);
    EXPECT_EQ(t(f, c.rangee, C::dis), c.symbole);
    // An unnamed row has no symbol, so its colour, font and roles are not checked; only its hint
    // is.
    if (!c.symbole.isEmpty()) {
      EXPECT_EQ(couleur(f, c.rangee, C::dis), c.couleur);
      const QFont symboles =
          cellule(f.tableau(), c.rangee - 1, C::dis, Qt::FontRole).value<QFont>();
      // The font set on the cell must really contain the symbol's character, whichever of the two
      // it is.
      EXPECT_TRUE(QRawFont::fromFont(symboles).supportsCharacter(c.symbole.at(0)))
          << symboles.family().toStdString();
      // Read aloud and copied as words, whatever font draws it.
      EXPECT_EQ(cellule(f.tableau(), c.rangee - 1, C::dis, Qt::AccessibleTextRole).toString(),
                c.indication);
      // The copy role gives words a spreadsheet can use, such as "Indisponible (3)", instead of
      // the symbol.
      EXPECT_EQ(cellule(f.tableau(), c.rangee - 1, C::dis, vues::RoleCopie).toString(), c.copie);
    }
    EXPECT_EQ(indication(f, c.rangee), c.indication);
  }
}

TEST(FeuilleEquipe, HeaderShowsTheTeamFiguresAndCutsTheNameAt255Characters) {
  TEquipeIni e;
  e.NomEquipe.fixer(std::string(250, '\xE9'));  // é in Windows-1252
  e.EnCaisse = Max;
  e.PV = Min;
  e.PM = -2;
  TVisualisation f;
  f.Affiche(e);
  // The label has 9 characters before the name and is cut at 255 in all, so only 246 of the 250
  // letters remain.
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
    EXPECT_EQ(t(f, i, C::Nom), QString::fromStdString(cp1252VersUtf8(j.Nom.texte())));
    EXPECT_EQ(t(f, i, C::Pos), QString::fromStdString(j.Pos.texte()));
    EXPECT_EQ(t(f, i, C::niv), QString::number(j.Niv));
    EXPECT_EQ(couleur(f, i, C::Nom), Noir);
  }
  // The design's names find the same cells.
  EXPECT_EQ(texte(f, "Nom3"), "Stéphane Lefèvre");
  EXPECT_EQ(texte(f, "dis7"), croix());
}

TEST(FeuilleEquipe, TheGridHasTheDesignsColumnsTitlesAndHints) {
  TVisualisation f;
  EXPECT_EQ(f.objectName(), "Visualisation");
  for (const char* nom : {"NEquipe", "EnCaisse", "PV", "PM"}) EXPECT_TRUE(controle(f, nom)) << nom;
  const QAbstractItemModel& m = *f.tableau()->model();
  // The grid has 19 model rows.
  EXPECT_EQ(m.rowCount(), 19);  // slot 20 has no row
  QStringList titres;
  for (int c = 0; c < m.columnCount(); ++c) {
    titres << m.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(m.headerData(c, Qt::Horizontal, Qt::ForegroundRole).value<QColor>().rgb(), Marron);
  }
  EXPECT_EQ(titres, (QStringList{"Pos.", "Nom", "Niv.", "Age", "Buts", "PD", "Dispo", "Match", "St",
                                 "LB", "DF", "MT", "AV"}));
  for (const int role : {Qt::ToolTipRole, Qt::StatusTipRole}) {
    EXPECT_EQ(m.headerData(C::Nom, Qt::Horizontal, role).toString(),
              "Double-click pour selctionner le joueur");
    EXPECT_EQ(m.headerData(C::st, Qt::Horizontal, role).toString(), "Matchs Joués en St");
    // Some titles have a hint and others, like Age, have none at all.
    EXPECT_FALSE(m.headerData(C::Age, Qt::Horizontal, role).isValid());
  }
  EXPECT_TRUE(controle<QPushButton>(f, "BQuitter"));
  EXPECT_FALSE(f.windowIcon().isNull());
  // The columns stand where the design's labels stood, the rows too.
  const std::array<int, 13> x{13, 80, 207, 235, 267, 304, 334, 372, 416, 439, 469, 498, 528};
  QWidget* panneau = f.tableau()->parentWidget();
  for (int c = 0; c < C::Nombre; ++c) {
    const QRect r = f.tableau()->visualRect(m.index(7, c));
    EXPECT_EQ(f.tableau()->mapTo(panneau, r.topLeft()), QPoint(x[c], 231)) << c;
  }
}

// A sheet in a main window's document area, as the frame shows it.
class FeuilleAffichee : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sheet a shows the example team. In sheet b, slot i is "Joueur B" followed by i, a defender
    // of level i, with slot 19 emptied.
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
    // b is shown last. Both sheets hand over to the same receiver, so each test can check that a
    // sheet gives its own team's footballer.
    fa->Affiche(a);
    fb = new TVisualisation;
    ajouterDocument(cadre.zone, fb, false);
    fb->Affiche(b);
    saisie.ecouter(fa);
    saisie.ecouter(fb);
  }

  static void doubleClic(TVisualisation* f, int i) { doubleCliquerNom(*f, i); }

  PlateformeTest plateforme;
  Cadre cadre;
  TEquipeIni a, b;
  TVisualisation* fa = nullptr;
  TVisualisation* fb = nullptr;
  RecepteurTest saisie;
};

TEST_F(FeuilleAffichee, ADoubleClickHandsOverTheFootballerOfThatSheetAndTurnsHisNameOlive) {
  // Row 3 of sheet a gives a's third footballer, not b's, even though b was shown after it.
  doubleClic(fa, 3);  // the team shown last is b: a's own footballer all the same
  doubleClic(fb, 3);
  // An emptied slot is handed over like any other and turns olive too.
  doubleClic(fb, 19);  // an empty slot goes over like any other
  ASSERT_EQ(saisie.recus.size(), 3u);
  EXPECT_TRUE(saisie.recus[0] == a.emplacement(3));
  EXPECT_TRUE(saisie.recus[1] == b.emplacement(3));
  EXPECT_TRUE(saisie.recus[2] == b.emplacement(19));
  EXPECT_EQ(couleur(*fa, 3, C::Nom), Olive);
  EXPECT_EQ(couleur(*fb, 19, C::Nom), Olive);
  EXPECT_EQ(couleur(*fa, 4, C::Nom), Noir);
  EXPECT_EQ(couleur(*fb, 1, C::Nom), Noir);
}

TEST_F(FeuilleAffichee, ASingleClickHandsOverNobodyInAnyRow) {
  for (int i = 1; i <= 19; ++i) {
    const QRect r = fa->tableau()->visualRect(fa->tableau()->model()->index(i - 1, C::Nom));
    // A single left click on each name picks nobody.
    QTest::mouseClick(fa->tableau(), Qt::LeftButton, {}, r.center());
  }
  EXPECT_TRUE(saisie.recus.empty());
  for (int i = 1; i <= 19; ++i) doubleClic(fa, i);
  ASSERT_EQ(saisie.recus.size(), 19u);  // once per double-click, row 3 too
  // A double-click on each row gives that row's footballer, in the order of the clicks.
  for (int i = 1; i <= 19; ++i) EXPECT_TRUE(saisie.recus[i - 1] == a.emplacement(i)) << i;
}

TEST_F(FeuilleAffichee, OnlyALeftDoubleClickOnANamePicksAFootballer) {
  vues::TableauDessin* t = fa->tableau();
  // Model row 3 is row 4: right and middle double-clicks on its name pick nobody.
  for (const Qt::MouseButton bouton : {Qt::RightButton, Qt::MiddleButton})
    QTest::mouseDClick(t, bouton, {}, t->visualRect(t->model()->index(3, C::Nom)).center());
  // Left double-clicks on the other columns of row 4 pick nobody either, and its name stays black.
  for (const int c : {C::Pos, C::niv, C::dis, C::av})  // the other columns of the row
    QTest::mouseDClick(t, Qt::LeftButton, {}, t->visualRect(t->model()->index(3, c)).center());
  EXPECT_TRUE(saisie.recus.empty());
  EXPECT_EQ(couleur(*fa, 4, C::Nom), Noir);
}

TEST_F(FeuilleAffichee, ASheetNobodyListensToStillTurnsTheNameOliveWithoutError) {
  auto* seule = new TVisualisation;
  ajouterDocument(cadre.zone, seule, false);
  seule->Affiche(a);
  {
    // The receiver is destroyed at the end of this block; the double-click after it must not reach
    // it, and it raises no error.
    RecepteurTest fermee;  // an entry that listened, then closed
    fermee.ecouter(seule);
  }
  doubleClic(seule, 2);
  EXPECT_TRUE(saisie.recus.empty());
  EXPECT_EQ(couleur(*seule, 2, C::Nom), Olive);
  EXPECT_TRUE(plateforme.erreurs.isEmpty());
}

TEST_F(FeuilleAffichee, AnErrorOfTheEntryIsShownAndTheNameStillTurnsOlive) {
  saisie.reaction = [](const TJoueur&) {
    // The receiver's error is shown in the error box with a full stop added, and the name still
    // turns olive.
    throw Erreur("'PM : x' n'est pas une valeur entière correcte");
  };
  doubleClic(fa, 5);
  EXPECT_EQ(plateforme.erreurs, QStringList{"'PM : x' n'est pas une valeur entière correcte."});
  EXPECT_EQ(couleur(*fa, 5, C::Nom), Olive);
}

TEST_F(FeuilleAffichee, ASheetOpensAtItsDesignSizeAndScrollsToWhatASmallerWindowHides) {
  QCoreApplication::processEvents();
  // Once events are processed, the sheet has the design's size of 558 by 470, so no horizontal
  // scroll bar is needed.
  EXPECT_EQ(fa->size(), QSize(558, 470));
  QScrollArea* defilement = fa->findChild<QScrollArea*>();
  ASSERT_TRUE(defilement);
  EXPECT_FALSE(defilement->horizontalScrollBar()->isVisible());
  // A sub-window 300 pixels wide hides part of the sheet. Scrolling to the right end must bring
  // the grid's bottom-right corner into view.
  qobject_cast<QMdiSubWindow*>(fa->parentWidget())->resize(300, 500);
  QCoreApplication::processEvents();
  EXPECT_TRUE(defilement->horizontalScrollBar()->isVisible());
  defilement->horizontalScrollBar()->setValue(defilement->horizontalScrollBar()->maximum());
  const QWidget* grille = fa->tableau();
  EXPECT_TRUE(defilement->viewport()->rect().contains(
      grille->mapTo(defilement->viewport(), grille->rect().bottomRight())));
}

TEST_F(FeuilleAffichee, QuitterClosesAndDestroysOnlyItsSheet) {
  QPointer<TVisualisation> ferme = fa;
  QTest::mouseClick(controle<QPushButton>(*fa, "BQuitter"), Qt::LeftButton);
  // Closing the sheet and destroying it are separate steps; once detruireFermees has run, the
  // QPointer is null and only b's window remains.
  Cadre::detruireFermees();
  EXPECT_TRUE(ferme.isNull());
  ASSERT_EQ(cadre.zone.subWindowList().size(), 1);
  EXPECT_EQ(cadre.zone.subWindowList().front()->widget(), fb);
}

// The sheet in a main window with a status bar, driven by keys only.
class FeuilleClavier : public ::testing::Test {
 protected:
  void SetUp() override {
    e = equipeExemple();
    // Slot 7 is unavailable for 2 days in the example team, so its hint is the one that differs
    // while walking down.
    e.emplacement(7).JourneesIndispo = 2;
    zone = new QMdiArea;
    fenetre.setCentralWidget(zone);
    // Calling statusBar() creates the bar, so the sheet's messages have a place to show before the
    // sheet is added.
    fenetre.statusBar();
    fenetre.resize(1000, 700);
    fenetre.show();
    f = new TVisualisation;
    ajouterDocument(*zone, f, true);
    f->Affiche(e);
    saisie.ecouter(f);
    QObject::connect(f, &TVisualisation::messageEtat, [this](const QString& m) { messages << m; });
    // The main window is made active and the grid is given the focus, so the keys sent through
    // QApplication::focusWidget reach the grid.
    QApplication::setActiveWindow(&fenetre);
    f->tableau()->setFocus(Qt::TabFocusReason);
  }

  void touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
  }
  int rangee() const { return f->tableau()->currentIndex().row() + 1; }
  QString barre() const { return fenetre.statusBar()->currentMessage(); }

  PlateformeTest plateforme;
  QMainWindow fenetre;
  QMdiArea* zone = nullptr;
  TEquipeIni e;
  TVisualisation* f = nullptr;
  RecepteurTest saisie;
  QStringList messages;
};

// Each step must change the status bar and also emit messageEtat with the same hint, even when the
// hint does not change.
TEST_F(FeuilleClavier, TheKeysWalkTheFootballersAndEachHintGoesToTheStatusBar) {
  ASSERT_TRUE(f->tableau()->hasFocus());
  EXPECT_EQ(rangee(), 1);  // the sheet takes the focus on its first footballer
  EXPECT_EQ(barre(), "Disponible");
  struct Pas {
    Qt::Key touche;
    int rangee;
    QString indication;
  };
  const Pas pas[] = {
      {Qt::Key_Down, 2, "Disponible"},
      {Qt::Key_Down, 3, "Disponible"},
      {Qt::Key_End, 19, "Disponible"},
      {Qt::Key_Up, 18, "Disponible"},
      {Qt::Key_Home, 1, "Disponible"},
      {Qt::Key_PageDown, 19, "Disponible"},
      {Qt::Key_PageUp, 1, "Disponible"},
      {Qt::Key_Down, 2, "Disponible"},
      {Qt::Key_Right, 2, "Disponible"},  // along the row: still the same footballer
      {Qt::Key_Down, 3, "Disponible"},
      {Qt::Key_Down, 4, "Disponible"},
      {Qt::Key_Down, 5, "Disponible"},
      {Qt::Key_Down, 6, "Disponible"},
      {Qt::Key_Down, 7, "Indisponible 2 journée(s)"},
  };
  for (const Pas& p : pas) {
    SCOPED_TRACE(p.rangee);
    touche(p.touche);
    EXPECT_EQ(rangee(), p.rangee);
    EXPECT_EQ(barre(), p.indication);
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.back(), p.indication);
  }
  EXPECT_TRUE(saisie.recus.empty());  // walking picks nobody
}

TEST_F(FeuilleClavier, EnterAndSpaceHandOverTheFootballerAsADoubleClickDoes) {
  // Down twice reaches row 3, End reaches row 19 and Up row 18: Return, Space and keypad Enter
  // each hand over the current footballer.
  touche(Qt::Key_Down);
  touche(Qt::Key_Down);
  touche(Qt::Key_Return);
  touche(Qt::Key_End);
  touche(Qt::Key_Space);
  touche(Qt::Key_Up);
  QTest::keyClick(f->tableau(), Qt::Key_Enter, Qt::KeypadModifier);
  ASSERT_EQ(saisie.recus.size(), 3u);
  EXPECT_TRUE(saisie.recus[0] == e.emplacement(3));
  EXPECT_TRUE(saisie.recus[1] == e.emplacement(19));
  EXPECT_TRUE(saisie.recus[2] == e.emplacement(18));
  for (const int i : {3, 18, 19}) EXPECT_EQ(couleur(*f, i, C::Nom), Olive) << i;
  EXPECT_EQ(couleur(*f, 1, C::Nom), Noir);
  // Ctrl+Enter is not a pick.
  touche(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(saisie.recus.size(), 3u);
}

TEST_F(FeuilleClavier, TabLeavesTheGridForTheButtonAndComesBackToTheSameFootballer) {
  touche(Qt::Key_Down);
  touche(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), controle<QPushButton>(*f, "BQuitter"));
  // Shift+Tab returns to the grid on row 2, the same footballer as before Tab.
  touche(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), f->tableau());
  EXPECT_EQ(rangee(), 2);
}

TEST_F(FeuilleClavier, TheFocusedFootballerIsFramedOnlyWhileTheGridHasTheFocus) {
  touche(Qt::Key_Down);
  touche(Qt::Key_Down);
  vues::TableauDessin* t = f->tableau();
  const QRect r = t->visualRect(t->model()->index(2, C::Pos));
  // Black dots along the top of the row, where the design has nothing.
  const auto points = [&] {
    const QImage image = t->grab().toImage();
    int n = 0;
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, r.top()) == Noir;
    return n;
  };
  EXPECT_GT(points(), t->width() / 4);
  controle<QPushButton>(*f, "BQuitter")->setFocus();
  EXPECT_EQ(points(), 0);
}

TEST_F(FeuilleClavier, SelectedRowsAreCopiedAsTabSeparatedTextWithTheTitles) {
  // The titles come first, then each selected row, every line ending in \n. Zero counts are blank
  // and availability is given in words.
  const QString titres = "Pos.\tNom\tNiv.\tAge\tButs\tPD\tDispo\tMatch\tSt\tLB\tDF\tMT\tAV\n";
  const QString rangee2 = "GB\tLoïc Moreau\t4\t22\t\t\tDisponible\t3\t\t\t\t\t\n";
  const QString rangee3 = "LBDF\tStéphane Lefèvre\t5\t31\t1\t1\tDisponible\t15\t1\t9\t6\t\t\n";
  touche(Qt::Key_Down);
  touche(Qt::Key_Down, Qt::ShiftModifier);
  touche(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), titres + rangee2 + rangee3);

  // With the mouse: a row, another with Ctrl, then the context menu's "Copier".
  vues::TableauDessin* t = f->tableau();
  // Model row 13 is clicked first and row 1 is added with Ctrl; the copy still lists the rows in
  // grid order, row 2 before row 14.
  QTest::mouseClick(t, Qt::LeftButton, {}, t->visualRect(t->model()->index(13, C::Age)).center());
  QTest::mouseClick(t, Qt::LeftButton, Qt::ControlModifier,
                    t->visualRect(t->model()->index(1, C::Nom)).center());
  EXPECT_EQ(t->contextMenuPolicy(), Qt::ActionsContextMenu);
  QAction* copier = nullptr;
  for (QAction* a : t->actions())
    if (a->text() == "Copier") copier = a;
  ASSERT_TRUE(copier);
  // The clipboard is cleared first, so the text checked below comes from the context menu's action
  // and not from the earlier copy.
  QApplication::clipboard()->clear();
  copier->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(),
            titres + rangee2 + "AV\tGaël Le Goff\t4\t21\t2\t\tIndisponible (3)\t5\t\t\t\t\t5\n");
  EXPECT_TRUE(saisie.recus.empty());  // copying picks nobody
}

TEST_F(FeuilleClavier, AScreenReaderGetsATableWithTitlesAndTheCellsTexts) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(f->tableau());
  ASSERT_TRUE(table);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), "Joueurs");
  QAccessibleTableInterface* grille = table->tableInterface();
  ASSERT_TRUE(grille);
  EXPECT_EQ(grille->rowCount(), 19);
  EXPECT_EQ(grille->columnCount(), 13);
  EXPECT_EQ(grille->columnDescription(C::Nom), "Nom");
  EXPECT_EQ(grille->columnDescription(C::niv), "Niv.");
  // Model row 2 is row 3 and model row 6 is row 7; the Dispo cell reads out its hint instead of
  // the symbol.
  QAccessibleInterface* nom = grille->cellAt(2, C::Nom);
  ASSERT_TRUE(nom);
  EXPECT_EQ(nom->text(QAccessible::Name), "Stéphane Lefèvre");
  QAccessibleInterface* dispo = grille->cellAt(6, C::dis);
  ASSERT_TRUE(dispo);
  EXPECT_EQ(dispo->text(QAccessible::Name), "Indisponible 2 journée(s)");
  ASSERT_TRUE(nom->tableCellInterface());
  EXPECT_EQ(nom->tableCellInterface()->rowIndex(), 2);
  const QList<QAccessibleInterface*> titres = nom->tableCellInterface()->columnHeaderCells();
  ASSERT_EQ(titres.size(), 1);
  EXPECT_EQ(titres.front()->text(QAccessible::Name), "Nom");
}

// As over the design's labels: a name's hint, or a title's, in the status
// bar while the pointer rests on it, and as a tool tip.
TEST_F(FeuilleClavier, ThePointerOnANameOrATitleShowsItsHint) {
  vues::TableauDessin* t = f->tableau();
  const QPoint nom7 = t->visualRect(t->model()->index(6, C::Nom)).center();
  const QPoint titreNom = t->sectionRect(C::Nom, Qt::Horizontal).center();
  const QPoint titreSt = t->sectionRect(C::st, Qt::Horizontal).center();
  const QPoint age7 = t->visualRect(t->model()->index(6, C::Age)).center();
  struct Cas {
    QPoint ou;
    QString indication;
  };
  // The pointer on a name shows its hint, and on a title the title's hint. An Age cell has none,
  // so the status bar is cleared there.
  for (const Cas& c : {Cas{nom7, "Indisponible 2 journée(s)"}, Cas{age7, ""},
                       Cas{titreNom, "Double-click pour selctionner le joueur"},
                       Cas{titreSt, "Matchs Joués en St"}}) {
    QTest::mouseMove(t, c.ou);
    EXPECT_EQ(barre(), c.indication);
    QHelpEvent bulle(QEvent::ToolTip, c.ou, t->mapToGlobal(c.ou));
    QApplication::sendEvent(t, &bulle);
    if (c.indication.isEmpty()) continue;  // a tip already shown fades out in its own time
    EXPECT_EQ(QToolTip::text(), c.indication);
  }
  EXPECT_TRUE(saisie.recus.empty());
}

// The sheet of an entry shows the line-up: the number in a column of its
// own, the row in bold, both told to a screen reader and copied.
TEST_F(FeuilleClavier, TheLineUpIsMarkedByNumberAndBoldAndIsReadAndCopied) {
  vues::TableauDessin* vue = f->tableau();
  const int largeur = vue->width();
  const std::string moreau = e.emplacement(2).Nom.texte(), lefevre = e.emplacement(3).Nom.texte();
  // Names are given in line-up order, and each number is its place in the list plus one: slot 2's
  // name gets 1, the empty second entry marks nobody, and slot 3's name gets 3.
  f->marquerPlaces({moreau, "", lefevre});
  ASSERT_EQ(vue->model()->columnCount(), C::Nombre + 1);
  // The number column is added after the 13 others, so the grid grows wider.
  EXPECT_GT(vue->width(), largeur);
  EXPECT_EQ(vue->model()->headerData(C::place, Qt::Horizontal).toString(), "N°");
  struct Cas {
    int rangee;
    const char* numero;
    bool gras;
  };
  for (const Cas k : {Cas{2, "1", true}, Cas{3, "3", true}, Cas{4, "", false}}) {
    EXPECT_EQ(t(*f, k.rangee, C::place), k.numero) << k.rangee;
    for (const int c : {int(C::Nom), int(C::niv), int(C::av)})
      EXPECT_EQ(cellule(vue, k.rangee - 1, c, Qt::FontRole).value<QFont>().bold(), k.gras)
          << k.rangee << " " << c;
  }

  QAccessibleTableInterface* grille = QAccessible::queryAccessibleInterface(vue)->tableInterface();
  ASSERT_TRUE(grille);
  EXPECT_EQ(grille->columnCount(), 14);
  EXPECT_EQ(grille->cellAt(1, C::Nom)->text(QAccessible::Name),
            "Loïc Moreau, numéro 1 de la composition");
  EXPECT_EQ(grille->cellAt(1, C::place)->text(QAccessible::Name), "numéro 1 de la composition");
  // A footballer outside the line-up is read by his name alone.
  EXPECT_EQ(grille->cellAt(3, C::Nom)->text(QAccessible::Name), "Hervé Castagnède");

  touche(Qt::Key_Down);
  touche(Qt::Key_Down, Qt::ShiftModifier);
  touche(Qt::Key_C, Qt::ControlModifier);
  // The copy gains a "N°" title and a number at the end of each marked row.
  EXPECT_EQ(QApplication::clipboard()->text(),
            "Pos.\tNom\tNiv.\tAge\tButs\tPD\tDispo\tMatch\tSt\tLB\tDF\tMT\tAV\tN°\n"
            "GB\tLoïc Moreau\t4\t22\t\t\tDisponible\t3\t\t\t\t\t\t1\n"
            "LBDF\tStéphane Lefèvre\t5\t31\t1\t1\tDisponible\t15\t1\t9\t6\t\t\t3\n");

  // Taken out of the line-up: no mark left.
  f->marquerPlaces({"", "", lefevre});
  EXPECT_EQ(t(*f, 2, C::place), "");
  EXPECT_FALSE(cellule(vue, 1, C::Nom, Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(grille->cellAt(1, C::Nom)->text(QAccessible::Name), "Loïc Moreau");
}
