// The entry window and zoviv-cli check apply the same rules: a table of
// line-ups, each entered through the window's controls as a manager would
// (stopping at the first message box, where the manager would correct it)
// and saved as the record the window would have written, then checked by the
// built zoviv-cli against the team file. Both accept the valid line-up; for
// each faulty one the window's boxes are among the problems zoviv-cli
// reports, in the same order.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <functional>
#include <memory>
#include <sstream>

#include "Lancement.h"
#include "Ordres.h"
#include "app/SuiteOrdres.h"
#include "entry/Pilote.h"
#include "formats/Chargeur.h"
#include "platform/Disposition.h"
#include "platform/Documents.h"
#include "platform/Texte.h"
#include "support/PlateformeTest.h"
#include "views/visua.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::Pilote;

namespace {

const std::string FichierEquipe = ZBK_SOURCE_DIR "/examples/zoviv.zbki";

// A line-up as the manager means it: the footballers of the team file at
// their positions, with the level the entry grants each there.
struct Alignee {
  bool domicile = true;
  bool hj = false;
  std::array<test::Place, 11> places = test::PlacesDomicile;
  // The taker's name as typed; empty: none.
  std::string tireur;
  Points dom{0, 0, 2, 2, 2}, jd{2, 0, 4, 2, 2}, mot{0, 0, 3, 0, 4};
};

bool donnes(const Points& p) {
  return std::any_of(p.begin(), p.end(), [](std::int32_t v) { return v != 0; });
}

// The orders record the window saves for the line-up.
TEquipeMatch ordresDe(const Alignee& a, const TEquipeIni& equipe) {
  TEquipeMatch o;
  o.NomEquipe.fixer(equipe.NomEquipe.texte());
  for (int i = 1; i <= NbEffectif; ++i) viderJoueur(o.emplacement(i));
  for (int k = 1; k <= 11; ++k) {
    const test::Place& p = a.places[static_cast<std::size_t>(k - 1)];
    TJoueur j = equipe.emplacement(p.emplacement);
    j.Pos.fixer(p.pos);
    j.Niv = p.niv;
    o.emplacement(k) = j;
  }
  o.JoueHJ = a.hj ? 1 : 0;
  viderJoueur(o.TireurPeno);
  for (int k = 1; k <= 11; ++k)
    if (o.emplacement(k).Nom.texte() == a.tireur) o.TireurPeno = o.emplacement(k);
  if (o.TireurPeno.Nom.vide()) o.TireurPeno.Nom.fixer(a.tireur);
  o.AvDom = a.domicile ? a.dom : Points{};
  o.AvJD = a.jd;
  o.AvMot = a.mot;
  return o;
}

std::array<QString, 5> textes(const Points& p) {
  std::array<QString, 5> t;
  for (std::size_t l = 0; l < t.size(); ++l) t[l] = QString::number(p[l]);
  return t;
}

class Accord : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(LitEquipeIni(FichierEquipe, equipe_)); }

  // Opens the team sheet and a fresh entry, as "Saisie Equipe Match" does.
  void ouvrir() {
    zone_ = std::make_unique<QMdiArea>();
    zone_->resize(1200, 800);
    zone_->show();
    feuille_ = new TVisualisation;
    ajouterDocument(*zone_, feuille_, true);
    feuille_->Affiche(equipe_);
    saisie_ = new TSaisieMatch(equipe_, QString::fromUtf8(FichierEquipe), feuille_);
    ajouterDocument(*zone_, saisie_, false);
    brancherSuiteOrdres(*zone_, *saisie_);
    QObject::connect(feuille_, &TVisualisation::joueurChoisi, saisie_, &TSaisieMatch::Stockage);
  }

  // Gone without a closing question: the next line-up starts afresh.
  void fermer() {
    test::supprimerFermees();
    zone_.reset();
  }

  // Enters the line-up step by step; stops at the first message box.
  QStringList saisir(const Alignee& a) {
    plateforme_.messages.clear();
    plateforme_.sauvegardes = {QString::fromStdString(sauve_)};
    ouvrir();
    const Pilote p(saisie_.data());
    const auto arret = [&] { return !plateforme_.messages.isEmpty(); };
    [&] {
      p.cliquer(a.domicile ? "BoutonDom" : "BoutonExt");
      p.cliquer(a.hj ? "BoutonHJOui" : "BoutonHJNon");
      for (std::size_t k = 0; k < a.places.size(); ++k) {
        if (k > 0) p.cliquer("JSuivant");
        if (arret()) return;
        p.position(QString::fromLatin1(a.places[k].pos));
        // The team sheet's hand-over of the footballer chosen.
        saisie_->Stockage(equipe_.emplacement(a.places[k].emplacement));
        if (arret()) return;
      }
      p.cliquer("BoutonPeno");
      if (arret()) return;
      p.taper("QNomJoueur", depuis1252(a.tireur));
      p.cliquer("BoutonSuite");
      if (arret()) return;
      if (a.domicile) p.points(textes(a.dom));
      for (const Points* question : {&a.jd, &a.mot}) {
        if (arret()) return;
        if (!donnes(*question)) {
          p.cliquer("BNon");
          continue;
        }
        p.cliquer("BOui");
        p.points(textes(*question));
      }
    }();
    QStringList vues = plateforme_.messages;
    fermer();
    return vues;
  }

  // zoviv-cli check --team of the record, its messages without the file
  // name and the slot.
  QStringList verifier(const Alignee& a) {
    const auto image = octets(ordresDe(a, equipe_));
    test::ecrireFichier(ordres_, std::vector<unsigned char>(image.begin(), image.end()));
    const auto e = test::lancerCli({"check", "--team", FichierEquipe, ordres_});
    QStringList dits;
    std::istringstream lignes(e.sortie);
    for (std::string ligne; std::getline(lignes, ligne);) {
      std::string m = ligne.substr(ordres_.size() + 2);
      if (m.rfind("Joueur ", 0) == 0) m = m.substr(m.find(" : ") + 3);
      if (m != "OK") dits << QString::fromStdString(m);
    }
    EXPECT_EQ(e.statut, dits.isEmpty() ? 0 : 1) << e.sortie;
    return dits;
  }

  test::PlateformeTest plateforme_;
  std::unique_ptr<QMdiArea> zone_;
  TEquipeIni equipe_;
  QPointer<TVisualisation> feuille_;
  QPointer<TSaisieMatch> saisie_;
  DossierTemporaire dossier_;
  std::string sauve_ = dossier_ / "saisie.ord";
  std::string ordres_ = dossier_ / "verifie.ord";
};

// Whether `partie` appears in `tout` in the same order.
bool sousSuite(const QStringList& partie, const QStringList& tout) {
  qsizetype k = 0;
  for (const QString& m : tout)
    if (k < partie.size() && m == partie[k]) ++k;
  return k == partie.size();
}

std::string nom(const TEquipeIni& e, int emplacement) {
  return e.emplacement(emplacement).Nom.texte();
}

}  // namespace

TEST_F(Accord, TheValidLineUpIsSavedByTheWindowAndPassesTheCheck) {
  Alignee a;
  a.tireur = nom(equipe_, 12);
  EXPECT_EQ(saisir(a), QStringList());
  // The record checked is the one the window saved.
  const auto image = octets(ordresDe(a, equipe_));
  EXPECT_EQ(test::lireFichier(sauve_), std::vector<unsigned char>(image.begin(), image.end()));
  EXPECT_EQ(verifier(a), QStringList());
}

TEST_F(Accord, WindowAndCheckTellTheSameFaults) {
  struct Cas {
    const char* faute;
    std::function<void(Alignee&)> changer;
    const char* premier;  // the box where the window stops
  };
  const Cas cas[] = {
      {"second GB",
       [](Alignee& a) {
         a.places[2] = {2, "GB", 4};
       },
       "Ou vous n'avez pas de GB, ou vous en avez trop!!! Corrigez!"},
      {"second LB",
       [](Alignee& a) {
         a.places[2] = {16, "LB", 3};
       },
       "Vous avez trop de LB!!! Corrigez!"},
      {"one AV",
       [](Alignee& a) {
         a.places[9] = {11, "MT", 3};
       },
       "Vous n'avez qu'un Attaquant!!! Corrigez!"},
      {"same footballer twice", [](Alignee& a) { a.places[6] = a.places[5]; },
       "Ce joueur est déjà séléctionné dans vote équipe"},
      {"unavailable",
       [](Alignee& a) {
         a.places[4] = {7, "DF", 3};
       },
       "Ce joueur est indisponible pendant 2 Matchs"},
      {"GB who is no GB",
       [](Alignee& a) {
         a.places[0] = {15, "GB", 1};
       },
       "Seul un GB peut jouer à cette position"},
      {"LB who is no LB",
       [](Alignee& a) {
         a.places[1] = {11, "LB", 2};
       },
       "Seul un LB peut jouer à cette position"},
      {"LB with the offside trap", [](Alignee& a) { a.hj = true; },
       "Vous jouez HJ, il n'y a pas de LB"},
      {"no taker", [](Alignee& a) { a.tireur.clear(); }, "Veuillez entrer le nom du buteur."},
      {"taker not in the line-up", [](Alignee& a) { a.tireur = "Gaël Le Goff"; },
       "Votre tireur de Pénalty n'est pas un joueur sélectionné"},
      {"home advantage of 7",
       [](Alignee& a) {
         a.dom = {0, 0, 3, 2, 2};
       },
       "Vous n'avez que 6 Points à attribuer"},
      {"11 hard-play points",
       [](Alignee& a) {
         a.jd = {2, 0, 5, 2, 2};
       },
       "Vous n'avez que 10 points à attribuer"},
      {"odd hard play on GB",
       [](Alignee& a) {
         a.jd = {1, 0, 5, 2, 2};
       },
       "Il faut 2 pts de JD pour augmenter GB ou LB de 1 niveau"},
      {"GB raised past 10",
       [](Alignee& a) {
         a.jd = {10, 0, 0, 0, 0};
       },
       "GB et LB ne peuvent être augmentée au-delà de 10 points"},
      {"hard play on LB with the offside trap",
       [](Alignee& a) {
         a.domicile = false;
         a.hj = true;
         a.places[1] = {15, "DF", 2};
         a.jd = {0, 2, 4, 2, 2};
       },
       "Vous jouez HJ, il ne peut pas y avoir de points en LB"},
      {"negative motivation",
       [](Alignee& a) {
         a.mot = {0, 0, -1, 0, 4};
       },
       "Les points ne peuvent pas être négatifs"},
      {"8 motivation points",
       [](Alignee& a) {
         a.mot = {0, 0, 4, 0, 4};
       },
       "Vous n'avez que 7 points à attribuer"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.faute);
    Alignee a;
    a.tireur = nom(equipe_, 12);
    c.changer(a);
    const QStringList fenetre = saisir(a);
    const QStringList cli = verifier(a);
    ASSERT_FALSE(fenetre.isEmpty());
    EXPECT_EQ(fenetre.front(), QString::fromUtf8(c.premier));
    EXPECT_TRUE(sousSuite(fenetre, cli)) << "window: " << fenetre.join(" | ").toStdString()
                                         << "\ncheck: " << cli.join(" | ").toStdString();
  }
}
