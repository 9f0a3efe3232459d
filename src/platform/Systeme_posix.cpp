// The platform's file-system questions with the POSIX calls.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include <QDir>

#include "NomSysteme.h"
#include "Prive.h"

namespace zbk {

bool creerDossierPrive(const QString& dossier) {
  const QByteArray octets = nomVersSysteme(dossier);
  // For "a/b" it creates "a" then "a/b"; a leading slash is skipped, as fin starts at 1.
  for (qsizetype fin = 1; fin <= octets.size(); ++fin) {
    if (fin < octets.size() && octets.at(fin) != '/') continue;
    if (::mkdir(octets.left(fin).constData(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat st {};
  return ::stat(octets.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool existeSurSysteme(const QString& nom) {
  struct stat st {};
  return !nom.isEmpty() && ::stat(nomVersSysteme(nom).constData(), &st) == 0;
}

bool dossierSurSysteme(const QString& dossier) {
  struct stat st {};
  return !dossier.isEmpty() && ::stat(nomVersSysteme(dossier).constData(), &st) == 0 &&
         S_ISDIR(st.st_mode);
}

std::filesystem::path cheminFs(const QString& nom) {
  return cheminSysteme(nom);
}

QString nomDeCheminFs(const std::filesystem::path& chemin) {
  // On POSIX, string() gives the path's bytes unchanged, so they are decoded like any system name.
  return nomDepuisSysteme(QByteArray::fromStdString(chemin.string()));
}

bool lisibleSurSysteme(const std::filesystem::path& chemin) {
  return ::access(chemin.c_str(), R_OK) == 0;
}

QStringList argumentsDuProgramme(int argc, const char* const* argv) {
  QStringList arguments;
  // Starts at 1 to skip the program's name.
  for (int i = 1; i < argc; ++i) arguments << nomDepuisSysteme(QByteArray(argv[i]));
  return arguments;
}

// By the bytes: QFileInfo and QDir::currentPath lose those of a Latin-1 name.
QString cheminAbsolu(const QString& nom) {
  // An absolute name only loses its . and .. parts and its doubled slashes.
  if (nom.startsWith(QLatin1Char('/'))) return QDir::cleanPath(nom);
  // getcwd with a null buffer and a size of 0 allocates the string, which free releases.
  std::unique_ptr<char, decltype(&std::free)> courant(::getcwd(nullptr, 0), &std::free);
  // When the current folder cannot be read, the name comes back as it was, still relative.
  if (!courant) return nom;
  // With the current folder /home/x, "../y" becomes /home/y.
  return QDir::cleanPath(nomDepuisSysteme(QByteArray(courant.get())) + QLatin1Char('/') + nom);
}

}  // namespace zbk
