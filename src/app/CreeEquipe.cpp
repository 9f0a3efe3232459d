/*
 * Builds a small fixed yes/no dialog. OUI ends it with mrOui, NON with mrNon, and any other close
 * with mrAnnuler. Enter presses whichever button has the focus, and OUI takes the focus each time
 * the dialog is shown.
 */
#include "CreeEquipe.h"

#include <QLabel>
#include <QPushButton>

#include "platform/Controles.h"

namespace zbk {

namespace {

// Both answer buttons are built the same way, only their name, text and place differ.
QPushButton* boutonReponse(QWidget* parent, const char* nom, const QString& texte, QRect place) {
  QPushButton* b = ui::bouton(parent, QLatin1String(nom), texte, place);
  // Neither answer is the default: Enter presses the one that has the focus.
  b->setAutoDefault(true);
  return b;
}

}  // namespace

Tcreationequipe::Tcreationequipe(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("creationequipe"));
  setWindowTitle(tr("Création Equipe"));
  setFixedSize(284, 89);
  // A fixed position, relative to the parent when there is one.
  move(198, 108);

  Label1 =
      ui::etiquette(this, QStringLiteral("Label1"), {28, 5}, tr("Voulez-vous saisir une équipe?"),
                    ui::police(QStringLiteral("Comic Sans MS"), 16), ui::Bleu);

  BOui = boutonReponse(this, "BOui", tr("OUI"), QRect(59, 36, 50, 18));
  Bnon = boutonReponse(this, "Bnon", tr("NON"), QRect(167, 35, 50, 18));
  connect(BOui, &QPushButton::clicked, this, &Tcreationequipe::BOuiClick);
  connect(Bnon, &QPushButton::clicked, this, &Tcreationequipe::BnonClick);
  // Tab moves from OUI to NON.
  setTabOrder(BOui, Bnon);
}

void Tcreationequipe::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Focused after the base showEvent, so Enter answers yes unless the user moves the focus.
  BOui->setFocus(Qt::OtherFocusReason);
}

}  // namespace zbk
