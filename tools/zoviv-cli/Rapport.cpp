#include "Rapport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "Utf8.h"
#include "formats/Cp1252.h"
#include "formats/Erreurs.h"

namespace zbk::cli {

namespace {

constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";

[[noreturn]] void nePeutOuvrir(const std::string& nom) {
  throw Erreur("Ne peut ouvrir le fichier " + nom);
}

// Reads at most `limite` + 1 bytes, so that a file that grew past the
// capacity since it was measured is still refused.
std::string lireAuPlus(int fd, std::size_t limite, const std::string& nom) {
  std::string octets;
  char tampon[1 << 16];
  while (octets.size() <= limite) {
    const ssize_t n = ::read(fd, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) nePeutOuvrir(nom);
    if (n == 0) break;
    octets.append(tampon, static_cast<std::size_t>(n));
  }
  return octets;
}

// Closes the descriptor on every way out.
struct Descripteur {
  int fd;
  ~Descripteur() {
    if (fd >= 0) ::close(fd);
  }
};

[[noreturn]] void tropGrand() {
  throw Erreur("Le texte dépasse la capacité du mémo");
}

std::string lireOctets(const std::string& nom) {
  // O_NONBLOCK: a FIFO named like a report must not wait for a writer.
  const Descripteur f{::open(nom.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (f.fd < 0) nePeutOuvrir(nom);
  struct stat st {};
  if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) nePeutOuvrir(nom);
  if (static_cast<std::uintmax_t>(st.st_size) > CapaciteRapport) tropGrand();
  std::string octets = lireAuPlus(f.fd, CapaciteRapport, nom);
  if (octets.size() > CapaciteRapport) tropGrand();
  return octets;
}

}  // namespace

std::string finsDeLigneUnix(std::string_view texte) {
  std::string s;
  s.reserve(texte.size());
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (texte[i] != '\r') {
      s += texte[i];
      continue;
    }
    s += '\n';
    if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
  }
  return s;
}

std::string decoderRapport(std::string_view octets) {
  if (!estUtf8(octets)) return cp1252VersUtf8(octets);
  if (octets.starts_with(MarqueUtf8)) octets.remove_prefix(MarqueUtf8.size());
  return std::string(octets);
}

std::string lireRapport(const std::string& nom) {
  return finsDeLigneUnix(decoderRapport(lireOctets(nom)));
}

}  // namespace zbk::cli
