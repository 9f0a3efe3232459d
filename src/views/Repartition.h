// "Répartition des Points" of a match team: per line of the pitch, the levels
// of the footballers placed there and the bonus points of the orders.
#pragma once

#include <array>
#include <cstdint>

#include "formats/Records.h"

namespace zbk {

// 64 bits: any 32-bit values of a file add up exactly.
using Sommes = std::array<std::int64_t, NbLignes>;

struct Repartition {
  Sommes sousTotal{};
  Sommes jeuDur{};
  Sommes domicile{};    // GB and LB stay 0: home advantage is not theirs
  Sommes motivation{};  // likewise
  Sommes total{};
};

// Slots 1 to 11 count where their position is exactly one of the five codes.
// Two hard-play points raise the goalkeeper or the sweeper by one level.
Repartition repartir(const TEquipeMatch& equipe);

}  // namespace zbk
