// Orders saved by the program from a valid entry check OK against their
// team file: the team sheet and the line-up entry driven as a manager drives
// them, then the built zoviv-cli run on the saved file.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QTest>

#include "Lancement.h"
#include "Ordres.h"
#include "app/SuiteOrdres.h"
#include "entry/Pilote.h"
#include "formats/Chargeur.h"
#include "platform/Disposition.h"
#include "platform/Documents.h"
#include "platform/Texte.h"
#include "support/Feuilles.h"
#include "support/PlateformeTest.h"
#include "views/visua.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::Pilote;

namespace {

const std::string FichierEquipe = ZBK_SOURCE_DIR "/examples/zoviv.zbki";

// An away match with the offside trap: no LB; the sweeper-defender plays DF.
constexpr std::array<test::Place, 11> PlacesExterieur{{{1, "GB", 6},
                                                       {4, "DF", 5},
                                                       {5, "DF", 4},
                                                       {6, "DF", 4},
                                                       {3, "DF", 5},
                                                       {8, "MT", 6},
                                                       {9, "MT", 5},
                                                       {10, "MT", 4},
                                                       {12, "AV", 7},
                                                       {13, "AV", 5},
                                                       {18, "AV", 3}}};

class SaisieVerifiee : public ::testing::Test {
 protected:
  void SetUp() override {
    zone_.resize(1200, 800);
    zone_.show();
    ASSERT_TRUE(LitEquipeIni(FichierEquipe, equipe_));
    // As the frame opens them for "Saisie Equipe Match".
    feuille_ = new TVisualisation;
    ajouterDocument(zone_, feuille_, true);
    feuille_->Affiche(equipe_);
    saisie_ = new TSaisieMatch(equipe_, QString::fromUtf8(FichierEquipe), feuille_);
    ajouterDocument(zone_, saisie_, false);
    brancherSuiteOrdres(zone_, *saisie_);
    QObject::connect(feuille_, &TVisualisation::joueurChoisi, saisie_, &TSaisieMatch::Stockage);
    mosaiqueVerticale(zone_);
  }

  // The manager's double-click on the name in row `rang` of the team sheet.
  void choisirDansLaFeuille(int rang) {
    ASSERT_TRUE(feuille_->tableau()->isVisible());
    test::doubleCliquerNom(*feuille_, rang);
  }

  void composer(const std::array<test::Place, 11>& places) {
    for (std::size_t k = 0; k < places.size(); ++k) {
      if (k > 0) p().cliquer("JSuivant");
      p().position(QString::fromLatin1(places[k].pos));
      choisirDansLaFeuille(places[k].emplacement);
    }
    p().cliquer("BoutonPeno");
  }

  Pilote p() const { return Pilote(saisie_.data()); }

  test::PlateformeTest plateforme_;
  QMdiArea zone_;
  TEquipeIni equipe_;
  QPointer<TVisualisation> feuille_;
  QPointer<TSaisieMatch> saisie_;
  DossierTemporaire dossier_;
  std::string fichier_ = dossier_ / "samedi.ord";
};

}  // namespace

TEST_F(SaisieVerifiee, HomeMatchWithEveryKindOfPoints) {
  plateforme_.sauvegardes.push_back(QString::fromStdString(fichier_));
  p().cliquer("BoutonDom");
  p().cliquer("BoutonHJNon");
  composer(test::PlacesDomicile);
  choisirDansLaFeuille(test::PlacesDomicile[test::TireurDomicile - 1].emplacement);
  p().cliquer("BoutonSuite");
  p().points({"0", "0", "2", "2", "2"});
  p().cliquer("BOui");
  p().points({"2", "0", "4", "2", "2"});
  p().cliquer("BOui");
  p().points({"0", "0", "3", "0", "4"});
  test::supprimerFermees();

  EXPECT_EQ(plateforme_.messages, QStringList());
  EXPECT_TRUE(saisie_.isNull()) << "the entry ends with the save";
  const auto e = test::lancerCli({"check", "--team", FichierEquipe, fichier_});
  EXPECT_EQ(e.sortie, fichier_ + ": OK\n");
  EXPECT_EQ(e.statut, 0);
  // The orders the checker's own tests start from are these very bytes.
  const auto image = octets(test::ordresValides());
  EXPECT_EQ(test::lireFichier(fichier_), std::vector<unsigned char>(image.begin(), image.end()));
}

TEST_F(SaisieVerifiee, AwayMatchWithTheOffsideTrapAndNoPoints) {
  plateforme_.sauvegardes.push_back(QString::fromStdString(fichier_));
  p().cliquer("BoutonExt");
  p().cliquer("BoutonHJOui");
  composer(PlacesExterieur);
  p().taper("QNomJoueur", depuis1252(equipe_.emplacement(12).Nom.texte()));
  p().cliquer("BoutonSuite");
  p().cliquer("BNon");
  p().cliquer("BNon");
  test::supprimerFermees();

  EXPECT_EQ(plateforme_.messages, QStringList());
  const auto e = test::lancerCli({"check", "--team", FichierEquipe, fichier_});
  EXPECT_EQ(e.sortie, fichier_ + ": OK\n");
  EXPECT_EQ(e.statut, 0);
}
