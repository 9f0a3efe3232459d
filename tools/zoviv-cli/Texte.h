// The documents as text, in French, as their windows show them.
#pragma once

#include <ostream>

#include "Tableau.h"
#include "formats/Records.h"

namespace zbk::cli {

// The team sheet: "Equipe : ", "En Caisse : ", "PV : ", "PM : ", then the 19
// rows under the column titles with the sheet's blank rules.
void ecrireEquipeIniTexte(std::ostream& sortie, const TEquipeIni& equipe);

// The match-team sheet: the 11 rows, the penalty taker, the offside choice and
// the "Répartition des Points" grid.
void ecrireEquipeMatchTexte(std::ostream& sortie, const TEquipeMatch& equipe);

// The sheets' rows as the text shows them, Windows-1252: the 19 rows of the
// team sheet, the 11 of the match-team sheet, and its points grid.
Tableau tableauEffectif(const TEquipeIni& equipe);
Tableau tableauLigneUp(const TEquipeMatch& equipe);
Tableau tableauPoints(const TEquipeMatch& equipe);

}  // namespace zbk::cli
