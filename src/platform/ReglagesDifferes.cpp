// The settings in memory, the truth for this program, and their writer: one
// thread that writes the changes a moment after they are made, those made
// together in one write, atomic and durable as QSettings makes it.
#include <QHash>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <QThread>

#include "Reglages.h"
#include "ReglagesLieu.h"

namespace zbk {

namespace {

using Valeurs = QHash<QString, QVariant>;

// A file opened notes itself and its folder: the writer lets the changes of
// one gesture gather this long after the first, and writes them once.
constexpr auto Rassemblement = std::chrono::milliseconds(20);

class Magasin {
 public:
  ~Magasin() {
    {
      std::lock_guard verrou(mutex_);
      fini_ = true;
    }
    reveil_.notify_all();
    // What was asked before the end is still written.
    if (fil_) fil_->wait();
  }

  // Interface thread: the settings asked now (`demande`, found at `lieu`),
  // read again when they are others, or when another program wrote them and
  // nothing of ours is to come.
  void suivre(const QString& demande, const QString& lieu) {
    if (demande == demande_ && lieu == lieu_) {
      std::unique_lock verrou(mutex_);
      if (!changes_.isEmpty() || enCours_ || detail::empreinteReglages(lieu) == connue_) return;
    } else {
      attendre();
    }
    charger(lieu);
    demande_ = demande;
  }

  QVariant valeur(const QString& cle, const QVariant& defaut) const {
    const auto it = valeurs_.constFind(cle);
    return it == valeurs_.cend() ? defaut : *it;
  }

  void changer(const QString& cle, const QVariant& valeur) {
    valeurs_.insert(cle, valeur);
    {
      std::lock_guard verrou(mutex_);
      if (!fil_) demarrer();
      changes_.insert(cle, valeur);
    }
    reveil_.notify_all();
  }

  void attendre() {
    std::unique_lock verrou(mutex_);
    presse_ = true;
    reveil_.notify_all();
    calme_.wait(verrou, [&] { return changes_.isEmpty() && !enCours_; });
    presse_ = false;
  }

 private:
  void demarrer() {
    fil_.reset(QThread::create([this] { servir(); }));
    fil_->start();
  }

  // Only while the writer has nothing to do.
  void charger(const QString& lieu) {
    const QByteArray empreinte = detail::empreinteReglages(lieu);
    const auto lus = detail::ouvrirReglages(lieu);
    Valeurs valeurs;
    for (const QString& cle : lus->allKeys()) valeurs.insert(cle, lus->value(cle));
    valeurs_ = std::move(valeurs);
    std::lock_guard verrou(mutex_);
    lieu_ = lieu;
    connue_ = empreinte;
  }

  void servir() {
    std::unique_lock verrou(mutex_);
    for (;;) {
      reveil_.wait(verrou, [&] { return fini_ || !changes_.isEmpty(); });
      if (changes_.isEmpty()) return;
      reveil_.wait_for(verrou, Rassemblement, [&] { return fini_ || presse_; });
      Valeurs lot;
      lot.swap(changes_);
      const QString lieu = lieu_;
      enCours_ = true;
      verrou.unlock();
      {
        const auto ecrits = detail::ouvrirReglages(lieu);
        for (auto it = lot.cbegin(); it != lot.cend(); ++it) ecrits->setValue(it.key(), it.value());
        ecrits->sync();
      }
      const QByteArray empreinte = detail::empreinteReglages(lieu);
      verrou.lock();
      connue_ = empreinte;
      enCours_ = false;
      calme_.notify_all();
    }
  }

  // The interface thread's alone.
  Valeurs valeurs_;
  QString demande_;  // null until read

  std::mutex mutex_;
  std::condition_variable reveil_, calme_;
  QString lieu_;       // one place at a time: a new one waits for the writes to the last
  QByteArray connue_;  // the place as this program last read or wrote it
  Valeurs changes_;    // still to write
  bool enCours_ = false;
  bool presse_ = false;  // someone waits: no gathering
  bool fini_ = false;
  // A Qt thread rather than a bare one: Qt ends its own record of a thread
  // before wait() returns, where on Windows it ends a bare thread's later,
  // from a watcher thread that can race the program's exit.
  std::unique_ptr<QThread> fil_;
};

Magasin& magasin() {
  static Magasin m;
  return m;
}

}  // namespace

QVariant Reglages::value(const QString& cle, const QVariant& defaut) const {
  return magasin().valeur(cle, defaut);
}

void Reglages::setValue(const QString& cle, const QVariant& valeur) {
  magasin().changer(cle, valeur);
}

Reglages* reglages() {
  static Reglages r;
  magasin().suivre(cheminReglages(), detail::lieuReglages());
  return &r;
}

void attendreReglages() {
  magasin().attendre();
}

}  // namespace zbk
