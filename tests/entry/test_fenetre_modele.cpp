// The real entry window against its model: the same actions, by mouse and
// keyboard on the window and by method calls on a model of its own, must
// tell the same messages and save the same bytes; then what only the window
// can show: the board and totals after a refusal, Tab, assistive actions,
// the status line.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <algorithm>
#include <variant>

#include "app/SuiteOrdres.h"
#include "entry/ChampNom.h"
#include "entry/Pilote.h"
#include "examples/Exemple.h"
#include "platform/Disposition.h"
#include "platform/Documents.h"
#include "platform/Texte.h"
#include "rules/ModeleSaisie.h"
#include "support/Feuilles.h"
#include "support/Fichiers.h"
#include "support/PlateformeTest.h"
#include "views/visua.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::Pilote;

namespace {

// One action of the manager, as the window receives it and as the model does.
struct Terrain {
  bool domicile;
};
struct HorsJeu {
  bool oui;
};
struct Position {
  const char* code;
};
struct Clic {
  int rang;
};  // a double-click on the team sheet
struct Tape {
  const char* nom;
};                 // typed in the name field, no Enter
struct Entree {};  // Enter in the name field
struct Bouton {
  const char* nom;
};
struct Points5 {
  std::array<const char*, 5> valeurs;
};  // typed where shown, then "Fin"
struct Rangee {
  int numero;
};  // a row of the board clicked
using Action =
    std::variant<Terrain, HorsJeu, Position, Clic, Tape, Entree, Bouton, Points5, Rangee>;
using Suite = std::vector<Action>;

// Home or away, then the standard eleven by double-clicks and "Suivant".
Suite onze(bool domicile, bool hj) {
  Suite s{Terrain{domicile}, HorsJeu{hj}};
  const std::pair<int, const char*> places[] = {{1, "GB"},  {16, "LB"}, {3, "DF"}, {4, "DF"},
                                                {5, "DF"},  {8, "MT"},  {9, "MT"}, {6, "MT"},
                                                {12, "AV"}, {13, "AV"}, {10, "AV"}};
  for (const auto& [rang, code] : places) {
    if (rang != 1) s.push_back(Bouton{"JSuivant"});
    s.push_back(Position{code});
    s.push_back(Clic{rang});
  }
  return s;
}

Suite operator+(Suite a, const Suite& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// From "Penalty" to the save, home: taker typed, each question answered.
const Suite Fin = {Bouton{"BoutonPeno"},  Tape{"Karim Belkacem"},
                   Bouton{"BoutonSuite"}, Points5{{"", "", "2", "2", "2"}},
                   Bouton{"BOui"},        Points5{{"2", "0", "2", "0", "0"}},
                   Bouton{"BOui"},        Points5{{"", "", "3", "2", "2"}}};

class FenetreModele : public ::testing::Test {
 protected:
  void SetUp() override {
    zone_.resize(1300, 800);
    zone_.show();
    feuille_ = new TVisualisation;
    ajouterDocument(zone_, feuille_, true);
    feuille_->Affiche(equipe_);
    saisie_ = new TSaisieMatch(equipe_, QStringLiteral("/equipes/zoviv.zbki"), feuille_);
    ajouterDocument(zone_, saisie_, false);
    brancherSuiteOrdres(zone_, *saisie_);
    QObject::connect(feuille_, &TVisualisation::joueurChoisi, saisie_, &TSaisieMatch::Stockage);
    mosaiqueVerticale(zone_);
  }

  Pilote p() const { return Pilote(saisie_.data()); }

  void surLaFenetre(const Action& a) {
    if (saisie_.isNull()) return;
    if (const auto* t = std::get_if<Terrain>(&a))
      p().cliquer(t->domicile ? "BoutonDom" : "BoutonExt");
    else if (const auto* h = std::get_if<HorsJeu>(&a))
      p().cliquer(h->oui ? "BoutonHJOui" : "BoutonHJNon");
    else if (const auto* pos = std::get_if<Position>(&a))
      p().position(QString::fromLatin1(pos->code));
    else if (const auto* c = std::get_if<Clic>(&a))
      test::doubleCliquerNom(*feuille_, c->rang);
    else if (const auto* n = std::get_if<Tape>(&a))
      p().taper("QNomJoueur", QString::fromUtf8(n->nom));
    else if (std::holds_alternative<Entree>(a))
      QTest::keyClick(p().controle<QLineEdit>("QNomJoueur"), Qt::Key_Return);
    else if (const auto* b = std::get_if<Bouton>(&a))
      p().cliquer(b->nom);
    else if (const auto* pts = std::get_if<Points5>(&a))
      p().points({QString::fromUtf8(pts->valeurs[0]), QString::fromUtf8(pts->valeurs[1]),
                  QString::fromUtf8(pts->valeurs[2]), QString::fromUtf8(pts->valeurs[3]),
                  QString::fromUtf8(pts->valeurs[4])});
    else if (const auto* l = std::get_if<Rangee>(&a))
      cliquerLigne(l->numero);
  }

  void surLeModele(ModeleSaisie& m, const Action& a, const QString& champ) {
    const Messages sink = [this](const std::string& t) { attendus_ << QString::fromStdString(t); };
    const Enregistreur enregistrer = [this](const TEquipeMatch& o) {
      image_ = o;
      return true;
    };
    if (const auto* t = std::get_if<Terrain>(&a)) {
      m.choisirTerrain(t->domicile, sink);
    } else if (const auto* h = std::get_if<HorsJeu>(&a)) {
      m.choisirHorsJeu(h->oui, sink);
    } else if (const auto* pos = std::get_if<Position>(&a)) {
      m.fixerPosition(pos->code);
    } else if (const auto* c = std::get_if<Clic>(&a)) {
      m.Stockage(equipe_.emplacement(c->rang), sink);
    } else if (std::holds_alternative<Tape>(a)) {
      // What the field holds once typed, its completion included.
      m.taperNom(vers1252(champ));
    } else if (std::holds_alternative<Entree>(a)) {
      m.valider(sink);
    } else if (const auto* b = std::get_if<Bouton>(&a)) {
      const std::string nom = b->nom;
      if (nom == "JSuivant") m.suivant(sink);
      if (nom == "JPrecedent") m.precedent();
      if (nom == "BoutonPeno") m.penalty(sink);
      if (nom == "BoutonSuite") m.suite(sink);
      if (nom == "BOui") m.oui();
      if (nom == "BNon") m.non(sink, enregistrer);
    } else if (const auto* pts = std::get_if<Points5>(&a)) {
      Points v{};
      // The panel's edits exist in the bonus steps only.
      const bool dur = m.etat().question == Question::JeuDur;
      if (m.etat().etape != EtapeSaisie::Bonus) return;
      for (std::size_t l = 0; l < v.size(); ++l)
        v[l] = (l > LB || dur) ? std::stoi(pts->valeurs[l]) : 0;
      m.points(v, dur ? pts->valeurs[LB] : "0", sink, enregistrer);
    } else if (const auto* l = std::get_if<Rangee>(&a)) {
      m.allerA(l->numero, sink);
    }
  }

  void cliquerLigne(int numero) {
    auto* t = p().controle<QTableWidget>("TableauEquipe");
    const QRect zone = t->visualRect(t->model()->index(numero - 1, 2));
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, zone.center());
  }

  test::PlateformeTest plateforme_;
  QMdiArea zone_;
  TEquipeIni equipe_ = equipeExemple();
  QPointer<TVisualisation> feuille_;
  QPointer<TSaisieMatch> saisie_;
  QStringList attendus_;
  std::optional<TEquipeMatch> image_;
};

}  // namespace

// Each sequence through the window and through the model: the same
// messages in the same order, and the file the window saves is the image
// the model would save.
TEST_F(FenetreModele, TheWindowSavesWhatItsModelSaves) {
  const struct Cas {
    const char* nom;
    bool enregistre;  // the sequence ends with the orders saved
    Suite actions;
  } cas[] = {
      {"the classic entry", true, onze(true, false) + Fin},
      // Castagnède offered again in slot 5: refused by "Suivant"; a name
      // typed over him, no Enter, is offered by "Suivant" and takes the slot.
      {"the same footballer twice, then a name typed", false,
       Suite{Terrain{true}, HorsJeu{false}, Position{"GB"}, Clic{1}, Bouton{"JSuivant"},
             Position{"DF"}, Clic{4}, Bouton{"JSuivant"}, Clic{4}, Bouton{"JSuivant"}, Tape{"garn"},
             Bouton{"JSuivant"}, Bouton{"JPrecedent"}, Bouton{"JPrecedent"}} +
           Suite{Rangee{1}, Rangee{3}, Tape{"Zidane"}, Bouton{"JSuivant"}, Tape{"le"},
                 Bouton{"JSuivant"}}},
      {"names typed and Enter, refusals on the way", false,
       Suite{Terrain{false},
             HorsJeu{true},
             Position{"LB"},
             Clic{16},
             Position{"GB"},
             Tape{"jean"},
             Entree{},
             Position{"DF"},
             Tape{"frederic"},
             Entree{},
             Tape{"HERVE"},
             Entree{},
             Tape{"garnier"},
             Entree{},
             Position{"MT"},
             Tape{"oudin"},
             Entree{},
             Tape{"bonnaf"},
             Entree{},
             Tape{"dumas"},
             Entree{},
             Tape{"olivier"},
             Entree{},
             Tape{"ngoma"},
             Entree{},
             Position{"AV"},
             Tape{"charrier"},
             Entree{},
             Tape{"karim"},
             Entree{},
             Tape{"remi"},
             Entree{},
             Tape{"benoit"},
             Bouton{"BoutonSuite"},
             Points5{{"", "", "0", "0", "0"}},
             Bouton{"BOui"},
             Points5{{"0", "0", "1", "1", "1"}},
             Bouton{"BNon"}}},
      {"the offside trap refused, the board back and forth", true,
       onze(false, false) + Suite{Rangee{3}, HorsJeu{true}, Rangee{2}, Position{"DF"}, Clic{15},
                                  HorsJeu{true}, Rangee{12}, Tape{"Benoît Charrier"},
                                  Bouton{"BoutonSuite"}, Bouton{"BNon"}, Bouton{"BNon"}}},
  };
  DossierTemporaire dossier;
  int n = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    if (saisie_.isNull()) SetUp();
    plateforme_.messages.clear();
    attendus_.clear();
    image_.reset();
    const std::string chemin = dossier / (std::to_string(n++) + ".ord");
    plateforme_.sauvegardes = {QString::fromStdString(chemin)};
    ModeleSaisie m(equipe_);
    for (std::size_t k = 0; k < c.actions.size(); ++k) {
      SCOPED_TRACE(k);
      const Action& a = c.actions[k];
      surLaFenetre(a);
      const QString champ = saisie_.isNull() ? QString() : p().texte("QNomJoueur");
      if (!m.terminee()) surLeModele(m, a, champ);
      ASSERT_EQ(plateforme_.messages, attendus_)
          << plateforme_.messages.join('|').toStdString() << " / "
          << attendus_.join('|').toStdString() << " / " << champ.toStdString();
    }
    ASSERT_EQ(image_.has_value(), c.enregistre);
    if (image_) {
      ASSERT_TRUE(m.terminee());
      const auto lu = test::lireFichier(chemin);
      const auto attendu = octets(*image_);
      ASSERT_EQ(lu.size(), attendu.size());
      for (std::size_t k = 0; k < lu.size(); ++k) ASSERT_EQ(lu[k], attendu[k]) << "octet " << k;
    } else {
      ASSERT_FALSE(saisie_.isNull());
      EXPECT_EQ(saisie_->etat(), m.etat());
      EXPECT_EQ(p().texte("QNomJoueur"), depuis1252(m.nomAffiche()));
      plateforme_.reponses = {mrOui};
      zone_.closeAllSubWindows();
    }
    test::supprimerFermees();
    ASSERT_TRUE(saisie_.isNull());
  }
}

namespace {

QStringList rangees(const Pilote& p) {
  auto* t = p.controle<QTableWidget>("TableauEquipe");
  QStringList r;
  for (int i = 0; i < t->rowCount(); ++i)
    for (int c = 0; c < t->columnCount(); ++c) r << t->item(i, c)->text();
  return r;
}

}  // namespace

// Refused by the offer check or by the step, a footballer never reaches the
// board nor the totals; the name field shows whom the step refuses.
TEST_F(FenetreModele, ARefusalLeavesTheTotalsAndTheBoardAlone) {
  for (const Action& a :
       {Action{Terrain{true}}, Action{HorsJeu{false}}, Action{Position{"GB"}}, Action{Clic{1}},
        Action{Bouton{"JSuivant"}}, Action{Position{"DF"}}, Action{Clic{4}}})
    surLaFenetre(a);
  const QStringList totaux = p().totaux(), tableau = rangees(p());
  ASSERT_EQ(totaux, (QStringList{"6", "0", "5", "0", "0"}));
  for (const Action& a : {Action{Clic{7}}, Action{Position{"GB"}}, Action{Clic{5}},
                          Action{Position{"DF"}}, Action{Clic{1}}, Action{Bouton{"JSuivant"}}}) {
    surLaFenetre(a);
    EXPECT_EQ(p().totaux(), totaux);
    EXPECT_EQ(rangees(p()), tableau);
  }
  EXPECT_EQ(plateforme_.messages, (QStringList{"Ce joueur est indisponible pendant 2 Matchs",
                                               "Seul un GB peut jouer à cette position",
                                               "Ce joueur est déjà séléctionné dans vote équipe"}));
  EXPECT_EQ(p().texte("QNomJoueur"), "Jean-Pierre Bréval");
  EXPECT_EQ(p().texte("NumJ"), "2");
  EXPECT_EQ(saisie_->EquipeMatch().emplacement(2).Nom.texte(), equipe_.emplacement(4).Nom.texte());
}

// Tab goes round every control of the entry, the board included, and back
// to the start, without a step or a message; Shift+Tab goes back the same way.
TEST_F(FenetreModele, TabGoesRoundTheWholeEntryWithoutAMessage) {
  for (const Action& a : onze(true, false)) {
    surLaFenetre(a);
    if (std::holds_alternative<Clic>(a) && saisie_->etat().numero == 3) break;
  }
  zone_.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(saisie_->parentWidget()));
  zone_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&zone_));
  const EtatSaisie avant = saisie_->etat();
  p().controle("BoutonDom")->setFocus(Qt::TabFocusReason);
  const auto tourner = [this](Qt::KeyboardModifiers m) {
    QStringList vus;
    for (int k = 0; k < 8; ++k) {
      QWidget* f = QApplication::focusWidget();
      if (!f) break;
      // The position box's line stands for the box.
      vus << (f->objectName().isEmpty() && f->parentWidget() ? f->parentWidget()->objectName()
                                                             : f->objectName());
      QTest::keyClick(f, Qt::Key_Tab, m);
    }
    return vus;
  };
  const QStringList tour{"BoutonDom", "BoutonHJOui", "BoitePosition", "QNomJoueur",
                         "JSuivant",  "JPrecedent",  "TableauEquipe", "BoutonDom"};
  EXPECT_EQ(tourner(Qt::NoModifier).mid(0, 8), tour);
  p().controle("BoutonDom")->setFocus(Qt::BacktabFocusReason);
  QStringList retour = tour;
  std::reverse(retour.begin(), retour.end());
  EXPECT_EQ(tourner(Qt::ShiftModifier).mid(0, 8), retour);
  EXPECT_TRUE(plateforme_.messages.isEmpty()) << plateforme_.messages.join('\n').toStdString();
  EXPECT_EQ(saisie_->etat(), avant);
}

// What a screen reader or voice control does: the radio buttons' own
// accessible action chooses, as a click does.
TEST_F(FenetreModele, TheRadioButtonsAccessibleActionsChoose) {
  for (const char* nom : {"BoutonExt", "BoutonHJOui"}) {
    QAccessibleInterface* ia = QAccessible::queryAccessibleInterface(p().controle(nom));
    ASSERT_NE(ia, nullptr);
    QAccessibleActionInterface* actions = ia->actionInterface();
    ASSERT_NE(actions, nullptr);
    const QStringList noms = actions->actionNames();
    ASSERT_FALSE(noms.isEmpty()) << nom;
    actions->doAction(noms.first());
  }
  EXPECT_TRUE(saisie_->etat().choix.exterieur);
  EXPECT_TRUE(saisie_->etat().choix.hjOui);
  EXPECT_EQ(saisie_->EquipeMatch().JoueHJ, 1);
  surLaFenetre(Position{"GB"});
  surLaFenetre(Clic{1});
  EXPECT_TRUE(plateforme_.messages.isEmpty()) << plateforme_.messages.join('\n').toStdString();
  EXPECT_EQ(saisie_->EquipeMatch().emplacement(1).Nom.texte(), equipe_.emplacement(1).Nom.texte());
}

// Out of his positions a footballer plays one level lower: the status line
// says so; in his positions it says nothing.
TEST_F(FenetreModele, OutOfHisPositionsTheStatusLineSaysSo) {
  QSignalSpy etat(saisie_.data(), &TSaisieMatch::messageEtat);
  for (const Action& a : {Action{Terrain{true}}, Action{HorsJeu{false}}, Action{Position{"DF"}},
                          Action{Clic{3}}, Action{Position{"AV"}}, Action{Clic{4}}})
    surLaFenetre(a);
  ASSERT_EQ(etat.count(), 1);
  EXPECT_EQ(etat.at(0).at(0).toString(), "Hervé Castagnède joue hors de son poste : niveau 4");
  EXPECT_TRUE(plateforme_.messages.isEmpty());
}

// Taken back (a draft, or orders to change), the keyboard starts where the
// entry stands.
TEST_F(FenetreModele, ARestoredEntryTakesTheKeyboardWhereItStands) {
  for (const Action& a : onze(true, false)) surLaFenetre(a);
  surLaFenetre(Bouton{"BoutonPeno"});
  const EtatSaisie tireur = saisie_->etat();
  ASSERT_EQ(tireur.etape, EtapeSaisie::Tireur);
  surLaFenetre(Bouton{"JPrecedent"});
  const EtatSaisie onzieme = saisie_->etat();
  struct Cas {
    const EtatSaisie& etat;
    const char* focus;
  };
  for (const Cas& c : {Cas{tireur, "QNomJoueur"}, Cas{onzieme, "BoitePosition"}}) {
    auto* s = new TSaisieMatch(equipe_, QStringLiteral("/equipes/zoviv.zbki"), nullptr);
    ajouterDocument(zone_, s, false);
    s->restaurer(c.etat);
    QWidget* f = s->focusWidget();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->objectName() == c.focus || f->parentWidget()->objectName() == c.focus)
        << f->objectName().toStdString();
  }
}

// The name field lists every footballer one of whose words begins with
// what is typed; Enter on a text that names several says which; for the
// taker, only the eleven are listed.
TEST_F(FenetreModele, TheNameFieldListsEveryMatch) {
  surLaFenetre(Terrain{true});
  surLaFenetre(HorsJeu{false});
  surLaFenetre(Position{"DF"});
  auto* champ = p().controle<ChampNom>("QNomJoueur");
  surLaFenetre(Tape{"le"});
  EXPECT_EQ(champ->proposes(), (QStringList{"Stéphane Lefèvre", "Gaël Le Goff"}));
  surLaFenetre(Tape{"MOR"});
  EXPECT_EQ(champ->proposes(), QStringList{"Loïc Moreau"});
  surLaFenetre(Tape{"le"});
  surLaFenetre(Entree{});
  EXPECT_EQ(plateforme_.messages,
            QStringList{"Plusieurs joueurs correspondent : Stéphane Lefèvre, Gaël Le Goff"});

  plateforme_.messages.clear();
  for (const Action& a : onze(true, false)) surLaFenetre(a);
  surLaFenetre(Bouton{"BoutonPeno"});
  surLaFenetre(Tape{"r"});
  EXPECT_EQ(champ->proposes(), (QStringList{"Xavier Rouquette", "Rémi Laurençon"}));
  EXPECT_TRUE(plateforme_.messages.isEmpty()) << plateforme_.messages.join('\n').toStdString();
}
