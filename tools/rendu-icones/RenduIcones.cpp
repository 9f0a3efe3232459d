// Renders one of the program's SVG pictures at the sizes asked, at build
// time, so that the program itself never parses SVG nor decodes a picture:
//   zbk_rendu_icones image.svg sortie.argb 16x16 [sortie@2x.argb 32x32 ...]
// A name ending in ".argb" gets the pixels ready to draw (views/ImageBrute.h),
// one ending in ".ico" a Windows icon holding every square size of a list
// ("16,32,48,256"), any other a PNG file.
// Like an SVG icon drawn at a size, the picture keeps its proportions and
// fits inside the size asked.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

#include "views/ImageBrute.h"

namespace {

QImage dessiner(QSvgRenderer& rendu, int largeur, int hauteur) {
  QSize dimensions = rendu.defaultSize();
  dimensions.scale(largeur, hauteur, Qt::KeepAspectRatio);
  QImage image(dimensions, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter peintre(&image);
  rendu.render(&peintre);
  peintre.end();
  return image;
}

template <typename T>
void ajouter(QByteArray& octets, T valeur) {
  const T petit = qToLittleEndian(valeur);
  octets.append(reinterpret_cast<const char*>(&petit), sizeof petit);
}

// One picture of an icon: 32-bit BGRA rows from the bottom, then the
// transparency mask; PNG from 256 on, as Windows stores its large icons.
QByteArray imageIcone(const QImage& dessin) {
  const QImage image = dessin.convertToFormat(QImage::Format_ARGB32);
  QByteArray octets;
  if (image.width() >= 256) {
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
  }
  const int l = image.width(), h = image.height();
  const int ligneMasque = (l + 31) / 32 * 4;
  ajouter<quint32>(octets, 40);
  ajouter<qint32>(octets, l);
  ajouter<qint32>(octets, 2 * h);  // the colours and the mask
  ajouter<quint16>(octets, 1);
  ajouter<quint16>(octets, 32);
  ajouter<quint32>(octets, 0);  // uncompressed
  ajouter<quint32>(octets, quint32(l * h * 4 + ligneMasque * h));
  for (int k = 0; k < 4; ++k) ajouter<quint32>(octets, 0);
  QByteArray masque;
  for (int y = h - 1; y >= 0; --y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    QByteArray ligne(ligneMasque, '\0');
    for (int x = 0; x < l; ++x) {
      ajouter<quint32>(octets, pixels[x]);  // 0xAARRGGBB: B, G, R, A in memory
      if (qAlpha(pixels[x]) == 0) ligne[x / 8] = char(ligne[x / 8] | (0x80 >> (x % 8)));
    }
    masque += ligne;
  }
  return octets + masque;
}

bool ecrireIcone(QSvgRenderer& rendu, const QString& sortie, const QString& tailles) {
  QList<QByteArray> images;
  QList<int> cotes;
  for (const QString& t : tailles.split(QLatin1Char(','))) {
    bool nombre = false;
    const int cote = t.toInt(&nombre);
    if (!nombre || cote < 1 || cote > 256) return false;
    // Each picture is square: a narrower drawing sits in its middle.
    QImage carre(cote, cote, QImage::Format_ARGB32_Premultiplied);
    carre.fill(Qt::transparent);
    const QImage dessin = dessiner(rendu, cote, cote);
    QPainter peintre(&carre);
    peintre.drawImage((cote - dessin.width()) / 2, (cote - dessin.height()) / 2, dessin);
    peintre.end();
    images << imageIcone(carre);
    cotes << cote;
  }
  QByteArray octets;
  ajouter<quint16>(octets, 0);
  ajouter<quint16>(octets, 1);  // an icon, not a cursor
  ajouter<quint16>(octets, quint16(images.size()));
  quint32 position = quint32(6 + 16 * images.size());
  for (qsizetype k = 0; k < images.size(); ++k) {
    const auto cote = quint8(cotes[k] == 256 ? 0 : cotes[k]);  // 0 says 256
    ajouter<quint8>(octets, cote);
    ajouter<quint8>(octets, cote);
    ajouter<quint16>(octets, 0);
    ajouter<quint16>(octets, 1);
    ajouter<quint16>(octets, 32);
    ajouter<quint32>(octets, quint32(images[k].size()));
    ajouter<quint32>(octets, position);
    position += quint32(images[k].size());
  }
  for (const QByteArray& image : images) octets += image;
  QSaveFile fichier(sortie);
  return fichier.open(QIODevice::WriteOnly) && fichier.write(octets) >= 0 && fichier.commit();
}

bool rendre(QSvgRenderer& rendu, const QString& sortie, const QString& taille) {
  if (sortie.endsWith(QLatin1String(".ico"))) return ecrireIcone(rendu, sortie, taille);
  static const QRegularExpression forme(QStringLiteral("^([0-9]+)x([0-9]+)$"));
  const auto m = forme.match(taille);
  if (!m.hasMatch()) return false;
  const QImage image = dessiner(rendu, m.captured(1).toInt(), m.captured(2).toInt());
  if (!sortie.endsWith(QLatin1String(".argb"))) return image.save(sortie, "PNG");
  QSaveFile fichier(sortie);
  return fichier.open(QIODevice::WriteOnly) &&
         fichier.write(zbk::vues::ecrireImageBrute(image)) >= 0 && fichier.commit();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() < 4 || arguments.size() % 2 != 0) {
    std::fputs("usage: zbk_rendu_icones image.svg sortie.png LxH [sortie.png LxH ...]\n", stderr);
    return 2;
  }
  QSvgRenderer rendu(arguments[1]);
  if (!rendu.isValid()) {
    std::fprintf(stderr, "zbk_rendu_icones: %s: not a readable SVG\n", argv[1]);
    return 1;
  }
  for (qsizetype k = 2; k + 1 < arguments.size(); k += 2) {
    if (!rendre(rendu, arguments[k], arguments[k + 1])) {
      std::fprintf(stderr, "zbk_rendu_icones: cannot write %s at %s\n", argv[k], argv[k + 1]);
      return 1;
    }
  }
  return 0;
}
