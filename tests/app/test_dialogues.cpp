/*
 * Tests two dialogs. Tcreationequipe is the team question: its title and label, and the result
 * each key or button gives. TAboutBox is the about box: its label texts, image and keyboard close,
 * its place kept between two shows, and its labels each fitting apart inside Panel2. The helper
 * repondre queues key clicks on a zero-delay timer, so they arrive once exec's modal loop runs.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/Apropos.h"
#include "app/CreeEquipe.h"
#include "support/Systeme.h"
#include "zbk/Version.h"

using namespace zbk;

namespace {

// Shows the window modally and types the keys once it is up.
int repondre(QDialog& d, std::vector<Qt::Key> touches) {
  // A zero-delay timer fires inside exec's event loop. Each key goes to the widget with focus, or
  // to the dialog when none has it.
  QTimer::singleShot(0, &d, [&d, touches] {
    for (Qt::Key t : touches)
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, t);
  });
  return d.exec();
}

}  // namespace

TEST(Question, EnterAnswersOuiAndTabThenEnterAnswersNon) {
  Tcreationequipe q;
  EXPECT_EQ(q.windowTitle(), QStringLiteral("Création Equipe"));
  EXPECT_EQ(q.findChild<QLabel*>("Label1")->text(),
            QStringLiteral("Voulez-vous saisir une équipe?"));
  // The same dialog is shown three times. Tab moves the focus, so Tab then Return gives a
  // different result from Return alone, and Escape gives a third.
  EXPECT_EQ(repondre(q, {Qt::Key_Return}), 6);
  EXPECT_EQ(repondre(q, {Qt::Key_Tab, Qt::Key_Return}), 7);
  EXPECT_EQ(repondre(q, {Qt::Key_Escape}), 2);
}

// The buttons are found by object name and clicked during the modal loop.
TEST(Question, ButtonsGiveTheirResults) {
  Tcreationequipe q;
  QTimer::singleShot(
      0, &q, [&q] { QTest::mouseClick(q.findChild<QPushButton*>("Bnon"), Qt::LeftButton); });
  EXPECT_EQ(q.exec(), 7);
  QTimer::singleShot(
      0, &q, [&q] { QTest::mouseClick(q.findChild<QPushButton*>("BOui"), Qt::LeftButton); });
  EXPECT_EQ(q.exec(), 6);
}

TEST(APropos, EnterClosesWithOkAndTheBoxReopensWhereItWasLeft) {
  TAboutBox a;
  EXPECT_EQ(a.windowTitle(), QStringLiteral("A propos"));
  EXPECT_EQ(a.findChild<QLabel*>("Label3")->text(), QStringLiteral("Produit : ZBK Util \"zoviv\""));
  EXPECT_EQ(a.findChild<QLabel*>("Label4")->text(),
            QStringLiteral("Version 1.4 beta  3 ; 9/97 - 8/98"));
  EXPECT_TRUE(a.findChild<QLabel*>("Label5")->text().startsWith(QStringLiteral("Créé par ")));
  EXPECT_EQ(a.findChild<QLabel*>("VersionProgramme")->text(),
            QStringLiteral("Version du programme : ") + QLatin1String(VersionProgramme));
  EXPECT_FALSE(a.findChild<QLabel*>("Image2")->pixmap().isNull());
  // Return closes the box with result 1. After a move of (40, 30), the next show must keep that
  // place when Escape closes it.
  EXPECT_EQ(repondre(a, {Qt::Key_Return}), 1);
  a.move(a.pos() + QPoint(40, 30));
  const QPoint place = a.pos();
  EXPECT_EQ(repondre(a, {Qt::Key_Escape}), 2);
  EXPECT_EQ(a.pos(), place);
}

TEST(APropos, EveryLineStandsInThePanelApartFromTheOthers) {
  ZBK_SAUF_SOUS_WINE(
      "sans les polices de Windows (MS Sans Serif, Comic Sans MS), les remplaçantes de Wine, "
      "plus larges, poussent les lignes centrées sur le logo");
  TAboutBox a;
  const QWidget* panneau = a.findChild<QWidget*>("Panel2");
  // At least 12 labels must be found. Each must lie inside the panel and overlap no other, and
  // each pair is checked in both orders.
  const QList<QLabel*> lignes = panneau->findChildren<QLabel*>();
  ASSERT_GE(lignes.size(), 12);
  for (const QLabel* l : lignes) {
    EXPECT_TRUE(panneau->rect().contains(l->geometry())) << l->objectName().toStdString();
    for (const QLabel* autre : lignes) {
      if (autre == l) continue;
      EXPECT_FALSE(l->geometry().intersects(autre->geometry()))
          << l->objectName().toStdString() << " / " << autre->objectName().toStdString();
    }
  }
}
