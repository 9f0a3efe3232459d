/*
 * Converts between Windows-1252 bytes and QString with the Cp1252.h mappings, one character at a
 * time, and between an edit's text and integers with StrToInt and QString::number.
 */
#include "Texte.h"

#include <QList>

#include "formats/Cp1252.h"
#include "formats/Entier.h"

namespace zbk {

QString depuis1252(std::string_view octets) {
  QString texte;
  // Each byte gives exactly one UTF-16 unit, so the size is known ahead.
  texte.reserve(static_cast<qsizetype>(octets.size()));
  for (char c : octets)
    texte += QChar(static_cast<char16_t>(versUnicode(static_cast<std::uint8_t>(c))));
  return texte;
}

std::string vers1252(const QString& texte) {
  std::string octets;
  // toUcs4 makes a character outside the BMP one code point, so it becomes a single '?' and not
  // two.
  for (const char32_t c : texte.toUcs4()) {
    const int o = versCp1252(c);
    octets += o < 0 ? '?' : static_cast<char>(o);
  }
  return octets;
}

std::int32_t texteVersEntier(const QString& texte) {
  return StrToInt(texte.toStdString());
}

QString entierVersTexte(std::int64_t valeur) {
  return QString::number(valeur);
}

}  // namespace zbk
