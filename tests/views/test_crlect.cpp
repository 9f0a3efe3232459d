/*
 * Checks that the report window TCR turns a ".cr" file into read-only text in its "Memo" editor.
 * It covers line ends, the choice between UTF-8 and Windows-1252, a size limit and errors on files
 * it cannot read. It also checks that very long lines are split into pieces that still copy back
 * whole. The fixture Rapport owns a PlateformeTest that collects error-box messages, a temporary
 * folder the reports are written into, and the window. Each test writes bytes with chargerTexte,
 * then reads the editor back or compares plateforme.erreurs with exact messages.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/Garde.h"
#include "support/Fichiers.h"
#include "support/Illisible.h"
#include "support/PlateformeTest.h"
#include "views/CRLect.h"
#include "views/Outils.h"

using namespace zbk;
using namespace zbk::test;

namespace {

// 99 line feeds make the 100 empty blocks of a new window; a refused or failed load must leave
// exactly this text.
const QString CentLignesVides(99, u'\n');

class Rapport : public ::testing::Test {
 protected:
  // The editor is looked up by its object name on each call, the same way the second window
  // `autre` is reached below.
  QPlainTextEdit& memo() { return *controle<QPlainTextEdit>(fenetre, "Memo"); }
  // Loads as the frame does: an error goes to the error box.
  void charger(const std::string& chemin) {
    // Whatever Charge reports ends up in plateforme.erreurs, which later tests compare message by
    // message.
    garde(&fenetre, [&] { fenetre.Charge(QString::fromStdString(chemin)); });
  }
  // The default name ends in ".cr", so it is accepted. Each call overwrites the same file, so a
  // loop of cases reloads one path and each load replaces the text before it.
  void chargerTexte(const std::string& octets, const std::string& nom = "j12.cr") {
    ecrireFichier(dossier / nom, octets);
    charger(dossier / nom);
  }
  // A successful load always makes the editor read-only, so editable plus the 100 empty lines
  // proves that nothing was loaded.
  void attendreIntact() {
    EXPECT_EQ(memo().toPlainText(), CentLignesVides);
    EXPECT_FALSE(memo().isReadOnly());
  }

  // Collects the messages the error box would have shown; the member is declared before the
  // window, so it is built first and destroyed last.
  PlateformeTest plateforme;
  DossierTemporaire dossier;
  TCR fenetre;
};

}  // namespace

TEST_F(Rapport, ANewWindowHoldsAHundredEmptyEditableLines) {
  EXPECT_EQ(fenetre.objectName(), "CR");
  EXPECT_EQ(memo().blockCount(), 100);
  attendreIntact();
  EXPECT_FALSE(fenetre.windowIcon().isNull());
}

TEST_F(Rapport, EveryLineEndIsOneLineEnd) {
  struct Cas {
    std::string octets;
    QString lignes;  // the lines shown, joined by \n
  };
  // CR, LF and CRLF each count as one end, but LF followed by CR counts as two. In
  // "a\r\r\nb\n\nc\r", CR then CRLF give two ends after "a", LF LF give two after "b", and the
  // final CR gives one after "c".
  const Cas cas[] = {
      {"a\rb", "a\nb"},
      {"a\nb", "a\nb"},
      {"a\r\nb", "a\nb"},
      {"a\n\rb", "a\n\nb"},  // LF then CR: two ends
      {"a\r\r\nb\n\nc\r", "a\n\nb\n\nc\n"},
      {"\r\n", "\n"},
      {"a\tb  \x0c c ", "a\tb  \x0c c "},  // nothing else changes
  };
  for (const Cas& c : cas) {
    chargerTexte(c.octets);
    EXPECT_EQ(memo().toPlainText(), c.lignes) << c.octets;
    // Every successful load, even of a short text, leaves the window read-only.
    EXPECT_TRUE(memo().isReadOnly());
  }
  EXPECT_TRUE(plateforme.erreurs.isEmpty());
}

TEST_F(Rapport, AccentsShowRightInUtf8AndInWindows1252) {
  struct Cas {
    std::string octets;
    QString texte;
  };
  // A file that is valid UTF-8 as a whole is read as UTF-8, and a leading byte-order mark is
  // dropped. Otherwise every byte is read as Windows-1252, so in the last case the valid UTF-8
  // pair at the start also shows as two Windows-1252 characters.
  const Cas cas[] = {
      {"Journ\xC3\xA9"
       "e 12 \xE2\x82\xAC",
       "Journée 12 €"},  // UTF-8
      {"\xEF\xBB\xBFJourn\xC3\xA9"
       "e",
       "Journée"},  // its byte-order mark dropped
      {"Journ\xE9"
       "e 12 \x80",
       "Journée 12 €"},           // Windows-1252
      {"\xC3\xA9t\xE9", "Ã©té"},  // not valid UTF-8 as a whole: all Windows-1252
  };
  for (const Cas& c : cas) {
    chargerTexte(c.octets);
    EXPECT_EQ(memo().toPlainText(), c.texte) << c.octets;
  }
}

TEST_F(Rapport, AnEmptyReportGivesAnEmptyReadOnlyWindow) {
  // An empty file is a successful load: empty text and read-only, unlike a failed load, which
  // keeps the 100 editable lines.
  chargerTexte("");
  EXPECT_EQ(memo().toPlainText(), "");
  EXPECT_TRUE(memo().isReadOnly());
}

TEST_F(Rapport, AReportIsReadByItsFullPathWhateverTheCurrentFolder) {
  // The current folder holds a report of the same name with other text; getting "le bon" shows
  // that Charge opens the full path it is given.
  DossierTemporaire courant;
  ecrireFichier(courant / "j12.cr", std::string("le mauvais"));
  const QString avant = QDir::currentPath();
  QDir::setCurrent(QString::fromStdString(courant.chemin().generic_string()));
  chargerTexte("le bon");
  // The current folder is restored right after the load, before any check, so later tests run from
  // the usual folder.
  QDir::setCurrent(avant);
  EXPECT_EQ(memo().toPlainText(), "le bon");
}

TEST_F(Rapport, OnlyANameEndingInCrInEitherCaseIsLoaded) {
  // An upper-case ".CR" is accepted like a lower-case one.
  chargerTexte("majuscules", "J12.CR");
  EXPECT_EQ(memo().toPlainText(), "majuscules");

  // A second window is needed because the fixture's window already holds a loaded report; a ".txt"
  // file is ignored silently, with no error and the window left as new.
  TCR autre;
  ecrireFichier(dossier / "j12.txt", std::string("texte"));
  garde(&autre, [&] { autre.Charge(QString::fromStdString(dossier / "j12.txt")); });
  const auto* m = controle<QPlainTextEdit>(autre, "Memo");
  EXPECT_EQ(m->toPlainText(), CentLignesVides);
  EXPECT_FALSE(m->isReadOnly());
  EXPECT_TRUE(plateforme.erreurs.isEmpty());
}

TEST_F(Rapport, WhatCannotBeReadIsReportedAndTheWindowStaysEditable) {
  std::filesystem::create_directory(dossier / "dossier.cr");
  // The assertion below stops the test if the unreadable file could not be set up.
  const Illisible illisible(dossier / "illisible.cr");
  ASSERT_TRUE(illisible.pret());
  for (const char* nom : {"absent.cr", "dossier.cr", "illisible.cr"}) {
    charger(dossier / nom);
    attendreIntact();
  }
  // The message names only the file, not its folder, and it has the same wording for a missing
  // file, a folder and an unreadable file.
  EXPECT_EQ(plateforme.erreurs, (QStringList{"Ne peut ouvrir le fichier absent.cr.",
                                             "Ne peut ouvrir le fichier dossier.cr.",
                                             "Ne peut ouvrir le fichier illisible.cr."}));
}

TEST_F(Rapport, AReportBeyondTheCapacityIsNotShown) {
  const std::string nom = dossier / "enorme.cr";
  ecrireFichier(nom, std::string("x"));
  // resize_file grows the file to one byte over the capacity without writing any text, so the size
  // alone is what gets the report refused.
  std::filesystem::resize_file(nom, TCR::Capacite + 1);
  charger(nom);
  attendreIntact();
  EXPECT_EQ(plateforme.erreurs, QStringList{"Le texte dépasse la capacité du mémo."});
}

TEST_F(Rapport, AReportOfExactlyTheCapacityIsShown) {
  std::string octets(TCR::Capacite, 'x');
  // A line feed goes at 79, 159, 239…, which gives floor(Capacite / 80) line feeds. With one block
  // per line feed plus the one after the last, that makes Capacite / 80 + 1 blocks.
  for (std::size_t k = 79; k < octets.size(); k += 80) octets[k] = '\n';
  chargerTexte(octets);
  EXPECT_TRUE(plateforme.erreurs.isEmpty());
  EXPECT_EQ(memo().blockCount(), static_cast<int>(TCR::Capacite / 80) + 1);
}

TEST_F(Rapport, LongLinesWrapAtTheWindowEdgeWithoutAHorizontalScrollBar) {
  fenetre.resize(300, 200);
  // The window is shown and events are processed, so the editor lays its text out at 300 pixels
  // wide before the line count is read.
  fenetre.show();
  chargerTexte(std::string(500, 'x') + "\nfin");
  QCoreApplication::processEvents();
  // More than one layout line in a single block means the 500-character line wrapped instead of
  // scrolling.
  EXPECT_GT(memo().document()->firstBlock().layout()->lineCount(), 1);
  EXPECT_FALSE(memo().horizontalScrollBar()->isVisible());
}

namespace {

// What the clipboard holds after the keys of "select all" and "copy".
QString toutCopier(QPlainTextEdit& memo) {
  // The keys go through the editor's own handling, so this is the copy a user would get, not
  // toPlainText.
  QTest::keyClick(&memo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
  return QGuiApplication::clipboard()->text();
}

int plusLongBloc(const QPlainTextEdit& memo) {
  int n = 0;
  // QTextBlock::length counts the block's separator too, so a piece of 4096 characters measures
  // 4097, the bound checked below.
  for (QTextBlock b = memo.document()->firstBlock(); b.isValid(); b = b.next())
    n = std::max(n, b.length());
  return n;
}

std::string repete(std::string_view motif, std::size_t fois) {
  std::string s;
  for (std::size_t k = 0; k < fois; ++k) s += motif;
  return s;
}

}  // namespace

// Lines of megabytes are shown in pieces that the window lays out quickly;
// nothing of the text is lost, changed or added, and copying gives it back
// line by line as the file has it.
TEST_F(Rapport, VeryLongLinesAreShownAndCopiedWhole) {
  struct Cas {
    const char* quoi;
    std::string octets;
    QString texte;  // line ends as \n
  };
  // Long lines of different kinds: words with tabs, no blank at all, multi-byte letters,
  // Windows-1252 bytes, a long line between short ones, and a report of the full capacity on one
  // line.
  const std::string mots = repete("le ballon roule\t", 2000);
  const std::string x = repete("x", 20000);
  const Cas cas[] = {
      {"words", mots, QString::fromStdString(mots)},
      {"no blank", x, QString::fromStdString(x)},
      {"two-byte letters", repete("\xC3\xA9", 9000), QString(9000, u'é')},
      {"four-byte letters", repete("\xF0\x9D\x84\x9E", 5000),
       QString::fromUtf8(repete("\xF0\x9D\x84\x9E", 5000))},
      {"Windows-1252", repete("\xE9t\xE9 ", 3000), QString::fromUtf8(repete("été ", 3000))},
      {"between short lines",
       "d\xC3\xA9"
       "but\r\n" +
           x + "\rfin\n\n",
       "début\n" + QString::fromStdString(x) + "\nfin\n\n"},
      {"the largest report on one line", repete("abcdefg ", TCR::Capacite / 8),
       QString::fromStdString(repete("abcdefg ", TCR::Capacite / 8))},
  };
  for (const Cas& c : cas) {
    chargerTexte(c.octets);
    EXPECT_TRUE(memo().isReadOnly()) << c.quoi;
    // No piece is longer than 4096 characters plus its separator, in any case.
    EXPECT_LE(plusLongBloc(memo()), 4097) << c.quoi;
    const QString copie = toutCopier(memo());
    // Sizes are compared first, and the texts with == inside EXPECT_TRUE, so a failure does not
    // print strings of megabytes.
    EXPECT_EQ(copie.size(), c.texte.size()) << c.quoi;
    EXPECT_TRUE(copie == c.texte) << c.quoi;
  }
  EXPECT_TRUE(plateforme.erreurs.isEmpty());
}

TEST_F(Rapport, ASelectionAcrossPiecesCopiesTheTextBetween) {
  std::string octets;
  // 3000 numbered words on a single file line, tens of thousands of characters, so the document
  // must split it into several pieces.
  for (int k = 0; k < 3000; ++k) octets += "mot" + std::to_string(k) + ' ';
  chargerTexte(octets);
  const QString texte = QString::fromStdString(octets);
  // One line in the file: each break the document shows is between pieces.
  const QString montre = memo().toPlainText();
  ASSERT_GT(montre.count(u'\n'), 3);
  // The piece breaks show as '\n' in toPlainText; skipping them maps each character index of the
  // file to its position in the document. The extra last entry maps the end of the text.
  std::vector<int> place;  // where each character of the file is shown
  for (int k = 0; k < montre.size(); ++k)
    if (montre[k] != u'\n') place.push_back(k);
  place.push_back(montre.size());
  // Each file character appears exactly once and nothing else is added but the breaks.
  ASSERT_EQ(place.size(), static_cast<std::size_t>(texte.size()) + 1);

  // No break comes before the first one, so its index in the file and in the document is the same;
  // minus one is the last character before it, and the range that starts there crosses the break.
  const int apresCoupure = static_cast<int>(montre.indexOf(u'\n') - 1);
  // The ranges cover: within the first piece, across several pieces, across the first break, deep
  // inside the text, and up to the very end.
  const int fins[][2] = {{0, 4},
                         {3, 9000},
                         {apresCoupure, apresCoupure + 3},
                         {4100, 12000},
                         {10, static_cast<int>(texte.size())}};
  for (const auto& [debut, fin] : fins) {
    QTextCursor curseur(memo().document());
    curseur.setPosition(place[debut]);
    curseur.setPosition(place[fin], QTextCursor::KeepAnchor);
    memo().setTextCursor(curseur);
    QTest::keyClick(&memo(), Qt::Key_C, Qt::ControlModifier);
    // The copy must equal the file's characters between the two ends, with no break added where a
    // selection crosses pieces.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), texte.mid(debut, fin - debut))
        << debut << ' ' << fin;
  }
}

TEST_F(Rapport, VeryLongLinesStillWrapAtTheWindowEdge) {
  fenetre.resize(300, 200);
  fenetre.show();
  chargerTexte(repete("x", 100000));
  QCoreApplication::processEvents();
  // The first block is a single piece of 100000 'x', laid out at 300 pixels; more than 10 layout
  // lines shows that the pieces wrap like any other line.
  EXPECT_GT(memo().document()->firstBlock().layout()->lineCount(), 10);
  EXPECT_FALSE(memo().horizontalScrollBar()->isVisible());
}
