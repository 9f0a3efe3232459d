/*
 * Maps file names between the system's bytes and QString without loss. Valid UTF-8 sequences are
 * decoded as usual, and a byte that starts none becomes the lone surrogate U+DC00 plus that byte.
 * nomVersSysteme turns such a unit back into the byte, and nomLisible turns it into its Latin-1
 * letter.
 */
#include "NomSysteme.h"

#include <string_view>

#include "formats/Utf8.h"

namespace zbk {

namespace {

constexpr char16_t Echappe = 0xDC00;

// Only U+DC80 to U+DCFF count as kept bytes, the images of bytes 0x80 to 0xFF.
bool estOctetEchappe(char16_t u) {
  return u >= Echappe + 0x80 && u <= Echappe + 0xFF;
}

}  // namespace

QString nomDepuisSysteme(const QByteArray& octets) {
  const std::string_view texte(octets.constData(), static_cast<std::size_t>(octets.size()));
  QString nom;
  nom.reserve(octets.size());
  for (std::size_t pos = 0; pos < texte.size();) {
    const std::size_t n = longueurSequenceUtf8(texte, pos);
    if (n == 0) {
      // A Latin-1 é alone is byte 0xE9 with no continuation byte, so it starts no sequence and
      // becomes U+DCE9.
      nom += QChar(char16_t(Echappe + static_cast<unsigned char>(texte[pos])));
      ++pos;
      continue;
    }
    const char32_t point = valeurSequenceUtf8(texte, pos, n);
    if (QChar::requiresSurrogates(point)) {
      nom += QChar(QChar::highSurrogate(point));
      nom += QChar(QChar::lowSurrogate(point));
    } else {
      nom += QChar(char16_t(point));
    }
    pos += n;
  }
  return nom;
}

QByteArray nomVersSysteme(const QString& nom) {
  bool echappe = false;
  for (const QChar c : nom) echappe = echappe || estOctetEchappe(c.unicode());
  if (!echappe) return nom.toUtf8();
  // Each run of text between kept bytes is converted whole, so that its
  // surrogate pairs stay together.
  QByteArray octets;
  qsizetype debut = 0;
  // i runs one past the end so that the last run is flushed too: "a", U+DCE9, "b" gives "a", byte
  // 0xE9, "b".
  for (qsizetype i = 0; i <= nom.size(); ++i) {
    if (i < nom.size() && !estOctetEchappe(nom.at(i).unicode())) continue;
    octets += QStringView(nom).mid(debut, i - debut).toUtf8();
    if (i < nom.size()) octets += char(nom.at(i).unicode() - Echappe);
    debut = i + 1;
  }
  return octets;
}

std::string cheminSysteme(const QString& nom) {
  return nomVersSysteme(nom).toStdString();
}

QString nomLisible(const QString& nom) {
  QString lisible = nom;
  for (QChar& c : lisible)
    if (estOctetEchappe(c.unicode())) c = QChar(char16_t(c.unicode() - Echappe));
  return lisible;
}

}  // namespace zbk
