// The command line of zoviv-cli.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "Anglais.h"

namespace zbk::cli {

enum class Action { Montrer, Verifier, Aide, Version };

// Views into the program's arguments, which live as long as the program.
struct Commande {
  Action action = Action::Aide;
  bool json = false;
  bool csv = false;                        // show only: the sheets as CSV
  std::optional<std::string_view> equipe;  // --team, for check only
  std::vector<std::string_view> fichiers;
  // --depuis: a file that lists more names, one a line ("-": standard input);
  // -0: NUL bytes separate them instead.
  std::optional<std::string_view> depuis;
  bool nul = false;
  LangueCli langue = LangueCli::Francais;  // of the output; not from the arguments
};

// A command line that cannot be run; what() says why, in French.
class ErreurUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `arguments` excludes the program's name. Options may stand anywhere after
// the command; "--" ends them. Throws ErreurUsage.
Commande lireArguments(std::span<const std::string_view> arguments);

extern const std::string_view TexteUsage;

}  // namespace zbk::cli
