// Next week from last week: the orders of the week before as the start of
// this week's entry, each footballer checked again against this week's team.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/EtatSaisie.h"
#include "rules/Modification.h"

namespace zbk {

// What last week's orders bring beyond the slots: each question's points
// (none when they no longer pass: the question is asked afresh; all 0 when
// last week declined it), and each slot's position, proposed again when
// its footballer had to go.
struct ReportSemaine {
  std::optional<Points> domicile;
  std::optional<Points> jeuDur;
  std::optional<Points> motivation;
  std::array<std::string, NbTitulaires> positions;

  // The points carried for that question, if any.
  const std::optional<Points>& points(Question question) const;
  bool operator==(const ReportSemaine&) const = default;
};

struct DepartSemaine {
  // The entry as it opens: the offside style, the footballers who still
  // pass the offer check at their position (this week's levels), the taker
  // when his slot is kept; no home or away, no points yet; standing at the
  // first empty slot, or at footballer 11 when the eleven are kept.
  EtatSaisie etat;
  ReportSemaine report;
  // The footballers left out ("<nom>" and why), then the points cleared
  // (their question and why).
  std::vector<Retrait> joueurs;
  std::vector<Retrait> points;
};

DepartSemaine departDeSemaine(const TEquipeMatch& ordres, const TEquipeIni& equipe);

// "Joueurs retirés de la composition :" and a line "<nom> : <raison>" for
// each, then the points cleared likewise; empty when nothing was.
std::string messageDepart(const DepartSemaine& depart);

}  // namespace zbk
