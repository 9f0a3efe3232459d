// The record readers and the name classification over any input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/Chargeur.h"
#include "formats/Records.h"

namespace {

// Repeats the input cyclically to fill N bytes: input AB with N 5 gives ABABA. An empty input
// leaves all zeros.
template <std::size_t N>
std::array<std::uint8_t, N> image(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, N> o{};
  for (std::size_t i = 0; i < N && size > 0; ++i) o[i] = data[i % size];
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto ini = image<zbk::TEquipeIni::Taille>(data, size);
  // Reading a record and writing it back must give every byte again, whatever the bytes hold.
  if (zbk::octets(zbk::lireEquipeIni(ini)) != ini) std::abort();
  const auto match = image<zbk::TEquipeMatch::Taille>(data, size);
  const zbk::TEquipeMatch e = zbk::lireEquipeMatch(match);
  if (zbk::octets(e) != match) std::abort();
  for (int i = 1; i <= zbk::NbEmplacements; ++i)
    (void)zbk::ligneDuCode(e.emplacement(i).Pos.texte());

  std::string nom(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 300));
  (void)zbk::genreDuNom(nom);
  std::string court = nom;
  // Stripping the path in place may only shorten the name.
  zbk::NomSansChemin(court);
  if (court.size() > nom.size()) std::abort();
  (void)zbk::NomAffiche(nom);
  return 0;
}
