/*
 * Checks the JSON writer of the command-line tool and its display filter: how strings are escaped,
 * with invalid UTF-8 turned into replacement characters; where commas go in nested objects and
 * arrays; that texteCp1252 matches converting to UTF-8 first and then writing; and that
 * ligneAffichable turns control characters into question marks. Each string case goes through a
 * small helper that returns exactly what was written for one string.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Json.h"
#include "Tableau.h"
#include "formats/Cp1252.h"

using namespace zbk::cli;

namespace {

// Returns the whole JSON literal, quotes included, so each case compares complete output.
std::string chaine(std::string_view utf8) {
  std::ostringstream s;
  ecrireChaineJson(s, utf8);
  return s.str();
}

}  // namespace

// Reused by the display test, where the second field holds the expected plain line rather than
// JSON.
struct CasChaine {
  std::string_view entree;
  const char* json;
};

TEST(Json, StringsAreEscapedAndAlwaysValidUtf8) {
  using namespace std::string_view_literals;
  const CasChaine cas[] = {
      {"", R"("")"},
      {R"(dit "non")", R"("dit \"non\"")"},
      {R"(C:\Equipes\lyon.ord)", R"("C:\\Equipes\\lyon.ord")"},
      {"a\nb\rc\td\be\ff", R"("a\nb\rc\td\be\ff")"},
      // C0, DEL and C1 escaped: none reaches a terminal raw; U+00A0 is text.
      {"\x01\x1f\x7f"sv, R"("\u0001\u001f\u007f")"},
      {"\xC2\x80\xC2\x9B\xC2\xA0", "\"\\u0080\\u009b\xC2\xA0\""},
      {"nul\0ici"sv, R"("nul\u0000ici")"},
      {"Légère €", "\"Légère €\""},
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
      // Bytes that are not UTF-8: a lone Windows-1252 é, a cut sequence, an
      // overlong "/", an encoded surrogate.
      {"caf\xE9", "\"caf\xEF\xBF\xBD\""},
      {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const CasChaine& c : cas) EXPECT_EQ(chaine(c.entree), c.json) << c.json;
}

TEST(Json, CommasSeparateMembersAndElementsAtEveryDepth) {
  std::ostringstream s;
  EcrivainJson json(s);
  // -2147483648 is the lowest 32-bit value, so the number path must keep both its sign and every
  // digit.
  json.debutObjet().cle("a").nombre(-2147483648LL).cle("b").debutTableau();
  json.debutObjet().finObjet().debutTableau().finTableau().nul().booleen(true).booleen(false);
  json.finTableau().cle("c").debutObjet().cle("d").texte("x").finObjet().finObjet();
  EXPECT_EQ(s.str(), R"({"a":-2147483648,"b":[{},[],null,true,false],"c":{"d":"x"}})");
}

TEST(Json, WindowsTextIsTheStringOfItsUtf8) {
  // Every byte alone, then all of them in one text, as runs and in between.
  std::vector<std::string> textes;
  std::string tous;
  for (int o = 0; o < 256; ++o) {
    textes.emplace_back(1, static_cast<char>(o));
    tous += "ab" + textes.back();
  }
  textes.push_back(tous);
  textes.emplace_back("Ren\xE9 \"le \\ roi\" \x80\x81\x9D\x7F\x1F!");
  for (const std::string& t : textes) {
    std::ostringstream attendu;
    // The expected side converts to UTF-8 and writes that with texte; texteCp1252 must give the
    // same bytes with no conversion by the caller.
    EcrivainJson(attendu).texte(zbk::cp1252VersUtf8(t));
    std::ostringstream obtenu;
    EcrivainJson(obtenu).texteCp1252(t);
    EXPECT_EQ(obtenu.str(), attendu.str()) << t;
  }
}

// Unlike the JSON escaping, each control byte becomes one question mark, including tab and NUL,
// while invalid UTF-8 is still replaced as in JSON strings.
TEST(Affichable, ControlsShowAsQuestionMarksAndBadBytesAsReplacements) {
  using namespace std::string_view_literals;
  const CasChaine cas[] = {
      {"", ""},
      {"Lyon", "Lyon"},
      {"a\tb\x7F"
       "c\x01",
       "a?b?c?"},
      {"\xC2\x9B"
       "1\xC2\xA0"
       "été €",
       "?1\xC2\xA0"
       "été €"},
      {"caf\xE9 \xE2\x82 ok", "caf\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD ok"},
      {"nul\0ici"sv, "nul?ici"},
  };
  for (const CasChaine& c : cas) EXPECT_EQ(ligneAffichable(c.entree), c.json) << c.json;
}
