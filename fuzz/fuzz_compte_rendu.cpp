// The report decoder over any bytes: the file is read back whole, the text
// is valid UTF-8, valid UTF-8 passes unchanged (less a byte-order mark),
// anything else is one character per byte, and every line ends as asked.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "formats/CompteRendu.h"
#include "support/Dossier.h"
#include "support/Invariants.h"

using namespace zbk;
using zbk::fuzz::exiger;

namespace {

std::size_t caracteres(std::string_view t) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < t.size(); pos += fuzz::sequenceUtf8(t, pos)) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider f(data, size);
  static const char* const Fins[] = {"\n", "\r\n", "\r"};
  const std::string fin = f.PickValueInArray(Fins);
  const bool fichier = f.ConsumeBool();
  std::string octets = f.ConsumeRemainingBytesAsString();
  if (fichier) {
    const std::string nom = fuzz::dossierDeTravail() + "/rapport.cr";
    fuzz::ecrire(nom, octets);
    exiger(lireCompteRendu(nom) == octets, "rapport relu différent");
  }
  const std::string texte = compteRenduEnUtf8(octets);
  exiger(fuzz::utf8Valide(texte), "rapport en UTF-8 invalide");
  const std::string_view sansBom = std::string_view(octets).starts_with("\xEF\xBB\xBF")
                                       ? std::string_view(octets).substr(3)
                                       : std::string_view(octets);
  if (fuzz::utf8Valide(octets))
    exiger(texte == sansBom, "un rapport en UTF-8 changé");
  else
    exiger(caracteres(texte) == octets.size(), "un octet Windows-1252 n'est pas un caractère");

  const std::string lignes = finsDeLigne(texte, fin);
  // Without the ends asked for, no CR or LF is left.
  std::string reste;
  for (std::size_t pos = 0; pos < lignes.size();) {
    if (lignes.compare(pos, fin.size(), fin) == 0) {
      pos += fin.size();
      reste += '|';
      continue;
    }
    reste += lignes[pos++];
  }
  exiger(reste.find_first_of("\r\n") == std::string::npos, "fin de ligne d'une autre sorte");
  return 0;
}
