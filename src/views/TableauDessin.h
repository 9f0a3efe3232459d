// A table drawn as a sheet's design places its labels: no grid, no frame,
// every text at its own pixel, in its own font and colour, on the sheet's
// silver. Under it a model: the keyboard moves between rows, rows can be
// selected and copied, and screen readers get a table with column titles.
#pragma once

#include <QTableView>
#include <vector>

namespace zbk::vues {

// What a sheet's model tells the table beyond Qt's own roles.
enum RoleDessin {
  // QPoint: where the text stands, from the top left corner of its cell (or
  // of its title's section).
  RoleDecalage = Qt::UserRole + 1,
  // int: the width the text may take; beyond it the text is cut. Absent:
  // the text runs over the next cells, as a label would.
  RoleLargeur,
  // int: the text is centred on this x, from the left of its cell.
  RoleCentre,
  // QString: what a copy takes where the cell shows a drawing.
  RoleCopie,
};

// The sizes of the table, in pixels: the designed places of its columns and
// rows, and the height and width of its titles.
struct Gabarit {
  std::vector<int> largeurs;  // one per column
  std::vector<int> hauteurs;  // one per row
  int hauteurTitres = 0;
  int largeurTetes = 0;  // 0: the rows have no heads
};

// The font narrowed, down to a limit, until `texte` fits in `largeur` (the
// design's fonts are narrower than their usual replacements); what is still
// too long is cut at `largeur` by RoleLargeur.
QFont policeTenue(const QFont& police, const QString& texte, int largeur);

class TableauDessin : public QTableView {
  Q_OBJECT

 public:
  // The model's rows and columns take the sizes of the template.
  TableauDessin(QWidget* parent, QAbstractItemModel* modele, const Gabarit& gabarit);

  // A left double-click on a cell of this column picks its row; -1: none.
  void setColonneChoix(int colonne) { colonneChoix_ = colonne; }
  // The row's hint shown in the status bar is this column's.
  void setColonneIndication(int colonne) { colonneIndication_ = colonne; }

  // The selected rows (or the current one) as tab-separated text, the
  // column titles first.
  QString texteCopie() const;
  void copier() const;

 signals:
  // Row picked: a left double-click in the choice column, Enter or Space.
  void choisi(int rangee);
  // The hint of the row reached by the keyboard.
  void indicationRangee(const QString& texte);

 protected:
  void keyPressEvent(QKeyEvent* evenement) override;
  void mouseDoubleClickEvent(QMouseEvent* evenement) override;
  void focusInEvent(QFocusEvent* evenement) override;
  void focusOutEvent(QFocusEvent* evenement) override;
  void paintEvent(QPaintEvent* evenement) override;
  void updateGeometries() override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modificateurs) override;
  void currentChanged(const QModelIndex& courant, const QModelIndex& precedent) override;

 private:
  void appliquer(const Gabarit& gabarit);
  void annoncer(int rangee);
  QList<int> rangeesCopiees() const;

  int colonneChoix_ = -1;
  int colonneIndication_ = -1;
  bool clavier_ = false;  // within a key press
};

}  // namespace zbk::vues
