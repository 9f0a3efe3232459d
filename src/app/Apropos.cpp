/*
 * Builds the fixed-size about dialog: a sunken panel holding the logo, the credit rows from the
 * `Lignes` table laid out by `poserLigne`, and a line with the build's version. The OK button ends
 * the dialog with mrOk, and closing it any other way gives mrAnnuler. `showEvent` centres the
 * dialog on the primary screen the first time only, and puts the focus on OK at every show.
 */
#include "Apropos.h"

#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <string>

#include "Ressources.h"
#include "platform/Controles.h"
#include "zbk/Version.h"

namespace zbk {

namespace {

// One credit row: its object name, top-left corner, centring column width, and untranslated source
// text. The flags give brown text, underlining, and wrapping within the column.
struct Ligne {
  const char* nom;
  QPoint place;
  int largeur;  // of the column the text is centred on; 0: none
  const char* texte;
  bool marron;
  bool souligne;
  bool enDeuxLignes;
};

// Our own credits.
const Ligne Lignes[] = {
    {"Label3",
     {128, 12},
     0,
     QT_TRANSLATE_NOOP("zbk::TAboutBox", "Produit : ZBK Util \"zoviv\""),
     true,
     false,
     false},
    {"Label4",
     {112, 39},
     153,
     QT_TRANSLATE_NOOP("zbk::TAboutBox", "Version 1.4 beta  3 ; 9/97 - 8/98"),
     true,
     false,
     false},
    {"Label5",
     {128, 59},
     128,
     QT_TRANSLATE_NOOP("zbk::TAboutBox", "Créé par l'équipe de développement zoviv"),
     true,
     false,
     true},
    {"Label6",
     {80, 110},
     0,
     QT_TRANSLATE_NOOP("zbk::TAboutBox", "mail : zoviv@example.org"),
     false,
     false,
     false},
    {"Label7",
     {39, 126},
     0,
     QT_TRANSLATE_NOOP("zbk::TAboutBox", "Web : https://zoviv.example.org"),
     false,
     false,
     false},
    {"Label12",
     {76, 159},
     0,
     QT_TRANSLATE_NOOP("zbk::TAboutBox", "Fichier d'Aide : Anne Lacombe"),
     true,
     true,
     false},
    {"Label11",
     {78, 177},
     0,
     QT_TRANSLATE_NOOP("zbk::TAboutBox", "mail : aide.zoviv@example.org"),
     false,
     false,
     false},
    {"Label10",
     {50, 194},
     0,
     QT_TRANSLATE_NOOP("zbk::TAboutBox", "Web : https://zoviv.example.org/aide"),
     false,
     false,
     false},
    {"Label8",
     {31, 228},
     0,
     QT_TRANSLATE_NOOP("zbk::TAboutBox", "Remerciements - Pour leur aide et leurs conseils"),
     false,
     false,
     false},
    {"Label9",
     {56, 244},
     0,
     QT_TRANSLATE_NOOP("zbk::TAboutBox", "Camille Arnaud et Julien Marchal"),
     false,
     false,
     false},
};

// Returns the label so a caller can change its text and place it again, as the version line does.
QLabel* poserLigne(QWidget* panneau, const Ligne& l) {
  // The table holds QT_TRANSLATE_NOOP sources, translated here at run time in the TAboutBox
  // context.
  QLabel* e = ui::etiquette(panneau, QLatin1String(l.nom), l.place, TAboutBox::tr(l.texte));
  if (l.marron) ui::couleurTexte(e, ui::Marron);
  if (l.souligne) {
    QFont f = e->font();
    f.setUnderline(true);
    e->setFont(f);
  }
  if (l.enDeuxLignes) {
    e->setWordWrap(true);
    e->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A wrapped row takes its width from `largeur`, so it needs a non-zero one. Its height is the
    // one the wrapped text needs at that width.
    e->resize(l.largeur, e->heightForWidth(l.largeur));
  } else {
    e->adjustSize();
    // Centred on its column, however wide the font makes it.
    if (l.largeur > 0) e->move(l.place.x() + (l.largeur - e->width()) / 2, l.place.y());
  }
  // The fonts that replace the design's are wider.
  ui::rentrerDans(e, panneau->width());
  return e;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("A propos"));
  // The size is fixed, and every coordinate below is absolute within it.
  setFixedSize(288, 332);
  setFont(ui::police(QStringLiteral("MS Sans Serif"), 11));

  auto* panneau = new QFrame(this);
  panneau->setObjectName(QStringLiteral("Panel2"));
  panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panneau->setGeometry(5, 10, 278, 264);

  auto* image = new QLabel(panneau);
  image->setObjectName(QStringLiteral("Image2"));
  image->setGeometry(8, 7, 91, 92);
  // The pixmap is taken at the label's own 91 by 92 size.
  image->setPixmap(icone("logo").pixmap(91, 92));

  for (const Ligne& l : Lignes) poserLigne(panneau, l);
  // The build's version under the design's own version line, in the gap
  // the two-line credit leaves beside the logo.
  const QByteArray version =
      (tr("Version du programme : ") + QLatin1String(VersionProgramme)).toUtf8();
  // Placed as an empty brown row so it gets the same styling; its text is set afterwards.
  QLabel* l = poserLigne(panneau, {"VersionProgramme", {112, 92}, 153, "", true, false, false});
  l->setText(QString::fromUtf8(version));
  l->adjustSize();
  // Centred again on the 153-pixel column at x 112 now that its real width is known, as
  // `poserLigne` does for a one-line row.
  l->move(112 + (153 - l->width()) / 2, 92);
  // Checked again after the move, because centring can push it past the panel's edge.
  ui::rentrerDans(l, panneau->width());

  OKButton =
      ui::bouton(this, QStringLiteral("OKButton"), QStringLiteral("OK"), QRect(111, 298, 65, 26));
  // As the default button, Enter closes the dialog through OKButtonClick with mrOk.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // Centred on the screen the first time; later where the user left it.
  if (!dejaMontree_) {
    // Set before moving, so a later show leaves the dialog where the user put it.
    dejaMontree_ = true;
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
      move(ecran->availableGeometry().center() - rect().center());
  }
  QDialog::showEvent(event);
  // Set after the base showEvent, so OK holds the keyboard focus each time the dialog appears.
  OKButton->setFocus(Qt::OtherFocusReason);
}

}  // namespace zbk
