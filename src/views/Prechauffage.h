// The sheets' own fonts, made in one place, and made ready while the
// program waits for the manager.
#pragma once

#include <QFont>

namespace zbk::vues {

// The team's name at the top of both sheets.
QFont policeTitreFeuille();
// The team sheet's own font.
QFont policeFeuilleEquipe();
// The match-team sheet's own font.
QFont policeFeuilleJournee();
// The match-team sheet's "Répartition des Points".
QFont policeRepartition();

// Loads the fonts the sheets draw with and the glyphs of their usual text,
// so that the first sheet opened does not pay for finding them. Meant for an
// idle moment after the frame is on screen; calling it again costs little.
void prechaufferPolices();

}  // namespace zbk::vues
