// The documents as JSON: the record's field names as keys, numbers as
// numbers, texts decoded from Windows-1252 to UTF-8.
#pragma once

#include "Json.h"
#include "formats/Records.h"

namespace zbk::cli {

// Each writes the members of the document into the object being written:
// the team's name, figures and the 19 footballers of the squad.
void ecrireEquipeIniJson(EcrivainJson& json, const TEquipeIni& equipe);
// What the match-team sheet shows: the team's name, the 11 footballers, the
// penalty taker, the offside choice, the points and the grid's totals.
void ecrireEquipeMatchJson(EcrivainJson& json, const TEquipeMatch& equipe);

}  // namespace zbk::cli
