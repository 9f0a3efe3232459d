// The interface thread's blocked time per accepted footballer: the entry as
// the frame opens it (with the keeper of its draft), against the same entry
// without a draft, in one process, the two sides in turn, pair after pair.
// A footballer is accepted by his place typed and his row given to the entry
// (what a double-click on the sheet does), then "Suivant": both changes write
// the draft. Timed: the wall clock of those two calls on the interface thread,
// where the draft is asked for; not timed: the typing, the paints, and the
// wait for the drafts' writer between footballers (a manager is slower than
// the disk). Prints each side's median per footballer, the difference and the
// ratio pair by pair (minimum and median).
//
//   bench_saisie [PAIRES]      21 pairs by default
#include <time.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/SuiteOrdres.h"
#include "entry/SuiviBrouillon.h"
#include "entry/saisieJ.h"
#include "examples/Exemple.h"
#include "formats/Chargeur.h"
#include "platform/Brouillons.h"
#include "platform/Documents.h"
#include "platform/NomSysteme.h"
#include "support/Fichiers.h"
#include "support/PlateformeTest.h"

namespace {

using zbk::TSaisieMatch;

double horlogeMs(clockid_t horloge = CLOCK_MONOTONIC) {
  timespec t{};
  clock_gettime(horloge, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A home line-up of the example team: its rows and places.
const std::pair<int, const char*> Onze[] = {{1, "GB"}, {16, "LB"}, {3, "DF"}, {4, "DF"},
                                            {5, "DF"}, {6, "MT"},  {7, "MT"}, {8, "MT"},
                                            {9, "AV"}, {10, "AV"}, {11, "AV"}};

class Banc {
 public:
  Banc() {
    equipe_ = zbk::equipeExemple();
    zbk::test::ecrireFichier(cheminEquipe_, zbk::octets(equipe_));
    zone_.resize(1000, 700);
    zone_.show();
  }

  struct Temps {
    std::vector<double> mur, fil;  // the clock; the interface thread's processor time
  };

  // Milliseconds the interface thread spent on each footballer accepted.
  Temps saisir(bool brouillon) {
    auto* feuille = new QWidget;
    zbk::ajouterDocument(zone_, feuille, false);
    const QString equipe = zbk::nomDepuisSysteme(QByteArray::fromStdString(cheminEquipe_));
    auto* saisie = new TSaisieMatch(equipe_, equipe, feuille);
    zbk::ajouterDocument(zone_, saisie, false);
    if (brouillon) (new zbk::SuiviBrouillon(*saisie, equipe))->proposerReprise();
    zbk::brancherSuiteOrdres(zone_, *saisie);
    QCoreApplication::processEvents();
    cliquer(*saisie, "BoutonDom");
    cliquer(*saisie, "BoutonHJNon");
    Temps ms;
    for (const auto& [rang, place] : Onze) {
      positionner(*saisie, QString::fromLatin1(place));
      zbk::brouillons::attendre();
      QCoreApplication::processEvents();
      const double debut = horlogeMs(), debutFil = horlogeMs(CLOCK_THREAD_CPUTIME_ID);
      saisie->Stockage(equipe_.emplacement(rang));
      if (rang != Onze[std::size(Onze) - 1].first) cliquer(*saisie, "JSuivant");
      ms.mur.push_back(horlogeMs() - debut);
      ms.fil.push_back(horlogeMs(CLOCK_THREAD_CPUTIME_ID) - debutFil);
    }
    // Over on purpose: the entry and its draft go.
    if (saisie->aDuTravail()) plateforme_.reponses.push_back(zbk::mrOui);
    zbk::fermerDocument(saisie);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    zbk::brouillons::attendre();
    plateforme_.questions.clear();
    return ms;
  }

 private:
  static void cliquer(TSaisieMatch& s, const char* nom) {
    if (auto* b = s.findChild<QAbstractButton*>(QString::fromLatin1(nom))) b->click();
  }
  static void positionner(TSaisieMatch& s, const QString& code) {
    auto* boite = s.findChild<QComboBox*>(QStringLiteral("BoitePosition"));
    if (!boite) return;
    boite->lineEdit()->selectAll();
    QTest::keyClick(boite->lineEdit(), Qt::Key_Delete);
    for (const QChar c : code)
      QTest::sendKeyEvent(QTest::Click, boite->lineEdit(), Qt::Key_unknown, c, {});
  }

  zbk::test::PlateformeTest plateforme_;
  zbk::test::DossierTemporaire equipes_;
  std::string cheminEquipe_ = equipes_ / "zoviv.zbki";
  zbk::TEquipeIni equipe_;
  QMdiArea zone_;
};

double mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double minimum(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

int coureur(int paires) {
  Banc banc;
  banc.saisir(true);  // the first entry pays for what all share
  banc.saisir(false);
  std::vector<double> avec, sans, ecart, rapport, pire, avecFil, sansFil, ecartFil;
  for (int p = 0; p < paires; ++p) {
    Banc::Temps a, s;
    // In turn, each side first every other pair.
    if (p % 2 == 0) {
      a = banc.saisir(true);
      s = banc.saisir(false);
    } else {
      s = banc.saisir(false);
      a = banc.saisir(true);
    }
    avec.push_back(mediane(a.mur));
    sans.push_back(mediane(s.mur));
    ecart.push_back(avec.back() - sans.back());
    rapport.push_back(avec.back() / sans.back());
    pire.push_back(*std::max_element(a.mur.begin(), a.mur.end()));
    avecFil.push_back(mediane(a.fil));
    sansFil.push_back(mediane(s.fil));
    ecartFil.push_back(avecFil.back() - sansFil.back());
  }
  std::printf(
      "%d pairs, %s platform; interface thread, ms per accepted footballer "
      "(median of the 11 in an entry, then of the pairs)\n",
      paires, qPrintable(QGuiApplication::platformName()));
  std::printf("with its draft     %8.3f   (worst footballer of an entry, median %.3f)\n",
              mediane(avec), mediane(pire));
  std::printf("without a draft    %8.3f\n", mediane(sans));
  std::printf("difference         %8.3f   (min %.3f)   target <= 0.2\n", mediane(ecart),
              minimum(ecart));
  std::printf("ratio              %8.2f   (min %.2f)\n", mediane(rapport), minimum(rapport));
  std::printf(
      "processor time of the interface thread: with %.3f, without %.3f, difference "
      "%.3f (min %.3f)\n",
      mediane(avecFil), mediane(sansFil), mediane(ecartFil), minimum(ecartFil));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Drafts and settings of this run only, on the disk of the current folder's
  // file system (the drafts' fsyncs are what is compared).
  QTemporaryDir maison(QStringLiteral("zoviv-bench-saisie-XXXXXX"));
  for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
    qputenv(variable, QFile::encodeName(maison.filePath(QString::fromLatin1(variable))));
  QApplication app(argc, argv);
  return coureur(argc > 1 ? std::atoi(argv[1]) : 21);
}
