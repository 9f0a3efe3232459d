// Drafts at start-up: offered one by one and taken back into the team's
// sheet and entry, or ignored with one status-bar line when they cannot be
// trusted.
#include <gtest/gtest.h>

#include <QStatusBar>

#include "Cadre.h"
#include "entry/saisieJ.h"
#include "examples/Exemple.h"
#include "formats/Chargeur.h"
#include "platform/Brouillons.h"
#include "rules/Brouillon.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// The example team in a folder of its own, and a draft of an entry of it
// standing at footballer 2 with its goalkeeper placed.
struct Reprises : ::testing::Test {
  // Drafts left behind by any earlier test are deleted first; the draft records the team path and
  // an identity taken from the file as written here, which the TeamFileChanged case later
  // contradicts by rewriting the file.
  void SetUp() override {
    for (const QString& b : brouillons::tous()) brouillons::supprimer(b);
    ecrireFichier(equipe, octets(equipeExemple()));
    brouillon.cheminEquipe = equipe;
    brouillon.identite = identiteEquipe(equipe);
    brouillon.horodatage = 1'765'557'000;
    EtatSaisie& e = brouillon.etat;
    NetEquipeMatch(e.equipe);
    e.equipe.NomEquipe.fixer(equipeExemple().NomEquipe.texte());
    // Slot 1 of the example team is copied into the entry, with numero 2 placing the entry at the
    // second footballer, as the fixture describes.
    e.equipe.emplacement(1) = equipeExemple().emplacement(1);
    e.choix = {true, false, false, true};
    e.numero = 2;
    e.ptsMotivation = equipeExemple().PM;
  }
  // Drafts are removed again so that none is offered at start-up in the next test.
  void TearDown() override {
    for (const QString& b : brouillons::tous()) brouillons::supprimer(b);
  }
  // The draft's location is derived from the team file's path, so poser writes exactly where
  // start-up will look.
  QString chemin() const { return brouillons::cheminPour(QString::fromStdString(equipe)); }
  void poser(const std::vector<std::uint8_t>& image) const { brouillons::ecrire(chemin(), image); }
  // The frame is shown and lancement run, then events processed, so any draft question has been
  // asked and answered before the checks.
  void demarrer(Cadre& c) {
    c.fenetre.show();
    c.fenetre.lancement();
    traiterEvenements();
  }

  DossierTemporaire d;
  std::string equipe = d / "zoviv.zbki";
  Brouillon brouillon;
};

}  // namespace

// A queued mrOui answers the single draft question; the sheet and entry reopen and the entry's
// state equals the draft's.
TEST_F(Reprises, OuiOpensTheTeamAndItsEntryAsTheyWere) {
  poser(encoderBrouillon(brouillon));
  Cadre c;
  c.plateforme.reponses.push_back(mrOui);
  demarrer(c);
  ASSERT_EQ(c.plateforme.questions.size(), 1);
  EXPECT_TRUE(
      c.plateforme.questions[0].startsWith("Une saisie non terminée de Olympique de Zoviv ("));
  EXPECT_EQ(c.legendes(),
            (QStringList{"Visualisation [zoviv.zbki]", "Saisie Equipe [zoviv.zbki]"}));
  auto* saisie = c.contenu<TSaisieMatch>(1);
  ASSERT_NE(saisie, nullptr);
  EXPECT_EQ(saisie->etat(), brouillon.etat);
}

// Answering mrNon deletes the draft and opens no document.
TEST_F(Reprises, NonDeletesItAndOpensNothing) {
  poser(encoderBrouillon(brouillon));
  Cadre c;
  c.plateforme.reponses.push_back(mrNon);
  demarrer(c);
  EXPECT_EQ(c.plateforme.questions.size(), 1);
  EXPECT_TRUE(c.documents().isEmpty());
  EXPECT_TRUE(brouillons::tous().isEmpty());
}

// The team given on the command line first asks its own modal question; the draft for the same
// team is then offered once, giving two documents.
TEST_F(Reprises, TheTeamNamedOnTheCommandLineAsksOnce) {
  poser(encoderBrouillon(brouillon));
  Cadre c({QString::fromStdString(equipe)});
  c.plateforme.modaux.push_back(mrOui);  // "Voulez-vous saisir une équipe?"
  c.plateforme.reponses.push_back(mrOui);
  demarrer(c);
  EXPECT_EQ(c.plateforme.questions.size(), 1);
  ASSERT_EQ(c.documents().size(), 2);
  EXPECT_EQ(c.contenu<TSaisieMatch>(1)->etat(), brouillon.etat);
}

// One damage case: titre names the instantiation, abimer damages the encoded image or the team
// file, ligne is the start the status message must have.
struct CasAbime {
  const char* titre;
  std::function<void(std::vector<std::uint8_t>&, const std::string& equipe)> abimer;
  const char* ligne;
};

class ReprisesAbimees : public Reprises, public ::testing::WithParamInterface<CasAbime> {};

// A damaged draft asks nothing, shows no error and opens nothing; it is only reported in the
// status bar and left on disk.
TEST_P(ReprisesAbimees, AreIgnoredWithOneStatusLine) {
  std::vector<std::uint8_t> image = encoderBrouillon(brouillon);
  GetParam().abimer(image, equipe);
  poser(image);
  Cadre c;
  demarrer(c);
  EXPECT_TRUE(c.plateforme.questions.isEmpty());
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty());
  EXPECT_TRUE(c.documents().isEmpty());
  EXPECT_TRUE(
      c.fenetre.statusBar()->currentMessage().startsWith(QString::fromUtf8(GetParam().ligne)))
      << c.fenetre.statusBar()->currentMessage().toStdString();
  EXPECT_EQ(brouillons::tous().size(), 1) << "kept: it may be another version's";
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ReprisesAbimees,
    ::testing::Values(CasAbime{"Truncated", [](auto& o, const auto&) { o.resize(o.size() - 1); },
                               "Brouillon ignoré (tronqué) : "},
                      CasAbime{"NotOurs",
                               [](auto& o, const auto&) { o.assign(TEquipeMatch::Taille, 0); },
                               "Brouillon ignoré (ce n'est pas un brouillon) : "},
                      CasAbime{"TeamFileChanged",
                               [](auto&, const std::string& e) {
                                 // Changing one footballer's availability rewrites the team file,
                                 // so its contents no longer match the identity stored in the
                                 // draft.
                                 TEquipeIni autre = equipeExemple();
                                 autre.emplacement(4).Dispo = 0;
                                 ecrireFichier(e, octets(autre));
                               },
                               "Brouillon de Olympique de Zoviv ignoré : le fichier d'équipe "},
                      CasAbime{"TeamFileGone",
                               [](auto&, const std::string& e) { std::filesystem::remove(e); },
                               "Brouillon de Olympique de Zoviv ignoré : Fichier introuvable"}),
    [](const auto& info) { return std::string(info.param.titre); });
