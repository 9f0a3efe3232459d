// Finding the team file that a set of orders was entered for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zbk {

// The team files (names ending in zbki or zbi, as the loader tells them) in
// the folder of `cheminOrdres` whose team name is exactly `nomEquipe`
// (Windows-1252 bytes), sorted by path. Files that cannot be read, or are too
// short to be a team, are passed over.
std::vector<std::string> equipesNommees(const std::string& cheminOrdres,
                                        std::string_view nomEquipe);

}  // namespace zbk
