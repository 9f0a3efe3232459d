/*
 * Turns the program's arguments into a Commande: the first word picks the action, and each later
 * word is an option, the value of an option, or a file name. Help and version return as soon as
 * they are read, so anything after them is ignored. Options and files may be mixed in any order.
 * After the loop, cross-checks reject combinations that only make sense with another command or
 * option. Every refusal is an ErreurUsage carrying a French message.
 */
#include "Arguments.h"

#include <string>

#include "Tableau.h"

namespace zbk::cli {

// The help text lists both commands, their options, and the three exit statuses: 0, 1 and 2.
const std::string_view TexteUsage =
    "Usage :\n"
    "  zoviv-cli show [--json | --csv] [--depuis LISTE [-0]] FICHIER...\n"
    "      Montre chaque document comme ses fenêtres le montrent : fichier d'équipe\n"
    "      (.zbki, .zbi), fichier d'ordres (.ord, .zbk) ou compte rendu (.cr).\n"
    "      --csv : chaque feuille en CSV (UTF-8) pour un tableur, une ligne vide\n"
    "      entre deux fichiers.\n"
    "  zoviv-cli check [--json] [--team EQUIPE] [--depuis LISTE [-0]] ORDRES...\n"
    "      Vérifie chaque fichier d'ordres selon les règles du jeu, et avec --team\n"
    "      contre le fichier d'équipe EQUIPE.\n"
    "  Un dossier nommé parmi les fichiers est parcouru, sous-dossiers compris,\n"
    "  par ordre de nom : ses fichiers d'ordres pour check, tous ses documents\n"
    "  pour show.\n"
    "  --json          un objet JSON par fichier, un par ligne.\n"
    "  --depuis LISTE  lit en plus les noms de LISTE, un par ligne (\"-\" : l'entrée\n"
    "                  standard).\n"
    "  -0              dans LISTE, les noms sont séparés par des octets nuls.\n"
    "  zoviv-cli --version  affiche la version.\n"
    "Statut : 0 tout est correct, 1 un fichier a un problème ou n'a pu être lu,\n"
    "2 ligne de commande incorrecte.\n";

namespace {

// The bare option names; their size plus one skips the "=" of the joined forms, so "--team=a.zbi"
// leaves "a.zbi".
constexpr std::string_view OptionEquipe = "--team";
constexpr std::string_view OptionDepuis = "--depuis";

// Only the first argument is read here; "help", "-h" and "--help" all lead to Aide.
Action lireAction(std::string_view mot) {
  if (mot == "show") return Action::Montrer;
  if (mot == "check") return Action::Verifier;
  if (mot == "--help" || mot == "-h" || mot == "help") return Action::Aide;
  if (mot == "--version") return Action::Version;
  throw ErreurUsage("commande inconnue : " + ligneAffichable(mot));
}

// Repeating the option is refused whichever spelling is used. So is an empty value, as "--team="
// gives.
void fixerEquipe(Commande& c, std::string_view fichier) {
  if (c.equipe) throw ErreurUsage("--team est donné deux fois");
  if (fichier.empty()) throw ErreurUsage("--team demande un fichier d'équipe");
  c.equipe = fichier;
}

void fixerDepuis(Commande& c, std::string_view liste) {
  if (c.depuis) throw ErreurUsage("--depuis est donné deux fois");
  if (liste.empty()) throw ErreurUsage("--depuis demande une liste de fichiers");
  c.depuis = liste;
}

}  // namespace

Commande lireArguments(std::span<const std::string_view> arguments) {
  if (arguments.empty()) throw ErreurUsage("commande manquante");
  Commande c;
  c.action = lireAction(arguments[0]);
  if (c.action == Action::Aide || c.action == Action::Version) return c;
  bool options = true;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string_view a = arguments[i];
    // Tested first because "-0" does not start with "--" and would otherwise become a file name;
    // after "--" it is a file like any other word.
    if (options && a == "-0") {
      c.nul = true;
    } else if (!options || !a.starts_with("--")) {
      c.fichiers.push_back(a);
    } else if (a == "--") {
      options = false;
    } else if (a == "--json") {
      c.json = true;
    } else if (a == "--csv") {
      c.csv = true;
    } else if (a == OptionEquipe) {
      // The next argument is taken as the value even if it looks like an option: "--team --json"
      // makes "--json" the team file.
      if (++i == arguments.size()) throw ErreurUsage("--team demande un fichier d'équipe");
      fixerEquipe(c, arguments[i]);
    } else if (a.starts_with("--team=")) {
      fixerEquipe(c, a.substr(OptionEquipe.size() + 1));
    } else if (a == OptionDepuis) {
      if (++i == arguments.size()) throw ErreurUsage("--depuis demande une liste de fichiers");
      fixerDepuis(c, arguments[i]);
    } else if (a.starts_with("--depuis=")) {
      fixerDepuis(c, a.substr(OptionDepuis.size() + 1));
    } else {
      throw ErreurUsage("option inconnue : " + ligneAffichable(a));
    }
  }
  // These checks run after the loop, so an option may stand before or after the files it goes
  // with.
  if (c.equipe && c.action != Action::Verifier) throw ErreurUsage("--team ne sert qu'avec check");
  if (c.csv && c.action != Action::Montrer) throw ErreurUsage("--csv ne sert qu'avec show");
  if (c.csv && c.json) throw ErreurUsage("--csv et --json s'excluent");
  if (c.nul && !c.depuis) throw ErreurUsage("-0 ne sert qu'avec --depuis");
  // A --depuis list alone is enough, since the names may all come from it.
  if (c.fichiers.empty() && !c.depuis) throw ErreurUsage("aucun fichier à traiter");
  return c;
}

}  // namespace zbk::cli
