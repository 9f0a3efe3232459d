// The real Qt implementation, driven by closing its modal boxes from a timer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/PlateformeQt.h"

using namespace zbk;

namespace {

struct BoiteVue {
  QString titre, texte;
  QMessageBox::Icon icone = QMessageBox::NoIcon;
  int boutons = 0;
};

}  // namespace


TEST(PlateformeQt, PlainAndErrorBoxesAreTitledAndDecoratedAsTheGameShowsThem) {
  PlateformeQt p;
  for (const bool estErreur : {false, true}) {
    auto vue = std::make_shared<BoiteVue>();
    QTimer::singleShot(0, [vue] {
      auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(b, nullptr);
      *vue = {b->windowTitle(), b->text(), b->icon(), static_cast<int>(b->buttons().size())};
      b->button(QMessageBox::Ok)->click();
    });
    if (estErreur)
      p.erreur(nullptr, QStringLiteral("Fichier introuvable"));
    else
      p.message(nullptr, QStringLiteral("Vous avez trop de LB!!! Corrigez!"));
    EXPECT_EQ(vue->titre, QStringLiteral("Zembak Arena Util"));
    EXPECT_EQ(vue->boutons, 1);
    EXPECT_EQ(vue->icone, estErreur ? QMessageBox::Critical : QMessageBox::NoIcon);
    EXPECT_EQ(vue->texte, estErreur ? QStringLiteral("Fichier introuvable.")
                                    : QStringLiteral("Vous avez trop de LB!!! Corrigez!"));
  }
}

TEST(PlateformeQt, HelpIsRefusedWhenItsFileCannotBeFound) {
  PlateformeQt p;
  EXPECT_FALSE(p.aide(QStringLiteral("absent-zbkutil.hlp"), 1));
  const QString nom = QCoreApplication::applicationDirPath() + QStringLiteral("/essai-aide.hlp");
  QFile f(nom);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<html><body><h1 id=\"contexte-1\">Aide</h1></body></html>");
  f.close();
  EXPECT_EQ(cheminAide(QStringLiteral("essai-aide.hlp")), nom);
  EXPECT_TRUE(p.aide(QStringLiteral("essai-aide.hlp"), 1));
  QFile::remove(nom);
}

TEST(PlateformeQt, AnOpenHelpWindowDoesNotKeepTheProgramRunning) {
  PlateformeQt p;
  const QString nom = QCoreApplication::applicationDirPath() + QStringLiteral("/essai-fin.hlp");
  QFile f(nom);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<html><body><h1 id=\"contexte-1\">Aide</h1></body></html>");
  f.close();
  QWidget principale;
  principale.show();
  ASSERT_TRUE(p.aide(QStringLiteral("essai-fin.hlp"), 1));
  QFile::remove(nom);
  bool retenu = false;
  QTimer::singleShot(0, &principale, &QWidget::close);
  QTimer::singleShot(3000, [&retenu] {
    retenu = true;
    QCoreApplication::quit();
  });
  QApplication::exec();
  EXPECT_FALSE(retenu) << "closing the main window must end the program";
}
