// A match report's text: plain bytes, read whole but bounded, then decoded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zbk {

// A larger report is refused, never read into memory.
inline constexpr std::size_t CapaciteCompteRendu = std::size_t{16} << 20;

// The bytes of the report at `chemin`. Anything but a regular file fails at
// once, never blocks. Throws Erreur with "Ne peut ouvrir le fichier " and the
// bare name, or "Le texte dépasse la capacité du mémo".
std::string lireCompteRendu(const std::string& chemin);

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark dropped),
// otherwise read as Windows-1252; the result is UTF-8.
std::string compteRenduEnUtf8(std::string octets);

// Where the line that starts at `debut` ends: the first CR or LF from there,
// or the end of the text.
std::size_t prochaineFinDeLigne(std::string_view texte, std::size_t debut);

// Each CR LF, lone CR and lone LF becomes `fin`; nothing else changes.
std::string finsDeLigne(std::string_view texte, std::string_view fin);

}  // namespace zbk
