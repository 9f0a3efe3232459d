// The documents as text, as their windows show them: in French, or in
// English as the English windows.
#pragma once

#include <ostream>

#include "Anglais.h"
#include "Tableau.h"
#include "formats/Csv.h"
#include "formats/Records.h"

namespace zbk::cli {

// The team sheet: "Equipe : ", "En Caisse : ", "PV : ", "PM : ", then the 19
// rows under the column titles with the sheet's blank rules.
void ecrireEquipeIniTexte(std::ostream& sortie, const TEquipeIni& equipe,
                          LangueCli langue = LangueCli::Francais);

// The match-team sheet: the 11 rows, the penalty taker, the offside choice and
// the "Répartition des Points" grid.
void ecrireEquipeMatchTexte(std::ostream& sortie, const TEquipeMatch& equipe,
                            LangueCli langue = LangueCli::Francais);

// The sheets' rows as the text shows them, Windows-1252: the 19 rows of the
// team sheet, the 11 of the match-team sheet, and its points grid.
Tableau tableauEffectif(const TEquipeIni& equipe, LangueCli langue = LangueCli::Francais);
Tableau tableauLigneUp(const TEquipeMatch& equipe, LangueCli langue = LangueCli::Francais);
Tableau tableauPoints(const TEquipeMatch& equipe, LangueCli langue = LangueCli::Francais);

// The CSV's words in `langue`.
LibellesCsv libellesCsv(LangueCli langue);

}  // namespace zbk::cli
