// Orders entered from the example team as the entry window saves them.
#pragma once

#include <array>

#include "examples/Exemple.h"
#include "formats/Records.h"

namespace zbk::test {

struct Place {
  int emplacement;  // the footballer's slot in the team file
  const char* pos;
  int niv;  // the level the entry grants him there
};

// A home match without the offside trap: one GB, one LB (qualified), three
// DF, four MT (one of them granted level 2 for his four matches), two AV.
inline constexpr std::array<Place, 11> PlacesDomicile{{{1, "GB", 6},
                                                       {3, "LB", 5},
                                                       {4, "DF", 5},
                                                       {5, "DF", 4},
                                                       {6, "DF", 4},
                                                       {8, "MT", 6},
                                                       {9, "MT", 5},
                                                       {10, "MT", 4},
                                                       {12, "AV", 7},
                                                       {13, "AV", 5},
                                                       {17, "MT", 2}}};

inline constexpr int TireurDomicile = 9;  // Benoît Charrier, footballer 9 of the line-up

// Levels DF 13, MT 17, AV 12; with the points below the totals are GB 7,
// LB 5, DF 22, MT 21, AV 20.
inline TEquipeMatch ordresValides() {
  const TEquipeIni equipe = equipeExemple();
  TEquipeMatch o;
  o.NomEquipe.fixer(equipe.NomEquipe.texte());
  for (int i = 1; i <= NbEffectif; ++i) viderJoueur(o.emplacement(i));
  for (int k = 1; k <= 11; ++k) {
    const Place& p = PlacesDomicile[static_cast<std::size_t>(k - 1)];
    TJoueur j = equipe.emplacement(p.emplacement);
    j.Pos.fixer(p.pos);
    j.Niv = p.niv;
    o.emplacement(k) = j;
  }
  o.TireurPeno = o.emplacement(TireurDomicile);
  o.AvDom = {0, 0, 2, 2, 2};
  o.AvJD = {2, 0, 4, 2, 2};
  o.AvMot = {0, 0, 3, 0, 4};
  return o;
}

}  // namespace zbk::test
