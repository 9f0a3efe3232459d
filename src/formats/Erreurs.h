// The program's errors: every one carries a French message, shown as is
// (followed by a full stop) in the error box.
#pragma once

#include <stdexcept>
#include <string>

namespace zbk {

class Erreur : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An input/output failure on a data file, with the game's error number.
class ErreurES : public Erreur {
 public:
  explicit ErreurES(int code);
  int code() const { return code_; }

 private:
  int code_;
};

// A text that is not an integer.
class ErreurConversion : public Erreur {
 public:
  explicit ErreurConversion(const std::string& texte);
};

// Error numbers the game's messages know.
namespace es {
inline constexpr int FichierIntrouvable = 2;
inline constexpr int CheminIntrouvable = 3;
inline constexpr int TropDeFichiers = 4;
inline constexpr int AccesRefuse = 5;
// Another program holds the file without sharing it (Windows).
inline constexpr int FichierUtilise = 32;
inline constexpr int FinDeFichier = 100;
inline constexpr int DisquePlein = 101;
inline constexpr int SaisieNumerique = 106;
}  // namespace es

// "Fichier introuvable", ..., the French message of the system error
// behind a number above 1000 where one is known, otherwise "Erreur E/S %d".
std::string messageES(int code);

// The game's number for a system error (errno) met on `chemin`: a missing
// file in an existing folder is 2, a missing folder 3.
int codeES(int erreurSysteme, const std::string& chemin);

}  // namespace zbk
