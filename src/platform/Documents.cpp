#include "Documents.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "Disposition.h"

namespace zbk {

namespace {

// Each document window builds its own menu of window commands, with icons of
// its own drawn anew by the style: the same pictures every time. They are
// shared instead, one set for all the windows.
void partagerIcones(QMdiSubWindow& fenetre) {
  static QHash<QString, QIcon> icones;
  QMenu* menu = fenetre.systemMenu();
  if (!menu) return;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || action->icon().isNull()) continue;
    const auto connue = icones.constFind(action->text());
    if (connue == icones.cend())
      icones.insert(action->text(), action->icon());
    else
      action->setIcon(*connue);
  }
}

}  // namespace

QMdiSubWindow* ajouterDocument(QMdiArea& zone, QWidget* contenu, bool maximise) {
  contenu->setAttribute(Qt::WA_DeleteOnClose);
  QMdiSubWindow* fenetre = zone.addSubWindow(contenu);
  fenetre->setAttribute(Qt::WA_DeleteOnClose);
  fenetre->setWindowIcon(contenu->windowIcon());
  partagerIcones(*fenetre);
  if (maximise) {
    fenetre->showMaximized();
  } else {
    placerEnCascade(zone, *fenetre);
    fenetre->show();
  }
  return fenetre;
}

void fermerDocument(QWidget* contenu) {
  if (!contenu) return;
  if (auto* fenetre = qobject_cast<QMdiSubWindow*>(contenu->parentWidget()))
    fenetre->close();
  else
    contenu->close();
}

}  // namespace zbk
