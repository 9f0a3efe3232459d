/*
 * Checks the example team: the checked-in examples/zoviv.zbki, loaded with LitEquipeIni, must have
 * the same bytes as the team equipeExemple builds, and that team must have names in exactly 19
 * slots, at least two unavailable players, at least two Pos of four or more characters, and every
 * code of CodesLigne somewhere in the positions.
 */
#include <gtest/gtest.h>

#include "examples/Exemple.h"
#include "formats/Chargeur.h"

using namespace zbk;

TEST(Exemple, TheCheckedInTeamFileIsWhatTheGeneratorWrites) {
  TEquipeIni lue;
  ASSERT_TRUE(LitEquipeIni(ZBK_SOURCE_DIR "/examples/zoviv.zbki", lue));
  EXPECT_EQ(octets(lue), octets(equipeExemple()));
}

TEST(Exemple, TheTeamHasWhatAManagerNeedsToTryEveryRule) {
  const TEquipeIni e = equipeExemple();
  EXPECT_FALSE(e.NomEquipe.vide());
  EXPECT_GT(e.PM, 0);
  int nommes = 0, indisponibles = 0, doubles = 0;
  for (int i = 1; i <= NbEffectif; ++i) {
    const TJoueur& j = e.emplacement(i);
    nommes += !j.Nom.vide();
    indisponibles += j.Dispo == 0;
    doubles += j.Pos.longueur() >= 4;
  }
  EXPECT_EQ(nommes, 19);
  EXPECT_GE(indisponibles, 2);
  EXPECT_GE(doubles, 2);
  for (const auto code : CodesLigne) {
    bool present = false;
    for (int i = 1; i <= NbEffectif; ++i)
      present |= e.emplacement(i).Pos.texte().find(code) != std::string::npos;
    EXPECT_TRUE(present) << code;
  }
}
