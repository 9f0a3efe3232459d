// A strict JSON validator (RFC 8259) for the fuzz targets: one value,
// surrounded by blanks only; strings of valid UTF-8 with no raw control
// character and only the standard escapes; numbers in the standard grammar.
#pragma once

#include <cstddef>
#include <string_view>

#include "Invariants.h"

namespace zbk::fuzz {

// A cursor pos_ moves once through t_; each parsing method starts on its value's first character,
// leaves pos_ just past what it accepted, and returns false at the first deviation.
class JsonStrict {
 public:
  // Whether `texte` is exactly one JSON value.
  static bool valide(std::string_view texte) {
    JsonStrict j(texte);
    j.blancs();
    if (!j.valeur(0)) return false;
    j.blancs();
    // Anything left after the value and the blanks makes the text invalid, for example "1 2".
    return j.pos_ == texte.size();
  }

 private:
  explicit JsonStrict(std::string_view texte) : t_(texte) {}

  // Nesting deeper than 64 levels is rejected, which bounds the recursion of valeur.
  static constexpr int ProfondeurMax = 64;

  bool fin() const { return pos_ >= t_.size(); }
  // '\0' at the end lets callers compare a character without testing fin first.
  char c() const { return fin() ? '\0' : t_[pos_]; }
  bool lire(char attendu) {
    // The fin test keeps lire('\0') from matching the end sentinel.
    if (c() != attendu || fin()) return false;
    ++pos_;
    return true;
  }
  void blancs() {
    while (!fin() && (c() == ' ' || c() == '\t' || c() == '\n' || c() == '\r')) ++pos_;
  }
  bool mot(std::string_view m) {
    // substr stops at the end, so a cut "tru" fails the comparison.
    if (t_.substr(pos_, m.size()) != m) return false;
    pos_ += m.size();
    return true;
  }
  static bool chiffre(char x) { return x >= '0' && x <= '9'; }
  static bool hexa(char x) {
    return chiffre(x) || (x >= 'a' && x <= 'f') || (x >= 'A' && x <= 'F');
  }

  bool valeur(int profondeur) {
    if (profondeur > ProfondeurMax || fin()) return false;
    switch (c()) {
      case '{': return objet(profondeur);
      case '[': return tableau(profondeur);
      case '"': return chaine();
      case 't': return mot("true");
      case 'f': return mot("false");
      case 'n': return mot("null");
      // Any other first character goes to nombre, which rejects anything not starting with '-' or
      // a digit.
      default: return nombre();
    }
  }
  bool objet(int profondeur) {
    ++pos_;
    blancs();
    // An empty object; after a comma the loop demands a string key, so "{\"a\":1,}" fails.
    if (lire('}')) return true;
    for (;;) {
      blancs();
      if (c() != '"' || !chaine()) return false;
      blancs();
      if (!lire(':')) return false;
      blancs();
      if (!valeur(profondeur + 1)) return false;
      blancs();
      if (lire('}')) return true;
      if (!lire(',')) return false;
    }
  }
  bool tableau(int profondeur) {
    ++pos_;
    blancs();
    if (lire(']')) return true;
    for (;;) {
      blancs();
      if (!valeur(profondeur + 1)) return false;
      blancs();
      if (lire(']')) return true;
      if (!lire(',')) return false;
    }
  }
  bool chaine() {
    ++pos_;
    while (!fin()) {
      const auto octet = static_cast<unsigned char>(c());
      if (octet == '"') {
        ++pos_;
        return true;
      }
      // Only bytes below 0x20 are rejected here; DEL and C1 characters are valid JSON and are left
      // to sansControle.
      if (octet < 0x20) return false;
      if (octet == '\\') {
        ++pos_;
        if (fin()) return false;
        const char e = c();
        ++pos_;
        if (e == 'u') {
          for (int k = 0; k < 4; ++k, ++pos_)
            if (fin() || !hexa(c())) return false;
        } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
          return false;
        }
        continue;
      }
      // Any other byte must start a well-formed UTF-8 sequence, which is consumed whole.
      const std::size_t n = sequenceUtf8(t_, pos_);
      if (n == 0) return false;
      pos_ += n;
    }
    // The end of the text came before the closing quote.
    return false;
  }
  bool nombre() {
    lire('-');
    // A leading 0 ends the integer part: "01" accepts "0" and leaves "1", which valide then
    // rejects as trailing content.
    if (lire('0')) {
      // no leading zeros
    } else if (chiffre(c()) && !fin()) {
      while (!fin() && chiffre(c())) ++pos_;
    } else {
      return false;
    }
    // A fraction needs at least one digit, so "1." fails.
    if (lire('.')) {
      if (fin() || !chiffre(c())) return false;
      while (!fin() && chiffre(c())) ++pos_;
    }
    // An exponent takes an optional sign and at least one digit: "1e" fails and "1e+5" passes.
    if (c() == 'e' || c() == 'E') {
      ++pos_;
      if (c() == '+' || c() == '-') ++pos_;
      if (fin() || !chiffre(c())) return false;
      while (!fin() && chiffre(c())) ++pos_;
    }
    return true;
  }

  std::string_view t_;
  std::size_t pos_ = 0;
};

}  // namespace zbk::fuzz
