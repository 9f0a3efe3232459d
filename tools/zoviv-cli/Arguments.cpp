#include "Arguments.h"

#include <string>

#include "Tableau.h"

namespace zbk::cli {

const std::string_view TexteUsage =
    "Usage :\n"
    "  zoviv-cli show [--json] FICHIER...\n"
    "      Montre chaque document comme ses fenêtres le montrent : fichier d'équipe\n"
    "      (.zbki, .zbi), fichier d'ordres (.ord, .zbk) ou compte rendu (.cr).\n"
    "  zoviv-cli check [--json] [--team EQUIPE] ORDRES...\n"
    "      Vérifie chaque fichier d'ordres selon les règles du jeu, et avec --team\n"
    "      contre le fichier d'équipe EQUIPE.\n"
    "  --json  un objet JSON par fichier, un par ligne.\n"
    "Statut : 0 tout est correct, 1 un fichier a un problème ou n'a pu être lu,\n"
    "2 ligne de commande incorrecte.\n";

namespace {

constexpr std::string_view OptionEquipe = "--team";

Action lireAction(std::string_view mot) {
  if (mot == "show") return Action::Montrer;
  if (mot == "check") return Action::Verifier;
  if (mot == "--help" || mot == "-h" || mot == "help") return Action::Aide;
  throw ErreurUsage("commande inconnue : " + ligneAffichable(mot));
}

void fixerEquipe(Commande& c, std::string_view fichier) {
  if (c.equipe) throw ErreurUsage("--team est donné deux fois");
  if (fichier.empty()) throw ErreurUsage("--team demande un fichier d'équipe");
  c.equipe = fichier;
}

}  // namespace

Commande lireArguments(std::span<const std::string_view> arguments) {
  if (arguments.empty()) throw ErreurUsage("commande manquante");
  Commande c;
  c.action = lireAction(arguments[0]);
  if (c.action == Action::Aide) return c;
  bool options = true;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view a = arguments[i];
    if (!options || !a.starts_with("--")) {
      c.fichiers.push_back(a);
    } else if (a == "--") {
      options = false;
    } else if (a == "--json") {
      c.json = true;
    } else if (a == OptionEquipe) {
      if (++i == arguments.size()) throw ErreurUsage("--team demande un fichier d'équipe");
      fixerEquipe(c, arguments[i]);
    } else if (a.starts_with("--team=")) {
      fixerEquipe(c, a.substr(OptionEquipe.size() + 1));
    } else {
      throw ErreurUsage("option inconnue : " + ligneAffichable(a));
    }
  }
  if (c.equipe && c.action != Action::Verifier) throw ErreurUsage("--team ne sert qu'avec check");
  if (c.fichiers.empty()) throw ErreurUsage("aucun fichier à traiter");
  return c;
}

}  // namespace zbk::cli
