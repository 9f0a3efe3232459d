// The line-up entry window: footballer by footballer, then the penalty
// taker and the bonus points, then the orders file. It draws the entry
// model (rules/ModeleSaisie) and forwards the manager's actions to it; it
// never decides from what its own controls show.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "entry/ModeleSaisieQt.h"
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

namespace zbk {

class ChampNom;
class TableauSaisie;
class VueTerrain;

class TSaisieMatch : public QWidget {
  Q_OBJECT

 public:
  // The entry for the team of `equipe` (its name and motivation points),
  // read from the file `cheminEquipe`; `feuille` is that team's own sheet:
  // closing it closes the entry.
  TSaisieMatch(const TEquipeIni& equipe, const QString& cheminEquipe, QWidget* feuille,
               QWidget* parent = nullptr);

  // Starts the entry again, from a cleared record, for the team of that name.
  void NomEquipe(const QString& nom);

  const QString& cheminEquipe() const { return cheminEquipe_; }
  // Its team as read from the team file.
  const TEquipeIni& equipeIni() const { return modele().equipe(); }
  QWidget* feuille() const { return feuille_.data(); }

  // The entry model and its signals: what the board, the draft and any other
  // view observe.
  ModeleSaisieQt& observable() { return *modele_; }
  const ModeleSaisie& modele() const { return modele_->modele(); }

 public slots:
  // A footballer handed over by the entry's own team sheet.
  void Stockage(const zbk::TJoueur& joueur);

 public:
  // The record being filled, as it will be written.
  const TEquipeMatch& EquipeMatch() const { return modele().ordres(); }

  // Everything the entry is; `restaurer` takes it back exactly and shows it,
  // the keyboard where the entry stands.
  const EtatSaisie& etat() const { return modele().etat(); }
  void restaurer(const EtatSaisie& etat);
  // At least one footballer accepted: closing would lose work.
  bool aDuTravail() const { return modele().aDesJoueurs(); }

  // Changing saved orders: the entry takes the state they describe, and the
  // points edits of each question open on the points the record holds for
  // it (a fresh entry opens them on 0).
  void reprendreOrdres(const EtatSaisie& etat);
  // Starting from last week's orders: the entry they give for this week
  // (rules/Semaine), the keyboard on home or away.
  void reprendreSemaine(const EtatSaisie& etat, const ReportSemaine& report);
  // The full path the save dialog starts with; empty: the dated name beside
  // the team file.
  void setNomPropose(const QString& chemin) { nomPropose_ = chemin; }

  // The design's controls stand at fixed places in its 406 x 291; the
  // line-up board stands at their right, the pitch under both.
  QSize sizeHint() const override { return {716, 541}; }

 signals:
  // After every accepted change: footballer, choice, taker, points, step.
  void modifiee();
  // The orders were written to `chemin`: the entry is over. Whoever opened
  // it notes the file, offers to send it and closes the entry and its sheet.
  void ordresEnregistres(const QString& chemin);
  // A line for the status bar.
  void messageEtat(const QString& texte);

 protected:
  // Closing an entry with footballers in it asks first.
  void closeEvent(QCloseEvent* evenement) override;
  // Closing its own team sheet is closing the entry.
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  // Enter presses the step button shown.
  void keyPressEvent(QKeyEvent* evenement) override;
  // The pitch takes the room under the design's controls and the board.
  void resizeEvent(QResizeEvent* evenement) override;

 private:
  // Construction (ConstructionSaisie.cpp).
  void construire();
  void construireChoix();
  void construireJoueur();
  void construireTotaux();
  void construirePanneau();
  void ordreTabulation();
  void brancher(QPushButton* bouton, const std::function<bool()>& action);
  void brancherChoix(QRadioButton* bouton, const std::function<bool()>& action);

  // Drawing the model.
  void afficher();
  void afficherChoix();
  void afficherEtape();
  void afficherJoueur();
  void afficherQuestion();
  void afficherTotaux();
  void placerNumero(int numero);
  void ouvrirPoints();
  void afficherTerrain();
  // The allowance of the question asked, and the sum of the points typed.
  void afficherAllocation();

  // Actions.
  Messages boites();
  bool agir(const std::function<bool()>& action);
  bool enregistrer(const TEquipeMatch& ordres);
  bool points();
  void placerFocus();
  bool appuyerEtape();
  bool touchePosition(QKeyEvent* touche);
  bool fermetureAcceptee();

  ModeleSaisieQt* modele_;
  QString cheminEquipe_;
  QPointer<QWidget> feuille_;
  // Given by setNomPropose.
  QString nomPropose_;
  // Where the last orders were written.
  QString cheminEcrit_;
  // The model is being drawn: the controls' own signals are not the manager's.
  bool rendu_ = false;
  // An action is running: the window is drawn once it is over.
  int actions_ = 0;
  // The question whose points edits are open, with the points proposed.
  std::optional<Question> questionOuverte_;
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
  ChampNom* QNomJoueur;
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
  TableauSaisie* TableauEquipe;
  VueTerrain* TerrainSaisie;
  QLabel* Allocation;
  QLabel* SommeAv;
};

}  // namespace zbk
