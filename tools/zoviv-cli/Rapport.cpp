/*
 * Chains three library calls: the report is read, its text converted, then its line ends set to
 * "\n".
 */
#include "Rapport.h"

#include "formats/CompteRendu.h"

namespace zbk::cli {

std::string lireRapport(const std::string& nom) {
  return finsDeLigne(compteRenduEnUtf8(lireCompteRendu(nom)), "\n");
}

}  // namespace zbk::cli
