#include "Disposition.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <numeric>

namespace zbk {

namespace {

QList<QMdiSubWindow*> fenetresAPlacer(QMdiArea& zone) {
  QList<QMdiSubWindow*> fenetres;
  for (QMdiSubWindow* f : zone.subWindowList(QMdiArea::CreationOrder))
    if (f->isVisible() && !f->isMinimized()) fenetres << f;
  return fenetres;
}

// Where strip i of n ends: side by side, each window first gets the width it
// asks for and the rest is shared equally, so a sheet and its entry both show
// whole when the area allows; when it does not, widths follow what they ask.
QList<int> bords(const QList<QMdiSubWindow*>& fenetres, int total, bool coteACote) {
  const int n = static_cast<int>(fenetres.size());
  QList<qint64> voulu(n, 1);
  if (coteACote)
    for (int i = 0; i < n; ++i) voulu[i] = std::max(1, fenetres[i]->sizeHint().width());
  const qint64 somme = std::accumulate(voulu.begin(), voulu.end(), qint64{0});
  QList<int> fins;
  qint64 cumul = 0;
  for (int i = 0; i < n; ++i) {
    cumul += voulu[i];
    const qint64 fin =
        somme <= total && coteACote ? cumul + (total - somme) * (i + 1) / n : total * cumul / somme;
    fins << static_cast<int>(fin);
  }
  return fins;
}

// Splits the area into strips along one direction.
void enBandes(QMdiArea& zone, bool coteACote) {
  const auto fenetres = fenetresAPlacer(zone);
  if (fenetres.isEmpty()) return;
  const QRect r = zone.viewport()->rect();
  const auto fins = bords(fenetres, coteACote ? r.width() : r.height(), coteACote);
  int debut = 0;
  for (int i = 0; i < fenetres.size(); ++i) {
    QMdiSubWindow* f = fenetres[i];
    if (f->isMaximized()) f->showNormal();
    const int fin = fins[i];
    f->setGeometry(coteACote ? QRect(debut, 0, fin - debut, r.height())
                             : QRect(0, debut, r.width(), fin - debut));
    debut = fin;
  }
}

}  // namespace

void cascade(QMdiArea& zone) {
  zone.cascadeSubWindows();
}

void mosaiqueVerticale(QMdiArea& zone) {
  enBandes(zone, true);
}

void mosaiqueHorizontale(QMdiArea& zone) {
  enBandes(zone, false);
}

}  // namespace zbk
