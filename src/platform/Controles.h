// The one set of helpers every window builds its controls with: the
// design's colours and fonts, static text labels placed at fixed positions,
// buttons, hints. Text colours are always set through the palette.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace zbk::ui {

inline constexpr QRgb Argent = qRgb(192, 192, 192);
inline constexpr QRgb Jaune = qRgb(255, 255, 0);
inline constexpr QRgb Marron = qRgb(128, 0, 0);
inline constexpr QRgb Noir = qRgb(0, 0, 0);
inline constexpr QRgb Bleu = qRgb(0, 0, 255);
inline constexpr QRgb Rouge = qRgb(255, 0, 0);
inline constexpr QRgb Citron = qRgb(0, 255, 0);
inline constexpr QRgb Vert = qRgb(0, 128, 0);
inline constexpr QRgb Olive = qRgb(128, 128, 0);

enum Style { Normal = 0, Gras = 1, Italique = 2, Souligne = 4 };

// A font of the design: its family at a pixel height. The hint guides Qt's
// choice of a replacement where the family is not installed; AnyStyle
// leaves the choice to fontconfig alone.
QFont police(const QString& famille, int pixels, QFont::StyleHint repli = QFont::AnyStyle,
             int style = Normal);

// The sheets' silver ground.
void fondArgent(QWidget* fenetre);
// The silver panel on which a sheet's controls stand, at the design size
// (the window's size too). A window made smaller, as when tiled beside the
// line-up entry, scrolls to the rest instead of hiding it.
QWidget* panneauArgent(QWidget* fenetre, QSize dessin);
// Yellow on silver needs a dark edge to be read.
void ombrer(QWidget* controle);
void couleurTexte(QWidget* controle, QRgb couleur);
QRgb couleurTexte(const QWidget* controle);

// A static text label of the design, at its place and sized to its text.
// Captions are shown as written: a team name may look like markup.
QLabel* etiquette(QWidget* parent, const QString& nom, QPoint place, const QString& texte);
QLabel* etiquette(QWidget* parent, const QString& nom, QPoint place, const QString& texte,
                  const QFont& police, QRgb couleur);
// Changes the text; the label keeps the size of its text.
void ecrire(QLabel* etiquette, const QString& texte);
// Narrows the label's font, down to a limit, until its text fits in
// `largeur` (the design's fonts are narrower than their usual replacements);
// a text longer still is cut at `largeur`.
void tenirDans(QLabel* etiquette, int largeur);
// For a line of a fixed panel: moves it left to stay inside the panel's
// width, and makes its font smaller only if that is not enough.
void rentrerDans(QLabel* etiquette, int largeurPanneau);
// A hint: shown as a tool tip and, while the pointer is over the control, in
// the frame's status bar.
void indication(QWidget* controle, const QString& texte);

// A push button of the design at its place.
QPushButton* bouton(QWidget* parent, const QString& nom, const QString& texte, QRect place);

}  // namespace zbk::ui
