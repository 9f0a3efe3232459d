// Printing and exporting the active document: the team sheet, the
// match-team sheet with its points grid, the report.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <string>

#include "Cadre.h"
#include "Partage.h"
#include "formats/Cp1252.h"
#include "formats/Repartition.h"
#include "support/Systeme.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// What the PDF holds is read back by Linux's pdftotext, which Windows lacks.
#define PdfRelu "le texte du PDF est relu par pdftotext"

struct Partage : ::testing::Test {
  Cadre c;
  QString equipe = QString::fromStdString(c.dossier / "zoviv.zbki");
  QString ordres = QString::fromStdString(c.dossier / "j12.ord");
  QString rapport = QString::fromStdString(c.dossier / "j12.cr");

  Partage() {
    ecrireFichier(equipe.toStdString(), octets(equipeExemple()));
    ecrireFichier(ordres.toStdString(), octets(ordresExemple()));
    std::string texte;
    for (int k = 1; k <= 300; ++k)
      texte += "Minute " + std::to_string(k) + "\tle ballon circule au milieu du terrain\r\n";
    texte += std::string(60, 'a') + " " + std::string(60, 'b') + " fin-de-la-longue-ligne\r\n";
    ecrireFichier(rapport.toStdString(), texte);
    c.fenetre.show();
  }
  void ouvrir(const char* commande, const QString& chemin) {
    c.plateforme.ouvertures = {chemin};
    c.plateforme.modaux = {mrNon};
    declencher(commande);
  }
  void declencher(const char* nom) {
    c.fenetre.commandeNommee(QLatin1String(nom))->trigger();
    traiterEvenements();
  }
  bool actif(const char* nom) { return c.fenetre.commandeNommee(QLatin1String(nom))->isEnabled(); }
  // The active document exported as a PDF, and its text.
  QString exporter(const std::string& nom) {
    const QString pdf = QString::fromStdString(c.dossier / nom);
    c.plateforme.sauvegardes = {pdf};
    declencher("ExporterPDF1");
    return texteDuPdf(pdf);
  }
};

// "Total" then the five totals, as the columns are laid out.
QRegularExpression ligneTotaux(const Totaux& t) {
  QString motif = QStringLiteral("Total");
  for (const auto v : t) motif += QStringLiteral("\\s+") + QString::number(v);
  return QRegularExpression(motif);
}

}  // namespace

TEST_F(Partage, TheCommandsAreOnOnlyForASheetOrAReport) {
  for (const char* nom : {"Imprimer1", "ExporterPDF1"}) EXPECT_FALSE(actif(nom)) << nom;
  EXPECT_EQ(c.fenetre.commandeNommee("Imprimer1")->text(), QStringLiteral("Imprimer…"));
  EXPECT_EQ(c.fenetre.commandeNommee("Imprimer1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  EXPECT_EQ(c.fenetre.commandeNommee("ExporterPDF1")->text(), QStringLiteral("Exporter en PDF…"));

  ouvrir("OuvrirCR1", rapport);
  EXPECT_TRUE(actif("Imprimer1"));
  // An entry window is no document to print. (Not started from the orders
  // beside the team file: closed, it asks nothing.)
  c.plateforme.ouvertures = {equipe};
  c.plateforme.reponses = {mrNon};
  declencher("SaisieEquipeMatch1");
  c.fenetre.zone()->setActiveSubWindow(c.documents().back());
  EXPECT_FALSE(actif("Imprimer1"));
  EXPECT_FALSE(actif("ExporterPDF1"));
  c.fenetre.zone()->setActiveSubWindow(c.documents().front());
  EXPECT_TRUE(actif("ExporterPDF1"));
  c.fenetre.zone()->closeAllSubWindows();
  traiterEvenements();
  EXPECT_FALSE(actif("Imprimer1"));
}

TEST_F(Partage, TheTeamSheetAsAPdfHoldsItsNamesLevelsAndFigures) {
  ZBK_POSIX_SEULEMENT(PdfRelu);
  ouvrir("OuvrirEquipeIni1", equipe);
  const QString texte = exporter("equipe.pdf");
  EXPECT_EQ(c.plateforme.demandesSauvegarde.back().nomPropose,
            QString::fromStdString(c.dossier / "zoviv.pdf"));
  EXPECT_TRUE(texte.contains("Visualisation [zoviv.zbki]")) << texte.toStdString();
  const TEquipeIni e = equipeExemple();
  EXPECT_TRUE(texte.contains("PM : " + QString::number(e.PM))) << texte.toStdString();
  for (int i = 1; i <= NbEffectif; ++i) {
    const TJoueur& j = e.emplacement(i);
    const QString nom = QString::fromUtf8(cp1252VersUtf8(j.Nom.texte()));
    // The name, its level and age on one line.
    EXPECT_TRUE(texte.contains(QRegularExpression(
        QRegularExpression::escape(nom) + QStringLiteral("\\s+%1\\s+%2\\b").arg(j.Niv).arg(j.Age))))
        << nom.toStdString() << '\n'
        << texte.toStdString();
  }
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty());
}

TEST_F(Partage, TheMatchTeamSheetPrintsItsElevenAndItsPointsGrid) {
  ZBK_POSIX_SEULEMENT(PdfRelu);
  ouvrir("OuvrirEquipeMatch1", ordres);
  const QString pdf = QString::fromStdString(c.dossier / "imprime.pdf");
  c.plateforme.impressions = {pdf};
  declencher("Imprimer1");
  EXPECT_EQ(c.plateforme.titresImpression, QStringList{"Eq. Match [j12.ord]"});
  const QString texte = texteDuPdf(pdf);
  const TEquipeMatch m = ordresExemple();
  for (int i = 0; i < NbTitulaires; ++i)
    EXPECT_TRUE(texte.contains(QString::fromUtf8(cp1252VersUtf8(m.Joueur[i].Nom.texte()))))
        << i << texte.toStdString();
  // A row a page at most: the caption, the titles and the row.
  EXPECT_LE(texte.count(QLatin1Char('\f')), NbEffectif + 4);
  EXPECT_TRUE(texte.contains("Penalty : Benoît Charrier"));
  EXPECT_TRUE(texte.contains("Joue le HJ"));
  EXPECT_TRUE(texte.contains("Répartition des Points"));
  EXPECT_TRUE(texte.contains(ligneTotaux(repartir(m).total))) << texte.toStdString();

  // The PDF export of the same sheet is the same document.
  EXPECT_TRUE(exporter("ordres.pdf").contains(ligneTotaux(repartir(m).total)));
}

TEST_F(Partage, AReportGoesOnPagesEachHeadedByItsCaption) {
  ZBK_POSIX_SEULEMENT(PdfRelu);
  ouvrir("OuvrirCR1", rapport);
  const QString texte = exporter("rapport.pdf");
  const QStringList pages = texte.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_GE(pages.size(), 3) << texte.toStdString();
  for (const QString& page : pages) EXPECT_TRUE(page.trimmed().startsWith("Equipe [j12.cr]"));
  EXPECT_TRUE(texte.contains("Minute 1 "));
  EXPECT_TRUE(texte.contains("Minute 300 "));
  // A line longer than the page wraps: nothing of it is lost.
  EXPECT_TRUE(texte.contains("fin-de-la-longue-ligne"));
}

TEST_F(Partage, ASheetLongerThanThePageGoesOnWithItsColumnTitlesRepeated) {
  ZBK_POSIX_SEULEMENT(PdfRelu);
  // Small paper chosen in the print dialog, landscape: a sheet's table no
  // longer fits one page.
  c.plateforme.orientation = QPageLayout::Landscape;
  const TEquipeIni e = equipeExemple();
  const TEquipeMatch m = ordresExemple();
  QStringList effectif, onze;
  for (int i = 1; i <= NbEffectif; ++i)
    if (!e.emplacement(i).Nom.vide())
      effectif << QString::fromUtf8(cp1252VersUtf8(e.emplacement(i).Nom.texte()));
  for (int i = 0; i < NbTitulaires; ++i)
    onze << QString::fromUtf8(cp1252VersUtf8(m.Joueur[i].Nom.texte()));
  struct Cas {
    const char* commande;
    QString fichier;
    QPageSize::PageSizeId papier;
    QString legende;
    QStringList noms;
    QRegularExpression titres;
  };
  const Cas cas[] = {
      {"OuvrirEquipeIni1", equipe, QPageSize::A6, "Visualisation [zoviv.zbki]", effectif,
       QRegularExpression("Pos\\.\\s+Nom\\s+Niv\\.\\s+Age\\s+Buts\\s+PD\\s+Dispo\\s+Match")},
      {"OuvrirEquipeMatch1", ordres, QPageSize::A7, "Eq. Match [j12.ord]", onze,
       QRegularExpression("Pos\\.\\s+Nom\\s+Niv\\.")},
  };
  for (const Cas& k : cas) {
    c.plateforme.papier = QPageSize(k.papier);
    ouvrir(k.commande, k.fichier);
    const QString pdf = QString::fromStdString(c.dossier / "long.pdf");
    c.plateforme.impressions = {pdf};
    declencher("Imprimer1");
    const QStringList pages = texteDuPdf(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << k.commande;
    int page = 0;
    qsizetype avant = -1;
    for (const QString& nom : k.noms) {
      // Each name once, in the order of the rows, whatever page it is on.
      const QString tout = pages.join(QLatin1Char('\f'));
      EXPECT_EQ(tout.count(nom), 1) << nom.toStdString();
      EXPECT_GT(tout.indexOf(nom), avant) << nom.toStdString();
      avant = tout.indexOf(nom);
      while (page < pages.size() && !pages[page].contains(nom)) ++page;
    }
    // The page of the last row is not the first, and its rows stand under
    // the column titles again.
    ASSERT_LT(page, pages.size());
    EXPECT_GT(page, 0) << k.commande << pages.join("\n=====\n").toStdString();
    EXPECT_TRUE(pages[page].contains(k.titres)) << pages[page].toStdString();
    for (int n = 0; n < pages.size(); ++n)
      EXPECT_TRUE(pages[n].trimmed().startsWith(k.legende + "  ") &&
                  pages[n].contains(QRegularExpression(QStringLiteral("\\s%1\\n").arg(n + 1))))
          << n << pages[n].toStdString();
    c.fenetre.zone()->closeAllSubWindows();
    traiterEvenements();
  }
}

TEST_F(Partage, PaperTooSmallForTheTitlesAndARowStillEnds) {
  ZBK_POSIX_SEULEMENT(PdfRelu);
  // Before, a table looked for room on new page after new page, for ever.
  c.plateforme.papier = QPageSize(QSizeF(210, 45), QPageSize::Millimeter);
  ouvrir("OuvrirEquipeIni1", equipe);
  const QString pdf = QString::fromStdString(c.dossier / "petit.pdf");
  c.plateforme.impressions = {pdf};
  declencher("Imprimer1");
  const QString texte = texteDuPdf(pdf);
  const TEquipeIni e = equipeExemple();
  for (int i = 1; i <= NbEffectif; ++i)
    EXPECT_TRUE(texte.contains(QString::fromUtf8(cp1252VersUtf8(e.emplacement(i).Nom.texte()))))
        << i << texte.toStdString();
}

TEST_F(Partage, ACancelledDialogWritesNothingAndAFailedWriteIsTold) {
  ouvrir("OuvrirCR1", rapport);
  c.plateforme.sauvegardes = {std::nullopt};
  declencher("ExporterPDF1");
  c.plateforme.impressions = {};
  declencher("Imprimer1");
  EXPECT_TRUE(c.plateforme.erreurs.isEmpty());

  const QString dansUnFichier = QString::fromStdString(c.dossier / "j12.cr/x.pdf");
  c.plateforme.sauvegardes = {dansUnFichier};
  declencher("ExporterPDF1");
  ASSERT_EQ(c.plateforme.erreurs.size(), 1);
  EXPECT_TRUE(c.plateforme.erreurs[0].endsWith(dansUnFichier))
      << c.plateforme.erreurs[0].toStdString();
}
