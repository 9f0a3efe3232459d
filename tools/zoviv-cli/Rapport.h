// A match report's text, read as its window reads it.
#pragma once

#include <string>

namespace zbk::cli {

// The whole report as UTF-8 with "\n" line ends (see formats/CompteRendu.h).
std::string lireRapport(const std::string& nom);

}  // namespace zbk::cli
