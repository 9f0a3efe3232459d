// What `show` prints against what the sheets show, label by label.
#include <gtest/gtest.h>

#include <QLabel>
#include <sstream>

#include "Ordres.h"
#include "Texte.h"
#include "examples/Exemple.h"
#include "platform/Controles.h"
#include "platform/Texte.h"
#include "rules/regles.h"
#include "support/Feuilles.h"
#include "views/VisuaJ.h"
#include "views/visua.h"

// Failures show the texts, not their bytes.
void PrintTo(const QString& s, std::ostream* os) {
  *os << s.toStdString();
}

using namespace zbk;
using namespace zbk::cli;

namespace {

// A sheet's label or cell by the design's name.
QString texte(const QWidget& fenetre, const QString& nom) {
  if (!fenetre.findChild<QLabel*>(nom) && !test::celluleNommee(fenetre, nom).vue) {
    ADD_FAILURE() << "no label or cell " << nom.toStdString();
    return QString();
  }
  return test::texteFeuille(fenetre, nom);
}

// The first lines of the text `show` prints, decoded.
std::vector<QString> lignes(const std::string& utf8) {
  std::vector<QString> l;
  std::istringstream s(utf8);
  for (std::string ligne; std::getline(s, ligne);) l.push_back(QString::fromUtf8(ligne));
  return l;
}

// The example team with what the sheet's blank rules are about: an unnamed
// slot with numbers in the first rows, in row 10 and after it, a named
// footballer with zero counts, an availability other than 0 and 1.
TEquipeIni equipeDeTest() {
  TEquipeIni e = equipeExemple();
  viderJoueur(e.emplacement(4));
  e.emplacement(4).Niv = 3;
  e.emplacement(4).Buts = 2;
  viderJoueur(e.emplacement(10));
  e.emplacement(10).Niv = 1;
  e.emplacement(10).Age = 30;
  viderJoueur(e.emplacement(14));
  e.emplacement(14).Pos.fixer("AV");
  e.emplacement(14).Niv = 4;
  e.emplacement(14).MatchsAV = 5;
  e.emplacement(15).Dispo = 2;
  e.PM = -2;
  return e;
}

}  // namespace

TEST(MontrerCommeLesFenetres, TeamFileAsItsTeamSheet) {
  const TEquipeIni equipe = equipeDeTest();
  TVisualisation feuille;
  feuille.Affiche(equipe);

  std::ostringstream sortie;
  ecrireEquipeIniTexte(sortie, equipe);
  const auto entete = lignes(sortie.str());
  const char* etiquettes[] = {"NEquipe", "EnCaisse", "PV", "PM"};
  for (std::size_t k = 0; k < std::size(etiquettes); ++k)
    EXPECT_EQ(entete.at(k), texte(feuille, etiquettes[k]));

  const char* prefixes[] = {"Pos", "Nom", "niv", "Age", "but", "pd", "dis",
                            "m",   "st",  "lb",  "df",  "mt",  "av"};
  const Tableau tableau = tableauEffectif(equipe);
  for (int i = 1; i <= NbEffectif; ++i) {
    const auto& cellules = tableau.lignes().at(static_cast<std::size_t>(i - 1));
    for (std::size_t c = 0; c < std::size(prefixes); ++c) {
      const QString nom = prefixes[c] + QString::number(i);
      if (std::string_view(prefixes[c]) != "dis") {
        EXPECT_EQ(depuis1252(cellules[c]), texte(feuille, nom)) << nom.toStdString();
        continue;
      }
      // The sheet draws a lime tick or a red cross where the text says oui or non.
      const QModelIndex dis = test::celluleNommee(feuille, nom).index;
      ASSERT_TRUE(dis.isValid());
      EXPECT_EQ(cellules[c].empty(), dis.data().toString().isEmpty()) << i;
      if (!cellules[c].empty()) {
        EXPECT_EQ(dis.data(Qt::ForegroundRole).value<QColor>().rgb(),
                  cellules[c] == "oui" ? ui::Citron : ui::Rouge)
            << i;
      }
    }
  }
}

TEST(MontrerCommeLesFenetres, SavedOrdersAsTheirMatchTeamSheet) {
  for (const std::uint8_t hj : {0, 1}) {
    TEquipeMatch ordres = test::ordresValides();
    ordres.JoueHJ = hj;
    ordres.emplacement(4).Pos.fixer("df");
    TVisuaJournee feuille;
    feuille.Affiche(ordres);

    std::ostringstream sortie;
    ecrireEquipeMatchTexte(sortie, ordres);
    const auto texteCli = lignes(sortie.str());
    EXPECT_EQ(texteCli.at(0), texte(feuille, "NEquipe"));
    EXPECT_EQ(texteCli.at(14), texte(feuille, "NPeno"));
    EXPECT_EQ(texteCli.at(15), texte(feuille, "NZHJ"));

    const Tableau rangees = tableauLigneUp(ordres);
    for (int i = 1; i <= NbTitulaires; ++i) {
      const auto& cellules = rangees.lignes().at(static_cast<std::size_t>(i - 1));
      const QString n = QString::number(i);
      EXPECT_EQ(depuis1252(cellules[0]), texte(feuille, "Pos" + n));
      EXPECT_EQ(depuis1252(cellules[1]), texte(feuille, (i <= 2 || i == 11 ? "Nom" : "nom") + n));
      EXPECT_EQ(depuis1252(cellules[2]), texte(feuille, (i <= 10 ? "niv" : "Niv") + n));
    }

    // Rows of the grid by the names of their cells; none for GB and LB at home
    // advantage and motivation.
    const std::array<std::array<const char*, NbLignes>, 5> grille{{
        {"NGBsst", "NLBsst", "NDFsst", "NMTsst", "NAVsst"},
        {"NGBJD", "NLBJD", "NDFJD", "NMTJD", "NAVJD"},
        {nullptr, nullptr, "NDFDom", "NMTDom", "NAVDom"},
        {nullptr, nullptr, "NDFMot", "NMTMot", "NAVMot"},
        {"NGBTot", "NLBtot", "NDFtot", "NMTTot", "NAVtot"},
    }};
    const Tableau points = tableauPoints(ordres);
    for (std::size_t rang = 0; rang < grille.size(); ++rang)
      for (std::size_t l = 0; l < NbLignes; ++l) {
        const std::string& cellule = points.lignes().at(rang).at(l + 1);
        if (grille[rang][l])
          EXPECT_EQ(depuis1252(cellule), texte(feuille, grille[rang][l])) << grille[rang][l];
        else
          EXPECT_EQ(cellule, "");
      }
  }
}

TEST(MontrerCommeLesFenetres, LongNamesAreCutOnlyWhereTheMatchTeamSheetCutsThem) {
  TEquipeMatch ordres = test::ordresValides();
  ordres.NomEquipe.fixer(std::string(250, 'z'));
  ordres.TireurPeno.Nom.fixer(std::string(250, 'y'));
  TVisuaJournee feuille;
  feuille.Affiche(ordres);
  std::ostringstream sortie;
  ecrireEquipeMatchTexte(sortie, ordres);
  const auto texteCli = lignes(sortie.str());
  EXPECT_EQ(texteCli.at(0), texte(feuille, "NEquipe"));
  EXPECT_EQ(texteCli.at(14), texte(feuille, "NPeno"));
}
