/*
 * Draws the line-up in LignesTerrain horizontal bands. places() splits each band into one
 * rectangle per footballer plus one for the total, and painting, clicks and the screen reader all
 * read that same list, so they agree on every rectangle. A factory installed once gives each
 * VueTerrain a TerrainAccessible. That object makes one ElementAccessible per index of places() on
 * demand and keeps their ids until it is destroyed. The keyboard position focalise_ is a slot
 * number, and it moves through the slots in sorted order.
 */
#include "Terrain.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <map>
#include <optional>

#include "platform/Controles.h"

namespace zbk {

namespace {

constexpr QRgb Pelouse = qRgb(0, 128, 0);
constexpr QRgb Craie = qRgb(255, 255, 255);
// Left of the bands their line's code, right of them its total.
constexpr int LargeurCode = 30;
constexpr int LargeurTotal = 40;
constexpr int Marge = 4;

class TerrainAccessible;

// One footballer, or one line's total, as a screen reader finds it.
class ElementAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // Keeps only the index into places(), never a Place. Places are recomputed, and their footballer
  // pointers change at each afficher, so every query looks the place up again.
  ElementAccessible(const TerrainAccessible* terrain, int rang) : terrain_(terrain), rang_(rang) {}

  // An element whose index is at or beyond the current count of places turns invalid once a
  // smaller line-up is shown.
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
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override;
  // Only footballers can be pressed; a line's total offers no action interface.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface && joueur()
               ? static_cast<QAccessibleActionInterface*>(this)
               : nullptr;
  }

  QStringList actionNames() const override {
    return joueur() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  const JoueurTerrain* joueur() const;
  std::optional<VueTerrain::Place> place() const;

  const TerrainAccessible* terrain_;
  int rang_;
};

class TerrainAccessible : public QAccessibleWidget {
 public:
  explicit TerrainAccessible(VueTerrain* t) : QAccessibleWidget(t, QAccessible::List) {}
  // Interfaces registered with QAccessible are owned there, so they are deleted through their ids.
  ~TerrainAccessible() override {
    for (const auto& [rang, id] : elements_) QAccessible::deleteAccessibleInterface(id);
  }

  VueTerrain* terrain() const { return static_cast<VueTerrain*>(widget()); }

  int childCount() const override { return int(terrain()->places().size()); }
  // One interface per index, cached, so a screen reader keeps the same object for the same place
  // across calls.
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= childCount()) return nullptr;
    if (const auto e = elements_.find(i); e != elements_.end())
      return QAccessible::accessibleInterface(e->second);
    auto* e = new ElementAccessible(this, i);
    elements_[i] = QAccessible::registerAccessibleInterface(e);
    return e;
  }
  int indexOfChild(const QAccessibleInterface* enfant) const override {
    for (const auto& [rang, id] : elements_)
      if (QAccessible::accessibleInterface(id) == enfant) return rang < childCount() ? rang : -1;
    return -1;
  }
  // Screen-reader coordinates are global. The first place containing the point wins, and totals
  // count as places.
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint p = terrain()->mapFromGlobal(QPoint(x, y));
    const auto places = terrain()->places();
    for (std::size_t i = 0; i < places.size(); ++i)
      if (places[i].rect.contains(p)) return child(int(i));
    return nullptr;
  }
  // Totals never take focus: only the footballer whose slot is focalise() does.
  QAccessibleInterface* focusChild() const override {
    const auto places = terrain()->places();
    for (std::size_t i = 0; i < places.size(); ++i)
      if (places[i].joueur && places[i].joueur->numero == terrain()->focalise())
        return child(int(i));
    return nullptr;
  }

 private:
  // Mutable because child() is const yet fills the cache.
  mutable std::map<int, QAccessible::Id> elements_;
};

bool ElementAccessible::isValid() const {
  return terrain_->isValid() && rang_ < terrain_->childCount();
}

QAccessibleInterface* ElementAccessible::parent() const {
  return const_cast<TerrainAccessible*>(terrain_);
}

// The returned joueur pointer points into the view's composition_ and holds only until the next
// afficher.
std::optional<VueTerrain::Place> ElementAccessible::place() const {
  const auto places = terrain_->terrain()->places();
  if (rang_ < 0 || std::size_t(rang_) >= places.size()) return std::nullopt;
  return places[std::size_t(rang_)];
}

const JoueurTerrain* ElementAccessible::joueur() const {
  const auto p = place();
  return p ? p->joueur : nullptr;
}

QString ElementAccessible::text(QAccessible::Text t) const {
  const auto p = place();
  if (!p || t != QAccessible::Name) return QString();
  return terrain_->terrain()->texte(*p);
}

QRect ElementAccessible::rect() const {
  const auto p = place();
  if (!p) return {};
  const VueTerrain* t = terrain_->terrain();
  // Place rectangles are in widget coordinates, while screen readers expect screen coordinates.
  return QRect(t->mapToGlobal(p->rect.topLeft()), p->rect.size());
}

// A total reports an empty state. A footballer is selected when he is the entry's current slot.
QAccessible::State ElementAccessible::state() const {
  QAccessible::State s;
  const JoueurTerrain* j = joueur();
  if (!j) return s;
  const VueTerrain* t = terrain_->terrain();
  s.focusable = true;
  s.focused = t->hasFocus() && t->focalise() == j->numero;
  s.selected = t->composition().courant == j->numero;
  return s;
}

// Pressing a footballer emits the same signal as a click on him.
void ElementAccessible::doAction(const QString& action) {
  if (const JoueurTerrain* j = joueur(); j && action == pressAction())
    emit terrain_->terrain()->placeChoisie(j->numero);
}

// Any other class gets nullptr from this factory.
QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
  if (classe == QLatin1String("zbk::VueTerrain"))
    if (auto* t = qobject_cast<VueTerrain*>(objet)) return new TerrainAccessible(t);
  return nullptr;
}

}  // namespace

QString codeLigne(int ligne) {
  static const std::array<QString, LignesTerrain> codes{QStringLiteral("GB"), QStringLiteral("LB"),
                                                        QStringLiteral("DF"), QStringLiteral("MT"),
                                                        QStringLiteral("AV")};
  // at() throws std::out_of_range for a line outside 0 to LignesTerrain - 1.
  return codes.at(std::size_t(ligne));
}

VueTerrain::VueTerrain(QWidget* parent) : QWidget(parent) {
  // The factory is installed once per process, when the first view is built.
  static const bool installee = [] {
    QAccessible::installFactory(&fabrique);
    return true;
  }();
  (void)installee;
  setObjectName(QStringLiteral("Terrain"));
  setAccessibleName(QStringLiteral("Terrain"));
  // Reached by a click, not by Tab: the board beside it already takes the
  // keyboard to every slot, and Tab stays the round of the design's controls.
  setFocusPolicy(Qt::ClickFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void VueTerrain::afficher(const CompositionTerrain& composition) {
  // An equal composition causes no repaint and no reorder event.
  if (composition == composition_) return;
  composition_ = composition;
  const std::vector<int> n = numeros();
  // A focused slot that is no longer on the pitch resets to 0, and focusInEvent then chooses
  // again.
  if (std::find(n.begin(), n.end(), focalise_) == n.end()) focalise_ = 0;
  update();
  // Tells a screen reader that the list of places has changed.
  if (QAccessible::isActive()) {
    QAccessibleEvent change(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&change);
  }
}

// The attack at the top: AV in the first band, GB in the last.
QRect VueTerrain::bande(int ligne) const {
  // The bands tile with no gap, because each band's bottom is the next band's top. With an inner
  // height of 250 and 5 lines, GB spans 200 to 250 and MT spans 50 to 100.
  const QRect r = rect().adjusted(Marge, Marge, -Marge, -Marge);
  const int haut = r.top() + r.height() * (LignesTerrain - 1 - ligne) / LignesTerrain;
  const int bas = r.top() + r.height() * (LignesTerrain - ligne) / LignesTerrain;
  return QRect(r.left(), haut, r.width(), bas - haut);
}

std::vector<VueTerrain::Place> VueTerrain::places() const {
  std::vector<Place> p;
  for (int l = 0; l < LignesTerrain; ++l) {
    const QRect b = bande(l);
    // Names sit between the code column on the left and the total column on the right.
    const QRect noms = b.adjusted(LargeurCode, 0, -LargeurTotal, 0);
    const auto& joueurs = composition_.lignes[std::size_t(l)];
    const int n = int(joueurs.size());
    for (int i = 0; i < n; ++i) {
      // Edges computed as i * width / n leave no gap from rounding. A width of 100 split three
      // ways gives 0, 33, 66, 100.
      const int gauche = noms.left() + noms.width() * i / n;
      const int droite = noms.left() + noms.width() * (i + 1) / n;
      p.push_back(
          {QRect(gauche, b.top(), droite - gauche, b.height()), l, &joueurs[std::size_t(i)]});
    }
    // b.right() is the last pixel column, hence the + 1. Each line gives its footballers and then
    // its total, so there are always LignesTerrain more places than footballers.
    p.push_back(
        {QRect(b.right() - LargeurTotal + 1, b.top(), LargeurTotal, b.height()), l, nullptr});
  }
  return p;
}

QString VueTerrain::texte(const Place& place) const {
  const QString code = codeLigne(place.ligne);
  if (!place.joueur)
    return QCoreApplication::translate("zbk::Terrain", "Total %1 : %2")
        .arg(code)
        .arg(composition_.totaux[std::size_t(place.ligne)]);
  return QCoreApplication::translate("zbk::Terrain", "%1 : %2, niveau %3, numéro %4")
      .arg(code, place.joueur->nom)
      .arg(place.joueur->niveau)
      .arg(place.joueur->numero);
}

// Slot order, not screen order; the arrow keys follow it.
std::vector<int> VueTerrain::numeros() const {
  std::vector<int> n;
  for (const auto& ligne : composition_.lignes)
    for (const JoueurTerrain& j : ligne) n.push_back(j.numero);
  std::sort(n.begin(), n.end());
  return n;
}

void VueTerrain::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), QColor(Pelouse));
  // The pitch leaves the total column out, and the code column sits inside jeu but outside the
  // drawn rectangle.
  const QRect jeu = rect().adjusted(Marge, Marge, -Marge - LargeurTotal, -Marge);
  p.setPen(QPen(QColor(Craie), 1));
  p.drawRect(jeu.adjusted(LargeurCode, 0, 0, -1));
  // Halfway between the midfield and the attack, and the goal at the bottom.
  const int milieu = bande(3).top();
  p.drawLine(jeu.left() + LargeurCode, milieu, jeu.right(), milieu);
  const int largeurBut = jeu.width() / 4;
  // The goal is centred on the drawn pitch, which starts LargeurCode to the right of jeu.left(),
  // hence the shift of half that width.
  const QRect but(jeu.center().x() + LargeurCode / 2 - largeurBut / 2, jeu.bottom() - 12,
                  largeurBut, 12);
  p.drawRect(but);

  QFont police = ui::police(QStringLiteral("Lucida Sans Unicode"), 12, QFont::SansSerif);
  QFont gras = police;
  gras.setBold(true);
  const QFontMetrics mesure(police);
  for (const Place& place : places()) {
    const QRect r = place.rect.adjusted(2, 2, -2, -2);
    if (!place.joueur) {
      p.setFont(gras);
      p.setPen(QColor(ui::Jaune));
      p.drawText(r, Qt::AlignCenter,
                 QString::number(composition_.totaux[std::size_t(place.ligne)]));
      continue;
    }
    const JoueurTerrain& j = *place.joueur;
    const bool courant = j.numero == composition_.courant;
    if (courant) p.fillRect(r, QColor(0, 96, 0));
    p.setFont(police);
    p.setPen(QColor(Craie));
    // Names are elided to the cell's width, with the regular font's metrics. The name sits above
    // the cell's centre and the level below it.
    const QString nom = mesure.elidedText(j.nom, Qt::ElideRight, r.width());
    p.drawText(QRect(r.left(), r.center().y() - mesure.height(), r.width(), mesure.height()),
               Qt::AlignHCenter | Qt::AlignBottom, nom);
    p.setPen(QColor(ui::Jaune));
    p.drawText(QRect(r.left(), r.center().y(), r.width(), mesure.height()),
               Qt::AlignHCenter | Qt::AlignTop, QString::number(j.niveau));
    // The dotted frame shows the keyboard position only while the view holds the focus.
    if (hasFocus() && j.numero == focalise_) {
      p.setPen(QPen(QColor(Craie), 1, Qt::DotLine));
      p.drawRect(r);
    }
  }
  // The line codes at the left.
  p.setFont(gras);
  p.setPen(QColor(Craie));
  for (int l = 0; l < LignesTerrain; ++l) {
    const QRect b = bande(l);
    p.drawText(QRect(b.left(), b.top(), LargeurCode, b.height()), Qt::AlignCenter, codeLigne(l));
  }
}

void VueTerrain::mousePressEvent(QMouseEvent* e) {
  // A click on a total, or with another button, does nothing.
  if (e->button() != Qt::LeftButton) return;
  for (const Place& place : places())
    if (place.joueur && place.rect.contains(e->position().toPoint())) {
      focaliser(place.joueur->numero);
      emit placeChoisie(place.joueur->numero);
      return;
    }
}

void VueTerrain::keyPressEvent(QKeyEvent* e) {
  const std::vector<int> n = numeros();
  // With no footballer, keys go to QWidget as usual.
  if (n.empty()) {
    QWidget::keyPressEvent(e);
    return;
  }
  const auto ici = std::find(n.begin(), n.end(), focalise_);
  // With no keyboard position, rang is -1, so both Right and Left land on the first slot. With
  // slots {1, 4, 9} at 4, Right gives 9, and Right again stays on 9.
  const long rang = ici == n.end() ? -1 : long(ici - n.begin());
  switch (e->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
      focaliser(n[std::size_t(std::min<long>(rang + 1, long(n.size()) - 1))]);
      break;
    case Qt::Key_Left:
    case Qt::Key_Up: focaliser(n[std::size_t(std::max<long>(rang - 1, 0))]); break;
    case Qt::Key_Home: focaliser(n.front()); break;
    case Qt::Key_End: focaliser(n.back()); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Handled keys are not passed on; the default case hands the key to QWidget.
      if (focalise_ > 0) emit placeChoisie(focalise_);
      break;
    default: QWidget::keyPressEvent(e); return;
  }
}

void VueTerrain::focaliser(int numero) {
  if (numero == focalise_) return;
  focalise_ = numero;
  update();
  // Without an active screen reader, only the repaint is needed.
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* moi = QAccessible::queryAccessibleInterface(this);
  if (QAccessibleInterface* enfant = moi ? moi->focusChild() : nullptr) {
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The event names the child by its index in places(), not by slot.
    focus.setChild(moi->indexOfChild(enfant));
    QAccessible::updateAccessibility(&focus);
  }
}

void VueTerrain::focusInEvent(QFocusEvent* e) {
  // The entry's current slot is taken if it is on the pitch, else the first slot, else 0.
  if (focalise_ == 0) {
    const std::vector<int> n = numeros();
    const int courant = composition_.courant;
    focaliser(std::find(n.begin(), n.end(), courant) != n.end() ? courant
              : n.empty()                                       ? 0
                                                                : n.front());
  }
  QWidget::focusInEvent(e);
  // Repaints to draw the dotted frame; focusOutEvent repaints to remove it.
  update();
}

void VueTerrain::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

}  // namespace zbk
