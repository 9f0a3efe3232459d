// "Fichier › Fichiers récents": the files last opened or saved, most recent
// first, rebuilt each time the submenu opens.
#include <QAction>
#include <QMenu>

#include "Document.h"
#include "platform/FichiersRecents.h"
#include "platform/Garde.h"
#include "platform/NomSysteme.h"
#include "platform/Plateforme.h"
#include "zbkprinc.h"

namespace zbk {

void Tfenzbk::creerMenuRecents(QMenu& fichier) {
  menuRecents_ = fichier.addMenu(tr("Fichiers récents"));
  menuRecents_->setObjectName(QStringLiteral("FichiersRecents1"));
  connect(menuRecents_, &QMenu::aboutToShow, this, &Tfenzbk::majFichiersRecents);
  majFichiersRecents();
}

void Tfenzbk::majFichiersRecents() {
  menuRecents_->clear();
  const QStringList fichiers = fichiersRecents();
  for (const QString& chemin : fichiers) {
    QString nom = nomAffiche(chemin);
    QAction* a = menuRecents_->addAction(nom.replace(QLatin1Char('&'), QStringLiteral("&&")));
    a->setStatusTip(chemin);
    connect(a, &QAction::triggered, this,
            [this, chemin] { garde(this, [&] { ouvrirRecent(chemin); }); });
  }
  menuRecents_->addSeparator();
  QAction* effacer = menuRecents_->addAction(tr("Effacer la liste"));
  effacer->setObjectName(QStringLiteral("EffacerRecents1"));
  effacer->setEnabled(!fichiers.isEmpty());
  connect(effacer, &QAction::triggered, this, [this] {
    effacerFichiersRecents();
    majFichiersRecents();
  });
}

// As if named on the command line: a team file asks for an entry.
void Tfenzbk::ouvrirRecent(const QString& chemin) {
  if (!existeSurSysteme(chemin)) {
    retirerFichierRecent(chemin);
    majFichiersRecents();
    plateforme().message(this, tr("Le fichier %1 n'existe plus : il est retiré des "
                                  "fichiers récents.")
                                   .arg(chemin));
    return;
  }
  ouvrirArguments({chemin});
}

}  // namespace zbk
