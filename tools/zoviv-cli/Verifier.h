// `zoviv-cli check`: orders files against the rules of the game.
#pragma once

#include <ostream>

#include "Arguments.h"

namespace zbk::cli {

// Checks the files in order, one record at a time, and reports each as it
// goes: "FILE: OK", or one "FILE: MESSAGE" line per problem (a JSON object
// per file with --json). A file that cannot be read reports the loader's
// message and the batch goes on. Returns 0 when every file is OK, else 1.
int verifier(const Commande& commande, std::ostream& sortie);

}  // namespace zbk::cli
