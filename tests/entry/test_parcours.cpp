// From the bundled team file to a saved orders file, through the real team
// sheet and entry window, then the orders shown in the match-team sheet.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <iostream>

#include "app/SuiteOrdres.h"
#include "entry/Pilote.h"
#include "examples/Exemple.h"
#include "formats/Chargeur.h"
#include "platform/Disposition.h"
#include "platform/Documents.h"
#include "platform/Texte.h"
#include "support/Feuilles.h"
#include "support/Fichiers.h"
#include "support/PlateformeTest.h"
#include "views/VisuaJ.h"
#include "views/visua.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::Pilote;

namespace {

struct Choix {
  int rang;              // row of the team sheet
  const char* position;  // typed in the position box
  std::int32_t niveau;   // level he plays at
  // Pos once a sweeper offered elsewhere counts as a defender ("LBDF"
  // becomes "DFBDF"); the code is then written over it.
  const char* reecrit = "";
};

class Parcours : public ::testing::Test {
 protected:
  void SetUp() override {
    zone_.resize(1300, 800);
    zone_.show();
    ASSERT_TRUE(LitEquipeIni(ZBK_SOURCE_DIR "/examples/zoviv.zbki", equipe_));
    ASSERT_EQ(equipe_, equipeExemple());

    ouvrirSaisie();
  }

  // As the frame does for "Saisie Equipe Match".
  void ouvrirSaisie() {
    feuille_ = new TVisualisation;
    ajouterDocument(zone_, feuille_, true);
    feuille_->setWindowTitle(QStringLiteral("Visualisation [zoviv.zbki]"));
    feuille_->Affiche(equipe_);
    saisie_ =
        new TSaisieMatch(equipe_, QStringLiteral(ZBK_SOURCE_DIR "/examples/zoviv.zbki"), feuille_);
    ajouterDocument(zone_, saisie_, false);
    brancherSuiteOrdres(zone_, *saisie_);
    QObject::connect(feuille_, &TVisualisation::joueurChoisi, saisie_, &TSaisieMatch::Stockage);
    saisie_->setWindowTitle(QStringLiteral("Saisie Equipe [zoviv.zbki]"));
    mosaiqueVerticale(zone_);
  }

  Pilote p() const { return Pilote(saisie_.data()); }

  void doubleClic(int rang) const {
    ASSERT_TRUE(feuille_->tableau()->isVisible());
    test::doubleCliquerNom(*feuille_, rang);
  }

  void composer(const std::vector<Choix>& choix) const {
    for (std::size_t k = 0; k < choix.size(); ++k) {
      if (k > 0) p().cliquer("JSuivant");
      p().position(QString::fromLatin1(choix[k].position));
      doubleClic(choix[k].rang);
    }
  }

  // The footballer of the team file as the orders file must hold him: only
  // the position code and the level are written over his entry.
  TJoueur attendu(const Choix& c) const {
    TJoueur j = equipe_.emplacement(c.rang);
    for (std::size_t k = 0; c.reecrit[k]; ++k)
      j.Pos.octets[k + 1] = static_cast<std::uint8_t>(c.reecrit[k]);
    j.Pos.octets[0] = 2;
    j.Pos.octets[1] = static_cast<std::uint8_t>(c.position[0]);
    j.Pos.octets[2] = static_cast<std::uint8_t>(c.position[1]);
    j.Niv = c.niveau;
    return j;
  }

  TEquipeMatch relire(const std::string& chemin) const {
    EXPECT_EQ(test::lireFichier(chemin).size(), TEquipeMatch::Taille);
    TEquipeMatch lu;
    Genre genre = Genre::Aucun;
    TEquipeIni ignore;
    EXPECT_TRUE(ChargeDocument(chemin, ignore, lu, genre));
    EXPECT_EQ(genre, Genre::EquipeMatch);
    return lu;
  }

  void verifierEnregistrement(const TEquipeMatch& lu, const std::vector<Choix>& choix) const {
    EXPECT_EQ(lu.NomEquipe.texte(), equipe_.NomEquipe.texte());
    for (int i = 1; i <= NbTitulaires; ++i)
      EXPECT_EQ(lu.emplacement(i), attendu(choix[static_cast<std::size_t>(i - 1)])) << i;
    TJoueur vide;
    vide.Dispo = 1;
    for (int i = NbTitulaires + 1; i <= NbEffectif; ++i) EXPECT_EQ(lu.emplacement(i), vide) << i;
    EXPECT_EQ(lu.emplacement(20), TJoueur{});
    EXPECT_EQ(lu.EnCaisse, 0);
    EXPECT_EQ(lu.PV, 0);
    EXPECT_EQ(lu.PM, 0);
    EXPECT_EQ(lu.Bourrage, (std::array<std::uint8_t, 3>{}));
  }

  QString etiquette(QWidget* fenetre, const char* nom) const {
    return test::texteFeuille(*fenetre, QString::fromLatin1(nom));
  }

  // The orders opened as the frame opens a match-team file.
  TVisuaJournee* montrer(const TEquipeMatch& lu) {
    auto* vue = new TVisuaJournee;
    ajouterDocument(zone_, vue, true);
    vue->Affiche(lu);
    return vue;
  }

  test::PlateformeTest plateforme_;
  QMdiArea zone_;
  TEquipeIni equipe_;
  QPointer<TVisualisation> feuille_;
  QPointer<TSaisieMatch> saisie_;
};

}  // namespace

TEST_F(Parcours, HomeMatchFromTheTeamFileToTheMatchSheet) {
  DossierTemporaire dossier;
  const std::vector<Choix> choix = {
      {1, "GB", 6},  {16, "LB", 3}, {3, "DF", 5, "DFBDF"}, {4, "DF", 5},
      {5, "DF", 4},  {8, "MT", 6},  {17, "MT", 2},         {9, "MT", 5},
      {12, "AV", 7}, {13, "AV", 5}, {6, "AV", 3},
  };
  p().cliquer("BoutonDom");
  p().cliquer("BoutonHJNon");
  composer(choix);
  // The totals show footballer 11 as soon as he is placed.
  EXPECT_EQ(p().totaux(), (QStringList{"6", "3", "14", "13", "15"}));
  p().cliquer("BoutonPeno");
  doubleClic(12);  // Benoît Charrier takes the penalties
  EXPECT_EQ(p().texte("QNomJoueur"), "Benoît Charrier");
  p().cliquer("BoutonSuite");

  ASSERT_EQ(p().texte("Choix"), "Avantage Domicile");
  p().points({"", "", "2", "2", "2"});
  ASSERT_EQ(p().texte("Choix"), "Jeu Dur");
  p().cliquer("BOui");
  p().points({"2", "2", "2", "2", "2"});
  ASSERT_EQ(p().texte("Choix"), "Points de Motivation");
  p().cliquer("BOui");
  const std::string chemin = dossier / "zoviv-j12.ord";
  plateforme_.sauvegardes.push_back(QString::fromStdString(chemin));
  p().points({"", "", "3", "2", "2"});
  EXPECT_TRUE(plateforme_.messages.isEmpty()) << plateforme_.messages.join('\n').toStdString();
  EXPECT_TRUE(plateforme_.erreurs.isEmpty());
  test::supprimerFermees();
  EXPECT_TRUE(saisie_.isNull());
  EXPECT_TRUE(feuille_.isNull());

  const TEquipeMatch lu = relire(chemin);
  verifierEnregistrement(lu, choix);
  // What the entry does not write travels from the team file: the bytes
  // after the name, the padding, and Pos beyond the code ("LBDF" was
  // rewritten "DFBDF" before "DF" was written).
  const TJoueur& lefevre = lu.emplacement(3);
  const TJoueur& source = equipe_.emplacement(3);
  EXPECT_EQ(lefevre.Nom.octets, source.Nom.octets);
  EXPECT_NE(lefevre.Nom.octets[200], 0);
  EXPECT_EQ(lefevre.Bourrage, (std::array<std::uint8_t, 3>{0xA5, 3, 0x5A}));
  EXPECT_EQ(lefevre.Pos.texte(), "DF");
  EXPECT_EQ(std::string(lefevre.Pos.octets.begin() + 3, lefevre.Pos.octets.begin() + 6), "BDF");
  EXPECT_EQ(lefevre.Pos.octets[6], source.Pos.octets[6]);
  EXPECT_EQ(lu.emplacement(7).Niv, 2) << "level granted after four matches";
  EXPECT_EQ(lu.emplacement(11).Pos.texte(), "AV");
  EXPECT_EQ(lu.TireurPeno, lu.emplacement(9));
  EXPECT_EQ(lu.JoueHJ, 0);
  EXPECT_EQ(lu.AvDom, (Points{0, 0, 2, 2, 2}));
  EXPECT_EQ(lu.AvJD, (Points{2, 2, 2, 2, 2}));
  EXPECT_EQ(lu.AvMot, (Points{0, 0, 3, 2, 2}));

  TVisuaJournee* vue = montrer(lu);
  EXPECT_EQ(etiquette(vue, "NEquipe"), "Equipe : Olympique de Zoviv");
  EXPECT_EQ(etiquette(vue, "Pos3"), "DF");
  EXPECT_EQ(etiquette(vue, "nom3"), "Stéphane Lefèvre");
  EXPECT_EQ(etiquette(vue, "niv7"), "2");
  EXPECT_EQ(etiquette(vue, "Pos11"), "AV");
  EXPECT_EQ(etiquette(vue, "Niv11"), "3");
  EXPECT_EQ(etiquette(vue, "NPeno"), "Penalty : Benoît Charrier");
  EXPECT_EQ(etiquette(vue, "NZHJ"), "Ne joue pas le HJ");
  const QStringList sousTotaux{etiquette(vue, "NGBsst"), etiquette(vue, "NLBsst"),
                               etiquette(vue, "NDFsst"), etiquette(vue, "NMTsst"),
                               etiquette(vue, "NAVsst")};
  EXPECT_EQ(sousTotaux, (QStringList{"6", "3", "14", "13", "15"}));
  const QStringList totaux{etiquette(vue, "NGBTot"), etiquette(vue, "NLBtot"),
                           etiquette(vue, "NDFtot"), etiquette(vue, "NMTTot"),
                           etiquette(vue, "NAVtot")};
  EXPECT_EQ(totaux, (QStringList{"7", "4", "21", "19", "21"}));
}

TEST_F(Parcours, AwayMatchWithTheOffsideTrap) {
  DossierTemporaire dossier;
  p().cliquer("BoutonExt");
  p().cliquer("BoutonHJOui");
  // Refusals on the way: a sweeper with the offside trap, an injured man.
  p().position(QStringLiteral("LB"));
  doubleClic(16);
  p().position(QStringLiteral("DF"));
  doubleClic(7);
  EXPECT_EQ(plateforme_.messages, (QStringList{"Vous jouez HJ, il n'y a pas de LB",
                                               "Ce joueur est indisponible pendant 2 Matchs"}));
  EXPECT_EQ(p().texte("QNivM"), "");
  plateforme_.messages.clear();

  const std::vector<Choix> choix = {
      {2, "GB", 4},  {3, "DF", 5, "DFBDF"}, {15, "DF", 2},        {19, "DF", 0},
      {4, "DF", 5},  {10, "MT", 4},         {11, "MT", 3},        {18, "MT", 3},
      {13, "AV", 5}, {12, "AV", 7},         {16, "AV", 2, "DFB"},
  };
  composer(choix);
  p().cliquer("BoutonPeno");
  doubleClic(2);
  p().cliquer("BoutonSuite");

  ASSERT_EQ(p().texte("Choix"), "Jeu Dur");
  p().cliquer("BOui");
  p().points({"4", "0", "2", "2", "2"});
  ASSERT_EQ(p().texte("Choix"), "Points de Motivation");
  const std::string chemin = dossier / "zoviv-j13.ord";
  plateforme_.sauvegardes.push_back(QString::fromStdString(chemin));
  p().cliquer("BNon");
  EXPECT_TRUE(plateforme_.messages.isEmpty()) << plateforme_.messages.join('\n').toStdString();
  test::supprimerFermees();
  EXPECT_TRUE(saisie_.isNull());
  EXPECT_TRUE(feuille_.isNull());

  const TEquipeMatch lu = relire(chemin);
  verifierEnregistrement(lu, choix);
  EXPECT_EQ(lu.TireurPeno, lu.emplacement(1));
  EXPECT_EQ(lu.JoueHJ, 1);
  EXPECT_EQ(lu.AvDom, Points{});
  EXPECT_EQ(lu.AvJD, (Points{4, 0, 2, 2, 2}));
  EXPECT_EQ(lu.AvMot, Points{});

  TVisuaJournee* vue = montrer(lu);
  EXPECT_EQ(etiquette(vue, "NPeno"), "Penalty : Loïc Moreau");
  EXPECT_EQ(etiquette(vue, "NZHJ"), "Joue le HJ");
  EXPECT_EQ(etiquette(vue, "Pos11"), "AV");
  EXPECT_EQ(etiquette(vue, "Niv11"), "2");
  const QStringList totaux{etiquette(vue, "NGBTot"), etiquette(vue, "NLBtot"),
                           etiquette(vue, "NDFtot"), etiquette(vue, "NMTTot"),
                           etiquette(vue, "NAVtot")};
  EXPECT_EQ(totaux, (QStringList{"6", "0", "14", "12", "16"}));
}

namespace {

// The example's line-up, home, without the offside trap: row of the team
// sheet, the position typed, the letters typed in the name field.
struct AuClavier {
  int rang;
  const char* position;  // "" keeps the position of the slot before
  const char* lettres;
};
const std::vector<AuClavier> AlignementClavier = {
    {1, "g", "j"}, {16, "l", "x"}, {3, "d", "s"},  {4, "", "h"},  {5, "", "m"}, {8, "m", "c"},
    {9, "", "o"},  {6, "", "y"},   {12, "a", "b"}, {13, "", "k"}, {10, "", "r"}};

class Clavier : public Parcours {
 protected:
  void SetUp() override {
    Parcours::SetUp();
    zone_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&zone_));
    zone_.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(saisie_->parentWidget()));
  }
  QWidget* focus() const { return QApplication::focusWidget(); }
  QString nomFocus() const { return focus() ? focus()->objectName() : QString(); }
  void touche(Qt::Key k) {
    ASSERT_NE(focus(), nullptr);
    QTest::keyClick(focus(), k);
    ++frappes_;
  }
  void lettres(const char* texte) {
    for (const char* c = texte; *c; ++c) {
      ASSERT_NE(focus(), nullptr);
      QTest::keyClick(focus(), *c);
      ++frappes_;
    }
  }
  int frappes_ = 0;
};

}  // namespace

// The weekly entry by keyboard alone, from the first key to the save dialog,
// counted; the same entry by double-clicks and clicks saves the same bytes.
TEST_F(Clavier, AWholeEntryByKeyboardAloneSavesWhatTheMouseSaves) {
  DossierTemporaire dossier;
  const std::string auClavier = dossier / "clavier.ord";
  ASSERT_EQ(nomFocus(), "BoutonDom");
  touche(Qt::Key_Space);
  EXPECT_EQ(nomFocus(), "BoutonHJOui");
  touche(Qt::Key_Down);
  touche(Qt::Key_Space);
  EXPECT_TRUE(p().controle<QRadioButton>("BoutonHJNon")->isChecked());
  for (std::size_t k = 0; k < AlignementClavier.size(); ++k) {
    const AuClavier& a = AlignementClavier[k];
    SCOPED_TRACE(k + 1);
    ASSERT_EQ(p().texte("NumJ"), QString::number(k + 1));
    ASSERT_EQ(nomFocus(), "BoitePosition") << focus()->metaObject()->className();
    lettres(a.position);
    touche(Qt::Key_Return);
    ASSERT_EQ(nomFocus(), "QNomJoueur");
    lettres(a.lettres);
    EXPECT_EQ(p().texte("QNomJoueur"), depuis1252(equipe_.emplacement(a.rang).Nom.texte()));
    touche(Qt::Key_Return);
    ASSERT_TRUE(plateforme_.messages.isEmpty()) << plateforme_.messages.join('\n').toStdString();
  }
  // The taker, among the eleven.
  ASSERT_EQ(p().texte("NomJoueur"), "Tireur de Penalty");
  ASSERT_EQ(nomFocus(), "QNomJoueur");
  lettres("b");
  touche(Qt::Key_Return);
  // Home advantage: the first points edit shown is DF's.
  ASSERT_EQ(p().texte("Choix"), "Avantage Domicile");
  ASSERT_EQ(nomFocus(), "QAvDF");
  lettres("6");
  touche(Qt::Key_Return);
  // Hard play, then motivation: "Oui", and "Fin" with no points; then the
  // dialog, one more key: Enter on the name it proposes.
  plateforme_.sauvegardes.push_back(QString::fromStdString(auClavier));
  ++frappes_;
  for (const char* question : {"Jeu Dur", "Points de Motivation"}) {
    ASSERT_EQ(p().texte("Choix"), question);
    ASSERT_EQ(nomFocus(), "BOui");
    touche(Qt::Key_Return);
    touche(Qt::Key_Return);
  }
  ASSERT_EQ(plateforme_.demandesSauvegarde.size(), 1u);
  test::supprimerFermees();
  EXPECT_TRUE(saisie_.isNull());
  EXPECT_TRUE(plateforme_.messages.isEmpty()) << plateforme_.messages.join('\n').toStdString();
  std::cout << "keystrokes of the whole entry: " << frappes_ << '\n';
  EXPECT_LE(frappes_, 60);
  EXPECT_EQ(frappes_, 50);

  // The same by the mouse.
  ouvrirSaisie();
  p().cliquer("BoutonDom");
  p().cliquer("BoutonHJNon");
  const char* const positions[] = {"GB", "LB", "DF", "DF", "DF", "MT",
                                   "MT", "MT", "AV", "AV", "AV"};
  for (std::size_t k = 0; k < AlignementClavier.size(); ++k) {
    if (k > 0) p().cliquer("JSuivant");
    p().position(QString::fromLatin1(positions[k]));
    doubleClic(AlignementClavier[k].rang);
  }
  p().cliquer("BoutonPeno");
  doubleClic(12);
  p().cliquer("BoutonSuite");
  p().points({"", "", "6", "0", "0"});
  p().cliquer("BOui");
  p().points({"0", "0", "0", "0", "0"});
  p().cliquer("BOui");
  const std::string aLaSouris = dossier / "souris.ord";
  plateforme_.sauvegardes.push_back(QString::fromStdString(aLaSouris));
  p().points({"", "", "0", "0", "0"});
  test::supprimerFermees();
  EXPECT_TRUE(saisie_.isNull());
  EXPECT_TRUE(plateforme_.messages.isEmpty()) << plateforme_.messages.join('\n').toStdString();
  EXPECT_EQ(test::lireFichier(auClavier).size(), TEquipeMatch::Taille);
  EXPECT_EQ(test::lireFichier(auClavier), test::lireFichier(aLaSouris));
}

// Enter while the list of names is open (it has the keys then, and hands
// them to the field past the window): one Enter takes the name and goes on.
TEST_F(Clavier, EnterWithTheListOfNamesOpenPlacesTheFootballer) {
  touche(Qt::Key_Space);
  touche(Qt::Key_Down);
  touche(Qt::Key_Space);
  lettres("g");
  touche(Qt::Key_Return);
  ASSERT_EQ(nomFocus(), "QNomJoueur");
  lettres("jean-p");
  auto* champ = p().controle<QLineEdit>("QNomJoueur");
  QWidget* liste = champ->completer()->popup();
  ASSERT_TRUE(liste->isVisible());
  QTest::keyClick(liste, Qt::Key_Return);
  EXPECT_TRUE(plateforme_.messages.isEmpty()) << plateforme_.messages.join('\n').toStdString();
  EXPECT_EQ(saisie_->EquipeMatch().emplacement(1).Nom.texte(), equipe_.emplacement(1).Nom.texte());
  EXPECT_EQ(p().texte("NumJ"), "2");
}
