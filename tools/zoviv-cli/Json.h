// A small JSON writer: each document is built as one line and goes to the
// stream in one write when its outermost container closes, so one document
// at a time is all the memory it needs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zbk::cli {

// Writes `utf8` as a JSON string: quotes, backslashes and control characters
// escaped; a byte that is not part of valid UTF-8 becomes U+FFFD, so the
// output is always valid JSON whatever a file name holds.
void ecrireChaineJson(std::ostream& sortie, std::string_view utf8);

// A member's name known when the program is built, checked then to need no
// escaping and kept already quoted, colon included: written in one copy.
class Cle {
 public:
  consteval Cle(std::string_view nom) {
    if (nom.size() + 3 > ecrit_.size()) throw "a key too long";
    ecrit_[0] = '"';
    for (std::size_t i = 0; i < nom.size(); ++i) {
      const char c = nom[i];
      if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') throw "a key that needs escaping";
      ecrit_[i + 1] = c;
    }
    ecrit_[nom.size() + 1] = '"';
    ecrit_[nom.size() + 2] = ':';
    longueur_ = static_cast<std::uint8_t>(nom.size() + 3);
  }
  consteval Cle(const char* nom) : Cle(std::string_view(nom)) {}
  // `"nom":`, at the start of a room of a fixed size, for a fixed-size copy.
  const std::array<char, 31>& espace() const { return ecrit_; }
  std::size_t longueur() const { return longueur_; }

 private:
  std::array<char, 31> ecrit_{};
  std::uint8_t longueur_ = 0;
};

class EcrivainJson {
 public:
  explicit EcrivainJson(std::ostream& sortie) : sortie_(sortie) {}
  ~EcrivainJson();
  EcrivainJson(const EcrivainJson&) = delete;
  EcrivainJson& operator=(const EcrivainJson&) = delete;

  EcrivainJson& debutObjet();
  EcrivainJson& finObjet();
  EcrivainJson& debutTableau();
  EcrivainJson& finTableau();
  // The key of the next member of the current object.
  EcrivainJson& cle(Cle cle);
  EcrivainJson& texte(std::string_view utf8);
  // The same string as texte(cp1252VersUtf8(octets)), made in one pass.
  EcrivainJson& texteCp1252(std::string_view octets);
  EcrivainJson& nombre(std::int64_t valeur);
  EcrivainJson& booleen(bool valeur);
  EcrivainJson& nul();

 private:
  // Writes the comma that separates this value from the previous one.
  void avantValeur();
  void ouvrir(char c);
  void fermer(char c);
  void ecrire();
  // Room for `n` more bytes at the end of what is written; the caller
  // moves `taille_` past what it puts there.
  char* place(std::size_t n);
  void ajouter(char c) { *place(1) = c, ++taille_; }
  void ajouter(std::string_view s);

  std::ostream& sortie_;
  // A document of the program's is about a kilobyte: room for it at once.
  std::size_t capacite_ = 4096;
  std::unique_ptr<char[]> tampon_ = std::make_unique_for_overwrite<char[]>(capacite_);
  std::size_t taille_ = 0;
  // Whether anything was written in each container that holds the current
  // one; the current one's own flag stands apart, read at every value.
  std::vector<bool> videsAutour_;
  bool vide_ = true;
  bool apresCle_ = false;
};

}  // namespace zbk::cli
