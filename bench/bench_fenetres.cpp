// Building and filling the document windows, and start-up to the frame's
// first paint compared with a bare QMainWindow started the same way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPaintEvent>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/zbkprinc.h"
#include "examples/Exemple.h"
#include "formats/Chargeur.h"
#include "views/VisuaJ.h"
#include "views/visua.h"

namespace {

// Notes the first paint of the window it watches.
class Guetteur : public QObject {
 public:
  bool peint = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) peint = true;
    return false;
  }
};

// Nanoseconds from construction to the first paint of the window.
template <typename Fabrique>
double jusquAuPremierAffichage(Fabrique fabrique) {
  QElapsedTimer chrono;
  chrono.start();
  std::unique_ptr<QWidget> fenetre = fabrique();
  Guetteur g;
  fenetre->installEventFilter(&g);
  fenetre->show();
  while (!g.peint) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  const double ns = static_cast<double>(chrono.nsecsElapsed());
  fenetre->removeEventFilter(&g);
  fenetre.reset();
  QCoreApplication::processEvents();
  return ns;
}

std::string fichierEquipe() {
  const std::string nom = "/tmp/zoviv-bench-equipe.zbki";
  const auto image = zbk::octets(zbk::equipeExemple());
  zbk::ecrireFichierAtomique(nom, image.data(), image.size());
  return nom;
}

void Demarrage(benchmark::State& etat) {
  const QString equipe = QString::fromStdString(fichierEquipe());
  double nu = 0, cadre = 0;
  for (auto _ : etat) {
    nu += jusquAuPremierAffichage([] {
      auto f = std::make_unique<QMainWindow>();
      f->resize(800, 600);
      return f;
    });
    cadre += jusquAuPremierAffichage(
        [&] { return std::make_unique<zbk::Tfenzbk>(QStringList{equipe}); });
  }
  const double n = static_cast<double>(etat.iterations());
  etat.counters["QMainWindow_ms"] = nu / n / 1e6;
  etat.counters["Tfenzbk_ms"] = cadre / n / 1e6;
  etat.counters["rapport"] = cadre / nu;
}
BENCHMARK(Demarrage)->Unit(benchmark::kMillisecond)->Iterations(30);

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
