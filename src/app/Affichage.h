// Whether a graphical display can be reached, checked before Qt would abort.
#pragma once

#include <string>

#include "platform/Langue.h"

namespace zbk {

// Empty when a display seems reachable, else one line saying why, in `langue`.
std::string raisonSansAffichage(Langue langue = Langue::Francais);

}  // namespace zbk
