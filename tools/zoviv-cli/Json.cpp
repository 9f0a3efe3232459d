#include "Json.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>

#include "formats/Utf8.h"

namespace zbk::cli {

namespace {

void ajouterControle(std::string& sortie, std::uint8_t c) {
  switch (c) {
    case '\b': sortie += "\\b"; return;
    case '\f': sortie += "\\f"; return;
    case '\n': sortie += "\\n"; return;
    case '\r': sortie += "\\r"; return;
    case '\t': sortie += "\\t"; return;
    default: {
      static constexpr std::array<char, 16> Hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                                '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
      sortie += "\\u00";
      sortie += Hex[c >> 4];
      sortie += Hex[c & 0xF];
    }
  }
}

void ajouterChaineJson(std::string& sortie, std::string_view utf8) {
  sortie += '"';
  // Runs of bytes that go out as they are are copied whole.
  std::size_t debut = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto c = static_cast<std::uint8_t>(utf8[pos]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x7F) {
      ++pos;
      continue;
    }
    const std::size_t n = c < 0x80 ? 1 : longueurSequenceUtf8(utf8, pos);
    // C1 controls are valid JSON but would still reach a terminal raw.
    const bool c1 = n == 2 && c == 0xC2 && static_cast<std::uint8_t>(utf8[pos + 1]) < 0xA0;
    if (n > 1 && !c1) {
      pos += n;
      continue;
    }
    sortie.append(utf8.data() + debut, pos - debut);
    if (n == 0) {
      sortie += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
    } else if (c1) {
      ajouterControle(sortie, static_cast<std::uint8_t>(utf8[pos + 1]));
    } else if (c == '"' || c == '\\') {
      sortie += '\\';
      sortie += static_cast<char>(c);
    } else {
      ajouterControle(sortie, c);  // C0 and DEL
    }
    pos += n == 0 ? 1 : n;
    debut = pos;
  }
  sortie.append(utf8.data() + debut, utf8.size() - debut);
  sortie += '"';
}

}  // namespace

void ecrireChaineJson(std::ostream& sortie, std::string_view utf8) {
  std::string chaine;
  ajouterChaineJson(chaine, utf8);
  sortie << chaine;
}

EcrivainJson::~EcrivainJson() {
  ecrire();
}

void EcrivainJson::ecrire() {
  if (tampon_.empty()) return;
  sortie_.write(tampon_.data(), static_cast<std::streamsize>(tampon_.size()));
  tampon_.clear();
}

void EcrivainJson::avantValeur() {
  if (apresCle_) {
    apresCle_ = false;
    return;
  }
  if (!vide_.empty()) {
    if (!vide_.back()) tampon_ += ',';
    vide_.back() = false;
  }
}

void EcrivainJson::ouvrir(char c) {
  avantValeur();
  tampon_ += c;
  vide_.push_back(true);
}

void EcrivainJson::fermer(char c) {
  vide_.pop_back();
  tampon_ += c;
  // The whole document, one line, goes out in one write.
  if (vide_.empty()) ecrire();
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
  ajouterChaineJson(tampon_, utf8);
  tampon_ += ':';
  apresCle_ = true;
  return *this;
}

EcrivainJson& EcrivainJson::texte(std::string_view utf8) {
  avantValeur();
  ajouterChaineJson(tampon_, utf8);
  return *this;
}

EcrivainJson& EcrivainJson::nombre(std::int64_t valeur) {
  avantValeur();
  char chiffres[24];
  const auto fin = std::to_chars(std::begin(chiffres), std::end(chiffres), valeur).ptr;
  tampon_.append(chiffres, fin);
  return *this;
}

EcrivainJson& EcrivainJson::booleen(bool valeur) {
  avantValeur();
  tampon_ += valeur ? "true" : "false";
  return *this;
}

EcrivainJson& EcrivainJson::nul() {
  avantValeur();
  tampon_ += "null";
  return *this;
}

}  // namespace zbk::cli
