// The line-up entry window driven through its controls, next to a stand-in
// team sheet; footballers arrive by Stockage, as the sheet hands them over.
#include <gtest/gtest.h>

#include <QFileInfo>

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTableWidget>
#include <filesystem>

#include "app/SuiteOrdres.h"
#include "entry/Fige.h"
#include "entry/Pilote.h"
#include "examples/Exemple.h"
#include "formats/Chargeur.h"
#include "platform/Documents.h"
#include "platform/FichiersRecents.h"
#include "platform/Texte.h"
#include "support/Fichiers.h"
#include "support/LanceurTest.h"
#include "support/PlateformeTest.h"
#include "support/Reglages.h"

using namespace zbk;
using zbk::test::DossierTemporaire;
using zbk::test::Pilote;

namespace {

// Pairs a row of the example team, read through equipe_.emplacement, with the position code typed
// into the box before that footballer is offered; Standard lists eleven of them in slot order.
struct Place {
  int rang;  // row of the example team
  const char* position;
};

// Home or away with everything in its line: GB 6, LB 3, DF 14, MT 15, AV 16.
const std::vector<Place> Standard = {{1, "GB"},  {16, "LB"}, {3, "DF"}, {4, "DF"},
                                     {5, "DF"},  {8, "MT"},  {9, "MT"}, {6, "MT"},
                                     {12, "AV"}, {13, "AV"}, {10, "AV"}};

// Expected whenever a step moves on from a slot with no footballer: "Suivant" on slot 1 of a new
// entry, "Penalty" with slot 11 empty, or the board clicked past the first empty slot.
const QString Selectionnez = QStringLiteral("Selectionnez un joueur avant de passer au suivant");
// Compared whole against the messages the platform records, so its spelling, dots and blanks must
// match the window's text exactly.
const QString Balance = QStringLiteral(
    "La règle de la balance n'est pas respéctée par la formation....   RECOMMENCEZ!");

// Each test gets its own recording platform, MDI area and copy of the example team; plateforme_
// collects the messages, errors, questions and save requests the tests compare, and hands out the
// save paths and answers they queue.
class Saisie : public ::testing::Test {
 protected:
  // The area is sized and shown before any window opens, so sub-windows are laid out at real
  // sizes; 1000 x 700 leaves room for the 716 x 541 entry.
  void SetUp() override {
    zone_.resize(1000, 700);
    zone_.show();
  }

  // A stand-in team sheet, then an entry for a team with `pm` motivation
  // points that takes it as its own. The sheet's "PM" caption says
  // otherwise: the points come from the record, never from a caption.
  TSaisieMatch* ouvrir(std::int32_t pm = 9) {
    // The sheet is a bare widget whose only child is a "PM" label; its caption reads 9 when pm is
    // 0 and 0 otherwise, so ouvrir(0) shows "PM : 9" while the record holds 0, and a test passes
    // only if the entry reads the record.
    auto* feuille = new QWidget;
    auto* etiquette = new QLabel(QStringLiteral("PM : %1").arg(pm == 0 ? 9 : 0), feuille);
    etiquette->setObjectName(QStringLiteral("PM"));
    // The sheet goes into the area first and is then passed to the entry's constructor; feuille()
    // returns it, and a completed save closes both.
    ajouterDocument(zone_, feuille, false);
    feuille_ = feuille;
    // A copy, so setting PM leaves equipe_ untouched: offrir and nomDuRang still read the
    // fixture's team, and two entries can hold different points.
    TEquipeIni equipe = equipe_;
    equipe.PM = pm;
    // This path is what cheminEquipe() returns, and the save proposes its dated name beside it.
    auto* saisie = new TSaisieMatch(equipe, QStringLiteral("/equipes/zoviv.zbki"), feuille);
    ajouterDocument(zone_, saisie, false);
    brancherSuiteOrdres(zone_, *saisie);
    // A QPointer, so once test::supprimerFermees deletes a closed window, isNull() tells the test
    // it is gone; it always tracks the latest entry opened.
    saisie_ = saisie;
    return saisie;
  }
  // With no entry given, drives the latest one; tests with two entries pass the one they mean.
  Pilote p(TSaisieMatch* s = nullptr) const { return Pilote(s ? s : saisie_.data()); }

  // Home or away is clicked before the offside choice; until both are made, an offer is refused
  // with a message naming the first one missing.
  void choisir(bool domicile, bool hj, TSaisieMatch* s = nullptr) {
    p(s).cliquer(domicile ? "BoutonDom" : "BoutonExt");
    p(s).cliquer(hj ? "BoutonHJOui" : "BoutonHJNon");
  }
  // Hands the footballer at that row of the fixture's team to Stockage, as the sheet does when a
  // footballer is picked there; nothing is typed in the name field.
  void offrir(int rang, TSaisieMatch* s = nullptr) {
    (s ? s : saisie_.data())->Stockage(equipe_.emplacement(rang));
  }
  // The position is set before the offer because the offer reads the box: the goalkeeper offered
  // with "MT" in it is stored as MT at one level lower.
  void placer(const Place& place, TSaisieMatch* s = nullptr) {
    p(s).position(QString::fromLatin1(place.position));
    offrir(place.rang, s);
  }
  // Footballers 1 to n, moving on with "Suivant" between them.
  void composer(const std::vector<Place>& places, TSaisieMatch* s = nullptr) {
    // "Suivant" comes only between footballers, so n places leave the entry on slot n, filled but
    // not yet checked; Standard's eleven end on slot 11 with "Penalty" in place of "Suivant".
    for (std::size_t k = 0; k < places.size(); ++k) {
      if (k > 0) p(s).cliquer("JSuivant");
      placer(places[k], s);
    }
  }
  // A line-up through "Penalty" and "Suite" with footballer `tireur` typed.
  void jusquAuxPoints(bool domicile, bool hj, const std::vector<Place>& places,
                      TSaisieMatch* s = nullptr) {
    // The choices are clicked again even when already made; clicking a checked radio button leaves
    // it checked, so nothing changes when they are the same.
    choisir(domicile, hj, s);
    composer(places, s);
    p(s).cliquer("BoutonPeno");
    // The name typed is converted from the record's 1252 text, so the taker is the footballer of
    // places[0], row 1 for Standard.
    p(s).taper("QNomJoueur", depuis1252(equipe_.emplacement(places[0].rang).Nom.texte()));
    p(s).cliquer("BoutonSuite");
  }
  // The record's own text, unconverted, for comparison with names stored in the entry's record.
  std::string nomDuRang(int rang) const { return equipe_.emplacement(rang).Nom.texte(); }

  // Declared first, so it is built before the area and destroyed after it and every window in it.
  test::PlateformeTest plateforme_;
  QMdiArea zone_;
  // Tests may change it before ouvrir, as the team-name test does; each entry takes a copy when it
  // is built.
  TEquipeIni equipe_ = equipeExemple();
  // Tracks the sheet of the latest ouvrir; it turns null once a completed save closes the sheet
  // and supprimerFermees runs.
  QPointer<QWidget> feuille_;
  QPointer<TSaisieMatch> saisie_;
};

}  // namespace

// Compares the new window against the design: caption and visibility of each control, geometry,
// label corners, fonts and colours, the window's size and the position box's setup.
TEST_F(Saisie, TheDesignAtCreation) {
  ouvrir();
  struct Controle {
    const char* nom;
    const char* texte;
    bool visible;
  } const controles[] = {
      {"BoutonDom", "Domicile", true},
      {"BoutonExt", "Exterieur", true},
      {"TitreHJ", "Joue le Hors Jeu", true},
      {"BoutonHJOui", "Oui", true},
      {"BoutonHJNon", "Non", true},
      {"Position", "Position : ", true},
      {"NomJoueur", "Nom du joueur         :", true},
      {"NumJ", "1", true},
      {"QNomJoueur", "", true},
      {"Niveau", "Niveau  : ", true},
      {"QNivM", "", true},
      {"JSuivant", "Suivant", true},
      {"JPrecedent", "Précédent", false},
      {"BoutonPeno", "Penalty", false},
      {"BoutonSuite", "Suite", false},
      {"NTotal", "Total", true},
      {"TotGB", "GB : ", true},
      {"TotLB", "LB : ", true},
      {"TotDF", "DF : ", true},
      {"TotMT", "MT : ", true},
      {"TotAV", "AV : ", true},
      {"NGB", "0", true},
      {"NLB", "0", true},
      {"NDF", "0", true},
      {"NMT", "0", true},
      {"NAV", "0", true},
      {"Choix", "Jeu Dur", true},
      {"BOui", "Oui", true},
      {"BNon", "Non", true},
      {"BFin", "Fin", false},
      {"NAvGB", "GB", true},
      {"NAvLB", "LB", true},
      {"Label3", "DF", true},
      {"Label4", "MT", true},
      {"Label5", "AV", true},
      {"QAvGB", "0", true},
      {"QAvLB", "0", true},
      {"QAvDF", "0", true},
      {"QAvMT", "0", true},
      {"QAvAV", "0", true},
  };
  // SCOPED_TRACE puts the control's name into every failure inside the loop.
  for (const Controle& c : controles) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(p().texte(c.nom), QString::fromUtf8(c.texte));
    // isHidden reports the control's own hidden flag, not its ancestors', so BOui counts as shown
    // though its panel PanneauAv starts hidden, while BFin was hidden itself.
    EXPECT_EQ(!p().controle(c.nom)->isHidden(), c.visible);
  }
  // The points panel and its inner frame stay hidden until the questions are reached.
  for (const char* panneau : {"PanneauAv", "PPtsAv"})
    EXPECT_TRUE(p().controle(panneau)->isHidden());
  EXPECT_FALSE(p().controle("Panel2")->isHidden());
  // The team's name comes from the record passed to the constructor.
  EXPECT_EQ(p().texte("NEq"), "Olympique de Zoviv");

  struct Geometrie {
    const char* nom;
    QRect rect;
  } const places[] = {
      {"BoutonDom", {13, 46, 92, 13}},      {"BoutonExt", {13, 65, 72, 20}},
      {"Panel2", {13, 98, 92, 85}},         {"BoutonHJOui", {7, 39, 91, 14}},
      {"BoitePosition", {228, 52, 72, 21}}, {"QNomJoueur", {228, 88, 98, 21}},
      {"JSuivant", {196, 154, 61, 21}},     {"JPrecedent", {274, 154, 61, 21}},
      {"BoutonPeno", {196, 154, 61, 21}},   {"BoutonSuite", {196, 154, 61, 21}},
      {"PanneauAv", {111, 29, 251, 177}},   {"BOui", {72, 136, 49, 25}},
      {"BNon", {128, 136, 49, 25}},         {"BFin", {104, 136, 33, 25}},
      {"PPtsAv", {4, 3, 243, 109}},         {"QAvLB", {148, 28, 41, 21}},
      {"QAvAV", {197, 77, 41, 21}},
  };
  // "Penalty" and "Suite" share the rect of "Suivant": each step shows one of the three in that
  // place.
  for (const auto& pl : places) EXPECT_EQ(p().controle(pl.nom)->geometry(), pl.rect) << pl.nom;
  // Labels size themselves to their text: only their corner is fixed.
  const std::pair<const char*, QPoint> coins[] = {
      {"NEq", {20, 13}},     {"QNivM", {228, 124}}, {"NGB", {91, 229}},   {"NAV", {331, 228}},
      {"TotMT", {241, 229}}, {"Choix", {72, 112}},  {"Label4", {109, 56}}};
  for (const auto& [nom, coin] : coins) EXPECT_EQ(p().controle(nom)->pos(), coin) << nom;
  // The number stands inside the title's run of blanks, clear of the words
  // and of the colon, whatever the font.
  const auto* titre = static_cast<QLabel*>(p().controle("NomJoueur"));
  const QFontMetrics m = titre->fontMetrics();
  const QRect numero = p().controle("NumJ")->geometry();
  EXPECT_EQ(numero.top(), 93);
  // The left edge must lie past "Nom du joueur " measured in the title's own font, and the right
  // edge before the colon, found as the width of the text less its last character.
  EXPECT_GE(numero.left(), titre->x() + m.horizontalAdvance(QStringLiteral("Nom du joueur ")));
  EXPECT_LE(numero.right(), titre->x() + m.horizontalAdvance(titre->text().chopped(1)));

  struct Police {
    const char* nom;
    const char* famille;
    int pixels;
    bool gras, italique, souligne;
    QColor couleur;
  } const polices[] = {
      {"NEq", "Desdemona", 15, false, false, false, Qt::blue},
      {"NTotal", "Courier New", 12, false, false, true, Qt::blue},
      {"TotGB", "Courier New", 12, false, true, false, Qt::blue},
      {"NAV", "Courier New", 12, false, true, false, Qt::blue},
      {"Choix", "Comic Sans MS", 13, false, false, false, Qt::red},
      {"NAvLB", "Lucida Console", 16, true, false, false, Qt::blue},
      {"Label5", "Lucida Console", 16, true, false, false, Qt::blue},
  };
  for (const Police& pol : polices) {
    SCOPED_TRACE(pol.nom);
    const QWidget* w = p().controle(pol.nom);
    EXPECT_EQ(w->font().family(), pol.famille);
    EXPECT_EQ(w->font().pixelSize(), pol.pixels);
    EXPECT_EQ(w->font().bold(), pol.gras);
    EXPECT_EQ(w->font().italic(), pol.italique);
    EXPECT_EQ(w->font().underline(), pol.souligne);
    // The colour is read from the WindowText role, the one a QLabel paints its text with.
    EXPECT_EQ(w->palette().color(QPalette::WindowText), pol.couleur);
  }
  EXPECT_EQ(saisie_->font().family(), "MS Sans Serif");
  EXPECT_EQ(saisie_->font().pixelSize(), 10);
  // The whole window uses its own font, which the labels above override one by one.
  EXPECT_EQ(saisie_->windowTitle(), "Saisie Equipe");
  // The design's 406 x 291, widened for the line-up board at its right.
  EXPECT_EQ(saisie_->size(), QSize(716, 541));  // the pitch under the design and the board
  // The board starts at 412, just right of the design's 406-pixel width.
  EXPECT_EQ(p().controle("TableauEquipe")->geometry().left(), 412);

  auto* boite = p().controle<QComboBox>("BoitePosition");
  EXPECT_TRUE(boite->isEditable());
  EXPECT_EQ(boite->currentText(), "");
  // At most 10 characters can be typed, and the five codes are listed in the order GB, LB, DF, MT,
  // AV.
  EXPECT_EQ(boite->lineEdit()->maxLength(), 10);
  QStringList liste;
  for (int k = 0; k < boite->count(); ++k) liste << boite->itemText(k);
  EXPECT_EQ(liste, (QStringList{"GB", "LB", "DF", "MT", "AV"}));
  // No radio button starts checked, so both choices must be answered before any footballer is
  // accepted.
  for (const char* radio : {"BoutonDom", "BoutonExt", "BoutonHJOui", "BoutonHJNon"})
    EXPECT_FALSE(p().controle<QRadioButton>(radio)->isChecked()) << radio;
}

// Home or away, the offside style, the position, the name, the step
// buttons, the points, the board.
TEST_F(Saisie, TabOrderFollowsTheEntry) {
  ouvrir();
  // Walks the focus chain once around from BoutonDom, keeping each named widget that takes Tab
  // focus the first time it appears; widgets without a name drop out.
  QStringList ordre;
  QWidget* w = p().controle("BoutonDom");
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() &&
        !ordre.contains(w->objectName()))
      ordre << w->objectName();
    w = w->nextInFocusChain();
  } while (w != p().controle("BoutonDom"));
  // The pitch is not among them: a click reaches it, the board does by Tab.
  EXPECT_EQ(ordre, (QStringList{"BoutonDom",     "BoutonExt",  "BoutonHJOui", "BoutonHJNon",
                                "BoitePosition", "QNomJoueur", "JSuivant",    "BoutonPeno",
                                "BoutonSuite",   "JPrecedent", "QAvGB",       "QAvLB",
                                "QAvDF",         "QAvMT",      "QAvAV",       "BFin",
                                "BOui",          "BNon",       "BPrecedent",  "TableauEquipe"}));
}

TEST_F(Saisie, AnEntryStartsFromAClearedRecord) {
  ouvrir();
  // The record starts with the team's name and NbEffectif empty slots, each with Dispo 1; slot 20
  // and the penalty taker compare equal to a default footballer.
  const TEquipeMatch& e = saisie_->EquipeMatch();
  EXPECT_EQ(e.NomEquipe.texte(), equipe_.NomEquipe.texte());
  for (int i = 1; i <= NbEffectif; ++i) {
    EXPECT_TRUE(e.emplacement(i).Nom.vide());
    EXPECT_EQ(e.emplacement(i).Dispo, 1);
  }
  EXPECT_EQ(e.emplacement(20), TJoueur{});
  EXPECT_EQ(e.TireurPeno, TJoueur{});
}

// A name that looks like markup is still the name, every character shown.
TEST_F(Saisie, TheTeamNameIsShownAsWritten) {
  // The label must neither interpret the markup nor cut the text: its width holds the whole string
  // in its own font.
  equipe_.NomEquipe.fixer("<i>Zoviv</i> &amp; <b>Co</b>");
  ouvrir();
  const auto* nom = p().controle<QLabel>("NEq");
  EXPECT_EQ(nom->text(), "<i>Zoviv</i> &amp; <b>Co</b>");
  EXPECT_GE(nom->width(), nom->fontMetrics().horizontalAdvance(nom->text()));
}

// Covers "Suivant" on an empty slot, the order of the choice messages, an accepted offer, refusals
// that change nothing, the duplicate check and the way back.
TEST_F(Saisie, FootballerStepsCheckAndMove) {
  ouvrir();
  p().cliquer("JSuivant");
  EXPECT_EQ(plateforme_.messages, QStringList{Selectionnez});
  EXPECT_EQ(p().texte("NumJ"), "1");

  // No choice made: only the terrain message, and nothing is stored.
  plateforme_.messages.clear();
  // Two offers, one before any choice and one after home only: each brings one message, for the
  // first choice still missing.
  p().position("GB");
  offrir(1);
  p().cliquer("BoutonDom");
  offrir(1);
  EXPECT_EQ(plateforme_.messages,
            (QStringList{"Veuillez choisir le terrain... Domicile ou Exterieur",
                         "Veuillez choisir le style de jeu de l'équipe : avec ou sans Hors Jeu"}));
  // Neither refused offer stores anything or shows a level, and the choices stay open.
  EXPECT_TRUE(saisie_->EquipeMatch().emplacement(1).Nom.vide());
  EXPECT_EQ(p().texte("QNivM"), "");
  EXPECT_TRUE(p().visible("BoutonExt"));

  // The first footballer accepted leaves the choices open until "Penalty".
  plateforme_.messages.clear();
  p().cliquer("BoutonHJNon");
  offrir(1);
  EXPECT_TRUE(plateforme_.messages.isEmpty());
  EXPECT_EQ(p().texte("QNomJoueur"), "Jean-Pierre Bréval");
  // Level 6 is the goalkeeper's own, playing in his position.
  EXPECT_EQ(p().texte("QNivM"), "6");
  for (const char* radio : {"BoutonDom", "BoutonExt", "BoutonHJOui", "BoutonHJNon"})
    EXPECT_TRUE(p().visible(radio)) << radio;
  // The offside answer "Non" is stored as JoueHJ 0 as soon as it is given.
  EXPECT_EQ(saisie_->EquipeMatch().JoueHJ, 0);
  // The chosen button clicked again cannot be unchecked.
  p().cliquer("BoutonDom");
  p().cliquer("BoutonHJNon");
  EXPECT_TRUE(p().controle<QRadioButton>("BoutonDom")->isChecked());
  EXPECT_TRUE(p().controle<QRadioButton>("BoutonHJNon")->isChecked());

  p().cliquer("JSuivant");
  EXPECT_EQ(p().texte("NumJ"), "2");
  EXPECT_TRUE(p().visible("JPrecedent"));
  // Totals come in the order GB, LB, DF, MT, AV and count only slot 1 so far.
  EXPECT_EQ(p().totaux(), (QStringList{"6", "0", "0", "0", "0"}));
  EXPECT_EQ(p().texte("QNomJoueur"), "");
  EXPECT_EQ(p().texte("QNivM"), "");
  // The box keeps the last code, so the next footballer starts in the same position unless it is
  // changed.
  EXPECT_EQ(p().controle<QComboBox>("BoitePosition")->currentText(), "GB");

  // A refused footballer leaves the slot and the window as they were.
  p().position("LB");
  offrir(16);
  const TJoueur libero = saisie_->EquipeMatch().emplacement(2);
  EXPECT_EQ(libero.Nom.texte(), nomDuRang(16));
  // Row 7 is refused as unavailable for two matches and row 8 because only an LB may take the LB
  // position; slot 2, the name and the level keep row 16's values.
  offrir(7);
  offrir(8);
  EXPECT_EQ(plateforme_.messages, (QStringList{"Ce joueur est indisponible pendant 2 Matchs",
                                               "Seul un LB peut jouer à cette position"}));
  EXPECT_EQ(saisie_->EquipeMatch().emplacement(2), libero);
  EXPECT_EQ(p().texte("QNomJoueur"), "Xavier Rouquette");
  EXPECT_EQ(p().texte("QNivM"), "3");

  // The same footballer twice is caught by "Suivant".
  plateforme_.messages.clear();
  p().position("MT");
  // The goalkeeper, already in slot 1, is accepted into the field at level 5 as MT; only "Suivant"
  // checks for a duplicate, and it stays on slot 2.
  offrir(1);
  EXPECT_EQ(p().texte("QNivM"), "5");
  p().cliquer("JSuivant");
  EXPECT_EQ(plateforme_.messages, QStringList{"Ce joueur est déjà séléctionné dans vote équipe"});
  EXPECT_EQ(p().texte("NumJ"), "2");

  p().position("LB");
  offrir(16);
  p().cliquer("JSuivant");
  p().position("DF");
  offrir(4);
  p().cliquer("JSuivant");
  // Slot 2 at LB adds 3 and slot 3 at DF adds 5: GB 6, LB 3, DF 5.
  EXPECT_EQ(p().totaux(), (QStringList{"6", "3", "5", "0", "0"}));

  // Back to filled slots: their footballer, position and level.
  p().cliquer("JPrecedent");
  EXPECT_EQ(p().texte("NumJ"), "3");
  EXPECT_TRUE(p().visible("JPrecedent"));
  EXPECT_EQ(p().texte("QNomJoueur"), "Hervé Castagnède");
  // From slot 3 two more steps back reach slot 1, where "Précédent" is hidden and the slot's
  // footballer, level and code return.
  p().cliquer("JPrecedent");
  p().cliquer("JPrecedent");
  EXPECT_EQ(p().texte("NumJ"), "1");
  EXPECT_FALSE(p().visible("JPrecedent"));
  EXPECT_EQ(p().texte("QNomJoueur"), "Jean-Pierre Bréval");
  EXPECT_EQ(p().texte("QNivM"), "6");
  EXPECT_EQ(p().controle<QComboBox>("BoitePosition")->currentText(), "GB");
}

// A position that is no code can only come back with a restored entry (a
// file written elsewhere): "Suivant" still catches it.
TEST_F(Saisie, AnUnknownZoneIsCaughtByTheNextStep) {
  ouvrir();
  choisir(true, false);
  placer({1, "GB"});
  p().cliquer("JSuivant");
  placer({4, "DF"});
  EtatSaisie etat = saisie_->etat();
  // Lower-case "df" matches none of the five codes; restaurer puts it back into the window without
  // a check, and the level 5 is still shown.
  etat.equipe.emplacement(2).Pos.fixer("df");
  saisie_->restaurer(etat);
  EXPECT_EQ(p().texte("QNivM"), "5");
  p().cliquer("JSuivant");
  // "Suivant" refuses the slot and stays on it.
  EXPECT_EQ(plateforme_.messages, QStringList{"Cette zone n'existe pas."});
  EXPECT_EQ(p().texte("NumJ"), "2");
  // The slot with the unknown zone counts in no total: only the goalkeeper's 6 remains.
  EXPECT_EQ(p().totaux(), (QStringList{"6", "0", "0", "0", "0"}));
}

// Whatever is typed, the box holds one of the five codes or nothing, typed
// with the box focused and then left for the team sheet as a manager does.
TEST_F(Saisie, ThePositionBoxTurnsWhatIsTypedIntoACode) {
  ouvrir();
  choisir(true, false);
  zone_.activateWindow();
  // Focus only settles in an active window, so the area is activated and awaited before the box is
  // focused.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&zone_));
  auto* boite = p().controle<QComboBox>("BoitePosition");
  boite->setFocus();
  ASSERT_TRUE(boite->lineEdit()->hasFocus());
  // Every case here fits taking the last of the letters g, l, d, m and a typed, in either case:
  // "xm" and "gm" give MT, "dg" GB, "ma" AV, while "b", "x" and "é" give nothing.
  const std::pair<const char*, const char*> cas[] = {
      {"g", "GB"},    {"l", "LB"},  {"d", "DF"},  {"m", "MT"},  {"a", "AV"},  {"G", "GB"},
      {"gb", "GB"},   {"lb", "LB"}, {"df", "DF"}, {"mt", "MT"}, {"av", "AV"}, {"Av", "AV"},
      {"x", ""},      {"1", ""},    {"é", ""},    {"xm", "MT"}, {"gm", "MT"}, {"mtx", "MT"},
      {"gbgb", "GB"}, {" ", ""},    {"ma", "AV"}, {"dg", "GB"}, {"zzzz", ""}, {"b", ""}};
  for (const auto& [tape, code] : cas) {
    SCOPED_TRACE(tape);
    p().position(QString::fromUtf8(tape));
    EXPECT_EQ(boite->currentText(), QString::fromLatin1(code));
  }
  p().position("m");
  // Activating the sheet's sub-window takes focus from the box; the code it shows when left is the
  // one kept.
  zone_.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(feuille_->parentWidget()));
  ASSERT_FALSE(boite->lineEdit()->hasFocus());
  EXPECT_EQ(boite->currentText(), "MT");

  offrir(1);  // the goalkeeper, out of his position: one level lower
  EXPECT_TRUE(plateforme_.messages.isEmpty());
  EXPECT_EQ(p().texte("QNivM"), "5");
  // The slot stores the code from the box, not the footballer's usual position.
  EXPECT_EQ(saisie_->EquipeMatch().emplacement(1).Pos.texte(), "MT");
}

TEST_F(Saisie, FootballerElevenLeadsToPenalty) {
  ouvrir();
  choisir(true, false);
  composer(Standard);
  EXPECT_EQ(p().texte("NumJ"), "11");
  // On the last slot "Penalty" takes the place of "Suivant"; one step back swaps them again.
  EXPECT_FALSE(p().visible("JSuivant"));
  EXPECT_TRUE(p().visible("BoutonPeno"));
  p().cliquer("JPrecedent");
  EXPECT_EQ(p().texte("NumJ"), "10");
  EXPECT_TRUE(p().visible("JSuivant"));
  EXPECT_FALSE(p().visible("BoutonPeno"));
  p().cliquer("JSuivant");
  EXPECT_EQ(p().texte("QNomJoueur"), "Rémi Laurençon");
  // Standard's totals, unchanged by stepping back and forth.
  EXPECT_EQ(p().totaux(), (QStringList{"6", "3", "14", "15", "16"}));
}

TEST_F(Saisie, PenaltyRefusesAnEmptyElevenAndStopsAtTheFirstFailingCheck) {
  ouvrir();
  choisir(true, false);
  // Ten footballers, then "Suivant" to slot 11, which stays empty.
  composer({Standard.begin(), Standard.end() - 1});
  p().cliquer("JSuivant");
  p().cliquer("BoutonPeno");
  EXPECT_EQ(plateforme_.messages, QStringList{Selectionnez});

  // Two goalkeepers: the count check speaks.
  plateforme_.messages.clear();
  // Row 2 as GB makes two goalkeepers; the refusal keeps slot 11 and the position box in view.
  placer({2, "GB"});
  p().cliquer("BoutonPeno");
  EXPECT_EQ(plateforme_.messages,
            QStringList{"Ou vous n'avez pas de GB, ou vous en avez trop!!! Corrigez!"});
  EXPECT_EQ(p().texte("NumJ"), "11");
  // A refused "Penalty" leaves the footballer step as it was.
  EXPECT_TRUE(p().visible("BoutonPeno"));
  EXPECT_TRUE(p().visible("BoitePosition"));
}

TEST_F(Saisie, BalanceIsCheckedBeforeTheCount) {
  ouvrir();
  choisir(true, false);
  // Two GB as well, and DF 2 against MT 18.
  composer({{1, "GB"},
            {2, "GB"},
            {19, "DF"},
            {15, "DF"},
            {8, "MT"},
            {9, "MT"},
            {6, "MT"},
            {12, "AV"},
            {13, "AV"},
            {10, "AV"},
            {11, "MT"}});
  // Two goalkeepers would fail the count, yet only the balance message comes, so the balance is
  // checked first; the GB total of 10 shows row 2 adds 4 as GB.
  p().cliquer("BoutonPeno");
  EXPECT_EQ(plateforme_.messages, QStringList{Balance});
  EXPECT_EQ(p().totaux(), (QStringList{"10", "0", "2", "18", "16"}));
}

TEST_F(Saisie, ThePenaltyTakerIsTheFootballerNamed) {
  ouvrir();
  choisir(false, false);
  // Footballer 11 plays GB: the hidden position box holds "GB".
  std::vector<Place> places(Standard.begin() + 1, Standard.end());
  places.push_back({1, "GB"});
  composer(places);
  p().cliquer("BoutonPeno");
  ASSERT_TRUE(plateforme_.messages.isEmpty());
  // At the taker step the position, slot-number and level controls are hidden; the hidden
  // slot-number label reads 100 and the title becomes the taker's.
  for (const char* cache : {"Position", "BoitePosition", "NumJ", "Niveau", "QNivM", "BoutonPeno"})
    EXPECT_FALSE(p().visible(cache)) << cache;
  EXPECT_TRUE(p().visible("BoutonSuite"));
  EXPECT_TRUE(p().visible("JPrecedent"));
  EXPECT_EQ(p().texte("NumJ"), "100");
  EXPECT_EQ(p().texte("NomJoueur"), "Tireur de Penalty");
  EXPECT_EQ(p().texte("QNomJoueur"), "");

  p().cliquer("BoutonSuite");
  // Three tries at "Suite": an empty name, a footballer of the team outside the line-up, and row 2
  // offered from the sheet, also outside it; none sets the taker.
  p().taper("QNomJoueur", "Loïc Moreau");  // in the team, not in the line-up
  p().cliquer("BoutonSuite");
  offrir(2);  // him again, from the sheet
  p().cliquer("BoutonSuite");
  EXPECT_EQ(plateforme_.messages,
            (QStringList{"Veuillez entrer le nom du buteur.",
                         "Votre tireur de Pénalty n'est pas un joueur sélectionné",
                         "Votre tireur de Pénalty n'est pas un joueur sélectionné"}));
  // After the refusals the taker is still a default footballer.
  EXPECT_EQ(saisie_->EquipeMatch().TireurPeno, TJoueur{});

  // A forward picked in the sheet while footballer 11 is the goalkeeper.
  plateforme_.messages.clear();
  // Row 12 stands at index 7 of places, so he is slot 8 and the taker equals emplacement(8).
  offrir(12);
  EXPECT_TRUE(plateforme_.messages.isEmpty());
  EXPECT_EQ(p().texte("QNomJoueur"), "Benoît Charrier");
  p().cliquer("BoutonSuite");
  EXPECT_TRUE(plateforme_.messages.isEmpty());
  EXPECT_EQ(saisie_->EquipeMatch().TireurPeno, saisie_->EquipeMatch().emplacement(8));
  // An accepted taker opens the points panel and hides "Suite".
  EXPECT_TRUE(p().visible("PanneauAv"));
  EXPECT_FALSE(p().visible("BoutonSuite"));

  // Away: the panel opens on the hard-play question.
  EXPECT_EQ(p().texte("Choix"), "Jeu Dur");
  EXPECT_TRUE(p().visible("BOui"));
  EXPECT_TRUE(p().visible("BNon"));
  EXPECT_FALSE(p().visible("BFin"));
  EXPECT_FALSE(p().visible("PPtsAv"));

  // The sheet no longer reaches the entry.
  offrir(1);
  EXPECT_EQ(p().texte("QNomJoueur"), "Benoît Charrier");
  EXPECT_EQ(saisie_->EquipeMatch().TireurPeno.Nom.texte(), nomDuRang(12));
}

// Each question's allowance stands beside its edits, with the sum typed,
// before any "Fin"; the checks and their messages are the design's.
TEST_F(Saisie, EachPointsQuestionStatesItsAllowanceAndTheSumTyped) {
  ouvrir();
  choisir(true, false);
  composer(Standard);
  p().cliquer("BoutonPeno");
  p().taper("QNomJoueur", "Karim Belkacem");
  p().cliquer("BoutonSuite");
  // The allowance label comes with the home-advantage question, which takes exactly 6 points.
  EXPECT_TRUE(p().visible("Allocation"));
  EXPECT_EQ(p().texte("Allocation"), "6 points exactement");
  EXPECT_EQ(p().texte("SommeAv"), "Total : 0");
  p().taper("QAvDF", "3");
  p().taper("QAvMT", "2");
  EXPECT_EQ(p().texte("SommeAv"), "Total : 5");
  // A value that is not a number turns the sum into "?".
  p().taper("QAvAV", "x");
  EXPECT_EQ(p().texte("SommeAv"), "Total : ?");
  // points() answers the open question with five values in the order GB, LB, DF, MT, AV; the empty
  // strings go to the hidden GB and LB edits.
  p().points({"", "", "2", "2", "2"});

  // After the home answer the hard-play question waits for yes or no, and the allowance stays
  // hidden until "Oui".
  EXPECT_FALSE(p().visible("Allocation")) << "asked, not yet opened";
  p().cliquer("BOui");
  // Hard play takes up to 10 points, not an exact count.
  EXPECT_EQ(p().texte("Allocation"), "10 points au plus");
  p().taper("QAvGB", "4");
  EXPECT_EQ(p().texte("SommeAv"), "Total : 4");
  p().points({"0", "0", "0", "0", "0"});

  // The example team has 9 motivation points: at most 7.
  p().cliquer("BOui");
  // With 9 motivation points in the record, the allowance reads 7.
  EXPECT_EQ(p().texte("Allocation"), "7 points au plus");
  EXPECT_TRUE(plateforme_.messages.isEmpty());
}

TEST_F(Saisie, HomeMatchThroughTheThreeQuestionsToTheFile) {
  DossierTemporaire dossier;
  ouvrir();
  choisir(true, false);
  composer(Standard);
  p().cliquer("BoutonPeno");
  // Row 13 is the tenth in Standard, so the typed taker equals slot 10.
  p().taper("QNomJoueur", "Karim Belkacem");  // typed, not picked
  p().cliquer("BoutonSuite");
  EXPECT_EQ(saisie_->EquipeMatch().TireurPeno, saisie_->EquipeMatch().emplacement(10));

  // At home the first question is the home advantage, its edits open at once with "Fin".
  EXPECT_EQ(p().texte("Choix"), "Avantage Domicile");
  EXPECT_TRUE(p().visible("PPtsAv"));
  EXPECT_TRUE(p().visible("BFin"));
  EXPECT_FALSE(p().visible("BOui"));
  EXPECT_FALSE(p().visible("BNon"));
  // Home advantage has no GB or LB edit; both read 0.
  for (const char* cache : {"QAvGB", "QAvLB", "NAvGB", "NAvLB"})
    EXPECT_FALSE(p().visible(cache)) << cache;
  EXPECT_EQ(p().texte("QAvGB"), "0");
  EXPECT_EQ(p().texte("QAvLB"), "0");

  const QStringList avant{"6", "3", "14", "15", "16"};
  // Three refused answers: 3+2+2 is 7, over the 6; "abc" goes to the platform's error list, not to
  // the messages; 7, -1 and 0 sum to 6, so only the negative value refuses the third.
  p().points({"", "", "3", "2", "2"});
  p().points({"", "", "2", "abc", "2"});
  p().points({"", "", "7", "-1", "0"});
  EXPECT_EQ(plateforme_.messages, (QStringList{"Vous n'avez que 6 Points à attribuer",
                                               "Les points ne peuvent pas être négatifs"}));
  EXPECT_EQ(plateforme_.erreurs, QStringList{"'abc' n'est pas une valeur entière correcte."});
  // A refused answer changes neither the totals nor the question.
  EXPECT_EQ(p().totaux(), avant);
  EXPECT_EQ(p().texte("Choix"), "Avantage Domicile");

  plateforme_.messages.clear();
  p().points({"", "", "2", "2", "2"});
  EXPECT_TRUE(plateforme_.messages.isEmpty());
  // Each accepted point adds one to its total: DF 14+2, MT 15+2, AV 16+2; the hard-play question
  // follows.
  EXPECT_EQ(p().totaux(), (QStringList{"6", "3", "16", "17", "18"}));
  EXPECT_EQ(p().texte("Choix"), "Jeu Dur");
  EXPECT_FALSE(p().visible("PPtsAv"));
  EXPECT_FALSE(p().visible("BFin"));
  EXPECT_TRUE(p().visible("BOui"));

  p().cliquer("BOui");
  for (const char* ouvert : {"QAvGB", "QAvLB", "QAvDF", "QAvMT", "QAvAV", "NAvGB", "BFin"})
    EXPECT_TRUE(p().visible(ouvert)) << ouvert;
  // An odd 3 in GB is refused, as each level there costs two hard-play points, and 10 in GB is
  // over the limit; the accepted answer raises GB by 4/2 = 2 to 8 and DF by 6 to 22.
  p().points({"3", "0", "6", "0", "0"});
  p().points({"10", "0", "0", "0", "0"});
  p().points({"4", "0", "6", "0", "0"});
  EXPECT_EQ(plateforme_.messages,
            (QStringList{"Il faut 2 pts de JD pour augmenter GB ou LB de 1 niveau",
                         "GB et LB ne peuvent être augmentée au-delà de 10 points"}));
  EXPECT_EQ(p().totaux(), (QStringList{"8", "3", "22", "17", "18"}));
  // With motivation points in the record, the accepted hard-play answer leads to their question.
  EXPECT_EQ(p().texte("Choix"), "Points de Motivation");

  // 9 motivation points in the record, so at most 7.
  plateforme_.messages.clear();
  p().cliquer("BOui");
  // 4+2+2 is 8, one over the 7 allowed, so nothing is saved yet.
  p().points({"", "", "4", "2", "2"});
  EXPECT_EQ(plateforme_.messages, QStringList{"Vous n'avez que 7 points à attribuer"});
  EXPECT_TRUE(plateforme_.demandesSauvegarde.empty());

  const QString chemin = QString::fromStdString(dossier / "j12.ord");
  // A queued path is the save dialog's answer; the accepted motivation answer asks for it once.
  plateforme_.sauvegardes.push_back(chemin);
  p().points({"", "", "3", "2", "2"});
  ASSERT_EQ(plateforme_.demandesSauvegarde.size(), 1u);
  // The filter and default suffix given to the save dialog.
  EXPECT_EQ(plateforme_.demandesSauvegarde[0].filtre, "Fichier d'ordres (*.ord)|*.ord");
  EXPECT_EQ(plateforme_.demandesSauvegarde[0].dossierOuSuffixe, "ord");
  // The single message is still the one from the refused motivation answer.
  EXPECT_EQ(plateforme_.messages.size(), 1);  // no message confirms the saving
  // Deletes the windows the save closed; both entry and sheet are gone.
  test::supprimerFermees();
  EXPECT_TRUE(saisie_.isNull());
  EXPECT_TRUE(feuille_.isNull());

  TEquipeMatch lu;
  LitEquipeMatch(chemin.toStdString(), lu);
  EXPECT_EQ(lu.AvDom, (Points{0, 0, 2, 2, 2}));
  EXPECT_EQ(lu.AvJD, (Points{4, 0, 6, 0, 0}));
  EXPECT_EQ(lu.AvMot, (Points{0, 0, 3, 2, 2}));
  EXPECT_EQ(lu.JoueHJ, 0);
  EXPECT_EQ(lu.TireurPeno, lu.emplacement(10));
  EXPECT_EQ(lu.emplacement(3).Pos.texte(), "DF");
  // Slot 3 is stored at the footballer's level of 5; the points go only to the three arrays.
  EXPECT_EQ(lu.emplacement(3).Niv, 5);
}

TEST_F(Saisie, OffsideTrapAwayWithoutMotivationPoints) {
  DossierTemporaire dossier;
  ouvrir(0);
  choisir(false, true);
  p().position("LB");
  // With the offside trap chosen, an LB is refused at once; the choices stay open.
  offrir(16);
  EXPECT_EQ(plateforme_.messages, QStringList{"Vous jouez HJ, il n'y a pas de LB"});
  EXPECT_EQ(saisie_->EquipeMatch().JoueHJ, 1);
  EXPECT_TRUE(p().visible("BoutonHJNon"));
  EXPECT_TRUE(p().visible("BoutonDom"));

  plateforme_.messages.clear();
  std::vector<Place> places = Standard;
  // Row 15 as DF replaces the sweeper in slot 2.
  places[1] = {15, "DF"};
  jusquAuxPoints(false, true, places);
  ASSERT_TRUE(plateforme_.messages.isEmpty());
  p().cliquer("BOui");
  // Points in LB are refused under the offside trap, even written "00".
  p().points({"0", "2", "0", "0", "0"});
  p().points({"0", "00", "2", "0", "0"});
  EXPECT_EQ(plateforme_.messages,
            (QStringList{"Vous jouez HJ, il ne peut pas y avoir de points en LB",
                         "Vous jouez HJ, il ne peut pas y avoir de points en LB"}));

  // No motivation points: the hard-play answer leads straight to the save.
  const QString chemin = QString::fromStdString(dossier / "hj.ord");
  plateforme_.sauvegardes.push_back(chemin);
  // With PM 0 no motivation question follows; this hard-play answer saves at once.
  p().points({"2", "0", "2", "2", "2"});
  test::supprimerFermees();
  EXPECT_TRUE(saisie_.isNull());
  TEquipeMatch lu;
  LitEquipeMatch(chemin.toStdString(), lu);
  EXPECT_EQ(lu.JoueHJ, 1);
  EXPECT_EQ(lu.AvDom, Points{});
  EXPECT_EQ(lu.AvMot, Points{});
  // Only the hard-play points are written; home advantage does not apply away.
  EXPECT_EQ(lu.AvJD, (Points{2, 0, 2, 2, 2}));
}

TEST_F(Saisie, AnsweringAgainReplacesThePointsInTheTotals) {
  DossierTemporaire dossier;
  ouvrir();
  // GB 6, LB 5, DF 6, MT 7, AV 10: within the balance until the points come.
  jusquAuxPoints(true, false,
                 {{1, "GB"},
                  {3, "LB"},
                  {15, "DF"},
                  {19, "DF"},
                  {5, "DF"},
                  {17, "MT"},
                  {11, "MT"},
                  {16, "MT"},
                  {18, "AV"},
                  {2, "AV"},
                  {10, "AV"}});
  ASSERT_TRUE(plateforme_.messages.isEmpty());
  EXPECT_EQ(p().totaux(), (QStringList{"6", "5", "6", "7", "10"}));
  // Home advantage gives AV 16, then hard play adds 4 for 20; neither answer brings the balance
  // message.
  p().points({"", "", "0", "0", "6"});
  p().cliquer("BOui");
  p().points({"0", "0", "0", "0", "4"});
  EXPECT_EQ(p().totaux(), (QStringList{"6", "5", "6", "7", "20"}));

  // AV 20 is more than three times DF 6: the motivation question comes back.
  p().cliquer("BOui");
  // With DF 6, AV 20 fails the balance; the motivation answer is refused, yet the totals show it
  // (MT 8) and the question stays.
  p().points({"", "", "0", "1", "0"});
  EXPECT_EQ(plateforme_.messages, QStringList{Balance});
  EXPECT_EQ(p().texte("Choix"), "Points de Motivation");
  EXPECT_EQ(p().totaux(), (QStringList{"6", "5", "6", "8", "20"}));

  p().cliquer("BOui");
  // A new answer replaces the earlier one: MT back to 7 and AV 21, refused again.
  p().points({"", "", "0", "0", "1"});
  EXPECT_EQ(p().totaux(), (QStringList{"6", "5", "6", "7", "21"}));
  // "Non" drops the motivation points, leaving AV 20 against DF 6, refused a third time and not
  // saved.
  p().cliquer("BNon");
  EXPECT_EQ(plateforme_.messages, (QStringList{Balance, Balance, Balance}));
  EXPECT_EQ(p().totaux(), (QStringList{"6", "5", "6", "7", "20"}));
  EXPECT_TRUE(plateforme_.demandesSauvegarde.empty());

  const QString chemin = QString::fromStdString(dossier / "j.ord");
  plateforme_.sauvegardes.push_back(chemin);
  p().cliquer("BOui");
  // DF 6+2 is 8, which lets AV 20 pass, and the save goes ahead.
  p().points({"", "", "2", "0", "0"});
  test::supprimerFermees();
  EXPECT_TRUE(saisie_.isNull());
  TEquipeMatch lu;
  LitEquipeMatch(chemin.toStdString(), lu);
  EXPECT_EQ(lu.AvDom, (Points{0, 0, 0, 0, 6}));
  EXPECT_EQ(lu.AvJD, (Points{0, 0, 0, 0, 4}));
  EXPECT_EQ(lu.AvMot, (Points{0, 0, 2, 0, 0}));
}

// Escape in the save dialog: both windows stay at the last question, and
// answering it again asks again. The file is the one saved without a cancel.
TEST_F(Saisie, ACancelledSaveKeepsBothWindowsAtTheLastQuestion) {
  DossierTemporaire dossier;
  // Opens an entry with 9 points, answers home advantage, declines hard play and accepts
  // motivation, leaving the motivation edits open.
  const auto jusquALaMotivation = [this] {
    ouvrir(9);
    jusquAuxPoints(true, false, Standard);
    p().points({"", "", "2", "2", "2"});
    p().cliquer("BNon");
    p().cliquer("BOui");
  };
  const std::string direct = dossier / "direct.ord";
  jusquALaMotivation();
  // First run: an answer is queued, so the save completes.
  plateforme_.sauvegardes.push_back(QString::fromStdString(direct));
  p().points({"", "", "3", "2", "2"});
  test::supprimerFermees();
  ASSERT_TRUE(saisie_.isNull());

  jusquALaMotivation();
  // With nothing queued the dialog counts as cancelled; each run has asked once.
  p().points({"", "", "3", "2", "2"});  // cancelled: no answer queued
  EXPECT_EQ(plateforme_.demandesSauvegarde.size(), 2u);
  test::supprimerFermees();
  ASSERT_FALSE(saisie_.isNull());
  EXPECT_FALSE(feuille_.isNull());
  EXPECT_EQ(p().texte("Choix"), "Points de Motivation");
  EXPECT_TRUE(p().visible("BFin"));
  EXPECT_TRUE(p().visible("PPtsAv"));
  // The totals still hold the answers: DF 14+2+3, MT 15+2+2, AV 16+2+2.
  EXPECT_EQ(p().totaux(), (QStringList{"6", "3", "19", "19", "20"}));

  p().points({"", "", "3", "2", "2"});  // asked again, cancelled again
  EXPECT_EQ(plateforme_.demandesSauvegarde.size(), 3u);
  const std::string apres = dossier / "apres.ord";
  plateforme_.sauvegardes.push_back(QString::fromStdString(apres));
  p().points({"", "", "3", "2", "2"});
  test::supprimerFermees();
  EXPECT_TRUE(saisie_.isNull());
  EXPECT_TRUE(feuille_.isNull());
  // The file written after two cancels is byte for byte the one written straight away, and no
  // message came in either run.
  EXPECT_EQ(test::lireFichier(apres), test::lireFichier(direct));
  EXPECT_TRUE(plateforme_.messages.isEmpty()) << plateforme_.messages.join('\n').toStdString();
}

// A "Non" that leads to the save: cancelled, the question is there again.
TEST_F(Saisie, ACancelledSaveAfterNonAsksTheQuestionAgain) {
  ouvrir(0);
  jusquAuxPoints(false, false, Standard);
  // With no motivation points, "Non" to hard play goes straight to the save, which nothing
  // answers.
  p().cliquer("BNon");
  EXPECT_EQ(plateforme_.demandesSauvegarde.size(), 1u);
  test::supprimerFermees();
  ASSERT_FALSE(saisie_.isNull());
  EXPECT_EQ(p().texte("Choix"), "Jeu Dur");
  EXPECT_TRUE(p().visible("BOui"));
  EXPECT_TRUE(p().visible("BNon"));
  p().cliquer("BNon");
  // The second "Non" asks for the save again and the entry stays open.
  EXPECT_EQ(plateforme_.demandesSauvegarde.size(), 2u);
  EXPECT_FALSE(saisie_.isNull());
}

TEST_F(Saisie, OrdersSavedIntoADeepFolderGoToTheNameChosen) {
  DossierTemporaire dossier;
  std::filesystem::path profond = dossier.chemin();
  while (profond.string().size() < 300) profond /= std::string(60, 'd');
  std::filesystem::create_directories(profond);
  const std::string chemin = (profond / "j12.ord").string();
  ouvrir(0);
  jusquAuxPoints(false, false, Standard);
  plateforme_.sauvegardes.push_back(QString::fromStdString(chemin));
  p().cliquer("BNon");
  EXPECT_TRUE(plateforme_.erreurs.isEmpty());
  // Taille is the size of a written orders file, so the file was written whole.
  EXPECT_EQ(std::filesystem::file_size(chemin), TEquipeMatch::Taille);
}

TEST_F(Saisie, AFailedWriteKeepsTheWindowsOpenAtTheLastQuestion) {
  DossierTemporaire dossier;
  ouvrir(0);
  jusquAuxPoints(false, false, Standard);

  // A path under /sys cannot be written; the failure comes through the platform's error list.
  plateforme_.sauvegardes.push_back(QStringLiteral("/sys/j12.ord"));
  p().cliquer("BOui");
  p().points({"2", "0", "0", "0", "0"});
  EXPECT_EQ(plateforme_.erreurs, QStringList{"Accès au fichier refusé."});
  test::supprimerFermees();
  ASSERT_FALSE(saisie_.isNull());
  EXPECT_FALSE(feuille_.isNull());
  EXPECT_EQ(p().texte("Choix"), "Jeu Dur");
  EXPECT_TRUE(p().visible("BFin"));
  // The totals keep the answer: 2 hard-play points in GB raise it one level, 6 to 7.
  EXPECT_EQ(p().totaux(), (QStringList{"7", "3", "14", "15", "16"}));

  // Answering again saves.
  const std::string chemin = dossier / "j12.ord";
  plateforme_.sauvegardes.push_back(QString::fromStdString(chemin));
  p().points({"2", "0", "0", "0", "0"});
  test::supprimerFermees();
  EXPECT_TRUE(saisie_.isNull());
  EXPECT_TRUE(feuille_.isNull());
  TEquipeMatch lu;
  LitEquipeMatch(chemin, lu);
  EXPECT_EQ(lu.AvJD, (Points{2, 0, 0, 0, 0}));
}

TEST_F(Saisie, AFileThatCannotBeWrittenKeepsTheEarlierFile) {
  DossierTemporaire dossier;
  const std::string chemin = dossier / "j12.ord";
  // An earlier file of known content sits at the chosen path.
  const std::vector<unsigned char> ancien(12092, 0x42);
  test::ecrireFichier(chemin, ancien);
  ouvrir(0);
  jusquAuxPoints(false, false, Standard);

  test::FichierFige fige(chemin);
  // The test needs a file system that can mark the file immutable, and asserts it.
  ASSERT_TRUE(fige.fige()) << "this file system cannot make a file immutable";
  plateforme_.sauvegardes.push_back(QString::fromStdString(chemin));
  p().cliquer("BNon");
  EXPECT_EQ(plateforme_.erreurs, QStringList{"Accès au fichier refusé."});
  // The failed save leaves the earlier bytes in place, and both windows stay open.
  EXPECT_EQ(test::lireFichier(chemin), ancien);
  test::supprimerFermees();
  EXPECT_FALSE(saisie_.isNull());
  EXPECT_FALSE(feuille_.isNull());
}

TEST_F(Saisie, TwoEntriesKeepTheirOwnRecordAndSheet) {
  DossierTemporaire dossier;
  // The first entry has 9 motivation points; its ten footballers are placed and it moves to slot
  // 11 before the second opens with 0.
  TSaisieMatch* premiere = ouvrir(9);
  QPointer<QWidget> feuillePremiere = feuille_;
  choisir(true, false, premiere);
  composer({Standard.begin(), Standard.end() - 1}, premiere);
  p(premiere).cliquer("JSuivant");

  TSaisieMatch* seconde = ouvrir(0);
  QPointer<QWidget> feuilleSeconde = feuille_;
  // Each entry keeps the sheet it was opened with, though feuille_ now tracks the second.
  EXPECT_EQ(premiere->feuille(), feuillePremiere.data());
  EXPECT_EQ(seconde->feuille(), feuilleSeconde.data());
  EXPECT_EQ(seconde->cheminEquipe(), "/equipes/zoviv.zbki");
  EXPECT_TRUE(seconde->EquipeMatch().emplacement(1).Nom.vide());

  // The first entry keeps the motivation points (9) of its own record.
  placer(Standard.back(), premiere);
  // Row 10 lands in slot 11 of the first entry only.
  EXPECT_EQ(premiere->EquipeMatch().emplacement(11).Nom.texte(), nomDuRang(10));
  p(premiere).cliquer("BoutonPeno");
  p(premiere).taper("QNomJoueur", "Benoît Charrier");
  p(premiere).cliquer("BoutonSuite");
  p(premiere).points({"", "", "2", "2", "2"});
  // With its own 9 points, "Non" to hard play leads the first entry to the motivation question,
  // not to the save.
  p(premiere).cliquer("BNon");
  EXPECT_EQ(p(premiere).texte("Choix"), "Points de Motivation");

  plateforme_.sauvegardes.push_back(QString::fromStdString(dossier / "a.ord"));
  // This "Non" saves; only the first sheet closes, while saisie_ still tracks the second entry,
  // whose record is untouched.
  p(premiere).cliquer("BNon");
  test::supprimerFermees();
  EXPECT_TRUE(feuillePremiere.isNull());
  EXPECT_FALSE(feuilleSeconde.isNull());
  EXPECT_FALSE(saisie_.isNull());
  EXPECT_TRUE(seconde->EquipeMatch().emplacement(1).Nom.vide());
  EXPECT_EQ(seconde->EquipeMatch().AvDom, Points{});
}

TEST_F(Saisie, TheSaveProposesADatedNameBesideTheTeamFileThenOffersToSendTheOrders) {
  struct Cas {
    std::deque<int> reponses;
    bool envoye;
  };
  // Two runs: no queued answer to the e-mail question, where "Non" is the default, and an answer
  // of mrOui, which launches the mail.
  for (const Cas& c : {Cas{{}, false}, Cas{{mrOui}, true}}) {
    // Each run gets fresh settings, launcher and folder, and the platform's lists are cleared.
    test::ReglagesTemporaires reglages;
    test::LanceurTest lanceur;
    DossierTemporaire dossier;
    plateforme_.demandesSauvegarde.clear();
    plateforme_.questions.clear();
    // The date is read before and after the save, so the check holds if the day changes in
    // between.
    const QDate avant = QDate::currentDate();
    ouvrir(0);
    jusquAuxPoints(false, false, Standard);
    const QString chemin = QString::fromStdString(dossier / "j12.ord");
    plateforme_.sauvegardes.push_back(chemin);
    plateforme_.reponses = c.reponses;
    plateforme_.textes = {QStringLiteral("mj@exemple.fr")};
    p().cliquer("BNon");
    ASSERT_EQ(plateforme_.demandesSauvegarde.size(), 1u);
    const auto propose = [](const QDate& jour) {
      // Beside "/equipes/zoviv.zbki", with the drive of the day on Windows.
      return QFileInfo(QStringLiteral("/equipes/zoviv-%1.ord").arg(jour.toString(Qt::ISODate)))
          .absoluteFilePath();
    };
    EXPECT_TRUE(plateforme_.demandesSauvegarde[0].nomPropose == propose(avant) ||
                plateforme_.demandesSauvegarde[0].nomPropose == propose(QDate::currentDate()))
        << plateforme_.demandesSauvegarde[0].nomPropose.toStdString();
    EXPECT_EQ(plateforme_.questions, QStringList{"Envoyer ces ordres par e-mail ?"});
    // The saved file becomes the only recent file.
    EXPECT_EQ(fichiersRecents(), QStringList{chemin});
    EXPECT_EQ(std::filesystem::file_size(chemin.toStdString()), TEquipeMatch::Taille);
    if (c.envoye) {
      ASSERT_EQ(lanceur.lancements.size(), 1u);
      // The launch gets the subject built from the team's converted name, the file to attach and
      // the address typed in answer.
      EXPECT_EQ(lanceur.lancements[0].second,
                (QStringList{"--subject", "Ordres " + depuis1252(equipe_.NomEquipe.texte()),
                             "--attach", chemin, "mj@exemple.fr"}));
    } else {
      EXPECT_TRUE(lanceur.lancements.empty()) << "\"Non\" is the default answer";
    }
    test::supprimerFermees();
    EXPECT_TRUE(saisie_.isNull());
  }
}

namespace {

// The line-up board of the driven entry.
QTableWidget* tableau(const Pilote& p) {
  return p.controle<QTableWidget>("TableauEquipe");
}
// The texts of row r's four columns.
QStringList ligne(const Pilote& p, int r) {
  QStringList l;
  for (int c = 0; c < 4; ++c) l << tableau(p)->item(r, c)->text();
  return l;
}
// Clicks the centre of the name cell in column 2 on the viewport, as a mouse would, so the board's
// own handling runs.
void cliquerLigne(const Pilote& p, int r) {
  QTableWidget* t = tableau(p);
  const QRect zone = t->visualRect(t->model()->index(r, 2));
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, zone.center());
}
// One key event per character with no key code, so the line edit reacts as to typing, completion
// included.
void taperDans(QWidget* w, const QString& texte) {
  for (const QChar c : texte) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), {});
}

}  // namespace

// The board shows the slots as they are filled, and reaches them: back
// freely, forward over filled slots that pass the check of "Suivant".
TEST_F(Saisie, TheLineUpBoardShowsAndReachesTheSlots) {
  ouvrir();
  choisir(true, false);
  composer({Standard.begin(), Standard.begin() + 4});
  // Row r shows slot r+1: number, code, name and level; an empty slot shows its number alone.
  EXPECT_EQ(ligne(p(), 0), (QStringList{"1", "GB", "Jean-Pierre Bréval", "6"}));
  EXPECT_EQ(ligne(p(), 3), (QStringList{"4", "DF", "Hervé Castagnède", "5"}));
  EXPECT_EQ(ligne(p(), 4), (QStringList{"5", "", "", ""}));
  // Row 11 is the taker's, captioned "Pen.".
  EXPECT_EQ(tableau(p())->item(11, 0)->text(), "Pen.");
  // The current slot, 4, is the board's current row 3, its name in bold.
  EXPECT_EQ(tableau(p())->currentRow(), 3);
  EXPECT_TRUE(tableau(p())->item(3, 2)->font().bold());
  EXPECT_FALSE(tableau(p())->item(0, 2)->font().bold());

  // Back by the mouse, forward by the keyboard over filled slots.
  cliquerLigne(p(), 0);
  EXPECT_EQ(p().texte("NumJ"), "1");
  EXPECT_EQ(p().texte("QNomJoueur"), "Jean-Pierre Bréval");
  EXPECT_FALSE(p().visible("JPrecedent"));
  // Two Down keys from row 0 reach slot 3, each filled slot passing the check.
  QTest::keyClick(tableau(p()), Qt::Key_Down);
  QTest::keyClick(tableau(p()), Qt::Key_Down);
  EXPECT_EQ(p().texte("NumJ"), "3");
  EXPECT_TRUE(plateforme_.messages.isEmpty());

  // Forward past the last filled slot: it stops at the first empty one.
  cliquerLigne(p(), 8);
  EXPECT_EQ(p().texte("NumJ"), "5");
  EXPECT_EQ(plateforme_.messages, QStringList{Selectionnez});
  EXPECT_EQ(tableau(p())->currentRow(), 4);

  // A slot the check refuses stops the way forward there.
  plateforme_.messages.clear();
  cliquerLigne(p(), 2);
  // The goalkeeper offered on slot 3: the name field shows him, while the slot, its board row and
  // the totals (DF 10, two slots at 5) keep the earlier footballer.
  placer({1, "DF"});  // the goalkeeper again: shown, never placed twice
  EXPECT_EQ(p().texte("QNomJoueur"), "Jean-Pierre Bréval");
  EXPECT_EQ(ligne(p(), 2), (QStringList{"3", "DF", "Stéphane Lefèvre", "5"}));
  EXPECT_EQ(p().totaux(), (QStringList{"6", "3", "10", "0", "0"}));
  // The way to row 4 passes through slot 3, whose duplicate stops it there.
  cliquerLigne(p(), 4);
  EXPECT_EQ(plateforme_.messages, QStringList{"Ce joueur est déjà séléctionné dans vote équipe"});
  EXPECT_EQ(p().texte("NumJ"), "3");
}

// "Précédent" from the penalty step and from the questions, the taker's row,
// and a row chosen from the questions: the points answered are asked again.
TEST_F(Saisie, TheWayBackFromTheTakerAndTheQuestions) {
  ouvrir();
  jusquAuxPoints(true, false, Standard);
  p().points({"", "", "2", "2", "2"});
  ASSERT_EQ(p().texte("Choix"), "Jeu Dur");
  EXPECT_EQ(saisie_->etat().equipe.AvDom, (Points{0, 0, 2, 2, 2}));
  EXPECT_TRUE(p().visible("BPrecedent"));

  // The questions panel's "Précédent" returns to the taker step and clears the home-advantage
  // points from the record and the totals.
  p().cliquer("BPrecedent");
  EXPECT_EQ(saisie_->etat().etape, EtapeSaisie::Tireur);
  EXPECT_EQ(saisie_->etat().equipe.AvDom, Points{});
  EXPECT_EQ(p().totaux(), (QStringList{"6", "3", "14", "15", "16"}));
  EXPECT_FALSE(p().visible("PanneauAv"));
  EXPECT_EQ(p().texte("QNomJoueur"), "Jean-Pierre Bréval");
  // The choices stay shut while the taker is named.
  EXPECT_FALSE(p().visible("BoutonExt"));

  // One more step back reaches slot 11 and opens the choices again.
  p().cliquer("JPrecedent");
  EXPECT_EQ(p().texte("NumJ"), "11");
  EXPECT_TRUE(p().visible("BoutonPeno"));
  EXPECT_TRUE(p().visible("BoutonExt"));
  EXPECT_EQ(p().texte("QNomJoueur"), "Rémi Laurençon");

  // The taker's row is "Penalty"; from there, "Suite" asks from the first
  // question again.
  cliquerLigne(p(), 11);
  ASSERT_EQ(saisie_->etat().etape, EtapeSaisie::Tireur);
  p().cliquer("BoutonSuite");
  EXPECT_EQ(p().texte("Choix"), "Avantage Domicile");
  p().points({"", "", "2", "2", "2"});

  // A row chosen from the questions.
  cliquerLigne(p(), 4);
  // Choosing row 4 from the questions returns to the footballer step at slot 5 and clears the
  // answered points.
  EXPECT_EQ(saisie_->etat().etape, EtapeSaisie::Joueurs);
  EXPECT_EQ(p().texte("NumJ"), "5");
  EXPECT_EQ(saisie_->etat().equipe.AvDom, Points{});
  EXPECT_TRUE(plateforme_.messages.isEmpty()) << plateforme_.messages.join('\n').toStdString();
}

// The choices change until "Penalty"; the offside trap only when every
// footballer placed still passes the offer check.
TEST_F(Saisie, ChangingTheChoicesRechecksTheFootballersPlaced) {
  ouvrir();
  choisir(true, false);
  composer({Standard.begin(), Standard.begin() + 3});  // a sweeper in slot 2
  const EtatSaisie avant = saisie_->etat();

  // The offside trap with Standard's sweeper in slot 2 is refused; the whole state and the radio
  // buttons stay as before.
  p().cliquer("BoutonHJOui");
  EXPECT_EQ(plateforme_.messages, QStringList{"Vous jouez HJ, il n'y a pas de LB"});
  EXPECT_EQ(saisie_->etat(), avant);
  EXPECT_TRUE(p().controle<QRadioButton>("BoutonHJNon")->isChecked());
  EXPECT_FALSE(p().controle<QRadioButton>("BoutonHJOui")->isChecked());

  // Home or away changes freely.
  plateforme_.messages.clear();
  // Home or away is not checked against the footballers placed.
  p().cliquer("BoutonExt");
  EXPECT_TRUE(saisie_->etat().choix.exterieur);
  EXPECT_FALSE(saisie_->etat().choix.domicile);

  // The sweeper replaced: the offside trap is taken.
  cliquerLigne(p(), 1);
  // Slot 2 is reached from the board and given row 15 as DF; no LB remains, so the trap is
  // accepted and stored as JoueHJ 1.
  placer({15, "DF"});
  p().cliquer("BoutonHJOui");
  EXPECT_TRUE(plateforme_.messages.isEmpty());
  EXPECT_TRUE(saisie_->etat().choix.hjOui);
  EXPECT_EQ(saisie_->EquipeMatch().JoueHJ, 1);
}

// The name field knows its own team: completion without regard to case or
// accents, the team file's spelling stored, Enter offering as a double-click.
TEST_F(Saisie, TheNameFieldCompletesAndEnterOffers) {
  ouvrir();
  choisir(true, false);
  auto* nom = p().controle<QLineEdit>("QNomJoueur");
  // Typed text, then what the field shows: a partial name completes whatever its case or accents;
  // "zid" matches no one and stays as typed.
  const std::pair<const char*, const char*> cas[] = {{"jea", "Jean-Pierre Bréval"},
                                                     {"JEAN-PIERRE BRE", "Jean-Pierre Bréval"},
                                                     {"herve", "Hervé Castagnède"},
                                                     {"HERVÉ C", "Hervé Castagnède"},
                                                     {"st", "Stéphane Lefèvre"},
                                                     {"se", "Sébastien Maurel"},
                                                     {"loic", "Loïc Moreau"},
                                                     {"nicolas tet", "Nicolas Têtu"},
                                                     {"gael le", "Gaël Le Goff"},
                                                     {"zid", "zid"},
                                                     {"Rémi Laurençon", "Rémi Laurençon"}};
  for (const auto& [tape, montre] : cas) {
    SCOPED_TRACE(tape);
    nom->clear();
    taperDans(nom, QString::fromUtf8(tape));
    EXPECT_EQ(nom->text(), QString::fromUtf8(montre));
  }
  // Backspace takes the completion away, not what was typed.
  nom->clear();
  taperDans(nom, "jea");
  // After Backspace the typed part takes the team's spelling, "Jea".
  QTest::keyClick(nom, Qt::Key_Backspace);
  EXPECT_EQ(nom->text(), "Jea");

  // Enter: unknown, refused, then accepted and on to the next slot.
  p().position("d");
  p().taper("QNomJoueur", "Zidane");
  // Enter with a name outside the team names it in the message; with an unavailable footballer it
  // refuses as an offer would, and slot 1 stays empty.
  QTest::keyClick(nom, Qt::Key_Return);
  EXPECT_EQ(plateforme_.messages, QStringList{"Joueur inconnu dans l'équipe : Zidane"});
  p().taper("QNomJoueur", "frederic");
  QTest::keyClick(nom, Qt::Key_Return);
  EXPECT_EQ(plateforme_.messages.last(), "Ce joueur est indisponible pendant 2 Matchs");
  EXPECT_EQ(p().texte("NumJ"), "1");
  EXPECT_TRUE(saisie_->etat().equipe.emplacement(1).Nom.vide());

  plateforme_.messages.clear();
  // "HERVE" is accepted, stored with the team's spelling and the typed code, and Enter moves on to
  // slot 2.
  p().taper("QNomJoueur", "HERVE");
  QTest::keyClick(nom, Qt::Key_Return);
  EXPECT_TRUE(plateforme_.messages.isEmpty());
  EXPECT_EQ(p().texte("NumJ"), "2");
  const TJoueur& place = saisie_->etat().equipe.emplacement(1);
  EXPECT_EQ(place.Nom, equipe_.emplacement(4).Nom);
  EXPECT_EQ(place.Pos.texte(), "DF");

  // A surname alone names the one footballer who bears it.
  p().position("d");
  // A surname matching one footballer places him in slot 2 and moves on to slot 3.
  p().taper("QNomJoueur", "garnier");
  QTest::keyClick(nom, Qt::Key_Return);
  EXPECT_TRUE(plateforme_.messages.isEmpty());
  EXPECT_EQ(p().texte("NumJ"), "3");
  EXPECT_EQ(saisie_->etat().equipe.emplacement(2).Nom, equipe_.emplacement(5).Nom);
}
