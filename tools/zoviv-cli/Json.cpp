#include "Json.h"

#include <array>
#include <cstdint>

#include "formats/Utf8.h"

namespace zbk::cli {

namespace {

void ecrireControle(std::ostream& sortie, std::uint8_t c) {
  switch (c) {
    case '\b': sortie << "\\b"; return;
    case '\f': sortie << "\\f"; return;
    case '\n': sortie << "\\n"; return;
    case '\r': sortie << "\\r"; return;
    case '\t': sortie << "\\t"; return;
    default: {
      static constexpr std::array<char, 16> Hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
      sortie << "\\u00" << Hex[c >> 4] << Hex[c & 0xF];
    }
  }
}

}  // namespace

void ecrireChaineJson(std::ostream& sortie, std::string_view utf8) {
  sortie << '"';
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto c = static_cast<std::uint8_t>(utf8[pos]);
    const std::size_t n = longueurSequenceUtf8(utf8, pos);
    if (n == 0) {
      sortie << "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
      ++pos;
      continue;
    }
    if (c == '"' || c == '\\')
      sortie << '\\' << static_cast<char>(c);
    else if (c < 0x20 || c == 0x7F)
      ecrireControle(sortie, c);
    else if (n == 2 && c == 0xC2 && static_cast<std::uint8_t>(utf8[pos + 1]) < 0xA0)
      // C1 controls are valid JSON but would still reach a terminal raw.
      ecrireControle(sortie, static_cast<std::uint8_t>(utf8[pos + 1]));
    else
      sortie << utf8.substr(pos, n);
    pos += n;
  }
  sortie << '"';
}

void EcrivainJson::avantValeur() {
  if (apresCle_) {
    apresCle_ = false;
    return;
  }
  if (!vide_.empty()) {
    if (!vide_.back()) sortie_ << ',';
    vide_.back() = false;
  }
}

void EcrivainJson::ouvrir(char c) {
  avantValeur();
  sortie_ << c;
  vide_.push_back(true);
}

void EcrivainJson::fermer(char c) {
  vide_.pop_back();
  sortie_ << c;
}

EcrivainJson& EcrivainJson::debutObjet() {
  ouvrir('{');
  return *this;
}

EcrivainJson& EcrivainJson::finObjet() {
  fermer('}');
  return *this;
}

EcrivainJson& EcrivainJson::debutTableau() {
  ouvrir('[');
  return *this;
}

EcrivainJson& EcrivainJson::finTableau() {
  fermer(']');
  return *this;
}

EcrivainJson& EcrivainJson::cle(std::string_view utf8) {
  avantValeur();
  ecrireChaineJson(sortie_, utf8);
  sortie_ << ':';
  apresCle_ = true;
  return *this;
}

EcrivainJson& EcrivainJson::texte(std::string_view utf8) {
  avantValeur();
  ecrireChaineJson(sortie_, utf8);
  return *this;
}

EcrivainJson& EcrivainJson::nombre(std::int64_t valeur) {
  avantValeur();
  sortie_ << valeur;
  return *this;
}

EcrivainJson& EcrivainJson::booleen(bool valeur) {
  avantValeur();
  sortie_ << (valeur ? "true" : "false");
  return *this;
}

EcrivainJson& EcrivainJson::nul() {
  avantValeur();
  sortie_ << "null";
  return *this;
}

}  // namespace zbk::cli
