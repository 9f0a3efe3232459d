/*
 * Reads a match report as bytes with a size limit, decodes it to UTF-8 and rewrites its line ends.
 * lireCompteRendu turns each result of lireFichierBorne into either the bytes or an Erreur.
 * compteRenduEnUtf8 chooses the encoding. finsDeLigne walks the text one line at a time through
 * prochaineFinDeLigne, which scans eight bytes per step.
 */
#include "CompteRendu.h"

#include <cstdint>
#include <cstring>

#include "Chargeur.h"
#include "Cp1252.h"
#include "Erreurs.h"
#include "Lecture.h"
#include "Utf8.h"

namespace zbk {

namespace {

constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";

[[noreturn]] void illisible(const std::string& chemin) {
  throw Erreur("Ne peut ouvrir le fichier " + NomAffiche(chemin));
}

[[noreturn]] void tropGrand() {
  throw Erreur("Le texte dépasse la capacité du mémo");
}

}  // namespace

std::string lireCompteRendu(const std::string& chemin) {
  std::string octets;
  // Both error helpers never return. TropGrand leaves the switch only to reach tropGrand, so no
  // path falls off the end without a value.
  switch (lireFichierBorne(chemin, CapaciteCompteRendu, octets)) {
    case LectureBornee::Lu: return octets;
    case LectureBornee::Illisible: illisible(chemin);
    case LectureBornee::TropGrand: break;
  }
  tropGrand();
}

std::string compteRenduEnUtf8(std::string octets) {
  // Text that fails the UTF-8 test is decoded whole as Windows-1252, including any leading mark
  // bytes.
  if (!estUtf8(octets)) return cp1252VersUtf8(octets);
  if (octets.starts_with(MarqueUtf8)) octets.erase(0, MarqueUtf8.size());
  return octets;
}

std::size_t prochaineFinDeLigne(std::string_view texte, std::size_t debut) {
  // Eight bytes at a time: a byte equal to CR or LF is a zero byte of the
  // word xor-ed with it.
  constexpr std::uint64_t Uns = 0x0101010101010101U;
  constexpr std::uint64_t Hauts = 0x8080808080808080U;
  // (x - 1) & ~x & 0x80 sets the high bit of a byte that is zero. A borrow can also mark a byte
  // above a real zero, but the result is non-zero only if some byte is zero. The byte loop below
  // then finds the exact position.
  const auto zero = [](std::uint64_t x) { return (x - Uns) & ~x & Hauts; };
  std::size_t pos = debut;
  // `debut` must not exceed the text's size, or the unsigned difference wraps.
  for (; texte.size() - pos >= sizeof(std::uint64_t); pos += sizeof(std::uint64_t)) {
    std::uint64_t huit;
    std::memcpy(&huit, texte.data() + pos, sizeof huit);
    if (zero(huit ^ (Uns * '\r')) | zero(huit ^ (Uns * '\n'))) break;
  }
  while (pos < texte.size() && texte[pos] != '\r' && texte[pos] != '\n') ++pos;
  return pos;
}

std::string finsDeLigne(std::string_view texte, std::string_view fin) {
  std::string s;
  s.reserve(texte.size() + texte.size() / 32);
  for (std::size_t debut = 0; debut < texte.size();) {
    const std::size_t f = prochaineFinDeLigne(texte, debut);
    s.append(texte.data() + debut, f - debut);
    if (f == texte.size()) break;
    s += fin;
    // CR LF is taken as one line end. With fin "\n", "a\r\nb\rc" becomes "a\nb\nc" and "a\n"
    // becomes "a\n". Empty text gives an empty string.
    debut = f + (texte.substr(f).starts_with("\r\n") ? 2 : 1);
  }
  return s;
}

}  // namespace zbk
