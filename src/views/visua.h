// The team sheet: one team initial file, a header and a grid of the squad.
// Double-clicking a footballer's name hands him over: the frame decides to
// which line-up entry, if any.
#pragma once

#include <QWidget>
#include <array>

#include "formats/Records.h"

class QLabel;
class QPushButton;

namespace zbk {

class TVisualisation : public QWidget {
  Q_OBJECT

 public:
  explicit TVisualisation(QWidget* parent = nullptr);

  // Fills the sheet once.
  void Affiche(TEquipeIni equipe);
  // Hands over a copy of the footballer of row i (1 to 19) of this sheet.
  void Transfert(int i);

  // A new document window opens at the design size.
  QSize sizeHint() const override;

 signals:
  // A footballer picked in this sheet (a left double-click on his name).
  void joueurChoisi(const zbk::TJoueur& joueur);

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  // The cells of one row of the grid.
  struct Rangee {
    QLabel* Pos;
    QLabel* Nom;
    QLabel* niv;
    QLabel* Age;
    QLabel* but;
    QLabel* pd;
    QLabel* dis;
    QLabel* m;
    QLabel* st;
    QLabel* lb;
    QLabel* df;
    QLabel* mt;
    QLabel* av;
  };

  void creerEntete();
  void creerGrille();
  void afficheRangee(int i, const TJoueur& joueur);
  void afficheDispo(QLabel* dis, const TJoueur& joueur);
  // The double-click on the name of row i.
  void NomClick(int i);
  void BQuitterClick();

  // Every control stands on it.
  QWidget* panneau_ = nullptr;
  QLabel* NEquipe = nullptr;
  QLabel* EnCaisse = nullptr;
  QLabel* PV = nullptr;
  QLabel* PM = nullptr;
  std::array<Rangee, NbEffectif> rangees_{};
  QPushButton* BQuitter = nullptr;
  // The footballers shown, for the hand-over only.
  std::array<TJoueur, NbEffectif> joueurs_{};
};

}  // namespace zbk
