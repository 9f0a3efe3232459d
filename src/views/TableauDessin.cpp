/*
 * Paints a model's titles, row heads and cells as freely placed labels at fixed pixel positions
 * taken from a Gabarit, and handles keys, clicks, hints and copying itself. The constructor turns
 * the template's widths and heights into running edges x_ and y_. Every hit test, rectangle and
 * paint pass reads those edges, limited to the rows and columns the model really has. Selection is
 * one flag per row in choisies_, rebuilt on each model reset, and the keyboard's cell is rangee_
 * and colonne_, with ancre_ as the start of a Shift range. Keys, clicks and setCurrentIndex move
 * them through aller, which tells screen readers when the cell changes, while dessiner serves both
 * the screen and printed pages.
 */
#include "TableauDessin.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QStatusTipEvent>
#include <QToolTip>
#include <algorithm>

#include "TableauAccessible.h"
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
  // Loin is a box width no single line reaches, so drawText never wraps or cuts; the clip
  // rectangle alone decides where the text stops.
  constexpr int Loin = 1 << 20;
  const QVariant police = donnee(Qt::FontRole);
  const QFont f = police.isValid() ? police.template value<QFont>() : defaut;
  const QFontMetrics mesure(f);
  const int hauteur = mesure.height();
  // The offset moves the text from its cell's top left corner, but a centred text ignores its x
  // part: centring counts from place, not r.
  const QRect r = place.translated(donnee(RoleDecalage).toPoint());
  const QVariant centre = donnee(RoleCentre);
  const bool aDroite = donnee(Qt::TextAlignmentRole).toInt() & Qt::AlignRight;
  // A text placed by its width takes the width a label of it would have.
  const int largeurTexte =
      centre.isValid() || aDroite
          ? mesure.boundingRect(QRect(0, 0, Loin, hauteur), Qt::TextSingleLine, texte).width()
          : Loin;
  // Left-placed text starts at the shifted left; e.g. a cell at x 93 with RoleCentre 30 and a text
  // 20 px wide starts at 93 + 30 − 10 = 113.
  int gauche = r.left();
  if (centre.isValid())
    gauche = place.left() + centre.toInt() - largeurTexte / 2;
  else if (aDroite)
    gauche = r.left() + r.width() - largeurTexte;
  // Cut as that label would be: at its left, and at its width or the one
  // the model allows; a glyph may reach below.
  const QVariant largeur = donnee(RoleLargeur);
  // Without RoleLargeur, a left-placed text gets the clip width Loin, so it may run over the next
  // cells.
  p.setClipRect(QRect(gauche, r.top() - hauteur, largeur.isValid() ? largeur.toInt() : largeurTexte,
                      3 * hauteur));
  p.setFont(f);
  const QVariant couleur = donnee(Qt::ForegroundRole);
  p.setPen(couleur.isValid() ? couleur.value<QColor>() : QColor(ui::Noir));
  p.drawText(QRect(gauche, r.top(), Loin, hauteur),
             Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, texte);
}

// Tabs and line breaks become spaces so one value can't split a column or row of the copied
// tab-separated text: "a\tb" is copied as "a b".
QString cellule(const QVariant& valeur) {
  QString t = valeur.toString();
  t.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return t;
}

}  // namespace

// QFont's stretch is a percentage of the normal width: a text 120 px wide in 90 px gets 90·100/120
// = 75; in 60 px it would get 50, raised to the floor of 70, and the rest overflows.
QFont policeTenue(const QFont& police, const QString& texte, int largeur) {
  constexpr int EtroitMax = 70;  // narrower is hard to read
  const int naturelle = QFontMetrics(police).horizontalAdvance(texte);
  if (naturelle <= largeur) return police;
  QFont etroite = police;
  etroite.setStretch(std::max(EtroitMax, largeur * 100 / naturelle));
  return etroite;
}

// The font is built on the first call and the same object is returned afterwards.
const QFont& policeEtiquette() {
  static const QFont f = ui::police(QStringLiteral("Lucida Sans Unicode"), 12, QFont::SansSerif);
  return f;
}

TableauDessin::TableauDessin(QWidget* parent, QAbstractItemModel* modele, const Gabarit& g)
    : QWidget(parent),
      modele_(modele),
      hauteurTitres_(g.hauteurTitres),
      largeurTetes_(g.largeurTetes) {
  installerAccessibilite();
  // The edges are cumulative and start after the row heads and under the titles: heads 65 wide and
  // widths {27, 27} give x_ = {65, 92, 119}.
  x_.push_back(largeurTetes_);
  for (const int l : g.largeurs) x_.push_back(x_.back() + l);
  y_.push_back(hauteurTitres_);
  for (const int h : g.hauteurs) y_.push_back(y_.back() + h);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);

  // WidgetShortcut makes Ctrl+C act only while this table has the focus, and ActionsContextMenu
  // also lists the action in the right-click menu.
  auto* copie = new QAction(tr("Copier"), this);
  copie->setObjectName(QStringLiteral("Copier"));
  copie->setShortcut(QKeySequence::Copy);
  copie->setShortcutContext(Qt::WidgetShortcut);
  connect(copie, &QAction::triggered, this, &TableauDessin::copier);
  addAction(copie);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  // A reset can change the row count, so the selection flags are rebuilt there; dataChanged only
  // repaints.
  connect(modele_, &QAbstractItemModel::modelReset, this, &TableauDessin::reinitialiser);
  // A column the template holds may come or go: the table takes its width.
  connect(modele_, &QAbstractItemModel::columnsInserted, this, &TableauDessin::ajusterLargeur);
  connect(modele_, &QAbstractItemModel::columnsRemoved, this, &TableauDessin::ajusterLargeur);
  connect(modele_, &QAbstractItemModel::dataChanged, this, [this] { update(); });
  // Sets the fixed size and sizes the selection before the first paint.
  reinitialiser();
}

// The size follows the template's full height, whatever the row count, and the columns shown;
// colonne_ is pulled back in range, e.g. from 2 to 1 when only two columns remain, or to 0 when
// none do.
void TableauDessin::ajusterLargeur() {
  setFixedSize(droite(), y_.back());
  colonne_ = std::min(colonne_, std::max(0, colonnes() - 1));
  update();
}

// No current row (-1) until the keyboard or a click chooses one; the column starts on the hint
// column, or 0 when none is set.
void TableauDessin::reinitialiser() {
  ajusterLargeur();
  choisies_.assign(std::size_t(std::max(0, rangees())), 0);
  rangee_ = ancre_ = -1;
  colonne_ = std::max(0, colonneIndication_);
  update();
}

// Rows past the template's row count are never shown, hit or copied; y_ holds one more edge than
// the template has rows.
int TableauDessin::rangees() const {
  return std::min(modele_->rowCount(), int(y_.size()) - 1);
}

int TableauDessin::colonnes() const {
  return std::min(modele_->columnCount(), int(x_.size()) - 1);
}

// With no columns this is x_[0], the right edge of the row heads.
int TableauDessin::droite() const {
  return x_[std::size_t(colonnes())];
}

// upper_bound finds the first edge above y; one before it is the row whose top is at or above y.
// With y_ = {18, 33, 48}: y 33 gives row 1, y 10 (the titles) gives -1, and y 48 or beyond gives
// -1.
int TableauDessin::rangeeA(int y) const {
  const auto i = std::upper_bound(y_.begin(), y_.end(), y) - y_.begin() - 1;
  return i >= 0 && i < rangees() ? int(i) : -1;
}

int TableauDessin::colonneA(int x) const {
  const auto i = std::upper_bound(x_.begin(), x_.end(), x) - x_.begin() - 1;
  return i >= 0 && i < colonnes() ? int(i) : -1;
}

// Indexes past the rows or columns shown get an empty rectangle.
QRect TableauDessin::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.row() >= rangees() || index.column() >= colonnes()) return {};
  const auto r = std::size_t(index.row()), c = std::size_t(index.column());
  return QRect(x_[c], y_[r], x_[c + 1] - x_[c], y_[r + 1] - y_[r]);
}

QModelIndex TableauDessin::indexAt(QPoint p) const {
  const int r = rangeeA(p.y()), c = colonneA(p.x());
  return r >= 0 && c >= 0 ? modele_->index(r, c) : QModelIndex();
}

// Column titles fill the band above the rows; row heads exist only when the template gives them a
// width.
QRect TableauDessin::sectionRect(int s, Qt::Orientation sens) const {
  if (sens == Qt::Horizontal)
    return s >= 0 && s < colonnes()
               ? QRect(x_[std::size_t(s)], 0, x_[std::size_t(s) + 1] - x_[std::size_t(s)],
                       hauteurTitres_)
               : QRect();
  return s >= 0 && s < rangees() && largeurTetes_ > 0
             ? QRect(0, y_[std::size_t(s)], largeurTetes_,
                     y_[std::size_t(s) + 1] - y_[std::size_t(s)])
             : QRect();
}

// A title is found only inside its band, above the rows or left of the columns.
int TableauDessin::sectionAt(QPoint p, Qt::Orientation sens) const {
  if (sens == Qt::Horizontal) return p.y() >= 0 && p.y() < hauteurTitres_ ? colonneA(p.x()) : -1;
  return p.x() >= 0 && p.x() < largeurTetes_ ? rangeeA(p.y()) : -1;
}

// Invalid until a row has been reached.
QModelIndex TableauDessin::currentIndex() const {
  return rangee_ >= 0 ? modele_->index(rangee_, colonne_) : QModelIndex();
}

// Selects only the row reached, as a plain click would.
void TableauDessin::setCurrentIndex(const QModelIndex& index) {
  if (index.isValid()) aller(index.row(), index.column(), false, false);
}

std::vector<int> TableauDessin::rangeesChoisies() const {
  std::vector<int> r;
  for (std::size_t i = 0; i < choisies_.size(); ++i)
    if (choisies_[i]) r.push_back(int(i));
  return r;
}

bool TableauDessin::estChoisie(int rangee) const {
  return rangee >= 0 && std::size_t(rangee) < choisies_.size() && choisies_[std::size_t(rangee)];
}

void TableauDessin::choisirRangee(int rangee, bool choisie) {
  if (rangee < 0 || std::size_t(rangee) >= choisies_.size()) return;
  choisies_[std::size_t(rangee)] = choisie;
  update();
}

// With no rows nothing moves; out-of-range targets are clamped, so Down on the last row stays
// there.
void TableauDessin::aller(int rangee, int colonne, bool etendre, bool garder) {
  if (rangees() == 0) return;
  rangee = std::clamp(rangee, 0, rangees() - 1);
  colonne = std::clamp(colonne, 0, std::max(0, colonnes() - 1));
  // Shift replaces the whole selection with the range from the anchor to the target, dropping rows
  // picked one by one with Ctrl.
  if (etendre && ancre_ >= 0) {
    std::fill(choisies_.begin(), choisies_.end(), 0);
    for (int r = std::min(ancre_, rangee); r <= std::max(ancre_, rangee); ++r)
      choisies_[std::size_t(r)] = 1;
  } else if (!garder) {
    std::fill(choisies_.begin(), choisies_.end(), 0);
    choisies_[std::size_t(rangee)] = 1;
    ancre_ = rangee;
  }
  const bool change = rangee != rangee_ || colonne != colonne_;
  rangee_ = rangee;
  colonne_ = colonne;
  // A move that kept the selection before any anchor existed makes the target the anchor for a
  // later Shift.
  if (ancre_ < 0) ancre_ = rangee;
  update();
  // Screen readers hear only of a real change, so a clamped move that stays put says nothing.
  if (change) signalerFocus(this, rangee_, colonne_);
}

// The titles are drawn at their usual place; the rows are shifted up so row premiere sits right
// under them. With titles 18 high and y_ = {18, 33, 48}, premiere 2 gives a shift of 18 − 48 =
// −30.
void TableauDessin::dessiner(QPainter& p, int premiere, int fin) const {
  const QFont defaut = font();
  for (int c = 0; c < colonnes(); ++c) {
    // Each text gets its own save and restore because dessinerTexte changes the clip, font and
    // pen.
    p.save();
    dessinerTexte(p, sectionRect(c, Qt::Horizontal), defaut,
                  [&](int role) { return modele_->headerData(c, Qt::Horizontal, role); });
    p.restore();
  }
  fin = std::min(fin, rangees());
  if (premiere >= fin) return;
  p.save();
  p.translate(0, hauteurTitres_ - y_[std::size_t(premiere)]);
  for (int r = premiere; r < fin; ++r) {
    if (largeurTetes_ > 0) {
      p.save();
      dessinerTexte(p, sectionRect(r, Qt::Vertical), defaut,
                    [&](int role) { return modele_->headerData(r, Qt::Vertical, role); });
      p.restore();
    }
    for (int c = 0; c < colonnes(); ++c) {
      const QModelIndex i = modele_->index(r, c);
      p.save();
      dessinerTexte(p, visualRect(i), defaut, [&](int role) { return i.data(role); });
      p.restore();
    }
  }
  p.restore();
}

// y_ is read at premiere, so premiere must lie within 0..rangees(); fin is clamped, e.g. premiere
// 2 and fin 10 with 4 rows gives titles + y_[4] − y_[2].
int TableauDessin::hauteur(int premiere, int fin) const {
  fin = std::clamp(fin, premiere, rangees());
  return hauteurTitres_ + y_[std::size_t(fin)] - y_[std::size_t(premiere)];
}

// Selected rows are filled before any text so the text stays on top; the fill leaves the row heads
// out.
void TableauDessin::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int r = 0; r < rangees(); ++r)
    if (estChoisie(r))
      p.fillRect(QRect(x_.front(), y_[std::size_t(r)], droite() - x_.front(),
                       y_[std::size_t(r) + 1] - y_[std::size_t(r)]),
                 QColor(FondSelection));
  dessiner(p, 0, rangees());
  // The row the keyboard is on, framed while the table has the focus.
  if (!hasFocus() || rangee_ < 0) return;
  p.setPen(QPen(QColor(ui::Noir), 1, Qt::DotLine));
  // The rectangle shrinks by one pixel so the dotted frame's right and bottom lines stay inside
  // the row.
  p.drawRect(QRect(x_.front(), y_[std::size_t(rangee_)], droite() - x_.front(),
                   y_[std::size_t(rangee_) + 1] - y_[std::size_t(rangee_)])
                 .adjusted(0, 0, -1, -1));
}

void TableauDessin::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Copy)) {
    copier();
    return;
  }
  // Select all marks every row but moves neither the current row nor the anchor.
  if (e->matches(QKeySequence::SelectAll)) {
    std::fill(choisies_.begin(), choisies_.end(), 1);
    update();
    return;
  }
  // The keypad flag is dropped so keypad arrows and Enter count as plain keys.
  const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
  const bool choix =
      e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
  // Without a choice column or a current row, Enter and Space reach the switch's default and go on
  // to QWidget.
  if (choix && colonneChoix_ >= 0 && rangee_ >= 0 && m == Qt::NoModifier) {
    emit choisi(rangee_);
    return;
  }
  // From no row yet, any move starts on the first.
  const bool aucune = rangee_ < 0;
  int r = std::max(rangee_, 0), c = colonne_;
  switch (e->key()) {
    case Qt::Key_Up: r = aucune ? 0 : rangee_ - 1; break;
    case Qt::Key_Down: r = aucune ? 0 : rangee_ + 1; break;
    case Qt::Key_Home: r = 0; break;
    // With no rows this is -1, but aller does nothing then.
    case Qt::Key_End: r = rangees() - 1; break;
    // Every row is in view: a page goes to the first or the last.
    case Qt::Key_PageUp: r = 0; break;
    case Qt::Key_PageDown: r = rangees() - 1; break;
    case Qt::Key_Left: c = colonne_ - 1; break;
    case Qt::Key_Right: c = colonne_ + 1; break;
    default: QWidget::keyPressEvent(e); return;
  }
  // Shift extends from the anchor and Ctrl moves without touching the selection.
  aller(r, c, m & Qt::ShiftModifier, m & Qt::ControlModifier);
  // The hint is sent again even when the key left the row unchanged.
  annoncer(rangee_);
}

void TableauDessin::mousePressEvent(QMouseEvent* e) {
  // Clicks on titles, heads or outside the cells do nothing.
  const QModelIndex i = indexAt(e->position().toPoint());
  if (!i.isValid()) return;
  const Qt::KeyboardModifiers m = e->modifiers();
  // A right click on an unselected row falls through to the last branch and selects that row
  // alone.
  if (e->button() == Qt::RightButton && estChoisie(i.row())) {
    aller(i.row(), i.column(), false, true);  // the menu copies what is selected
  } else if (m & Qt::ControlModifier) {
    // The row is toggled after the move, and the anchor is set there so a later Shift-click
    // extends from it.
    aller(i.row(), i.column(), false, true);
    choisirRangee(i.row(), !estChoisie(i.row()));
    ancre_ = i.row();
  } else {
    aller(i.row(), i.column(), m & Qt::ShiftModifier, false);
  }
}

void TableauDessin::mouseDoubleClickEvent(QMouseEvent* e) {
  // Nothing is edited and no other button picks anybody.
  const QModelIndex i = indexAt(e->position().toPoint());
  // With colonneChoix_ at -1, no column matches.
  if (e->button() == Qt::LeftButton && i.isValid() && i.column() == colonneChoix_)
    emit choisi(i.row());
}

// Mouse tracking, set in the constructor, makes this run without a button held; row heads and
// empty space clear the hint.
void TableauDessin::mouseMoveEvent(QMouseEvent* e) {
  // The hint of what is under the pointer, as a label's would show.
  const QPoint p = e->position().toPoint();
  const QModelIndex i = indexAt(p);
  QVariant indication;
  if (i.isValid())
    indication = i.data(Qt::StatusTipRole);
  else if (const int s = sectionAt(p, Qt::Horizontal); s >= 0)
    indication = modele_->headerData(s, Qt::Horizontal, Qt::StatusTipRole);
  montrerIndication(indication.toString());
  QWidget::mouseMoveEvent(e);
}

void TableauDessin::leaveEvent(QEvent* e) {
  montrerIndication(QString());
  QWidget::leaveEvent(e);
}

// The status tip is sent only when the text changes, not on every pixel inside one cell.
void TableauDessin::montrerIndication(const QString& texte) {
  if (texte == indicationMontree_) return;
  indicationMontree_ = texte;
  QStatusTipEvent tip(texte);
  QCoreApplication::sendEvent(this, &tip);
}

bool TableauDessin::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    const QPoint p = static_cast<QHelpEvent*>(e)->pos();
    const QModelIndex i = indexAt(p);
    const int s = sectionAt(p, Qt::Horizontal);
    const QString bulle = i.isValid() ? i.data(Qt::ToolTipRole).toString()
                          : s >= 0
                              ? modele_->headerData(s, Qt::Horizontal, Qt::ToolTipRole).toString()
                              : QString();
    if (bulle.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), bulle, this);
    // The tooltip event is taken here, shown or hidden, and not passed on to QWidget.
    return true;
  }
  return QWidget::event(e);
}

void TableauDessin::focusInEvent(QFocusEvent* e) {
  // Reached by the keyboard, the table starts on its first row and tells its
  // hint; a click or a window brought forward says nothing.
  const bool parClavier = e->reason() == Qt::TabFocusReason ||
                          e->reason() == Qt::BacktabFocusReason ||
                          e->reason() == Qt::ShortcutFocusReason;
  // A keyboard arrival with no row yet goes to the first row, which also tells screen readers of
  // the focus.
  if (parClavier && rangee_ < 0 && rangees() > 0)
    aller(0, std::max(0, colonneIndication_), false, false);
  QWidget::focusInEvent(e);
  if (parClavier && rangee_ >= 0) annoncer(rangee_);
  // Repaints so the focus frame appears.
  update();
}

void TableauDessin::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  // Repaints to remove the focus frame.
  update();
}

void TableauDessin::annoncer(int rangee) {
  // Nothing is sent without a hint column or a row.
  if (colonneIndication_ < 0 || rangee < 0) return;
  const QString texte =
      modele_->index(rangee, colonneIndication_).data(Qt::StatusTipRole).toString();
  emit indicationRangee(texte);
  // Up to the main window's status bar, as a hint under the pointer goes.
  QStatusTipEvent tip(texte);
  QCoreApplication::sendEvent(this, &tip);
}

// Rows come in ascending order, not the order they were picked. With row heads, titles "Nom" and
// "Age", head "1" and cells "X" and "20", the text is "\tNom\tAge\n1\tX\t20\n".
QString TableauDessin::texteCopie() const {
  std::vector<int> lignes = rangeesChoisies();
  if (lignes.empty() && rangee_ >= 0) lignes.push_back(rangee_);
  if (lignes.empty()) return QString();
  const QAbstractItemModel& m = *modele_;
  const bool tetes = largeurTetes_ > 0;
  QStringList titres;
  // An empty first title keeps the titles above their columns when rows have heads.
  if (tetes) titres << QString();
  for (int c = 0; c < colonnes(); ++c)
    titres << cellule(m.headerData(c, Qt::Horizontal, Qt::DisplayRole));
  QString texte = titres.join(QLatin1Char('\t')) + QLatin1Char('\n');
  for (const int r : lignes) {
    QStringList cellules;
    if (tetes) cellules << cellule(m.headerData(r, Qt::Vertical, Qt::DisplayRole));
    for (int c = 0; c < colonnes(); ++c) {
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
  // An empty text leaves the clipboard as it was.
  if (!texte.isEmpty()) QApplication::clipboard()->setText(texte);
}

}  // namespace zbk::vues
