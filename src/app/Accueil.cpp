/*
 * Connects the main window to the single-instance service: settings warnings and a silent earlier
 * instance are reported in the status bar, and file lists sent by another launch are opened in
 * this window after it is brought to the front.
 */
#include "Accueil.h"

#include <QCoreApplication>
#include <QStatusBar>
#include <QWidget>

#include "platform/Garde.h"
#include "platform/InstanceUnique.h"
#include "platform/Reglages.h"
#include "zbkprinc.h"

namespace zbk {

// The settings warning is shown first, so the message about a silent instance replaces it in the
// status bar.
void accueillir(InstanceUnique& instance, Tfenzbk& cadre) {
  if (const QString mot = avertissementReglages(); !mot.isEmpty())
    cadre.statusBar()->showMessage(mot);
  if (instance.autreMuet())
    cadre.statusBar()->showMessage(QCoreApplication::translate(
        "zbk::Tfenzbk", "Un programme zoviv déjà lancé ne répond pas : celui-ci fonctionne seul"));
  QObject::connect(&instance, &InstanceUnique::fichiersRecus, &cadre,
                   [&cadre](const QStringList& fichiers) {
                     // In front first: a question about the file shows over it.
                     mettreAuPremierPlan(cadre);
                     garde(&cadre, [&] { cadre.ouvrirArguments(fichiers); });
                   });
}

void mettreAuPremierPlan(QWidget& fenetre) {
  // Only the minimized flag is cleared, keeping a maximized or full-screen state; raise and
  // activateWindow then put the window above the others.
  fenetre.setWindowState((fenetre.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  fenetre.show();
  fenetre.raise();
  fenetre.activateWindow();
}

}  // namespace zbk
