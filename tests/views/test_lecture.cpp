// Reading a report: the keys of a text reader, the find bar, the text size.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <string>

#include "support/Fichiers.h"
#include "support/PlateformeTest.h"
#include "support/Reglages.h"
#include "views/BarreRecherche.h"
#include "views/CRLect.h"
#include "views/Chercheur.h"
#include "views/Outils.h"

using namespace zbk;
using namespace zbk::test;

// With this folding, case and accents do not matter, and the typographic apostrophe matches the
// straight one. Offsets are UTF-16 positions in the indexed text. After a match, the search
// resumes past its end, so "aa" in "aaaa" gives 0 and 2, not 0, 1, 2. An empty pattern, or one
// longer than the text, finds nothing.
TEST(Chercheur, CaseAndAccentsAreIgnoredAndOccurrencesDoNotOverlap) {
  struct Cas {
    const char16_t* texte;
    const char16_t* motif;
    std::vector<std::uint32_t> trouvees;
  };
  const Cas cas[] = {
      {u"Bréval passe à BREVAL, puis à breval", u"Breval", {0, 15, 30}},
      {u"Castagnède", u"CASTAGNEDE", {0}},
      {u"ÉTÉ été ete", u"été", {0, 4, 8}},
      {u"Laurençon", u"laurencon", {0}},
      {u"aaaa", u"aa", {0, 2}},
      {u"fin du match", u"match", {7}},
      {u"fin", u"fin du match", {}},
      {u"penalty", u"corner", {}},
      {u"quelque chose", u"", {}},
      {u"l’arbitre", u"l'arbitre", {0}},
  };
  vues::Chercheur c(vues::pliageSansCasseNiAccents());
  for (const Cas& k : cas) {
    // Each indexer call replaces the text searched before, so one searcher serves every case.
    c.indexer(k.texte);
    EXPECT_EQ(c.trouver(k.motif), k.trouvees) << QString::fromUtf16(k.motif).toStdString();
  }
  // premiereDepuis returns the index of the first offset at or after the position: from 9 that is
  // index 1, because 9 itself counts. Past the last offset it goes back to index 0, and with no
  // offsets it returns -1.
  EXPECT_EQ(vues::premiereDepuis({3, 9, 20}, 0), 0);
  EXPECT_EQ(vues::premiereDepuis({3, 9, 20}, 9), 1);
  EXPECT_EQ(vues::premiereDepuis({3, 9, 20}, 21), 0);  // round to the first
  EXPECT_EQ(vues::premiereDepuis({}, 0), -1);
}

namespace {

class Lecture : public ::testing::Test {
 protected:
  // The window is shown and exposed before each test, because focus, page keys and cursorRect need
  // a visible, laid-out editor.
  void SetUp() override {
    fenetre.resize(500, 300);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  }
  void charger(const std::string& octets) {
    ecrireFichier(dossier / "j12.cr", octets);
    fenetre.Charge(QString::fromStdString(dossier / "j12.cr"));
    // Focus goes to the editor so that touche, which sends keys to whichever widget has the focus,
    // reaches it.
    memo().setFocus();
  }
  QPlainTextEdit& memo() { return *controle<QPlainTextEdit>(fenetre, "Memo"); }
  QLineEdit& champ() { return *controle<QLineEdit>(fenetre, "Recherche"); }
  QString compte() { return controle<QLabel>(fenetre, "NbTrouvees")->text(); }
  void touche(Qt::Key k, Qt::KeyboardModifiers m = {}) {
    // Keys follow the focus as it moves: from the editor to the find field and back.
    QTest::keyClick(QApplication::focusWidget(), k, m);
  }
  int position() { return memo().textCursor().position(); }
  int ligne() { return memo().textCursor().blockNumber(); }
  // The current match counts as seen when the cursor's rectangle lies wholly inside the visible
  // part of the editor.
  bool couranteEnVue() { return memo().viewport()->rect().contains(memo().cursorRect()); }

  ReglagesTemporaires reglages;
  PlateformeTest plateforme;
  DossierTemporaire dossier;
  TCR fenetre;
};

// A long report: three lines of play, again and again, and one name
// spelled three ways far apart.
std::string longRapport() {
  // Each pass adds one line; passes 10, 1500 and 2900 add the name's line right after. The name's
  // lines land on blocks 11, 1502 (1501 lines plus one added before) and 2903 (2901 plus two added
  // before).
  std::string s;
  for (int k = 0; k < 3000; ++k) {
    s += "Minute " + std::to_string(k % 90) + "\tle ballon circule au milieu\r\n";
    if (k == 10) s += "Br\xC3\xA9val sort de sa cage\r\n";
    if (k == 1500) s += "BREVAL capte le centre\r\n";
    if (k == 2900) s += "breval d\xC3\xA9gage\r\n";
  }
  return s;
}

}  // namespace

TEST_F(Lecture, TheKeysMoveAsInATextReaderAndSelectAndCopy) {
  // The second line, "seconde ligne", has 13 characters, hence the End position of its start plus
  // 13.
  charger("premi\xC3\xA8re ligne\nseconde ligne\n" + std::string(200, 'x') + "\nfin");
  ASSERT_TRUE(memo().isReadOnly());
  touche(Qt::Key_Down);
  EXPECT_EQ(ligne(), 1);
  touche(Qt::Key_End);
  EXPECT_EQ(position(), memo().document()->findBlockByNumber(1).position() + 13);
  touche(Qt::Key_Home);
  EXPECT_EQ(position(), memo().document()->findBlockByNumber(1).position());
  touche(Qt::Key_Up);
  EXPECT_EQ(ligne(), 0);
  touche(Qt::Key_End, Qt::ControlModifier);
  // characterCount includes the final paragraph separator, so characterCount() - 1 is the end of
  // the text.
  EXPECT_EQ(position(), memo().document()->characterCount() - 1);
  touche(Qt::Key_PageUp);
  EXPECT_LT(position(), memo().document()->characterCount() - 1);
  touche(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(position(), 0);
  touche(Qt::Key_PageDown);
  EXPECT_GT(position(), 0);

  touche(Qt::Key_Home, Qt::ControlModifier);
  touche(Qt::Key_Down, Qt::ShiftModifier);
  // From the start, Shift+Down then Shift+End select both first lines; the copy joins them with
  // \n.
  touche(Qt::Key_End, Qt::ShiftModifier);
  touche(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "première ligne\nseconde ligne");
  // Read-only: typing changes nothing.
  touche(Qt::Key_Z);
  EXPECT_TRUE(memo().toPlainText().startsWith("première ligne\nseconde"));
}

TEST_F(Lecture, FindFirstNextPreviousAndNone) {
  charger(longRapport());
  touche(Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(champ().hasFocus());
  // "BREV" matches all three spellings; the first is shown as 1 of 3 on block 11 and scrolled into
  // view.
  QTest::keyClicks(&champ(), "BREV");
  EXPECT_EQ(compte(), "1/3");
  EXPECT_EQ(ligne(), 11);
  EXPECT_TRUE(couranteEnVue());
  EXPECT_FALSE(memo().extraSelections().isEmpty());

  struct Pas {
    Qt::Key touche;
    Qt::KeyboardModifiers modificateurs;
    const char* compte;
    int ligne;
  };
  // Return and F3 go forward and Shift goes back; going forward from the third match returns to
  // the first.
  const Pas pas[] = {
      {Qt::Key_Return, {}, "2/3", 1502},
      {Qt::Key_F3, {}, "3/3", 2903},
      {Qt::Key_F3, {}, "1/3", 11},  // round to the first
      {Qt::Key_F3, Qt::ShiftModifier, "3/3", 2903},
      {Qt::Key_Return, Qt::ShiftModifier, "2/3", 1502},
  };
  for (const Pas& p : pas) {
    touche(p.touche, p.modificateurs);
    EXPECT_EQ(compte(), p.compte);
    EXPECT_EQ(ligne(), p.ligne) << p.compte;
    EXPECT_TRUE(couranteEnVue()) << p.compte;
  }

  // The keys are added to "BREV", giving "BREVxyz": no match, a count of 0/0 and no highlight
  // left.
  QTest::keyClicks(&champ(), "xyz");
  EXPECT_EQ(compte(), "0/0");
  EXPECT_TRUE(memo().extraSelections().isEmpty());
  // setText replaces the whole pattern; "bréval d" matches only the last spelling, which is
  // followed by " d".
  champ().setText(QStringLiteral("bréval d"));
  EXPECT_EQ(compte(), "1/1");

  touche(Qt::Key_Escape);
  EXPECT_TRUE(fenetre.barreRecherche()->isHidden());
  EXPECT_TRUE(memo().hasFocus());
  // Closing the bar leaves the last match selected in the editor, with its letters as the file has
  // them.
  EXPECT_EQ(memo().textCursor().selectedText(), "breval d");
  EXPECT_TRUE(memo().extraSelections().isEmpty());
}

TEST_F(Lecture, ASearchStartsFromTheCursorAndASelectionIsTheTextSought) {
  charger(longRapport());
  QTextCursor c = memo().textCursor();
  // The cursor is on block 2000, so the first match from there is the third one, on block 2903.
  c.setPosition(memo().document()->findBlockByNumber(2000).position());
  memo().setTextCursor(c);
  touche(Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(&champ(), "breval");
  EXPECT_EQ(compte(), "3/3");

  touche(Qt::Key_Escape);
  // "Minute " is seven characters long, so position 7 of block 1 is its number.
  c.setPosition(memo().document()->findBlockByNumber(1).position() + 7);
  c.setPosition(c.position() + 1, QTextCursor::KeepAnchor);  // "1" of "Minute 1"
  memo().setTextCursor(c);
  touche(Qt::Key_F3);  // F3 with the bar closed opens it on the selection
  EXPECT_TRUE(fenetre.barreRecherche()->isVisible());
  EXPECT_EQ(champ().text(), "1");
}

TEST_F(Lecture, TheTextSizeChangesAndIsKeptForTheNextWindows) {
  charger("Minute 1");
  const int avant = fenetre.taillePolice();
  EXPECT_EQ(avant, TCR::TailleParDefaut);
  // Ctrl+Plus and Ctrl+Equal each enlarge the text by one point.
  touche(Qt::Key_Plus, Qt::ControlModifier);
  touche(Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(fenetre.taillePolice(), avant + 2);
  // A window built afterwards starts at the size stored by the last change.
  EXPECT_EQ(TCR().taillePolice(), avant + 2);
  touche(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(TCR().taillePolice(), avant + 1);
  // Ctrl+0 goes back to TCR::TailleParDefaut, and the stored size goes back with it.
  touche(Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(fenetre.taillePolice(), avant);
  EXPECT_EQ(TCR().taillePolice(), avant);
  // However many times the text is made smaller, it stops at a lower limit of at least 6.
  for (int k = 0; k < 100; ++k) touche(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_GE(fenetre.taillePolice(), 6);  // still readable
}

TEST_F(Lecture, TheContextMenuOffersTheSearch) {
  // The action exists before any load and is found by its object name; triggering it gives the
  // find field the focus.
  auto* a = fenetre.findChild<QAction*>(QStringLiteral("Rechercher"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(), "Rechercher…");
  charger("Minute 1");
  a->trigger();
  EXPECT_TRUE(champ().hasFocus());
}
