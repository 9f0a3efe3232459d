#include "Ressources.h"

#include <QDir>
#include <QFileInfo>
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
  const QFileInfo nom(chemin);
  const QString debut = nom.fileName() + u'-';
  const QDir dossier = nom.dir();
  QIcon icone;
  for (const QString& fichier :
       dossier.entryList({debut + QStringLiteral("*.png")}, QDir::Files, QDir::Name))
    icone.addPixmap(png(dossier.filePath(fichier)));
  return icone;
}

QIcon iconeVue(const QString& nom) {
  return iconeRendue(QStringLiteral(":/vues/") + nom);
}

}  // namespace zbk::vues
