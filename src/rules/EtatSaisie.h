// Everything a line-up entry is, as plain values. The entry window draws
// itself from it; a draft or a saved orders file gives it back.
#pragma once

#include <cstdint>

#include "formats/Records.h"
#include "rules/regles.h"

namespace zbk {

// Footballers 1 to 11, then the penalty taker, then the bonus questions.
enum class EtapeSaisie { Joueurs, Tireur, Bonus };

struct EtatSaisie {
  // The record being filled, as it will be written: team name, slots 1 to 11
  // (level played and position chosen), the taker once "Suite" accepted him,
  // the offside flag and the points of the questions answered.
  TEquipeMatch equipe{};
  EtapeSaisie etape = EtapeSaisie::Joueurs;
  // The slot shown (1 to 11), NumeroTireur from the penalty step on.
  int numero = 1;
  // Home or away and the offside style, as checked; they stay changeable
  // until "Penalty".
  ChoixJeu choix{};
  // The name typed in the penalty step before "Suite" (Windows-1252).
  std::string tireurSaisi;
  // The question asked in the bonus step, and whether its points edits are
  // open (after "Oui", or at once for the home advantage).
  Question question = Question::JeuDur;
  bool pointsOuverts = false;
  // The team's motivation points: the most the motivation question gives.
  std::int32_t ptsMotivation = 0;

  bool operator==(const EtatSaisie&) const = default;
};

// At least one footballer accepted in slots 1 to 11.
inline bool aDesJoueurs(const EtatSaisie& etat) {
  for (const TJoueur& j : alignement(etat.equipe))
    if (!j.Nom.vide()) return true;
  return false;
}

}  // namespace zbk
