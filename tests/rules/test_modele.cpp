// The entry model without a window: what a slot may hold, names typed, the
// messages of each refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "examples/Exemple.h"
#include "formats/Repartition.h"
#include "rules/ModeleSaisie.h"
#include "rules/NomsJoueurs.h"
#include "rules/Semaine.h"

using namespace zbk;

namespace {

const std::string DejaSelectionne = "Ce joueur est déjà séléctionné dans vote équipe";

class Modele : public ::testing::Test, protected ObservateurSaisie {
 protected:
  void SetUp() override { m_.observer(this); }

  Messages sink() {
    return [this](const std::string& t) { messages_.push_back(t); };
  }
  const TJoueur& rang(int r) const { return equipe_.emplacement(r); }
  std::string nom(int r) const { return rang(r).Nom.texte(); }
  // Home, no offside trap, then footballers placed and "Suivant" after each.
  void composer(const std::vector<std::pair<int, const char*>>& places) {
    m_.choisirTerrain(true, sink());
    m_.choisirHorsJeu(false, sink());
    for (const auto& [r, position] : places) {
      m_.fixerPosition(position);
      ASSERT_TRUE(m_.Stockage(rang(r), sink())) << r;
      ASSERT_TRUE(m_.suivant(sink())) << r;
    }
  }

  void etatModifie() override { ++modifications_; }
  void horsPoste(const TJoueur& place) override { horsPoste_.push_back(place.Nom.texte()); }

  TEquipeIni equipe_ = equipeExemple();
  ModeleSaisie m_{equipe_};
  std::vector<std::string> messages_;
  std::vector<std::string> horsPoste_;
  int modifications_ = 0;
};

}  // namespace

// The fault of the duplicate: the same footballer offered again is shown,
// never placed, and the step refuses him; a name typed over him is offered
// at the step, with the same checks, and takes the slot.
TEST_F(Modele, AFootballerAlreadyPlacedNeverTakesASecondSlot) {
  composer({{1, "GB"}, {16, "LB"}, {4, "DF"}});
  const Totaux avant = m_.totaux();
  m_.fixerPosition("DF");
  EXPECT_TRUE(m_.Stockage(rang(4), sink()));
  EXPECT_EQ(m_.nomAffiche(), nom(4));
  EXPECT_EQ(m_.niveauAffiche(), 5);
  EXPECT_TRUE(m_.ordres().emplacement(4).Nom.vide());
  EXPECT_EQ(m_.totaux(), avant);
  EXPECT_FALSE(m_.suivant(sink()));
  EXPECT_EQ(messages_, std::vector<std::string>{DejaSelectionne});
  EXPECT_EQ(m_.etat().numero, 4);

  messages_.clear();
  m_.taperNom("Mathieu Garnier");
  EXPECT_TRUE(m_.suivant(sink()));
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(m_.ordres().emplacement(4).Nom.texte(), nom(5));
  EXPECT_EQ(m_.ordres().emplacement(3).Nom.texte(), nom(4));
  EXPECT_EQ(m_.totaux(), repartir(m_.ordres()).total);
}

// Refused by the offer check: the slot, the totals and the state stay, and
// nothing is told to the observers.
TEST_F(Modele, ARefusalChangesNothing) {
  composer({{1, "GB"}});
  const struct {
    int rang;
    const char* position;
    std::string message;
  } cas[] = {{7, "DF", "Ce joueur est indisponible pendant 2 Matchs"},
             {4, "GB", "Seul un GB peut jouer à cette position"},
             {4, "LB", "Seul un LB peut jouer à cette position"},
             {4, "", "Vous devez d'abord saisir une position!"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.message);
    messages_.clear();
    const EtatSaisie avant = m_.etat();
    const int modifications = modifications_;
    m_.fixerPosition(c.position);
    EXPECT_FALSE(m_.Stockage(rang(c.rang), sink()));
    EXPECT_EQ(messages_, std::vector<std::string>{c.message});
    EXPECT_EQ(m_.etat(), avant);
    EXPECT_EQ(modifications_, modifications);
  }
}

// A name typed and not yet offered is offered by the step button: unknown,
// ambiguous or refused, the step does not pass.
TEST_F(Modele, ANameTypedIsOfferedByTheStepButton) {
  composer({{1, "GB"}});
  m_.fixerPosition("DF");
  const struct {
    const char* tape;
    std::string message;
  } cas[] = {{"Zidane", "Joueur inconnu dans l'équipe : Zidane"},
             {"le", "Plusieurs joueurs correspondent : Stéphane Lefèvre, Gaël Le Goff"},
             {"frederic", "Ce joueur est indisponible pendant 2 Matchs"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.tape);
    messages_.clear();
    m_.taperNom(c.tape);
    EXPECT_FALSE(m_.suivant(sink()));
    EXPECT_EQ(messages_, std::vector<std::string>{c.message});
    EXPECT_EQ(m_.etat().numero, 2);
    EXPECT_TRUE(m_.ordres().emplacement(2).Nom.vide());
  }
  m_.taperNom("castag");
  EXPECT_TRUE(m_.suivant(sink()));
  EXPECT_EQ(m_.ordres().emplacement(2).Nom.texte(), nom(4));
}

TEST_F(Modele, ANameIsFoundByAnyOfItsWordsWithoutCaseOrAccents) {
  const std::span<const TJoueur> effectif(equipe_.Joueur.data(), NbEffectif);
  const struct {
    const char* tape;  // Windows-1252
    std::vector<int> rangs;
  } cas[] = {
      {"Jean-Pierre Br\xe9val", {1}},
      {"jean-pierre br\xe9val", {1}},
      {"BREVAL", {1}},
      {"pierre", {1}},
      {"LEF", {3}},
      {"le", {3, 14}},
      {"  gael ", {14}},
      {"\xe9", {}},
      {"e", {}},
      {"r", {10, 16}},
      {"", {}},
      {"val", {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.tape);
    std::vector<int> trouves;
    for (const TJoueur* j : joueursNommes(effectif, c.tape))
      trouves.push_back(static_cast<int>(j - effectif.data()) + 1);
    EXPECT_EQ(trouves, c.rangs);
  }
}

// A footballer accepted out of his positions plays one level lower, and the
// observers hear of it; in his position they hear nothing.
TEST_F(Modele, OutOfHisPositionsIsToldToTheObservers) {
  composer({{1, "GB"}});
  m_.fixerPosition("AV");
  ASSERT_TRUE(m_.Stockage(rang(4), sink()));
  EXPECT_EQ(m_.ordres().emplacement(2).Niv, 4);
  m_.fixerPosition("DF");
  ASSERT_TRUE(m_.Stockage(rang(3), sink()));  // a sweeper counts as a defender
  EXPECT_EQ(horsPoste_, std::vector<std::string>{nom(4)});
  EXPECT_TRUE(messages_.empty());
}

// Started from last week's orders: each question opens on last week's
// points, one declined last week has "Non" under Enter, and Enter in the
// name field goes on to the next slot still empty.
TEST_F(Modele, LastWeeksOrdersOpenEachQuestionOnTheirPoints) {
  const std::vector<std::pair<int, const char*>> onze = {
      {1, "GB"},  {16, "LB"}, {3, "DF"},  {4, "DF"},  {5, "DF"}, {8, "MT"},
      {17, "MT"}, {9, "MT"},  {12, "AV"}, {13, "AV"}, {6, "AV"}};
  composer({onze.begin(), onze.end() - 1});
  m_.fixerPosition("AV");
  ASSERT_TRUE(m_.Stockage(rang(6), sink()));
  ASSERT_TRUE(m_.penalty(sink()));
  m_.taperNom(nom(12));
  ASSERT_TRUE(m_.suite(sink()));
  TEquipeMatch semaineDerniere;
  const Enregistreur garder = [&semaineDerniere](const TEquipeMatch& o) {
    semaineDerniere = o;
    return true;
  };
  ASSERT_TRUE(m_.points({0, 0, 2, 2, 2}, "0", sink(), garder));
  ASSERT_TRUE(m_.non(sink(), garder));  // no hard play
  ASSERT_TRUE(m_.oui());
  ASSERT_TRUE(m_.points({0, 0, 3, 2, 2}, "0", sink(), garder));
  ASSERT_TRUE(m_.terminee());

  TEquipeIni cetteSemaine = equipe_;
  cetteSemaine.emplacement(4).Dispo = 0;  // slot 4 must be filled again
  cetteSemaine.emplacement(4).JourneesIndispo = 1;
  ModeleSaisie m(cetteSemaine);
  const DepartSemaine d = departDeSemaine(semaineDerniere, cetteSemaine);
  m.reprendreSemaine(d.etat, d.report);
  EXPECT_TRUE(m.reporte());
  EXPECT_EQ(m.etat().numero, 4);
  EXPECT_EQ(m.position(), "DF") << "last week's position of the slot";
  ASSERT_TRUE(m.choisirTerrain(true, sink()));
  m.taperNom(nom(15));
  ASSERT_TRUE(m.valider(sink()));
  EXPECT_EQ(m.etat().numero, NbTitulaires) << "the slots kept are passed over";
  ASSERT_TRUE(m.valider(sink()));  // "Penalty"
  EXPECT_EQ(m.nomAffiche(), nom(12)) << "the taker kept";
  ASSERT_TRUE(m.valider(sink()));  // "Suite"
  EXPECT_EQ(m.etat().question, Question::Domicile);
  EXPECT_EQ(m.pointsProposes(), (Points{0, 0, 2, 2, 2}));
  TEquipeMatch ecrit;
  const Enregistreur ecrire = [&ecrit](const TEquipeMatch& o) {
    ecrit = o;
    return true;
  };
  ASSERT_TRUE(m.points(m.pointsProposes(), "0", sink(), ecrire));
  EXPECT_EQ(m.etat().question, Question::JeuDur);
  EXPECT_FALSE(m.etat().pointsOuverts);
  EXPECT_TRUE(m.nonReporte()) << "declined last week";
  ASSERT_TRUE(m.non(sink(), ecrire));
  EXPECT_EQ(m.etat().question, Question::Motivation);
  EXPECT_TRUE(m.etat().pointsOuverts) << "opened on last week's points";
  EXPECT_FALSE(m.nonReporte());
  EXPECT_EQ(m.pointsProposes(), (Points{0, 0, 3, 2, 2}));
  ASSERT_TRUE(m.points(m.pointsProposes(), "0", sink(), ecrire));
  ASSERT_TRUE(m.terminee());
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(ecrit.emplacement(4).Nom.texte(), nom(15));
  EXPECT_EQ(ecrit.AvJD, Points{});
  EXPECT_EQ(ecrit.AvMot, (Points{0, 0, 3, 2, 2}));
}
