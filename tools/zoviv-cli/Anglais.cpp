/*
 * Turns zoviv-cli's French texts into English when English is asked for. langueDemandee picks the
 * language from a colon-separated list of names. dire then returns a French text unchanged, or
 * hands it to traduireMessage along with chercher and the French beginnings and ends of the
 * messages that quote something. The tables Entiers, Debuts and Fins pair each French text with
 * its English one. textesAnglais joins them once, whole texts first, and chercher searches that
 * joined list, apart from the usage text.
 */
#include "Anglais.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "Arguments.h"
#include "formats/Traduction.h"

namespace zbk::cli {

namespace {

// English counterpart of the usage, returned by chercher when it is given TexteUsage itself rather
// than found in the tables.
constexpr std::string_view UsageAnglais =
    "Usage:\n"
    "  zoviv-cli show [--json | --csv] [--depuis LIST [-0]] FILE...\n"
    "      Shows each document as its windows show it: team file (.zbki, .zbi),\n"
    "      orders file (.ord, .zbk) or match report (.cr).\n"
    "      --csv: each sheet as CSV (UTF-8) for a spreadsheet, an empty line\n"
    "      between two files.\n"
    "  zoviv-cli check [--json] [--team TEAM] [--depuis LIST [-0]] ORDERS...\n"
    "      Checks each orders file against the rules of the game, and with --team\n"
    "      against the team file TEAM.\n"
    "  A folder named among the files is walked, subfolders included, in the\n"
    "  order of the names: its orders files for check, all its documents for\n"
    "  show.\n"
    "  --json          one JSON object per file, one a line.\n"
    "  --depuis LIST   also reads the names in LIST, one a line (\"-\": standard\n"
    "                  input).\n"
    "  -0              in LIST, NUL bytes separate the names.\n"
    "  zoviv-cli --version  shows the version.\n"
    "Status: 0 all is correct, 1 a file has a problem or could not be read,\n"
    "2 wrong command line.\n";

// The beginnings and ends of messages around what they quote.
constexpr Paire Debuts[] = {
    {"commande inconnue : ", "unknown command: "},
    {"option inconnue : ", "unknown option: "},
    {"Le fichier contient ", "The file holds "},
    {"Ce joueur est indisponible pendant ", "This player is unavailable for "},
    {"Vous n'avez qu'un ", "You only have one "},
    {"Vous n'avez que ", "You only have "},
    {"Joueur inconnu dans l'équipe : ", "Player not in the team: "},
    {"Plusieurs joueurs correspondent : ", "Several players match: "},
    {"niveau incorrect, attendu ", "wrong level, expected "},
    {"Tireur de Penalty ", "Penalty taker "},
    {"Ne peut ouvrir le fichier ", "Cannot open the file "},
    {"Erreur E/S ", "I/O error "},
    {"'", "'"},
    {"Joueur ", "Player "},
};
// Ends that follow a quoted part, such as a count before " octets après l'enregistrement" or a
// quoted value before "' n'est pas une valeur entière correcte".
constexpr Paire Fins[] = {
    {" octets après l'enregistrement", " bytes after the record"},
    {" Matchs", " matches"},
    {"!!! Corrigez!", "!!! Correct it!"},
    {" points à attribuer", " points to give"},
    {"' n'est pas une valeur entière correcte", "' is not a valid integer"},
};

// Whole texts: zoviv-cli's own, the sheets' words as the windows say them in
// English, the rules' messages, the file errors'.
constexpr Paire Entiers[] = {
    {"commande manquante", "missing command"},
    {"aucun fichier à traiter", "no file to process"},
    {"--team demande un fichier d'équipe", "--team needs a team file"},
    {"--team est donné deux fois", "--team is given twice"},
    {"--team ne sert qu'avec check", "--team only goes with check"},
    {"--csv ne sert qu'avec show", "--csv only goes with show"},
    {"--csv et --json s'excluent", "--csv and --json exclude each other"},
    {"-0 ne sert qu'avec --depuis", "-0 only goes with --depuis"},
    {"--depuis demande une liste de fichiers", "--depuis needs a list of files"},
    {"--depuis est donné deux fois", "--depuis is given twice"},
    {"écriture impossible sur la sortie", "cannot write to the output"},
    {"un compte rendu n'a pas de forme CSV", "a match report has no CSV form"},
    {"nom trop long", "name too long"},
    {"aucun nom lisible : liste abandonnée", "no readable name: list abandoned"},
    {"Ce n'est pas un fichier d'ordres (.ord ou .zbk)", "Not an orders file (.ord or .zbk)"},
    {"Ce n'est pas un fichier d'équipe (.zbki ou .zbi)", "Not a team file (.zbki or .zbi)"},
    // The sheets.
    {"Visualisation [", "Team Sheet ["},
    {"Eq. Match [", "Match Team ["},
    {"Equipe [", "Report ["},
    {"Equipe : ", "Team: "},
    {"En Caisse : ", "Cash: "},
    {"Nom", "Name"},
    {"Niv.", "Lvl."},
    {"Buts", "Goals"},
    {"Dispo", "Avail."},
    {"Match", "Matches"},
    {"oui", "yes"},
    {"non", "no"},
    {"Penalty : ", "Penalty: "},
    {"Joue le HJ", "Plays the offside trap"},
    {"Ne joue pas le HJ", "Does not play the offside trap"},
    {"Répartition des Points", "Points per Line"},
    {"Ss Total", "Subtotal"},
    {"Jeu Dur", "Hard Play"},
    {"Domicile", "Home"},
    {"Disponible", "Available"},
    {"Indisponible (%1)", "Unavailable (%1)"},
    // The rules.
    {"Veuillez d'abord charger votre équipe Initiale", "Please load your initial team first"},
    {"Veuillez choisir le terrain... Domicile ou Exterieur",
     "Please choose the ground... Home or Away"},
    {"Veuillez choisir le style de jeu de l'équipe : avec ou sans Hors Jeu",
     "Please choose the team's style of play: with or without the offside trap"},
    {"Vous jouez HJ, il n'y a pas de LB", "You play the offside trap (HJ): there is no LB"},
    {"Seul un GB peut jouer à cette position", "Only a GB can play in this position"},
    {"Seul un LB peut jouer à cette position", "Only an LB can play in this position"},
    {"Vous devez d'abord saisir une position!", "You must enter a position first!"},
    {"Ce joueur est déjà séléctionné dans vote équipe",
     "This player is already selected in your team"},
    {"Cette zone n'existe pas.", "This position does not exist."},
    {"Ou vous n'avez pas de GB, ou vous en avez trop!!! Corrigez!",
     "Either you have no GB, or you have too many!!! Correct it!"},
    {"Vous avez trop de LB!!! Corrigez!", "You have too many LBs!!! Correct it!"},
    {"La règle de la balance n'est pas respéctée par la formation....   RECOMMENCEZ!",
     "The line-up breaks the balance rule....   START AGAIN!"},
    {"Selectionnez un joueur avant de passer au suivant",
     "Select a player before moving to the next one"},
    {"Veuillez entrer le nom du buteur.", "Please enter the penalty taker's name."},
    {"Votre tireur de Pénalty n'est pas un joueur sélectionné",
     "Your penalty taker is not a selected player"},
    {"Vous n'avez que 10 points à attribuer", "You only have 10 points to give"},
    {"Il faut 2 pts de JD pour augmenter GB ou LB de 1 niveau",
     "It takes 2 hard-play points to raise GB or LB by 1 level"},
    {"Vous jouez HJ, il ne peut pas y avoir de points en LB",
     "You play the offside trap (HJ): there can be no points on LB"},
    {"GB et LB ne peuvent être augmentée au-delà de 10 points",
     "GB and LB cannot be raised beyond 10 points"},
    {"Vous n'avez que 6 Points à attribuer", "You only have 6 points to give"},
    {"Les points ne peuvent pas être négatifs", "Points cannot be negative"},
    {"emplacement vide", "empty slot"},
    {"absent de l'équipe", "not in the team"},
    {"Le fichier d'ordres n'est pas celui de cette équipe", "The orders file is not this team's"},
    {"Points de domicile ou de motivation en GB ou LB", "Home or motivation points on GB or LB"},
    {"il n'est plus dans l'équipe", "he is no longer in the team"},
    {"Points de Motivation", "Motivation Points"},
    {"Défenseur", "Defender"},
    {"Milieu de terrain", "Midfielder"},
    {"Attaquant", "Forward"},
    {"Avantage Domicile", "Home Advantage"},
    {"Fin", "End"},
    // The files.
    {"Type de document inconnu", "Unknown document type"},
    {"Le texte dépasse la capacité du mémo", "The text exceeds the capacity of the text area"},
    {"Fichier introuvable", "File not found"},
    {"Nom de fichier incorrect", "Invalid file name"},
    {"Trop de fichiers ouverts", "Too many open files"},
    {"Accès au fichier refusé", "File access denied"},
    {"Lecture au delà de la fin de fichier", "Read beyond end of file"},
    {"Disque plein", "Disk full"},
    {"Saisie numérique incorrecte", "Invalid numeric input"},
    {"Trop de liens symboliques (boucle de liens)", "Too many symbolic links (a loop of links)"},
    {"Nom de fichier trop long", "File name too long"},
    {"Erreur matérielle de lecture ou d'écriture", "Hardware read or write error"},
    {"Périphérique absent", "No such device"},
    {"Fichier occupé", "File busy"},
    {"Fichier momentanément indisponible", "File temporarily unavailable"},
    {"Opération interrompue", "Operation interrupted"},
    {"Mémoire insuffisante", "Not enough memory"},
    {"Opération non prise en charge par ce système de fichiers",
     "Operation not supported by this file system"},
    {"Fichier trop grand", "File too large"},
    {"Trop de liens", "Too many links"},
    {"Opération impossible entre deux systèmes de fichiers",
     "Operation impossible across two file systems"},
    {"Le fichier existe déjà", "The file already exists"},
    {"Système de fichiers distant indisponible", "Remote file system unavailable"},
    {"Verrou de fichier impossible", "File lock impossible"},
    {"Ce n'est pas un fichier ordinaire", "Not a regular file"},
    {"Système de fichiers endommagé", "File system damaged"},
    {"Opération annulée", "Operation cancelled"},
};

// Looks up a whole French text: the usage first, then a linear search of textesAnglais in which
// the first exactly equal entry wins. The beginnings and ends are in that list too, so a text
// equal to one of them, such as "'", also comes back with its English side. Gives nullopt when
// nothing is equal.
std::optional<std::string> chercher(std::string_view francais) {
  if (francais == TexteUsage) return std::string(UsageAnglais);
  for (const auto& t : textesAnglais())
    if (t.francais == francais) return std::string(t.anglais);
  return std::nullopt;
}

// Keeps only the French side of each pair, in table order; the views point into the static tables,
// so they stay valid.
std::vector<std::string_view> francaisDe(std::span<const Paire> paires) {
  std::vector<std::string_view> f;
  for (const Paire& p : paires) f.push_back(p.francais);
  return f;
}

}  // namespace

// Reads a colon-separated list such as "de_DE:en_US:fr" and takes the first name that begins with
// "en" or "fr": here "de_DE" is skipped and English is chosen. Matching is case-sensitive, so "EN"
// is skipped. A null or empty list, or one naming neither language, gives French.
LangueCli langueDemandee(const char* language) {
  std::string_view reste = language ? language : "";
  while (!reste.empty()) {
    // find gives npos on the last name; the min turns that into the end of the view.
    const std::size_t fin = std::min(reste.find(':'), reste.size());
    const std::string_view nom = reste.substr(0, fin);
    // Any name beginning with "en" counts, "en_GB" and "eng" alike; an empty name between two
    // colons matches neither and is skipped.
    if (nom.starts_with("en")) return LangueCli::Anglais;
    if (nom.starts_with("fr")) return LangueCli::Francais;
    // After the last name fin equals the size, and fin + 1 would run past it; the min empties the
    // view instead, which ends the loop.
    reste.remove_prefix(std::min(fin + 1, reste.size()));
  }
  return LangueCli::Francais;
}

// Built on the first call and kept for the program's life, so the returned span stays valid. Whole
// texts come before beginnings and ends, which decides which entry chercher meets first.
std::span<const Paire> textesAnglais() {
  static const std::vector<Paire> tous = [] {
    std::vector<Paire> t(std::begin(Entiers), std::end(Entiers));
    t.insert(t.end(), std::begin(Debuts), std::end(Debuts));
    t.insert(t.end(), std::begin(Fins), std::end(Fins));
    return t;
  }();
  return tous;
}

// French asks for no lookup: the text goes back as given.
std::string dire(LangueCli langue, std::string_view francais) {
  if (langue == LangueCli::Francais) return std::string(francais);
  // Built once from the tables in their order, so longer beginnings such as "Joueur inconnu dans
  // l'équipe : " stand before the shorter "Joueur " that they start with.
  static const std::vector<std::string_view> debuts = francaisDe(Debuts), fins = francaisDe(Fins);
  // The message goes to traduireMessage with chercher for whole texts and the French sides of
  // Debuts and Fins, the texts found around a quoted part.
  return traduireMessage(francais, {chercher, debuts, fins});
}

}  // namespace zbk::cli
