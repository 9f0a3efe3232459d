#include "CompteRendu.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "Chargeur.h"
#include "Cp1252.h"
#include "Descripteur.h"
#include "Erreurs.h"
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
  // O_NONBLOCK: opening a FIFO with no writer must not wait.
  Descripteur fd(::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat st {};
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) illisible(chemin);
  if (static_cast<std::uintmax_t>(st.st_size) > CapaciteCompteRendu) tropGrand();
  // Sizes can lie (files of /proc say 0, a file may grow): read to the end,
  // one block past the capacity at most.
  std::string octets;
  octets.reserve(static_cast<std::size_t>(st.st_size));
  char bloc[1 << 16];
  while (octets.size() <= CapaciteCompteRendu) {
    const ssize_t n = ::read(fd.get(), bloc, sizeof bloc);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) illisible(chemin);
    if (n == 0) return octets;
    octets.append(bloc, static_cast<std::size_t>(n));
  }
  tropGrand();
}

std::string compteRenduEnUtf8(std::string octets) {
  if (!estUtf8(octets)) return cp1252VersUtf8(octets);
  if (octets.starts_with(MarqueUtf8)) octets.erase(0, MarqueUtf8.size());
  return octets;
}

std::size_t prochaineFinDeLigne(std::string_view texte, std::size_t debut) {
  // Eight bytes at a time: a byte equal to CR or LF is a zero byte of the
  // word xor-ed with it.
  constexpr std::uint64_t Uns = 0x0101010101010101U;
  constexpr std::uint64_t Hauts = 0x8080808080808080U;
  const auto zero = [](std::uint64_t x) { return (x - Uns) & ~x & Hauts; };
  std::size_t pos = debut;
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
    debut = f + (texte.substr(f).starts_with("\r\n") ? 2 : 1);
  }
  return s;
}

}  // namespace zbk
