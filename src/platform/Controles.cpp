/*
 * Builds the design's controls in code: fonts from a family, a pixel height and style flags,
 * silver grounds and text colours set through palettes, labels placed at fixed points, and buttons
 * at fixed rectangles. Label text goes through ecrire, which resizes the label after each change.
 * That is why tenirDans and rentrerDans can read width() afterwards and then narrow the font,
 * shrink it or move the label to fit a column or a panel.
 */
#include "Controles.h"

#include <algorithm>

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zbk::ui {

QFont police(const QString& famille, int pixels, QFont::StyleHint repli, int style) {
  QFont f(famille);
  f.setStyleHint(repli);
  f.setPixelSize(pixels);
  // `style` is a set of Style bits: Gras|Souligne, which is 5, gives bold and underlined but not
  // italic.
  f.setBold(style & Gras);
  f.setItalic(style & Italique);
  f.setUnderline(style & Souligne);
  return f;
}

void fondArgent(QWidget* fenetre) {
  QPalette p = fenetre->palette();
  p.setColor(QPalette::Window, QColor(Argent));
  fenetre->setPalette(p);
  // A child widget paints its palette's Window colour only when auto-fill is on.
  fenetre->setAutoFillBackground(true);
}

QWidget* panneauArgent(QWidget* fenetre, QSize dessin) {
  fondArgent(fenetre);
  auto* defilement = new QScrollArea(fenetre);
  defilement->setFrameShape(QFrame::NoFrame);
  defilement->setWidgetResizable(true);
  auto* panneau = new QWidget;
  // The minimum size keeps the panel at the design size, so a smaller window gets scroll bars.
  // widgetResizable still lets the panel grow with a larger window.
  panneau->setMinimumSize(dessin);
  // The panel is painted silver too, because it covers the scroll area's viewport.
  fondArgent(panneau);
  defilement->setWidget(panneau);
  auto* disposition = new QVBoxLayout(fenetre);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(defilement);
  fenetre->resize(dessin);
  return panneau;
}

void ombrer(QWidget* controle) {
  auto* ombre = new QGraphicsDropShadowEffect(controle);
  ombre->setColor(QColor(64, 64, 0));
  ombre->setOffset(1, 1);
  // With no blur and a one-pixel offset, the shadow is a hard dark edge under each letter.
  ombre->setBlurRadius(0);
  controle->setGraphicsEffect(ombre);
}

void couleurTexte(QWidget* controle, QRgb couleur) {
  QPalette p = controle->palette();
  p.setColor(QPalette::WindowText, QColor(couleur));
  controle->setPalette(p);
}

QRgb couleurTexte(const QWidget* controle) {
  return controle->palette().color(QPalette::WindowText).rgb();
}

QLabel* etiquette(QWidget* parent, const QString& nom, QPoint place, const QString& texte) {
  auto* l = new QLabel(parent);
  l->setObjectName(nom);
  l->setTextFormat(Qt::PlainText);
  l->move(place);
  ecrire(l, texte);
  return l;
}

QLabel* etiquette(QWidget* parent, const QString& nom, QPoint place, const QString& texte,
                  const QFont& police, QRgb couleur) {
  // The label starts empty so that its font and colour are in place before ecrire sizes it to the
  // text.
  QLabel* l = etiquette(parent, nom, place, QString());
  l->setFont(police);
  couleurTexte(l, couleur);
  ecrire(l, texte);
  return l;
}

void ecrire(QLabel* etiquette, const QString& texte) {
  etiquette->setText(texte);
  etiquette->adjustSize();
}

void tenirDans(QLabel* etiquette, int largeur) {
  constexpr int EtroitMax = 70;  // narrower is hard to read
  QFont f = etiquette->font();
  f.setStretch(QFont::Unstretched);
  const int naturelle = QFontMetrics(f).horizontalAdvance(etiquette->text());
  // The stretch is a percentage, never below 70: text of 200 px in 150 gets 75; in 100 it would
  // get 50, clamped to 70.
  if (naturelle > largeur) f.setStretch(std::max(EtroitMax, largeur * 100 / naturelle));
  etiquette->setFont(f);
  etiquette->adjustSize();
  // Still too long: cut it at the column rather than write over the next one.
  if (etiquette->width() > largeur) etiquette->resize(largeur, etiquette->height());
}

void rentrerDans(QLabel* e, int largeurPanneau) {
  const int marge = 4;
  QFont f = e->font();
  // The font shrinks only while the label is wider than the whole inner width, and never below 8
  // px; a label that only sits too far right is moved below instead. A font set in points has a
  // pixelSize of -1, so it skips the loop.
  while (e->width() > largeurPanneau - 2 * marge && f.pixelSize() > 8) {
    f.setPixelSize(f.pixelSize() - 1);
    e->setFont(f);
    e->adjustSize();
  }
  // Example: in a 300 px panel, a label at x 250 that is 80 wide ends at 330, past 296, so it
  // moves to x 216.
  if (e->x() + e->width() > largeurPanneau - marge)
    e->move(std::max(marge, largeurPanneau - marge - e->width()), e->y());
}

void indication(QWidget* controle, const QString& texte) {
  controle->setToolTip(texte);
  // The status tip reaches the status bar only while the pointer is over the control.
  controle->setStatusTip(texte);
}

QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, QRect place) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  b->setGeometry(place);
  return b;
}

}  // namespace zbk::ui
