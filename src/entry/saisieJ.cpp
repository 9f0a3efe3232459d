#include "saisieJ.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <optional>

#include "entry/ChampNom.h"
#include "entry/TableauSaisie.h"
#include "entry/Terrain.h"
#include "platform/Controles.h"
#include "platform/Documents.h"
#include "platform/Dossiers.h"
#include "platform/Garde.h"
#include "platform/Messages.h"
#include "platform/NomSysteme.h"
#include "platform/Plateforme.h"
#include "platform/Texte.h"

namespace zbk {

using namespace ui;

namespace {

const QString SuffixeOrdres = QStringLiteral("ord");
// Shown in the language of the program, hence read at each use.
QString FiltreOrdres() {
  return TSaisieMatch::tr("Fichier d'ordres (*.ord)|*.ord");
}
QString TitreNom() {
  return TSaisieMatch::tr("Nom du joueur         :");
}
QString TitreTireur() {
  return TSaisieMatch::tr("Tireur de Penalty");
}

// Checks as told, none included: an exclusive group keeps one checked.
void cocher(QButtonGroup* groupe, QAbstractButton* a, bool ca, QAbstractButton* b, bool cb) {
  groupe->setExclusive(false);
  a->setChecked(ca);
  b->setChecked(cb);
  groupe->setExclusive(true);
}

bool entree(const QKeyEvent* touche) {
  return touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
}

}  // namespace

TSaisieMatch::TSaisieMatch(const TEquipeIni& equipe, const QString& cheminEquipe, QWidget* feuille,
                           QWidget* parent)
    : QWidget(parent),
      modele_(new ModeleSaisieQt(equipe, this)),
      cheminEquipe_(cheminEquipe),
      feuille_(feuille) {
  setWindowTitle(tr("Saisie Equipe"));
  // Closed, the window is destroyed: nothing of an unfinished entry is kept.
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(police("MS Sans Serif", 10));
  resize(sizeHint());
  construire();
  if (feuille_) feuille_->installEventFilter(this);
  connect(modele_, &ModeleSaisieQt::modifie, this, [this] {
    if (actions_ == 0) afficher();
    emit modifiee();
  });
  connect(modele_, &ModeleSaisieQt::vueChangee, this, [this] {
    if (actions_ == 0) afficher();
  });
  connect(modele_, &ModeleSaisieQt::avisHorsPoste, this, &TSaisieMatch::messageEtat);
  afficher();
  // The first keystroke chooses home or away.
  BoutonDom->setFocus();
}

// ---- Starting and receiving footballers ----

void TSaisieMatch::NomEquipe(const QString& nom) {
  modele_->modele().NomEquipe(vers1252(nom));
  afficher();
}

void TSaisieMatch::Stockage(const TJoueur& joueur) {
  garde(this, [&] { modele_->modele().Stockage(joueur, boites()); });
}

void TSaisieMatch::restaurer(const EtatSaisie& etat) {
  modele_->modele().restaurer(etat);
  afficher();
  placerFocus();
}

void TSaisieMatch::reprendreOrdres(const EtatSaisie& etat) {
  modele_->modele().reprendreOrdres(etat);
  afficher();
  placerFocus();
}

void TSaisieMatch::reprendreSemaine(const EtatSaisie& etat, const ReportSemaine& report) {
  modele_->modele().reprendreSemaine(etat, report);
  afficher();
  placerFocus();
}

Messages TSaisieMatch::boites() {
  return [this](const std::string& texte) { plateforme().message(this, traduireMessage(texte)); };
}

// One action of the manager: the model decides, the window shows what it
// became, and the keyboard goes where the entry now stands. Orders written
// end the entry.
bool TSaisieMatch::agir(const std::function<bool()>& action) {
  bool accepte = false;
  {
    QScopedValueRollback<int> enCours(actions_, actions_ + 1);
    garde(this, [&] { accepte = action(); });
  }
  if (modele().terminee()) {
    emit ordresEnregistres(cheminEcrit_);
    return true;
  }
  afficher();
  if (accepte) placerFocus();
  return accepte;
}

bool TSaisieMatch::points() {
  Points saisis{};
  for (std::size_t l = 0; l < QAv.size(); ++l) saisis[l] = texteVersEntier(QAv[l]->text());
  return modele_->modele().points(saisis, QAv[LB]->text().toStdString(), boites(),
                                  [this](const TEquipeMatch& o) { return enregistrer(o); });
}

// The save dialog, then the file written whole. Cancelled: false.
bool TSaisieMatch::enregistrer(const TEquipeMatch& ordres) {
  const QString propose =
      nomPropose_.isEmpty() ? nomOrdresPropose(cheminEquipe_, QDate::currentDate()) : nomPropose_;
  const std::optional<QString> chemin =
      plateforme().demanderSauvegarde(this, FiltreOrdres(), SuffixeOrdres, propose);
  if (!chemin) return false;
  // The whole path: cut at 255 characters, a path into a deep folder would
  // name another file.
  EcritEquipeMatch(ordres, cheminSysteme(*chemin));
  cheminEcrit_ = *chemin;
  return true;
}

// ---- The model shown ----

void TSaisieMatch::afficher() {
  QScopedValueRollback<bool> rendu(rendu_, true);
  ecrire(NEq, depuis1252(modele().ordres().NomEquipe.texte()));
  afficherChoix();
  afficherEtape();
  afficherTotaux();
  TableauEquipe->afficher(modele());
  afficherTerrain();
}

void TSaisieMatch::afficherTerrain() {
  CompositionTerrain c;
  const Alignement onze = alignement(modele().ordres());
  for (std::size_t i = 0; i < onze.size(); ++i) {
    const TJoueur& j = onze[i];
    const int ligne = ligneDuCode(j.Pos.texte());
    if (j.Nom.vide() || ligne < 0) continue;
    c.lignes[std::size_t(ligne)].push_back({int(i) + 1, depuis1252(j.Nom.texte()), j.Niv});
  }
  const Totaux t = modele().totaux();
  std::copy(t.begin(), t.end(), c.totaux.begin());
  c.courant = etat().etape == EtapeSaisie::Joueurs ? etat().numero : 0;
  TerrainSaisie->afficher(c);
}

void TSaisieMatch::resizeEvent(QResizeEvent* evenement) {
  QWidget::resizeEvent(evenement);
  TerrainSaisie->resize(
      std::max(TerrainSaisie->minimumSizeHint().width(), width() - 16),
      std::max(TerrainSaisie->minimumSizeHint().height(), height() - TerrainSaisie->y() - 8));
}

// "6 points exactement", "10 points au plus", "<c> points au plus": the
// checks of "Fin" stay as they are, the manager only knows them before.
void TSaisieMatch::afficherAllocation() {
  const EtatSaisie& e = etat();
  QString allocation;
  switch (e.question) {
    case Question::Domicile: allocation = tr("6 points exactement"); break;
    case Question::JeuDur: allocation = tr("10 points au plus"); break;
    case Question::Motivation:
      allocation = tr("%1 points au plus").arg(std::min<std::int32_t>(e.ptsMotivation, 7));
      break;
    case Question::Fin: break;
  }
  ecrire(Allocation, allocation);
  qint64 somme = 0;
  bool lisible = true;
  for (QLineEdit* q : QAv) {
    if (!q->isVisibleTo(PPtsAv)) continue;
    try {
      somme += texteVersEntier(q->text());
    } catch (const std::exception&) {
      lisible = false;
    }
  }
  ecrire(SommeAv, lisible ? tr("Total : %1").arg(somme) : tr("Total : ?"));
}

// The choices stay open until "Penalty"; from then on only the chosen
// button of each pair is shown.
void TSaisieMatch::afficherChoix() {
  const EtatSaisie& e = etat();
  const ChoixJeu& c = e.choix;
  cocher(GroupeTerrain, BoutonDom, c.domicile, BoutonExt, c.exterieur);
  cocher(GroupeHJ, BoutonHJOui, c.hjOui, BoutonHJNon, c.hjNon);
  const bool figes = e.etape != EtapeSaisie::Joueurs;
  BoutonDom->setVisible(!figes || c.domicile || !c.exterieur);
  BoutonExt->setVisible(!figes || c.exterieur);
  BoutonHJOui->setVisible(!figes || c.hjOui);
  BoutonHJNon->setVisible(!figes || c.hjNon || !c.hjOui);
}

void TSaisieMatch::afficherEtape() {
  const EtatSaisie& e = etat();
  const bool joueurs = e.etape == EtapeSaisie::Joueurs;
  for (QWidget* w :
       {static_cast<QWidget*>(Position), static_cast<QWidget*>(BoitePosition),
        static_cast<QWidget*>(NumJ), static_cast<QWidget*>(Niveau), static_cast<QWidget*>(QNivM)})
    w->setVisible(joueurs);
  ecrire(NomJoueur, joueurs ? TitreNom() : TitreTireur());
  placerNumero(e.numero);
  JSuivant->setVisible(joueurs && e.numero < NbTitulaires);
  BoutonPeno->setVisible(joueurs && e.numero == NbTitulaires);
  JPrecedent->setVisible(joueurs ? e.numero > 1 : e.etape == EtapeSaisie::Tireur);
  BoutonSuite->setVisible(e.etape == EtapeSaisie::Tireur);
  PanneauAv->setVisible(e.etape == EtapeSaisie::Bonus);
  // The panel covers the name: the keyboard must not reach it either.
  QNomJoueur->setEnabled(e.etape != EtapeSaisie::Bonus);
  afficherJoueur();
  ecrire(Choix, traduireMessage(libelle(e.question)));
  if (e.etape == EtapeSaisie::Bonus) afficherQuestion();
}

void TSaisieMatch::afficherJoueur() {
  QNomJoueur->montrer(depuis1252(modele().nomAffiche()));
  const std::optional<std::int32_t> niveau = modele().niveauAffiche();
  ecrire(QNivM, niveau ? entierVersTexte(*niveau) : QString());
  const QString position = depuis1252(modele().position());
  if (BoitePosition->currentText() != position) BoitePosition->setEditText(position);
}

void TSaisieMatch::afficherQuestion() {
  const EtatSaisie& e = etat();
  const bool ouverts = e.pointsOuverts;
  // The edits open on their proposed points each time they open.
  if (ouverts && questionOuverte_ != e.question) ouvrirPoints();
  questionOuverte_ = ouverts ? std::optional<Question>(e.question) : std::nullopt;
  PPtsAv->setVisible(ouverts);
  Allocation->setVisible(ouverts);
  SommeAv->setVisible(ouverts);
  if (ouverts) afficherAllocation();
  BFin->setVisible(ouverts);
  BOui->setVisible(!ouverts);
  BNon->setVisible(!ouverts);
  Choix->show();
}

// `RepartAv`: the edits of the question asked, on the points proposed.
void TSaisieMatch::ouvrirPoints() {
  const Points proposes = modele().pointsProposes();
  for (std::size_t l = 0; l < QAv.size(); ++l) QAv[l]->setText(entierVersTexte(proposes[l]));
  // Only hard play gives points to GB and LB.
  const bool dur = etat().question == Question::JeuDur;
  for (QWidget* w : {static_cast<QWidget*>(QAv[GB]), static_cast<QWidget*>(QAv[LB]),
                     static_cast<QWidget*>(NAvGB), static_cast<QWidget*>(NAvLB)})
    w->setVisible(dur);
}

void TSaisieMatch::afficherTotaux() {
  const Totaux t = modele().totaux();
  for (std::size_t l = 0; l < NTot.size(); ++l) ecrire(NTot[l], entierVersTexte(t[l]));
}

void TSaisieMatch::placerNumero(int numero) {
  ecrire(NumJ, entierVersTexte(numero));
  // The number stands in the middle of the title's run of blanks, wherever
  // the font in use puts that run.
  const QFontMetrics m = NomJoueur->fontMetrics();
  const QString titre = TitreNom();
  const qsizetype debutBlancs = titre.indexOf(QStringLiteral("  "));
  const int debut = m.horizontalAdvance(titre.left(debutBlancs + 1));
  const int blancs = m.horizontalAdvance(titre.mid(debutBlancs + 1).chopped(1));
  NumJ->move(NomJoueur->x() + debut + (blancs - NumJ->width()) / 2, NumJ->y());
}

// ---- Closing ----

bool TSaisieMatch::fermetureAcceptee() {
  if (modele().terminee() || abandonnee_ || !aDuTravail()) return true;
  if (refusEnCours_) return false;
  abandonnee_ =
      plateforme().question(this, tr("La saisie en cours sera perdue. Fermer quand même ?"),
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
    // The box holds the focus and hands keys to its line: either may see them.
    if ((objet == BoitePosition || objet == BoitePosition->lineEdit()) && touchePosition(touche))
      return true;
  }
  if (objet != feuille_.data() || evenement->type() != QEvent::Close || modele().terminee())
    return QWidget::eventFilter(objet, evenement);
  if (!fermetureAcceptee()) {
    evenement->ignore();
    return true;
  }
  // The sheet goes: the entry goes with it, once the sheet's closing is over.
  QTimer::singleShot(0, this, [this] { fermerDocument(this); });
  return QWidget::eventFilter(objet, evenement);
}

// ---- Keyboard ----

void TSaisieMatch::keyPressEvent(QKeyEvent* evenement) {
  if (!entree(evenement)) {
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
  if (!entree(touche)) return false;
  // The position given, the name comes next.
  QNomJoueur->setFocus(Qt::TabFocusReason);
  QNomJoueur->selectAll();
  return true;
}

// Where the next keystroke belongs.
void TSaisieMatch::placerFocus() {
  const EtatSaisie& e = etat();
  switch (e.etape) {
    case EtapeSaisie::Joueurs:
      if (!e.choix.domicile && !e.choix.exterieur) {
        BoutonDom->setFocus();
      } else if (!e.choix.hjOui && !e.choix.hjNon) {
        BoutonHJOui->setFocus();
      } else if (modele().reporte() && e.numero == NbTitulaires &&
                 !e.equipe.emplacement(NbTitulaires).Nom.vide()) {
        // Last week's eleven kept: "Penalty" is next.
        BoutonPeno->setFocus();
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
      if (!e.pointsOuverts) {
        (modele().nonReporte() ? BNon : BOui)->setFocus();
        break;
      }
      for (QLineEdit* q : QAv) {
        if (!q->isHidden()) {
          q->setFocus();
          q->selectAll();
          break;
        }
      }
      break;
  }
}

}  // namespace zbk
