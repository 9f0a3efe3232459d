// A table drawn as a sheet's design places its labels: no grid, no frame,
// every text at its own pixel, in its own font and colour, on the sheet's
// silver. One widget paints every title and cell of a model: the keyboard
// moves between rows, rows can be selected and copied, and screen readers
// get a table with column titles (TableauAccessible).
#pragma once

#include <QModelIndex>
#include <QWidget>
#include <vector>

class QAbstractItemModel;
class QPainter;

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
  std::vector<int> largeurs;  // one per column the model may show
  std::vector<int> hauteurs;  // one per row
  int hauteurTitres = 0;
  int largeurTetes = 0;  // 0: the rows have no heads
};

// The font narrowed, down to a limit, until `texte` fits in `largeur` (the
// design's fonts are narrower than their usual replacements); what is still
// too long is cut at `largeur` by RoleLargeur.
QFont policeTenue(const QFont& police, const QString& texte, int largeur);

// The sheets' label font, which every cell and title without its own takes.
const QFont& policeEtiquette();

// The room a name leaves before the next column's text.
inline constexpr int MargeNom = 4;

class TableauDessin : public QWidget {
  Q_OBJECT

 public:
  // The model's rows and columns take the sizes of the template.
  TableauDessin(QWidget* parent, QAbstractItemModel* modele, const Gabarit& gabarit);

  QAbstractItemModel* model() const { return modele_; }
  // Where a cell stands in the table, and the cell at a point (invalid
  // outside the cells).
  QRect visualRect(const QModelIndex& index) const;
  QModelIndex indexAt(QPoint point) const;
  // The title of a column (or head of a row) at a point, or -1.
  int sectionAt(QPoint point, Qt::Orientation sens) const;
  QRect sectionRect(int section, Qt::Orientation sens) const;

  // The cell the keyboard is on, and the rows selected, in order.
  QModelIndex currentIndex() const;
  void setCurrentIndex(const QModelIndex& index);
  std::vector<int> rangeesChoisies() const;
  bool estChoisie(int rangee) const;
  void choisirRangee(int rangee, bool choisie);

  // A left double-click on a cell of this column picks its row; -1: none.
  void setColonneChoix(int colonne) { colonneChoix_ = colonne; }
  // The row's hint shown in the status bar is this column's.
  void setColonneIndication(int colonne) { colonneIndication_ = colonne; }

  // Paints the titles, then rows [premiere, fin) right under them, as the
  // screen shows them but without selection or focus: a printed page takes
  // the rows it has room for. `hauteur` is the height that takes.
  void dessiner(QPainter& p, int premiere, int fin) const;
  int hauteur(int premiere, int fin) const;
  int nombreRangees() const { return rangees(); }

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
  bool event(QEvent* evenement) override;
  void paintEvent(QPaintEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void mouseDoubleClickEvent(QMouseEvent* evenement) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;
  void leaveEvent(QEvent* evenement) override;
  void focusInEvent(QFocusEvent* evenement) override;
  void focusOutEvent(QFocusEvent* evenement) override;

 private:
  int rangees() const;
  int colonnes() const;
  // The right edge of the last column shown.
  int droite() const;
  int rangeeA(int y) const;
  int colonneA(int x) const;
  // Moves the keyboard's cell; `etendre` selects from the anchor, `garder`
  // leaves the selection as it is.
  void aller(int rangee, int colonne, bool etendre, bool garder);
  void reinitialiser();
  void ajusterLargeur();
  void annoncer(int rangee);
  void montrerIndication(const QString& texte);

  QAbstractItemModel* modele_ = nullptr;
  std::vector<int> x_;  // left of each column, then the right edge
  std::vector<int> y_;  // top of each row, then the bottom edge
  int hauteurTitres_ = 0;
  int largeurTetes_ = 0;
  std::vector<char> choisies_;
  int rangee_ = -1, colonne_ = 0, ancre_ = -1;
  int colonneChoix_ = -1;
  int colonneIndication_ = -1;
  QString indicationMontree_;
};

}  // namespace zbk::vues
