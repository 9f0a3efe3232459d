// The report view with the largest report it takes (16 MiB on one line) and
// with an everyday one: opening until painted, resizing until repainted, the
// processor used while it sits idle, and the memory it keeps.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "views/CRLect.h"

namespace {

const std::string UneLigne = "/tmp/zoviv-bench-une-ligne.cr";
const std::string Ordinaire = "/tmp/zoviv-bench-ordinaire.cr";

void ecrire(const std::string& nom, const std::string& octets) {
  std::ofstream(nom, std::ios::binary | std::ios::trunc) << octets;
}

// Words of every length, spaces between: a report without its line ends.
std::string mots(std::size_t taille) {
  std::string s;
  s.reserve(taille);
  for (std::size_t k = 0; s.size() < taille; ++k) {
    s.append(1 + k % 11, static_cast<char>('a' + k % 26));
    s += ' ';
  }
  s.resize(taille);
  return s;
}

void preparer() {
  ecrire(UneLigne, mots(zbk::TCR::Capacite));
  std::string texte;
  for (int k = 0; k < 400; ++k)
    texte += "Minute " + std::to_string(k % 90) + "\t" + mots(70) + "\r\n";
  ecrire(Ordinaire, texte);
}

long kio(const char* champ) {
  std::ifstream f("/proc/self/status");
  std::string ligne;
  const std::string debut = std::string(champ) + ":";
  while (std::getline(f, ligne))
    if (ligne.rfind(debut, 0) == 0) return std::stol(ligne.substr(debut.size()));
  return 0;
}

// The peak resident size starts again from the current one.
void oublierPic() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

double processeurNs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Lets the event loop run until the text area has been painted once more.
class Peinture : public QObject {
 public:
  explicit Peinture(QWidget* cible) : cible(cible) { cible->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) peinte = true;
    return false;
  }
  void attendre() {
    peinte = false;
    while (!peinte) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The paint is flushed to the window in the same pass.
    QCoreApplication::processEvents();
  }

 private:
  QWidget* cible;
  bool peinte = false;
};

QWidget* zone(zbk::TCR& fenetre) {
  return fenetre.findChild<QPlainTextEdit*>(QStringLiteral("Memo"))->viewport();
}

void attendreSansRien(int ms) {
  QTimer::singleShot(ms, qApp, [] { QCoreApplication::exit(); });
  QCoreApplication::exec();
}

// Opening and showing until painted; memory at its peak and kept, as a
// multiple of the file, once fonts and windowing have been set up by a
// window opened before.
void Ouvrir(benchmark::State& etat, const std::string& nom) {
  const double taille = static_cast<double>(std::ifstream(nom, std::ios::ate).tellg());
  {
    zbk::TCR avant;
    Peinture peinture(zone(avant));
    avant.show();
    avant.Charge(QString::fromStdString(Ordinaire));
    peinture.attendre();
  }
  double pic = 0, garde = 0;
  std::unique_ptr<zbk::TCR> fenetre;
  for (auto _ : etat) {
    etat.PauseTiming();  // closing the one before is not timed
    fenetre.reset();
    QCoreApplication::processEvents();
    const long avant = kio("VmRSS");
    oublierPic();
    etat.ResumeTiming();
    fenetre = std::make_unique<zbk::TCR>();
    Peinture peinture(zone(*fenetre));
    fenetre->show();
    fenetre->Charge(QString::fromStdString(nom));
    peinture.attendre();
    pic = std::max(pic, static_cast<double>(kio("VmHWM") - avant) * 1024 / taille);
    garde = std::max(garde, static_cast<double>(kio("VmRSS") - avant) * 1024 / taille);
  }
  if (taille < (1 << 20)) return;  // the window itself would dwarf a small file
  etat.counters["pic_x_fichier"] = pic;
  etat.counters["garde_x_fichier"] = garde;
}
BENCHMARK_CAPTURE(Ouvrir, seize_Mio_une_ligne, UneLigne)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(Ouvrir, ordinaire_400_lignes, Ordinaire)->Unit(benchmark::kMillisecond);

// The 16 MiB one-line report against its floor, in turn, pair after pair:
// a plain QPlainTextEdit given the same bytes read from the file, decoded
// and cut into lines of 4,096 bytes, shown until painted. Processor time of
// each; the ratio pair by pair (minimum and median).
double ouvrirPlancher(const std::string& nom) {
  const double debut = processeurNs();
  QPlainTextEdit memo;
  Peinture peinture(memo.viewport());
  memo.show();
  std::ifstream f(nom, std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::string lignes;
  lignes.reserve(octets.size() + octets.size() / 4096 + 1);
  for (std::size_t pos = 0; pos < octets.size(); pos += 4096) {
    if (pos > 0) lignes += '\n';
    lignes.append(octets, pos, 4096);
  }
  memo.setPlainText(QString::fromUtf8(lignes));
  peinture.attendre();
  return (processeurNs() - debut) / 1e6;
}

double ouvrirRapport(const std::string& nom) {
  const double debut = processeurNs();
  zbk::TCR fenetre;
  Peinture peinture(zone(fenetre));
  fenetre.show();
  fenetre.Charge(QString::fromStdString(nom));
  peinture.attendre();
  return (processeurNs() - debut) / 1e6;
}

void ContrePlancher(benchmark::State& etat) {
  std::vector<double> rapport, plancher, rapports;
  for (auto _ : etat) {
    // Each side first every other pair.
    const bool rapportDabord = rapports.size() % 2 == 0;
    const double a = rapportDabord ? ouvrirRapport(UneLigne) : ouvrirPlancher(UneLigne);
    const double b = rapportDabord ? ouvrirPlancher(UneLigne) : ouvrirRapport(UneLigne);
    rapport.push_back(rapportDabord ? a : b);
    plancher.push_back(rapportDabord ? b : a);
    rapports.push_back(rapport.back() / plancher.back());
  }
  const auto mediane = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  etat.counters["rapport_cpu_ms"] = mediane(rapport);
  etat.counters["plancher_cpu_ms"] = mediane(plancher);
  etat.counters["rapport_sur_plancher"] = mediane(rapports);
  etat.counters["rapport_sur_plancher_min"] = *std::min_element(rapports.begin(), rapports.end());
}
BENCHMARK(ContrePlancher)->Unit(benchmark::kMillisecond)->Iterations(21);

// One resize until repainted, through widths narrow and wide; the longest
// wait is what a user feels.
void Redimensionner(benchmark::State& etat, const std::string& nom) {
  zbk::TCR fenetre;
  Peinture peinture(zone(fenetre));
  fenetre.show();
  fenetre.Charge(QString::fromStdString(nom));
  peinture.attendre();
  const int largeurs[] = {320, 900, 640, 1180, 480, 760};
  double pire = 0;
  int k = 0;
  for (auto _ : etat) {
    QElapsedTimer chrono;
    chrono.start();
    fenetre.resize(largeurs[k % 6], 300 + 97 * (k % 5));
    ++k;
    peinture.attendre();
    pire = std::max(pire, static_cast<double>(chrono.nsecsElapsed()) / 1e6);
  }
  etat.counters["pire_ms"] = pire;
}
BENCHMARK_CAPTURE(Redimensionner, seize_Mio_une_ligne, UneLigne)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(Redimensionner, ordinaire_400_lignes, Ordinaire)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

// The processor used by the whole program in one second of an open report
// left alone.
void Repos(benchmark::State& etat, const std::string& nom) {
  zbk::TCR fenetre;
  Peinture peinture(zone(fenetre));
  fenetre.show();
  fenetre.Charge(QString::fromStdString(nom));
  peinture.attendre();
  attendreSansRien(200);
  double cpu = 0;
  for (auto _ : etat) {
    const double debut = processeurNs();
    attendreSansRien(1000);
    cpu += processeurNs() - debut;
  }
  etat.counters["cpu_ms_par_s"] = cpu / static_cast<double>(etat.iterations()) / 1e6;
}
BENCHMARK_CAPTURE(Repos, seize_Mio_une_ligne, UneLigne)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  preparer();
  benchmark::Initialize(&argc, argv);
  benchmark::AddCustomContext("plateforme", QApplication::platformName().toStdString());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
