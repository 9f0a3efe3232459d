#include "saisieJ.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <optional>

#include "platform/Controles.h"
#include "platform/Courriel.h"
#include "platform/Documents.h"
#include "platform/Dossiers.h"
#include "platform/Garde.h"
#include "platform/NomSysteme.h"
#include "platform/Plateforme.h"
#include "platform/Texte.h"

namespace zbk {

using namespace ui;

namespace {

const QString FiltreOrdres = QStringLiteral("Fichier d'ordres (*.ord)|*.ord");
const QString SuffixeOrdres = QStringLiteral("ord");
const QString TitreNom = QStringLiteral("Nom du joueur         :");
const QString TitreTireur = QStringLiteral("Tireur de Penalty");

const QFont PoliceTotaux = police("Courier New", 12, QFont::AnyStyle, Italique);
const QFont PoliceTitresPoints = police("Lucida Console", 16, QFont::AnyStyle, Gras);

template <typename W>
W* poser(W* w, const char* nom, int x, int y, int largeur, int hauteur) {
  w->setObjectName(QString::fromLatin1(nom));
  w->setGeometry(x, y, largeur, hauteur);
  return w;
}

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

// Checks as told, none included: an exclusive group keeps one checked.
void cocher(QButtonGroup* groupe, QAbstractButton* a, bool ca, QAbstractButton* b, bool cb) {
  groupe->setExclusive(false);
  a->setChecked(ca);
  b->setChecked(cb);
  groupe->setExclusive(true);
}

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
  State validate(QString& texte, int& curseur) const override {
    if (texte.isEmpty()) return Intermediate;
    const QString haut = texte.toUpper();
    if (ligneDuCode(haut.toStdString()) >= 0) {
      texte = haut;
      return Acceptable;
    }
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

// A name for matching: lower case, accents off, one character for one.
QString plier(const QString& nom) {
  QString plie;
  plie.reserve(nom.size());
  for (const QChar c : nom) {
    const QString decompose = QString(c).normalized(QString::NormalizationForm_D);
    plie += (decompose.isEmpty() ? c : decompose.at(0)).toLower();
  }
  return plie;
}

QTableWidgetItem* case_(QTableWidget* t, int ligne, int colonne) {
  QTableWidgetItem* c = t->item(ligne, colonne);
  if (!c) {
    c = new QTableWidgetItem;
    c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    t->setItem(ligne, colonne, c);
  }
  return c;
}

QString texteDe(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

TSaisieMatch::TSaisieMatch(const TEquipeIni& equipe, const QString& cheminEquipe, QWidget* feuille,
                           QWidget* parent)
    : QWidget(parent), cheminEquipe_(cheminEquipe), feuille_(feuille), equipeIni_(equipe) {
  etat_.ptsMotivation = equipe.PM;
  setWindowTitle(QStringLiteral("Saisie Equipe"));
  // Closed, the window is destroyed: nothing of an unfinished entry is kept.
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(police("MS Sans Serif", 10));
  resize(sizeHint());
  construire();
  if (feuille_) feuille_->installEventFilter(this);
  NomEquipe(depuis1252(equipe.NomEquipe.texte()));
  // The first keystroke chooses home or away.
  BoutonDom->setFocus();
}

void TSaisieMatch::construire() {
  construireChoix();
  construireJoueur();
  construireTotaux();
  construirePanneau();
  construireTableau();
  ordreTabulation();
  brancher(JSuivant, &TSaisieMatch::JSuivantClick);
  brancher(JPrecedent, &TSaisieMatch::JPrecedentClick);
  brancher(BoutonPeno, &TSaisieMatch::BoutonPenoClick);
  brancher(BoutonSuite, &TSaisieMatch::BoutonSuiteClick);
  brancher(BOui, &TSaisieMatch::BOuiClick);
  brancher(BNon, &TSaisieMatch::BNonClick);
  brancher(BFin, &TSaisieMatch::BFinClick);
  brancher(BPrecedent, &TSaisieMatch::BPrecedentClick);
}

void TSaisieMatch::construireChoix() {
  NEq = etiquette(this, "NEq", {20, 13}, QString(), police("Desdemona", 15), Bleu);
  BoutonDom = radio(this, "BoutonDom", QStringLiteral("Domicile"), 13, 46, 92, 13);
  BoutonExt = radio(this, "BoutonExt", QStringLiteral("Exterieur"), 13, 65, 72, 20);
  Panel2 = poser(new QFrame(this), "Panel2", 13, 98, 92, 85);
  etiquette(Panel2, "TitreHJ", {0, 7}, QStringLiteral("Joue le Hors Jeu"));
  BoutonHJOui = radio(Panel2, "BoutonHJOui", QStringLiteral("Oui"), 7, 39, 91, 14);
  BoutonHJNon = radio(Panel2, "BoutonHJNon", QStringLiteral("Non"), 7, 59, 91, 13);
  GroupeTerrain = paire(this, BoutonDom, BoutonExt);
  GroupeHJ = paire(this, BoutonHJOui, BoutonHJNon);
  for (QButtonGroup* g : {GroupeTerrain, GroupeHJ})
    connect(g, &QButtonGroup::buttonClicked, this,
            [this] { garde(this, [this] { changerChoix(); }); });
}

void TSaisieMatch::construireJoueur() {
  Position = etiquette(this, "Position", {174, 57}, QStringLiteral("Position : "));
  BoitePosition = poser(new QComboBox(this), "BoitePosition", 228, 52, 72, 21);
  BoitePosition->setEditable(true);
  BoitePosition->setInsertPolicy(QComboBox::NoInsert);
  // The position is used as typed: Qt's completer would turn "g" into "gB"
  // while typing and "gb" into "GB" when the box loses focus.
  BoitePosition->setCompleter(nullptr);
  BoitePosition->addItems({"GB", "LB", "DF", "MT", "AV"});
  BoitePosition->setCurrentIndex(-1);
  BoitePosition->lineEdit()->setMaxLength(10);
  BoitePosition->setValidator(new ValidateurPosition(BoitePosition));
  BoitePosition->lineEdit()->installEventFilter(this);
  BoitePosition->installEventFilter(this);
  NomJoueur = etiquette(this, "NomJoueur", {122, 93}, TitreNom);
  NumJ = etiquette(this, "NumJ", {208, 93}, QString());
  fixerNumero(1);
  QNomJoueur = poser(new QLineEdit(this), "QNomJoueur", 228, 88, 98, 21);
  QNomJoueur->setMaxLength(ShortString::Taille - 1);
  QNomJoueur->installEventFilter(this);
  connect(QNomJoueur, &QLineEdit::textEdited, this, &TSaisieMatch::completerNom);
  connect(QNomJoueur, &QLineEdit::textChanged, this, [this](const QString& texte) {
    if (etat_.etape == EtapeSaisie::Tireur) etat_.tireurSaisi = vers1252(texte);
  });
  Niveau = etiquette(this, "Niveau", {178, 122}, QStringLiteral("Niveau  : "));
  QNivM = etiquette(this, "QNivM", {228, 124}, QString());
  JSuivant = bouton(this, "JSuivant", QStringLiteral("Suivant"), 196, 154, 61, 21);
  JPrecedent = bouton(this, "JPrecedent", QStringLiteral("Précédent"), 274, 154, 61, 21, false);
  BoutonPeno = bouton(this, "BoutonPeno", QStringLiteral("Penalty"), 196, 154, 61, 21, false);
  BoutonSuite = bouton(this, "BoutonSuite", QStringLiteral("Suite"), 196, 154, 61, 21, false);
}

void TSaisieMatch::construireTotaux() {
  etiquette(this, "NTotal", {182, 209}, QStringLiteral("Total"),
            police("Courier New", 12, QFont::AnyStyle, Souligne), Bleu);
  static const char* const Titres[NbLignes] = {"TotGB", "TotLB", "TotDF", "TotMT", "TotAV"};
  static const char* const Noms[NbLignes] = {"NGB", "NLB", "NDF", "NMT", "NAV"};
  for (int l = 0; l < NbLignes; ++l) {
    const auto i = static_cast<std::size_t>(l);
    const int haut = l == AV ? 228 : 229;
    const QString code = QString::fromLatin1(CodesLigne[i].data(), 2);
    etiquette(this, Titres[i], {61 + 60 * l, haut}, code + QStringLiteral(" : "), PoliceTotaux,
              Bleu);
    NTot[i] =
        etiquette(this, Noms[i], {91 + 60 * l, haut}, QStringLiteral("0"), PoliceTotaux, Bleu);
  }
}

void TSaisieMatch::construirePanneau() {
  PanneauAv = poser(new QFrame(this), "PanneauAv", 111, 29, 251, 177);
  PanneauAv->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PanneauAv->setAutoFillBackground(true);
  PanneauAv->hide();
  Choix = etiquette(PanneauAv, "Choix", {72, 112}, QString(), police("Comic Sans MS", 13), Rouge);
  poserQuestion(Question::JeuDur);
  BOui = bouton(PanneauAv, "BOui", QStringLiteral("Oui"), 72, 136, 49, 25);
  BNon = bouton(PanneauAv, "BNon", QStringLiteral("Non"), 128, 136, 49, 25);
  BFin = bouton(PanneauAv, "BFin", QStringLiteral("Fin"), 104, 136, 33, 25, false);
  BPrecedent = bouton(PanneauAv, "BPrecedent", QStringLiteral("Précédent"), 6, 136, 61, 25);

  PPtsAv = poser(new QFrame(PanneauAv), "PPtsAv", 4, 3, 243, 109);
  PPtsAv->hide();
  NAvGB = etiquette(PPtsAv, "NAvGB", {61, 7}, QStringLiteral("GB"), PoliceTitresPoints, Bleu);
  NAvLB = etiquette(PPtsAv, "NAvLB", {157, 7}, QStringLiteral("LB"), PoliceTitresPoints, Bleu);
  etiquette(PPtsAv, "Label3", {11, 56}, QStringLiteral("DF"), PoliceTitresPoints, Bleu);
  etiquette(PPtsAv, "Label4", {109, 56}, QStringLiteral("MT"), PoliceTitresPoints, Bleu);
  etiquette(PPtsAv, "Label5", {206, 56}, QStringLiteral("AV"), PoliceTitresPoints, Bleu);
  QAv[GB] = edition(PPtsAv, "QAvGB", 53, 29, 41);
  QAv[LB] = edition(PPtsAv, "QAvLB", 148, 28, 41);
  QAv[DF] = edition(PPtsAv, "QAvDF", 2, 77, 41);
  QAv[MT] = edition(PPtsAv, "QAvMT", 100, 77, 41);
  QAv[AV] = edition(PPtsAv, "QAvAV", 197, 77, 41);
}

void TSaisieMatch::ordreTabulation() {
  QWidget* const ordre[] = {QNomJoueur, JSuivant,    JPrecedent,  BoitePosition, BoutonDom,
                            BoutonExt,  BoutonHJOui, BoutonHJNon, BoutonPeno,    BoutonSuite,
                            QAv[GB],    QAv[LB],     QAv[DF],     QAv[MT],       QAv[AV],
                            BOui,       BNon,        BFin,        BPrecedent,    TableauEquipe};
  for (std::size_t k = 1; k < std::size(ordre); ++k) setTabOrder(ordre[k - 1], ordre[k]);
}

void TSaisieMatch::brancher(QPushButton* b, void (TSaisieMatch::*gestionnaire)()) {
  connect(b, &QPushButton::clicked, this,
          [this, gestionnaire] { garde(this, [this, gestionnaire] { (this->*gestionnaire)(); }); });
}

Messages TSaisieMatch::boites() {
  return [this](const std::string& texte) { plateforme().message(this, texteDe(texte)); };
}

ChoixJeu TSaisieMatch::choixAffiches() const {
  return {BoutonDom->isChecked(), BoutonExt->isChecked(), BoutonHJOui->isChecked(),
          BoutonHJNon->isChecked()};
}

// The footballers placed (every slot filled, in order) summed per line.
Totaux TSaisieMatch::niveaux() const {
  Totaux n{};
  for (const TJoueur& j : alignement(etat_.equipe)) {
    const int ligne = j.Nom.vide() ? -1 : ligneDuCode(j.Pos.texte());
    if (ligne >= 0) n[static_cast<std::size_t>(ligne)] += j.Niv;
  }
  return n;
}

Totaux TSaisieMatch::totaux() const {
  return totauxLignes(niveaux(), etat_.equipe);
}

void TSaisieMatch::afficherTotaux() {
  const Totaux t = totaux();
  for (std::size_t l = 0; l < NTot.size(); ++l) ecrire(NTot[l], entierVersTexte(t[l]));
}

void TSaisieMatch::fixerNumero(int numero) {
  etat_.numero = numero;
  ecrire(NumJ, entierVersTexte(numero));
  // The number stands in the middle of the title's run of blanks, wherever
  // the font in use puts that run.
  const QFontMetrics m = NomJoueur->fontMetrics();
  const qsizetype debutBlancs = TitreNom.indexOf(QStringLiteral("  "));
  const int debut = m.horizontalAdvance(TitreNom.left(debutBlancs + 1));
  const int blancs = m.horizontalAdvance(TitreNom.mid(debutBlancs + 1).chopped(1));
  NumJ->move(NomJoueur->x() + debut + (blancs - NumJ->width()) / 2, NumJ->y());
}

void TSaisieMatch::poserQuestion(Question question) {
  etat_.question = question;
  ecrire(Choix, texteDe(libelle(question)));
}

// Every accepted change: the view follows and the listeners hear of it.
void TSaisieMatch::changee() {
  afficherTotaux();
  remplirTableau();
  emit modifiee();
}

// ---- The state shown whole ----

void TSaisieMatch::restaurer(const EtatSaisie& etat) {
  etat_ = etat;
  afficher();
}

void TSaisieMatch::reprendreOrdres(const EtatSaisie& etat) {
  pointsRepris_ = true;
  restaurer(etat);
  placerFocus();
}

void TSaisieMatch::afficher() {
  ecrire(NEq, depuis1252(etat_.equipe.NomEquipe.texte()));
  afficherChoix();
  afficherEtape();
  afficherTotaux();
  remplirTableau();
}

// The choices stay open until "Penalty"; from then on only the chosen
// button of each pair is shown.
void TSaisieMatch::afficherChoix() {
  const ChoixJeu& c = etat_.choix;
  cocher(GroupeTerrain, BoutonDom, c.domicile, BoutonExt, c.exterieur);
  cocher(GroupeHJ, BoutonHJOui, c.hjOui, BoutonHJNon, c.hjNon);
  const bool figes = etat_.etape != EtapeSaisie::Joueurs;
  BoutonDom->setVisible(!figes || c.domicile || !c.exterieur);
  BoutonExt->setVisible(!figes || c.exterieur);
  BoutonHJOui->setVisible(!figes || c.hjOui);
  BoutonHJNon->setVisible(!figes || c.hjNon || !c.hjOui);
}

void TSaisieMatch::afficherEtape() {
  const EtapeSaisie etape = etat_.etape;
  const bool joueurs = etape == EtapeSaisie::Joueurs;
  for (QWidget* w :
       {static_cast<QWidget*>(Position), static_cast<QWidget*>(BoitePosition),
        static_cast<QWidget*>(NumJ), static_cast<QWidget*>(Niveau), static_cast<QWidget*>(QNivM)})
    w->setVisible(joueurs);
  ecrire(NomJoueur, joueurs ? TitreNom : TitreTireur);
  fixerNumero(etat_.numero);
  JSuivant->setVisible(joueurs && etat_.numero < NbTitulaires);
  BoutonPeno->setVisible(joueurs && etat_.numero == NbTitulaires);
  JPrecedent->setVisible(joueurs ? etat_.numero > 1 : etape == EtapeSaisie::Tireur);
  BoutonSuite->setVisible(etape == EtapeSaisie::Tireur);
  PanneauAv->setVisible(etape == EtapeSaisie::Bonus);
  if (joueurs)
    NetEcr();
  else
    QNomJoueur->setText(depuis1252(etat_.tireurSaisi));
  if (etape == EtapeSaisie::Bonus) afficherQuestion();
}

void TSaisieMatch::afficherQuestion() {
  poserQuestion(etat_.question);
  const bool ouverts = etat_.pointsOuverts;
  if (ouverts) RepartAv();
  PPtsAv->setVisible(ouverts);
  BFin->setVisible(ouverts);
  BOui->setVisible(!ouverts);
  BNon->setVisible(!ouverts);
  Choix->show();
}

// ---- Closing ----

bool TSaisieMatch::fermetureAcceptee() {
  if (terminee_ || abandonnee_ || !aDuTravail()) return true;
  if (refusEnCours_) return false;
  abandonnee_ = plateforme().question(
                    this, QStringLiteral("La saisie en cours sera perdue. Fermer quand même ?"),
                    mrNon) == mrOui;
  if (!abandonnee_) {
    refusEnCours_ = true;
    QTimer::singleShot(0, this, [this] { refusEnCours_ = false; });
  }
  return abandonnee_;
}

void TSaisieMatch::closeEvent(QCloseEvent* evenement) {
  if (!fermetureAcceptee()) {
    evenement->ignore();
    return;
  }
  QWidget::closeEvent(evenement);
}

bool TSaisieMatch::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::KeyPress) {
    auto* touche = static_cast<QKeyEvent*>(evenement);
    if (objet == QNomJoueur && toucheNom(touche)) return true;
    // The box holds the focus and hands keys to its line: either may see them.
    if ((objet == BoitePosition || objet == BoitePosition->lineEdit()) && touchePosition(touche))
      return true;
  }
  if (objet != feuille_.data() || evenement->type() != QEvent::Close || terminee_)
    return QWidget::eventFilter(objet, evenement);
  if (!fermetureAcceptee()) {
    evenement->ignore();
    return true;
  }
  // The sheet goes: the entry goes with it, once the sheet's closing is over.
  QTimer::singleShot(0, this, [this] { fermerDocument(this); });
  return QWidget::eventFilter(objet, evenement);
}

// ---- Starting and receiving footballers ----

void TSaisieMatch::NomEquipe(const QString& nom) {
  NetEquipeMatch(etat_.equipe);
  ecrire(NEq, nom);
  etat_.equipe.NomEquipe.fixer(vers1252(nom));
}

void TSaisieMatch::Stockage(const TJoueur& joueur) {
  garde(this, [&] {
    switch (etat_.etape) {
      case EtapeSaisie::Joueurs: offrir(joueur); break;
      // The taker is whoever is named; "Suite" checks him.
      case EtapeSaisie::Tireur: QNomJoueur->setText(depuis1252(joueur.Nom.texte())); break;
      // The taker is confirmed: the team sheet has nothing more to give.
      case EtapeSaisie::Bonus: break;
    }
  });
}

bool TSaisieMatch::offrir(TJoueur joueur) {
  if (!Joueurs(
          joueur, vers1252(BoitePosition->currentText()), etat_.choix, [] {}, boites()))
    return false;  // the slot keeps the footballer accepted before
  etat_.equipe.emplacement(etat_.numero) = joueur;
  QNomJoueur->setText(depuis1252(joueur.Nom.texte()));
  ecrire(QNivM, entierVersTexte(joueur.Niv));
  changee();
  return true;
}

// A radio button clicked. Changing the offside style must leave every
// footballer placed acceptable; otherwise the first refusal is told and the
// choice goes back.
void TSaisieMatch::changerChoix() {
  const ChoixJeu voulu = choixAffiches();
  if (etat_.etape != EtapeSaisie::Joueurs || voulu == etat_.choix) {
    afficherChoix();
    return;
  }
  if (voulu.hjOui != etat_.choix.hjOui) {
    for (const TJoueur& place : alignement(etat_.equipe)) {
      if (place.Nom.vide()) continue;
      std::string refus;
      TJoueur essai = place;
      if (!Joueurs(
              essai, place.Pos.texte(), voulu, [] {},
              [&refus](const std::string& m) {
                if (refus.empty()) refus = m;
              })) {
        afficherChoix();
        boites()(refus);
        return;
      }
    }
  }
  etat_.choix = voulu;
  if (voulu.hjOui || voulu.hjNon) etat_.equipe.JoueHJ = voulu.hjOui ? 1 : 0;
  changee();
  placerFocus();
}

// ---- Footballer steps ----

void TSaisieMatch::NetEcr() {
  const TJoueur& j = etat_.equipe.emplacement(etat_.numero);
  if (!j.Nom.vide()) {
    BoitePosition->setEditText(depuis1252(j.Pos.texte()));
    QNomJoueur->setText(depuis1252(j.Nom.texte()));
    ecrire(QNivM, entierVersTexte(j.Niv));
  } else {
    QNomJoueur->clear();
    ecrire(QNivM, QString());
  }
}

// A footballer must stand in the slot and the line-up pass the step check.
bool TSaisieMatch::etapeValide() {
  if (QNivM->text().isEmpty()) {
    boites()(std::string(msg::SelectionnerJoueur));
    return false;
  }
  Totaux sommes{};
  return verif(alignement(etat_.equipe), etat_.numero, vers1252(QNomJoueur->text()), sommes,
               boites());
}

void TSaisieMatch::JSuivantClick() {
  if (!etapeValide()) return;
  fixerNumero(etat_.numero + 1);
  afficherEtape();
  changee();
  placerFocus();
}

void TSaisieMatch::JPrecedentClick() {
  if (etat_.etape == EtapeSaisie::Tireur) {
    // Back to footballer 11; the choices open again.
    etat_.etape = EtapeSaisie::Joueurs;
    etat_.numero = NbTitulaires;
    afficherChoix();
  } else if (etat_.numero > 1) {
    etat_.numero -= 1;
  } else {
    return;
  }
  afficherEtape();
  changee();
  placerFocus();
}

void TSaisieMatch::BoutonPenoClick() {
  // An empty footballer 11 is refused too: a line-up of ten must not reach the file.
  // Orders taken back may hold eleven footballers and no home or away yet.
  if (!etapeValide() || !StyleJeu(etat_.choix, boites()) || !VerifBalance(totaux(), boites()) ||
      !VerifNbJoueur(alignement(etat_.equipe), boites()))
    return;

  etat_.etape = EtapeSaisie::Tireur;
  etat_.numero = NumeroTireur;
  etat_.tireurSaisi = etat_.equipe.TireurPeno.Nom.texte();
  afficherChoix();
  afficherEtape();
  changee();
  placerFocus();
}

// ---- Penalty taker and bonus points ----

void TSaisieMatch::BoutonSuiteClick() {
  const TJoueur* tireur =
      VerifTireur(alignement(etat_.equipe), vers1252(QNomJoueur->text()), boites());
  if (!tireur) return;
  etat_.equipe.TireurPeno = *tireur;
  etat_.etape = EtapeSaisie::Bonus;
  // Home: the home advantage is given at once; away, hard play is asked.
  const bool domicile = etat_.choix.domicile;
  // Away, no home advantage is asked: none may stay from orders taken back.
  if (!domicile) etat_.equipe.AvDom.fill(0);
  etat_.question = domicile ? Question::Domicile : Question::JeuDur;
  etat_.pointsOuverts = domicile;
  // The panel covers it; it must not be reached from the keyboard either.
  afficherEtape();
  changee();
  placerFocus();
}

// Back from any question to the penalty step: the questions are asked again
// from the first.
void TSaisieMatch::BPrecedentClick() {
  retourAuTireur();
  afficherEtape();
  changee();
  placerFocus();
}

void TSaisieMatch::retourAuTireur() {
  for (Points* p : {&etat_.equipe.AvJD, &etat_.equipe.AvDom, &etat_.equipe.AvMot}) p->fill(0);
  etat_.etape = EtapeSaisie::Tireur;
  etat_.tireurSaisi = etat_.equipe.TireurPeno.Nom.texte();
  etat_.question = Question::JeuDur;
  etat_.pointsOuverts = false;
}

void TSaisieMatch::RepartAv() {
  PPtsAv->show();
  const Points proposes = pointsRepris_ ? pointsDonnes(etat_.question) : Points{};
  for (std::size_t l = 0; l < QAv.size(); ++l) QAv[l]->setText(entierVersTexte(proposes[l]));
  // Only hard play gives points to GB and LB.
  const bool dur = etat_.question == Question::JeuDur;
  for (QWidget* w : {static_cast<QWidget*>(QAv[GB]), static_cast<QWidget*>(QAv[LB]),
                     static_cast<QWidget*>(NAvGB), static_cast<QWidget*>(NAvLB)})
    w->setVisible(dur);
}

Points TSaisieMatch::pointsDonnes(Question question) const {
  switch (question) {
    case Question::JeuDur: return etat_.equipe.AvJD;
    case Question::Domicile: return etat_.equipe.AvDom;
    case Question::Motivation: return etat_.equipe.AvMot;
    case Question::Fin: break;
  }
  return {};
}

void TSaisieMatch::BOuiClick() {
  etat_.pointsOuverts = true;
  afficherQuestion();
  changee();
  placerFocus();
}

void TSaisieMatch::BNonClick() {
  const Question posee = etat_.question;
  // Declining a question asked again takes back the points given before.
  StockePoints(posee, Points{}, etat_.equipe);
  if (posee == Question::Motivation) poserQuestion(Question::Fin);
  changee();
  if (!repondre(posee)) placerFocus();
}

void TSaisieMatch::BFinClick() {
  Points saisis{};
  for (std::size_t l = 0; l < QAv.size(); ++l) saisis[l] = texteVersEntier(QAv[l]->text());
  bool passe = true;
  const Question posee = etat_.question;
  switch (posee) {
    case Question::JeuDur:
      passe = VerifJeuDur(saisis, QAv[LB]->text().toStdString(), BoutonHJOui->isChecked(),
                          niveaux(), boites());
      break;
    case Question::Domicile: passe = VerifDomicile(saisis, boites()); break;
    case Question::Motivation:
      passe = VerifMotivation(saisis, etat_.ptsMotivation, boites());
      break;
    case Question::Fin: break;
  }
  if (!passe) return;
  StockePoints(posee, saisis, etat_.equipe);
  if (posee == Question::Motivation) poserQuestion(Question::Fin);
  changee();
  if (repondre(posee)) return;
  etat_.pointsOuverts = false;
  afficherQuestion();
  placerFocus();
}

// The next question, or the save. When the entry stays open on the save
// (cancelled, or the file could not be written) the question just answered
// is asked again.
bool TSaisieMatch::repondre(Question posee) {
  bool reste = false;
  try {
    reste = Aff();
  } catch (...) {
    poserQuestion(posee);
    throw;
  }
  if (reste) poserQuestion(posee);
  return reste;
}

// True when no further question is asked: the orders were saved, or the
// save dialog was cancelled.
bool TSaisieMatch::Aff() {
  if (etat_.question == Question::Fin && FinSaisie() != Issue::Refusee) return true;
  if (etat_.question == Question::Domicile)
    poserQuestion(Question::JeuDur);
  else if (etat_.ptsMotivation > 0)
    poserQuestion(Question::Motivation);
  else
    return FinSaisie() != Issue::Refusee;
  return false;
}

// ---- The orders file ----

TSaisieMatch::Issue TSaisieMatch::FinSaisie() {
  if (!VerifBalance(totaux(), boites())) return Issue::Refusee;
  const QString propose =
      nomPropose_.isEmpty() ? nomOrdresPropose(cheminEquipe_, QDate::currentDate()) : nomPropose_;
  const std::optional<QString> chemin =
      plateforme().demanderSauvegarde(this, FiltreOrdres, SuffixeOrdres, propose);
  if (!chemin) return Issue::Annulee;
  // The whole path: cut at 255 characters, a path into a deep folder would
  // name another file.
  EcritEquipeMatch(etat_.equipe, cheminSysteme(*chemin));
  terminee_ = true;
  ordresEnregistres(window(), *chemin);
  fermerDocument(feuille_.data());
  fermerDocument(this);
  return Issue::Enregistree;
}

// ---- The line-up board ----

void TSaisieMatch::construireTableau() {
  TableauEquipe =
      poser(new QTableWidget(NbTitulaires + 1, 4, this), "TableauEquipe", 412, 8, 296, 275);
  TableauEquipe->setHorizontalHeaderLabels({QStringLiteral("N°"), QStringLiteral("Pos"),
                                            QStringLiteral("Nom"), QStringLiteral("Niveau")});
  TableauEquipe->verticalHeader()->hide();
  TableauEquipe->verticalHeader()->setDefaultSectionSize(20);
  TableauEquipe->setSelectionBehavior(QAbstractItemView::SelectRows);
  TableauEquipe->setSelectionMode(QAbstractItemView::SingleSelection);
  TableauEquipe->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TableauEquipe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int largeurs[] = {30, 36, 170, 50};
  for (int c = 0; c < 4; ++c) TableauEquipe->setColumnWidth(c, largeurs[c]);
  TableauEquipe->horizontalHeader()->setStretchLastSection(true);
  connect(TableauEquipe, &QTableWidget::currentCellChanged, this,
          [this](int ligne, int, int ancienne, int) {
            if (remplissage_ || ligne == ancienne || ligne < 0) return;
            garde(this, [this, ligne] { allerA(ligne + 1); });
          });
  remplirTableau();
}

// Eleven rows and the taker, as the record holds them; the current slot
// selected and in bold.
void TSaisieMatch::remplirTableau() {
  remplissage_ = true;
  const bool joueurs = etat_.etape == EtapeSaisie::Joueurs;
  const int courante = joueurs ? etat_.numero - 1 : NbTitulaires;
  for (int i = 0; i <= NbTitulaires; ++i) {
    const bool tireur = i == NbTitulaires;
    const TJoueur& j = tireur ? etat_.equipe.TireurPeno : etat_.equipe.Joueur[std::size_t(i)];
    const bool place = !j.Nom.vide();
    const QString textes[] = {tireur ? QStringLiteral("Pen.") : QString::number(i + 1),
                              place && !tireur ? depuis1252(j.Pos.texte()) : QString(),
                              depuis1252(j.Nom.texte()),
                              place && !tireur ? entierVersTexte(j.Niv) : QString()};
    for (int c = 0; c < 4; ++c) {
      QTableWidgetItem* cellule = case_(TableauEquipe, i, c);
      cellule->setText(textes[c]);
      QFont f = TableauEquipe->font();
      f.setBold(i == courante);
      cellule->setFont(f);
    }
  }
  TableauEquipe->setCurrentCell(courante, 2);
  remplissage_ = false;
}

// A row chosen: back freely, as "Précédent" goes; forward over the slots
// that are filled and pass the check of "Suivant", stopping at the first
// that does not. The taker's row leads to the penalty step as "Penalty".
void TSaisieMatch::allerA(int numero) {
  if (numero > NbTitulaires) {
    if (etat_.etape == EtapeSaisie::Joueurs) {
      allerA(NbTitulaires);
      if (etat_.numero == NbTitulaires) BoutonPenoClick();
    }
    remplirTableau();
    return;
  }
  if (etat_.etape == EtapeSaisie::Bonus) retourAuTireur();
  if (etat_.etape == EtapeSaisie::Tireur) {
    etat_.etape = EtapeSaisie::Joueurs;
    etat_.numero = NbTitulaires;
  }
  int n = etat_.numero;
  while (n < numero) {
    const TJoueur& j = etat_.equipe.emplacement(n);
    Totaux sommes{};
    if (j.Nom.vide()) {
      boites()(std::string(msg::SelectionnerJoueur));
      break;
    }
    if (!verif(alignement(etat_.equipe), n, j.Nom.texte(), sommes, boites())) break;
    ++n;
  }
  etat_.numero = std::min(n, numero);
  afficherChoix();
  afficherEtape();
  changee();
}

// ---- Keyboard ----

void TSaisieMatch::keyPressEvent(QKeyEvent* evenement) {
  const int touche = evenement->key();
  if (touche != Qt::Key_Return && touche != Qt::Key_Enter) {
    QWidget::keyPressEvent(evenement);
    return;
  }
  // A button with the focus is the one meant ("Oui", "Non", "Précédent").
  auto* bouton = qobject_cast<QPushButton*>(focusWidget());
  if (bouton && bouton->isVisible() && isAncestorOf(bouton))
    bouton->click();
  else if (!appuyerEtape())
    QWidget::keyPressEvent(evenement);
}

bool TSaisieMatch::appuyerEtape() {
  for (QPushButton* b : {JSuivant, BoutonPeno, BoutonSuite, BFin}) {
    if (b->isVisible()) {
      b->click();
      return true;
    }
  }
  return false;
}

bool TSaisieMatch::touchePosition(QKeyEvent* touche) {
  if (touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter) return false;
  // The position given, the name comes next.
  QNomJoueur->setFocus(Qt::TabFocusReason);
  QNomJoueur->selectAll();
  return true;
}

bool TSaisieMatch::toucheNom(QKeyEvent* touche) {
  if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
    garde(this, [this] { validerNom(); });
    return true;
  }
  const QString texte = touche->text();
  ajoutTape_ = !texte.isEmpty() && texte.at(0).isPrint();
  return false;
}

// Where the next keystroke belongs.
void TSaisieMatch::placerFocus() {
  switch (etat_.etape) {
    case EtapeSaisie::Joueurs:
      if (!etat_.choix.domicile && !etat_.choix.exterieur) {
        BoutonDom->setFocus();
      } else if (!etat_.choix.hjOui && !etat_.choix.hjNon) {
        BoutonHJOui->setFocus();
      } else {
        BoitePosition->setFocus();
        BoitePosition->lineEdit()->selectAll();
      }
      break;
    case EtapeSaisie::Tireur:
      QNomJoueur->setFocus();
      QNomJoueur->selectAll();
      break;
    case EtapeSaisie::Bonus:
      if (!etat_.pointsOuverts) {
        BOui->setFocus();
        break;
      }
      for (QLineEdit* e : QAv) {
        if (!e->isHidden()) {
          e->setFocus();
          e->selectAll();
          break;
        }
      }
      break;
  }
}

// ---- Names typed ----

// Footballers of the team while slots are filled; the eleven placed while
// the taker is named.
QStringList TSaisieMatch::nomsProposes() const {
  QStringList noms;
  const auto ajouter = [&noms](const TJoueur& j) {
    if (!j.Nom.vide()) noms << depuis1252(j.Nom.texte());
  };
  if (etat_.etape == EtapeSaisie::Tireur) {
    for (const TJoueur& j : alignement(etat_.equipe)) ajouter(j);
  } else {
    for (int i = 1; i <= NbEffectif; ++i) ajouter(equipeIni_.emplacement(i));
  }
  return noms;
}

// The footballer of that name, matched without regard to case or accents;
// one spelled exactly so comes first. Failing that, the one footballer one
// of whose names begins so ("breval" for Jean-Pierre Bréval): managers
// often think of them by their surname.
const TJoueur* TSaisieMatch::joueurNomme(const QString& nom) const {
  const TJoueur* trouve = nullptr;
  const TJoueur* parUnNom = nullptr;
  int parUnNomCompte = 0;
  const QString plie = plier(nom).trimmed();
  for (int i = 1; i <= NbEffectif; ++i) {
    const TJoueur& j = equipeIni_.emplacement(i);
    if (j.Nom.vide()) continue;
    const QString sien = depuis1252(j.Nom.texte());
    if (sien == nom) return &j;
    const QString siens = plier(sien);
    if (!trouve && siens == plie) trouve = &j;
    const auto mots =
        siens.split(QRegularExpression(QStringLiteral("[\\s-]+")), Qt::SkipEmptyParts);
    if (!plie.isEmpty() && std::any_of(mots.begin(), mots.end(),
                                       [&](const QString& m) { return m.startsWith(plie); })) {
      parUnNom = &j;
      ++parUnNomCompte;
    }
  }
  if (trouve) return trouve;
  return parUnNomCompte == 1 ? parUnNom : nullptr;
}

// As typed: the rest of the first name that begins so, selected, so that
// the next character typed replaces it.
void TSaisieMatch::completerNom(const QString& tape) {
  const bool ajout = std::exchange(ajoutTape_, false);
  if (!ajout || tape.isEmpty() || QNomJoueur->cursorPosition() != tape.size()) return;
  const QString plie = plier(tape);
  for (const QString& nom : nomsProposes()) {
    if (nom.size() > tape.size() && plier(nom).startsWith(plie)) {
      QNomJoueur->setText(nom);
      QNomJoueur->setSelection(nom.size(), tape.size() - nom.size());
      return;
    }
  }
}

// Enter in the name field: the footballer named is offered as a
// double-click offers him, then the step goes on; the taker named goes to
// "Suite".
void TSaisieMatch::validerNom() {
  const QString texte = QNomJoueur->text();
  if (etat_.etape == EtapeSaisie::Tireur) {
    for (const QString& nom : nomsProposes())
      if (plier(nom) == plier(texte)) QNomJoueur->setText(nom);
    appuyerEtape();
    return;
  }
  if (etat_.etape != EtapeSaisie::Joueurs) return;
  const TJoueur& place = etat_.equipe.emplacement(etat_.numero);
  if (texte.isEmpty() || (!place.Nom.vide() && depuis1252(place.Nom.texte()) == texte)) {
    appuyerEtape();
    return;
  }
  const TJoueur* joueur = joueurNomme(texte);
  if (!joueur) {
    boites()((QStringLiteral("Joueur inconnu dans l'équipe : ") + texte).toStdString());
    return;
  }
  if (offrir(*joueur)) appuyerEtape();
}

}  // namespace zbk
