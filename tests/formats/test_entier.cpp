#include <gtest/gtest.h>

#include "formats/Cp1252.h"
#include "formats/Entier.h"
#include "formats/Erreurs.h"

using namespace zbk;

TEST(Entier, AcceptsBlanksSignsDecimalAndDollarHexadecimal) {
  const std::pair<const char*, std::int32_t> cas[] = {
      {"0", 0},           {"42", 42},          {"  7", 7},         {"\t3", 3},
      {"+5", 5},          {"-5", -5},          {"  -12", -12},     {"$10", 16},
      {"$fF", 255},       {"-$10", -16},       {"007", 7},         {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN}, {"$7FFFFFFF", INT32_MAX},
  };
  for (const auto& [texte, valeur] : cas) EXPECT_EQ(StrToInt(texte), valeur) << texte;
}

TEST(Entier, RefusesAnythingElseNamingTheText) {
  for (const char* texte : {"", " ", "+", "-", "$", "1 ", "1a", "a1", "1.5", "2147483648",
                            "-2147483649", "$80000000", "99999999999999999999", "0x10", "- 1",
                            "１"}) {
    try {
      StrToInt(texte);
      ADD_FAILURE() << "accepted '" << texte << "'";
    } catch (const ErreurConversion& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(texte) + "' n'est pas une valeur entière correcte");
    }
  }
}

TEST(Entier, ShownInPlainDecimal) {
  EXPECT_EQ(IntToStr(-2), "-2");
  EXPECT_EQ(IntToStr(1234567), "1234567");
  EXPECT_EQ(IntToStr(4294967294LL), "4294967294");
}

TEST(Cp1252, EveryByteRoundTripsAndTheAccentsAreRight) {
  for (int o = 0; o < 256; ++o)
    EXPECT_EQ(versCp1252(versUnicode(static_cast<std::uint8_t>(o))), o) << o;
  EXPECT_EQ(versUnicode(0xE9), U'é');
  EXPECT_EQ(versUnicode(0x80), U'€');
  EXPECT_EQ(versUnicode(0x9C), U'œ');
  EXPECT_EQ(versCp1252(U'€'), 0x80);
  EXPECT_EQ(versCp1252(U'✔'), -1);
  EXPECT_EQ(cp1252VersUtf8("\xE9t\xE9 \x80"), "été €");
}
