#include "InstanceUnique.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <cstdlib>
#include <memory>

#include <unistd.h>

#include "NomSysteme.h"
#include "zbk/Version.h"

namespace zbk {

namespace {

// Connecting and writing take no time from the other program. Its answer
// waits for its event loop, which a program still starting (a slow machine,
// a busy one) reaches late: one that has not answered by then is treated as
// gone and this one runs on its own.
constexpr int DelaiMs = 5000;
constexpr int DelaiReponseMs = 20000;
// Held by the start choosing, which may wait for all of the above: a start
// that gave up earlier would run on its own beside the instance.
constexpr int DelaiVerrouMs = 2 * DelaiMs + DelaiReponseMs + DelaiMs;
constexpr char Recu = 'k';

QString dossierExecution() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// What one start hands to the other: a count, then each name (QDataStream
// keeps every UTF-16 unit, so names kept as the system's bytes survive).
constexpr quint32 FichiersAuPlus = 10000;

QByteArray message(const QStringList& fichiers) {
  QByteArray octets;
  QDataStream flux(&octets, QIODevice::WriteOnly);
  flux << quint32(fichiers.size());
  for (const QString& f : fichiers) flux << f;
  return octets;
}

// Reads a whole message; false until it has all come in.
bool lire(QDataStream& flux, QStringList& fichiers) {
  flux.startTransaction();
  quint32 nombre = 0;
  flux >> nombre;
  if (nombre > FichiersAuPlus) {
    flux.abortTransaction();
    return false;
  }
  for (quint32 i = 0; i < nombre; ++i) {
    QString f;
    flux >> f;
    fichiers << f;
  }
  return flux.commitTransaction();
}

bool confier(const QStringList& fichiers) {
  QLocalSocket socket;
  socket.connectToServer(InstanceUnique::nomSocket());
  if (!socket.waitForConnected(DelaiMs)) return false;
  socket.write(message(fichiers));
  if (!socket.waitForBytesWritten(DelaiMs)) return false;
  // Received only when the instance says so: otherwise this start opens
  // the files itself and nothing is lost.
  while (socket.bytesAvailable() < 1)
    if (!socket.waitForReadyRead(DelaiReponseMs)) return false;
  char reponse = 0;
  return socket.getChar(&reponse) && reponse == Recu;
}

}  // namespace

InstanceUnique::InstanceUnique(QObject* parent) : QObject(parent) {}

InstanceUnique::~InstanceUnique() = default;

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
  if (confier(fichiers)) return true;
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
  return false;
}

void InstanceUnique::accepter() {
  while (QLocalSocket* socket = serveur_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      QDataStream flux(socket);
      QStringList fichiers;
      // The list may come in several pieces.
      if (!lire(flux, fichiers)) {
        if (flux.status() == QDataStream::ReadCorruptData) socket->abort();
        return;
      }
      socket->putChar(Recu);
      socket->flush();
      // Not from inside the socket's handler: opening may show a modal
      // question, and the socket goes when the other start has ended.
      QMetaObject::invokeMethod(
          this, [this, fichiers] { emit fichiersRecus(fichiers); }, Qt::QueuedConnection);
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
