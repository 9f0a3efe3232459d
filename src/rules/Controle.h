// The rules of the game applied to a saved orders file, as the entry window
// enforces them while the orders are entered, every broken rule told.
#pragma once

#include <string>
#include <vector>

#include "formats/Records.h"

namespace zbk {

struct Probleme {
  int joueur = 0;       // the slot (1 to 11) the problem belongs to; 0 for none
  std::string message;  // French, UTF-8
  bool operator==(const Probleme&) const = default;
};

// Every problem found, in the order of the entry's steps: line-up, penalty
// taker, points, balance. With `equipe`, also the checks against the team
// file the orders were entered from. Empty when the orders are valid.
std::vector<Probleme> verifierOrdres(const TEquipeMatch& ordres, const TEquipeIni* equipe);

}  // namespace zbk
