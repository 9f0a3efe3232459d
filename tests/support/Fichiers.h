// Temporary folders and files for tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <random>
#else
#include <unistd.h>
#endif

// A test whose subject is a file name's bytes that are no text (a Latin-1
// name on Linux): Windows names are UTF-16 text, so there is nothing to show
// there; the test is reported skipped with this reason.
#ifdef _WIN32
#define ZBK_NOMS_EN_OCTETS()                                                   \
  GTEST_SKIP() << "posix seulement : un nom fait d'octets qui ne sont pas du " \
                  "texte n'existe pas sous Windows (noms UTF-16)"
#else
#define ZBK_NOMS_EN_OCTETS() static_cast<void>(0)
#endif

namespace zbk::test {

// `nom` inside `dossier`, in UTF-8: the program's names are UTF-8, and on
// Windows a narrow path would be read as ANSI. Forward slashes, as Qt
// writes Windows names: the tests compare them with what the program shows.
inline std::string nomDans(const std::filesystem::path& dossier, const std::string& nom) {
#ifdef _WIN32
  const std::u8string u8 =
      (dossier / std::filesystem::path(std::u8string(nom.begin(), nom.end()))).generic_u8string();
  return std::string(u8.begin(), u8.end());
#else
  return (dossier / nom).string();
#endif
}

// A new folder under the temporary one, named at random.
inline std::filesystem::path nouveauDossier() {
#ifdef _WIN32
  // No mkdtemp: a random name, taken only when it is new.
  std::random_device hasard;
  std::filesystem::path chemin;
  do {
    chemin = std::filesystem::temp_directory_path() / ("zoviv-" + std::to_string(hasard()));
  } while (!std::filesystem::create_directory(chemin));
  return chemin;
#else
  std::string modele = (std::filesystem::temp_directory_path() / "zoviv-XXXXXX").string();
  return ::mkdtemp(modele.data());
#endif
}

// A fresh folder removed at the end of the test.
class DossierTemporaire {
 public:
  DossierTemporaire() : chemin_(nouveauDossier()) {}
  ~DossierTemporaire() {
    std::error_code ec;
    std::filesystem::remove_all(chemin_, ec);
  }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  const std::filesystem::path& chemin() const { return chemin_; }
  std::string operator/(const std::string& nom) const { return nomDans(chemin_, nom); }

 private:
  std::filesystem::path chemin_;
};

// The UTF-8 name for the streams (on Windows a narrow name is read as ANSI).
inline std::filesystem::path cheminFlux(const std::string& nom) {
#ifdef _WIN32
  return std::filesystem::path(std::u8string(nom.begin(), nom.end()));
#else
  return nom;
#endif
}

template <typename Octets>
void ecrireFichier(const std::string& nom, const Octets& octets) {
  std::ofstream f(cheminFlux(nom), std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(octets.data()),
          static_cast<std::streamsize>(octets.size()));
}

inline std::vector<unsigned char> lireFichier(const std::string& nom) {
  std::ifstream f(cheminFlux(nom), std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace zbk::test
