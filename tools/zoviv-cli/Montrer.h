// `zoviv-cli show`: each document as its window shows it.
#pragma once

#include <ostream>

#include "Arguments.h"

namespace zbk::cli {

// Shows the files in order; one that cannot be read is reported ("FILE: "
// and the message, on `erreurs` as text, as an object with "erreur" in
// JSON) and the batch goes on. Returns 0 when every file was shown, else 1.
int montrer(const Commande& commande, std::ostream& sortie, std::ostream& erreurs);

}  // namespace zbk::cli
