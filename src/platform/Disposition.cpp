#include "Disposition.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace zbk {

namespace {

QList<QMdiSubWindow*> fenetresAPlacer(QMdiArea& zone) {
  QList<QMdiSubWindow*> fenetres;
  for (QMdiSubWindow* f : zone.subWindowList(QMdiArea::CreationOrder))
    if (f->isVisible() && !f->isMinimized()) fenetres << f;
  return fenetres;
}

// Splits the area into equal strips along one direction.
void enBandes(QMdiArea& zone, bool coteACote) {
  const auto fenetres = fenetresAPlacer(zone);
  if (fenetres.isEmpty()) return;
  const QRect r = zone.viewport()->rect();
  const int n = static_cast<int>(fenetres.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* f = fenetres[i];
    if (f->isMaximized()) f->showNormal();
    const int debut = (coteACote ? r.width() : r.height()) * i / n;
    const int fin = (coteACote ? r.width() : r.height()) * (i + 1) / n;
    f->setGeometry(coteACote ? QRect(debut, 0, fin - debut, r.height())
                             : QRect(0, debut, r.width(), fin - debut));
  }
}

}  // namespace

void cascade(QMdiArea& zone) { zone.cascadeSubWindows(); }

void mosaiqueVerticale(QMdiArea& zone) { enBandes(zone, true); }

void mosaiqueHorizontale(QMdiArea& zone) { enBandes(zone, false); }

}  // namespace zbk
