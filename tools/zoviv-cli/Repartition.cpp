/*
 * The sub-totals are filled first, because totauxLignes derives the totals from them and from the
 * team.
 */
#include "Repartition.h"

namespace zbk::cli {

Repartition repartition(const TEquipeMatch& equipe) {
  Repartition r;
  for (int i = 1; i <= NbTitulaires; ++i) {
    const TJoueur& j = equipe.emplacement(i);
    const int ligne = ligneDuCode(j.Pos.texte());
    // A position whose code matches no line (a negative index) counts toward no sub-total.
    if (ligne >= 0) r.sousTotal[ligne] += j.Niv;
  }
  r.total = totauxLignes(r.sousTotal, equipe);
  return r;
}

}  // namespace zbk::cli
