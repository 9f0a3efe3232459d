#include "TableauDessin.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStatusTipEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <numeric>

#include "platform/Controles.h"

namespace zbk::vues {

namespace {

// Behind the rows selected for a copy: light enough for every text colour
// of the sheets to stay as it is.
constexpr QRgb FondSelection = qRgb(200, 215, 235);

// Draws one text where the model places it. `donnee` gives the value of a
// role for this cell or title.
template <typename Donnee>
void dessinerTexte(QPainter& p, const QRect& place, const QFont& defaut, Donnee donnee) {
  const QString texte = donnee(Qt::DisplayRole).toString();
  if (texte.isEmpty()) return;
  constexpr int Loin = 1 << 20;
  const QVariant police = donnee(Qt::FontRole);
  const QFont f = police.isValid() ? police.template value<QFont>() : defaut;
  const QFontMetrics mesure(f);
  const int hauteur = mesure.height();
  const QRect r = place.translated(donnee(RoleDecalage).toPoint());
  const QVariant centre = donnee(RoleCentre);
  const bool aDroite = donnee(Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
  // A text placed by its width takes the width a label of it would have.
  const int largeurTexte =
      centre.isValid() || aDroite
          ? mesure.boundingRect(QRect(0, 0, Loin, hauteur), Qt::TextSingleLine, texte).width()
          : Loin;
  int gauche = r.left();
  if (centre.isValid())
    gauche = place.left() + centre.toInt() - largeurTexte / 2;
  else if (aDroite)
    gauche = r.left() + r.width() - largeurTexte;
  // Cut as that label would be: at its left, and at its width or the one
  // the model allows; a glyph may reach below.
  const QVariant largeur = donnee(RoleLargeur);
  p.setClipRect(QRect(gauche, r.top() - hauteur, largeur.isValid() ? largeur.toInt() : largeurTexte,
                      3 * hauteur));
  p.setFont(f);
  const QVariant couleur = donnee(Qt::ForegroundRole);
  p.setPen(couleur.isValid() ? couleur.value<QColor>() : QColor(ui::Noir));
  p.drawText(QRect(gauche, r.top(), Loin, hauteur),
             Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texte);
}

class DelegueDessin : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (option.state & QStyle::State_Selected) p->fillRect(option.rect, QColor(FondSelection));
    p->save();
    dessinerTexte(*p, option.rect, option.font, [&](int role) { return index.data(role); });
    p->restore();
  }
};

// Titles drawn as the design's labels: plain text, no bevel. Their hints
// go to the status bar while the pointer rests on them.
class EnteteDessin : public QHeaderView {
 public:
  EnteteDessin(Qt::Orientation sens, QWidget* parent) : QHeaderView(sens, parent) {
    setSectionResizeMode(QHeaderView::Fixed);
    setMinimumSectionSize(0);
    setHighlightSections(false);
    setSectionsClickable(false);
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(viewport());
    for (int s = 0; s < count(); ++s) {
      const int debut = sectionViewportPosition(s);
      const QRect place = orientation() == Qt::Horizontal
                              ? QRect(debut, 0, sectionSize(s), viewport()->height())
                              : QRect(0, debut, viewport()->width(), sectionSize(s));
      p.save();
      dessinerTexte(p, place, font(),
                    [&](int role) { return model()->headerData(s, orientation(), role); });
      p.restore();
    }
  }

  void mouseMoveEvent(QMouseEvent* e) override {
    QHeaderView::mouseMoveEvent(e);
    const int s = logicalIndexAt(e->position().toPoint());
    montrer(s >= 0 ? model()->headerData(s, orientation(), Qt::StatusTipRole).toString()
                   : QString());
  }

  void leaveEvent(QEvent* e) override {
    QHeaderView::leaveEvent(e);
    montrer(QString());
  }

 private:
  void montrer(const QString& indication) {
    if (indication == montree_) return;
    montree_ = indication;
    QStatusTipEvent tip(indication);
    QCoreApplication::sendEvent(this, &tip);
  }

  QString montree_;
};

QString cellule(const QVariant& valeur) {
  QString t = valeur.toString();
  t.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return t;
}

}  // namespace

QFont policeTenue(const QFont& police, const QString& texte, int largeur) {
  constexpr int EtroitMax = 70;  // narrower is hard to read
  const int naturelle = QFontMetrics(police).horizontalAdvance(texte);
  if (naturelle <= largeur) return police;
  QFont etroite = police;
  etroite.setStretch(std::max(EtroitMax, largeur * 100 / naturelle));
  return etroite;
}

TableauDessin::TableauDessin(QWidget* parent, QAbstractItemModel* modele, const Gabarit& gabarit)
    : QTableView(parent) {
  setHorizontalHeader(new EnteteDessin(Qt::Horizontal, this));
  setVerticalHeader(new EnteteDessin(Qt::Vertical, this));
  setItemDelegate(new DelegueDessin(this));
  setShowGrid(false);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the table for the next control.
  setTabKeyNavigation(false);
  setCornerButtonEnabled(false);
  setAutoScroll(false);
  setMouseTracking(true);
  // The sheet's silver shows through: nothing of the table fills a ground.
  for (QAbstractScrollArea* zone : {static_cast<QAbstractScrollArea*>(this),
                                    static_cast<QAbstractScrollArea*>(horizontalHeader()),
                                    static_cast<QAbstractScrollArea*>(verticalHeader())})
    zone->viewport()->setAutoFillBackground(false);

  auto* copie = new QAction(QStringLiteral("Copier"), this);
  copie->setObjectName(QStringLiteral("Copier"));
  copie->setShortcut(QKeySequence::Copy);
  copie->setShortcutContext(Qt::WidgetShortcut);
  connect(copie, &QAction::triggered, this, &TableauDessin::copier);
  addAction(copie);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  setModel(modele);
  appliquer(gabarit);
}

void TableauDessin::appliquer(const Gabarit& g) {
  horizontalHeader()->setFixedHeight(g.hauteurTitres);
  if (g.largeurTetes > 0)
    verticalHeader()->setFixedWidth(g.largeurTetes);
  else
    verticalHeader()->hide();
  for (std::size_t c = 0; c < g.largeurs.size(); ++c)
    horizontalHeader()->resizeSection(int(c), g.largeurs[c]);
  for (std::size_t r = 0; r < g.hauteurs.size(); ++r)
    verticalHeader()->resizeSection(int(r), g.hauteurs[r]);
  setFixedSize(g.largeurTetes + std::accumulate(g.largeurs.begin(), g.largeurs.end(), 0),
               g.hauteurTitres + std::accumulate(g.hauteurs.begin(), g.hauteurs.end(), 0));
}

QList<int> TableauDessin::rangeesCopiees() const {
  QList<int> rangees;
  if (!model()) return rangees;
  for (const QModelIndex& i : selectionModel()->selectedRows()) rangees << i.row();
  if (rangees.isEmpty() && currentIndex().isValid()) rangees << currentIndex().row();
  std::sort(rangees.begin(), rangees.end());
  return rangees;
}

QString TableauDessin::texteCopie() const {
  const QList<int> rangees = rangeesCopiees();
  if (rangees.isEmpty()) return QString();
  const QAbstractItemModel& m = *model();
  const bool tetes = !verticalHeader()->isHidden();
  QStringList titres;
  if (tetes) titres << QString();
  for (int c = 0; c < m.columnCount(); ++c)
    titres << cellule(m.headerData(c, Qt::Horizontal, Qt::DisplayRole));
  QString texte = titres.join(QLatin1Char('\t')) + QLatin1Char('\n');
  for (const int r : rangees) {
    QStringList cellules;
    if (tetes) cellules << cellule(m.headerData(r, Qt::Vertical, Qt::DisplayRole));
    for (int c = 0; c < m.columnCount(); ++c) {
      const QModelIndex i = m.index(r, c);
      const QVariant copie = i.data(RoleCopie);
      cellules << cellule(copie.isValid() ? copie : i.data());
    }
    texte += cellules.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return texte;
}

void TableauDessin::copier() const {
  const QString texte = texteCopie();
  if (!texte.isEmpty()) QApplication::clipboard()->setText(texte);
}

void TableauDessin::keyPressEvent(QKeyEvent* e) {
  // The mouse shows a row's hint by hovering; the keys announce it.
  const QScopedValueRollback<bool> parClavier(clavier_, true);
  if (e->matches(QKeySequence::Copy)) {
    copier();
    return;
  }
  const bool choix =
      e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
  if (choix && colonneChoix_ >= 0 && currentIndex().isValid() &&
      (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    emit choisi(currentIndex().row());
    return;
  }
  QTableView::keyPressEvent(e);
}

void TableauDessin::mouseDoubleClickEvent(QMouseEvent* e) {
  // Nothing is edited and no other button picks anybody.
  const QModelIndex i = indexAt(e->position().toPoint());
  if (e->button() == Qt::LeftButton && i.isValid() && i.column() == colonneChoix_)
    emit choisi(i.row());
}

QModelIndex TableauDessin::moveCursor(CursorAction action, Qt::KeyboardModifiers modificateurs) {
  // Home and End go to the first and last rows, not along the row.
  const int colonne =
      std::max(0, currentIndex().isValid() ? currentIndex().column() : colonneIndication_);
  if (model() && model()->rowCount() > 0) {
    if (action == MoveHome) return model()->index(0, colonne);
    if (action == MoveEnd) return model()->index(model()->rowCount() - 1, colonne);
  }
  return QTableView::moveCursor(action, modificateurs);
}

void TableauDessin::focusInEvent(QFocusEvent* e) {
  // Reached by the keyboard, the table starts on its first row and tells its
  // hint; a click or a window brought forward says nothing.
  const bool parClavier = e->reason() == Qt::TabFocusReason ||
                          e->reason() == Qt::BacktabFocusReason ||
                          e->reason() == Qt::ShortcutFocusReason;
  if (parClavier && !currentIndex().isValid() && model() && model()->rowCount() > 0)
    selectionModel()->setCurrentIndex(
        model()->index(0, std::max(0, colonneIndication_)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  QTableView::focusInEvent(e);
  if (parClavier && currentIndex().isValid()) annoncer(currentIndex().row());
  viewport()->update();
}

void TableauDessin::focusOutEvent(QFocusEvent* e) {
  QTableView::focusOutEvent(e);
  viewport()->update();
}

void TableauDessin::currentChanged(const QModelIndex& courant, const QModelIndex& precedent) {
  QTableView::currentChanged(courant, precedent);
  viewport()->update();
  if (clavier_ && courant.isValid()) annoncer(courant.row());
}

void TableauDessin::annoncer(int rangee) {
  if (colonneIndication_ < 0) return;
  const QString texte =
      model()->index(rangee, colonneIndication_).data(Qt::StatusTipRole).toString();
  emit indicationRangee(texte);
  // Up to the main window's status bar, as a hint under the pointer goes.
  QStatusTipEvent tip(texte);
  QCoreApplication::sendEvent(this, &tip);
}

void TableauDessin::updateGeometries() {
  QTableView::updateGeometries();
  // Where the titles meet the row heads the design has nothing.
  for (QAbstractButton* coin : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
    coin->hide();
}

void TableauDessin::paintEvent(QPaintEvent* e) {
  QTableView::paintEvent(e);
  // The row the keyboard is on, framed while the table has the focus.
  if (!hasFocus() || !currentIndex().isValid()) return;
  const int r = currentIndex().row();
  QPainter p(viewport());
  p.setPen(QPen(QColor(ui::Noir), 1, Qt::DotLine));
  p.drawRect(
      QRect(0, rowViewportPosition(r), viewport()->width(), rowHeight(r)).adjusted(0, 0, -1, -1));
}

}  // namespace zbk::vues
