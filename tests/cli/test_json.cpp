#include <gtest/gtest.h>

#include <sstream>

#include "Json.h"

using namespace zbk::cli;

namespace {

std::string chaine(std::string_view utf8) {
  std::ostringstream s;
  ecrireChaineJson(s, utf8);
  return s.str();
}

}  // namespace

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
  json.debutObjet().cle("a").nombre(-2147483648LL).cle("b").debutTableau();
  json.debutObjet().finObjet().debutTableau().finTableau().nul().booleen(true).booleen(false);
  json.finTableau().cle("c").debutObjet().cle("d").texte("x").finObjet().finObjet();
  EXPECT_EQ(s.str(), R"({"a":-2147483648,"b":[{},[],null,true,false],"c":{"d":"x"}})");
}
