// zoviv-cli run in the fuzzing process, as its main() runs it.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Invariants.h"
#include "JsonStrict.h"
#include "Programme.h"

namespace zbk::fuzz {

// The exit status and everything the program wrote to its output and error streams.
struct Sortie {
  int statut;
  std::string sortie, erreurs;
};

// The views point into `arguments`, which outlives the call; string streams stand in for the
// standard streams, and any status other than StatutOK or StatutProbleme stops the run.
inline Sortie executerCli(const std::vector<std::string>& arguments) {
  const std::vector<std::string_view> vues(arguments.begin(), arguments.end());
  std::ostringstream sortie, erreurs;
  const int statut = cli::executer(vues, sortie, erreurs);
  exiger(statut == cli::StatutOK || statut == cli::StatutProbleme, "statut inattendu");
  return {statut, sortie.str(), erreurs.str()};
}

// Splits on line feeds without keeping them: "a\nb\n" and "a\nb" both give {"a", "b"}, and empty
// text gives no line.
inline std::vector<std::string> lignes(std::string_view texte) {
  std::vector<std::string> l;
  for (std::size_t debut = 0; debut < texte.size();) {
    const std::size_t fin = texte.find('\n', debut);
    l.emplace_back(texte.substr(debut, fin - debut));
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
  }
  return l;
}

// --json: one strict JSON document per line, `attendus` of them.
inline void exigerJson(std::string_view sortie, std::size_t attendus) {
  // The final line feed is checked here because lignes accepts text without one.
  exiger(sortie.empty() || sortie.back() == '\n', "JSON sans fin de ligne");
  const std::vector<std::string> l = lignes(sortie);
  exiger(l.size() == attendus, "pas une ligne JSON par fichier");
  for (const std::string& ligne : l) {
    exiger(JsonStrict::valide(ligne), "JSON invalide");
    exiger(sansControle(ligne), "caractère de contrôle brut dans le JSON");
  }
}

}  // namespace zbk::fuzz
