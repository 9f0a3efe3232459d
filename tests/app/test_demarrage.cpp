#include <gtest/gtest.h>

#include <QTest>

#include "Cadre.h"
#include "app/Programme.h"
#include "entry/saisieJ.h"
#include "examples/Exemple.h"
#include "formats/Chargeur.h"
#include "views/VisuaJ.h"
#include "views/visua.h"
#include "zbk/Version.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// Writes the example team under `nom` in a fresh folder and starts a frame
// whose command line is `arguments` (with %1 standing for the folder).
struct Demarrage {
  DossierTemporaire d;
  std::unique_ptr<Cadre> c;

  Demarrage(const std::string& nom, QStringList arguments, std::deque<int> reponses = {}) {
    std::filesystem::create_directories(std::filesystem::path(d / nom).parent_path());
    if (genreDuNom(nom) == Genre::EquipeMatch)
      ecrireFichier(d / nom, octets(TEquipeMatch{}));
    else
      ecrireFichier(d / nom, octets(equipeExemple()));
    for (QString& a : arguments) a = a.arg(QString::fromStdString(d.chemin().string()));
    c = std::make_unique<Cadre>(arguments);
    c->plateforme.modaux = std::move(reponses);
    c->fenetre.show();
    c->fenetre.lancement();
    traiterEvenements();
  }
};

}  // namespace

TEST(Demarrage, NoArgumentLeavesAnEmptyFrameWithoutQuestion) {
  Demarrage s("x.zbki", {});
  EXPECT_TRUE(s.c->documents().isEmpty());
  EXPECT_TRUE(s.c->plateforme.fenetresModales.isEmpty());
}

TEST(Demarrage, TheFirstPaintRunsTheStartUpOnce) {
  DossierTemporaire d;
  ecrireFichier(d / "j1.ord", octets(TEquipeMatch{}));
  Cadre c({QString::fromStdString(d / "j1.ord")});
  c.fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&c.fenetre));
  QTest::qWait(50);
  c.fenetre.repaint();
  QTest::qWait(50);
  EXPECT_EQ(c.legendes(), QStringList{"Eq. Match [j1.ord]"});
}

TEST(Demarrage, APathSplitInTwoArgumentsIsJoinedWithOneSpace) {
  Demarrage s("Mes Documents/equipe.zbki", {"%1/Mes", "Documents/equipe.zbki"}, {mrNon});
  EXPECT_EQ(s.c->legendes(), QStringList{"Visualisation [equipe.zbki]"});
  EXPECT_EQ(s.c->plateforme.fenetresModales, QStringList{"creationequipe"});
}

TEST(Demarrage, AMissingFileShowsTheErrorAndNoQuestion) {
  Demarrage s("x.zbki", {"%1/absent.zbki"}, {mrOui});
  EXPECT_EQ(s.c->plateforme.erreurs, QStringList{"Fichier introuvable."});
  EXPECT_TRUE(s.c->plateforme.fenetresModales.isEmpty());
  EXPECT_TRUE(s.c->documents().isEmpty());
}

TEST(Demarrage, AnOrdersFileOpensOneMatchSheetWithoutQuestion) {
  Demarrage s("j3.ord", {"%1/j3.ord"}, {mrOui});
  EXPECT_EQ(s.c->legendes(), QStringList{"Eq. Match [j3.ord]"});
  EXPECT_NE(s.c->contenu<TVisuaJournee>(0), nullptr);
  EXPECT_TRUE(s.c->plateforme.fenetresModales.isEmpty());
}

TEST(Demarrage, ATeamFileAnsweredOuiOpensSheetAndEntrySideBySide) {
  Demarrage s("lyon.zbki", {"%1/lyon.zbki"}, {mrOui});
  EXPECT_EQ(s.c->legendes(),
            (QStringList{"Visualisation [lyon.zbki]", "Saisie Equipe [lyon.zbki]"}));
  ASSERT_NE(s.c->contenu<TSaisieMatch>(1), nullptr);
  EXPECT_EQ(s.c->contenu<TSaisieMatch>(1)->feuille(), s.c->contenu<TVisualisation>(0));
  const auto d = s.c->documents();
  EXPECT_EQ(d[0]->geometry().top(), d[1]->geometry().top());
  EXPECT_LT(d[0]->geometry().right(), d[1]->geometry().left());
}

TEST(Demarrage, ATeamFileAnsweredOtherwiseOpensTheSheetAloneTiled) {
  for (int reponse : {int(mrNon), int(mrAnnuler)}) {
    Demarrage s("lyon.zbki", {"%1/lyon.zbki"}, {reponse});
    EXPECT_EQ(s.c->legendes(), QStringList{"Visualisation [lyon.zbki]"});
    EXPECT_FALSE(s.c->documents()[0]->isMaximized()) << "tiled";
  }
}

TEST(Demarrage, AnUnknownKindOpensAnEmptyReportWindow) {
  Demarrage s("x.zbki", {"%1/notes.txt"});
  EXPECT_EQ(s.c->legendes(), QStringList{"Equipe [notes.txt]"});
  EXPECT_TRUE(s.c->plateforme.erreurs.isEmpty());
}

TEST(Demarrage, TheJoinedNameIsCutAt255Characters) {
  // The arguments are joined behind a leading space, cut at 255, then the
  // space goes: 254 characters remain, which end in ".zbk".
  DossierTemporaire d;
  const QString base = QString::fromStdString(d.chemin().string()) + QLatin1Char('/');
  const QString nom = QString(254 - base.size() - 4, QLatin1Char('n')) + QStringLiteral(".zbk");
  ecrireFichier((base + nom).toStdString(), octets(TEquipeMatch{}));
  Cadre c({base + nom + QStringLiteral("i-trop-long")});
  c.fenetre.lancement();
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty());
  EXPECT_EQ(c.legendes(), QStringList{QStringLiteral("Eq. Match [") + nom + QLatin1Char(']')});
}

TEST(Programme, WindowsKeepTheirOwnCaptions) {
  preparerProgramme(*qobject_cast<QApplication*>(QCoreApplication::instance()));
  // X11 and Wayland append an application display name to every caption
  // ("Création Equipe — Zembak Arena Util"): the program sets none.
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("zoviv"));
  // Wayland and the task bar find the desktop entry by the application id.
  EXPECT_EQ(QGuiApplication::desktopFileName(), QLatin1String(IdApplication));
}
