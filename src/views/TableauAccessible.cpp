/*
 * Gives TableauDessin an accessible table. A factory, installed once, builds one TableAccessible
 * per table. That table exposes the column titles and the cells as children and maps row selection
 * onto the table's picked rows. Title, head and cell interfaces are made on first request,
 * registered with QAccessible and remembered by their (row, column) place, so repeated queries
 * return the same object while the table's interface lives. signalerFocus lets the view announce
 * its current cell.
 */
#include "TableauAccessible.h"

#include <QAbstractItemModel>
#include <QAccessibleWidget>
#include <map>
#include <tuple>

#include "TableauDessin.h"

namespace zbk::vues {

namespace {

class TableAccessible;

// A title (row -1), a row head (column -1) or a cell of the table.
class CelluleAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // Holds no model data. Every answer is read from the model and view on demand, so the interface
  // follows a refilled model.
  CelluleAccessible(const TableAccessible* table, int rangee, int colonne)
      : table_(table), rangee_(rangee), colonne_(colonne) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override {
    return rangee_ < 0    ? QAccessible::ColumnHeader
           : colonne_ < 0 ? QAccessible::RowHeader
                          : QAccessible::Cell;
  }
  QAccessible::State state() const override;
  // Titles and row heads are not cells, so they refuse the table-cell interface. Only places with
  // both indices non-negative return it.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface && rangee_ >= 0 && colonne_ >= 0
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return colonne_; }
  int rowIndex() const override { return rangee_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  const TableAccessible* table_;
  int rangee_, colonne_;
};

class TableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TableAccessible(TableauDessin* t) : QAccessibleWidget(t, QAccessible::Table) {}
  ~TableAccessible() override {
    // The cell interfaces sit in QAccessible's registry under their ids and are released here, so
    // none outlives the table.
    for (const auto& [cle, id] : cellules_) QAccessible::deleteAccessibleInterface(id);
  }

  TableauDessin* tableau() const { return static_cast<TableauDessin*>(widget()); }
  QAbstractItemModel& modele() const { return *tableau()->model(); }

  // One interface per place, kept while the table lives.
  QAccessibleInterface* cellule(int rangee, int colonne) const {
    // A row or column of -1 stands for a title or a row head. -1 in both names no place, and
    // anything past the model's size gives nullptr.
    if (rangee < -1 || rangee >= rowCount() || colonne < -1 || colonne >= columnCount() ||
        (rangee < 0 && colonne < 0))
      return nullptr;
    const auto cle = std::make_pair(rangee, colonne);
    if (const auto i = cellules_.find(cle); i != cellules_.end())
      return QAccessible::accessibleInterface(i->second);
    auto* c = new CelluleAccessible(this, rangee, colonne);
    // The id from registerAccessibleInterface is stored rather than the pointer; later calls look
    // the interface up through QAccessible.
    cellules_[cle] = QAccessible::registerAccessibleInterface(c);
    return c;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The titles first, then the cells row by row.
  int childCount() const override { return (rowCount() + 1) * columnCount(); }
  QAccessibleInterface* child(int i) const override {
    const int n = columnCount();
    // Index i maps to row i / n - 1 and column i % n. With three columns, 0 to 2 are the titles
    // and 4 is row 0, column 1. Row heads are never children.
    return i >= 0 && n > 0 && i < childCount() ? cellule(i / n - 1, i % n) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* enfant) const override {
    // Linear search over every child, creating any interface not yet cached on the way.
    for (int i = 0; i < childCount(); ++i)
      if (child(i) == enfant) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // x and y arrive in screen coordinates. A point off every cell may still fall on a column
    // title.
    const QPoint p = tableau()->mapFromGlobal(QPoint(x, y));
    const QModelIndex i = tableau()->indexAt(p);
    if (i.isValid()) return cellule(i.row(), i.column());
    const int s = tableau()->sectionAt(p, Qt::Horizontal);
    return s >= 0 ? cellule(-1, s) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const QModelIndex i = tableau()->currentIndex();
    return i.isValid() ? cellule(i.row(), i.column()) : nullptr;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int r, int c) const override {
    return r >= 0 && c >= 0 ? cellule(r, c) : nullptr;
  }
  // Selection is by whole rows only, so the count is picked rows times columns. Column selection
  // reports none and is refused.
  int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> l;
    for (const int r : selectedRows())
      for (int c = 0; c < columnCount(); ++c) l << cellule(r, c);
    return l;
  }
  QString columnDescription(int c) const override {
    return modele().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  QString rowDescription(int r) const override {
    return modele().headerData(r, Qt::Vertical, Qt::DisplayRole).toString();
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return int(tableau()->rangeesChoisies().size()); }
  int columnCount() const override { return modele().columnCount(); }
  int rowCount() const override { return modele().rowCount(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override {
    const std::vector<int> r = tableau()->rangeesChoisies();
    return QList<int>(r.begin(), r.end());
  }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int r) const override { return tableau()->estChoisie(r); }
  bool selectRow(int r) override {
    tableau()->choisirRangee(r, true);
    return true;
  }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int r) override {
    tableau()->choisirRangee(r, false);
    return true;
  }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // mutable because cellule is const yet fills this cache on first request.
  mutable std::map<std::pair<int, int>, QAccessible::Id> cellules_;
};

bool CelluleAccessible::isValid() const {
  return table_->isValid();
}

QAccessibleInterface* CelluleAccessible::parent() const {
  return const_cast<TableAccessible*>(table_);
}

QAccessibleInterface* CelluleAccessible::table() const {
  return parent();
}

QString CelluleAccessible::text(QAccessible::Text t) const {
  const QAbstractItemModel& m = table_->modele();
  if (rangee_ < 0 || colonne_ < 0) {
    const int s = rangee_ < 0 ? colonne_ : rangee_;
    const Qt::Orientation sens = rangee_ < 0 ? Qt::Horizontal : Qt::Vertical;
    // Titles and row heads read the model's header in the matching orientation, and their
    // description is its tooltip.
    return m.headerData(s, sens, t == QAccessible::Description ? Qt::ToolTipRole : Qt::DisplayRole)
        .toString();
  }
  const QModelIndex i = m.index(rangee_, colonne_);
  if (t == QAccessible::Description) return i.data(Qt::ToolTipRole).toString();
  if (t != QAccessible::Name) return QString();
  const QString dit = i.data(Qt::AccessibleTextRole).toString();
  // The name prefers AccessibleTextRole and falls back to the displayed text when the model gives
  // none.
  return dit.isEmpty() ? i.data().toString() : dit;
}

QRect CelluleAccessible::rect() const {
  TableauDessin* t = table_->tableau();
  const QRect r = rangee_ < 0    ? t->sectionRect(colonne_, Qt::Horizontal)
                  : colonne_ < 0 ? t->sectionRect(rangee_, Qt::Vertical)
                                 : t->visualRect(t->model()->index(rangee_, colonne_));
  // Accessibility clients work in screen coordinates, so the rectangle's corner is mapped out of
  // the table.
  return QRect(t->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State CelluleAccessible::state() const {
  QAccessible::State s;
  // Titles and row heads report an empty state: they can be neither picked nor focused.
  if (rangee_ < 0 || colonne_ < 0) return s;
  TableauDessin* t = table_->tableau();
  s.selectable = true;
  s.focusable = true;
  s.selected = t->estChoisie(rangee_);
  const QModelIndex courant = t->currentIndex();
  // Focused only while the table itself holds focus, so a remembered current index claims nothing
  // when focus is elsewhere.
  s.focused = t->hasFocus() && courant.row() == rangee_ && courant.column() == colonne_;
  return s;
}

bool CelluleAccessible::isSelected() const {
  return table_->tableau()->estChoisie(rangee_);
}

QList<QAccessibleInterface*> CelluleAccessible::columnHeaderCells() const {
  return {table_->cellule(-1, colonne_)};
}

QList<QAccessibleInterface*> CelluleAccessible::rowHeaderCells() const {
  QAccessibleInterface* tete = table_->cellule(rangee_, -1);
  // A row head is offered only when the model's vertical header has text for that row.
  if (!tete || table_->rowDescription(rangee_).isEmpty()) return {};
  return {tete};
}

QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
  // The class name is matched first, then qobject_cast confirms the type that TableAccessible's
  // static casts rely on.
  if (classe == QLatin1String("zbk::vues::TableauDessin"))
    if (auto* t = qobject_cast<TableauDessin*>(objet)) return new TableAccessible(t);
  return nullptr;
}

}  // namespace

void installerAccessibilite() {
  // The static initializer runs the lambda once, so repeated calls never install the factory
  // twice.
  static const bool installee = [] {
    QAccessible::installFactory(&fabrique);
    return true;
  }();
  (void)installee;
}

void signalerFocus(QWidget* tableau, int rangee, int colonne) {
  // Nothing is built when accessibility is inactive.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(tableau);
  if (!table || !table->tableInterface()) return;
  QAccessibleEvent focus(tableau, QAccessible::Focus);
  // The event names the cell by its child index, which cellAt and indexOfChild derive from the row
  // and column.
  focus.setChild(table->indexOfChild(table->tableInterface()->cellAt(rangee, colonne)));
  QAccessible::updateAccessibility(&focus);
}

}  // namespace zbk::vues
