// Teams and line-ups drawn from the fuzzer's bytes with the shape of real
// ones (a few names, the five codes, small levels) so that the rules are
// reached past their first checks; now and then any value at all.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <limits>
#include <string>

#include "formats/Records.h"

namespace zbk::fuzz {

inline std::int32_t petitOuQuelconque(FuzzedDataProvider& f, std::int32_t max) {
  if (f.ConsumeIntegralInRange(0, 15) == 0) return f.ConsumeIntegral<std::int32_t>();
  return f.ConsumeIntegralInRange<std::int32_t>(-1, max);
}

inline std::string nomAuHasard(FuzzedDataProvider& f) {
  static const char* const Noms[] = {"Bréval", "Moreau", "Lefèvre", "Garnier",
                                     "Oudin",  "Têtu",   "",        "Zidane"};
  if (f.ConsumeIntegralInRange(0, 9) == 0) return f.ConsumeRandomLengthString(24);
  return f.PickValueInArray(Noms);
}

inline std::string positionAuHasard(FuzzedDataProvider& f) {
  static const char* const Codes[] = {"GB",   "LB",   "DF",   "MT", "AV",
                                      "LBDF", "DFMT", "MTAV", "gb", ""};
  if (f.ConsumeIntegralInRange(0, 9) == 0) return f.ConsumeRandomLengthString(6);
  return f.PickValueInArray(Codes);
}

inline TJoueur joueurAuHasard(FuzzedDataProvider& f) {
  TJoueur j;
  j.Nom.fixer(nomAuHasard(f));
  j.Pos.fixer(positionAuHasard(f));
  j.Niv = petitOuQuelconque(f, 12);
  j.Matchs = petitOuQuelconque(f, 6);
  j.Dispo = f.ConsumeIntegralInRange(0, 5) == 0 ? 0 : 1;
  j.JourneesIndispo = petitOuQuelconque(f, 4);
  return j;
}

inline Points pointsAuHasard(FuzzedDataProvider& f) {
  Points p{};
  if (f.ConsumeBool()) return p;  // a declined question
  for (std::int32_t& v : p) v = petitOuQuelconque(f, 11);
  return p;
}

inline TEquipeIni equipeAuHasard(FuzzedDataProvider& f) {
  TEquipeIni e;
  e.NomEquipe.fixer(f.ConsumeBool() ? "Olympique de Zoviv" : f.ConsumeRandomLengthString(20));
  const int n = f.ConsumeIntegralInRange(0, NbEffectif);
  for (int i = 1; i <= n; ++i) e.emplacement(i) = joueurAuHasard(f);
  e.PM = petitOuQuelconque(f, 10);
  return e;
}

// A line-up taken mostly from `equipe` as the entry stores it: the
// footballer's entry with the position and level played.
inline TEquipeMatch ordresAuHasard(FuzzedDataProvider& f, const TEquipeIni& equipe) {
  TEquipeMatch o;
  o.NomEquipe = f.ConsumeBool() ? equipe.NomEquipe : ShortString{};
  for (int k = 1; k <= 11; ++k) {
    if (f.ConsumeIntegralInRange(0, 12) == 0) continue;  // an empty slot
    TJoueur j = f.ConsumeBool() ? equipe.emplacement(f.ConsumeIntegralInRange(1, NbEffectif))
                                : joueurAuHasard(f);
    if (f.ConsumeBool()) j.Pos.fixer(positionAuHasard(f));
    if (f.ConsumeBool()) j.Niv = petitOuQuelconque(f, 12);
    o.emplacement(k) = j;
  }
  o.TireurPeno = f.ConsumeBool() ? o.emplacement(f.ConsumeIntegralInRange(1, 11)) : TJoueur{};
  if (f.ConsumeIntegralInRange(0, 7) == 0) o.TireurPeno.Nom.fixer(nomAuHasard(f));
  o.JoueHJ = f.ConsumeIntegralInRange(0, 7) == 0 ? f.ConsumeIntegral<std::uint8_t>()
                                                 : static_cast<std::uint8_t>(f.ConsumeBool());
  o.AvDom = pointsAuHasard(f);
  o.AvJD = pointsAuHasard(f);
  o.AvMot = pointsAuHasard(f);
  return o;
}

}  // namespace zbk::fuzz
