/*
 * Tests StrToInt, IntToStr and the Windows-1252 converters. StrToInt is expected to skip leading
 * blanks, take one sign, read decimal or $-prefixed hexadecimal and accept exactly the signed
 * 32-bit range, throwing ErreurConversion with the text quoted in its message for anything else.
 * The code page tests check that each of the 256 bytes maps to one Unicode character and back,
 * that the UTF-8 made from each byte is one well-formed sequence, and that invalid or unmappable
 * UTF-8 becomes question marks without losing the bytes after it.
 */
#include <gtest/gtest.h>

#include "formats/Cp1252.h"
#include "formats/Entier.h"
#include "formats/Erreurs.h"
#include "formats/Utf8.h"

using namespace zbk;

TEST(Entier, AcceptsBlanksSignsDecimalAndDollarHexadecimal) {
  // INT32_MIN is reachable only with its sign, since 2147483648 alone is out of range.
  const std::pair<const char*, std::int32_t> cas[] = {
      {"0", 0},
      {"42", 42},
      {"  7", 7},
      {"\t3", 3},
      {"+5", 5},
      {"-5", -5},
      {"  -12", -12},
      {"$10", 16},
      {"$fF", 255},
      {"-$10", -16},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$7FFFFFFF", INT32_MAX},
  };
  for (const auto& [texte, valeur] : cas) EXPECT_EQ(StrToInt(texte), valeur) << texte;
}

TEST(Entier, RefusesAnythingElseNamingTheText) {
  // Trailing blanks are refused though leading ones are taken, a sign must touch its digits, "0x"
  // is not a prefix, "$80000000" is not read as negative, and "１" is a full-width digit, not an
  // ASCII one.
  for (const char* texte :
       {"", " ", "+", "-", "$", "1 ", "1a", "a1", "1.5", "2147483648", "-2147483649", "$80000000",
        "99999999999999999999", "0x10", "- 1", "１"}) {
    try {
      StrToInt(texte);
      ADD_FAILURE() << "accepted '" << texte << "'";
    } catch (const ErreurConversion& e) {
      EXPECT_EQ(std::string(e.what()),
                "'" + std::string(texte) + "' n'est pas une valeur entière correcte");
    }
  }
}

TEST(Entier, ShownInPlainDecimal) {
  EXPECT_EQ(IntToStr(-2), "-2");
  EXPECT_EQ(IntToStr(1234567), "1234567");
  // The argument is past the 32-bit range, so IntToStr must take a wider type to print it whole.
  EXPECT_EQ(IntToStr(4294967294LL), "4294967294");
}

TEST(Cp1252, EveryByteRoundTripsAndTheAccentsAreRight) {
  // Each byte coming back from its character means no two bytes share a character.
  for (int o = 0; o < 256; ++o)
    EXPECT_EQ(versCp1252(versUnicode(static_cast<std::uint8_t>(o))), o) << o;
  EXPECT_EQ(versUnicode(0xE9), U'é');
  EXPECT_EQ(versUnicode(0x80), U'€');
  EXPECT_EQ(versUnicode(0x9C), U'œ');
  EXPECT_EQ(versCp1252(U'€'), 0x80);
  // A character the code page lacks gives -1.
  EXPECT_EQ(versCp1252(U'✔'), -1);
  EXPECT_EQ(cp1252VersUtf8("\xE9t\xE9 \x80"), "été €");
  // Each byte's UTF-8 is one well-formed character, its own, runs around it kept.
  for (int o = 0; o < 256; ++o) {
    const std::string utf8 = cp1252VersUtf8(std::string{'a', static_cast<char>(o), 'b'});
    // The middle of "a", byte, "b": the UTF-8 of that byte alone.
    const std::string_view c = std::string_view(utf8).substr(1, utf8.size() - 2);
    // A sequence length from position 0 that spans the whole middle proves it is a single
    // character.
    ASSERT_EQ(longueurSequenceUtf8(c, 0), c.size()) << o;
    EXPECT_EQ(valeurSequenceUtf8(c, 0, c.size()), versUnicode(static_cast<std::uint8_t>(o))) << o;
    EXPECT_EQ(utf8.front(), 'a');
    EXPECT_EQ(utf8.back(), 'b');
  }
}

TEST(Cp1252, FromUtf8EveryInvalidByteIsOneQuestionMarkAndNothingAfterItIsLost) {
  // Octal escapes, so that a letter after a byte stays a letter.
  const struct {
    const char* utf8;
    const char* attendu;
    const char* cas;
  } cas[] = {
      {"\200A", "?A", "a lone continuation byte"},
      {"\303A", "?A", "a lead byte cut short by ASCII"},
      {"\342\202A", "??A", "a three-byte form missing its last byte"},
      {"\303", "?", "cut at the end of the text"},
      {"\300\257", "??", "overlong '/'"},
      {"\355\240\200x", "???x", "a surrogate"},
      {"\364\220\200\200", "????", "past U+10FFFF"},
      {"\377\303\251", "?\351", "the valid 'é' after it survives"},
      {"\303\251t\303\251 \342\202\254", "\351t\351 \200", "été € as they are"},
      {"\342\234\224", "?", "a valid character the code page has not"},
      {"\360\237\230\200b", "?b", "a four-byte character is one '?'"},
  };
  // An invalid sequence gives one '?' per byte, an overlong '/' two and a surrogate three, while a
  // valid character missing from the code page gives one '?' whatever its length.
  for (const auto& c : cas) EXPECT_EQ(utf8VersCp1252(c.utf8), c.attendu) << c.cas;
}
