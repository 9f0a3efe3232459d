/*
 * Bounds each settings value on its own: names, the recent-file list, an address and display text;
 * none of the functions share state.
 */
#include "Valeurs.h"

#include <algorithm>

namespace zbk::valeurs {

bool nomAcceptable(std::string_view octets) {
  return !octets.empty() && octets.size() <= NomAuPlus &&
         octets.find('\0') == std::string_view::npos;
}

std::vector<std::string> recents(const std::vector<std::string>& lus, std::size_t nombre) {
  std::vector<std::string> gardes;
  for (const std::string& nom : lus) {
    // Tested before each name, so nombre 0 gives an empty list, and refused or repeated names
    // never use up the count.
    if (gardes.size() == nombre) break;
    if (nomAcceptable(nom) && std::find(gardes.begin(), gardes.end(), nom) == gardes.end())
      gardes.push_back(nom);
  }
  return gardes;
}

std::string adresse(std::string lue) {
  if (lue.size() > AdresseAuPlus) return {};
  return lue;
}

std::string sansControles(std::string_view utf8) {
  std::string texte;
  texte.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const auto suivant = [&](std::size_t k) {
      // Past the end it gives 0, which no test below accepts, so a sequence cut short is copied
      // unchanged; C2 85 becomes one space.
      return i + k < utf8.size() ? static_cast<unsigned char>(utf8[i + k]) : 0;
    };
    if (c < 0x20 || c == 0x7F) {
      texte += ' ';
    } else if (c == 0xC2 && suivant(1) >= 0x80 && suivant(1) <= 0x9F) {
      texte += ' ';  // U+0080..U+009F
      i += 1;
    } else if (c == 0xE2 && suivant(1) == 0x80 && (suivant(2) == 0xA8 || suivant(2) == 0xA9)) {
      texte += ' ';  // U+2028, U+2029
      i += 2;
    } else {
      texte += static_cast<char>(c);
    }
  }
  return texte;
}

}  // namespace zbk::valeurs
