#include "CreeEquipe.h"

#include <QLabel>
#include <QPushButton>

namespace zbk {

namespace {

QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte, QRect place) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(QLatin1String(nom));
  b->setGeometry(place);
  // Neither answer is the default: Enter presses the one that has the focus.
  b->setAutoDefault(true);
  return b;
}

}  // namespace

Tcreationequipe::Tcreationequipe(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("creationequipe"));
  setWindowTitle(QStringLiteral("Création Equipe"));
  setFixedSize(284, 89);
  move(198, 108);

  Label1 = new QLabel(QStringLiteral("Voulez-vous saisir une équipe?"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont police(QStringLiteral("Comic Sans MS"));
  police.setPixelSize(16);
  Label1->setFont(police);
  Label1->setStyleSheet(QStringLiteral("color: blue"));
  Label1->move(28, 5);
  Label1->adjustSize();

  BOui = bouton(this, "BOui", QStringLiteral("OUI"), QRect(59, 36, 50, 18));
  Bnon = bouton(this, "Bnon", QStringLiteral("NON"), QRect(167, 35, 50, 18));
  connect(BOui, &QPushButton::clicked, this, &Tcreationequipe::BOuiClick);
  connect(Bnon, &QPushButton::clicked, this, &Tcreationequipe::BnonClick);
  setTabOrder(BOui, Bnon);
}

void Tcreationequipe::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  BOui->setFocus(Qt::OtherFocusReason);
}

}  // namespace zbk
