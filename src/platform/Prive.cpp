/*
 * Creates the folder by calling mkdir 0700 on each prefix that ends at a slash and on the whole
 * path, tolerating EEXIST, then checks that the path is a folder.
 */
#include "Prive.h"

#include <sys/stat.h>

#include <cerrno>

#include "NomSysteme.h"

namespace zbk {

bool creerDossierPrive(const QString& dossier) {
  const QByteArray octets = nomVersSysteme(dossier);
  for (qsizetype fin = 1; fin <= octets.size(); ++fin) {
    if (fin < octets.size() && octets.at(fin) != '/') continue;
    if (::mkdir(octets.left(fin).constData(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat st {};
  return ::stat(octets.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace zbk
