/*
 * Sums the levels of slots 1 to 11 by the line of their position code. It then adds the orders'
 * bonuses: all of them for outfield lines, and half the hard-play points for GB and LB.
 */
#include "Repartition.h"

namespace zbk {

namespace {
constexpr int NbTitulaires = 11;
}

Repartition repartir(const TEquipeMatch& equipe) {
  Repartition r;
  for (int i = 1; i <= NbTitulaires; ++i) {
    const TJoueur& j = equipe.emplacement(i);
    if (const int l = ligneDuCode(j.Pos.texte()); l >= 0) r.sousTotal[l] += j.Niv;
  }
  for (int l = 0; l < NbLignes; ++l) {
    r.jeuDur[l] = equipe.AvJD[l];
    if (l == GB || l == LB) {
      // Integer division: 3 hard-play points add 1 level, and 1 point adds nothing.
      r.total[l] = r.sousTotal[l] + r.jeuDur[l] / 2;
    } else {
      r.domicile[l] = equipe.AvDom[l];
      r.motivation[l] = equipe.AvMot[l];
      r.total[l] = r.sousTotal[l] + r.jeuDur[l] + r.domicile[l] + r.motivation[l];
    }
  }
  return r;
}

}  // namespace zbk
