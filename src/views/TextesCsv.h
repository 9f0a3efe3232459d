// The words of the CSV exports and of the sheets' copies, in the language
// the program shows.
#pragma once

#include "formats/Csv.h"

namespace zbk {

const LibellesCsv& libellesCsv();

}  // namespace zbk
