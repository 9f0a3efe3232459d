#include "Brouillons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <memory>

#include "NomSysteme.h"
#include "formats/Chargeur.h"
#include "formats/Erreurs.h"

namespace zbk::brouillons {

namespace {

const QString Suffixe = QStringLiteral(".brouillon");

// FNV-1a 64 of the path's bytes, in hexadecimal: a short, fixed file name.
QString nomPour(const QByteArray& chemin) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : chemin) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 0x100000001b3ULL;
  }
  return QStringLiteral("%1").arg(h, 16, 16, QLatin1Char('0')) + Suffixe;
}

}  // namespace

QString dossier() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QLatin1String("/brouillons");
}

QString cheminPour(const QString& cheminEquipe) {
  // By the bytes: QFileInfo cannot find a Latin-1 name.
  const std::unique_ptr<char, decltype(&std::free)> canonique(
      ::realpath(nomVersSysteme(cheminEquipe).constData(), nullptr), &std::free);
  const QByteArray chemin = canonique
                                ? QByteArray(canonique.get())
                                : QFile::encodeName(QFileInfo(cheminEquipe).absoluteFilePath());
  return dossier() + QLatin1Char('/') + nomPour(chemin);
}

QStringList tous() {
  const QDir d(dossier());
  QStringList chemins;
  for (const QString& nom : d.entryList({QLatin1Char('*') + Suffixe}, QDir::Files, QDir::Name))
    chemins << d.filePath(nom);
  return chemins;
}

void ecrire(const QString& chemin, const Image& image) {
  const QString dossierDuBrouillon = QFileInfo(chemin).absolutePath();
  if (!QDir().mkpath(dossierDuBrouillon))
    throw ErreurES(codeES(EACCES, QFile::encodeName(dossierDuBrouillon).toStdString()));
  ecrireFichierAtomique(QFile::encodeName(chemin).toStdString(), image.data(), image.size());
}

std::optional<Image> lire(const QString& chemin) {
  const QFileInfo info(chemin);
  // A FIFO or a device named like a draft must not block or flood us.
  if (!info.isFile() || info.size() > TailleMax) return std::nullopt;
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray octets = f.read(TailleMax + 1);
  if (octets.size() > TailleMax) return std::nullopt;
  return Image(octets.begin(), octets.end());
}

void supprimer(const QString& chemin) {
  QFile::remove(chemin);
}

}  // namespace zbk::brouillons
