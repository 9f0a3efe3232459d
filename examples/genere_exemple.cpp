// Writes the example team file: genere_exemple OUT.zbki
#include <cstdio>
#include <exception>

#include "Exemple.h"
#include "formats/Chargeur.h"

int main(int argc, char* argv[]) {
  // Exactly one argument, the output path, is accepted; anything else exits with status 2, while a
  // failure to build or write the file exits with 1.
  if (argc != 2) {
    std::fputs("usage : genere_exemple FICHIER.zbki\n", stderr);
    return 2;
  }
  try {
    const auto image = zbk::octets(zbk::equipeExemple());
    zbk::ecrireFichierAtomique(argv[1], image.data(), image.size());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "genere_exemple : %s\n", e.what());
    return 1;
  }
  return 0;
}
