// A match report's text, read as its window reads it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zbk::cli {

// The window's capacity: a larger report is refused, not read.
inline constexpr std::size_t CapaciteRapport = 16u << 20;

// The whole report as UTF-8 with "\n" line ends. Its bytes are taken as UTF-8
// when they are valid UTF-8 (a byte-order mark dropped), otherwise as
// Windows-1252. Throws zbk::Erreur with "Ne peut ouvrir le fichier " and the
// name, or "Le texte dépasse la capacité du mémo".
std::string lireRapport(const std::string& nom);

// CR LF, a lone CR and a lone LF each become one "\n".
std::string finsDeLigneUnix(std::string_view texte);

// UTF-8 text from a report's bytes, as above.
std::string decoderRapport(std::string_view octets);

}  // namespace zbk::cli
