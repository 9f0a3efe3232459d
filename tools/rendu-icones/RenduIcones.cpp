// Renders one of the program's SVG pictures at the sizes asked, at build
// time, so that the program itself never parses SVG nor decodes a picture:
//   zbk_rendu_icones image.svg sortie.argb 16x16 [sortie@2x.argb 32x32 ...]
// A name ending in ".argb" gets the pixels ready to draw (views/ImageBrute.h),
// any other a PNG file.
// Like an SVG icon drawn at a size, the picture keeps its proportions and
// fits inside the size asked.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

#include "views/ImageBrute.h"

namespace {

bool rendre(QSvgRenderer& rendu, const QString& sortie, const QString& taille) {
  static const QRegularExpression forme(QStringLiteral("^([0-9]+)x([0-9]+)$"));
  const auto m = forme.match(taille);
  if (!m.hasMatch()) return false;
  QSize dimensions = rendu.defaultSize();
  dimensions.scale(m.captured(1).toInt(), m.captured(2).toInt(), Qt::KeepAspectRatio);
  QImage image(dimensions, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter peintre(&image);
  rendu.render(&peintre);
  peintre.end();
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
