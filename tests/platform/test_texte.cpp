/*
 * Checks conversions between QString and Windows-1252 bytes, integer parsing and formatting by the
 * program's rules, and garde, which turns a thrown error into an error box and a false result.
 * Also checks how bar-separated dialog filters become Qt filter strings.
 */
#include <gtest/gtest.h>

#include "formats/Erreurs.h"
#include "platform/Garde.h"
#include "platform/PlateformeQt.h"
#include "platform/Texte.h"
#include "support/PlateformeTest.h"

using namespace zbk;

TEST(Texte, Windows1252RoundTripsTheFrenchCharacters) {
  const QString texte = QStringLiteral("Équipe œuvre à 5 € «déjà»");
  const std::string octets = vers1252(texte);
  EXPECT_EQ(octets,
            "\xC9quipe \x9Cuvre \xE0 5 \x80 \xAB"
            "d\xE9j\xE0\xBB");
  EXPECT_EQ(depuis1252(octets), texte);
}

TEST(Texte, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // ✔ is one UTF-16 unit and 😀 is a surrogate pair, yet each becomes a single '?', so the pair
  // counts as one character.
  EXPECT_EQ(vers1252(QStringLiteral("a✔b😀c")), "a?b?c");
}

TEST(Texte, EditTextsConvertWithTheProgramRules) {
  // The leading space is skipped, '$' marks hexadecimal, and 1F is 31, which the minus sign makes
  // -31.
  EXPECT_EQ(texteVersEntier(QStringLiteral(" -$1F")), -31);
  try {
    texteVersEntier(QStringLiteral("deux"));
    // Reached only if no exception was thrown.
    ADD_FAILURE();
  } catch (const ErreurConversion& e) {
    EXPECT_STREQ(e.what(), "'deux' n'est pas une valeur entière correcte");
  }
  // The lowest 32-bit value is formatted without overflowing when it is negated.
  EXPECT_EQ(entierVersTexte(-2147483648LL), QStringLiteral("-2147483648"));
}

TEST(Garde, AnErrorBecomesTheErrorBoxAndTheCommandStops) {
  test::PlateformeTest p;
  bool suite = false;
  EXPECT_FALSE(garde(nullptr, [&] {
    throw ErreurES(es::FinDeFichier);
    suite = true;
  }));
  EXPECT_FALSE(suite);
  EXPECT_TRUE(garde(nullptr, [&] { suite = true; }));
  EXPECT_TRUE(suite);
  // Only the failing call records a message; the successful one adds none.
  EXPECT_EQ(p.erreurs, QStringList{QStringLiteral("Lecture au delà de la fin de fichier.")});
}

// Commas in the label's pattern list become spaces, and each label|pattern pair is joined by ";;".
// A trailing bar is ignored, and a label without parentheses gets its pattern added, as in "A|*.a"
// giving "A (*.a)".
TEST(Filtre, BarSeparatedPairsBecomeQtFilters) {
  const std::pair<QString, QString> cas[] = {
      {QStringLiteral("Equipe Ini (*.zbki, *.zbi)|*.zbki;*.zbi"),
       QStringLiteral("Equipe Ini (*.zbki *.zbi)")},
      {QStringLiteral("Fichier Equipe (*.zbk, *.ord)|*.zbk;*.ord|"),
       QStringLiteral("Fichier Equipe (*.zbk *.ord)")},
      {QStringLiteral("Compte Rendu ZBK (*.cr)|*.cr"), QStringLiteral("Compte Rendu ZBK (*.cr)")},
      {QStringLiteral("A|*.a|B|*.b"), QStringLiteral("A (*.a);;B (*.b)")},
  };
  for (const auto& [filtre, attendu] : cas)
    EXPECT_EQ(filtreQt(filtre), attendu) << filtre.toStdString();
}
