// The few program-wide links between document windows.
#pragma once

#include <QWidget>

#include "formats/Records.h"

namespace zbk {

// What receives a footballer double-clicked in a team sheet.
class RecepteurJoueur {
 public:
  virtual ~RecepteurJoueur() = default;
  virtual void Stockage(TJoueur joueur) = 0;
};

// The line-up entry window opened last; null once it is closed.
// `fenetre` must also be a RecepteurJoueur.
void designerSaisieMatch(QWidget* fenetre);
RecepteurJoueur* SaisieMatch();

// The team sheet opened last; null once it is closed.
void designerVisuEquipe(QWidget* feuille);
QWidget* VisuEquipe();

// A copy of the team last shown in any team sheet.
TEquipeIni& EquipeCourante();

}  // namespace zbk
