// "Répartition des Points" of a match team: per line of the pitch, the levels
// of the footballers placed there and the bonus points of the orders.
#pragma once

#include <array>
#include <cstdint>

#include "Records.h"

namespace zbk {

// One value per line of the pitch, 64 bits: any 32-bit values of a file add
// up exactly.
using Totaux = std::array<std::int64_t, NbLignes>;

// The levels of each line plus the orders' bonus points: two hard-play points
// raise the goalkeeper or the sweeper by one level; DF, MT and AV take their
// hard-play, home-advantage and motivation points whole.
Totaux totauxLignes(const Totaux& niveaux, const TEquipeMatch& equipe);

struct Repartition {
  Totaux sousTotal{};
  Totaux jeuDur{};
  Totaux domicile{};    // GB and LB stay 0: home advantage is not theirs
  Totaux motivation{};  // likewise
  Totaux total{};
};

// Slots 1 to 11 count where their position is exactly one of the five codes.
Repartition repartir(const TEquipeMatch& equipe);

}  // namespace zbk
