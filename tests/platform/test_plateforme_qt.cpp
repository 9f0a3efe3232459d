// The real Qt implementation, driven by closing its modal boxes from a timer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/NomSysteme.h"
#include "platform/PlateformeQt.h"
#include "support/Fichiers.h"

using namespace zbk;

namespace {

// What a message box showed, recorded from inside the timer before the box is closed.
struct BoiteVue {
  QString titre, texte;
  QMessageBox::Icon icone = QMessageBox::NoIcon;
  int boutons = 0;
  Qt::TextFormat format = Qt::AutoText;
};

}  // namespace

TEST(PlateformeQt, PlainAndErrorBoxesAreTitledAndDecoratedAsTheGameShowsThem) {
  PlateformeQt p;
  for (const bool estErreur : {false, true}) {
    // Held by a shared_ptr so that the copy captured by the timer writes to the same record the
    // test reads afterwards.
    auto vue = std::make_shared<BoiteVue>();
    // A zero timer fires once the box's own modal loop runs, because message and erreur only
    // return when the box closes.
    QTimer::singleShot(0, [vue] {
      auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(b, nullptr);
      *vue = {b->windowTitle(), b->text(), b->icon(), static_cast<int>(b->buttons().size()),
              b->textFormat()};
      b->button(QMessageBox::Ok)->click();
    });
    if (estErreur)
      p.erreur(nullptr, QStringLiteral("Fichier introuvable"));
    else
      p.message(nullptr, QStringLiteral("Vous avez trop de LB!!! Corrigez!"));
    EXPECT_EQ(vue->titre, QStringLiteral("Zembak Arena Util"));
    EXPECT_EQ(vue->boutons, 1);
    // Plain text, so markup typed into a message shows literally.
    EXPECT_EQ(vue->format, Qt::PlainText) << "a typed '<b>' must show as typed";
    EXPECT_EQ(vue->icone, estErreur ? QMessageBox::Critical : QMessageBox::NoIcon);
    // erreur ends the text with a period; message shows it as given.
    EXPECT_EQ(vue->texte, estErreur ? QStringLiteral("Fichier introuvable.")
                                    : QStringLiteral("Vous avez trop de LB!!! Corrigez!"));
  }
}

TEST(PlateformeQt, HelpIsRefusedWhenItsFileCannotBeFound) {
  PlateformeQt p;
  // A help file that does not exist makes aide return false.
  EXPECT_FALSE(p.aide(QStringLiteral("absent-zbkutil.hlp"), 1));
  // Help files are looked up next to the executable, as cheminAide shows below.
  const QString nom = QCoreApplication::applicationDirPath() + QStringLiteral("/essai-aide.hlp");
  QFile f(nom);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A minimal page carrying the id contexte-1, alongside the context 1 passed to aide.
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
  // The file is removed once aide has returned true.
  QFile::remove(nom);
  bool retenu = false;
  // The main window closes once the loop starts; if the help window kept the program alive, the 3
  // second timer would set retenu and quit.
  QTimer::singleShot(0, &principale, &QWidget::close);
  QTimer::singleShot(3000, [&retenu] {
    retenu = true;
    QCoreApplication::quit();
  });
  // exec returns when the last window closes, unless the help window counts as one that holds the
  // program.
  QApplication::exec();
  EXPECT_FALSE(retenu) << "closing the main window must end the program";
}

namespace {

// Types a name into the save dialog once it is up, and presses Enter.
void taperDansSauvegarde(const QString& nom) {
  // Runs once the save dialog's modal loop starts, and finds the line edit by its object name
  // fileNameEdit.
  QTimer::singleShot(0, [nom] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    // A desktop's own dialog checks the name as typed, before the suffix is
    // added, and would replace j12.ord without asking.
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    auto* champ = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(champ, nullptr);
    champ->setText(nom);
    QTest::keyClick(champ, Qt::Key_Return);
  });
}

}  // namespace

TEST(PlateformeQt, TheSaveDialogAddsTheSuffixAndAsksBeforeReplacing) {
  PlateformeQt p;
  test::DossierTemporaire d;
  const QString avant = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(d.chemin().generic_string()));
  // Filters are written as a label and its patterns separated by |, the patterns separated by ;.
  const QString filtre = QStringLiteral("Fichier Equipe (*.zbk, *.ord)|*.zbk;*.ord|");
  taperDansSauvegarde(QStringLiteral("j12"));
  // Typing j12 with the ord suffix gives j12.ord in the current folder, which is the temporary
  // one.
  EXPECT_EQ(p.demanderSauvegarde(nullptr, filtre, QStringLiteral("ord"), QString()),
            QString::fromStdString(d / "j12.ord"));

  test::ecrireFichier(d / "j12.ord", std::string("ordres"));
  taperDansSauvegarde(QStringLiteral("j12"));
  bool demande = false;
  // After 100 ms the question about replacing is expected. Answering No leaves the dialog open, so
  // a further zero timer rejects it and demanderSauvegarde gives nothing.
  QTimer::singleShot(100, [&demande] {
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    demande = question != nullptr;
    if (question) question->button(QMessageBox::No)->click();
    QTimer::singleShot(0, [] {
      if (auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
        dialogue->reject();
    });
  });
  EXPECT_EQ(p.demanderSauvegarde(nullptr, filtre, QStringLiteral("ord"), QString()), std::nullopt);
  EXPECT_TRUE(demande) << "replacing j12.ord must be asked first";
  QDir::setCurrent(avant);
}

TEST(PlateformeQt, TheOpenDialogListsTeamFilesWhateverTheCaseOfTheirNames) {
  PlateformeQt p;
  test::DossierTemporaire d;
  // Team files whose names mix case, and notes.txt, which the filter must leave out.
  for (const char* nom : {"EQUIPE.ZBKI", "lyon.zbki", "Nantes.Zbi", "notes.txt"})
    test::ecrireFichier(d / nom, std::string("x"));
  const QString dossier = QString::fromStdString(d.chemin().generic_string());
  const QString avant = QDir::currentPath();
  bool natif = true;
  QStringList vus;
  QTimer::singleShot(0, [&] {
    auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogue, nullptr);
    // A desktop's own dialog may match the patterns with case (GTK does).
    natif = !dialogue->testOption(QFileDialog::DontUseNativeDialog);
    auto* liste = dialogue->findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(liste, nullptr);
    // The folder listing fills in the background: up to 100 waits of 20 ms, about 2 seconds, for
    // three rows.
    for (int essai = 0; essai < 100 && liste->model()->rowCount(liste->rootIndex()) < 3; ++essai)
      QTest::qWait(20);
    for (int i = 0; i < liste->model()->rowCount(liste->rootIndex()); ++i)
      vus << liste->model()->index(i, 0, liste->rootIndex()).data().toString();
    auto* champ = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(champ, nullptr);
    champ->setText(QStringLiteral("EQUIPE.ZBKI"));
    QTest::keyClick(champ, Qt::Key_Return);
  });
  const QString choisi = p.demanderOuverture(
      nullptr, QStringLiteral("Equipe Ini (*.zbki, *.zbi)|*.zbki;*.zbi"), dossier);
  EXPECT_FALSE(natif);
  vus.sort();
  // All three team files are listed whatever their case, and notes.txt is not.
  EXPECT_EQ(vus, (QStringList{"EQUIPE.ZBKI", "Nantes.Zbi", "lyon.zbki"}));
  EXPECT_EQ(choisi, dossier + QStringLiteral("/EQUIPE.ZBKI"));
  // demanderOuverture makes the chosen file's folder the current one.
  EXPECT_EQ(QDir::currentPath(), dossier) << "the chosen file's folder becomes the current one";
  QDir::setCurrent(avant);
}

TEST(PlateformeQt, TheSaveDialogStartsOnTheProposedNameInItsFolder) {
  PlateformeQt p;
  test::DossierTemporaire d;
  const QString dossier = QString::fromStdString(d.chemin().generic_string());
  const QString propose = dossier + QStringLiteral("/lyon-2026-12-12.ord");
  QString dossierVu, nomVu;
  QTimer::singleShot(0, [&] {
    auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialogue, nullptr);
    // The dialog must open in the proposed name's folder, with only the file name in the field.
    dossierVu = dialogue->directory().absolutePath();
    auto* champ = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(champ, nullptr);
    nomVu = champ->text();
    QTest::keyClick(champ, Qt::Key_Return);
  });
  const auto choisi =
      p.demanderSauvegarde(nullptr, QStringLiteral("Fichier Equipe (*.zbk, *.ord)|*.zbk;*.ord|"),
                           QStringLiteral("ord"), propose);
  EXPECT_EQ(dossierVu, dossier);
  EXPECT_EQ(nomVu, QStringLiteral("lyon-2026-12-12.ord"));
  EXPECT_EQ(choisi, propose) << "Enter alone accepts the proposed name";
}

TEST(PlateformeQt, TheSaveDialogGivesBackTheBytesOfAProposedLatin1Name) {
  ZBK_NOMS_EN_OCTETS();
  PlateformeQt p;
  test::DossierTemporaire d;
  const QString dossier = QString::fromStdString(d.chemin().generic_string());
  // The proposed name holds a Latin-1 byte kept through nomDepuisSysteme; the chosen path must
  // turn back into the same bytes.
  const QString propose = dossier + QLatin1Char('/') + nomDepuisSysteme("\xe9quipe-2026-12-12.ord");
  QTimer::singleShot(0, [&] {
    auto* champ =
        QApplication::activeModalWidget()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(champ, nullptr);
    QTest::keyClick(champ, Qt::Key_Return);
  });
  const auto choisi =
      p.demanderSauvegarde(nullptr, QStringLiteral("Fichier Equipe (*.zbk, *.ord)|*.zbk;*.ord|"),
                           QStringLiteral("ord"), propose);
  ASSERT_TRUE(choisi);
  EXPECT_EQ(nomVersSysteme(*choisi), QByteArray::fromStdString(d / "\xe9quipe-2026-12-12.ord"));
}

TEST(PlateformeQt, AQuestionAnswersOuiOrNonAndEnterGivesTheDefault) {
  PlateformeQt p;
  struct Cas {
    int parDefaut;
    Qt::Key touche;
    int attendu;
  };
  // Enter gives whichever button is the default; Escape gives Non even when Oui is the default.
  const Cas cas[] = {{mrNon, Qt::Key_Return, mrNon},
                     {mrOui, Qt::Key_Return, mrOui},
                     {mrOui, Qt::Key_Escape, mrNon}};
  for (const Cas& c : cas) {
    QStringList boutons;
    QString texte, titre;
    QTimer::singleShot(0, [&] {
      auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(b, nullptr);
      // The button texts are sorted before comparing, so their order in the box does not matter.
      for (QAbstractButton* bouton : b->buttons()) boutons << bouton->text();
      texte = b->text();
      titre = b->windowTitle();
      QTest::keyClick(b, c.touche);
    });
    EXPECT_EQ(p.question(nullptr, QStringLiteral("Envoyer ces ordres par e-mail ?"), c.parDefaut),
              c.attendu)
        << "default " << c.parDefaut << ", key " << c.touche;
    boutons.sort();
    EXPECT_EQ(boutons, (QStringList{"Non", "Oui"}));
    EXPECT_EQ(texte, QStringLiteral("Envoyer ces ordres par e-mail ?"));
    EXPECT_EQ(titre, QStringLiteral("Zembak Arena Util"));
  }
}

TEST(PlateformeQt, ALineToTypeStartsWithItsValueAndCancelGivesNothing) {
  PlateformeQt p;
  for (const bool annule : {false, true}) {
    QString depart;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      auto* champ = d->findChild<QLineEdit*>();
      ASSERT_NE(champ, nullptr);
      depart = champ->text();
      // Everything is selected so the typed address replaces the starting value rather than adding
      // to it.
      champ->selectAll();
      QTest::keyClicks(champ, QStringLiteral("mj@exemple.fr"));
      QTest::keyClick(champ, annule ? Qt::Key_Escape : Qt::Key_Return);
    });
    const auto tape =
        p.demanderTexte(nullptr, QStringLiteral("Adresse :"), QStringLiteral("ancien@exemple.fr"));
    EXPECT_EQ(depart, QStringLiteral("ancien@exemple.fr"));
    // Escape cancels and gives no value; Enter gives the typed text.
    EXPECT_EQ(tape, annule ? std::nullopt : std::optional<QString>("mj@exemple.fr"));
  }
}
