#include "Documents.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "Disposition.h"

namespace zbk {

QMdiSubWindow* ajouterDocument(QMdiArea& zone, QWidget* contenu, bool maximise) {
  contenu->setAttribute(Qt::WA_DeleteOnClose);
  QMdiSubWindow* fenetre = zone.addSubWindow(contenu);
  fenetre->setAttribute(Qt::WA_DeleteOnClose);
  fenetre->setWindowIcon(contenu->windowIcon());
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
