// Loading each kind of record from disk.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "formats/Chargeur.h"

namespace {

// Writes taille bytes cycling through 0 to 250 to a file under /tmp and returns its path; only the
// file's size matches the record it stands for.
std::string fichierTemporaire(const char* suffixe, std::size_t taille) {
  std::string nom = std::string("/tmp/zoviv-bench") + suffixe;
  std::FILE* f = std::fopen(nom.c_str(), "wb");
  for (std::size_t i = 0; i < taille; ++i) std::fputc(static_cast<int>(i % 251), f);
  std::fclose(f);
  return nom;
}

void ChargeEquipeIni(benchmark::State& etat) {
  const std::string nom = fichierTemporaire(".zbki", zbk::TEquipeIni::Taille);
  zbk::TEquipeIni ini;
  zbk::TEquipeMatch match;
  zbk::Genre genre = zbk::Genre::Aucun;
  // The same ini, match and genre are reused on every iteration; DoNotOptimize keeps each call's
  // result.
  for (auto _ : etat) benchmark::DoNotOptimize(zbk::ChargeDocument(nom, ini, match, genre));
  // The file is removed only after the timed loop ends.
  std::remove(nom.c_str());
}
BENCHMARK(ChargeEquipeIni)->Unit(benchmark::kMicrosecond);

// Same as above with a file the size of TEquipeMatch and the ".ord" suffix.
void ChargeEquipeMatch(benchmark::State& etat) {
  const std::string nom = fichierTemporaire(".ord", zbk::TEquipeMatch::Taille);
  zbk::TEquipeIni ini;
  zbk::TEquipeMatch match;
  zbk::Genre genre = zbk::Genre::Aucun;
  for (auto _ : etat) benchmark::DoNotOptimize(zbk::ChargeDocument(nom, ini, match, genre));
  std::remove(nom.c_str());
}
BENCHMARK(ChargeEquipeMatch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
