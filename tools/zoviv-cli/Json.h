// A small JSON writer: each document is built as one line and goes to the
// stream in one write when its outermost container closes, so one document
// at a time is all the memory it needs.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zbk::cli {

// Writes `utf8` as a JSON string: quotes, backslashes and control characters
// escaped; a byte that is not part of valid UTF-8 becomes U+FFFD, so the
// output is always valid JSON whatever a file name holds.
void ecrireChaineJson(std::ostream& sortie, std::string_view utf8);

class EcrivainJson {
 public:
  explicit EcrivainJson(std::ostream& sortie) : sortie_(sortie) { tampon_.reserve(1024); }
  ~EcrivainJson();
  EcrivainJson(const EcrivainJson&) = delete;
  EcrivainJson& operator=(const EcrivainJson&) = delete;

  EcrivainJson& debutObjet();
  EcrivainJson& finObjet();
  EcrivainJson& debutTableau();
  EcrivainJson& finTableau();
  // The key of the next member of the current object.
  EcrivainJson& cle(std::string_view utf8);
  EcrivainJson& texte(std::string_view utf8);
  EcrivainJson& nombre(std::int64_t valeur);
  EcrivainJson& booleen(bool valeur);
  EcrivainJson& nul();

 private:
  // Writes the comma that separates this value from the previous one.
  void avantValeur();
  void ouvrir(char c);
  void fermer(char c);
  void ecrire();

  std::ostream& sortie_;
  std::string tampon_;
  std::vector<bool> vide_;  // one per open container: nothing written in it yet
  bool apresCle_ = false;
};

}  // namespace zbk::cli
