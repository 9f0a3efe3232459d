#pragma once

namespace zbk {
// The program's pictures are compiled into a static library: a library's
// resources are linked in only when something names them.
void chargerRessourcesProgramme();
}  // namespace zbk
