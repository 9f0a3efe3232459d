// Values read back from a settings file anyone may have edited: the recent
// files (one name a line here), the game master's address and the subject
// line made of a team's name. What is kept is bounded and clean.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/brut/Valeurs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zbk::valeurs;
  const std::string_view texte(reinterpret_cast<const char*>(data), size);

  std::vector<std::string> lus;
  for (std::size_t debut = 0; debut <= texte.size();) {
    const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
    lus.emplace_back(texte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  const std::size_t nombre = size % 11;
  const std::vector<std::string> gardes = recents(lus, nombre);
  if (gardes.size() > nombre) std::abort();
  auto suite = lus.begin();
  for (std::size_t i = 0; i < gardes.size(); ++i) {
    if (!nomAcceptable(gardes[i]) || gardes[i].size() > NomAuPlus) std::abort();
    if (std::find(gardes.begin(), gardes.begin() + i, gardes[i]) != gardes.begin() + i)
      std::abort();
    // In the order read.
    suite = std::find(suite, lus.end(), gardes[i]);
    if (suite == lus.end()) std::abort();
  }

  const std::string lue = adresse(std::string(texte));
  if (lue.size() > AdresseAuPlus || (!lue.empty() && lue != texte)) std::abort();

  const std::string sujet = sansControles(texte);
  if (sujet.size() > texte.size()) std::abort();
  for (std::size_t i = 0; i < sujet.size(); ++i) {
    const auto c = static_cast<unsigned char>(sujet[i]);
    const auto d = i + 1 < sujet.size() ? static_cast<unsigned char>(sujet[i + 1]) : 0;
    if (c < 0x20 || c == 0x7F || (c == 0xC2 && d >= 0x80 && d <= 0x9F)) std::abort();
  }
  return 0;
}
