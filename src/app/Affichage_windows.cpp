// Windows always has its desktop: nothing to check before Qt starts.
#include "Affichage.h"

namespace zbk {

std::string raisonSansAffichage(Langue) {
  return "";
}

}  // namespace zbk
