/*
 * Turns a QMainWindow into a JSON object and back. decrire records the title, the size, the menu
 * bar's actions, the tool bars that are direct children, the status bar's grip and, recursively,
 * the central widget. construire makes a new QMainWindow from such an object. Each widget is
 * described by its nearest Qt class, its geometry, its size limits, any font or palette set on it,
 * its tips and a few properties of its class. Only QWidget, QFrame and QGroupBox have their
 * children and layout recorded. Layout items point at children by their index in "enfants", so
 * each child is built before disposer places it.
 */
#include "Arbre.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace zbk::banc {

namespace {

// The first of Qt's own classes that the widget is.
QString classeQt(const QWidget* w) {
  // Walks up the meta-object chain so that a program's own subclass is reported as its nearest
  // class whose name starts with Q; a class derived from QLabel, for example, yields "QLabel".
  // Names from this chain drive creer when the tree is built again.
  for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) {
    const QString nom = QString::fromLatin1(m->className());
    if (nom.startsWith(u'Q')) return nom;
  }
  return QStringLiteral("QWidget");
}

// Only these classes have their children and layout written out and built again; the children of
// any other widget, such as a QMdiArea or a button, are left out.
bool conteneur(const QString& classe) {
  return classe == u"QWidget" || classe == u"QFrame" || classe == u"QGroupBox";
}

// Rectangles are stored as [x, y, width, height], and the reader below takes the four entries in
// that order.
QJsonArray rect(QRect r) {
  return {r.x(), r.y(), r.width(), r.height()};
}
QRect rect(const QJsonValue& v) {
  const QJsonArray a = v.toArray();
  return {a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt()};
}

// Palette roles saved and restored in this order; construireWidget reads the "palette" array by
// position, so both sides rely on this order and count.
constexpr QPalette::ColorRole Roles[] = {QPalette::Window, QPalette::WindowText,
                                         QPalette::Base,   QPalette::Text,
                                         QPalette::Button, QPalette::ButtonText};

QJsonObject decrireWidget(const QWidget* w);

// Writes the layout's class, margins as [left, top, right, bottom], spacing and its items in
// order. A grid item also gets [row, column, rowSpan, columnSpan] from getItemPosition. An item
// that is a nested layout gets no "enfant" and no "ressort", so disposer adds nothing for it.
QJsonObject decrireDisposition(const QLayout* l, const QList<const QWidget*>& enfants) {
  QJsonObject o;
  o[u"classe"] = QString::fromLatin1(l->metaObject()->className());
  const QMargins m = l->contentsMargins();
  o[u"marges"] = QJsonArray{m.left(), m.top(), m.right(), m.bottom()};
  o[u"espacement"] = l->spacing();
  QJsonArray elements;
  for (int k = 0; k < l->count(); ++k) {
    QLayoutItem* item = l->itemAt(k);
    QJsonObject e;
    // indexOf gives -1 when the widget is not among the collected children; disposer treats any
    // negative index as no widget.
    if (item->widget()) e[u"enfant"] = enfants.indexOf(item->widget());
    if (const auto* g = qobject_cast<const QGridLayout*>(l)) {
      int ligne = 0, colonne = 0, lignes = 0, colonnes = 0;
      g->getItemPosition(k, &ligne, &colonne, &lignes, &colonnes);
      e[u"case"] = QJsonArray{ligne, colonne, lignes, colonnes};
    }
    if (item->spacerItem()) e[u"ressort"] = true;
    elements.append(e);
  }
  o[u"elements"] = elements;
  return o;
}

// Optional keys are written only when they differ from the default: "min" only when not 0x0, "max"
// only when not QWIDGETSIZE_MAX in both directions. The font and the palette are written only when
// set on the widget itself rather than inherited, and colours are written as #AARRGGBB.
QJsonObject decrireWidget(const QWidget* w) {
  QJsonObject o;
  const QString classe = classeQt(w);
  o[u"classe"] = classe;
  o[u"nom"] = w->objectName();
  o[u"geometrie"] = rect(w->geometry());
  o[u"cache"] = w->isHidden();
  if (w->minimumSize() != QSize(0, 0))
    o[u"min"] = QJsonArray{w->minimumWidth(), w->minimumHeight()};
  if (w->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
    o[u"max"] = QJsonArray{w->maximumWidth(), w->maximumHeight()};
  if (w->testAttribute(Qt::WA_SetFont)) o[u"police"] = w->font().toString();
  if (w->testAttribute(Qt::WA_SetPalette)) {
    QJsonArray couleurs;
    for (const auto role : Roles) couleurs.append(w->palette().color(role).name(QColor::HexArgb));
    o[u"palette"] = couleurs;
  }
  if (!w->styleSheet().isEmpty()) o[u"style"] = w->styleSheet();
  o[u"remplir"] = w->autoFillBackground();
  if (!w->toolTip().isEmpty()) o[u"bulle"] = w->toolTip();
  if (!w->statusTip().isEmpty()) o[u"etat"] = w->statusTip();
  if (const auto* f = qobject_cast<const QFrame*>(w)) o[u"cadre"] = f->frameStyle();
  // A QLabel and a button share the "texte" key; they are separate branches of the class tree, so
  // only one of them writes it.
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    o[u"texte"] = l->text();
    o[u"alignement"] = static_cast<int>(l->alignment());
    o[u"format"] = static_cast<int>(l->textFormat());
  }
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
    o[u"texte"] = b->text();
    o[u"tailleIcone"] = QJsonArray{b->iconSize().width(), b->iconSize().height()};
  }
  if (const auto* b = qobject_cast<const QToolButton*>(w)) o[u"plat"] = b->autoRaise();
  // Children are collected in children() order, skipping non-widget objects and separate windows
  // such as dialogs. Their positions in this list are the indices the layout description uses.
  if (!conteneur(classe)) return o;
  QList<const QWidget*> enfants;
  QJsonArray descriptions;
  for (const QObject* enfant : w->children()) {
    const auto* e = qobject_cast<const QWidget*>(enfant);
    if (!e || e->isWindow()) continue;
    enfants << e;
    descriptions.append(decrireWidget(e));
  }
  o[u"enfants"] = descriptions;
  if (w->layout()) o[u"disposition"] = decrireDisposition(w->layout(), enfants);
  return o;
}

// Each entry keeps its text, its primary shortcut in string form and any tooltip. Separators are
// flagged but still carry text and shortcut. A submenu's actions are nested under "menu" by
// recursion.
QJsonArray decrireActions(const QList<QAction*>& actions) {
  QJsonArray liste;
  for (const QAction* a : actions) {
    QJsonObject o;
    if (a->isSeparator()) o[u"separateur"] = true;
    o[u"texte"] = a->text();
    o[u"raccourci"] = a->shortcut().toString();
    if (!a->toolTip().isEmpty()) o[u"bulle"] = a->toolTip();
    if (a->menu()) o[u"menu"] = decrireActions(a->menu()->actions());
    liste.append(o);
  }
  return liste;
}

// --- building again ---

QWidget* creer(const QString& classe, QWidget* parent) {
  // Maps saved class names back to constructors; any other name, including unlisted Qt classes,
  // falls back to a plain QWidget, and the keys for that class are then ignored.
  if (classe == u"QFrame") return new QFrame(parent);
  if (classe == u"QLabel") return new QLabel(parent);
  if (classe == u"QToolButton") return new QToolButton(parent);
  if (classe == u"QPushButton") return new QPushButton(parent);
  if (classe == u"QCheckBox") return new QCheckBox(parent);
  if (classe == u"QRadioButton") return new QRadioButton(parent);
  if (classe == u"QLineEdit") return new QLineEdit(parent);
  if (classe == u"QGroupBox") return new QGroupBox(parent);
  if (classe == u"QMdiArea") return new QMdiArea(parent);
  return new QWidget(parent);
}

// Builds the layout directly on w; an unknown or missing class gives a QGridLayout. A grid
// receives only widget items at their saved cells. A box layout receives widgets in order and
// turns spacers into addStretch(), so the spacers' own sizes are not kept.
void disposer(QWidget* w, const QJsonObject& o, const QList<QWidget*>& enfants) {
  const QString classe = o[u"classe"].toString();
  QLayout* l = nullptr;
  QGridLayout* grille = nullptr;
  if (classe == u"QVBoxLayout")
    l = new QVBoxLayout(w);
  else if (classe == u"QHBoxLayout")
    l = new QHBoxLayout(w);
  else
    l = grille = new QGridLayout(w);
  const QJsonArray m = o[u"marges"].toArray();
  l->setContentsMargins(m[0].toInt(), m[1].toInt(), m[2].toInt(), m[3].toInt());
  l->setSpacing(o[u"espacement"].toInt());
  for (const QJsonValue& v : o[u"elements"].toArray()) {
    const QJsonObject e = v.toObject();
    // A missing "enfant" key, as on a spacer, reads as -1, and value(k) returns nullptr for an
    // index past the end, so both cases add no widget.
    const int k = e[u"enfant"].toInt(-1);
    QWidget* enfant = k >= 0 ? enfants.value(k) : nullptr;
    if (grille && enfant) {
      const QJsonArray c = e[u"case"].toArray();
      grille->addWidget(enfant, c[0].toInt(), c[1].toInt(), c[2].toInt(), c[3].toInt());
    } else if (auto* boite = qobject_cast<QBoxLayout*>(l)) {
      if (enfant)
        boite->addWidget(enfant);
      else if (e[u"ressort"].toBool())
        boite->addStretch();
    }
  }
}

// Applies the widget's own properties, then builds its children with w as their parent, then their
// layout, and sets the geometry and the hidden state only after children and layout exist.
QWidget* construireWidget(const QJsonObject& o, QWidget* parent) {
  QWidget* w = creer(o[u"classe"].toString(), parent);
  w->setObjectName(o[u"nom"].toString());
  if (o.contains(u"min")) {
    const QJsonArray a = o[u"min"].toArray();
    w->setMinimumSize(a[0].toInt(), a[1].toInt());
  }
  if (o.contains(u"max")) {
    const QJsonArray a = o[u"max"].toArray();
    w->setMaximumSize(a[0].toInt(), a[1].toInt());
  }
  if (o.contains(u"police")) {
    QFont f;
    f.fromString(o[u"police"].toString());
    w->setFont(f);
  }
  if (o.contains(u"palette")) {
    // Starts from the widget's current palette so that roles outside Roles keep their values.
    QPalette p = w->palette();
    const QJsonArray couleurs = o[u"palette"].toArray();
    for (int k = 0; k < static_cast<int>(std::size(Roles)); ++k)
      p.setColor(Roles[k], QColor(couleurs[k].toString()));
    w->setPalette(p);
  }
  if (o.contains(u"style")) w->setStyleSheet(o[u"style"].toString());
  w->setAutoFillBackground(o[u"remplir"].toBool());
  // Always set: a missing key reads as an empty string, which leaves no tip.
  w->setToolTip(o[u"bulle"].toString());
  w->setStatusTip(o[u"etat"].toString());
  if (auto* f = qobject_cast<QFrame*>(w)) f->setFrameStyle(o[u"cadre"].toInt());
  if (auto* l = qobject_cast<QLabel*>(w)) {
    // The text format is set before the text so that the text is taken in the saved format.
    l->setTextFormat(static_cast<Qt::TextFormat>(o[u"format"].toInt()));
    l->setText(o[u"texte"].toString());
    l->setAlignment(static_cast<Qt::Alignment>(o[u"alignement"].toInt()));
  }
  if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(o[u"texte"].toString());
    const QJsonArray t = o[u"tailleIcone"].toArray();
    b->setIconSize({t[0].toInt(), t[1].toInt()});
  }
  if (auto* b = qobject_cast<QToolButton*>(w)) b->setAutoRaise(o[u"plat"].toBool());
  QList<QWidget*> enfants;
  // Children are built in their saved order so their indices match the ones in "disposition".
  for (const QJsonValue& e : o[u"enfants"].toArray()) enfants << construireWidget(e.toObject(), w);
  if (o.contains(u"disposition")) disposer(w, o[u"disposition"].toObject(), enfants);
  w->setGeometry(rect(o[u"geometrie"]));
  if (o[u"cache"].toBool()) w->hide();
  return w;
}

// Rebuilds the actions in order onto cible, which owns each new action and menu. Separators become
// separator actions, entries with "menu" become a QMenu added through its menuAction, and the rest
// become plain actions with text and shortcut.
void construireActions(QWidget* cible, const QJsonArray& actions) {
  for (const QJsonValue& v : actions) {
    const QJsonObject o = v.toObject();
    if (o[u"separateur"].toBool()) {
      auto* separateur = new QAction(cible);
      separateur->setSeparator(true);
      cible->addAction(separateur);
      continue;
    }
    if (o.contains(u"menu")) {
      auto* menu = new QMenu(o[u"texte"].toString(), cible);
      construireActions(menu, o[u"menu"].toArray());
      cible->addAction(menu->menuAction());
      continue;
    }
    auto* a = new QAction(o[u"texte"].toString(), cible);
    a->setShortcut(QKeySequence(o[u"raccourci"].toString()));
    cible->addAction(a);
  }
}

}  // namespace

// Tool bars are taken only among the window's direct children, each with its area stored as the
// int value of Qt::ToolBarArea. The status bar is looked up among all descendants, and its grip is
// saved only when one exists.
QJsonObject decrire(const QMainWindow& fenetre) {
  QJsonObject o;
  o[u"titre"] = fenetre.windowTitle();
  o[u"taille"] = QJsonArray{fenetre.width(), fenetre.height()};
  o[u"menus"] = decrireActions(fenetre.menuBar()->actions());
  if (fenetre.centralWidget()) o[u"centre"] = decrireWidget(fenetre.centralWidget());
  QJsonArray barres;
  for (const QToolBar* b : fenetre.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
    QJsonObject barre;
    barre[u"zone"] = static_cast<int>(fenetre.toolBarArea(b));
    barre[u"tailleIcone"] = QJsonArray{b->iconSize().width(), b->iconSize().height()};
    barre[u"actions"] = decrireActions(b->actions());
    barres.append(barre);
  }
  o[u"barres"] = barres;
  if (const auto* etat = fenetre.findChild<QStatusBar*>())
    o[u"poignee"] = etat->isSizeGripEnabled();
  return o;
}

// Builds menus, then tool bars, then the central widget, then the status bar. statusBar() creates
// a bar only when "poignee" is present. The window is returned unshown.
std::unique_ptr<QMainWindow> construire(const QJsonObject& o) {
  auto fenetre = std::make_unique<QMainWindow>();
  fenetre->setWindowTitle(o[u"titre"].toString());
  const QJsonArray taille = o[u"taille"].toArray();
  fenetre->resize(taille[0].toInt(), taille[1].toInt());
  construireActions(fenetre->menuBar(), o[u"menus"].toArray());
  for (const QJsonValue& v : o[u"barres"].toArray()) {
    const QJsonObject b = v.toObject();
    auto* barre = new QToolBar(fenetre.get());
    const QJsonArray t = b[u"tailleIcone"].toArray();
    barre->setIconSize({t[0].toInt(), t[1].toInt()});
    construireActions(barre, b[u"actions"].toArray());
    fenetre->addToolBar(static_cast<Qt::ToolBarArea>(b[u"zone"].toInt()), barre);
  }
  if (o.contains(u"centre"))
    fenetre->setCentralWidget(construireWidget(o[u"centre"].toObject(), nullptr));
  if (o.contains(u"poignee")) fenetre->statusBar()->setSizeGripEnabled(o[u"poignee"].toBool());
  return fenetre;
}

}  // namespace zbk::banc
