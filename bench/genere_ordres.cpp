// Writes N orders files for the zoviv-cli benchmark: the example team's valid
// orders, one file in ten with a fault, so that the check has both to report.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "cli/Ordres.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: genere_ordres DOSSIER NOMBRE\n";
    return 2;
  }
  const std::filesystem::path dossier = argv[1];
  const int nombre = std::atoi(argv[2]);
  const zbk::TEquipeMatch valides = zbk::test::ordresValides();
  zbk::TEquipeMatch fautives = valides;
  fautives.emplacement(1).Pos.fixer("DF");
  const auto imageValide = zbk::octets(valides), imageFautive = zbk::octets(fautives);
  for (int i = 0; i < nombre; ++i) {
    const auto& image = i % 10 == 9 ? imageFautive : imageValide;
    char nom[32];
    std::snprintf(nom, sizeof nom, "o%05d.ord", i);
    std::ofstream f(dossier / nom, std::ios::binary);
    f.write(reinterpret_cast<const char*>(image.data()),
            static_cast<std::streamsize>(image.size()));
    if (!f) return 1;
  }
  return 0;
}
