#include "Prechauffage.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include "TableauDessin.h"
#include "platform/Controles.h"

namespace zbk::vues {

namespace {

// What sheets show most: the captions, digits, a name's letters.
const QString& texteUsuel() {
  static const QString t = QStringLiteral(
      "Equipe : En Caisse PV PM Quitter 0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ "
      "abcdefghijklmnopqrstuvwxyz éèêàçô-'");
  return t;
}

}  // namespace

QFont policeTitreFeuille() {
  return ui::police(QStringLiteral("Comic Sans MS"), 19, QFont::SansSerif, ui::Gras);
}

QFont policeFeuilleEquipe() {
  return ui::police(QStringLiteral("Lucida Sans"), 10, QFont::SansSerif, ui::Italique);
}

QFont policeFeuilleJournee() {
  return ui::police(QStringLiteral("MS Sans Serif"), 11, QFont::SansSerif);
}

QFont policeRepartition() {
  return ui::police(QStringLiteral("Courier New"), 11, QFont::TypeWriter, ui::Souligne);
}

void prechaufferPolices() {
  QFont grasse = policeEtiquette();
  grasse.setBold(true);  // the picked footballers' rows
  const QFont polices[] = {policeEtiquette(),      grasse,
                           policeFeuilleEquipe(),  policeTitreFeuille(),
                           policeFeuilleJournee(), policeRepartition()};
  // Drawn once out of sight: the font engines and their glyph caches are
  // shared by every later paint at the same size.
  QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  for (const QFont& f : polices) {
    p.setFont(f);
    p.drawText(0, 0, texteUsuel());
  }
}

}  // namespace zbk::vues
