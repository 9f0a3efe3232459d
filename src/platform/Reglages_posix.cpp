// The settings in a private INI file under the user's configuration folder.
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "NomSysteme.h"
#include "Prive.h"
#include "Reglages.h"
#include "ReglagesLieu.h"
#include "brut/Valeurs.h"

namespace zbk {

QString cheminReglages() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/zoviv/zoviv.conf");
}

namespace {

// Where the settings of this run go when the file in place is no file: a
// name under /dev/null, which nobody can create, so that nothing is read and
// nothing written, and the program runs on its defaults.
const QString Nulle = QStringLiteral("/dev/null/zoviv.conf");

struct Verdict {
  QString chemin;  // the file the settings are read from and written to
  QString avertissement;
};

// A settings file that is not a plain file would block (a FIFO) or freeze
// the program at every access (a huge one): it is looked at once per run,
// before QSettings reads it, and set aside. One created here is private.
// A new settings file is created empty and private before QSettings writes
// it: QSettings keeps the mode of the file it replaces.
void creerPrive(const QString& chemin) {
  if (!creerDossierPrive(QFileInfo(chemin).path())) return;
  const int fd = ::open(nomVersSysteme(chemin).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        ModePrive);
  if (fd >= 0) ::close(fd);
}

Verdict examiner(const QString& chemin) {
  const QByteArray octets = nomVersSysteme(chemin);
  struct stat st {};
  if (::stat(octets.constData(), &st) != 0) {
    if (errno == ENOENT) creerPrive(chemin);
    return {chemin, {}};
  }
  if (!S_ISREG(st.st_mode))
    return {Nulle, QCoreApplication::translate(
                       "zbk::Reglages", "Réglages ignorés : %1 n'est pas un fichier ordinaire")
                       .arg(nomLisible(chemin))};
  if (std::uint64_t(st.st_size) <= valeurs::FichierAuPlus) return {chemin, {}};
  const QString aCote = chemin + QStringLiteral(".illisible-") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  if (::rename(octets.constData(), nomVersSysteme(aCote).constData()) != 0)
    return {Nulle, QCoreApplication::translate("zbk::Reglages",
                                               "Réglages ignorés : %1 est trop volumineux")
                       .arg(nomLisible(chemin))};
  creerPrive(chemin);
  return {chemin,
          QCoreApplication::translate("zbk::Reglages", "Réglages trop volumineux mis de côté : %1")
              .arg(nomLisible(aCote))};
}

// By the file's name: tests move it.
const Verdict& verdict() {
  static QHash<QString, Verdict> verdicts;
  const QString chemin = cheminReglages();
  auto it = verdicts.find(chemin);
  if (it == verdicts.end()) it = verdicts.insert(chemin, examiner(chemin));
  return *it;
}

}  // namespace

namespace detail {

QString lieuReglages() {
  return verdict().chemin;
}

std::unique_ptr<QSettings> ouvrirReglages(const QString& lieu) {
  return std::make_unique<QSettings>(lieu, QSettings::IniFormat);
}

// QSettings replaces the file by a new one at each write: a new inode, and
// the time of its change.
QByteArray empreinteReglages(const QString& lieu) {
  struct stat st {};
  if (::stat(nomVersSysteme(lieu).constData(), &st) != 0) return QByteArrayLiteral("absent");
  return QByteArray::number(qulonglong(st.st_ino)) + ' ' +
         QByteArray::number(qlonglong(st.st_size)) + ' ' +
         QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + '.' +
         QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
}

}  // namespace detail

QString avertissementReglages() {
  return verdict().avertissement;
}

}  // namespace zbk
