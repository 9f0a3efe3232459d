#include "InstanceUnique.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "NomSysteme.h"
#include "brut/MessageInstance.h"
#include "zbk/Version.h"

namespace zbk {

namespace {

// A running program answers from its event loop at once. One that has not
// answered within about a second while stopped (SIGSTOP, a debugger) is
// treated as gone for this start, which runs on its own; one still starting
// (a slow machine, a busy one) is given a few seconds more, or two programs
// would run. Since the running program opens the files only when this start
// says so, one stopped and resumed later never opens files kept here.
constexpr int DelaiMs = 1000;
constexpr int DelaiOccupeMs = 5000;
constexpr int TrancheMs = 100;
// Held by the start choosing, which may wait for all of the above: a start
// that gave up earlier would run beside the instance.
constexpr int DelaiVerrouMs = DelaiMs + DelaiOccupeMs + DelaiMs;

// The program listening on the socket is stopped (state T or t).
bool arrete(const QLocalSocket& socket) {
  ucred qui{};
  socklen_t taille = sizeof qui;
  if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &qui, &taille) != 0)
    return false;
  QFile stat(QStringLiteral("/proc/%1/stat").arg(qui.pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  // "pid (name) state ...": the name may hold anything but ends at the last ')'.
  const QByteArray ligne = stat.read(4096);
  const qsizetype fin = ligne.lastIndexOf(')');
  return fin >= 0 && fin + 2 < ligne.size() &&
         (ligne.at(fin + 2) == 'T' || ligne.at(fin + 2) == 't');
}

// Waits in slices until `tranche` says done, giving up after DelaiMs on a stopped
// program and after DelaiOccupeMs on any.
template <typename Attente>
bool attendre(QLocalSocket& socket, const QElapsedTimer& depuis, Attente tranche) {
  for (;;) {
    if (tranche()) return true;
    if (socket.state() != QLocalSocket::ConnectedState) return false;
    const qint64 ecoule = depuis.elapsed();
    if (ecoule >= DelaiOccupeMs || (ecoule >= DelaiMs && arrete(socket))) return false;
  }
}

QString dossierExecution() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

std::vector<std::string> octetsDes(const QStringList& fichiers) {
  std::vector<std::string> noms;
  for (const QString& f : fichiers) noms.push_back(cheminSysteme(f));
  return noms;
}

// Nobody listens: Absent; somebody listens but does not answer: Muet.
enum class Remise { Faite, Absent, Muet };

Remise confier(const std::vector<std::string>& noms) {
  QLocalSocket socket;
  socket.connectToServer(InstanceUnique::nomSocket());
  if (!socket.waitForConnected(DelaiMs)) return Remise::Absent;
  QElapsedTimer depuis;
  depuis.start();
  const std::string message = instance::encoder(noms);
  socket.write(message.data(), static_cast<qint64>(message.size()));
  const bool ecrit = attendre(socket, depuis, [&] {
    if (socket.bytesToWrite() > 0) socket.waitForBytesWritten(TrancheMs);
    return socket.bytesToWrite() == 0;
  });
  const bool repondu = ecrit && attendre(socket, depuis, [&] {
                         if (socket.bytesAvailable() < 1) socket.waitForReadyRead(TrancheMs);
                         return socket.bytesAvailable() > 0;
                       });
  char reponse = 0;
  if (!repondu || !socket.getChar(&reponse) || reponse != instance::Recu) return Remise::Muet;
  socket.putChar(instance::Ouvrir);
  return socket.waitForBytesWritten(DelaiMs) ? Remise::Faite : Remise::Muet;
}

}  // namespace

InstanceUnique::InstanceUnique(QObject* parent) : QObject(parent) {}

namespace {

// The socket's file as it is now, or 0 when there is none.
unsigned long inodeDuSocket() {
  struct stat st {};
  return ::stat(nomVersSysteme(InstanceUnique::nomSocket()).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

InstanceUnique::~InstanceUnique() {
  // Qt removes the socket's file as its server closes. A later start may
  // have taken this program's place while it was stopped: that file is the
  // other's, and this server is kept, closed by nobody, to the end of the
  // process.
  if (serveur_ && inodeDuSocket() != inode_) {
    // Never destroyed, so still held at the process's end.
    static auto* gardes = new std::vector<QLocalServer*>;
    serveur_->setParent(nullptr);
    gardes->push_back(serveur_);
  }
}

QString InstanceUnique::nomSocket() {
  return dossierExecution() + QLatin1Char('/') + QLatin1String(IdApplication) +
         QLatin1String(".instance");
}

bool InstanceUnique::estInstance() const {
  return serveur_ && serveur_->isListening();
}

bool InstanceUnique::confierOuDevenir(const QStringList& fichiers) {
  // Two programs started together must not both take the socket: the
  // choice is made under a lock (QLockFile takes over one left by a crash).
  QLockFile verrou(dossierExecution() + QLatin1Char('/') + QLatin1String(IdApplication) +
                   QLatin1String(".verrou"));
  if (!verrou.tryLock(DelaiVerrouMs)) return false;
  const std::vector<std::string> noms = octetsDes(fichiers);
  // Too much to hand over: this start opens its files itself.
  if (!instance::acceptable(noms)) return false;
  const Remise remise = confier(noms);
  if (remise == Remise::Faite) return true;
  autreMuet_ = remise == Remise::Muet;
  // Nobody answers on the socket: what is left of it belongs to a program
  // that ended without removing it.
  QLocalServer::removeServer(nomSocket());
  serveur_ = new QLocalServer(this);
  serveur_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(serveur_, &QLocalServer::newConnection, this, &InstanceUnique::accepter);
  if (!serveur_->listen(nomSocket())) {
    delete serveur_;
    serveur_ = nullptr;
  }
  inode_ = inodeDuSocket();
  return false;
}

void InstanceUnique::accepter() {
  while (QLocalSocket* socket = serveur_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // The message may come in several pieces; once whole, it waits for the
    // start's word to open.
    auto recu = std::make_shared<std::string>();
    auto noms = std::make_shared<std::optional<QStringList>>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, recu, noms] {
      if (*noms) {
        char mot = 0;
        if (socket->getChar(&mot) && mot == instance::Ouvrir) {
          const QStringList fichiers = **noms;
          // Not from inside the socket's handler: opening may show a modal
          // question, and the socket goes when the other start has ended.
          QMetaObject::invokeMethod(
              this, [this, fichiers] { emit fichiersRecus(fichiers); }, Qt::QueuedConnection);
        }
        socket->abort();
        return;
      }
      const QByteArray morceau = socket->readAll();
      recu->append(morceau.constData(), std::size_t(morceau.size()));
      const instance::Message m = instance::decoder(*recu);
      if (m.lecture == instance::Lecture::Incomplet) return;
      recu->clear();
      if (m.lecture == instance::Lecture::Refuse) {
        socket->abort();
        return;
      }
      QStringList fichiers;
      for (const std::string& n : m.noms)
        fichiers << nomDepuisSysteme(QByteArray::fromStdString(n));
      *noms = fichiers;
      socket->putChar(instance::Recu);
      socket->flush();
    });
  }
}

namespace {

// By the bytes: QFileInfo and QDir::currentPath lose those of a Latin-1 name.
QString absolu(const QString& nom) {
  if (nom.startsWith(QLatin1Char('/'))) return QDir::cleanPath(nom);
  std::unique_ptr<char, decltype(&std::free)> courant(::getcwd(nullptr, 0), &std::free);
  if (!courant) return nom;
  return QDir::cleanPath(nomDepuisSysteme(QByteArray(courant.get())) + QLatin1Char('/') + nom);
}

}  // namespace

QStringList cheminsAbsolus(const QStringList& arguments) {
  // A path with spaces split into several arguments stays one path.
  const QString joints = arguments.join(QLatin1Char(' '));
  if (arguments.size() > 1 && existeSurSysteme(joints)) return {absolu(joints)};
  QStringList absolus;
  for (const QString& a : arguments) absolus << absolu(a);
  return absolus;
}

}  // namespace zbk
