/*
 * Tests how ajouterDocument, mosaiqueVerticale, mosaiqueHorizontale and fermerDocument place and
 * remove documents in a QMdiArea. The Zone fixture shows a 900 by 600 area so that viewport sizes
 * and window geometries are real. Each test opens documents, tiles them, then checks every
 * window's edges against the viewport.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "platform/Disposition.h"
#include "platform/Documents.h"

using namespace zbk;

namespace {

struct Zone : ::testing::Test {
  QMdiArea zone;
  Zone() {
    zone.resize(900, 600);
    zone.show();
  }
  // Windows come back in the order they were added, so tests can index them by opening order.
  QList<QMdiSubWindow*> ouvrir(int n, bool maximise) {
    QList<QMdiSubWindow*> fenetres;
    for (int i = 0; i < n; ++i) fenetres << ajouterDocument(zone, new QLabel("doc"), maximise);
    return fenetres;
  }
};

// A document that asks for a width of its own.
struct Large : QWidget {
  int largeur;
  explicit Large(int l) : largeur(l) {}
  // Only the width of this hint varies, so a test can check whether tiling hands out width
  // according to what each document asks for.
  QSize sizeHint() const override { return {largeur, 100}; }
};

}  // namespace

// A sheet and its entry side by side: each shows whole when the area allows.
TEST_F(Zone, SideBySideEachWindowGetsTheWidthItAsksWhenTheAreaAllows) {
  auto* etroite = ajouterDocument(zone, new Large(200), false);
  auto* large = ajouterDocument(zone, new Large(500), false);
  mosaiqueVerticale(zone);
  const int w = zone.viewport()->width();
  // This must hold first: the roomy case is only tested if the 900 wide area really fits 200 plus
  // 500.
  ASSERT_GE(w, etroite->sizeHint().width() + large->sizeHint().width());
  EXPECT_GE(etroite->width(), etroite->sizeHint().width());
  EXPECT_GE(large->width(), large->sizeHint().width());
  // The spare width is shared equally: both windows gain the same amount, so the gap between them
  // stays the 300 between their hints.
  EXPECT_EQ(large->width() - etroite->width(),
            large->sizeHint().width() - etroite->sizeHint().width());
  EXPECT_EQ(large->geometry().right() + 1, w);

  // At 400 the 700 asked no longer fits, yet the widths still follow the hints, so the 500 one
  // stays more than twice the 200 one.
  zone.resize(400, 600);
  mosaiqueVerticale(zone);
  EXPECT_GT(large->width(), 2 * etroite->width()) << "too narrow: widths follow what they ask";
  // The two windows touch with no gap, and the last one ends exactly at the viewport's right edge.
  EXPECT_EQ(etroite->geometry().right() + 1, large->geometry().left());
  EXPECT_EQ(large->geometry().right() + 1, zone.viewport()->width());
}

TEST_F(Zone, VerticalTilingPutsWindowsSideBySideFullHeight) {
  // The windows are opened maximised to check that tiling brings them back to normal first.
  const auto f = ouvrir(3, true);
  mosaiqueVerticale(zone);
  const int h = zone.viewport()->height();
  // x is where the next window must start: each begins where the previous one ended, and after the
  // loop it must equal the viewport width.
  int x = 0;
  for (auto* w : f) {
    EXPECT_FALSE(w->isMaximized());
    EXPECT_EQ(w->geometry().top(), 0);
    EXPECT_EQ(w->geometry().height(), h);
    EXPECT_EQ(w->geometry().left(), x);
    x = w->geometry().right() + 1;
  }
  EXPECT_EQ(x, zone.viewport()->width());
}

TEST_F(Zone, HorizontalTilingStacksWindowsFullWidth) {
  const auto f = ouvrir(2, false);
  // The first window is minimised before the third opens, so tiling leaves it alone and the
  // remaining two split the height: each gets half.
  f[0]->showMinimized();
  ouvrir(1, false);
  mosaiqueHorizontale(zone);
  // CreationOrder keeps index 0 as the minimised window, whatever window activation did to the
  // default order.
  const auto placees = zone.subWindowList(QMdiArea::CreationOrder);
  EXPECT_TRUE(placees[0]->isMinimized()) << "minimised windows stay where they are";
  EXPECT_EQ(placees[1]->geometry(),
            QRect(0, 0, zone.viewport()->width(), zone.viewport()->height() / 2));
  EXPECT_EQ(placees[2]->geometry().top(), zone.viewport()->height() / 2);
  EXPECT_EQ(placees[2]->geometry().width(), zone.viewport()->width());
}

TEST_F(Zone, ClosingADocumentDestroysItAndItsWindow) {
  QPointer<QWidget> contenu = new QLabel("doc");
  QPointer<QMdiSubWindow> fenetre = ajouterDocument(zone, contenu, false);
  fermerDocument(contenu);
  // Closing goes through deferred deletion, so the posted DeferredDelete events must be run before
  // the QPointers can turn null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fenetre.isNull());
  EXPECT_TRUE(contenu.isNull());
  EXPECT_TRUE(zone.subWindowList().isEmpty());
}
