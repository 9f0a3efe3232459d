#include "Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "formats/Cp1252.h"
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

// What a byte is to the escaping: one of a run that goes out as it is, an
// ASCII character to escape, or the first of a sequence to check.
enum class Sorte : std::uint8_t { TelQuel, Echappe, NonAscii };

constexpr std::array<Sorte, 256> Sortes = [] {
  std::array<Sorte, 256> t{};
  for (std::size_t c = 0; c < t.size(); ++c)
    t[c] = c >= 0x80                                        ? Sorte::NonAscii
           : c < 0x20 || c == 0x7F || c == '"' || c == '\\' ? Sorte::Echappe
                                                            : Sorte::TelQuel;
  return t;
}();

void ajouterChaineJson(std::string& sortie, std::string_view utf8) {
  sortie += '"';
  // Runs of bytes that go out as they are are copied whole.
  std::size_t debut = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto c = static_cast<std::uint8_t>(utf8[pos]);
    const Sorte sorte = Sortes[c];
    if (sorte == Sorte::TelQuel) {
      ++pos;
      continue;
    }
    const std::size_t n = sorte == Sorte::Echappe ? 1 : longueurSequenceUtf8(utf8, pos);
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

// What each Windows-1252 byte becomes inside a JSON string: its character in
// UTF-8, escaped where it must be. Made by the two steps it stands for, so
// that one pass gives exactly what they give.
struct Remplacement {
  std::array<char, 8> octets{};
  std::uint8_t longueur = 0;
};

const std::array<Remplacement, 256>& remplacementsCp1252() {
  static const std::array<Remplacement, 256> table = [] {
    std::array<Remplacement, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) {
      std::string json;
      ajouterChaineJson(json, cp1252VersUtf8(std::string(1, static_cast<char>(c))));
      const std::string_view dedans = std::string_view(json).substr(1, json.size() - 2);
      dedans.copy(t[c].octets.data(), t[c].octets.size());
      t[c].longueur = static_cast<std::uint8_t>(dedans.size());
    }
    return t;
  }();
  return table;
}

// The longest a byte becomes: "\u0081".
constexpr std::size_t PlusLongRemplacement = 6;

}  // namespace

void ecrireChaineJson(std::ostream& sortie, std::string_view utf8) {
  std::string chaine;
  ajouterChaineJson(chaine, utf8);
  sortie << chaine;
}

EcrivainJson::~EcrivainJson() {
  ecrire();
}

char* EcrivainJson::place(std::size_t n) {
  if (capacite_ - taille_ < n) {
    capacite_ = std::max(2 * capacite_, taille_ + n);
    auto plusGrand = std::make_unique_for_overwrite<char[]>(capacite_);
    std::memcpy(plusGrand.get(), tampon_.get(), taille_);
    tampon_ = std::move(plusGrand);
  }
  return tampon_.get() + taille_;
}

void EcrivainJson::ajouter(std::string_view s) {
  std::memcpy(place(s.size()), s.data(), s.size());
  taille_ += s.size();
}

void EcrivainJson::ecrire() {
  if (taille_ == 0) return;
  sortie_.write(tampon_.get(), static_cast<std::streamsize>(taille_));
  taille_ = 0;
}

void EcrivainJson::avantValeur() {
  if (apresCle_) {
    apresCle_ = false;
    return;
  }
  if (!videsAutour_.empty() && !vide_) ajouter(',');
  vide_ = false;
}

void EcrivainJson::ouvrir(char c) {
  avantValeur();
  ajouter(c);
  videsAutour_.push_back(vide_);
  vide_ = true;
}

void EcrivainJson::fermer(char c) {
  vide_ = videsAutour_.back();
  videsAutour_.pop_back();
  ajouter(c);
  // The whole document, one line, goes out in one write.
  if (videsAutour_.empty()) ecrire();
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

EcrivainJson& EcrivainJson::cle(Cle cle) {
  avantValeur();
  // The whole room of the key is copied, a fixed size, then only its text kept.
  std::memcpy(place(cle.espace().size()), cle.espace().data(), cle.espace().size());
  taille_ += cle.longueur();
  apresCle_ = true;
  return *this;
}

EcrivainJson& EcrivainJson::texte(std::string_view utf8) {
  avantValeur();
  std::string chaine;
  ajouterChaineJson(chaine, utf8);
  ajouter(chaine);
  return *this;
}

EcrivainJson& EcrivainJson::texteCp1252(std::string_view octets) {
  avantValeur();
  const auto& remplacements = remplacementsCp1252();
  // Each byte's whole room is copied, a fixed size, and only its text kept.
  char* debut = place(octets.size() * PlusLongRemplacement + sizeof(Remplacement::octets) + 2);
  char* o = debut;
  *o++ = '"';
  for (const char c : octets) {
    const Remplacement& r = remplacements[static_cast<std::uint8_t>(c)];
    std::memcpy(o, r.octets.data(), sizeof r.octets);
    o += r.longueur;
  }
  *o++ = '"';
  taille_ += static_cast<std::size_t>(o - debut);
  return *this;
}

EcrivainJson& EcrivainJson::nombre(std::int64_t valeur) {
  avantValeur();
  constexpr std::size_t Chiffres = 20;  // "-9223372036854775808"
  char* debut = place(Chiffres);
  taille_ += static_cast<std::size_t>(std::to_chars(debut, debut + Chiffres, valeur).ptr - debut);
  return *this;
}

EcrivainJson& EcrivainJson::booleen(bool valeur) {
  avantValeur();
  ajouter(valeur ? "true" : "false");
  return *this;
}

EcrivainJson& EcrivainJson::nul() {
  avantValeur();
  ajouter("null");
  return *this;
}

}  // namespace zbk::cli
