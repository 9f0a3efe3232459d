// The rules of the game applied to a saved orders file, as the entry window
// enforces them while the orders are entered.
#pragma once

#include <string>
#include <vector>

#include "formats/Records.h"

namespace zbk::cli {

struct Probleme {
  int joueur = 0;       // the slot (1 to 11) the problem belongs to; 0 for none
  std::string message;  // French, UTF-8, without the "Joueur N : " prefix
  bool operator==(const Probleme&) const = default;
};

// Every problem found, in the order of the entry's steps: line-up, penalty
// taker, points, balance. With `equipe`, also the checks against the team
// file the orders were entered from. Empty when the orders are valid.
std::vector<Probleme> verifierOrdres(const TEquipeMatch& ordres, const TEquipeIni* equipe);

// "Joueur N : " and the message, or the message alone.
std::string texteProbleme(const Probleme& p);

}  // namespace zbk::cli
