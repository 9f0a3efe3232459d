// Building and filling the document windows, and start-up to the frame's
// first paint compared with a bare QMainWindow started the same way.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <cstdio>
#include <string>
#include <vector>

#include "app/zbkprinc.h"
#include "examples/Exemple.h"
#include "formats/Chargeur.h"
#include "views/VisuaJ.h"
#include "views/visua.h"

namespace {

std::string fichierEquipe() {
  const std::string nom = "/tmp/zoviv-bench-equipe.zbki";
  const auto image = zbk::octets(zbk::equipeExemple());
  zbk::ecrireFichierAtomique(nom, image.data(), image.size());
  return nom;
}

// Wall-clock nanoseconds of a process run to its end.
double duree(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  QElapsedTimer chrono;
  chrono.start();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int etat = 0;
  waitpid(pid, &etat, 0);
  return static_cast<double>(chrono.nsecsElapsed());
}

// From process start to the first paint: the frame with a team file named,
// against a bare QMainWindow started the same way, alternately.
void Demarrage(benchmark::State& etat) {
  const std::string cible = ZBK_PREMIER_AFFICHAGE;
  const std::string equipe = fichierEquipe();
  double nu = 0, menu = 0, cadre = 0;
  for (auto _ : etat) {
    nu += duree({cible, "nu"});
    menu += duree({cible, "menu"});
    cadre += duree({cible, "cadre", equipe});
  }
  const double n = static_cast<double>(etat.iterations());
  etat.counters["QMainWindow_ms"] = nu / n / 1e6;
  etat.counters["avec_menu_ms"] = menu / n / 1e6;
  etat.counters["Tfenzbk_ms"] = cadre / n / 1e6;
  etat.counters["rapport"] = cadre / nu;
  etat.counters["rapport_menu"] = cadre / menu;
}
BENCHMARK(Demarrage)->Unit(benchmark::kMillisecond)->Iterations(20);

void FeuilleEquipe(benchmark::State& etat) {
  const zbk::TEquipeIni equipe = zbk::equipeExemple();
  for (auto _ : etat) {
    zbk::TVisualisation feuille;
    feuille.Affiche(equipe);
    benchmark::DoNotOptimize(&feuille);
  }
}
BENCHMARK(FeuilleEquipe)->Unit(benchmark::kMillisecond);

void FeuilleMatch(benchmark::State& etat) {
  zbk::TEquipeMatch match;
  static_cast<zbk::TEquipeIni&>(match) = zbk::equipeExemple();
  for (auto _ : etat) {
    zbk::TVisuaJournee feuille;
    feuille.Affiche(match);
    benchmark::DoNotOptimize(&feuille);
  }
}
BENCHMARK(FeuilleMatch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
