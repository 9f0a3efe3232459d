/*
 * Checks the byte images of the team records: reading then writing gives back every byte, each
 * field sits at its offset in little-endian order, and the text and slot helpers change only the
 * bytes they own. The random images come from a seeded generator, so a failure repeats with the
 * same bytes.
 */
#include <gtest/gtest.h>

#include <random>

#include "formats/Records.h"

using namespace zbk;

namespace {

template <std::size_t N>
std::array<std::uint8_t, N> octetsAleatoires(unsigned graine) {
  std::mt19937 gen(graine);
  std::array<std::uint8_t, N> o{};
  for (auto& b : o) b = static_cast<std::uint8_t>(gen());
  return o;
}

}  // namespace

TEST(Records, EveryByteOfBothRecordsSurvivesReadThenWrite) {
  for (unsigned graine = 1; graine <= 20; ++graine) {
    const auto ini = octetsAleatoires<TEquipeIni::Taille>(graine);
    // The random bytes include those after a text's length and in padding, so equality shows that
    // no byte is dropped or rewritten.
    EXPECT_EQ(octets(lireEquipeIni(ini)), ini);
    const auto match = octetsAleatoires<TEquipeMatch::Taille>(graine);
    EXPECT_EQ(octets(lireEquipeMatch(match)), match);
  }
}

TEST(Records, FieldsLieAtTheirOffsetsLittleEndian) {
  TEquipeMatch e;
  e.NomEquipe.fixer("Lyon");
  e.emplacement(1).Pos.fixer("DF");
  e.emplacement(1).Niv = 0x01020304;
  e.emplacement(11).Nom.fixer("Zidane");
  e.emplacement(11).Niv = -2;
  e.emplacement(2).Dispo = 1;
  e.emplacement(2).MatchsAV = 7;
  e.PM = 9;
  e.TireurPeno.Nom.fixer("Z");
  e.JoueHJ = 1;
  e.AvDom = {1, 2, 3, 4, 5};
  e.AvJD[AV] = 0x7fffffff;
  const auto o = octets(e);
  EXPECT_EQ(o[0], 4);
  EXPECT_EQ(o[1], 'L');
  // Slot 1 starts after the 256-byte team name: its Nom covers 256 to 511, its Pos starts at 512
  // and its Niv at 768, low byte first.
  EXPECT_EQ(o[512], 2);
  EXPECT_EQ(o[513], 'D');
  EXPECT_EQ((std::array<int, 4>{o[768], o[769], o[770], o[771]}), (std::array<int, 4>{4, 3, 2, 1}));
  // Slots are 560 bytes apart, so slot 11 starts at 256 + 10 × 560 = 5856, where the length 6 of
  // "Zidane" sits; its Niv of -2 then covers 6368 to 6371 as FE FF FF FF.
  EXPECT_EQ(o[5856], 6);
  EXPECT_EQ(o[6368], 0xFE);
  EXPECT_EQ(o[6371], 0xFF);
  EXPECT_EQ(o[256 + 560 + 520], 1);
  EXPECT_EQ(o[256 + 560 + 556], 7);
  EXPECT_EQ(o[11464], 9);
  EXPECT_EQ(o[11468], 1);
  EXPECT_EQ(o[11469], 'Z');
  EXPECT_EQ(o[12028], 1);
  EXPECT_EQ(o[12032], 1);
  EXPECT_EQ(o[12048], 5);
  EXPECT_EQ(o[12088], 0xFF);
  EXPECT_EQ(o[12091], 0x7F);
  EXPECT_EQ(lireEquipeMatch(o), e);
}

TEST(Records, SettingATextKeepsTheBytesAfterIt) {
  ShortString s;
  for (std::size_t i = 0; i < ShortString::Taille; ++i) s.octets[i] = static_cast<std::uint8_t>(i);
  s.fixer("AB");
  EXPECT_EQ(s.texte(), "AB");
  EXPECT_EQ(s.octets[3], 3);
  EXPECT_EQ(s.octets[255], 255);
  s.vider();
  EXPECT_TRUE(s.vide());
  EXPECT_EQ(s.octets[1], 'A');
  s.fixer(std::string(300, 'x'));
  // A 300-character text is cut to 255, the most that one length byte can hold.
  EXPECT_EQ(s.longueur(), 255u);
}

TEST(Records, AnEmptySlotIsAvailableWithEveryNumberZero) {
  TJoueur j = lireJoueur(octetsAleatoires<TJoueur::Taille>(7));
  const auto bourrage = j.Bourrage;
  const auto finNom = j.Nom.octets[200];
  viderJoueur(j);
  EXPECT_TRUE(j.Nom.vide());
  EXPECT_TRUE(j.Pos.vide());
  EXPECT_EQ(j.Dispo, 1);
  EXPECT_EQ(j.Niv, 0);
  EXPECT_EQ(j.MatchsAV, 0);
  EXPECT_EQ(j.JourneesIndispo, 0);
  EXPECT_EQ(j.Bourrage, bourrage);
  EXPECT_EQ(j.Nom.octets[200], finNom);
}

TEST(Records, OnlyTheFiveExactCodesAreLines) {
  EXPECT_EQ(ligneDuCode("GB"), GB);
  EXPECT_EQ(ligneDuCode("AV"), AV);
  EXPECT_EQ(ligneDuCode("df"), -1);
  EXPECT_EQ(ligneDuCode(""), -1);
  EXPECT_EQ(ligneDuCode("DFB"), -1);
}
