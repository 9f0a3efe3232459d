#include "Disposition.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <numeric>

#include "Reglages.h"

namespace zbk {

namespace {

const QString ClePlace = QStringLiteral("cadre/geometrie");
// The largest screen on which the frame opens maximised.
constexpr QSize EcranModeste(1366, 768);
// The next place of the cascade, kept on the area: counting the windows
// would read them all each time one opens.
const char* const RangCascade = "zbkRangCascade";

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
void enBandes(QMdiArea& zone, const QList<QMdiSubWindow*>& fenetres, bool coteACote) {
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
  enBandes(zone, fenetresAPlacer(zone), true);
}

void mosaiqueHorizontale(QMdiArea& zone) {
  enBandes(zone, fenetresAPlacer(zone), false);
}

void coteACote(QMdiArea& zone, const QList<QMdiSubWindow*>& fenetres) {
  // A maximised window would take the whole area back when activated.
  for (QMdiSubWindow* f : zone.subWindowList())
    if (f->isMaximized() && !fenetres.contains(f)) f->showNormal();
  enBandes(zone, fenetres, true);
  for (QMdiSubWindow* f : fenetres) f->raise();
  if (!fenetres.isEmpty()) zone.setActiveSubWindow(fenetres.back());
}

void placerEnCascade(QMdiArea& zone, QMdiSubWindow& fenetre) {
  // A hidden area has no size yet: Qt places its windows when it shows.
  if (!zone.isVisible()) return;
  const QSize aire = zone.viewport()->size();
  const int pas =
      std::max(1, fenetre.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &fenetre));
  const QSize taille = fenetre.size().boundedTo(aire);
  int rang = zone.property(RangCascade).toInt();
  // Back to the top left when the next step would leave the area.
  if (rang * pas + taille.width() > aire.width() || rang * pas + taille.height() > aire.height())
    rang = 0;
  fenetre.setGeometry(QRect(QPoint(rang * pas, rang * pas), taille));
  zone.setProperty(RangCascade, rang + 1);
}

PlaceCadre premierePlace(const QRect& ecran) {
  const bool modeste =
      ecran.width() <= EcranModeste.width() && ecran.height() <= EcranModeste.height();
  return {ecran, modeste};
}

void restaurerPlace(QMainWindow& cadre) {
  if (cadre.restoreGeometry(reglages()->value(ClePlace).toByteArray())) return;
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const PlaceCadre place =
      premierePlace(ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768));
  // By its outer edge: the title bar stays on the screen.
  cadre.move(place.geometrie.topLeft());
  cadre.resize(place.geometrie.size());
  if (place.maximise) cadre.setWindowState(cadre.windowState() | Qt::WindowMaximized);
}

void garderPlace(const QMainWindow& cadre) {
  const auto r = reglages();
  const QByteArray place = cadre.saveGeometry();
  // Each write costs the disk two syncs: none when nothing moved.
  if (r->value(ClePlace).toByteArray() != place) r->setValue(ClePlace, place);
}

}  // namespace zbk
