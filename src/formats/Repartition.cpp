/*
 * Computes the per-line point breakdown of a match team. Levels of slots 1 to 11 are summed by
 * position code, the three bonus arrays are copied out, and totals are built from both in 64 bits.
 */
#include "Repartition.h"

namespace zbk {

Totaux totauxLignes(const Totaux& niveaux, const TEquipeMatch& equipe) {
  Totaux t = niveaux;
  // Integer division truncates toward zero: 5 hard-play points add 2 levels, 1 adds none, and -3
  // adds -1.
  t[GB] += equipe.AvJD[GB] / 2;
  t[LB] += equipe.AvJD[LB] / 2;
  for (Ligne ligne : {DF, MT, AV})
    t[ligne] += std::int64_t{equipe.AvJD[ligne]} + equipe.AvDom[ligne] + equipe.AvMot[ligne];
  return t;
}

Repartition repartir(const TEquipeMatch& equipe) {
  Repartition r;
  for (int i = 1; i <= NbTitulaires; ++i) {
    const TJoueur& j = equipe.emplacement(i);
    // A starter whose position is not one of the five codes adds nothing.
    if (const int l = ligneDuCode(j.Pos.texte()); l >= 0) r.sousTotal[l] += j.Niv;
  }
  for (int l = 0; l < NbLignes; ++l) {
    r.jeuDur[l] = equipe.AvJD[l];
    if (l != GB && l != LB) {
      r.domicile[l] = equipe.AvDom[l];
      r.motivation[l] = equipe.AvMot[l];
    }
  }
  r.total = totauxLignes(r.sousTotal, equipe);
  return r;
}

}  // namespace zbk
