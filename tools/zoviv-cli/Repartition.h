// The "Répartition des Points" grid of the match-team sheet: the levels of the
// line-up summed per line, then the bonus points added, in 64 bits so that any
// values of a file give their true sums.
#pragma once

#include "entry/regles.h"
#include "formats/Records.h"

namespace zbk::cli {

struct Repartition {
  Totaux sousTotal{};  // "Ss Total": levels of the slots 1 to 11 placed exactly at each code
  Totaux total{};      // "Total": hard play halved on GB and LB; every bonus on DF, MT, AV
};

Repartition repartition(const TEquipeMatch& equipe);

}  // namespace zbk::cli
