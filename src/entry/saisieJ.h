// The line-up entry window: footballer by footballer, then the penalty
// taker and the bonus points, then the orders file.
#pragma once

#include <QPointer>
#include <QWidget>

#include "formats/Records.h"
#include "rules/EtatSaisie.h"
#include "rules/regles.h"

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zbk {

class TSaisieMatch : public QWidget {
  Q_OBJECT

 public:
  // The entry for the team of `equipe` (its name and motivation points),
  // read from the file `cheminEquipe`; `feuille` is that team's own sheet,
  // closed with the entry at the end.
  TSaisieMatch(const TEquipeIni& equipe, const QString& cheminEquipe, QWidget* feuille,
               QWidget* parent = nullptr);

  // Starts the entry again, from a cleared record, for the team of that name.
  void NomEquipe(const QString& nom);

  const QString& cheminEquipe() const { return cheminEquipe_; }
  // Its team as read from the team file.
  const TEquipeIni& equipeIni() const { return equipeIni_; }
  QWidget* feuille() const { return feuille_.data(); }

 public slots:
  // A footballer handed over by the entry's own team sheet.
  void Stockage(const zbk::TJoueur& joueur);

 public:
  // The record being filled, as it will be written.
  const TEquipeMatch& EquipeMatch() const { return etat_.equipe; }

  // Everything the entry is; `restaurer` takes it back exactly and shows it.
  const EtatSaisie& etat() const { return etat_; }
  void restaurer(const EtatSaisie& etat);
  // At least one footballer accepted: closing would lose work.
  bool aDuTravail() const { return aDesJoueurs(etat_); }

  // Changing saved orders: the entry takes the state they describe, and the
  // points edits of each question open on the points the record holds for
  // it (a fresh entry opens them on 0).
  void reprendreOrdres(const EtatSaisie& etat);
  // The full path the save dialog starts with; empty: the dated name beside
  // the team file.
  void setNomPropose(const QString& chemin) { nomPropose_ = chemin; }

  // The design's controls stand at fixed places in its 406 x 291; the
  // line-up board stands at their right.
  QSize sizeHint() const override { return {716, 291}; }

 signals:
  // After every accepted change: footballer, choice, taker, points, step.
  void modifiee();

 protected:
  // Closing an entry with footballers in it asks first.
  void closeEvent(QCloseEvent* evenement) override;
  // Closing its own team sheet is closing the entry.
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  // Enter presses the step button shown.
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  bool fermetureAcceptee();
  bool toucheNom(QKeyEvent* touche);
  bool touchePosition(QKeyEvent* touche);
  void construireTableau();
  void remplirTableau();
  void allerA(int numero);
  void completerNom(const QString& tape);
  QStringList nomsProposes() const;
  const TJoueur* joueurNomme(const QString& nom) const;
  void validerNom();
  bool appuyerEtape();
  void placerFocus();
  void construire();
  void construireChoix();
  void construireJoueur();
  void construireTotaux();
  void construirePanneau();
  void ordreTabulation();
  void brancher(QPushButton* bouton, void (TSaisieMatch::*gestionnaire)());

  Messages boites();
  ChoixJeu choixAffiches() const;
  void changerChoix();
  void afficherChoix();
  void afficher();
  void afficherEtape();
  void afficherQuestion();
  void changee();
  Totaux niveaux() const;
  Totaux totaux() const;
  void afficherTotaux();
  void fixerNumero(int numero);
  void poserQuestion(Question question);

  bool offrir(TJoueur joueur);
  void NetEcr();
  bool etapeValide();
  void JSuivantClick();
  void JPrecedentClick();
  void BoutonPenoClick();
  void BoutonSuiteClick();
  void RepartAv();
  Points pointsDonnes(Question question) const;
  void BOuiClick();
  void BNonClick();
  void BFinClick();
  void BPrecedentClick();
  void retourAuTireur();
  bool repondre(Question posee);
  bool Aff();
  // Refused by the balance, cancelled in the dialog, or saved and closed.
  enum class Issue { Refusee, Annulee, Enregistree };
  Issue FinSaisie();

  EtatSaisie etat_;
  QString cheminEquipe_;
  QPointer<QWidget> feuille_;
  // Its team as read from the team file: the names the name field knows.
  TEquipeIni equipeIni_{};
  // The board is being filled: its selection is not the manager's.
  bool remplissage_ = false;
  // The last key in the name field wrote a character: completion may follow.
  bool ajoutTape_ = false;
  // Given by setNomPropose.
  QString nomPropose_;
  // Filled from saved orders: their points are proposed again.
  bool pointsRepris_ = false;
  // The orders are saved: closing loses nothing.
  bool terminee_ = false;
  // "Oui" to the closing question: nothing more to ask.
  bool abandonnee_ = false;
  // "Non" given in this turn of the event loop: closing the frame closes the
  // sheet and the entry at once and asks once.
  bool refusEnCours_ = false;

  QLabel* NEq;
  QRadioButton* BoutonDom;
  QRadioButton* BoutonExt;
  QButtonGroup* GroupeTerrain;
  QFrame* Panel2;
  QRadioButton* BoutonHJOui;
  QRadioButton* BoutonHJNon;
  QButtonGroup* GroupeHJ;
  QLabel* Position;
  QComboBox* BoitePosition;
  QLabel* NomJoueur;
  QLabel* NumJ;
  QLineEdit* QNomJoueur;
  QLabel* Niveau;
  QLabel* QNivM;
  QPushButton* JSuivant;
  QPushButton* JPrecedent;
  QPushButton* BoutonPeno;
  QPushButton* BoutonSuite;
  std::array<QLabel*, NbLignes> NTot{};  // NGB … NAV
  QFrame* PanneauAv;
  QLabel* Choix;
  QPushButton* BOui;
  QPushButton* BNon;
  QPushButton* BFin;
  QPushButton* BPrecedent;
  QFrame* PPtsAv;
  QLabel* NAvGB;
  QLabel* NAvLB;
  std::array<QLineEdit*, NbLignes> QAv{};  // QAvGB … QAvAV
  QTableWidget* TableauEquipe;
};

}  // namespace zbk
