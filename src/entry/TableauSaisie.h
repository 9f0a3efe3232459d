// The line-up board beside the entry: the eleven slots and the taker as the
// entry model holds them, the current slot selected and in bold. A row
// clicked or reached with the arrows asks to go to that slot; Enter hands
// the keyboard back to the entry where it stands. Tab leaves the board.
#pragma once

#include <QTableWidget>

namespace zbk {

class ModeleSaisie;

class TableauSaisie : public QTableWidget {
  Q_OBJECT
 public:
  explicit TableauSaisie(QWidget* parent = nullptr);

  // Shows the slots of `modele`; asks for nothing.
  void afficher(const ModeleSaisie& modele);

 signals:
  // The manager chose the slot `numero` (1 to 11, 12 for the taker's row).
  void ligneChoisie(int numero);
  // Enter: back to the entry's fields.
  void retourSaisie();

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;

 private:
  QTableWidgetItem* cellule(int ligne, int colonne);

  // The board is being filled: its selection is not the manager's.
  bool remplissage_ = false;
};

}  // namespace zbk
