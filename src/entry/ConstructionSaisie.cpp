// The entry window's controls, as its design places them, and their wiring
// to the entry model's actions.
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include "entry/ChampNom.h"
#include "entry/TableauSaisie.h"
#include "entry/Terrain.h"
#include "platform/Controles.h"
#include "platform/Garde.h"
#include "platform/Texte.h"
#include "saisieJ.h"

namespace zbk {

using namespace ui;

namespace {

// Shared by the five code captions and the five counts of the totals row, so both halves of each
// pair look alike.
const QFont PoliceTotaux = police("Courier New", 12, QFont::AnyStyle, Italique);
const QFont PoliceTitresPoints = police("Lucida Console", 16, QFont::AnyStyle, Gras);
// The pitch stands under the design's 291 pixels.
constexpr int HautTerrain = 295;

// Names and places any widget and returns it with its own type, so a control can be made, named
// and stored in one expression such as `Panel2 = poser(new QFrame(this), ...)`.
template <typename W>
W* poser(W* w, const char* nom, int x, int y, int largeur, int hauteur) {
  w->setObjectName(QString::fromLatin1(nom));
  w->setGeometry(x, y, largeur, hauteur);
  return w;
}

// Wraps ui::bouton with the design's four numbers and a visibility flag; Précédent, Penalty, Suite
// and Fin are made hidden.
QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte, int x, int y,
                    int largeur, int hauteur, bool visible = true) {
  QPushButton* b = ui::bouton(parent, QLatin1String(nom), texte, QRect(x, y, largeur, hauteur));
  b->setVisible(visible);
  return b;
}

QRadioButton* radio(QWidget* parent, const char* nom, const QString& texte, int x, int y,
                    int largeur, int hauteur) {
  return poser(new QRadioButton(texte, parent), nom, x, y, largeur, hauteur);
}

// An explicit group per pair: Qt's auto-exclusivity also counts the radio
// buttons inside Panel2, and then lets a click uncheck the chosen one.
QButtonGroup* paire(QWidget* parent, QRadioButton* a, QRadioButton* b) {
  auto* groupe = new QButtonGroup(parent);
  groupe->addButton(a);
  groupe->addButton(b);
  return groupe;
}

// A points box always starts at "0" and is 21 pixels high; only its place and width vary.
QLineEdit* edition(QWidget* parent, const char* nom, int x, int y, int largeur) {
  return poser(new QLineEdit(QStringLiteral("0"), parent), nom, x, y, largeur, 21);
}

// Turns what is typed in the position box into one of the five codes: a
// code typed whole, in any case, is that code; otherwise the letter just
// typed chooses the code it begins ("m" gives "MT"); anything else is not
// taken, so "gb" typed in full is "GB".
class ValidateurPosition : public QValidator {
 public:
  using QValidator::QValidator;
  // Traced: "df" becomes "DF", a whole code, and is accepted in capitals. "m" typed into an empty
  // box is no code, but the letter before the cursor begins "MT", so the whole text becomes "MT"
  // with the cursor after it. Typing "x" after "MT" gives "MTx", which is no code, and X begins
  // none, so the key is refused. An empty box is Intermediate, so it can still be cleared.
  State validate(QString& texte, int& curseur) const override {
    if (texte.isEmpty()) return Intermediate;
    const QString haut = texte.toUpper();
    if (ligneDuCode(haut.toStdString()) >= 0) {
      texte = haut;
      return Acceptable;
    }
    // With the cursor at 0 there is no letter just typed to read, so the text is refused rather
    // than read out of range.
    if (curseur < 1 || curseur > texte.size()) return Invalid;
    const QChar tape = texte.at(curseur - 1).toUpper();
    for (const std::string_view code : CodesLigne) {
      if (tape == QLatin1Char(code[0])) {
        texte = QString::fromLatin1(code.data(), 2);
        curseur = 2;
        return Acceptable;
      }
    }
    return Invalid;
  }
};

}  // namespace

// The controls must all exist before ordreTabulation chains them and before brancher connects the
// buttons, so the builders run first.
void TSaisieMatch::construire() {
  construireChoix();
  construireJoueur();
  construireTotaux();
  construirePanneau();
  TableauEquipe = new TableauSaisie(this);
  TableauEquipe->setGeometry(412, 8, 296, 275);
  // A row of the table and a place on the pitch both send a number to allerA with the current
  // boxes, so either click moves the entry there.
  connect(TableauEquipe, &TableauSaisie::ligneChoisie, this,
          [this](int numero) { agir([&] { return modele_->modele().allerA(numero, boites()); }); });
  connect(TableauEquipe, &TableauSaisie::retourSaisie, this, [this] { placerFocus(); });
  TerrainSaisie = new VueTerrain(this);
  // The pitch fills from y = 295 down to 8 pixels above the hinted height: with a hint of 600
  // pixels it is 600 − 295 − 8 = 297 high.
  TerrainSaisie->setGeometry(8, HautTerrain, 700, sizeHint().height() - HautTerrain - 8);
  connect(TerrainSaisie, &VueTerrain::placeChoisie, this,
          [this](int numero) { agir([&] { return modele_->modele().allerA(numero, boites()); }); });
  ordreTabulation();
  // The button lambdas keep a reference to this model, so they rely on modele_ living as long as
  // the buttons.
  ModeleSaisie& m = modele_->modele();
  brancher(JSuivant, [this, &m] { return m.suivant(boites()); });
  brancher(JPrecedent, [&m] { return m.precedent(); });
  brancher(BoutonPeno, [this, &m] { return m.penalty(boites()); });
  brancher(BoutonSuite, [this, &m] { return m.suite(boites()); });
  brancher(BOui, [&m] { return m.oui(); });
  // Non alone is also given a way to save: the model may call enregistrer with finished orders.
  brancher(BNon, [this, &m] {
    return m.non(boites(), [this](const TEquipeMatch& o) { return enregistrer(o); });
  });
  brancher(BFin, [this] { return points(); });
  brancher(BPrecedent, [&m] { return m.retourAuTireur(); });
}

void TSaisieMatch::construireChoix() {
  NEq = etiquette(this, "NEq", {20, 13}, QString(), police("Desdemona", 15), Bleu);
  BoutonDom = radio(this, "BoutonDom", TSaisieMatch::tr("Domicile"), 13, 46, 92, 13);
  BoutonExt = radio(this, "BoutonExt", TSaisieMatch::tr("Exterieur"), 13, 65, 72, 20);
  Panel2 = poser(new QFrame(this), "Panel2", 13, 98, 92, 85);
  etiquette(Panel2, "TitreHJ", {0, 7}, TSaisieMatch::tr("Joue le Hors Jeu"));
  BoutonHJOui = radio(Panel2, "BoutonHJOui", TSaisieMatch::tr("Oui"), 7, 39, 91, 14);
  BoutonHJNon = radio(Panel2, "BoutonHJNon", TSaisieMatch::tr("Non"), 7, 59, 91, 13);
  // The groups are made only once all four radios exist.
  GroupeTerrain = paire(this, BoutonDom, BoutonExt);
  GroupeHJ = paire(this, BoutonHJOui, BoutonHJNon);
  ModeleSaisie& m = modele_->modele();
  // brancherChoix reacts only to a button becoming checked, so each click sends one choice, not a
  // second one for the button that lost its check.
  brancherChoix(BoutonDom, [this, &m] { return m.choisirTerrain(true, boites()); });
  brancherChoix(BoutonExt, [this, &m] { return m.choisirTerrain(false, boites()); });
  brancherChoix(BoutonHJOui, [this, &m] { return m.choisirHorsJeu(true, boites()); });
  brancherChoix(BoutonHJNon, [this, &m] { return m.choisirHorsJeu(false, boites()); });
}

void TSaisieMatch::construireJoueur() {
  Position = etiquette(this, "Position", {174, 57}, TSaisieMatch::tr("Position : "));
  BoitePosition = poser(new QComboBox(this), "BoitePosition", 228, 52, 72, 21);
  BoitePosition->setEditable(true);
  BoitePosition->setInsertPolicy(QComboBox::NoInsert);
  // The position is used as typed: Qt's completer would turn "g" into "gB"
  // while typing and "gb" into "GB" when the box loses focus.
  BoitePosition->setCompleter(nullptr);
  BoitePosition->addItems({"GB", "LB", "DF", "MT", "AV"});
  // Index −1 leaves the box blank instead of showing the first code, so no position is chosen
  // until one is given.
  BoitePosition->setCurrentIndex(-1);
  BoitePosition->lineEdit()->setMaxLength(10);
  BoitePosition->setValidator(new ValidateurPosition(BoitePosition));
  // The window's event filter sees the keys of both the editor inside the box and the box itself.
  BoitePosition->lineEdit()->installEventFilter(this);
  BoitePosition->installEventFilter(this);
  connect(BoitePosition, &QComboBox::editTextChanged, this, [this](const QString& texte) {
    // While rendu_ is set, text changes are not passed on; otherwise the text goes to the model
    // converted with vers1252.
    if (!rendu_) modele_->modele().fixerPosition(vers1252(texte));
  });
  NomJoueur = etiquette(this, "NomJoueur", {122, 93}, QString());
  NumJ = etiquette(this, "NumJ", {208, 93}, QString());
  // The lambda asks the model again each time, so the names offered follow the entry's current
  // step.
  QNomJoueur = poser(new ChampNom([this] { return modele().candidats(); }, this), "QNomJoueur", 228,
                     88, 98, 21);
  // Enter in the name field: the name offered as a double-click offers it,
  // then the step goes on.
  connect(QNomJoueur, &ChampNom::entree, this,
          [this] { agir([this] { return modele_->modele().valider(boites()); }); });
  // Every change is sent, a completion written in by the field included.
  connect(QNomJoueur, &ChampNom::tape, this,
          [this](const QString& texte) { modele_->modele().taperNom(vers1252(texte)); });
  Niveau = etiquette(this, "Niveau", {178, 122}, TSaisieMatch::tr("Niveau  : "));
  QNivM = etiquette(this, "QNivM", {228, 124}, QString());
  // Suivant, Penalty and Suite share one 61 by 21 rectangle at 196,154; only Suivant starts
  // visible.
  JSuivant = bouton(this, "JSuivant", TSaisieMatch::tr("Suivant"), 196, 154, 61, 21);
  JPrecedent = bouton(this, "JPrecedent", TSaisieMatch::tr("Précédent"), 274, 154, 61, 21, false);
  BoutonPeno = bouton(this, "BoutonPeno", TSaisieMatch::tr("Penalty"), 196, 154, 61, 21, false);
  BoutonSuite = bouton(this, "BoutonSuite", TSaisieMatch::tr("Suite"), 196, 154, 61, 21, false);
}

void TSaisieMatch::construireTotaux() {
  etiquette(this, "NTotal", {182, 209}, TSaisieMatch::tr("Total"),
            police("Courier New", 12, QFont::AnyStyle, Souligne), Bleu);
  // Both tables are indexed by line, as NTot is.
  static const char* const Titres[NbLignes] = {"TotGB", "TotLB", "TotDF", "TotMT", "TotAV"};
  static const char* const Noms[NbLignes] = {"NGB", "NLB", "NDF", "NMT", "NAV"};
  for (int l = 0; l < NbLignes; ++l) {
    const auto i = static_cast<std::size_t>(l);
    // The AV pair sits one pixel higher, 228 against 229.
    const int haut = l == AV ? 228 : 229;
    const QString code = QString::fromLatin1(CodesLigne[i].data(), 2);
    // Pairs step 60 pixels: line l's caption at 61 + 60l and its count 30 pixels right, so l = 2
    // gives 181 and 211.
    etiquette(this, Titres[i], {61 + 60 * l, haut}, code + QStringLiteral(" : "), PoliceTotaux,
              Bleu);
    NTot[i] =
        etiquette(this, Noms[i], {91 + 60 * l, haut}, QStringLiteral("0"), PoliceTotaux, Bleu);
  }
}

void TSaisieMatch::construirePanneau() {
  // The question panel starts hidden over the player area; the points frame inside it starts
  // hidden too, so its boxes show only when both are shown.
  PanneauAv = poser(new QFrame(this), "PanneauAv", 111, 29, 251, 177);
  PanneauAv->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PanneauAv->setAutoFillBackground(true);
  PanneauAv->hide();
  Choix = etiquette(PanneauAv, "Choix", {72, 112}, QString(), police("Comic Sans MS", 13), Rouge);
  BOui = bouton(PanneauAv, "BOui", TSaisieMatch::tr("Oui"), 72, 136, 49, 25);
  BNon = bouton(PanneauAv, "BNon", TSaisieMatch::tr("Non"), 128, 136, 49, 25);
  BFin = bouton(PanneauAv, "BFin", TSaisieMatch::tr("Fin"), 104, 136, 33, 25, false);
  BPrecedent = bouton(PanneauAv, "BPrecedent", TSaisieMatch::tr("Précédent"), 6, 136, 61, 25);

  PPtsAv = poser(new QFrame(PanneauAv), "PPtsAv", 4, 3, 243, 109);
  PPtsAv->hide();
  NAvGB = etiquette(PPtsAv, "NAvGB", {61, 7}, QStringLiteral("GB"), PoliceTitresPoints, Bleu);
  NAvLB = etiquette(PPtsAv, "NAvLB", {157, 7}, QStringLiteral("LB"), PoliceTitresPoints, Bleu);
  etiquette(PPtsAv, "Label3", {11, 56}, QStringLiteral("DF"), PoliceTitresPoints, Bleu);
  etiquette(PPtsAv, "Label4", {109, 56}, QStringLiteral("MT"), PoliceTitresPoints, Bleu);
  etiquette(PPtsAv, "Label5", {206, 56}, QStringLiteral("AV"), PoliceTitresPoints, Bleu);
  // QAv is indexed by the line constants, so QAv[l] is the box of line l wherever the points are
  // read.
  QAv[GB] = edition(PPtsAv, "QAvGB", 53, 29, 41);
  QAv[LB] = edition(PPtsAv, "QAvLB", 148, 28, 41);
  QAv[DF] = edition(PPtsAv, "QAvDF", 2, 77, 41);
  QAv[MT] = edition(PPtsAv, "QAvMT", 100, 77, 41);
  QAv[AV] = edition(PPtsAv, "QAvAV", 197, 77, 41);
  // Under the buttons: what the question allows, and what is typed.
  Allocation = etiquette(PanneauAv, "Allocation", {6, 162}, QString());
  SommeAv = etiquette(PanneauAv, "SommeAv", {160, 162}, QString());
  // textChanged also fires when code sets the text, so the allocation line follows programmatic
  // changes as well as typing.
  for (QLineEdit* e : QAv)
    connect(e, &QLineEdit::textChanged, this, [this] { afficherAllocation(); });
}

// Home or away, the offside style, the position, the name, the step
// buttons, the points, the board, and round again (the pitch is clicked).
void TSaisieMatch::ordreTabulation() {
  // Each neighbour pair is chained by setTabOrder; Qt's focus chain skips hidden widgets, so the
  // buttons stacked on one rectangle do not hold Tab.
  QWidget* const ordre[] = {BoutonDom,  BoutonExt, BoutonHJOui, BoutonHJNon, BoitePosition,
                            QNomJoueur, JSuivant,  BoutonPeno,  BoutonSuite, JPrecedent,
                            QAv[GB],    QAv[LB],   QAv[DF],     QAv[MT],     QAv[AV],
                            BFin,       BOui,      BNon,        BPrecedent,  TableauEquipe};
  for (std::size_t k = 1; k < std::size(ordre); ++k) setTabOrder(ordre[k - 1], ordre[k]);
}

// The action is copied into the slot, so it lives as long as the connection; agir runs it.
void TSaisieMatch::brancher(QPushButton* b, const std::function<bool()>& action) {
  connect(b, &QPushButton::clicked, this, [this, action] { agir(action); });
}

// The choices follow the buttons' checked state, however it changed: a
// click, a key, or an assistive technology's action.
void TSaisieMatch::brancherChoix(QRadioButton* b, const std::function<bool()>& action) {
  // Losing the check also emits toggled(false), which is ignored. When agir returns false,
  // afficher redraws the window.
  connect(b, &QRadioButton::toggled, this, [this, action](bool coche) {
    if (!coche || rendu_) return;
    if (!agir(action)) afficher();
  });
}

}  // namespace zbk
