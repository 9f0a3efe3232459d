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
  QList<QMdiSubWindow*> ouvrir(int n, bool maximise) {
    QList<QMdiSubWindow*> fenetres;
    for (int i = 0; i < n; ++i) fenetres << ajouterDocument(zone, new QLabel("doc"), maximise);
    return fenetres;
  }
};

}  // namespace

TEST_F(Zone, VerticalTilingPutsWindowsSideBySideFullHeight) {
  const auto f = ouvrir(3, true);
  mosaiqueVerticale(zone);
  const int h = zone.viewport()->height();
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
  f[0]->showMinimized();
  ouvrir(1, false);
  mosaiqueHorizontale(zone);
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
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fenetre.isNull());
  EXPECT_TRUE(contenu.isNull());
  EXPECT_TRUE(zone.subWindowList().isEmpty());
}
