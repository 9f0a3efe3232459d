// File names kept as the system's bytes: every name comes back to the same
// bytes, and names that are valid text read as QFile reads them.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/NomSysteme.h"
#include "support/Fichiers.h"

using namespace zbk;
using namespace zbk::test;

// Each byte string goes through nomDepuisSysteme and back and must come out as the same bytes.
TEST(NomSysteme, EveryNameComesBackToItsBytes) {
  const struct {
    QByteArray octets;
    const char* quoi;
  } cas[] = {
      {"/equipes/j12.ord", "plain ASCII"},
      {"/\xc3\xa9quipes/\xc3\xa9t\xc3\xa9.zbki", "UTF-8 accents"},
      {"/e/\xf0\x9f\x8f\x86.cr", "a character beyond 16 bits"},
      {"/e/\xe9t\xe9.zbki", "Latin-1 accents"},
      {"/e/\xc3\xa9t\xe9.zbki", "UTF-8 and Latin-1 mixed"},
      {"/e/\xed\xa0\x80\xc3.ord", "an encoded surrogate and a cut sequence"},
      {"/e/\xff\x80\xfe", "bytes never in UTF-8"},
  };
  for (const auto& c : cas) {
    const QString nom = nomDepuisSysteme(c.octets);
    EXPECT_EQ(nomVersSysteme(nom), c.octets) << c.quoi;
    // If QFile's own round trip keeps the bytes, the name is valid text and must read as QFile
    // reads it; otherwise QFile's encoding of the name would lose bytes.
    if (QFile::encodeName(QFile::decodeName(c.octets)) == c.octets)
      EXPECT_EQ(nom, QFile::decodeName(c.octets))
          << c.quoi << ": valid text reads as QFile reads it";
    else
      EXPECT_NE(QFile::encodeName(nom), c.octets) << c.quoi << ": QFile alone would lose it";
  }
  // A byte that is not valid text becomes a lone surrogate: 0xE9 gives U+DCE9.
  const QChar e9(char16_t(0xDCE9));
  EXPECT_EQ(nomDepuisSysteme("\xe9t\xe9"), QString(e9) + QLatin1Char('t') + e9);
}

TEST(NomSysteme, ALatin1NameIsFoundByItsBytes) {
  DossierTemporaire d;
  const std::string latin1 = d / "\xe9t\xe9.zbki";
  ecrireFichier(latin1, std::string("x"));
  const QString nom = nomDepuisSysteme(QByteArray::fromStdString(latin1));
  // existeSurSysteme turns the name back into the system's bytes, so it finds the Latin-1 file
  // that QFile::exists misses.
  EXPECT_TRUE(existeSurSysteme(nom));
  EXPECT_FALSE(QFile::exists(nom)) << "QFile's own conversion loses the name";
  EXPECT_FALSE(existeSurSysteme(nomDepuisSysteme(QByteArray::fromStdString(d / "ete.zbki"))));
  // An empty name names no file.
  EXPECT_FALSE(existeSurSysteme(QString()));
}
