/*
 * Checks the match-team sheet TVisuaJournee through its named cells, its two tables, its signals
 * and the clipboard. Each test builds a TEquipeMatch, mostly with equipeMatch, passes it to
 * Affiche and reads back what the sheet shows. The grid test runs every case of Cas line by line
 * over GB, LB, DF, MT and AV. Tests that need a frame first place the sheet in a Cadre's zone with
 * ajouterDocument, then call Affiche.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <limits>

#include "examples/Exemple.h"
#include "platform/Documents.h"
#include "views/ModeleJournee.h"
#include "views/Outils.h"
#include "views/TableauDessin.h"
#include "views/VisuaJ.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// The 32-bit limits feed the last case, whose sums fit only in the 64-bit Valeurs.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

using Valeurs = std::array<std::int64_t, NbLignes>;

// One slot of the line-up: the position text as stored, which may be any string, and the level.
struct Titulaire {
  const char* pos;
  std::int32_t niv;
};

// Fills slots 0, 1, ... in order with "Joueur 1", "Joueur 2", ... and the given position and
// level; later slots keep their defaults. The list must not exceed the team's slots; one case
// fills twelve.
TEquipeMatch equipeMatch(const std::vector<Titulaire>& titulaires) {
  TEquipeMatch e;
  for (std::size_t k = 0; k < titulaires.size(); ++k) {
    TJoueur& j = e.Joueur[k];
    j.Nom.fixer("Joueur " + std::to_string(k + 1));
    j.Pos.fixer(titulaires[k].pos);
    j.Niv = titulaires[k].niv;
  }
  return e;
}

// One grid case: the team, the three bonus rows per line, and the expected subtotal and total per
// line, indexed by GB, LB, DF, MT, AV.
struct CasPoints {
  const char* nom;
  std::vector<Titulaire> titulaires;  // slots 1, 2, ...
  Points jeuDur, domicile, motivation;
  Valeurs sousTotal, total;
};

// Worked sums: only the exact codes in the first eleven slots count, so "df", "", "LBDF", " DF"
// and the twelfth AV add nothing, leaving DF 2 and MT 6. On GB and LB hard play adds half,
// truncated toward zero (6 + 3/2 = 7, 5/2 = 2, -3/2 = -1, -1/2 = 0), and home and motivation are
// dropped. Other lines add all three rows: 12 + 2 + 1 + 1 = 16. The last case needs 64 bits: MT is
// 11 × Max + 3 × Max = 14 × Max.
const CasPoints Cas[] = {
    {"deux GB", {{"GB", 5}, {"GB", 3}}, {}, {}, {}, {8, 0, 0, 0, 0}, {8, 0, 0, 0, 0}},
    {"positions hors des cinq codes et douzieme emplacement",
     {{"df", 4},
      {"", 6},
      {"LBDF", 5},
      {" DF", 1},
      {"DF", 2},
      {"MT", 1},
      {"MT", 1},
      {"MT", 1},
      {"MT", 1},
      {"MT", 1},
      {"MT", 1},
      {"AV", 9}},
     {},
     {},
     {},
     {0, 0, 2, 6, 0},
     {0, 0, 2, 6, 0}},
    {"jeu dur du GB et du LB",
     {{"GB", 6}},
     {3, 5, 0, 0, 0},
     {},
     {},
     {6, 0, 0, 0, 0},
     {7, 2, 0, 0, 0}},
    {"jeu dur negatif tronque vers zero", {}, {-3, -1, 0, 0, 0}, {}, {}, {}, {-1, 0, 0, 0, 0}},
    {"bonus de DF",
     {{"DF", 5}, {"DF", 4}, {"DF", 3}},
     {0, 0, 2, 0, 0},
     {0, 0, 1, 0, 0},
     {0, 0, 1, 0, 0},
     {0, 0, 12, 0, 0},
     {0, 0, 16, 0, 0}},
    {"domicile et motivation du GB et du LB ignores",
     {{"GB", 4}, {"LB", 2}},
     {},
     {7, 7, 0, 0, 0},
     {9, 9, 0, 0, 0},
     {4, 2, 0, 0, 0},
     {4, 2, 0, 0, 0}},
    {"valeurs aux limites de 32 bits",
     std::vector<Titulaire>(11, {"MT", Max}),
     {Min, Max, Max, Max, Min},
     {0, 0, Min, Max, Min},
     {0, 0, Min, Max, Min},
     {0, 0, 0, 11LL * Max, 0},
     {Min / 2, Max / 2, std::int64_t{Max} + 2LL * Min, 14LL * Max, 3LL * Min}},
};

QString nombre(std::int64_t v) {
  return QString::number(v);
}

}  // namespace

TEST(FeuilleMatch, TheGridSumsLevelsAndBonusPointsPerLine) {
  for (const CasPoints& c : Cas) {
    SCOPED_TRACE(c.nom);
    TEquipeMatch e = equipeMatch(c.titulaires);
    e.AvJD = c.jeuDur;
    e.AvDom = c.domicile;
    e.AvMot = c.motivation;
    TVisuaJournee f;
    f.Affiche(e);
    for (int l = 0; l < NbLignes; ++l) {
      // Cell names start with the first two characters of the line's code, e.g. "NDFsst".
      const QString code = QString::fromLatin1(CodesLigne[l].data(), 2);
      SCOPED_TRACE(code.toStdString());
      // The design names the total cell "Tot" on GB and MT and "tot" on the other lines.
      const QString total = l == GB || l == MT ? "Tot" : "tot";
      EXPECT_EQ(texte(f, "N" + code + "sst"), nombre(c.sousTotal[l]));
      EXPECT_EQ(texte(f, "N" + code + "JD"), nombre(c.jeuDur[l]));
      EXPECT_EQ(texte(f, "N" + code + total), nombre(c.total[l]));
      // GB and LB show no home or motivation cell, and their grid cells stay empty; hence the
      // empty fields in the grid copy of the last test.
      if (l == GB || l == LB) {
        EXPECT_FALSE(celluleNommee(f, "N" + code + "Dom").vue);
        EXPECT_FALSE(celluleNommee(f, "N" + code + "Mot").vue);
        for (const int rang : {RangRepartition::Domicile, RangRepartition::Motivation})
          EXPECT_EQ(cellule(f.repartition(), rang, l).toString(), "");
      } else {
        EXPECT_EQ(texte(f, "N" + code + "Dom"), nombre(c.domicile[l]));
        EXPECT_EQ(texte(f, "N" + code + "Mot"), nombre(c.motivation[l]));
      }
    }
  }
}

TEST(FeuilleMatch, ShowsTheLineUpPenaltyTakerAndOffsideChoice) {
  TEquipeMatch e = equipeMatch({{"GB", 6}, {"df", -2}});
  static_cast<TEquipeIni&>(e).NomEquipe.fixer("Olympique de Zoviv");
  // The byte 0xE8 is expected to show as "è", so names are read as Windows-1252.
  e.Joueur[10].Nom.fixer("Onzi\xE8me");  // Windows-1252
  e.Joueur[10].Pos.fixer("AV");
  e.Joueur[10].Niv = 7;
  // Only eleven rows are shown, so this twelfth slot never appears.
  e.Joueur[11].Nom.fixer("Douzi\xE8me");  // not in the line-up
  e.TireurPeno.Nom.fixer(std::string(250, 'p'));
  TVisuaJournee f;
  f.Affiche(e);
  EXPECT_EQ(texte(f, "NEquipe"), "Equipe : Olympique de Zoviv");
  // Row cells are named as in the design, with a capital N only on rows 1, 2 and 11.
  const std::array<QString, 11> noms{"Nom1", "Nom2", "nom3", "nom4",  "nom5", "nom6",
                                     "nom7", "nom8", "nom9", "nom10", "Nom11"};
  const std::array<QString, 11> nivs{"niv1", "niv2", "niv3", "niv4",  "niv5", "niv6",
                                     "niv7", "niv8", "niv9", "niv10", "Niv11"};
  const std::array<QString, 11> attendus{
      "GB|Joueur 1|6", "df|Joueur 2|-2", "||0", "||0", "||0", "||0", "||0", "||0", "||0",
      "||0",           "AV|Onzième|7"};
  for (int i = 0; i < 11; ++i)
    EXPECT_EQ(texte(f, "Pos" + QString::number(i + 1)) + "|" + texte(f, noms[i]) + "|" +
                  texte(f, nivs[i]),
              attendus[i]);
  // The 250-character name is expected cut to 245 characters after the prefix.
  EXPECT_EQ(texte(f, "NPeno"), "Penalty : " + QString(245, u'p'));
  EXPECT_EQ(texte(f, "NZHJ"), "Ne joue pas le HJ");
  EXPECT_EQ(f.equipe()->model()->headerData(ColonneJournee::Nom, Qt::Horizontal, Qt::ToolTipRole),
            "Double-click pour selctionner le joueur");
  EXPECT_FALSE(f.windowIcon().isNull());
}

TEST(FeuilleMatch, EmptyNamesAndTheOffsideByteShowAsWritten) {
  struct Cas {
    std::uint8_t joueHJ;
    QString zone;
  };
  // Only the byte value 1 reads as playing the offside trap; 0 and 2 both read as not playing.
  for (const Cas& c :
       {Cas{1, "Joue le HJ"}, Cas{0, "Ne joue pas le HJ"}, Cas{2, "Ne joue pas le HJ"}}) {
    TEquipeMatch e;
    e.JoueHJ = c.joueHJ;
    TVisuaJournee f;
    f.Affiche(e);
    EXPECT_EQ(texte(f, "NZHJ"), c.zone) << int(c.joueHJ);
    EXPECT_EQ(texte(f, "NEquipe"), "Equipe : ");
    EXPECT_EQ(texte(f, "NPeno"), "Penalty : ");
  }
}

TEST(FeuilleMatch, TwoSheetsOfOneFileLiveApart) {
  Cadre cadre;
  TEquipeMatch e = equipeMatch({{"MT", 4}});
  auto* premiere = new TVisuaJournee;
  ajouterDocument(cadre.zone, premiere, true);
  premiere->Affiche(e);
  auto* seconde = new TVisuaJournee;
  ajouterDocument(cadre.zone, seconde, true);
  seconde->Affiche(e);
  // QPointer turns null once the widget is deleted, which tells whether the closed sheet was
  // destroyed.
  QPointer<TVisuaJournee> fermee = premiere;
  // Button1 closes the first sheet, and detruireFermees is expected to delete it. One sub-window
  // remains, holding the second sheet with its own data.
  QTest::mouseClick(controle<QPushButton>(*premiere, "Button1"), Qt::LeftButton);
  Cadre::detruireFermees();
  EXPECT_TRUE(fermee.isNull());
  ASSERT_EQ(cadre.zone.subWindowList().size(), 1);
  EXPECT_EQ(cadre.zone.subWindowList().front()->widget(), seconde);
  EXPECT_EQ(texte(*seconde, "NMTsst"), "4");
  EXPECT_EQ(texte(*seconde, "nom3"), "");
}

// The two buttons hand back the orders file shown; they stand clear of every
// control of the design.
TEST(FeuilleMatch, ModifierAndEnvoyerHandBackTheOrdersFileAndCoverNothing) {
  Cadre cadre;
  auto* f = new TVisuaJournee;
  ajouterDocument(cadre.zone, f, false);
  // The path holds a space and is expected back exactly as given.
  f->setChemin(QStringLiteral("/ordres/j12 final.ord"));
  f->Affiche(equipeMatch({{"GB", 5}}));
  QStringList modifier, envoi;
  QObject::connect(f, &TVisuaJournee::modifierDemande, [&](const QString& c) { modifier << c; });
  QObject::connect(f, &TVisuaJournee::envoiDemande, [&](const QString& c) { envoi << c; });
  auto* bModifier = controle<QPushButton>(*f, "Modifier");
  auto* bEnvoyer = controle<QPushButton>(*f, "Envoyer");
  ASSERT_TRUE(bModifier && bEnvoyer);
  EXPECT_EQ(bModifier->text(), "Modifier");
  EXPECT_EQ(bEnvoyer->text(), "Envoyer par e-mail");
  // Each click emits only its own signal, once, carrying the path set by setChemin.
  QTest::mouseClick(bModifier, Qt::LeftButton);
  EXPECT_EQ(modifier, QStringList{"/ordres/j12 final.ord"});
  EXPECT_TRUE(envoi.isEmpty());
  QTest::mouseClick(bEnvoyer, Qt::LeftButton);
  EXPECT_EQ(envoi, QStringList{"/ordres/j12 final.ord"});
  EXPECT_EQ(modifier.size(), 1);

  // Each button must lie inside its panel and overlap no other direct child of it; the two buttons
  // are not compared with each other.
  QWidget* panneau = bModifier->parentWidget();
  for (QPushButton* b : {bModifier, bEnvoyer}) {
    EXPECT_TRUE(panneau->rect().contains(b->geometry())) << b->objectName().toStdString();
    for (const QWidget* autre : panneau->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (autre == bModifier || autre == bEnvoyer) continue;
      EXPECT_FALSE(autre->geometry().intersects(b->geometry()))
          << b->objectName().toStdString() << " covers " << autre->objectName().toStdString();
    }
  }
}

// The titles, heads and colours of the design: "Pos.", "Nom", "Niv." in
// maroon over black rows; GB to AV in blue over the grid, its rows blue, the
// "Jeu Dur" row red and the "Total" row green.
TEST(FeuilleMatch, TitlesHeadsAndColoursAreTheDesigns) {
  TVisuaJournee f;
  f.Affiche(equipeMatch({{"GB", 5}}));
  const QAbstractItemModel& equipe = *f.equipe()->model();
  const QAbstractItemModel& grille = *f.repartition()->model();
  QStringList titres, tetes, rangs;
  for (int c = 0; c < equipe.columnCount(); ++c) {
    titres << equipe.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(equipe.headerData(c, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(128, 0, 0));
    EXPECT_EQ(cellule(f.equipe(), 0, c, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
    EXPECT_EQ(cellule(f.equipe(), 0, c, Qt::FontRole).value<QFont>().family(),
              "Lucida Sans Unicode");
  }
  for (int l = 0; l < grille.columnCount(); ++l) {
    tetes << grille.headerData(l, Qt::Horizontal).toString();
    EXPECT_EQ(grille.headerData(l, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(0, 0, 255));
  }
  // Grid row colours in order: subtotal blue, hard play red, home and motivation blue, total
  // green.
  const QColor couleurs[] = {{0, 0, 255}, {255, 0, 0}, {0, 0, 255}, {0, 0, 255}, {0, 128, 0}};
  for (int rang = 0; rang < grille.rowCount(); ++rang) {
    rangs << grille.headerData(rang, Qt::Vertical).toString();
    // Column DF is read because GB and LB have no home or motivation cell.
    EXPECT_EQ(cellule(f.repartition(), rang, DF, Qt::ForegroundRole).value<QColor>(),
              couleurs[rang])
        << rang;
  }
  EXPECT_EQ(titres, (QStringList{"Pos.", "Nom", "Niv."}));
  EXPECT_EQ(tetes, (QStringList{"GB", "LB", "DF", "MT", "AV"}));
  EXPECT_EQ(rangs, (QStringList{"Ss Total", "Jeu Dur", "Domicile", "Motivation", "Total"}));
  EXPECT_EQ(equipe.rowCount(), 11);
}

// The line-up and the grid by keyboard: walk, select, copy; Enter picks
// nobody here. A screen reader gets both tables.
TEST(FeuilleMatch, BothTablesAreWalkedCopiedAndReadAsTables) {
  Cadre cadre;
  auto* f = new TVisuaJournee;
  ajouterDocument(cadre.zone, f, true);
  TEquipeMatch e = equipeMatch({{"GB", 6}, {"DF", 4}, {"DF", 5}});
  e.AvJD = {2, 0, 0, 0, 0};
  f->Affiche(e);
  // The frame is made the active window so that the table can report focus, as asserted next.
  QApplication::setActiveWindow(&cadre.zone);
  f->equipe()->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(f->equipe()->hasFocus());
  // Down moves to row 2, and Shift+Down extends the selection to row 3. Return must leave the
  // selection as it is, so Ctrl+C copies the heads and players 2 and 3, tab-separated.
  QTest::keyClick(f->equipe(), Qt::Key_Down);
  QTest::keyClick(f->equipe(), Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(f->equipe(), Qt::Key_Return);
  QTest::keyClick(f->equipe(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(),
            "Pos.\tNom\tNiv.\nDF\tJoueur 2\t4\nDF\tJoueur 3\t5\n");

  f->repartition()->setFocus(Qt::TabFocusReason);
  // Shift+End extends the selection; the copy is expected to hold every row and column with both
  // heads. GB totals 6 + 2/2 = 7, and DF 4 + 5 = 9.
  QTest::keyClick(f->repartition(), Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(f->repartition(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(),
            "\tGB\tLB\tDF\tMT\tAV\n"
            "Ss Total\t6\t0\t9\t0\t0\n"
            "Jeu Dur\t2\t0\t0\t0\t0\n"
            "Domicile\t\t\t0\t0\t0\n"
            "Motivation\t\t\t0\t0\t0\n"
            "Total\t7\t0\t9\t0\t0\n");

  // The grid is expected to report itself as a 5 by 5 accessible table whose descriptions are its
  // heads.
  QAccessibleInterface* grille = QAccessible::queryAccessibleInterface(f->repartition());
  ASSERT_TRUE(grille && grille->tableInterface());
  EXPECT_EQ(grille->tableInterface()->rowCount(), 5);
  EXPECT_EQ(grille->tableInterface()->columnCount(), 5);
  EXPECT_EQ(grille->tableInterface()->columnDescription(MT), "MT");
  EXPECT_EQ(grille->tableInterface()->rowDescription(RangRepartition::Total), "Total");
  EXPECT_EQ(grille->tableInterface()->cellAt(RangRepartition::Total, GB)->text(QAccessible::Name),
            "7");
  QAccessibleInterface* equipe = QAccessible::queryAccessibleInterface(f->equipe());
  ASSERT_TRUE(equipe && equipe->tableInterface());
  EXPECT_EQ(equipe->tableInterface()->rowCount(), 11);
  EXPECT_EQ(equipe->tableInterface()->columnDescription(ColonneJournee::Niv), "Niv.");
  EXPECT_EQ(equipe->tableInterface()->cellAt(1, ColonneJournee::Nom)->text(QAccessible::Name),
            "Joueur 2");
}
