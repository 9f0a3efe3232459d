// One scratch folder per fuzzing process, in memory when /dev/shm exists,
// removed at exit: the targets that read files write their inputs there.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zbk::fuzz {

inline const std::string& dossierDeTravail() {
  // Never destroyed: the removal at exit still needs it.
  static const std::string& dossier = *new std::string([] {
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string modele = std::string(base) + "/zoviv-fuzz-XXXXXX";
    if (!::mkdtemp(modele.data())) std::abort();
    std::atexit([] {
      std::error_code e;
      std::filesystem::remove_all(dossierDeTravail(), e);
    });
    return modele;
  }());
  return dossier;
}

// Empties the folder between two inputs.
inline void viderDossier() {
  std::error_code e;
  for (const auto& entree : std::filesystem::directory_iterator(dossierDeTravail(), e))
    std::filesystem::remove_all(entree.path(), e);
}

inline void ecrire(const std::string& nom, const std::string& octets) {
  std::ofstream(nom, std::ios::binary | std::ios::trunc)
      .write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

// A file name of the fuzzer's bytes: anything but "/" and NUL, never "." or
// "..", with `numero` first so that two names differ.
inline std::string nomDeFichier(const std::string& octets, int numero, const std::string& fin) {
  std::string nom = std::to_string(numero);
  for (char c : octets.substr(0, 120)) nom += (c == '/' || c == '\0') ? '_' : c;
  return dossierDeTravail() + "/" + nom + fin;
}

}  // namespace zbk::fuzz
