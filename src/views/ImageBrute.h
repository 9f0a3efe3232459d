// A picture rendered at build time and kept ready to draw: no decoding at
// start-up, one copy into the image. Written by the icon renderer
// (tools/rendu-icones), read by the program's icons (Ressources.cpp).
//
// Layout: "ZBKI", the width and the height (32 bits, little-endian), then
// the pixels as QImage's premultiplied ARGB32, each a 32-bit little-endian
// value, row after row, nothing between the rows.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QtEndian>
#include <cstring>

namespace zbk::vues {

inline constexpr qsizetype EnteteImageBrute = 12;

inline QByteArray ecrireImageBrute(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QByteArray octets("ZBKI");
  const auto nombre = [&](quint32 n) {
    n = qToLittleEndian(n);
    octets.append(reinterpret_cast<const char*>(&n), sizeof n);
  };
  nombre(quint32(image.width()));
  nombre(quint32(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* ligne = reinterpret_cast<const quint32*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) nombre(ligne[x]);
  }
  return octets;
}

// A null image when the bytes are not a whole picture of that layout.
inline QImage lireImageBrute(QByteArrayView octets) {
  if (octets.size() < EnteteImageBrute || !octets.startsWith("ZBKI")) return {};
  const auto nombre = [&](qsizetype o) { return qFromLittleEndian<quint32>(octets.data() + o); };
  const quint32 largeur = nombre(4), hauteur = nombre(8);
  if (largeur == 0 || hauteur == 0 || largeur > 4096 || hauteur > 4096 ||
      octets.size() != EnteteImageBrute + qsizetype(largeur) * hauteur * 4)
    return {};
  QImage image(int(largeur), int(hauteur), QImage::Format_ARGB32_Premultiplied);
  const char* pixels = octets.data() + EnteteImageBrute;
  for (int y = 0; y < image.height(); ++y, pixels += largeur * 4) {
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
      std::memcpy(image.scanLine(y), pixels, largeur * 4);
    } else {
      auto* ligne = reinterpret_cast<quint32*>(image.scanLine(y));
      for (quint32 x = 0; x < largeur; ++x) ligne[x] = qFromLittleEndian<quint32>(pixels + 4 * x);
    }
  }
  return image;
}

}  // namespace zbk::vues
