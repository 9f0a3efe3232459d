// The k-th team sheet: opened by its command (the open dialog answered by
// script) until its window is painted, the k - 1 before still open, against
// a floor frame where each open adds one window holding one painted grid of
// the sheet's size, titled and maximised the same way. Each side runs in a
// process of its own, the two in turn, pair after pair; prints the processor
// time of the 1st, 50th and 200th open of each side (the 50th and 200th as
// the mean of the five opens that end there), their ratios pair by pair
// (minimum and median), and the memory each sheet keeps over 50.
//
//   bench_feuilles [PAIRES]          the runner (21 pairs by default)
//   bench_feuilles zoviv|plancher N  one side, one line "k ms KiB" per open
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Memoire.h"
#include "app/zbkprinc.h"
#include "examples/Exemple.h"
#include "formats/Ecriture.h"
#include "support/PlateformeTest.h"

namespace {

constexpr int Feuilles = 200;
constexpr std::array<int, 3> Rangs{1, 50, 200};
constexpr int Fenetre = 5;  // opens averaged for the 50th and the 200th

const std::string Equipe = "/tmp/zoviv-bench-feuilles/equipe.zbki";

double processeurMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

using zbk::bench::rssKio;

// Runs the event loop until a widget inside `fenetre` has been painted.
class AttentePeinture : public QObject {
 public:
  AttentePeinture() { qApp->installEventFilter(this); }
  ~AttentePeinture() override { qApp->removeEventFilter(this); }
  void attendre(QWidget* fenetre) {
    fenetre_ = fenetre;
    peinte_ = false;
    while (!peinte_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QGuiApplication::sync();
    fenetre_ = nullptr;
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint && fenetre_ && o->isWidgetType() &&
        (o == fenetre_ || fenetre_->isAncestorOf(static_cast<QWidget*>(o))))
      peinte_ = true;
    return false;
  }

 private:
  QWidget* fenetre_ = nullptr;
  bool peinte_ = false;
};

// The floor's document: the sheet's 19 rows of 13 columns, painted.
class GrillePeinte : public QWidget {
 public:
  GrillePeinte() { setFixedSize(558, 470); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
    for (int r = 0; r < 19; ++r)
      for (int c = 0; c < 13; ++c)
        p.drawText(QRect(13 + 42 * c, 127 + 15 * r, 42, 15), Qt::AlignLeft,
                   c == 1 ? QStringLiteral("Jean-Pierre") : QString::number(r + c));
  }
};

// Prints one line per open: its rank, its processor time and the resident
// size once it is painted.
int mesurer(const std::function<QWidget*()>& ouvrir, int n) {
  AttentePeinture attente;
  const long debut = rssKio();
  for (int k = 1; k <= n; ++k) {
    const double avant = processeurMs();
    QWidget* fenetre = ouvrir();
    if (!fenetre) return 1;
    attente.attendre(fenetre);
    std::printf("%d %.4f %ld\n", k, processeurMs() - avant, rssKio() - debut);
  }
  return 0;
}

int cote(const char* nom, int n) {
  if (std::strcmp(nom, "zoviv") == 0) {
    zbk::test::PlateformeTest plateforme;
    zbk::Tfenzbk cadre;
    AttentePeinture attente;
    cadre.show();
    attente.attendre(&cadre);
    QCoreApplication::processEvents();
    QAction* ouvrir = cadre.findChild<QAction*>(QStringLiteral("OuvrirEquipeIni1"));
    return mesurer(
        [&]() -> QWidget* {
          plateforme.ouvertures.push_back(QString::fromStdString(Equipe));
          const auto avant = cadre.zone()->subWindowList();
          ouvrir->trigger();
          for (QMdiSubWindow* f : cadre.zone()->subWindowList())
            if (!avant.contains(f)) return f;
          return nullptr;
        },
        n);
  }
  QMainWindow cadre;
  cadre.menuBar()->addMenu(QStringLiteral("&Fichier"));
  auto* zone = new QMdiArea;
  cadre.setCentralWidget(zone);
  cadre.resize(1310, 720);
  AttentePeinture attente;
  cadre.show();
  attente.attendre(&cadre);
  QCoreApplication::processEvents();
  return mesurer(
      [&]() -> QWidget* {
        auto* grille = new GrillePeinte;
        grille->setWindowTitle(QStringLiteral("Visualisation [equipe.zbki]"));
        grille->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow* fenetre = zone->addSubWindow(grille);
        fenetre->showMaximized();
        return fenetre;
      },
      n);
}

struct Mesure {
  std::vector<double> ms;  // by rank, from 1
  std::vector<long> kio;
  double au(int k) const {
    if (k == 1) return ms[1];
    double s = 0;
    for (int i = k - Fenetre + 1; i <= k; ++i) s += ms[static_cast<std::size_t>(i)];
    return s / Fenetre;
  }
};

bool lancer(const char* moi, const char* nom, Mesure& m) {
  const std::string n = std::to_string(Feuilles);
  std::vector<std::string> arguments{moi, nom, n};
  std::string commande;
  for (const auto& a : arguments) commande += "'" + a + "' ";
  FILE* sortie = ::popen(commande.c_str(), "r");
  if (!sortie) return false;
  m.ms.assign(Feuilles + 1, 0);
  m.kio.assign(Feuilles + 1, 0);
  int k = 0;
  double ms = 0;
  long kio = 0;
  int lues = 0;
  while (std::fscanf(sortie, "%d %lf %ld", &k, &ms, &kio) == 3 && k >= 1 && k <= Feuilles) {
    m.ms[static_cast<std::size_t>(k)] = ms;
    m.kio[static_cast<std::size_t>(k)] = kio;
    ++lues;
  }
  return ::pclose(sortie) == 0 && lues == Feuilles;
}

double mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double minimum(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

int coureur(const char* moi, int paires) {
  std::vector<Mesure> zoviv, plancher;
  for (int p = 0; p < paires; ++p) {
    Mesure z, f;
    // In turn, each side first every other pair.
    const bool ok = p % 2 == 0 ? lancer(moi, "zoviv", z) && lancer(moi, "plancher", f)
                               : lancer(moi, "plancher", f) && lancer(moi, "zoviv", z);
    if (!ok) {
      std::fprintf(stderr, "a run failed\n");
      return 1;
    }
    zoviv.push_back(z);
    plancher.push_back(f);
  }
  std::printf("%d pairs, %s platform; processor ms per open (median of pairs)\n", paires,
              qPrintable(QGuiApplication::platformName()));
  std::printf("%-6s %10s %10s %12s %12s %14s\n", "k", "zoviv", "floor", "zoviv/floor", "(min)",
              "k-th/1st zoviv");
  for (const int k : Rangs) {
    std::vector<double> z, f, rapport, croissance;
    for (int p = 0; p < paires; ++p) {
      z.push_back(zoviv[static_cast<std::size_t>(p)].au(k));
      f.push_back(plancher[static_cast<std::size_t>(p)].au(k));
      rapport.push_back(z.back() / f.back());
      croissance.push_back(z.back() / zoviv[static_cast<std::size_t>(p)].au(1));
    }
    std::printf("%-6d %10.3f %10.3f %12.2f %12.2f %9.2f (min %.2f)\n", k, mediane(z), mediane(f),
                mediane(rapport), minimum(rapport), mediane(croissance), minimum(croissance));
  }
  std::vector<double> parFeuille, plancherParFeuille;
  for (int p = 0; p < paires; ++p) {
    parFeuille.push_back(static_cast<double>(zoviv[static_cast<std::size_t>(p)].kio[50]) / 50);
    plancherParFeuille.push_back(
        static_cast<double>(plancher[static_cast<std::size_t>(p)].kio[50]) / 50);
  }
  std::printf("memory kept over 50 sheets: %.1f KiB a sheet (floor %.1f KiB a window)\n",
              mediane(parFeuille), mediane(plancherParFeuille));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings of this run only, for this process and those it starts.
  QTemporaryDir maison;
  if (qEnvironmentVariableIsEmpty("ZBK_BANC_MAISON")) {
    qputenv("ZBK_BANC_MAISON", "1");
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
      qputenv(variable, QFile::encodeName(maison.filePath(QString::fromLatin1(variable))));
  }
  QApplication app(argc, argv);
  if (argc == 3) return cote(argv[1], std::atoi(argv[2]));
  std::filesystem::create_directories(std::filesystem::path(Equipe).parent_path());
  const auto image = zbk::octets(zbk::equipeExemple());
  zbk::ecrireFichierAtomique(Equipe, image.data(), image.size());
  const std::string moi = QCoreApplication::applicationFilePath().toStdString();
  return coureur(moi.c_str(), argc > 1 ? std::atoi(argv[1]) : 21);
}
