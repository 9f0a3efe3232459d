/*
 * Runs the single-instance handover over a Unix stream socket. A new start calls confier: it
 * connects, sends the encoded names, waits for the Recu byte and answers with Ouvrir. The running
 * program's GuichetPosix serves on one thread. That thread polls a wake-up pipe, the listening
 * socket and every open connection, and calls the Reception once a connection has sent whole names
 * and then Ouvrir. Every wait has a limit: DelaiMs for a stopped peer, DelaiOccupeMs for a busy
 * one, and DelaiConnexion for each served connection. Verrou::prendre keeps two starts from
 * choosing at once with an exclusive flock.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>
#include <utility>

#include "Guichet.h"
#include "MessageInstance.h"

namespace zbk::instance {

namespace {

using Horloge = std::chrono::steady_clock;

// The poll slice: the stopped-peer test below runs about every 100 ms.
constexpr int TrancheMs = 100;
// A connection that has not finished by then is dropped.
constexpr auto DelaiConnexion = std::chrono::milliseconds(DelaiVerrouMs);
// A local process opening connections without end does not take every
// descriptor of the program.
constexpr std::size_t ConnexionsAuPlus = 64;

int msDepuis(Horloge::time_point debut) {
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut).count());
}

// Empty when the name does not fit in a socket's address.
std::optional<sockaddr_un> adresseDe(const std::string& chemin) {
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  // The path needs room for the terminating zero, so one of exactly sizeof sun_path bytes is
  // refused. The a{} zeroing leaves the copy terminated.
  if (chemin.empty() || chemin.size() >= sizeof a.sun_path) return std::nullopt;
  std::memcpy(a.sun_path, chemin.data(), chemin.size());
  return a;
}

// The program at the other end of `s` is stopped (state T or t).
bool arrete(int s) {
  ucred qui{};
  socklen_t taille = sizeof qui;
  // SO_PEERCRED gives the peer's pid. When it or /proc cannot be read, the peer counts as running,
  // so only the longer limit applies.
  if (::getsockopt(s, SOL_SOCKET, SO_PEERCRED, &qui, &taille) != 0) return false;
  std::ifstream stat("/proc/" + std::to_string(qui.pid) + "/stat");
  std::string ligne;
  if (!std::getline(stat, ligne)) return false;
  // "pid (name) state ...": the name may hold anything but ends at the last ')'.
  const std::size_t fin = ligne.rfind(')');
  // For a line such as "42 (a) b) T 1", the last ')' follows "b", and two characters on is the
  // state 'T'.
  return fin != std::string::npos && fin + 2 < ligne.size() &&
         (ligne[fin + 2] == 'T' || ligne[fin + 2] == 't');
}

class Descripteur {
 public:
  explicit Descripteur(int fd = -1) : fd_(fd) {}
  Descripteur(Descripteur&& d) noexcept : fd_(std::exchange(d.fd_, -1)) {}
  // Swapping hands the old descriptor to the source, which closes it when it is destroyed.
  Descripteur& operator=(Descripteur&& d) noexcept {
    std::swap(fd_, d.fd_);
    return *this;
  }
  ~Descripteur() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

// Waits in slices for `evenement` on `s`, giving up after DelaiMs on a
// stopped program and after DelaiOccupeMs on any.
bool attendre(int s, short evenement, Horloge::time_point depuis) {
  for (;;) {
    pollfd p{s, evenement, 0};
    const int n = ::poll(&p, 1, TrancheMs);
    // An event other than the one asked for, such as POLLHUP or POLLERR, gives false.
    if (n > 0) return (p.revents & evenement) != 0;
    if (n < 0 && errno != EINTR) return false;
    const int ecoule = msDepuis(depuis);
    // Both limits count from `depuis`, so a whole exchange shares one budget. A stopped peer is
    // given up at about 1000 ms, plus up to one slice. A running but busy peer is given up at 5000
    // ms.
    if (ecoule >= DelaiOccupeMs || (ecoule >= DelaiMs && arrete(s))) return false;
  }
}

bool envoyer(int s, std::string_view octets, Horloge::time_point depuis) {
  while (!octets.empty()) {
    // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE that would end the
    // start.
    const ssize_t n = ::send(s, octets.data(), octets.size(), MSG_NOSIGNAL);
    if (n > 0) {
      octets.remove_prefix(std::size_t(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      // The socket is non-blocking, so a full send buffer gives EAGAIN and the send waits for
      // room. A return of 0 falls to the last branch.
      if (!attendre(s, POLLOUT, depuis)) return false;
    } else {
      return false;
    }
  }
  return true;
}

// Connected at once, or never: a listener whose queue stays full is as mute
// as one that does not answer.
std::optional<Remise> connecter(int s, const sockaddr_un& a) {
  const auto debut = Horloge::now();
  for (;;) {
    // An empty optional means connected. Any value is the outcome to report.
    if (::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) return std::nullopt;
    if (errno == EINTR) continue;
    // Any error but EAGAIN (a full queue on a non-blocking socket) means nobody listens there.
    if (errno != EAGAIN) return Remise::Absent;
    if (msDepuis(debut) >= DelaiMs) return Remise::Muet;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

Remise confier(const std::string& adresse, const std::vector<std::string>& noms) {
  const auto a = adresseDe(adresse);
  if (!a) return Remise::Absent;
  // Non-blocking, so every wait below goes through attendre and its limits.
  const Descripteur s(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!s) return Remise::Absent;
  if (const auto echec = connecter(s.get(), *a)) return *echec;
  // The clock starts once connected. Sending the names and waiting for the answer share it.
  const auto depuis = Horloge::now();
  if (!envoyer(s.get(), encoder(noms), depuis)) return Remise::Muet;
  char reponse = 0;
  for (;;) {
    if (!attendre(s.get(), POLLIN, depuis)) return Remise::Muet;
    const ssize_t n = ::recv(s.get(), &reponse, 1, 0);
    if (n == 1) break;
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // A return of 0 (the peer closed) or any other error ends the exchange as Muet.
    return Remise::Muet;
  }
  if (reponse != Recu) return Remise::Muet;
  // Ouvrir gets a fresh clock. Faite means only that this byte was written.
  return envoyer(s.get(), std::string_view(&Ouvrir, 1), Horloge::now()) ? Remise::Faite
                                                                        : Remise::Muet;
}

std::optional<Verrou> Verrou::prendre(const std::string& chemin, int delaiMs) {
  // Created for the owner alone when missing.
  const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  const auto debut = Horloge::now();
  // EINTR is retried like EWOULDBLOCK, every 5 ms, until delaiMs has passed since the first try.
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || msDepuis(debut) >= delaiMs) {
      ::close(fd);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The descriptor stays open until the destructor. Closing it lets the flock go.
  return Verrou(fd);
}

// -1 keeps the moved-from object from closing the descriptor.
Verrou::Verrou(Verrou&& autre) noexcept : poignee_(std::exchange(autre.poignee_, -1)) {}

Verrou::~Verrou() {
  if (poignee_ >= 0) ::close(int(poignee_));
}

namespace {

// One accepted connection: its deadline, fixed when accepted, the bytes gathered until the decoder
// has a whole message, then the names kept between sending Recu and reading the order.
struct Connexion {
  Descripteur fd;
  Horloge::time_point limite;
  std::string recu;
  std::optional<std::vector<std::string>> noms;  // once whole, until told to open
};

class GuichetPosix final : public Guichet {
 public:
  // fil_ is initialised last, so servir starts only once every other member is set.
  GuichetPosix(std::string adresse, Descripteur ecoute, ino_t inode, Descripteur reveilLu,
               Descripteur reveilEcrit, Reception reception)
      : adresse_(std::move(adresse)),
        ecoute_(std::move(ecoute)),
        inode_(inode),
        reveilLu_(std::move(reveilLu)),
        reveilEcrit_(std::move(reveilEcrit)),
        reception_(std::move(reception)),
        fil_([this] { servir(); }) {}

  ~GuichetPosix() override {
    const char c = 0;
    // The byte makes poll in servir see the wake-up pipe readable, so the thread returns before
    // join. Writes cut by a signal are retried.
    while (::write(reveilEcrit_.get(), &c, 1) < 0 && errno == EINTR) {
    }
    fil_.join();
    // A later start may have taken this program's place while it was
    // stopped: the file at the address is then the other's.
    struct stat st {};
    // The file is removed only if its inode is still the one bound by ouvrir.
    if (::lstat(adresse_.c_str(), &st) == 0 && st.st_ino == inode_) ::unlink(adresse_.c_str());
  }

 private:
  void servir() {
    std::vector<Connexion> connexions;
    std::vector<pollfd> attente;
    for (;;) {
      // Slot 0 is the wake-up pipe, slot 1 the listener, and slots 2 onward follow connexions in
      // order. The loop below relies on that order.
      attente.assign({{reveilLu_.get(), POLLIN, 0}, {ecoute_.get(), POLLIN, 0}});
      for (const Connexion& c : connexions) attente.push_back({c.fd.get(), POLLIN, 0});
      // The timeout ends at the earliest deadline, so expired connections are dropped even with no
      // event.
      const int n = ::poll(attente.data(), attente.size(), delaiAvantLimite(connexions));
      if (n < 0 && errno != EINTR) return;
      // Returning destroys connexions, which closes every open connection.
      if (attente[0].revents != 0) return;
      // Walking backwards lets erase leave the indices still to visit in place. New connections
      // are appended only afterwards, by accepter.
      for (std::size_t k = connexions.size(); k-- > 0;) {
        const short ev = attente[k + 2].revents;
        const bool garder =
            Horloge::now() < connexions[k].limite && (ev == 0 || lire(connexions[k]));
        if (!garder) connexions.erase(connexions.begin() + std::ptrdiff_t(k));
      }
      if (attente[1].revents != 0) accepter(connexions);
    }
  }

  static int delaiAvantLimite(const std::vector<Connexion>& connexions) {
    // With no connection, -1 makes poll wait only for an event.
    if (connexions.empty()) return -1;
    auto plusTot = connexions.front().limite;
    for (const Connexion& c : connexions) plusTot = std::min(plusTot, c.limite);
    const auto reste =
        std::chrono::duration_cast<std::chrono::milliseconds>(plusTot - Horloge::now()).count();
    // The +1 wakes poll just after the deadline, not before it. For example, 0.4 ms left counts as
    // 0 and waits 1 ms. A deadline already past gives 0.
    return int(std::clamp<long long>(reste + 1, 0, DelaiVerrouMs));
  }

  void accepter(std::vector<Connexion>& connexions) {
    for (;;) {
      // The listener is non-blocking, so the loop drains the queue until accept fails.
      Descripteur fd(::accept4(ecoute_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
      if (!fd) return;
      // Past 64 open connections, the accepted descriptor is closed at the end of the iteration.
      if (connexions.size() < ConnexionsAuPlus)
        connexions.push_back({std::move(fd), Horloge::now() + DelaiConnexion, {}, {}});
    }
  }

  // False when the connection is done with.
  bool lire(Connexion& c) {
    char tampon[65536];
    const ssize_t n = ::recv(c.fd.get(), tampon, sizeof tampon, 0);
    // A return of 0 means the peer closed. Any other error also ends the connection.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    if (n <= 0) return false;
    // After Recu, the next read decides. A first byte of Ouvrir hands the names over, and the
    // connection ends either way.
    if (c.noms) {
      if (tampon[0] == Ouvrir) reception_(std::move(*c.noms));
      return false;
    }
    c.recu.append(tampon, std::size_t(n));
    // All bytes received so far are decoded, so a message split across reads is read once its last
    // part arrives.
    Message m = decoder(c.recu);
    if (m.lecture == Lecture::Incomplet) return true;
    if (m.lecture == Lecture::Refuse) return false;
    // The raw bytes are no longer needed once the names are kept.
    c.recu.clear();
    c.recu.shrink_to_fit();
    c.noms = std::move(m.noms);
    // If the acknowledgement cannot be sent whole, the connection is dropped.
    return ::send(c.fd.get(), &Recu, 1, MSG_NOSIGNAL) == 1;
  }

  std::string adresse_;
  Descripteur ecoute_;
  ino_t inode_;
  Descripteur reveilLu_, reveilEcrit_;
  Reception reception_;
  std::thread fil_;  // last: started once everything it uses is there
};

}  // namespace

std::unique_ptr<Guichet> Guichet::ouvrir(const std::string& adresse, Reception reception) {
  const auto a = adresseDe(adresse);
  if (!a) return nullptr;
  Descripteur ecoute(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!ecoute) return nullptr;
  // Nobody answered there: what is left belongs to a program that ended
  // without removing it.
  ::unlink(adresse.c_str());
  if (::bind(ecoute.get(), reinterpret_cast<const sockaddr*>(&*a), sizeof *a) != 0) return nullptr;
  struct stat st {};
  // Mode 0600 lets only the owner connect. lstat records the inode that the destructor checks
  // before removing the file.
  if (::chmod(adresse.c_str(), 0600) != 0 || ::lstat(adresse.c_str(), &st) != 0 ||
      ::listen(ecoute.get(), SOMAXCONN) != 0) {
    ::unlink(adresse.c_str());
    return nullptr;
  }
  int reveil[2];
  // The pipe's read end is polled by servir, and the destructor writes to its write end.
  if (::pipe2(reveil, O_CLOEXEC) != 0) {
    ::unlink(adresse.c_str());
    return nullptr;
  }
  return std::make_unique<GuichetPosix>(adresse, std::move(ecoute), st.st_ino,
                                        Descripteur(reveil[0]), Descripteur(reveil[1]),
                                        std::move(reception));
}

}  // namespace zbk::instance
