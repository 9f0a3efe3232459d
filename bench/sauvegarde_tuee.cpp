// The program that bench/sauvegarde_tuee.sh kills while it saves:
//   sauvegarde_tuee sauver FICHIER DE A [nomme]   saves images DE..A in turn
//   sauvegarde_tuee lire FICHIER                  prints the image's number,
//                                                 or -1 when the file is torn
// Image k is 12092 bytes that only k gives, its number in the first ones, so
// any mix of two saves or a short file is seen.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/Ecriture.h"

namespace {

constexpr std::size_t Taille = 12092;

std::vector<unsigned char> image(long k) {
  std::vector<unsigned char> octets(Taille);
  for (std::size_t i = 0; i < Taille; ++i) octets[i] = static_cast<unsigned char>(k * 31 + i * 7);
  std::snprintf(reinterpret_cast<char*>(octets.data()), 16, "%015ld", k);
  return octets;
}

long lire(const char* nom) {
  std::ifstream f(nom, std::ios::binary);
  const std::vector<unsigned char> lu{std::istreambuf_iterator<char>(f), {}};
  if (lu.size() != Taille) return -1;
  const long k = std::strtol(std::string(lu.begin(), lu.begin() + 15).c_str(), nullptr, 10);
  return lu == image(k) ? k : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "lire") == 0) {
    std::printf("%ld\n", lire(argv[2]));
    return 0;
  }
  if ((argc != 5 && argc != 6) || std::strcmp(argv[1], "sauver") != 0) {
    std::fputs("usage: sauvegarde_tuee sauver FICHIER DE A [nomme] | lire FICHIER\n", stderr);
    return 2;
  }
  const auto genre = argc == 6 ? zbk::Temporaire::Nomme : zbk::Temporaire::Automatique;
  try {
    for (long k = std::atol(argv[3]); k <= std::atol(argv[4]); ++k) {
      const auto octets = image(k);
      zbk::ecrireFichierAtomique(argv[2], octets.data(), octets.size(), genre);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sauvegarde_tuee: %s\n", e.what());
    return 1;
  }
  return 0;
}
