#include "Repartition.h"

namespace zbk::cli {

Repartition repartition(const TEquipeMatch& equipe) {
  Repartition r;
  for (int i = 1; i <= 11; ++i) {
    const TJoueur& j = equipe.emplacement(i);
    const int ligne = ligneDuCode(j.Pos.texte());
    if (ligne >= 0) r.sousTotal[ligne] += j.Niv;
  }
  // Two hard-play points raise the GB or LB line by one level; the division
  // truncates toward zero, as the sheet's does.
  for (Ligne l : {GB, LB}) r.total[l] = r.sousTotal[l] + equipe.AvJD[l] / 2;
  for (Ligne l : {DF, MT, AV})
    r.total[l] = r.sousTotal[l] + std::int64_t{equipe.AvJD[l]} + equipe.AvDom[l] + equipe.AvMot[l];
  return r;
}

}  // namespace zbk::cli
