#include "Ressources.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QPixmap>
#include <QResource>

#include "ImageBrute.h"

namespace zbk::vues {

namespace {

// The pixels as they were rendered, read where the program holds them:
// nothing to inflate or decode, one copy into the image.
QPixmap brute(const QString& fichier) {
  const QResource ressource(fichier);
  if (ressource.isValid() && ressource.compressionAlgorithm() == QResource::NoCompression)
    return QPixmap::fromImage(lireImageBrute(
        QByteArrayView(reinterpret_cast<const char*>(ressource.data()), ressource.size())));
  QFile f(fichier);
  return f.open(QIODevice::ReadOnly) ? QPixmap::fromImage(lireImageBrute(f.readAll())) : QPixmap();
}

}  // namespace

QIcon iconeRendue(const QString& chemin) {
  // Decoded once: every document window shows its kind's icon. Kept to the
  // end, never destroyed after the application object.
  static auto* const icones = new QHash<QString, QIcon>;
  if (const auto deja = icones->constFind(chemin); deja != icones->cend()) return *deja;
  const qsizetype barre = chemin.lastIndexOf(u'/');
  const QString dossier = chemin.left(barre + 1);
  const QString debut = chemin.sliced(barre + 1) + u'-';
  // Each folder listed once, and without a name filter, which would compile
  // a regular expression at every icon.
  static QHash<QString, QStringList> fichiers;
  auto liste = fichiers.find(dossier);
  if (liste == fichiers.end())
    liste = fichiers.insert(dossier, QDir(dossier).entryList(QDir::Files, QDir::Name));
  QIcon icone;
  for (const QString& fichier : *liste)
    if (fichier.startsWith(debut) && fichier.endsWith(u".argb"))
      if (const QPixmap image = brute(dossier + fichier); !image.isNull()) icone.addPixmap(image);
  icones->insert(chemin, icone);
  return icone;
}

QIcon iconeVue(const QString& nom) {
  return iconeRendue(QStringLiteral(":/vues/") + nom);
}

}  // namespace zbk::vues
