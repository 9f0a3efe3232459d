// Changing saved orders through the real frame, sheet and entry: the orders
// are made by the entry, opened again, changed or not, and saved back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <iostream>

#include "Cadre.h"
#include "app/ModifOrdres.h"
#include "app/SemainePrecedente.h"
#include "entry/Pilote.h"
#include "entry/saisieJ.h"
#include "examples/Exemple.h"
#include "formats/Chargeur.h"
#include "platform/Brouillons.h"
#include "platform/Documents.h"
#include "platform/NomSysteme.h"
#include "platform/Texte.h"
#include "rules/Brouillon.h"
#include "views/VisuaJ.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// One slot of a line-up: the footballer is found by his row in the team file, and the position is
// the text chosen in the entry before he is named.
struct Place {
  int rang;  // row of the team file
  // Plain ASCII codes such as "GB" or "AV"; `saisir` converts them with `fromLatin1` before
  // passing them to `Pilote::position`.
  const char* position;
};

// A line-up of the example team; the taker is named by his row.
struct Alignement11 {
  // Listed in entry order, so element n-1 is slot n; the Semaine test relies on this when it
  // writes a replacement to `onze[n - 1]`.
  std::vector<Place> onze;
  // A row of the team file, resolved through `nom` just like the rows in `onze`.
  int tireur;
};

// Home, no offside trap; Benoît Charrier (row 12) takes the penalties.
const Alignement11 Domicile = {{{1, "GB"},
                                {16, "LB"},
                                {3, "DF"},
                                {4, "DF"},
                                {5, "DF"},
                                {8, "MT"},
                                {17, "MT"},
                                {9, "MT"},
                                {12, "AV"},
                                {13, "AV"},
                                {6, "AV"}},
                               12};

// The five fields that `Pilote::points` fills for each question. Fields left empty are saved as 0:
// the motivation line {"", "", "3", "2", "2"} reads back as {0, 0, 3, 2, 2} in
// HomeOrdersPlayedAwayKeepNoHomePoints.
const std::array<QString, 5> PointsDomicile = {"", "", "2", "2", "2"};
const std::array<QString, 5> PointsJeuDur = {"2", "2", "2", "2", "2"};
const std::array<QString, 5> PointsMotivation = {"", "", "3", "2", "2"};

// Each test gets a fresh `Cadre` with its own folder. The members are initialised in declaration
// order, so `c` must stay first: `equipe` and `ordres` are built from `c.dossier`. `exemple` is
// the team that `nom` reads. Tests that change it and write it back see their changes in every
// later `nom`.
struct ModifOrdres : ::testing::Test {
  Cadre c;
  // The team file lives in the test folder, so the orders saved beside it are found "beside" by
  // `modifierOrdres`.
  QString equipe = QString::fromStdString(c.dossier / "zoviv.zbki");
  // Only the path is set here; the file is made by the first `saisir` of a test.
  // `Semaine::question` relies on its file name.
  QString ordres = QString::fromStdString(c.dossier / "zoviv-j12.ord");
  TEquipeIni exemple = equipeExemple();

  ModifOrdres() {
    // `copy_file` with default options fails if the target already exists, so this works only
    // because each fixture starts from a fresh folder.
    std::filesystem::copy_file(ZBK_SOURCE_DIR "/examples/zoviv.zbki", equipe.toStdString());
    // The window is shown so that visibility checks and keyboard focus behave as they would for a
    // user.
    c.fenetre.show();
  }

  // Names are stored as Windows-1252 bytes and converted for comparison with the widgets' text.
  // Because this reads `exemple` at call time, a renamed row gives its new name.
  QString nom(int rang) const { return depuis1252(exemple.emplacement(rang).Nom.texte()); }

  // The entries open, newest last.
  QList<TSaisieMatch*> saisies() const {
    // Documents holding anything other than an entry are skipped. Tests use an empty result to
    // show that an entry closed itself after saving.
    QList<TSaisieMatch*> s;
    for (auto* d : c.documents())
      if (auto* e = qobject_cast<TSaisieMatch*>(d->widget())) s << e;
    return s;
  }

  // Enter in the name field: the footballer named is offered, the step goes on.
  static void nommer(const Pilote& p, const QString& qui) {
    p.taper("QNomJoueur", qui);
    QTest::keyClick(p.controle<QLineEdit>("QNomJoueur"), Qt::Key_Return);
  }

  // The three questions answered as the home line-up answers them, the save
  // going to `chemin`.
  void repondre(const Pilote& p, const QString& chemin) {
    ASSERT_EQ(p.texte("Choix"), "Avantage Domicile");
    p.points(PointsDomicile);
    p.cliquer("BOui");
    p.points(PointsJeuDur);
    p.cliquer("BOui");
    c.plateforme.sauvegardes.push_back(chemin);
    p.points(motivation);
  }
  // What the motivation question is given.
  std::array<QString, 5> motivation = PointsMotivation;

  // A whole new entry of the line-up, saved to `chemin`.
  void saisir(const Alignement11& a, const QString& chemin) {
    // Home is chosen and the offside trap declined before the eleven are named; each place sets
    // the position, then names the footballer.
    TSaisieMatch* s = c.fenetre.ouvrirSaisie(equipe);
    ASSERT_NE(s, nullptr);
    const Pilote p(s);
    p.cliquer("BoutonDom");
    p.cliquer("BoutonHJNon");
    for (const Place& place : a.onze) {
      p.position(QString::fromLatin1(place.position));
      nommer(p, nom(place.rang));
    }
    // After the eleventh name the entry asks for the taker; this assertion stops the test if a
    // name was refused and the entry is still on a footballer.
    ASSERT_EQ(p.texte("NomJoueur"), "Tireur de Penalty");
    nommer(p, nom(a.tireur));
    repondre(p, chemin);
    traiterEvenements();
    // A finished entry closes itself, so no entry document should remain once events have run.
    ASSERT_TRUE(saisies().isEmpty());
    ASSERT_TRUE(c.plateforme.messages.isEmpty()) << c.plateforme.messages.join('\n').toStdString();
    // The file is read through its system name, so the size check also works for Latin-1 paths. A
    // saved orders file is exactly `TEquipeMatch::Taille` bytes.
    ASSERT_EQ(lireFichier(systeme(chemin)).size(), TEquipeMatch::Taille);
  }

  // These convert between a path as text and the bytes the platform uses for it. `std::filesystem`
  // and `lireFichier` need the bytes whenever the name is not plain ASCII.
  static std::string systeme(const QString& chemin) { return nomVersSysteme(chemin).toStdString(); }
  static QString nomSysteme(const std::string& octets) {
    return nomDepuisSysteme(QByteArray::fromStdString(octets));
  }

  // The orders opened for a change: the entry it opened.
  TSaisieMatch* modifier(const QString& chemin) {
    // Returns the newest entry, or nullptr when none opened, as with a cancelled team pick or
    // unreadable orders. Events are processed first because the entry may open only after queued
    // work has run.
    modifierOrdres(c.fenetre, chemin);
    traiterEvenements();
    const auto s = saisies();
    return s.isEmpty() ? nullptr : s.back();
  }

  // Nothing changed: from footballer 11 through the questions, each
  // opening on the points the orders gave, to the save.
  void confirmer(const Pilote& p, const QString& chemin) {
    // Precondition: the entry stands at footballer 11, as `modifier` leaves it. "BoutonPeno" moves
    // to the taker and "BoutonSuite" keeps the one shown. Each of the first two questions is kept
    // with "BFin", and "BOui" moves on to the next. The final "BFin" saves to the queued path.
    p.cliquer("BoutonPeno");
    p.cliquer("BoutonSuite");
    p.cliquer("BFin");
    p.cliquer("BOui");
    p.cliquer("BFin");
    p.cliquer("BOui");
    c.plateforme.sauvegardes.push_back(chemin);
    p.cliquer("BFin");
    traiterEvenements();
  }
};

}  // namespace

// Two files are made: the orders, and a fresh entry with slot 11 and the taker changed. Making the
// same two changes to the orders must give exactly the fresh file's bytes.
TEST_F(ModifOrdres, ReplacingFootballerElevenAndTheTakerSavesWhatAFreshEntrySaves) {
  saisir(Domicile, ordres);
  const QString frais = QString::fromStdString(c.dossier / "frais.ord");
  Alignement11 change = Domicile;
  change.onze.back() = {18, "AV"};  // Nicolas Têtu for Yannick Oudin
  change.tireur = 13;               // Karim Belkacem for Benoît Charrier
  saisir(change, frais);

  TSaisieMatch* s = modifier(ordres);
  ASSERT_NE(s, nullptr);
  // The entry takes the team file beside the orders, so no open dialog is asked for.
  EXPECT_EQ(s->cheminEquipe(), equipe);
  EXPECT_TRUE(c.plateforme.demandesOuverture.empty()) << "the team file is found beside";
  EXPECT_TRUE(c.plateforme.messages.isEmpty()) << c.plateforme.messages.join('\n').toStdString();
  const Pilote p(s);
  // Standing at footballer 11, everything in place, home chosen.
  EXPECT_EQ(p.texte("NumJ"), "11");
  EXPECT_EQ(p.texte("QNomJoueur"), nom(6));
  EXPECT_TRUE(p.controle<QRadioButton>("BoutonDom")->isChecked());
  EXPECT_TRUE(p.controle<QRadioButton>("BoutonHJNon")->isChecked());
  // The levels (6, 3, 14, 13, 15) with the orders' points.
  EXPECT_EQ(p.totaux(), (QStringList{"7", "4", "21", "19", "21"}));

  p.position("AV");
  nommer(p, nom(18));
  ASSERT_EQ(p.texte("NomJoueur"), "Tireur de Penalty");
  // The taker field opens on the taker stored in the orders, not on an empty field.
  EXPECT_EQ(p.texte("QNomJoueur"), nom(12)) << "the taker of the orders";
  nommer(p, nom(13));
  repondre(p, ordres);
  traiterEvenements();
  // Three save requests in all: the two from `saisir`, then this one, whose proposed name is the
  // orders' own path.
  ASSERT_EQ(c.plateforme.demandesSauvegarde.size(), 3u);
  EXPECT_EQ(c.plateforme.demandesSauvegarde.back().nomPropose, ordres);
  EXPECT_TRUE(saisies().isEmpty());
  EXPECT_TRUE(c.plateforme.messages.isEmpty()) << c.plateforme.messages.join('\n').toStdString();
  EXPECT_EQ(lireFichier(ordres.toStdString()), lireFichier(frais.toStdString()));
}

// First a save of the unchanged orders to a new file, then a save over the orders themselves; both
// must leave the bytes as they were.
TEST_F(ModifOrdres, SavingUnchangedOrdersGivesTheSameBytes) {
  saisir(Domicile, ordres);
  const std::vector<unsigned char> avant = lireFichier(ordres.toStdString());
  TSaisieMatch* s = modifier(ordres);
  ASSERT_NE(s, nullptr);
  const Pilote p(s);
  p.cliquer("BoutonPeno");
  p.cliquer("BoutonSuite");
  // Each question opens on the points the orders gave.
  EXPECT_EQ(p.texte("QAvDF"), "2");
  p.cliquer("BFin");
  p.cliquer("BOui");
  EXPECT_EQ(p.texte("QAvGB"), "2");
  p.cliquer("BFin");
  p.cliquer("BOui");
  EXPECT_EQ(p.texte("QAvDF"), "3");
  const QString copie = QString::fromStdString(c.dossier / "copie.ord");
  // The path queued here makes this save go to a copy, leaving `ordres` available for the second
  // half of the test.
  c.plateforme.sauvegardes.push_back(copie);
  p.cliquer("BFin");
  traiterEvenements();
  EXPECT_TRUE(saisies().isEmpty());
  EXPECT_TRUE(c.plateforme.messages.isEmpty()) << c.plateforme.messages.join('\n').toStdString();
  EXPECT_EQ(lireFichier(copie.toStdString()), avant);

  // Saved over itself (the dialog's own question answered), still the same.
  s = modifier(ordres);
  ASSERT_NE(s, nullptr);
  confirmer(Pilote(s), ordres);
  EXPECT_EQ(lireFichier(ordres.toStdString()), avant);
}

TEST_F(ModifOrdres, AFootballerNowUnavailableIsEmptiedAndListed) {
  saisir(Domicile, ordres);
  // Karim Belkacem (slot 10) is hurt since.
  TEquipeIni blesse = exemple;
  // Row 13 stands in the tenth place of `Domicile`, so slot 10 is the one the entry must empty.
  blesse.emplacement(13).Dispo = 0;
  blesse.emplacement(13).JourneesIndispo = 2;
  // Only the team file changes; the orders still name the footballer, and reading them against the
  // new team shows the conflict.
  ecrireFichier(equipe.toStdString(), octets(blesse));

  TSaisieMatch* s = modifier(ordres);
  ASSERT_NE(s, nullptr);
  // Exactly one message, naming the slot, the footballer, his position and the reason.
  ASSERT_EQ(c.plateforme.messages.size(), 1);
  EXPECT_EQ(c.plateforme.messages[0],
            "Les ordres ne tiennent plus avec l'équipe actuelle ; ceci a été retiré :\n"
            "10 Karim Belkacem (AV) : Ce joueur est indisponible pendant 2 Matchs");
  const Pilote p(s);
  EXPECT_EQ(p.texte("NumJ"), "10") << "the entry stands at the slot emptied";
  EXPECT_EQ(p.texte("QNomJoueur"), "");
  // Only the conflicting slot is emptied; slot 11 keeps the footballer from row 6.
  EXPECT_TRUE(s->EquipeMatch().emplacement(10).Nom.vide());
  EXPECT_EQ(s->EquipeMatch().emplacement(11).Nom.texte(), exemple.emplacement(6).Nom.texte());
  // Refilled, the orders are whole again.
  p.position("AV");
  // Once slot 10 is filled, the entry moves on to slot 11. The fifth total drops from 21 to 19
  // with the new footballer's level.
  nommer(p, nom(18));
  EXPECT_EQ(p.texte("NumJ"), "11");
  EXPECT_EQ(p.totaux(), (QStringList{"7", "4", "21", "19", "19"}));
}

// Orders for an away match with the offside trap are made here directly, because `saisir` always
// plays at home.
TEST_F(ModifOrdres, AwayOrdersLeaveHomeOrAwayToTheManager) {
  // Away with the offside trap: no home-advantage point in the file.
  const std::vector<Place> horsJeu = {{2, "GB"},  {3, "DF"},  {15, "DF"}, {19, "DF"},
                                      {4, "DF"},  {10, "MT"}, {11, "MT"}, {18, "MT"},
                                      {13, "AV"}, {12, "AV"}, {16, "AV"}};
  // The scope below limits this `Pilote` to the first entry; a second one is made for the reopened
  // entry.
  TSaisieMatch* s = c.fenetre.ouvrirSaisie(equipe);
  ASSERT_NE(s, nullptr);
  {
    const Pilote p(s);
    p.cliquer("BoutonExt");
    p.cliquer("BoutonHJOui");
    for (const Place& place : horsJeu) {
      p.position(QString::fromLatin1(place.position));
      nommer(p, nom(place.rang));
    }
    // The eleventh name leads straight to the taker. Row 2 is accepted by Return like the other
    // names.
    nommer(p, nom(2));
    p.cliquer("BOui");
    // Away, the first question answered here with points is hard play; there is no home-advantage
    // question.
    p.points({"4", "0", "2", "2", "2"});
    c.plateforme.sauvegardes.push_back(ordres);
    // "BNon" to the motivation question finishes the entry, so the save path must already be
    // queued.
    p.cliquer("BNon");
    traiterEvenements();
  }
  const std::vector<unsigned char> avant = lireFichier(ordres.toStdString());
  ASSERT_EQ(avant.size(), TEquipeMatch::Taille);
  ASSERT_TRUE(c.plateforme.messages.isEmpty()) << c.plateforme.messages.join('\n').toStdString();

  s = modifier(ordres);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(c.plateforme.messages.isEmpty()) << c.plateforme.messages.join('\n').toStdString();
  const Pilote p(s);
  // Home or away is not read back from away orders, so both buttons stay visible and unchecked for
  // the manager to choose.
  for (const char* bouton : {"BoutonDom", "BoutonExt"}) {
    EXPECT_TRUE(p.visible(bouton)) << bouton;
    EXPECT_FALSE(p.controle<QRadioButton>(bouton)->isChecked()) << bouton;
  }
  EXPECT_TRUE(p.controle<QRadioButton>("BoutonHJOui")->isChecked());
  // Moving on without a ground is refused with a message, and the entry stays where it was.
  p.cliquer("BoutonPeno");
  EXPECT_EQ(c.plateforme.messages,
            QStringList{"Veuillez choisir le terrain... Domicile ou Exterieur"});
  EXPECT_EQ(p.texte("NumJ"), "11") << "refused: still at footballer 11";
  p.cliquer("BoutonExt");
  p.cliquer("BoutonPeno");
  EXPECT_EQ(p.texte("QNomJoueur"), nom(2));
  p.cliquer("BoutonSuite");
  // Once away is chosen, the questions begin at hard play, as in the entry that made the file.
  EXPECT_EQ(p.texte("Choix"), "Jeu Dur");
  p.cliquer("BOui");
  // The field opens on the 4 saved in the orders.
  EXPECT_EQ(p.texte("QAvGB"), "4");
  p.cliquer("BFin");
  c.plateforme.sauvegardes.push_back(ordres);
  p.cliquer("BNon");
  traiterEvenements();
  EXPECT_TRUE(saisies().isEmpty());
  // The one message is the refusal from earlier; saving added none.
  EXPECT_EQ(c.plateforme.messages.size(), 1);
  EXPECT_EQ(lireFichier(ordres.toStdString()), avant);
}

// Home orders switched to away: hard play and motivation keep their points, while the
// home-advantage points are saved as all zero.
TEST_F(ModifOrdres, HomeOrdersPlayedAwayKeepNoHomePoints) {
  saisir(Domicile, ordres);
  TSaisieMatch* s = modifier(ordres);
  ASSERT_NE(s, nullptr);
  const Pilote p(s);
  p.cliquer("BoutonExt");
  p.cliquer("BoutonPeno");
  p.cliquer("BoutonSuite");
  EXPECT_EQ(p.texte("Choix"), "Jeu Dur");
  p.cliquer("BOui");
  p.cliquer("BFin");
  p.cliquer("BOui");
  c.plateforme.sauvegardes.push_back(ordres);
  p.cliquer("BFin");
  traiterEvenements();
  TEquipeMatch lu;
  LitEquipeMatch(ordres.toStdString(), lu);
  // `Points{}` is all zero, so the home points from the orders are dropped.
  EXPECT_EQ(lu.AvDom, Points{});
  EXPECT_EQ(lu.AvJD, (Points{2, 2, 2, 2, 2}));
  // The motivation fields left empty at entry come back as 0.
  EXPECT_EQ(lu.AvMot, (Points{0, 0, 3, 2, 2}));
}

// An unfinished entry of the same team: taken back, it is the entry the
// manager goes on with; declined, the orders fill the entry.
TEST_F(ModifOrdres, ADraftOfTheTeamIsOfferedFirst) {
  saisir(Domicile, ordres);
  // The draft is tied to the team by its path and identity. It holds a cleared match team carrying
  // the team name, slot 1 taken from row 2, and the entry standing at slot 2, so it differs from
  // the orders.
  Brouillon b;
  b.cheminEquipe = equipe.toStdString();
  b.identite = identiteEquipe(b.cheminEquipe);
  b.horodatage = 1'765'557'000;
  NetEquipeMatch(b.etat.equipe);
  b.etat.equipe.NomEquipe.fixer(exemple.NomEquipe.texte());
  b.etat.equipe.emplacement(1) = exemple.emplacement(2);
  b.etat.choix = {false, true, false, true};
  b.etat.numero = 2;
  b.etat.ptsMotivation = exemple.PM;
  const QString brouillon = brouillons::cheminPour(equipe);

  // Both answers are tried in turn. The draft is written again at each pass so that each answer
  // meets the same draft.
  for (const int reponse : {mrOui, mrNon}) {
    SCOPED_TRACE(reponse);
    brouillons::ecrire(brouillon, encoderBrouillon(b));
    c.plateforme.questions.clear();
    // The answer is queued before `modifier`, so the question is answered as it is asked.
    c.plateforme.reponses = {reponse};
    TSaisieMatch* s = modifier(ordres);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(c.plateforme.questions.size(), 1);
    EXPECT_TRUE(c.plateforme.questions[0].startsWith("Une saisie non terminée de "));
    if (reponse == mrOui) {
      // Taken back, the entry's whole state is the draft's, and the orders are not applied over
      // it.
      EXPECT_EQ(s->etat(), b.etat);
    } else {
      EXPECT_EQ(s->EquipeMatch().emplacement(1).Nom.texte(), exemple.emplacement(1).Nom.texte());
      // Declined, slot 1 holds row 1, as in the orders, and the entry stands at the last slot, as
      // any reopened orders do.
      EXPECT_EQ(s->etat().numero, NbTitulaires);
    }
    c.plateforme.reponses = {mrOui};  // "La saisie en cours sera perdue. Fermer quand même ?"
    // The entry has work, so closing asks the question queued just above; "Oui" lets it close.
    fermerDocument(s);
    traiterEvenements();
    ASSERT_TRUE(saisies().isEmpty());
  }
}

// "Modifier" on the match-team sheet, the taker changed, the orders saved
// over the same file: the draft is gone before the e-mail is offered, and
// the sheet shows the orders it will send.
TEST_F(ModifOrdres, SavedOverItsFileTheSheetShowsTheNewOrders) {
  saisir(Domicile, ordres);
  // Opening the orders as an argument shows them on a sheet. `QPointer` turns null if that sheet
  // is destroyed, which the test checks after saving.
  c.fenetre.ouvrirArguments({ordres});
  traiterEvenements();
  QPointer<TVisuaJournee> feuille;
  for (auto* d : c.documents())
    if (auto* v = qobject_cast<TVisuaJournee*>(d->widget())) feuille = v;
  ASSERT_FALSE(feuille.isNull());
  // Read again at each call, so later checks see the label as it is at that moment.
  const auto penalty = [&] { return feuille->findChild<QLabel*>("NPeno")->text(); };
  ASSERT_EQ(penalty(), "Penalty : " + nom(12));
  const QString equipeAvant = feuille->findChild<QLabel*>("NEquipe")->text();

  TSaisieMatch* s = modifier(ordres);
  ASSERT_NE(s, nullptr);
  const Pilote p(s);
  p.cliquer("BoutonPeno");
  nommer(p, nom(13));
  std::optional<bool> brouillonALaQuestion;
  // The hook runs before each question the platform asks. The value left is the one seen at the
  // last question, which must find the draft already removed.
  c.plateforme.avantQuestion = [&](const QString&) {
    brouillonALaQuestion = QFile::exists(brouillons::cheminPour(equipe));
  };
  p.cliquer("BFin");
  p.cliquer("BOui");
  p.cliquer("BFin");
  p.cliquer("BOui");
  c.plateforme.sauvegardes.push_back(ordres);
  p.cliquer("BFin");
  traiterEvenements();
  ASSERT_TRUE(saisies().isEmpty());
  // An empty optional here would mean no question was asked at all.
  ASSERT_EQ(brouillonALaQuestion, std::optional<bool>(false));
  ASSERT_FALSE(feuille.isNull());
  EXPECT_EQ(penalty(), "Penalty : " + nom(13));
  // Only the taker line changes; the team label keeps its text.
  EXPECT_EQ(feuille->findChild<QLabel*>("NEquipe")->text(), equipeAvant);
}

TEST_F(ModifOrdres, Latin1NamesAreFoundChangedAndSavedByTheirBytes) {
  ZBK_NOMS_EN_OCTETS();
  // An older folder and team file named in Latin-1, the orders beside.
  const std::string dossier = c.dossier / "\xe9quipes";
  std::filesystem::create_directory(dossier);
  std::filesystem::rename(systeme(equipe), dossier + "/\xe9quipe.zbki");
  // From here on `equipe` names the renamed file, so `saisir` opens the team through its Latin-1
  // path.
  equipe = nomSysteme(dossier + "/\xe9quipe.zbki");
  // The date is taken before the save and again after it, so the check below also holds if the
  // date changes in between.
  const QDate jour = QDate::currentDate();
  const QString ordres = nomSysteme(dossier + "/\xe9quipe-j12.ord");
  saisir(Domicile, ordres);
  // One save request so far, the one from `saisir`. Its proposed name is the team file's name plus
  // the date, in the same folder.
  ASSERT_EQ(c.plateforme.demandesSauvegarde.size(), 1u);
  // Beside the team file, the folder's bytes kept.
  const auto date = [&](const QDate& j) {
    return nomSysteme(dossier + "/\xe9quipe-" + j.toString(Qt::ISODate).toStdString() + ".ord");
  };
  const QString propose = c.plateforme.demandesSauvegarde[0].nomPropose;
  EXPECT_TRUE(propose == date(jour) || propose == date(QDate::currentDate())) << systeme(propose);
  const std::vector<unsigned char> avant = lireFichier(systeme(ordres));

  TSaisieMatch* s = modifier(ordres);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->cheminEquipe(), equipe);
  EXPECT_TRUE(c.plateforme.demandesOuverture.empty()) << "the team file is found beside";
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty()) << c.plateforme.erreurs.join('\n').toStdString();
  confirmer(Pilote(s), ordres);
  EXPECT_TRUE(saisies().isEmpty());
  EXPECT_EQ(c.plateforme.demandesSauvegarde.back().nomPropose, ordres);
  EXPECT_EQ(lireFichier(systeme(ordres)), avant);
  // Two entries: the team file and the orders. Any other file would mean a name was saved with
  // different bytes.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier),
                          std::filesystem::directory_iterator()),
            2)
      << "no file under a name of lost bytes";
}

// Which team file: the one beside the orders whose team they name, or the
// manager's pick when there is none or more than one.
struct CasRecherche {
  // Used both as the printed parameter and as the test's name.
  const char* titre;
  // Files written beside the orders: the example team under each file name, with its team name
  // replaced.
  std::vector<std::pair<const char*, const char*>> voisins;  // file, team name
  // True when no single neighbour names the orders' team, so the manager must pick the file.
  bool dialogue;
};

// Makes gtest print a case by its title instead of its raw bytes.
void PrintTo(const CasRecherche& cas, std::ostream* os) {
  *os << cas.titre;
}

class RechercheEquipe : public ModifOrdres, public ::testing::WithParamInterface<CasRecherche> {};

TEST_P(RechercheEquipe, FindsTheTeamFileOrAsks) {
  saisir(Domicile, ordres);
  // The original team file is removed, so only the neighbours written below can be found beside
  // the orders.
  QFile::remove(equipe);
  for (const auto& [fichier, nomEquipe] : GetParam().voisins) {
    TEquipeIni e = exemple;
    e.NomEquipe.fixer(nomEquipe);
    ecrireFichier(c.dossier / fichier, octets(e));
  }
  // The pick: the example team kept elsewhere.
  DossierTemporaire ailleurs;
  const QString choisie = QString::fromStdString(ailleurs / "zoviv.zbki");
  ecrireFichier(choisie.toStdString(), octets(exemple));
  c.plateforme.ouvertures.push_back(choisie);

  TSaisieMatch* s = modifier(ordres);
  ASSERT_NE(s, nullptr);
  if (GetParam().dialogue) {
    ASSERT_EQ(c.plateforme.demandesOuverture.size(), 1u);
    // The dialog lists both team extensions and opens in the orders' folder.
    EXPECT_EQ(c.plateforme.demandesOuverture[0].filtre, "Equipe Ini (*.zbki, *.zbi)|*.zbki;*.zbi");
    EXPECT_EQ(c.plateforme.demandesOuverture[0].dossierOuSuffixe,
              QString::fromStdString(c.dossier.chemin().generic_string()));
    EXPECT_EQ(s->cheminEquipe(), choisie);
  } else {
    EXPECT_TRUE(c.plateforme.demandesOuverture.empty());
    // In the one-match case, the file whose team name matches is taken, and the other neighbour is
    // passed over.
    EXPECT_EQ(QFileInfo(s->cheminEquipe()).fileName(), "Zoviv.ZBI");
  }
  // Whichever file is used, the line-up comes from the orders.
  EXPECT_EQ(s->EquipeMatch().emplacement(1).Nom.texte(), exemple.emplacement(1).Nom.texte());
  EXPECT_TRUE(c.plateforme.messages.isEmpty()) << c.plateforme.messages.join('\n').toStdString();
}

// Three cases: one neighbour of the team, only neighbours of another team, and two neighbours of
// the team.
INSTANTIATE_TEST_SUITE_P(
    Cas, RechercheEquipe,
    ::testing::Values(
        CasRecherche{"OneMatch",
                     {{"autre.zbki", "Racing Club"}, {"Zoviv.ZBI", "Olympique de Zoviv"}},
                     false},
        CasRecherche{"None", {{"autre.zbki", "Racing Club"}}, true},
        CasRecherche{
            "Several", {{"a.zbki", "Olympique de Zoviv"}, {"b.zbi", "Olympique de Zoviv"}}, true}),
    [](const auto& info) { return std::string(info.param.titre); });

// With no file beside and no pick queued, the dialog is cancelled. That is not an error, and
// nothing opens.
TEST_F(ModifOrdres, CancellingThePickOpensNothing) {
  saisir(Domicile, ordres);
  QFile::remove(equipe);
  EXPECT_EQ(modifier(ordres), nullptr);
  EXPECT_EQ(c.plateforme.demandesOuverture.size(), 1u);
  EXPECT_TRUE(c.documents().isEmpty());
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty());
}

TEST_F(ModifOrdres, UnreadableOrdersAreAnErrorAndOpenNothing) {
  // A file far shorter than `TEquipeMatch::Taille` cannot be read as orders.
  ecrireFichier(ordres.toStdString(), std::string("trop court"));
  EXPECT_EQ(modifier(ordres), nullptr);
  EXPECT_EQ(c.plateforme.erreurs.size(), 1);
  EXPECT_TRUE(c.documents().isEmpty());
}

// Matching is exact: a trailing space, different case or an unread name (`nullopt`) does not
// match, and the files keep their given order. An empty team name matches nothing.
TEST(EquipesDesOrdres, KeepsTheFilesOfTheOrdersTeamInOrder) {
  const std::vector<FichierEquipe> fichiers = {
      {"a.zbki", "Olympique de Zoviv"}, {"b.zbi", "Racing Club"},
      {"c.zbi", std::nullopt},          {"d.zbki", "Olympique de Zoviv "},
      {"e.ZBI", "Olympique de Zoviv"},  {"f.zbki", "olympique de zoviv"}};
  EXPECT_EQ(equipesDesOrdres("Olympique de Zoviv", fichiers), (QStringList{"a.zbki", "e.ZBI"}));
  EXPECT_EQ(equipesDesOrdres("Racing Club", fichiers), QStringList{"b.zbi"});
  EXPECT_TRUE(equipesDesOrdres("", fichiers).isEmpty());
  EXPECT_TRUE(equipesDesOrdres("Olympique de Zoviv", {}).isEmpty());
}

// Only files ending in .zbki or .zbi, in any case, are listed. The .ord and .txt files and a
// folder named like a team file are skipped. A file too short to read is still listed, with no
// team name.
TEST(EquipesDesOrdres, ReadsTheTeamFilesOfAFolderInNameOrder) {
  ZBK_NOMS_EN_OCTETS();
  DossierTemporaire d;
  TEquipeIni e = equipeExemple();
  ecrireFichier(d / "b.ZBI", octets(e));
  e.NomEquipe.fixer("Racing Club");
  ecrireFichier(d / "a.zbki", octets(e));
  ecrireFichier(d / "c.zbi", std::string("court"));
  ecrireFichier(d / "d.ord", octets(TEquipeMatch{}));
  ecrireFichier(d / "e.txt", octets(e));
  std::filesystem::create_directory(d.chemin() / "f.zbki");
  // Written under raw Latin-1 bytes. It sorts after the ASCII names, so it comes fourth in the
  // list.
  ecrireFichier(d / "\xe9quipe.zbki", octets(e));
  const std::vector<FichierEquipe> lus =
      fichiersEquipe(QString::fromStdString(d.chemin().generic_string()));
  ASSERT_EQ(lus.size(), 4u);
  EXPECT_EQ(QFileInfo(lus[0].chemin).fileName(), "a.zbki");
  EXPECT_EQ(lus[0].nomEquipe, "Racing Club");
  EXPECT_EQ(QFileInfo(lus[1].chemin).fileName(), "b.ZBI");
  EXPECT_EQ(lus[1].nomEquipe, "Olympique de Zoviv");
  EXPECT_EQ(QFileInfo(lus[2].chemin).fileName(), "c.zbi");
  EXPECT_EQ(lus[2].nomEquipe, std::nullopt);
  // A Latin-1 name, read by its bytes.
  EXPECT_EQ(lus[3].chemin, nomDepuisSysteme(QByteArray::fromStdString(d / "\xe9quipe.zbki")));
  EXPECT_EQ(lus[3].nomEquipe, "Racing Club");
}

// ---- Next week from last week ----

namespace {

// Each case is one way this week's team file differs from last week's, with the replacements,
// taker and points a manager would give.
struct CasSemaine {
  const char* titre;
  std::function<void(TEquipeIni&)> semaine;  // this week's team file from last week's
  std::vector<Place> remplacants;            // for the slots emptied, in slot order
  int tireur;                                // this week's taker (row)
  std::array<QString, 5> motivation;         // asked afresh; all empty: carried
  QString message;                           // what was left out, or nothing
};

struct Semaine : ModifOrdres, ::testing::WithParamInterface<CasSemaine> {
  // Last week's orders beside the team file, then this week's team file.
  void semaine(const std::function<void(TEquipeIni&)>& changer) {
    // Last week's orders are saved first. The change is then applied to `exemple` and written, so
    // `nom` and later entries see this week's team.
    saisir(Domicile, ordres);
    changer(exemple);
    ecrireFichier(systeme(equipe), octets(exemple));
  }
  // "Saisie Equipe Match" on the team file: the entry it opened.
  TSaisieMatch* commencer() {
    // The team file is queued for the open dialog that the named command shows.
    c.plateforme.ouvertures = {equipe};
    c.fenetre.commandeNommee("SaisieEquipeMatch1")->trigger();
    traiterEvenements();
    return saisies().isEmpty() ? nullptr : saisies().back();
  }
  // The expected question: it names the orders file and the day it was last modified.
  QString question() const {
    return QStringLiteral("Reprendre la composition des ordres zoviv-j12.ord du %1 ?")
        .arg(QFileInfo(ordres).lastModified().toString(QStringLiteral("dd/MM/yyyy")));
  }
};

}  // namespace

TEST_P(Semaine, StartingFromLastWeekSavesWhatAFreshEntrySaves) {
  const CasSemaine& cas = GetParam();
  // The orders exist and this week's team file is written before the entry starts, so the entry
  // finds last week's orders beside it.
  semaine(cas.semaine);
  c.plateforme.questions.clear();
  TSaisieMatch* s = commencer();
  ASSERT_NE(s, nullptr);
  // Exactly one question, the offer to reuse last week's orders; the fake platform answers it with
  // its default.
  EXPECT_EQ(c.plateforme.questions, QStringList{question()});
  EXPECT_EQ(c.plateforme.messages,
            cas.message.isEmpty() ? QStringList() : QStringList{cas.message});
  // The message is cleared so that the later check catches only messages from the rest of the
  // entry.
  c.plateforme.messages.clear();
  const Pilote p(s);
  // Home or away is this week's; the offside style is last week's.
  EXPECT_FALSE(p.controle<QRadioButton>("BoutonDom")->isChecked());
  EXPECT_FALSE(p.controle<QRadioButton>("BoutonExt")->isChecked());
  EXPECT_TRUE(p.controle<QRadioButton>("BoutonHJNon")->isChecked());
  p.cliquer("BoutonDom");
  Alignement11 frais = Domicile;
  frais.tireur = cas.tireur;
  // For each slot emptied, the entry stands there with last week's position already chosen.
  // `frais` records the replacement at that slot for the fresh entry below.
  for (const Place& r : cas.remplacants) {
    const int n = p.texte("NumJ").toInt();
    EXPECT_EQ(p.controle<QComboBox>("BoitePosition")->currentText(), r.position)
        << "last week's position of slot " << n;
    nommer(p, nom(r.rang));
    frais.onze[std::size_t(n - 1)] = r;
  }
  // After the last replacement, Enter moves on to the next empty slot, and when none is left the
  // entry stands at slot 11.
  ASSERT_EQ(p.texte("NumJ"), "11") << "Enter goes on to the next slot to fill";
  p.cliquer("BoutonPeno");
  ASSERT_EQ(p.texte("NomJoueur"), "Tireur de Penalty");
  // The taker is offered only while last week's taker still plays. In TheTakerInjured the field
  // starts empty.
  EXPECT_EQ(p.texte("QNomJoueur"), cas.tireur == Domicile.tireur ? nom(12) : QString());
  nommer(p, nom(cas.tireur));
  // Each question opens on last week's points, or is asked afresh.
  ASSERT_EQ(p.texte("Choix"), "Avantage Domicile");
  EXPECT_EQ(p.texte("QAvDF"), "2");
  p.cliquer("BFin");
  ASSERT_EQ(p.texte("Choix"), "Jeu Dur");
  EXPECT_EQ(p.texte("QAvGB"), "2");
  p.cliquer("BFin");
  ASSERT_EQ(p.texte("Choix"), "Points de Motivation");
  const QString repris = QString::fromStdString(c.dossier / "repris.ord");
  c.plateforme.sauvegardes.push_back(repris);
  // An empty motivation in the case means last week's points still hold and are kept with "BFin".
  // Otherwise the question asks afresh, and "BOui" opens its points.
  if (cas.motivation[DF].isEmpty()) {
    EXPECT_EQ(p.texte("QAvDF"), "3");
    p.cliquer("BFin");
  } else {
    ASSERT_TRUE(p.visible("BOui"));
    p.cliquer("BOui");
    p.points(cas.motivation);
  }
  traiterEvenements();
  ASSERT_TRUE(saisies().isEmpty());
  EXPECT_TRUE(c.plateforme.messages.isEmpty()) << c.plateforme.messages.join('\n').toStdString();

  // The same line-up entered afresh with this week's team file.
  if (!cas.motivation[DF].isEmpty()) motivation = cas.motivation;
  const QString nouveau = QString::fromStdString(c.dossier / "frais.ord");
  saisir(frais, nouveau);
  EXPECT_EQ(lireFichier(systeme(repris)), lireFichier(systeme(nouveau)));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Semaine,
    ::testing::Values(CasSemaine{"UnchangedWeek", [](TEquipeIni&) {}, {}, 12, {}, {}},
                      CasSemaine{"OneInjured",
                                 [](TEquipeIni& e) {
                                   // Row 5 holds slot 5, a DF, so the replacement is asked for at
                                   // DF.
                                   e.emplacement(5).Dispo = 0;
                                   e.emplacement(5).JourneesIndispo = 2;
                                 },
                                 {{15, "DF"}},
                                 12,
                                 {},
                                 "Joueurs retirés de la composition :\n"
                                 "Mathieu Garnier : Ce joueur est indisponible pendant 2 Matchs"},
                      CasSemaine{"OneGoneFromTheTeam",
                                 [](TEquipeIni& e) { e.emplacement(13).Nom.fixer("Paul Nouveau"); },
                                 {{18, "AV"}},
                                 12,
                                 {},
                                 "Joueurs retirés de la composition :\n"
                                 "Karim Belkacem : n'est plus dans l'équipe"},
                      CasSemaine{"TheTakerInjured",
                                 [](TEquipeIni& e) {
                                   // Row 12 is both in the eleven (slot 9) and the taker, so he is
                                   // replaced in the eleven and the taker is asked afresh.
                                   e.emplacement(12).Dispo = 0;
                                   e.emplacement(12).JourneesIndispo = 1;
                                 },
                                 {{18, "AV"}},
                                 13,
                                 {},
                                 "Joueurs retirés de la composition :\n"
                                 "Benoît Charrier : Ce joueur est indisponible pendant 1 Matchs"},
                      CasSemaine{"PointsThatNoLongerPass",
                                 [](TEquipeIni& e) { e.PM = 5; },
                                 {},
                                 12,
                                 {"", "", "2", "2", "1"},
                                 "Points retirés de la composition :\n"
                                 "Points de Motivation : Vous n'avez que 5 points à attribuer"}),
    [](const auto& info) { return std::string(info.param.titre); });

// From the entry's start to the saved file by keyboard alone: the question
// answered by Enter, home chosen, the eleven kept (or one replaced), the
// taker and each question's points confirmed, Enter in the save dialog.
TEST_F(Semaine, NextWeekByKeyboardInFewKeystrokes) {
  // Keys go to the focused widget, so the window must be active before any key is sent.
  c.fenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&c.fenetre));
  saisir(Domicile, ordres);
  // Each week starts from the team as it was when the orders were made, so the second week's
  // change does not build on the first's.
  const TEquipeIni derniere = exemple;
  struct Semaine1 {
    const char* titre;
    std::function<void(TEquipeIni&)> changer;
    const char* lettres;  // the replacement's first letters; none when all stay
    int plafond;
  };
  const Semaine1 semaines[] = {
      {"unchanged week", [](TEquipeIni&) {}, "", 8},
      {"one replaced",
       [](TEquipeIni& e) {
         e.emplacement(5).Dispo = 0;
         e.emplacement(5).JourneesIndispo = 2;
       },
       "pel", 15},
  };
  for (const Semaine1& sem : semaines) {
    SCOPED_TRACE(sem.titre);
    exemple = derniere;
    sem.changer(exemple);
    ecrireFichier(systeme(equipe), octets(exemple));
    // The Enter that answers the question is counted by hand, because the fake platform answers it
    // without a key.
    int frappes = 1;  // Enter on the question: "Oui" is its default
    c.plateforme.messages.clear();
    TSaisieMatch* s = commencer();
    ASSERT_NE(s, nullptr);
    // Each key goes to whatever has focus at that moment. This checks that focus moves on by
    // itself after each step.
    const auto touche = [&frappes](auto k) {
      QWidget* f = QApplication::focusWidget();
      ASSERT_NE(f, nullptr);
      QTest::keyClick(f, k);
      ++frappes;
    };
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "BoutonDom");
    touche(Qt::Key_Space);
    // Only the replaced week needs the position box: Return in the box, the letters of the name,
    // and Return to accept.
    if (*sem.lettres) {
      ASSERT_EQ(QApplication::focusWidget()->objectName(), "BoitePosition");
      touche(Qt::Key_Return);
      for (const char* l = sem.lettres; *l; ++l) touche(*l);
      touche(Qt::Key_Return);
    }
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "BoutonPeno");
    touche(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "QNomJoueur");
    touche(Qt::Key_Return);
    const QString chemin = QString::fromStdString(c.dossier / "clavier.ord");
    c.plateforme.sauvegardes.push_back(chemin);
    // The save dialog is answered by the platform, so its Enter is counted by hand as well.
    ++frappes;  // Enter in the save dialog, on the name it proposes
    for (const char* q : {"Avantage Domicile", "Jeu Dur", "Points de Motivation"}) {
      ASSERT_EQ(Pilote(s).texte("Choix"), q);
      touche(Qt::Key_Return);
    }
    traiterEvenements();
    ASSERT_TRUE(saisies().isEmpty());
    std::cout << "keystrokes, " << sem.titre << ": " << frappes << '\n';
    // Unchanged week: 1 + Space + 2 Returns (the "BoutonPeno" and name steps) + save + 3 questions
    // = 8. With one replaced: 8 + Return + 3 letters + Return = 13, under the ceiling of 15.
    EXPECT_LE(frappes, sem.plafond);
    // Replacing a footballer comes with the one message about who was left out.
    EXPECT_EQ(c.plateforme.messages.size(), *sem.lettres ? 1 : 0);
    if (!*sem.lettres) {
      EXPECT_EQ(lireFichier(systeme(chemin)), lireFichier(systeme(ordres)))
          << "an unchanged week saves last week's orders";
    }
    // The orders just saved are the newest: next week starts from them.
    std::filesystem::rename(systeme(chemin), systeme(ordres));
  }
}

// "Non" gives today's empty entry; no orders of the team beside: no question.
TEST_F(Semaine, NoGivesTheEmptyEntryAndOtherTeamsOrdersAskNothing) {
  // The team file is written unchanged, so only the "Non" answer decides what the entry holds.
  semaine([](TEquipeIni&) {});
  c.plateforme.questions.clear();
  c.plateforme.reponses = {mrNon};
  TSaisieMatch* s = commencer();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(c.plateforme.questions, QStringList{question()});
  // "Non" gives a new entry with no work, standing at slot 1.
  EXPECT_FALSE(s->aDuTravail());
  EXPECT_EQ(s->etat().numero, 1);
  s->close();
  traiterEvenements();

  // The orders of another team (the name differs by one byte) are not its.
  TEquipeMatch autre;
  LitEquipeMatch(systeme(ordres), autre);
  // One trailing space is enough: as `equipesDesOrdres` shows, team names must match exactly.
  autre.NomEquipe.fixer(exemple.NomEquipe.texte() + " ");
  ecrireFichier(systeme(ordres), octets(autre));
  c.plateforme.questions.clear();
  s = commencer();
  ASSERT_NE(s, nullptr);
  // Orders of another team are not offered, so no question is asked.
  EXPECT_TRUE(c.plateforme.questions.isEmpty());
  EXPECT_FALSE(s->aDuTravail());
}

// "Fichier › Saisie depuis des Ordres…": the team file, then the orders, in
// the team's folder; the entry starts from them without a question.
TEST_F(Semaine, TheCommandAsksTheTeamThenTheOrdersInItsFolder) {
  // Row 13 renamed: the orders lose a footballer, and the entry must start at his slot.
  semaine([](TEquipeIni& e) { e.emplacement(13).Nom.fixer("Paul Nouveau"); });
  const QString copie = QString::fromStdString(c.dossier / "autre-nom.ord");
  // The copy's name has no link to the team file's name, so it can be found only through the
  // dialog.
  std::filesystem::copy_file(systeme(ordres), systeme(copie));
  // The team sheet already open is the one the entry takes.
  c.plateforme.ouvertures = {equipe};
  c.fenetre.commandeNommee("OuvrirEquipeIni1")->trigger();
  ASSERT_EQ(c.documents().size(), 1);
  auto* feuille = c.documents().front()->widget();
  c.plateforme.questions.clear();
  c.plateforme.demandesOuverture.clear();
  // Two answers queued, in the order the command asks: the team file, then the orders.
  c.plateforme.ouvertures = {equipe, copie};
  c.fenetre.commandeNommee("SaisieDepuisOrdres1")->trigger();
  traiterEvenements();
  ASSERT_EQ(c.documents().size(), 2);
  // The entry uses the team sheet already open instead of opening a second one.
  EXPECT_EQ(saisies().back()->feuille(), feuille);
  ASSERT_EQ(c.plateforme.demandesOuverture.size(), 2u);
  EXPECT_TRUE(c.plateforme.demandesOuverture[1].filtre.contains("*.ord"));
  // The orders dialog lists .ord files in the team file's folder.
  EXPECT_EQ(c.plateforme.demandesOuverture[1].dossierOuSuffixe, QFileInfo(equipe).absolutePath());
  EXPECT_TRUE(c.plateforme.questions.isEmpty());
  EXPECT_EQ(c.plateforme.messages, QStringList{"Joueurs retirés de la composition :\n"
                                               "Karim Belkacem : n'est plus dans l'équipe"});
  ASSERT_EQ(saisies().size(), 1);
  // The entry starts at slot 10, the slot emptied for the renamed footballer.
  EXPECT_EQ(saisies().back()->etat().numero, 10);
}

// The newest by modification time among the team's own orders: a newer file
// too short to read, or of another team, is passed over.
TEST_F(Semaine, TheNewestOrdersOfTheTeamAreOffered) {
  namespace fs = std::filesystem;
  saisir(Domicile, ordres);
  TEquipeMatch lu;
  LitEquipeMatch(systeme(ordres), lu);
  TEquipeMatch autre = lu;
  autre.NomEquipe.fixer("Autre équipe");
  // Writes a file and backdates its modification time by whole days, so "newest" is set by the
  // test and not by write order.
  const auto poser = [&](const char* nom, const auto& contenu, int jours) {
    const std::string chemin = c.dossier / nom;
    ecrireFichier(chemin, contenu);
    fs::last_write_time(chemin, fs::file_time_type::clock::now() - std::chrono::hours(24 * jours));
  };
  // Ages: j10 30 days, the orders 14, j11 7, the short file 1, and the other team's file 0. The
  // two newest are passed over, so j11, with an uppercase extension, wins.
  poser("j10.ord", octets(lu), 30);
  poser("j11.ZBK", octets(lu), 7);
  poser("court.ord", std::string(100, 'x'), 1);
  poser("autre.ord", octets(autre), 0);
  fs::last_write_time(systeme(ordres),
                      fs::file_time_type::clock::now() - std::chrono::hours(24 * 14));
  const std::optional<OrdresPrecedents> p =
      derniersOrdres(QFileInfo(equipe).absolutePath(), exemple.NomEquipe.texte());
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(QFileInfo(p->chemin).fileName(), "j11.ZBK");
  // The question gives the file's name and its modification day, 7 days before today.
  EXPECT_EQ(questionSemaine(*p),
            QStringLiteral("Reprendre la composition des ordres j11.ZBK du %1 ?")
                .arg(QDate::currentDate().addDays(-7).toString(QStringLiteral("dd/MM/yyyy"))));
  // A team with no orders in the folder gets nothing, and so no question.
  EXPECT_FALSE(derniersOrdres(QFileInfo(equipe).absolutePath(), "Personne").has_value());
}
