// The drafts' writer: one thread, a queue of drafts to write, the latest image
// of each. Writing stays atomic and durable; only the waiting moves off the
// interface.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include <QThread>

#include "Brouillons.h"
#include "formats/Erreurs.h"

namespace zbk::brouillons {

namespace {

struct Tache {
  QString chemin;
  Image image;
  Fin fin;
};

class Ecrivain {
 public:
  ~Ecrivain() {
    {
      std::lock_guard verrou(mutex_);
      fini_ = true;
    }
    reveil_.notify_all();
    // What was asked before the end is still written.
    if (fil_) fil_->wait();
  }

  void deposer(Tache t) {
    {
      std::lock_guard verrou(mutex_);
      if (!fil_) demarrer();
      for (Tache& attente : taches_)
        if (attente.chemin == t.chemin) {
          attente = std::move(t);
          return;
        }
      taches_.push_back(std::move(t));
    }
    reveil_.notify_all();
  }

  // Drops what is still to come for `chemin` and waits for a write of it under way.
  void oublier(const QString& chemin) {
    std::unique_lock verrou(mutex_);
    std::erase_if(taches_, [&](const Tache& t) { return t.chemin == chemin; });
    calme_.wait(verrou, [&] { return enCours_ != chemin; });
  }

  void attendre() {
    std::unique_lock verrou(mutex_);
    calme_.wait(verrou, [&] { return taches_.empty() && enCours_.isNull(); });
  }

 private:
  void demarrer() {
    fil_.reset(QThread::create([this] { servir(); }));
    fil_->start();
  }

  void servir() {
    std::unique_lock verrou(mutex_);
    for (;;) {
      reveil_.wait(verrou, [&] { return fini_ || !taches_.empty(); });
      if (taches_.empty()) return;
      Tache t = std::move(taches_.front());
      taches_.pop_front();
      enCours_ = t.chemin;
      verrou.unlock();
      std::optional<std::string> raison;
      try {
        ecrire(t.chemin, t.image);
      } catch (const Erreur& e) {
        raison = e.what();
      }
      if (t.fin) t.fin(std::move(raison));
      verrou.lock();
      enCours_ = QString();
      calme_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable reveil_, calme_;
  std::deque<Tache> taches_;
  QString enCours_;  // null when no write is under way
  bool fini_ = false;
  // A Qt thread rather than a bare one: Qt ends its own record of a thread
  // before wait() returns, where on Windows it ends a bare thread's later,
  // from a watcher thread that can race the program's exit.
  std::unique_ptr<QThread> fil_;
};

Ecrivain& ecrivain() {
  static Ecrivain e;
  return e;
}

}  // namespace

void ecrireBientot(const QString& chemin, Image image, Fin fin) {
  ecrivain().deposer({chemin, std::move(image), std::move(fin)});
}

void attendre() {
  ecrivain().attendre();
}

namespace detail {
void oublier(const QString& chemin) {
  ecrivain().oublier(chemin);
}
}  // namespace detail

}  // namespace zbk::brouillons
