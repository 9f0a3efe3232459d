// The real launcher on Linux: the program found on PATH, run by QProcess.
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <memory>
#include <utility>
#include <vector>

#include <unistd.h>

#include "Courriel.h"
#include "NomSysteme.h"

namespace zbk {

namespace {

// The program and its arguments as the bytes the system gave: QProcess
// would turn those of a Latin-1 name into '?', and the mail program would
// not find the file to attach.
struct LigneSysteme {
  std::vector<QByteArray> octets;
  std::vector<char*> argv;
  LigneSysteme(const QString& programme, const QStringList& arguments) {
    octets.push_back(nomVersSysteme(programme));
    for (const QString& a : arguments) octets.push_back(nomVersSysteme(a));
    for (QByteArray& o : octets) argv.push_back(o.data());
    argv.push_back(nullptr);
  }
};

class LanceurProcessus : public Lanceur {
 public:
  void lancer(const QString& programme, const QStringList& arguments,
              std::function<void(const FinLancement&)> fin) override {
    const QString chemin = QStandardPaths::findExecutable(programme);
    if (chemin.isEmpty()) {
      fin(QCoreApplication::translate("zbk::Courriel", "le programme %1 est introuvable")
              .arg(programme));
      return;
    }
    // No parent, and never deleted while it runs: a frame closing must not
    // kill the mail program it started.
    auto* processus = new QProcess;
    auto appel = std::make_shared<std::function<void(const FinLancement&)>>(std::move(fin));
    const auto terminer = [processus, appel](const QString& echec) {
      if (!*appel) return;
      const auto f = std::exchange(*appel, nullptr);
      processus->deleteLater();
      f(echec);
    };
    QObject::connect(
        processus, &QProcess::finished, processus,
        [programme, terminer](int code, QProcess::ExitStatus etat) {
          if (etat != QProcess::NormalExit)
            terminer(QCoreApplication::translate("zbk::Courriel", "%1 s'est arrêté brutalement")
                         .arg(programme));
          else if (code != 0)
            terminer(QCoreApplication::translate("zbk::Courriel", "%1 a échoué (code %2)")
                         .arg(programme)
                         .arg(code));
          else
            terminer(QString());
        });
    QObject::connect(
        processus, &QProcess::errorOccurred, processus,
        [programme, terminer](QProcess::ProcessError erreur) {
          if (erreur == QProcess::FailedToStart)
            terminer(QCoreApplication::translate("zbk::Courriel", "%1 n'a pas pu être lancé")
                         .arg(programme));
        });
    processus->setProcessChannelMode(QProcess::ForwardedChannels);
    // In the child, just before QProcess's own exec: only exec itself runs
    // there. Should it fail, QProcess's exec fails alike and says so.
    auto ligne = std::make_shared<const LigneSysteme>(chemin, arguments);
    processus->setChildProcessModifier(
        [ligne] { ::execve(ligne->argv[0], ligne->argv.data(), environ); });
    processus->start(chemin, arguments);
  }
};

}  // namespace

Lanceur& lanceurSysteme() {
  static LanceurProcessus reel;
  return reel;
}

}  // namespace zbk
