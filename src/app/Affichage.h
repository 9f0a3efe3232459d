// Whether a graphical display can be reached, checked before Qt would abort.
#pragma once

#include <string>

namespace zbk {

// Empty when a display seems reachable, else one French line saying why.
std::string raisonSansAffichage();

}  // namespace zbk
