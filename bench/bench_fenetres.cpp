// What a user waits for and what the program keeps, timed on painted windows:
// - start-up of the program itself, from its exec until the frame's first
//   paint is finished and flushed (fin_affichage, preloaded, ends it there),
//   against the same widget tree built from plain Qt widgets and against a
//   bare QMainWindow with one menu and one label, each run as a new process,
//   in turn (the frame and the floor side by side, each first every other
//   pair, their ratio taken pair by pair); and with a team file named, until
//   its team sheet is painted;
// - opening each kind of document through its command until its window is
//   painted: the 1st and the 50th of a kind, the 49 before still open;
// - the memory that 1, 10 and 50 team sheets keep.
// Run under Xvfb with the xcb platform; elsewhere the platform is offscreen,
// and the "plateforme" line of the context says so.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Memoire.h"
#include "app/zbkprinc.h"
#include "examples/Exemple.h"
#include "formats/Ecriture.h"
#include "support/PlateformeTest.h"

namespace {

const std::string Dossier = "/tmp/zoviv-bench";
const std::string Equipe = Dossier + "/equipe.zbki";
const std::string Ordres = Dossier + "/ordres.ord";
const std::string Rapport = Dossier + "/j12.cr";
const std::string Arbre = Dossier + "/arbre.json";

template <typename T>
void ecrire(const std::string& nom, const T& record) {
  const auto image = zbk::octets(record);
  zbk::ecrireFichierAtomique(nom, image.data(), image.size());
}

void preparer() {
  std::filesystem::create_directories(Dossier);
  ecrire(Equipe, zbk::equipeExemple());
  zbk::TEquipeMatch match;
  static_cast<zbk::TEquipeIni&>(match) = zbk::equipeExemple();
  ecrire(Ordres, match);
  std::ofstream rapport(Rapport, std::ios::binary);
  for (int k = 0; k < 300; ++k)
    rapport << "Minute " << k % 90 << "\tle ballon passe de l'un a l'autre\r\n";
}

double mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Milliseconds on the clock and of processor (all the process's threads, the
// display server's excluded): on a shared machine the clock also counts the
// waits for a core.
struct Temps {
  double mur = -1;
  double cpu = -1;
};

struct Series {
  std::vector<double> mur, cpu;
  void ajouter(Temps t) {
    mur.push_back(t.mur);
    cpu.push_back(t.cpu);
  }
  bool echec() const {
    return std::any_of(mur.begin(), mur.end(), [](double d) { return d < 0; });
  }
};

double processeurMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A process run to its end, with the first paint ending it (`fin`:
// "feuille" to wait for a team sheet); negative if it failed.
Temps duree(std::vector<std::string> arguments, const char* fin = "fenetre") {
  std::vector<char*> argv;
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::string prechargement = std::string("LD_PRELOAD=") + ZBK_FIN_AFFICHAGE;
  std::string quand = std::string("ZBK_FIN=") + fin;
  std::vector<char*> env{prechargement.data(), quand.data()};
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(nullptr);
  QElapsedTimer chrono;
  chrono.start();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0) return {};
  int etat = 0;
  rusage usage{};
  wait4(pid, &etat, 0, &usage);
  const double ms = static_cast<double>(chrono.nsecsElapsed()) / 1e6;
  const auto enMs = [](timeval t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0) return {};
  return {ms, enMs(usage.ru_utime) + enMs(usage.ru_stime)};
}

// The program itself as a user starts it, in turn with the windows it is
// compared with.
void Demarrage(benchmark::State& etat) {
  const std::string cible = ZBK_PREMIER_AFFICHAGE;
  const std::string zoviv = ZBK_ZOVIV;
  if (std::system((cible + " arbre " + Arbre).c_str()) != 0) return etat.SkipWithError("arbre");
  QFile f(QString::fromStdString(Arbre));
  f.open(QIODevice::ReadOnly);
  const QJsonArray taille = QJsonDocument::fromJson(f.readAll()).object()[u"taille"].toArray();
  const std::string dimensions =
      std::to_string(taille[0].toInt()) + "x" + std::to_string(taille[1].toInt());
  Series nu, plancher, cadre, equipe;
  // Each pair's ratio, the frame against the floor run just before or after it.
  Series rapport;
  int paire = 0;
  for (auto _ : etat) {
    nu.ajouter(duree({cible, "nu", dimensions}));
    // In turn, each of the two first every other pair.
    if (paire++ % 2 == 0) {
      plancher.ajouter(duree({cible, "plancher", Arbre}));
      cadre.ajouter(duree({zoviv}));
    } else {
      cadre.ajouter(duree({zoviv}));
      plancher.ajouter(duree({cible, "plancher", Arbre}));
    }
    rapport.ajouter(
        {cadre.mur.back() / plancher.mur.back(), cadre.cpu.back() / plancher.cpu.back()});
    equipe.ajouter(duree({zoviv, Equipe}, "feuille"));
  }
  for (const auto* v : {&nu, &plancher, &cadre, &equipe})
    if (v->echec()) return etat.SkipWithError("a run failed");
  etat.counters["paires_cadre_sur_plancher"] = mediane(rapport.mur);
  etat.counters["paires_cadre_sur_plancher_min"] =
      *std::min_element(rapport.mur.begin(), rapport.mur.end());
  etat.counters["paires_cadre_sur_plancher_cpu"] = mediane(rapport.cpu);
  etat.counters["paires_cadre_sur_plancher_cpu_min"] =
      *std::min_element(rapport.cpu.begin(), rapport.cpu.end());
  etat.counters["QMainWindow_ms"] = mediane(nu.mur);
  etat.counters["plancher_ms"] = mediane(plancher.mur);
  etat.counters["cadre_ms"] = mediane(cadre.mur);
  etat.counters["cadre_equipe_ms"] = mediane(equipe.mur);
  etat.counters["cadre_sur_plancher"] = mediane(cadre.mur) / mediane(plancher.mur);
  etat.counters["cadre_sur_QMainWindow"] = mediane(cadre.mur) / mediane(nu.mur);
  etat.counters["QMainWindow_cpu_ms"] = mediane(nu.cpu);
  etat.counters["plancher_cpu_ms"] = mediane(plancher.cpu);
  etat.counters["cadre_cpu_ms"] = mediane(cadre.cpu);
  etat.counters["cadre_equipe_cpu_ms"] = mediane(equipe.cpu);
  etat.counters["cadre_sur_plancher_cpu"] = mediane(cadre.cpu) / mediane(plancher.cpu);
  etat.counters["cadre_sur_QMainWindow_cpu"] = mediane(cadre.cpu) / mediane(nu.cpu);
}
BENCHMARK(Demarrage)->Unit(benchmark::kMillisecond)->Iterations(31);

// The frame shown, its dialogs answered by script.
class Banc : public QObject {
 public:
  Banc() {
    qApp->installEventFilter(this);
    nouvelle_ = &cadre;
    cadre.show();
    while (!peinte_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The start-up processing, queued by the first paint.
    QCoreApplication::processEvents();
    nouvelle_ = nullptr;
  }
  ~Banc() override { qApp->removeEventFilter(this); }

  // Runs the command `action` choosing `fichier`, until the new window is
  // painted and flushed.
  Temps ouvrir(const char* action, const std::string& fichier) {
    plateforme.ouvertures.push_back(QString::fromStdString(fichier));
    const auto avant = cadre.zone()->subWindowList();
    const double processeur = processeurMs();
    QElapsedTimer chrono;
    chrono.start();
    cadre.findChild<QAction*>(QLatin1String(action))->trigger();
    nouvelle_ = nullptr;
    for (QMdiSubWindow* f : cadre.zone()->subWindowList())
      if (!avant.contains(f)) nouvelle_ = f;
    if (!nouvelle_) return {};
    peinte_ = false;
    while (!peinte_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QGuiApplication::sync();
    return {static_cast<double>(chrono.nsecsElapsed()) / 1e6, processeurMs() - processeur};
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && nouvelle_ && o->isWidgetType() &&
        (o == nouvelle_ || nouvelle_->isAncestorOf(static_cast<QWidget*>(o))))
      peinte_ = true;
    return false;
  }

  zbk::test::PlateformeTest plateforme;
  zbk::Tfenzbk cadre;

 private:
  QWidget* nouvelle_ = nullptr;
  bool peinte_ = false;
};

void Ouvrir(benchmark::State& etat, const char* action, const std::string& fichier) {
  Series premier, cinquantieme;
  for (auto _ : etat) {
    Banc banc;
    Series t;
    for (int k = 0; k < 50; ++k) t.ajouter(banc.ouvrir(action, fichier));
    if (t.echec()) return etat.SkipWithError("no window opened");
    premier.ajouter({t.mur.front(), t.cpu.front()});
    cinquantieme.ajouter({t.mur.back(), t.cpu.back()});
  }
  etat.counters["premier_froid_ms"] = premier.mur.front();  // the process's first
  etat.counters["premier_ms"] = mediane(premier.mur);
  etat.counters["cinquantieme_ms"] = mediane(cinquantieme.mur);
  etat.counters["rapport"] = mediane(cinquantieme.mur) / mediane(premier.mur);
  etat.counters["premier_cpu_ms"] = mediane(premier.cpu);
  etat.counters["cinquantieme_cpu_ms"] = mediane(cinquantieme.cpu);
  etat.counters["rapport_cpu"] = mediane(cinquantieme.cpu) / mediane(premier.cpu);
}
BENCHMARK_CAPTURE(Ouvrir, feuille_equipe, "OuvrirEquipeIni1", Equipe)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(Ouvrir, feuille_match, "OuvrirEquipeMatch1", Ordres)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(Ouvrir, rapport, "OuvrirCR1", Rapport)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

using zbk::bench::rssKio;

// In a process of its own, so that nothing freed before is reused: the
// frame painted, then team sheets opened one by one; prints the resident
// size each time 1, 10 and 50 are open, above the frame alone, in KiB.
int feuillesOuvertes() {
  Banc banc;
  const long debut = rssKio();
  for (int k = 1; k <= 50; ++k) {
    if (banc.ouvrir("OuvrirEquipeIni1", Equipe).mur < 0) return 1;
    if (k == 1 || k == 10 || k == 50) std::printf("%d %ld\n", k, rssKio() - debut);
  }
  return 0;
}

void Memoire(benchmark::State& etat) {
  std::vector<double> kio[51];
  for (auto _ : etat) {
    const std::string commande =
        "'" + QCoreApplication::applicationFilePath().toStdString() + "' --feuilles-ouvertes";
    FILE* sortie = ::popen(commande.c_str(), "r");
    int n = 0;
    long taille = 0;
    while (sortie && std::fscanf(sortie, "%d %ld", &n, &taille) == 2)
      kio[n].push_back(static_cast<double>(taille));
    if (!sortie || ::pclose(sortie) != 0) return etat.SkipWithError("feuilles");
  }
  for (const int n : {1, 10, 50}) {
    const std::string s = std::to_string(n);
    etat.counters["Kio_" + s + "_feuilles"] = mediane(kio[n]);
    etat.counters["Kio_par_feuille_" + s] = mediane(kio[n]) / n;
  }
  // What each sheet adds once the first has paid for what they share.
  etat.counters["Kio_par_feuille_10_a_50"] = (mediane(kio[50]) - mediane(kio[10])) / 40;
}
BENCHMARK(Memoire)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings and drafts of this run only, for this process and those it starts.
  QTemporaryDir maison;
  for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
    qputenv(variable, QFile::encodeName(maison.filePath(QString::fromLatin1(variable))));
  QApplication app(argc, argv);
  preparer();
  if (argc > 1 && std::string(argv[1]) == "--feuilles-ouvertes") return feuillesOuvertes();
  benchmark::Initialize(&argc, argv);
  benchmark::AddCustomContext("plateforme", QApplication::platformName().toStdString());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
