// The command line of zoviv-cli over any arguments: a command or a usage
// error in one clean line, never anything else; what it keeps points into
// the arguments given.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Arguments.h"
#include "support/Invariants.h"

using namespace zbk::cli;
using zbk::fuzz::exiger;

namespace {

// Half of the arguments come from known words, options and file names so that real commands are
// reached; the rest are random strings of at most 16 bytes.
std::string argumentAuHasard(FuzzedDataProvider& f) {
  static const char* const Connus[] = {"show", "check",  "--json", "--team",    "--",
                                       "-",    "--help", "-h",     "--version", "--depuis",
                                       "-0",   "a.ord",  "b.zbki"};
  if (f.ConsumeBool()) return f.PickValueInArray(Connus);
  return f.ConsumeRandomLengthString(16);
}

// Compares addresses, not text: the view must lie wholly inside the buffer of one argument, so
// equal text held elsewhere fails.
bool dans(std::string_view vue, const std::vector<std::string>& arguments) {
  return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& a) {
    return vue.data() >= a.data() && vue.data() + vue.size() <= a.data() + a.size();
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider f(data, size);
  std::vector<std::string> arguments;
  // From zero to twelve arguments; the views below point into these strings, which stay alive for
  // the whole call.
  const int n = f.ConsumeIntegralInRange(0, 12);
  for (int k = 0; k < n; ++k) arguments.push_back(argumentAuHasard(f));
  const std::vector<std::string_view> vues(arguments.begin(), arguments.end());
  try {
    const Commande c = lireArguments(vues);
    for (const std::string_view fichier : c.fichiers)
      exiger(dans(fichier, arguments), "un fichier hors des arguments");
    if (c.equipe) {
      exiger(dans(*c.equipe, arguments), "l'équipe hors des arguments");
      exiger(c.action == Action::Verifier, "--team hors de check");
    }
    // Only one direction is checked: c.json set requires a literal --json argument, but an
    // argument --json is not required to set it.
    const bool json = std::find(vues.begin(), vues.end(), "--json") != vues.end();
    exiger(!c.json || json, "--json sans --json");
  } catch (const ErreurUsage& e) {
    const std::string_view message = e.what();
    exiger(!message.empty(), "erreur d'usage sans message");
    exiger(zbk::fuzz::utf8Valide(message), "erreur d'usage en UTF-8 invalide");
    exiger(zbk::fuzz::sansControle(message) && message.find('\n') == std::string_view::npos,
           "erreur d'usage sur plusieurs lignes ou avec un contrôle");
  }
  return 0;
}
