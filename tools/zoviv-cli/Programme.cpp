#include "Programme.h"

#include <algorithm>

#include "Arguments.h"
#include "Montrer.h"
#include "Verifier.h"
#include "zbk/Version.h"

namespace zbk::cli {

namespace {

int lancer(const Commande& commande, std::ostream& sortie, std::ostream& erreurs) {
  switch (commande.action) {
    case Action::Montrer: return montrer(commande, sortie, erreurs);
    case Action::Verifier: return verifier(commande, sortie);
    case Action::Aide: sortie << dire(commande.langue, TexteUsage); return StatutOK;
    case Action::Version: sortie << "zoviv-cli " << VersionProgramme << '\n'; return StatutOK;
  }
  return StatutUsage;
}

// "zoviv-cli : " and the message, the colon as each language writes it.
std::string plainte(LangueCli langue, std::string_view message) {
  return (langue == LangueCli::Anglais ? "zoviv-cli: " : "zoviv-cli : ") + dire(langue, message);
}

}  // namespace

int executer(std::span<const std::string_view> arguments, std::ostream& sortie,
             std::ostream& erreurs, LangueCli langue) {
  Commande commande;
  try {
    commande = lireArguments(arguments);
  } catch (const ErreurUsage& e) {
    erreurs << plainte(langue, e.what()) << "\n\n" << dire(langue, TexteUsage);
    return StatutUsage;
  }
  commande.langue = langue;
  int statut = lancer(commande, sortie, erreurs);
  // A report that did not reach its reader must not pass for a success.
  if (!sortie.flush()) {
    erreurs << plainte(langue, "écriture impossible sur la sortie") << '\n';
    statut = std::max(statut, StatutProbleme);
  }
  return statut;
}

}  // namespace zbk::cli
