// Arranging the document windows of the frame, and the frame's own place on
// the screen.
#pragma once

#include <QList>
#include <QRect>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

namespace zbk {

void cascade(QMdiArea& zone);
// Side by side, each the full height.
void mosaiqueVerticale(QMdiArea& zone);
// One above the other, each the full width.
void mosaiqueHorizontale(QMdiArea& zone);

// Those windows side by side over the whole area, in front and the last
// one active; the other windows stay where they are, behind them.
void coteACote(QMdiArea& zone, const QList<QMdiSubWindow*>& fenetres);

// A document window that opens without being maximised takes the next place
// of a cascade, as "Cascade" would show it; the windows already open stay
// where they are. Reads no other window.
void placerEnCascade(QMdiArea& zone, QMdiSubWindow& fenetre);

// The frame's place on its first start, on a screen whose available area is
// `ecran`: maximised on screens up to 1366 × 768, else the whole available
// area.
struct PlaceCadre {
  QRect geometrie;
  bool maximise = false;
};
PlaceCadre premierePlace(const QRect& ecran);

// The frame's place and size kept between runs in the settings. `restaurer`
// takes back what was kept, else gives the first place on its screen.
void restaurerPlace(QMainWindow& cadre);
void garderPlace(const QMainWindow& cadre);

}  // namespace zbk
