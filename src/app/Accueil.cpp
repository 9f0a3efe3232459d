#include "Accueil.h"

#include <QWidget>

#include "platform/Garde.h"
#include "platform/InstanceUnique.h"
#include "zbkprinc.h"

namespace zbk {

void accueillir(InstanceUnique& instance, Tfenzbk& cadre) {
  QObject::connect(&instance, &InstanceUnique::fichiersRecus, &cadre,
                   [&cadre](const QStringList& fichiers) {
                     // In front first: a question about the file shows over it.
                     mettreAuPremierPlan(cadre);
                     garde(&cadre, [&] { cadre.ouvrirArguments(fichiers); });
                   });
}

void mettreAuPremierPlan(QWidget& fenetre) {
  fenetre.setWindowState((fenetre.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  fenetre.show();
  fenetre.raise();
  fenetre.activateWindow();
}

}  // namespace zbk
