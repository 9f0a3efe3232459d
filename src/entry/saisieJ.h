// The line-up entry window: footballer by footballer, then the penalty
// taker and the bonus points, then the orders file.
#pragma once

#include <QPointer>
#include <QWidget>

#include "rules/regles.h"
#include "platform/Liens.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zbk {

class TSaisieMatch : public QWidget, public RecepteurJoueur {
  Q_OBJECT

 public:
  // Takes the team sheet opened last (VisuEquipe) as its own: it reads the
  // motivation points from it and closes it at the end.
  explicit TSaisieMatch(QWidget* parent = nullptr);

  // Starts the entry for the team of that name.
  void NomEquipe(const QString& nom);
  // A footballer double-clicked in a team sheet.
  void Stockage(TJoueur joueur) override;

  // The record being filled, as it will be written.
  const TEquipeMatch& EquipeMatch() const { return equipe_; }

  // The design size: the controls stand at fixed places.
  QSize sizeHint() const override { return {406, 291}; }

 private:
  enum class Etape { Joueurs, Tireur, Bonus };

  void construire();
  void construireChoix();
  void construireJoueur();
  void construireTotaux();
  void construirePanneau();
  void ordreTabulation();
  void brancher(QPushButton* bouton, void (TSaisieMatch::*gestionnaire)());

  Messages boites();
  ChoixJeu choix() const;
  Totaux totaux() const;
  void afficherTotaux();
  void fixerNumero(int numero);
  void poserQuestion(Question question);

  void offrir(TJoueur joueur);
  void VireNonChoix();
  void lirePtsMotivation();
  void NetEcr();
  bool etapeValide();
  void JSuivantClick();
  void JPrecedentClick();
  void BoutonPenoClick();
  void BoutonSuiteClick();
  void RepartAv();
  void BOuiClick();
  void BNonClick();
  void BFinClick();
  // Both return true once the window has been closed.
  bool Aff();
  bool FinSaisie();

  TEquipeMatch equipe_{};
  QPointer<QWidget> feuille_;
  Etape etape_ = Etape::Joueurs;
  int numero_ = 1;
  Totaux niveaux_{};
  std::int32_t ptsMotivation_ = 0;
  Question question_ = Question::JeuDur;

  QLabel* NEq;
  QRadioButton* BoutonDom;
  QRadioButton* BoutonExt;
  QFrame* Panel2;
  QRadioButton* BoutonHJOui;
  QRadioButton* BoutonHJNon;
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
  QFrame* PPtsAv;
  QLabel* NAvGB;
  QLabel* NAvLB;
  std::array<QLineEdit*, NbLignes> QAv{};  // QAvGB … QAvAV
};

}  // namespace zbk
