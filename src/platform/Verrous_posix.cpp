// The drafts' locks with flock: advisory, let go when the process ends.
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "NomSysteme.h"
#include "Prive.h"
#include "Verrous.h"

namespace zbk::verrous {

Verrou prendre(const QByteArray& nom, Poignee& poignee) {
  // The holder removes the lock's file as it lets go: a lock taken on a file
  // already removed holds nothing, and is taken again on the new one.
  for (int essai = 0; essai < 3; ++essai) {
    const int fd =
        ::open(nom.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, ModePrive);
    if (fd < 0) return Verrou::Impossible;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool occupe = errno == EWOULDBLOCK;
      ::close(fd);
      return occupe ? Verrou::Occupe : Verrou::Impossible;
    }
    struct stat ouvert {
    }, nomme{};
    if (::fstat(fd, &ouvert) == 0 && ::stat(nom.constData(), &nomme) == 0 &&
        ouvert.st_ino == nomme.st_ino && ouvert.st_dev == nomme.st_dev) {
      poignee = fd;
      return Verrou::Pris;
    }
    ::close(fd);
  }
  return Verrou::Impossible;
}

void lacher(const QByteArray& nom, Poignee poignee) {
  ::unlink(nom.constData());
  ::close(static_cast<int>(poignee));
}

bool tenuAilleurs(const QByteArray& nom) {
  const int fd = ::open(nom.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  const bool tenu = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return tenu;
}

QByteArray cheminCanonique(const QString& chemin) {
  // By the bytes: QFileInfo cannot find a Latin-1 name.
  const std::unique_ptr<char, decltype(&std::free)> canonique(
      ::realpath(nomVersSysteme(chemin).constData(), nullptr), &std::free);
  return canonique ? QByteArray(canonique.get())
                   : QFile::encodeName(QFileInfo(chemin).absoluteFilePath());
}

}  // namespace zbk::verrous
