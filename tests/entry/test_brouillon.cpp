// An entry's draft: written at every accepted change, offered back when an
// entry starts for the same team file, removed when the entry is over, and
// ignored with one status-bar line when it cannot be trusted.
#include <gtest/gtest.h>

#include <QFile>
#include <QMdiArea>
#include <QSignalSpy>

#include "app/SuiteOrdres.h"
#include "entry/Fige.h"
#include "entry/Pilote.h"
#include "entry/SuiviBrouillon.h"
#include "examples/Exemple.h"
#include "formats/Chargeur.h"
#include "platform/Brouillons.h"
#include "platform/Documents.h"
#include "platform/NomSysteme.h"
#include "platform/Texte.h"
#include "support/Fichiers.h"
#include "support/PlateformeTest.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::Pilote;

namespace {

// Each test points XDG_DATA_HOME into its own temporary folder and writes the example team to a
// file there, so the draft has a real team file to name and anything located through XDG_DATA_HOME
// stays out of the user's data.
class BrouillonSaisie : public ::testing::Test {
 protected:
  void SetUp() override {
    ancien_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(QString::fromStdString(donnees_ / "share")));
    equipe_ = equipeExemple();
    // The team file's bytes are what identiteEquipe is later compared with, so the file must be
    // written before any entry opens.
    test::ecrireFichier(cheminEquipe_, octets(equipe_));
    // The area is shown because Pilote only clicks where a manager could, and hidden buttons get
    // nothing.
    zone_.resize(1000, 700);
    zone_.show();
  }
  void TearDown() override {
    // Every entry still open is closed on purpose before XDG_DATA_HOME is restored, so any draft
    // removal happens in the test's own folder.
    for (auto* s : zone_.findChildren<TSaisieMatch*>()) fermer(s);
    qputenv("XDG_DATA_HOME", ancien_);
  }

  // Closed on purpose: "Oui" to the closing question when it is asked.
  void fermer(TSaisieMatch* s) {
    // An answer is queued only when the closing question will be asked; a leftover answer would be
    // used by a later question in the same test.
    if (s->aDuTravail()) plateforme_.reponses.push_back(mrOui);
    fermerDocument(s);
    test::supprimerFermees();
    // Emptied so that each test counts only the questions asked after this close.
    plateforme_.questions.clear();
  }
  // The program dies with the entry open: its draft stays as it is.
  void tuer(TSaisieMatch* s) {
    // Draft writes run on the drafts' thread; waiting first makes the saved image hold every
    // change made before the "death".
    brouillons::attendre();  // what was asked before the death is on disk
    // Closing on purpose removes the draft, so its bytes are read before and written back after,
    // leaving the disk as a crash would.
    const auto image = test::lireFichier(brouillon().toStdString());
    fermer(s);
    test::ecrireFichier(brouillon().toStdString(), image);
  }

  // As the frame opens an entry: the entry, its draft keeper, the offer back.
  TSaisieMatch* ouvrir() {
    // The team sheet is opened first and given as the entry's parent, as the frame does, so
    // closing either window concerns the other.
    auto* feuille = new QWidget;
    ajouterDocument(zone_, feuille, false);
    auto* saisie = new TSaisieMatch(equipe_, equipeQ(), feuille);
    ajouterDocument(zone_, saisie, false);
    // The keeper is connected before proposerReprise, so any status line the offer gives is caught
    // in barre_.
    auto* suivi = new SuiviBrouillon(*saisie, equipeQ());
    QObject::connect(suivi, &SuiviBrouillon::messageEtat,
                     [this](const QString& t) { barre_ << t; });
    // The offer's question, when there is one, is answered from plateforme_.reponses, so tests
    // queue their answer before calling ouvrir.
    suivi->proposerReprise();
    brancherSuiteOrdres(zone_, *saisie);
    return saisie;
  }
  // The path goes through nomDepuisSysteme from its bytes, so a Latin-1 file name reaches the
  // entry the same way it would from the system.
  QString equipeQ() const { return nomDepuisSysteme(QByteArray::fromStdString(cheminEquipe_)); }
  QString brouillon() const { return brouillons::cheminPour(equipeQ()); }
  // Empty both when there is no draft file and when its bytes do not decode.
  std::optional<Brouillon> lu() const {
    const auto image = brouillons::lire(brouillon());
    return image ? decoderBrouillon(*image) : std::nullopt;
  }

  // Home, no offside trap, then footballers rows 1, 16, 3 at GB, LB, DF.
  void troisJoueurs(TSaisieMatch* s) {
    Pilote p(s);
    p.cliquer("BoutonDom");
    p.cliquer("BoutonHJNon");
    const std::pair<int, const char*> places[] = {{1, "GB"}, {16, "LB"}, {3, "DF"}};
    bool premier = true;
    for (auto [rang, pos] : places) {
      // "Suivant" is clicked between footballers only: the first one takes the slot the entry
      // opens on.
      if (!premier) p.cliquer("JSuivant");
      premier = false;
      p.position(QString::fromLatin1(pos));
      // The team's own record is stored as if the manager had picked it in the list.
      s->Stockage(equipe_.emplacement(rang));
    }
  }

  test::PlateformeTest plateforme_;
  DossierTemporaire donnees_;
  DossierTemporaire equipes_;
  std::string cheminEquipe_ = equipes_ / "zoviv.zbki";
  TEquipeIni equipe_;
  QMdiArea zone_;
  QStringList barre_;
  QByteArray ancien_;
};

}  // namespace

TEST_F(BrouillonSaisie, EveryAcceptedChangeIsWrittenWithTheTeamFile) {
  TSaisieMatch* s = ouvrir();
  EXPECT_TRUE(plateforme_.questions.isEmpty()) << "no draft, no question";
  EXPECT_FALSE(QFile::exists(brouillon())) << "nothing accepted yet";

  // A single choice, with no footballer yet, must already write the draft.
  Pilote(s).cliquer("BoutonDom");
  ASSERT_TRUE(lu().has_value()) << "a choice is a change";
  EXPECT_TRUE(lu()->etat.choix.domicile);

  troisJoueurs(s);
  const std::optional<Brouillon> b = lu();
  ASSERT_TRUE(b.has_value());
  EXPECT_EQ(b->etat, s->etat());
  EXPECT_EQ(b->etat.equipe.emplacement(3).Nom, equipe_.emplacement(3).Nom);
  EXPECT_EQ(b->cheminEquipe, cheminEquipe_);
  EXPECT_EQ(b->identite, identiteEquipe(cheminEquipe_));
  // Within a minute of now, so a slow run still passes.
  EXPECT_NEAR(static_cast<double>(b->horodatage),
              static_cast<double>(QDateTime::currentSecsSinceEpoch()), 60.0);

  // A refused offer changes nothing, so the draft stays as it was.
  const auto avant = test::lireFichier(brouillon().toStdString());
  Pilote(s).cliquer("JSuivant");
  Pilote(s).position(QStringLiteral("GB"));
  // Footballer 4 offered at GB must be refused with the message below.
  s->Stockage(equipe_.emplacement(4));  // not a goalkeeper
  EXPECT_EQ(plateforme_.messages.last(), "Seul un GB peut jouer à cette position");
  // Waits for the drafts' thread so the comparison reads what was asked to be written.
  brouillons::attendre();
  EXPECT_NE(test::lireFichier(brouillon().toStdString()), avant) << "Suivant was a change";
  EXPECT_EQ(lu()->etat, s->etat());
}

TEST_F(BrouillonSaisie, OuiTakesTheEntryBackExactly) {
  EtatSaisie attendu;
  {
    TSaisieMatch* s = ouvrir();
    troisJoueurs(s);
    attendu = s->etat();
    // The draft is left on disk as after a crash, and the next ouvrir finds it.
    tuer(s);
  }
  // "Oui" is queued before the entry opens, since the offer is made inside ouvrir.
  plateforme_.reponses.push_back(mrOui);
  TSaisieMatch* repris = ouvrir();
  ASSERT_EQ(plateforme_.questions.size(), 1);
  EXPECT_TRUE(
      plateforme_.questions[0].startsWith("Une saisie non terminée de Olympique de Zoviv ("))
      << plateforme_.questions[0].toStdString();
  EXPECT_TRUE(plateforme_.questions[0].endsWith(") a été trouvée. La reprendre ?"));
  // The question carries the draft's date in dd/MM/yyyy form.
  EXPECT_TRUE(plateforme_.questions[0].contains(QDate::currentDate().toString("dd/MM/yyyy")));
  EXPECT_EQ(repris->etat(), attendu);
  Pilote p(repris);
  // Taken back at the third footballer, the one troisJoueurs left the entry on.
  EXPECT_EQ(p.texte("NumJ"), "3");
  EXPECT_EQ(p.texte("QNomJoueur"), "Stéphane Lefèvre");
  // A draft that reads well gives no status line.
  EXPECT_TRUE(barre_.isEmpty());

  // Closed on purpose, the entry takes its draft with it.
  fermer(repris);
  EXPECT_FALSE(QFile::exists(brouillon()));
}

// A team file of an older name in Latin-1 keeps its draft the same way.
class BrouillonLatin1 : public BrouillonSaisie {
 protected:
  // The file name holds byte 0xE9, which is not valid UTF-8; on Windows the fixture's default name
  // is kept.
  BrouillonLatin1() {
#ifndef _WIN32
    cheminEquipe_ = equipes_ / "\xe9quipe.zbki";
#endif
  }
};

TEST_F(BrouillonLatin1, ADraftIsKeptAndTakenBack) {
  ZBK_NOMS_EN_OCTETS();
  EtatSaisie attendu;
  {
    TSaisieMatch* s = ouvrir();
    troisJoueurs(s);
    attendu = s->etat();
    const std::optional<Brouillon> b = lu();
    ASSERT_TRUE(b.has_value());
    // The path stored in the draft must be the name's own bytes, not a re-encoded form.
    EXPECT_EQ(b->cheminEquipe, cheminEquipe_) << "the name's own bytes";
    tuer(s);
  }
  plateforme_.reponses.push_back(mrOui);
  TSaisieMatch* repris = ouvrir();
  EXPECT_EQ(plateforme_.questions.size(), 1);
  EXPECT_EQ(repris->etat(), attendu);
  EXPECT_TRUE(barre_.isEmpty()) << barre_.join('|').toStdString();
}

TEST_F(BrouillonSaisie, NonDeletesTheDraftAndStartsAfresh) {
  TSaisieMatch* s = ouvrir();
  troisJoueurs(s);
  tuer(s);

  // "Non" to the offer deletes the draft and the new entry starts at footballer 1 with no work.
  plateforme_.reponses.push_back(mrNon);
  TSaisieMatch* neuf = ouvrir();
  EXPECT_EQ(plateforme_.questions.size(), 1);
  EXPECT_FALSE(QFile::exists(brouillon()));
  EXPECT_FALSE(neuf->aDuTravail());
  EXPECT_EQ(Pilote(neuf).texte("NumJ"), "1");
}

TEST_F(BrouillonSaisie, ADraftInUseIsNotOfferedToASecondEntry) {
  TSaisieMatch* premier = ouvrir();
  troisJoueurs(premier);
  // A second entry for the same team file while the first one holds the draft: no offer, and the
  // draft stays marked in use.
  ouvrir();
  EXPECT_TRUE(plateforme_.questions.isEmpty());
  EXPECT_TRUE(SuiviBrouillon::enUsage(brouillon()));
}

struct CasIllisible {
  const char* titre;
  std::function<void(std::vector<std::uint8_t>& draft, std::string& equipe)> abimer;
  // Only the start is compared, since the rest of the line may carry the path or a cause.
  const char* ligne;  // the status-bar line starts with it
};

class BrouillonIllisible : public BrouillonSaisie,
                           public ::testing::WithParamInterface<CasIllisible> {};

TEST_P(BrouillonIllisible, IsIgnoredWithOneStatusLineAndKept) {
  TSaisieMatch* premier = ouvrir();
  troisJoueurs(premier);
  brouillons::attendre();
  // Read before closing, because closing on purpose removes the draft.
  std::vector<std::uint8_t> image = test::lireFichier(brouillon().toStdString());
  fermer(premier);
  // The team record as a string of exactly TEquipeIni::Taille bytes, so a case can change one byte
  // of it.
  std::string equipe(reinterpret_cast<const char*>(octets(equipe_).data()), TEquipeIni::Taille);
  GetParam().abimer(image, equipe);
  test::ecrireFichier(brouillon().toStdString(), image);
  test::ecrireFichier(cheminEquipe_, equipe);
  // equipe_ is reloaded from the changed bytes so the new entry is built on the team as now on
  // disk.
  equipe_ = lireEquipeIni(std::span<const std::uint8_t, TEquipeIni::Taille>(
      reinterpret_cast<const std::uint8_t*>(equipe.data()), TEquipeIni::Taille));

  TSaisieMatch* s = ouvrir();
  EXPECT_TRUE(plateforme_.questions.isEmpty());
  // Exactly one line, whatever the fault, and no question asked.
  ASSERT_EQ(barre_.size(), 1) << barre_.join('\n').toStdString();
  EXPECT_TRUE(barre_[0].startsWith(QString::fromUtf8(GetParam().ligne))) << barre_[0].toStdString();
  EXPECT_FALSE(s->aDuTravail());
  // An unreadable draft is kept both when the entry opens and after it is closed on purpose.
  EXPECT_TRUE(QFile::exists(brouillon())) << "a draft it cannot read is not its own";
  fermer(s);
  EXPECT_TRUE(QFile::exists(brouillon()));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, BrouillonIllisible,
    ::testing::Values(
        CasIllisible{"Truncated", [](auto& d, auto&) { d.resize(d.size() - 100); },
                     "Brouillon ignoré (tronqué) : "},
        CasIllisible{"Empty", [](auto& d, auto&) { d.clear(); }, "Brouillon ignoré (tronqué) : "},
        CasIllisible{"WrongMagic", [](auto& d, auto&) { d[3] = 'x'; },
                     "Brouillon ignoré (ce n'est pas un brouillon) : "},
        CasIllisible{"Damaged", [](auto& d, auto&) { d[2000] ^= 1; },
                     "Brouillon ignoré (contenu abîmé) : "},
        CasIllisible{"TeamFileChanged", [](auto&, std::string& e) { e[300] ^= 1; },
                     "Brouillon de Olympique de Zoviv ignoré : le fichier d'équipe "}),
    [](const auto& info) { return std::string(info.param.titre); });

TEST_F(BrouillonSaisie, AFailedWriteIsToldOnceAndTheEntryGoesOn) {
  // A first change makes the draft file exist, so it can be frozen before the next writes.
  TSaisieMatch* s = ouvrir();
  Pilote(s).cliquer("BoutonDom");
  brouillons::attendre();
  {
    const test::FichierFige fige(brouillon().toStdString());
    // Freezing relies on the immutable flag, which not every file system supports.
    ASSERT_TRUE(fige.fige()) << "this file system cannot refuse writing to root";
    troisJoueurs(s);
    // Written on the drafts' thread; the outcome comes back through the loop.
    brouillons::attendre();
    // Runs the loop so the failed write's outcome reaches the keeper while the file is still
    // frozen.
    QCoreApplication::processEvents();
  }
  // troisJoueurs makes several changes, each one a write, yet only one status line is given.
  ASSERT_EQ(barre_.size(), 1) << barre_.join('\n').toStdString();
  EXPECT_TRUE(barre_[0].startsWith("Brouillon non enregistré : ")) << barre_[0].toStdString();
  // The entry keeps every footballer accepted although no write of them succeeded.
  EXPECT_EQ(s->etat().equipe.emplacement(3).Nom, equipe_.emplacement(3).Nom);
  EXPECT_TRUE(plateforme_.erreurs.isEmpty());
}
