// The pitch: the line-up drawn by lines, what a click, the keyboard and a
// screen reader get of it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include "entry/Terrain.h"

using namespace zbk;

namespace {

// A 4-4-2 with a sweeper: numbers as the slots hold them.
CompositionTerrain composition() {
  // Eight footballers over five lines, one to three per line, and no line holds number 8; the
  // keyboard test relies on that gap.
  CompositionTerrain c;
  c.lignes[0] = {{1, QStringLiteral("Jean-Pierre Bréval"), 6}};
  c.lignes[1] = {{2, QStringLiteral("Xavier Rouquette"), 3}};
  c.lignes[2] = {{3, QStringLiteral("Stéphane Lefèvre"), 5},
                 {4, QStringLiteral("Hervé Castagnède"), 5}};
  c.lignes[3] = {{5, QStringLiteral("Cédric Bonnafé"), 6},
                 {6, QStringLiteral("Olivier Dumas"), 5},
                 {7, QStringLiteral("Thierry Ngoma"), 3}};
  c.lignes[4] = {{9, QStringLiteral("Benoît Charrier"), 7}};
  // Each total is the sum of its line's levels: DF 5+5 = 12, MT 6+5+3 = 14.
  c.totaux = {6, 3, 12, 14, 9};
  c.courant = 8;
  return c;
}

// Each test gets a fresh 406 by 300 widget already showing the line-up.
struct TerrainMontre : ::testing::Test {
  VueTerrain terrain;
  TerrainMontre() {
    terrain.resize(406, 300);
    terrain.afficher(composition());
    terrain.show();
  }
  // Refreshes the member copy and returns a pointer into it, or nullptr for a number no slot
  // holds, such as 8; the pointer is valid only until the next call reassigns the vector.
  const VueTerrain::Place* placeDe(int numero) {
    places = terrain.places();
    for (const auto& p : places)
      if (p.joueur && p.joueur->numero == numero) return &p;
    return nullptr;
  }
  // A member rather than a local, so the pointer placeDe returns does not dangle once it returns.
  std::vector<VueTerrain::Place> places;
};

}  // namespace

// GB at the bottom, AV at the top; each line's footballers side by side in
// their slots' order, its total at its right; all inside the widget.
TEST_F(TerrainMontre, EachLineStandsInItsBandWithItsTotal) {
  const auto p = terrain.places();
  // Eight footballers plus one total per line.
  ASSERT_EQ(p.size(), 8u + 5u);
  for (const auto& place : p) EXPECT_TRUE(terrain.rect().contains(place.rect));
  // A higher line index is drawn higher up: AV's 9 above MT's 5, MT above DF's 3, LB's 2 above
  // GB's 1.
  EXPECT_LT(placeDe(9)->rect.bottom(), placeDe(5)->rect.top());
  EXPECT_LT(placeDe(5)->rect.bottom(), placeDe(3)->rect.top());
  EXPECT_LT(placeDe(2)->rect.bottom(), placeDe(1)->rect.top());
  // 5 and 6 share the MT line, so 5 comes first in slot order, and 5 and 7 sit at one height.
  EXPECT_LT(placeDe(5)->rect.right(), placeDe(6)->rect.left());
  EXPECT_EQ(placeDe(5)->rect.top(), placeDe(7)->rect.top());

  // Made smaller, it stays inside its size.
  terrain.resize(250, 160);
  for (const auto& place : terrain.places()) EXPECT_TRUE(terrain.rect().contains(place.rect));
}

TEST_F(TerrainMontre, AClickOnANameAsksForItsSlotAndTheKeyboardToo) {
  QSignalSpy demandes(&terrain, &VueTerrain::placeChoisie);
  QTest::mouseClick(&terrain, Qt::LeftButton, {}, placeDe(6)->rect.center());
  // A total is no footballer.
  const auto p = terrain.places();
  // The last place is taken as a total; clicking it must emit nothing, which the count of one
  // checks.
  QTest::mouseClick(&terrain, Qt::LeftButton, {}, p.back().rect.center());
  ASSERT_EQ(demandes.size(), 1);
  EXPECT_EQ(demandes[0][0].toInt(), 6);

  // Keyboard moves start from the clicked footballer 6; Return and Space both emit for the focused
  // slot, and Home jumps to number 1.
  terrain.setFocus(Qt::TabFocusReason);
  QTest::keyClick(&terrain, Qt::Key_Right);
  QTest::keyClick(&terrain, Qt::Key_Right);
  QTest::keyClick(&terrain, Qt::Key_Return);
  QTest::keyClick(&terrain, Qt::Key_Home);
  QTest::keyClick(&terrain, Qt::Key_Space);
  ASSERT_EQ(demandes.size(), 3);
  EXPECT_EQ(demandes[1][0].toInt(), 9) << "from 6 to 7, then 9: slot 8 is empty";
  EXPECT_EQ(demandes[2][0].toInt(), 1);
}

TEST_F(TerrainMontre, AScreenReaderGetsEachFootballerAndEachTotal) {
  QAccessibleInterface* moi = QAccessible::queryAccessibleInterface(&terrain);
  ASSERT_TRUE(moi);
  EXPECT_EQ(moi->role(), QAccessible::List);
  EXPECT_EQ(moi->text(QAccessible::Name), "Terrain");
  QStringList dits;
  // Children come line by line from GB to AV, each line's footballers then its total, so index 2
  // is number 2 and index 1 is the GB total.
  for (int i = 0; i < moi->childCount(); ++i) dits << moi->child(i)->text(QAccessible::Name);
  EXPECT_EQ(dits, (QStringList{"GB : Jean-Pierre Bréval, niveau 6, numéro 1", "Total GB : 6",
                               "LB : Xavier Rouquette, niveau 3, numéro 2", "Total LB : 3",
                               "DF : Stéphane Lefèvre, niveau 5, numéro 3",
                               "DF : Hervé Castagnède, niveau 5, numéro 4", "Total DF : 12",
                               "MT : Cédric Bonnafé, niveau 6, numéro 5",
                               "MT : Olivier Dumas, niveau 5, numéro 6",
                               "MT : Thierry Ngoma, niveau 3, numéro 7", "Total MT : 14",
                               "AV : Benoît Charrier, niveau 7, numéro 9", "Total AV : 9"}));

  // Its action goes to the slot, as a click does.
  QSignalSpy demandes(&terrain, &VueTerrain::placeChoisie);
  QAccessibleActionInterface* action = moi->child(2)->actionInterface();
  ASSERT_TRUE(action);
  action->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_EQ(demandes.size(), 1);
  EXPECT_EQ(demandes[0][0].toInt(), 2);
  EXPECT_FALSE(moi->child(1)->actionInterface()) << "a total does nothing";

  // The line-up changes: what is read follows.
  CompositionTerrain c = composition();
  // Number 8 is appended after 9; the same interface, not queried again, must give 14 children,
  // with 8 read after 9 because order follows the slots, not the numbers.
  c.lignes[4].push_back({8, QStringLiteral("Karim Belkacem"), 5});
  c.totaux[4] = 14;
  terrain.afficher(c);
  EXPECT_EQ(moi->childCount(), 14);
  EXPECT_EQ(moi->child(12)->text(QAccessible::Name), "AV : Karim Belkacem, niveau 5, numéro 8");
  EXPECT_EQ(moi->child(13)->text(QAccessible::Name), "Total AV : 14");
}
