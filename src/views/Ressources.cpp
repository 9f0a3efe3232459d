#include "Ressources.h"

#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QPixmap>

namespace zbk::vues {

namespace {

// Read as PNG and nothing else: a reader left to guess would load every
// image plugin to ask each whether it knows the file, QtSvg's among them.
QPixmap png(const QString& fichier) {
  QImageReader lecteur(fichier, "png");
  lecteur.setAutoDetectImageFormat(false);
  return QPixmap::fromImage(lecteur.read());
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
    if (fichier.startsWith(debut) && fichier.endsWith(u".png"))
      icone.addPixmap(png(dossier + fichier));
  icones->insert(chemin, icone);
  return icone;
}

QIcon iconeVue(const QString& nom) {
  return iconeRendue(QStringLiteral(":/vues/") + nom);
}

}  // namespace zbk::vues
