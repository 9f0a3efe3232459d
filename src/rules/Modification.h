// Changing saved orders: the orders file read back into an entry, each
// footballer checked again against the team file as it is now.
#pragma once

#include <string>
#include <vector>

#include "rules/EtatSaisie.h"

namespace zbk {

// Something of the orders that the team no longer allows, taken out.
struct Retrait {
  int numero = 0;      // the slot (1 to 11), NumeroTireur for the taker, 0 otherwise
  std::string quoi;    // UTF-8: "3 Dupont (DF)", "Tireur de Penalty Dupont", ...
  std::string raison;  // UTF-8: the rule's message, or why he is gone
};

struct Reprise {
  EtatSaisie etat;
  std::vector<Retrait> retraits;
};

// The entry that the orders describe, for the team as it is now. Each slot
// holds the team's current entry of that footballer, checked for the
// position the orders give him by the offer check (level played, position);
// a footballer who is gone, unavailable or no longer allowed there leaves his
// slot empty. The taker is kept when he is still one of the eleven.
// Home or away is not in the file: home when any home-advantage point is set,
// otherwise neither is chosen. The entry stands at the first empty slot, or
// at footballer 11 when all are filled.
Reprise repriseDesOrdres(const TEquipeMatch& ordres, const TEquipeIni& equipe);

// One message listing everything taken out, or empty when nothing was.
std::string messageRetraits(const std::vector<Retrait>& retraits);

// A footballer of saved orders checked again, for the position the orders
// give him, against the team as it is now and the slots already taken back.
struct Recontrole {
  enum class Issue { Garde, Parti, Refuse };
  Issue issue = Issue::Garde;
  std::string raison;  // UTF-8: the first message of the check that refused him
  TJoueur place{};     // kept: his current entry as the offer check leaves it
};
Recontrole recontroler(const TJoueur& ordre, const TEquipeIni& equipe, bool joueHJ,
                       Alignement repris);

// The first empty slot of the entry, or footballer 11 when all are filled.
int premiereVide(const EtatSaisie& etat);

}  // namespace zbk
