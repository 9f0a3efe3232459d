// Finding a word in the largest report a window takes (16 MiB): each search
// as the manager types (the folded copy already made), and the first one,
// which also folds the text. A search answers in under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <fstream>
#include <string>

#include "views/BarreRecherche.h"
#include "views/CRLect.h"
#include "views/Chercheur.h"

namespace {

const std::string Rapport = "/tmp/zoviv-bench-recherche.cr";

// Lines of a match report, with accents, up to the capacity.
std::string rapport() {
  static const char* const Lignes[] = {
      "Minute %d\tBr\xC3\xA9val d\xC3\xA9gage loin devant, Rouquette reprend de la t\xC3\xAAte.",
      "Minute %d\tCastagn\xC3\xA8"
      "de tacle, l'arbitre laisse jouer ; Laurençon h\xC3\xA9site.",
      "Minute %d\tCharrier frappe du gauche : le gardien repousse en corner !",
  };
  std::string s;
  s.reserve(zbk::TCR::Capacite);
  char ligne[200];
  for (int k = 0;; ++k) {
    const int n = std::snprintf(ligne, sizeof ligne, Lignes[k % 3], k % 90);
    if (s.size() + std::size_t(n) + 2 > zbk::TCR::Capacite) break;
    s.append(ligne, std::size_t(n)).append("\r\n");
  }
  return s;
}

std::u16string texte16() {
  const QString t = QString::fromStdString(rapport());
  return std::u16string(reinterpret_cast<const char16_t*>(t.utf16()), std::size_t(t.size()));
}

const std::u16string& texte() {
  static const std::u16string t = texte16();
  return t;
}

void Indexer(benchmark::State& etat) {
  zbk::vues::Chercheur c(zbk::vues::pliageSansCasseNiAccents());
  for (auto _ : etat) c.indexer(texte());
}
BENCHMARK(Indexer)->Unit(benchmark::kMillisecond);

// One search as typed: a rare name, a frequent word, one letter.
void Trouver(benchmark::State& etat, const char16_t* motif) {
  zbk::vues::Chercheur c(zbk::vues::pliageSansCasseNiAccents());
  c.indexer(texte());
  std::size_t n = 0;
  for (auto _ : etat) n = c.trouver(motif).size();
  etat.counters["trouvees"] = double(n);
}
BENCHMARK_CAPTURE(Trouver, nom_CASTAGNEDE, u"CASTAGNEDE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trouver, mot_arbitre, u"l'arbitre")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trouver, lettre_e, u"e")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Trouver, absent, u"penalty")->Unit(benchmark::kMillisecond);

// Through the window: a word typed in the find bar of the loaded report,
// from the keystroke to the occurrence shown and the count written.
void FenetreTaper(benchmark::State& etat) {
  std::ofstream(Rapport, std::ios::binary | std::ios::trunc) << rapport();
  zbk::TCR fenetre;
  fenetre.Charge(QString::fromStdString(Rapport));
  fenetre.resize(700, 500);
  fenetre.show();
  fenetre.barreRecherche()->ouvrir();
  auto* champ = fenetre.findChild<QLineEdit*>(QStringLiteral("Recherche"));
  champ->setText(QStringLiteral("x"));  // the text folded once
  bool alterne = false;
  for (auto _ : etat) {
    champ->setText((alterne = !alterne) ? QStringLiteral("castagnede")
                                        : QStringLiteral("charrier"));
    QCoreApplication::processEvents();
  }
  etat.counters["trouvees"] = double(fenetre.barreRecherche()->trouvees().size());
}
BENCHMARK(FenetreTaper)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::remove(Rapport.c_str());
  return 0;
}
