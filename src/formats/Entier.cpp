/*
 * Parses decimal or "$"-hexadecimal text into a 32-bit signed integer, throwing on anything else,
 * and prints integers back in decimal.
 */
#include "Entier.h"

#include <limits>

#include "Erreurs.h"

namespace zbk {

namespace {

int valeurChiffre(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  // Letters give 10 to 15, so under base 10 "a" is refused; only "$" opens them.
  return v < base ? v : -1;
}

}  // namespace

std::int32_t StrToInt(std::string_view texte) {
  std::size_t i = 0;
  while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t')) ++i;
  bool negatif = false;
  if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) negatif = texte[i++] == '-';
  int base = 10;
  if (i < texte.size() && texte[i] == '$') {
    base = 16;
    ++i;
  }
  // One more when negative, so "-2147483648" fits while "2147483648" does not.
  const std::int64_t limite =
      std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negatif ? 1 : 0);
  std::int64_t valeur = 0;
  const std::size_t debut = i;
  for (; i < texte.size(); ++i) {
    const int chiffre = valeurChiffre(texte[i], base);
    if (chiffre < 0) break;
    valeur = valeur * base + chiffre;
    // Stopping early leaves i short of the end, so a value too large throws below.
    if (valeur > limite) break;
  }
  if (i == debut || i != texte.size()) throw ErreurConversion(std::string(texte));
  return static_cast<std::int32_t>(negatif ? -valeur : valeur);
}

std::string IntToStr(std::int64_t valeur) {
  return std::to_string(valeur);
}

}  // namespace zbk
