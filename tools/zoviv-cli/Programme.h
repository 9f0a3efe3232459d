// zoviv-cli as a whole: the command line read, the command run, the exit status.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "Anglais.h"

namespace zbk::cli {

inline constexpr int StatutOK = 0;
inline constexpr int StatutProbleme = 1;  // a file has a problem or could not be read
inline constexpr int StatutUsage = 2;     // the command line cannot be run

// `arguments` excludes the program's name.
int executer(std::span<const std::string_view> arguments, std::ostream& sortie,
             std::ostream& erreurs, LangueCli langue = LangueCli::Francais);

}  // namespace zbk::cli
