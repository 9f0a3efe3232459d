#include "saisieJ.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "platform/Documents.h"
#include "platform/Garde.h"
#include "platform/Plateforme.h"
#include "platform/Texte.h"

namespace zbk {

namespace {

const QString FiltreOrdres = QStringLiteral("Fichier d'ordres (*.ord)|*.ord");
const QString SuffixeOrdres = QStringLiteral("ord");
const QString TitreNom = QStringLiteral("Nom du joueur         :");
const QString TitreTireur = QStringLiteral("Tireur de Penalty");

QFont police(const char* famille, int pixels, bool gras = false, bool italique = false,
             bool souligne = false) {
  QFont f{QString::fromLatin1(famille)};
  f.setPixelSize(pixels);
  f.setBold(gras);
  f.setItalic(italique);
  f.setUnderline(souligne);
  return f;
}

const QFont PoliceTotaux = police("Courier New", 12, false, true);
const QFont PoliceTitresPoints = police("Lucida Console", 16, true);

void colorer(QWidget* w, const QColor& couleur) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, couleur);
  w->setPalette(p);
}

// Labels size themselves to their text, as the design's do.
void ecrire(QLabel* etiquette, const QString& texte) {
  etiquette->setText(texte);
  etiquette->adjustSize();
}

template <typename W>
W* poser(W* w, const char* nom, int x, int y, int largeur, int hauteur) {
  w->setObjectName(QString::fromLatin1(nom));
  w->setGeometry(x, y, largeur, hauteur);
  return w;
}

QLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, int x, int y,
                  const std::optional<QFont>& f = {}, const std::optional<QColor>& couleur = {}) {
  auto* e = new QLabel(parent);
  e->setObjectName(QString::fromLatin1(nom));
  // Captions are shown as written: a team name may look like markup.
  e->setTextFormat(Qt::PlainText);
  e->move(x, y);
  if (f) e->setFont(*f);
  if (couleur) colorer(e, *couleur);
  ecrire(e, texte);
  return e;
}

QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte, int x, int y,
                    int largeur, int hauteur, bool visible = true) {
  auto* b = poser(new QPushButton(texte, parent), nom, x, y, largeur, hauteur);
  b->setVisible(visible);
  return b;
}

QRadioButton* radio(QWidget* parent, const char* nom, const QString& texte, int x, int y,
                    int largeur, int hauteur) {
  return poser(new QRadioButton(texte, parent), nom, x, y, largeur, hauteur);
}

// An explicit group per pair: Qt's auto-exclusivity also counts the radio
// buttons inside Panel2, and then lets a click uncheck the chosen one.
void paire(QWidget* parent, QRadioButton* a, QRadioButton* b) {
  auto* groupe = new QButtonGroup(parent);
  groupe->addButton(a);
  groupe->addButton(b);
}

QLineEdit* edition(QWidget* parent, const char* nom, int x, int y, int largeur) {
  return poser(new QLineEdit(QStringLiteral("0"), parent), nom, x, y, largeur, 21);
}

QString texteDe(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

TSaisieMatch::TSaisieMatch(QWidget* parent) : QWidget(parent), feuille_(VisuEquipe()) {
  setWindowTitle(QStringLiteral("Saisie Equipe"));
  // Closed, the window is destroyed: nothing of an unfinished entry is kept.
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(police("MS Sans Serif", 10));
  resize(sizeHint());
  construire();
}

void TSaisieMatch::construire() {
  construireChoix();
  construireJoueur();
  construireTotaux();
  construirePanneau();
  ordreTabulation();
  brancher(JSuivant, &TSaisieMatch::JSuivantClick);
  brancher(JPrecedent, &TSaisieMatch::JPrecedentClick);
  brancher(BoutonPeno, &TSaisieMatch::BoutonPenoClick);
  brancher(BoutonSuite, &TSaisieMatch::BoutonSuiteClick);
  brancher(BOui, &TSaisieMatch::BOuiClick);
  brancher(BNon, &TSaisieMatch::BNonClick);
  brancher(BFin, &TSaisieMatch::BFinClick);
}

void TSaisieMatch::construireChoix() {
  NEq = etiquette(this, "NEq", QString(), 20, 13, police("Desdemona", 15), QColor(Qt::blue));
  BoutonDom = radio(this, "BoutonDom", QStringLiteral("Domicile"), 13, 46, 92, 13);
  BoutonExt = radio(this, "BoutonExt", QStringLiteral("Exterieur"), 13, 65, 72, 20);
  Panel2 = poser(new QFrame(this), "Panel2", 13, 98, 92, 85);
  etiquette(Panel2, "TitreHJ", QStringLiteral("Joue le Hors Jeu"), 0, 7);
  BoutonHJOui = radio(Panel2, "BoutonHJOui", QStringLiteral("Oui"), 7, 39, 91, 14);
  BoutonHJNon = radio(Panel2, "BoutonHJNon", QStringLiteral("Non"), 7, 59, 91, 13);
  paire(this, BoutonDom, BoutonExt);
  paire(this, BoutonHJOui, BoutonHJNon);
}

void TSaisieMatch::construireJoueur() {
  Position = etiquette(this, "Position", QStringLiteral("Position : "), 174, 57);
  BoitePosition = poser(new QComboBox(this), "BoitePosition", 228, 52, 72, 21);
  BoitePosition->setEditable(true);
  BoitePosition->setInsertPolicy(QComboBox::NoInsert);
  // The position is used as typed: Qt's completer would turn "g" into "gB"
  // while typing and "gb" into "GB" when the box loses focus.
  BoitePosition->setCompleter(nullptr);
  BoitePosition->addItems({"GB", "LB", "DF", "MT", "AV"});
  BoitePosition->setCurrentIndex(-1);
  BoitePosition->lineEdit()->setMaxLength(10);
  NomJoueur = etiquette(this, "NomJoueur", TitreNom, 122, 93);
  NumJ = etiquette(this, "NumJ", QString(), 208, 93);
  fixerNumero(1);
  QNomJoueur = poser(new QLineEdit(this), "QNomJoueur", 228, 88, 98, 21);
  QNomJoueur->setMaxLength(ShortString::Taille - 1);
  Niveau = etiquette(this, "Niveau", QStringLiteral("Niveau  : "), 178, 122);
  QNivM = etiquette(this, "QNivM", QString(), 228, 124);
  JSuivant = bouton(this, "JSuivant", QStringLiteral("Suivant"), 196, 154, 61, 21);
  JPrecedent = bouton(this, "JPrecedent", QStringLiteral("Précédent"), 274, 154, 61, 21, false);
  BoutonPeno = bouton(this, "BoutonPeno", QStringLiteral("Penalty"), 196, 154, 61, 21, false);
  BoutonSuite = bouton(this, "BoutonSuite", QStringLiteral("Suite"), 196, 154, 61, 21, false);
}

void TSaisieMatch::construireTotaux() {
  etiquette(this, "NTotal", QStringLiteral("Total"), 182, 209,
            police("Courier New", 12, false, false, true), QColor(Qt::blue));
  static const char* const Titres[NbLignes] = {"TotGB", "TotLB", "TotDF", "TotMT", "TotAV"};
  static const char* const Noms[NbLignes] = {"NGB", "NLB", "NDF", "NMT", "NAV"};
  for (int l = 0; l < NbLignes; ++l) {
    const auto i = static_cast<std::size_t>(l);
    const int haut = l == AV ? 228 : 229;
    const QString code = QString::fromLatin1(CodesLigne[i].data(), 2);
    etiquette(this, Titres[i], code + QStringLiteral(" : "), 61 + 60 * l, haut, PoliceTotaux,
              QColor(Qt::blue));
    NTot[i] = etiquette(this, Noms[i], QStringLiteral("0"), 91 + 60 * l, haut, PoliceTotaux,
                        QColor(Qt::blue));
  }
}

void TSaisieMatch::construirePanneau() {
  PanneauAv = poser(new QFrame(this), "PanneauAv", 111, 29, 251, 177);
  PanneauAv->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PanneauAv->setAutoFillBackground(true);
  PanneauAv->hide();
  Choix = etiquette(PanneauAv, "Choix", QString(), 72, 112, police("Comic Sans MS", 13),
                    QColor(Qt::red));
  poserQuestion(Question::JeuDur);
  BOui = bouton(PanneauAv, "BOui", QStringLiteral("Oui"), 72, 136, 49, 25);
  BNon = bouton(PanneauAv, "BNon", QStringLiteral("Non"), 128, 136, 49, 25);
  BFin = bouton(PanneauAv, "BFin", QStringLiteral("Fin"), 104, 136, 33, 25, false);

  PPtsAv = poser(new QFrame(PanneauAv), "PPtsAv", 4, 3, 243, 109);
  PPtsAv->hide();
  const QColor bleu(Qt::blue);
  NAvGB = etiquette(PPtsAv, "NAvGB", QStringLiteral("GB"), 61, 7, PoliceTitresPoints, bleu);
  NAvLB = etiquette(PPtsAv, "NAvLB", QStringLiteral("LB"), 157, 7, PoliceTitresPoints, bleu);
  etiquette(PPtsAv, "Label3", QStringLiteral("DF"), 11, 56, PoliceTitresPoints, bleu);
  etiquette(PPtsAv, "Label4", QStringLiteral("MT"), 109, 56, PoliceTitresPoints, bleu);
  etiquette(PPtsAv, "Label5", QStringLiteral("AV"), 206, 56, PoliceTitresPoints, bleu);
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
                            BOui,       BNon,        BFin};
  for (std::size_t k = 1; k < std::size(ordre); ++k) setTabOrder(ordre[k - 1], ordre[k]);
}

void TSaisieMatch::brancher(QPushButton* b, void (TSaisieMatch::*gestionnaire)()) {
  connect(b, &QPushButton::clicked, this,
          [this, gestionnaire] { garde(this, [this, gestionnaire] { (this->*gestionnaire)(); }); });
}

Messages TSaisieMatch::boites() {
  return [this](const std::string& texte) { plateforme().message(this, texteDe(texte)); };
}

ChoixJeu TSaisieMatch::choix() const {
  return {BoutonDom->isChecked(), BoutonExt->isChecked(), BoutonHJOui->isChecked(),
          BoutonHJNon->isChecked()};
}

Totaux TSaisieMatch::totaux() const {
  return totauxLignes(niveaux_, equipe_);
}

void TSaisieMatch::afficherTotaux() {
  const Totaux t = totaux();
  for (std::size_t l = 0; l < NTot.size(); ++l) ecrire(NTot[l], entierVersTexte(t[l]));
}

void TSaisieMatch::fixerNumero(int numero) {
  numero_ = numero;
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
  question_ = question;
  ecrire(Choix, texteDe(libelle(question)));
}

// ---- Starting and receiving footballers ----

void TSaisieMatch::NomEquipe(const QString& nom) {
  NetEquipeMatch(equipe_);
  ecrire(NEq, nom);
  equipe_.NomEquipe.fixer(vers1252(nom));
}

void TSaisieMatch::Stockage(TJoueur joueur) {
  garde(this, [&] {
    switch (etape_) {
      case Etape::Joueurs: offrir(joueur); break;
      // The taker is whoever is named; "Suite" checks him.
      case Etape::Tireur: QNomJoueur->setText(depuis1252(joueur.Nom.texte())); break;
      // The taker is confirmed: the team sheet has nothing more to give.
      case Etape::Bonus: break;
    }
  });
}

void TSaisieMatch::offrir(TJoueur joueur) {
  const auto styleAccepte = [this] {
    VireNonChoix();
    lirePtsMotivation();
  };
  if (!Joueurs(joueur, vers1252(BoitePosition->currentText()), choix(), styleAccepte, boites()))
    return;  // the slot keeps the footballer accepted before
  equipe_.emplacement(numero_) = joueur;
  QNomJoueur->setText(depuis1252(joueur.Nom.texte()));
  ecrire(QNivM, entierVersTexte(joueur.Niv));
}

void TSaisieMatch::VireNonChoix() {
  (BoutonDom->isChecked() ? BoutonExt : BoutonDom)->hide();
  const bool hj = BoutonHJOui->isChecked();
  (hj ? BoutonHJNon : BoutonHJOui)->hide();
  equipe_.JoueHJ = hj ? 1 : 0;
}

void TSaisieMatch::lirePtsMotivation() {
  // The sheet reads "PM : " followed by the team's points. Without its sheet
  // the entry keeps the points it read last.
  if (!feuille_) return;
  if (const auto* pm = feuille_->findChild<QLabel*>(QStringLiteral("PM")))
    ptsMotivation_ = texteVersEntier(pm->text().mid(5));
}

// ---- Footballer steps ----

void TSaisieMatch::NetEcr() {
  const TJoueur& j = equipe_.emplacement(numero_);
  if (!j.Nom.vide()) {
    BoitePosition->setEditText(depuis1252(j.Pos.texte()));
    QNomJoueur->setText(depuis1252(j.Nom.texte()));
    ecrire(QNivM, entierVersTexte(j.Niv));
  } else {
    QNomJoueur->clear();
    ecrire(QNivM, QString());
  }
}

// A footballer must stand in the slot and the line-up pass the step check;
// the totals show what the check summed either way.
bool TSaisieMatch::etapeValide() {
  if (QNivM->text().isEmpty()) {
    boites()(std::string(msg::SelectionnerJoueur));
    return false;
  }
  const bool passe =
      verif(alignement(equipe_), numero_, vers1252(QNomJoueur->text()), niveaux_, boites());
  afficherTotaux();
  return passe;
}

void TSaisieMatch::JSuivantClick() {
  if (!etapeValide()) return;
  fixerNumero(numero_ + 1);
  JPrecedent->show();
  if (numero_ == NbTitulaires) {
    JSuivant->hide();
    BoutonPeno->show();
  }
  NetEcr();
}

void TSaisieMatch::JPrecedentClick() {
  if (numero_ <= 1) return;
  if (numero_ == 2) JPrecedent->hide();
  fixerNumero(numero_ - 1);
  JSuivant->show();
  BoutonPeno->hide();
  NetEcr();
}

void TSaisieMatch::BoutonPenoClick() {
  // An empty footballer 11 is refused too: a line-up of ten must not reach the file.
  if (!etapeValide() || !VerifBalance(totaux(), boites()) ||
      !VerifNbJoueur(alignement(equipe_), boites()))
    return;

  etape_ = Etape::Tireur;
  Position->hide();
  BoitePosition->hide();
  QNomJoueur->clear();
  NumJ->hide();
  fixerNumero(NumeroTireur);
  ecrire(NomJoueur, TitreTireur);
  Niveau->hide();
  QNivM->hide();
  JPrecedent->hide();
  BoutonPeno->hide();
  BoutonSuite->show();
}

// ---- Penalty taker and bonus points ----

void TSaisieMatch::BoutonSuiteClick() {
  const TJoueur* tireur = VerifTireur(alignement(equipe_), vers1252(QNomJoueur->text()), boites());
  if (!tireur) return;
  equipe_.TireurPeno = *tireur;
  etape_ = Etape::Bonus;
  // The panel covers it; it must not be reached from the keyboard either.
  BoutonSuite->hide();
  PanneauAv->show();
  if (BoutonDom->isChecked()) {
    poserQuestion(Question::Domicile);
    RepartAv();
    BOui->hide();
    BNon->hide();
    BFin->show();
  }
}

void TSaisieMatch::RepartAv() {
  PPtsAv->show();
  for (QLineEdit* e : QAv) e->setText(QStringLiteral("0"));
  // Only hard play gives points to GB and LB.
  const bool dur = question_ == Question::JeuDur;
  for (QWidget* w : {static_cast<QWidget*>(QAv[GB]), static_cast<QWidget*>(QAv[LB]),
                     static_cast<QWidget*>(NAvGB), static_cast<QWidget*>(NAvLB)})
    w->setVisible(dur);
}

void TSaisieMatch::BOuiClick() {
  BOui->hide();
  BNon->hide();
  BFin->show();
  RepartAv();
}

void TSaisieMatch::BNonClick() {
  // Declining a question asked again takes back the points given before.
  StockePoints(question_, Points{}, equipe_);
  afficherTotaux();
  if (question_ == Question::Motivation) poserQuestion(Question::Fin);
  Aff();
}

void TSaisieMatch::BFinClick() {
  Points saisis{};
  for (std::size_t l = 0; l < QAv.size(); ++l) saisis[l] = texteVersEntier(QAv[l]->text());
  bool passe = true;
  switch (question_) {
    case Question::JeuDur:
      passe = VerifJeuDur(saisis, QAv[LB]->text().toStdString(), BoutonHJOui->isChecked(), niveaux_,
                          boites());
      break;
    case Question::Domicile: passe = VerifDomicile(saisis, boites()); break;
    case Question::Motivation: passe = VerifMotivation(saisis, ptsMotivation_, boites()); break;
    case Question::Fin: break;
  }
  if (!passe) return;
  StockePoints(question_, saisis, equipe_);
  afficherTotaux();
  if (question_ == Question::Motivation) poserQuestion(Question::Fin);
  if (Aff()) return;
  PPtsAv->hide();
  BFin->hide();
  BOui->show();
  BNon->show();
  Choix->show();
}

bool TSaisieMatch::Aff() {
  if (question_ == Question::Fin && FinSaisie()) return true;
  if (question_ == Question::Domicile)
    poserQuestion(Question::JeuDur);
  else if (ptsMotivation_ > 0)
    poserQuestion(Question::Motivation);
  else
    return FinSaisie();
  return false;
}

// ---- The orders file ----

bool TSaisieMatch::FinSaisie() {
  if (!VerifBalance(totaux(), boites())) return false;
  const std::optional<QString> chemin =
      plateforme().demanderSauvegarde(this, FiltreOrdres, SuffixeOrdres);
  // The whole path: cut at 255 characters, a path into a deep folder would
  // name another file.
  if (chemin) EcritEquipeMatch(equipe_, QFile::encodeName(*chemin).toStdString());
  fermerDocument(feuille_.data());
  fermerDocument(this);
  return true;
}

}  // namespace zbk
