/*
 * Keeps the links in QPointers, which are null once their window is destroyed; SaisieMatch also
 * gives null when the window is not a RecepteurJoueur.
 */
#include "Liens.h"

#include <QPointer>

namespace zbk {

namespace {
QPointer<QWidget> saisie;
QPointer<QWidget> visu;
}  // namespace

void designerSaisieMatch(QWidget* fenetre) { saisie = fenetre; }

RecepteurJoueur* SaisieMatch() { return dynamic_cast<RecepteurJoueur*>(saisie.data()); }

void designerVisuEquipe(QWidget* feuille) { visu = feuille; }

QWidget* VisuEquipe() { return visu.data(); }

TEquipeIni& EquipeCourante() {
  static TEquipeIni equipe;
  return equipe;
}

}  // namespace zbk
